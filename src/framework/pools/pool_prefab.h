// The pool of effects and list rows, and the component that holds it for the whole process.
#pragma once

#include <map>

#include "framework/pools/game_object_pool.h"
#include "framework/resource_manager.h"

namespace deepworks {

class PoolPrefab : public GameObjectPool<Node> {
 public:
  // The copy returns to the pool by itself after `autoDestroyTime` seconds, unless that is 0.
  template <typename T>
  T* DoSpawn(std::string_view name, Node& parent, std::string_view path, Vec2 position,
             float autoDestroyTime) {
    Node* const copy = Spwan(name, parent, position, 0, path);
    if (copy) ScheduleReturn(*copy, autoDestroyTime);
    return KindOf<T>(copy);
  }

  Node* DoSpawnEffect(std::string_view name, Node& parent, Vec2 position, float autoDestroyTime) {
    return DoSpawn<Node>(name, parent, ResourceManager::kEffectFolder, position, autoDestroyTime);
  }

  template <typename T>
  T* DoSpawnItem(std::string_view name, Node& parent, Vec2 position, float autoDestroyTime) {
    return DoSpawn<T>(name, parent, ResourceManager::kItemFolder, position, autoDestroyTime);
  }

  void DoDeSpawn(Node* copy) { Despwan(copy, true); }

 private:
  void ScheduleReturn(Node& copy, float seconds);
  Routine YieldDestory(Handle<Node> copy, float seconds);

  std::map<const Node*, RoutineHandle> returns_;
};

class PoolManager : public Component {
 public:
  static inline Handle<PoolManager> instance;

  // The pool on the same node.
  PoolPrefab* poolPrefab = nullptr;

 private:
  void OnCreate() override;
};

}  // namespace deepworks
