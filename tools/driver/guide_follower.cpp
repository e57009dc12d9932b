/*
 * Turns the guide's pointer into taps. A round looks up the path of the pointed control, checks it
 * and the finger drawn on it, taps it through the driver and lets game time pass. FollowPointer
 * repeats such rounds within a budget that it counts in world frames, so the speed of the machine
 * has no part in it.
 */
#include "driver/guide_follower.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/time.h"
#include "screens/main/guide/guide_manager.h"

namespace driver {
namespace {

// A player's pace, which also lets a dialog pop up.
constexpr double kMomentSeconds = 0.3;

void CheckPointer(Driver& game, const std::string& path) {
  const NodeInfo control = game.Describe(path);
  // The field is empty for a node without a button, and an empty optional does not equal false, so
  // only a disabled button fails here.
  if (control.interactable == false) {
    throw Failure(fmt::format("the pointer is on {}, which is disabled", path));
  }
  const engine::Rect hand = game.Describe(path + "/GuideFinger").rect;
  const engine::Rect window{engine::Vec2(0), engine::Vec2(game.GetEngine().View().WindowSize())};
  if (!window.Contains(hand.Center())) {
    throw Failure(fmt::format("the pointer on {} is out of view", path));
  }
  if (std::abs(hand.Center().x - control.rect.Center().x) > 1) {
    throw Failure(fmt::format("the pointer stands beside {}", path));
  }
}

}  // namespace

std::optional<std::string> PointedPath(Driver& game) {
  const auto& guide = deepworks::GuideManager::instance;
  const engine::Node* control = guide ? guide->PointedControl() : nullptr;
  if (!control) return std::nullopt;
  return control->Path(&UiRoot(game.GetEngine()));
}

std::optional<std::string> FollowPointerOnce(Driver& game) {
  std::optional<std::string> path = PointedPath(game);
  if (path) {
    CheckPointer(game, *path);
    game.Tap(*path);
  }
  game.Wait(kMomentSeconds);
  return path;
}

void FollowPointer(Driver& game, const std::function<bool()>& done, double most_seconds) {
  const engine::World& world = game.GetEngine().GetWorld();
  const double last_frame =
      static_cast<double>(world.FrameCount()) + most_seconds * engine::kStepsPerSecond;
  std::string last_tap = "nothing";
  while (!done()) {
    // The count must exceed the limit, so even a budget of 0 seconds allows one round.
    if (static_cast<double>(world.FrameCount()) > last_frame) {
      throw Failure(fmt::format("the pointer did not get there in {} seconds; it last led to {}",
                                most_seconds, last_tap));
    }
    // A round without a pointer keeps the earlier path for the message.
    last_tap = FollowPointerOnce(game).value_or(last_tap);
  }
}

}  // namespace driver
