/*
 * A press starts one routine, which after half a second buys the shown step about ten times a
 * second until the button is released or disabled.
 */
#include "screens/upgrade/level_up/press_level_up.h"

#include <utility>

#include "framework/views/view_manager.h"
#include "screens/upgrade/level_up/level_up_view.h"

namespace deepworks {
namespace {

constexpr double kSecondsBeforeRepeat = 0.5;
constexpr double kSecondsBetweenRepeats = 0.1;

}  // namespace

void PressLevelUp::OnPointerDown(const Touch&) {
  // A further press while the button is held starts no second routine.
  if (!std::exchange(isDown_, true)) StartRoutine(Repeat());
}

void PressLevelUp::Release() {
  isDown_ = false;
  StopRoutines();
}

Routine PressLevelUp::Repeat() {
  co_await Seconds(kSecondsBeforeRepeat);
  while (isDown_) {
    // Looked up each round, as the screen may have gone meanwhile.
    if (auto* const view = ViewManager::Instance().GetView<LevelUpView>()) view->OnLevelUp(false);
    co_await Seconds(kSecondsBetweenRepeats);
  }
}

}  // namespace deepworks
