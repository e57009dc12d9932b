/*
 * Keeps the pressure-touch setting, the device's support for it and a list of call-backs in one
 * shared object, which the static functions reach without needing the component. Creating the
 * component fills in both flags, from the stored option and from the device. Handle3DTouchEvent
 * then runs the call-backs in the order they were added.
 */
#include "framework/widgets/touch_3d_manager.h"

#include <algorithm>

#include "engine/device/host.h"
#include "engine/engine.h"
#include "framework/player_prefs_tools.h"

namespace deepworks {
namespace {

struct PressureTouch : Singletons<PressureTouch> {
  bool chosen = false;
  bool supported = false;
  std::vector<Touch3DManager::CallBack> Touch3DEvent;
};

}  // namespace

bool Touch3DManager::isCheck3DTouch() { return PressureTouch::Instance().chosen; }

// Changes the running value only; creating the component again reads the stored option over it.
void Touch3DManager::SetCheck3DTouch(bool chosen) { PressureTouch::Instance().chosen = chosen; }

bool Touch3DManager::isSupport3DTouch() { return PressureTouch::Instance().supported; }

void Touch3DManager::Add3DTouchEvent(CallBack callBack) {
  PressureTouch::Instance().Touch3DEvent.push_back(std::move(callBack));
}

// Takes away the first equal entry, so a call-back added twice must be removed twice. An unknown
// one is ignored.
void Touch3DManager::Remove3DTouchEvent(const CallBack& callBack) {
  auto& callBacks = PressureTouch::Instance().Touch3DEvent;
  const auto found = std::ranges::find(callBacks, callBack);
  if (found != callBacks.end()) callBacks.erase(found);
}

void Touch3DManager::Handle3DTouchEvent() const {
  // A call-back may add or remove others.
  for (const auto callBacks = PressureTouch::Instance().Touch3DEvent;
       const auto& call : callBacks) {
    // The round runs over a copy: a call-back removed during it is still called this time, and one
    // added waits for the next.
    call({});
  }
}

void Touch3DManager::OnCreate() {
  Instance = this;
  PressureTouch& touch = PressureTouch::Instance();
  touch.chosen = PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Touch);
  touch.supported = Engine::Current().Device().host.SupportsPressure();
}

}  // namespace deepworks
