/*
 * Runs each slot's routines on a CoroutineScript with a node of its own, made on demand under one
 * shared parent. Ending a slot destroys that node.
 */
#include "framework/coroutine_manager.h"

#include <map>

#include "engine/engine.h"
#include "framework/singletons.h"

namespace deepworks {
namespace {

struct Slots : Singletons<Slots> {
  Handle<Node> m_target;
  std::map<CoroutineManagerType, Handle<CoroutineScript>> m_dic;
};

}  // namespace

void CoroutineScript::DestroyCoroutine() { Owner().Destroy(); }

RoutineHandle CoroutineManager::CreateCoroutine(CoroutineManagerType slot, Routine routine) {
  Slots& slots = Slots::Instance();
  Handle<CoroutineScript>& host = slots.m_dic[slot];
  // The handle is empty on first use and once the host has been destroyed; either way a new host
  // is built.
  if (!host) {
    if (!slots.m_target) slots.m_target = &Engine::Current().Root().AddChild("Time Parent");
    host = &slots.m_target->AddChild("Time Script").Add<CoroutineScript>();
  }
  return host->CreateCoroutine(std::move(routine));
}

void CoroutineManager::DestroyCoroutine(CoroutineManagerType slot) {
  if (const auto& host = Slots::Instance().m_dic[slot]) host->DestroyCoroutine();
}

void CoroutineManager::DestroyCoroutine(std::span<const CoroutineManagerType> slots) {
  for (const CoroutineManagerType slot : slots) DestroyCoroutine(slot);
}

void CoroutineManager::DestroyAllCoroutine() {
  // The map is emptied before the first host is destroyed, so the loop walks its own copy and
  // later calls start from empty slots.
  for (const auto& [slot, host] : std::exchange(Slots::Instance().m_dic, {})) {
    if (host) host->DestroyCoroutine();
  }
}

}  // namespace deepworks
