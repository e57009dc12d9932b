// Numbered slots that host routines for code which is no component. A slot's host, and with it the
// slot's routines, ends with the scene.
#pragma once

#include <span>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace deepworks {

enum class CoroutineManagerType {
  ResourcesLoad = 0,
  CreateMergeItem = 1,
  GmaeTimer = 2,
  MergeTween = 3,
  CheckDragonQueue = 4,
};

// The host of one slot.
class CoroutineScript : public Component {
 public:
  RoutineHandle CreateCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
  // Destroys the host's node.
  void DestroyCoroutine();
};

class CoroutineManager {
 public:
  static RoutineHandle CreateCoroutine(CoroutineManagerType slot, Routine routine);

  // Each ends all the routines of the slots.
  static void DestroyCoroutine(CoroutineManagerType slot);
  static void DestroyCoroutine(std::span<const CoroutineManagerType> slots);
  static void DestroyAllCoroutine();
};

}  // namespace deepworks
