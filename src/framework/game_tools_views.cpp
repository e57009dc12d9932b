// The actors' portraits, and the tweens below a panel.
#include "framework/game_tools.h"
#include "framework/resource_manager.h"
#include "framework/tweens/tween_element.h"

namespace deepworks::GameTools {
namespace {

// What the new element does with its tweens. Replace turns it into two flags, reset and play;
// kReverse is the case where both are false.
enum class Action { kPlay, kReverse, kReset };

std::unique_ptr<TweenElement> Replace(TweenElement* previous, const Node& main,
                                      TweentriggerType type, int group, Action action) {
  // The old element is cleared before the new one is built on the same nodes, so its clearing
  // cannot undo what the new one starts. It is only borrowed here: the caller still owns it, and
  // frees it by storing the result in its place.
  if (previous) previous->DoClear();
  return std::make_unique<TweenElement>(main, type, action == Action::kReset,
                                        action == Action::kPlay, group);
}

}  // namespace

AssetRef<Sprite> GetActorIconSprite(ActorType type) {
  switch (type) {
    case ActorType::MiningArea:
      return ResourceManager::LoadTexture("Farmer_1_1");
    case ActorType::ElevatorWorker:
      return ResourceManager::LoadTexture("Haulier_1_1");
    case ActorType::WarehouseWorker:
      return ResourceManager::LoadTexture("Transporter_1_1");
  }
  // Reached only by a value that is none of the three types. With no default above, compilers can
  // warn when a new type lacks its portrait.
  return nullptr;
}

std::unique_ptr<TweenElement> PlayTweenElement(TweenElement* previous, const Node& main,
                                               TweentriggerType type, int group) {
  return Replace(previous, main, type, group, Action::kPlay);
}

std::unique_ptr<TweenElement> PlayReverseTweenElement(TweenElement* previous, const Node& main,
                                                      TweentriggerType type, int group) {
  return Replace(previous, main, type, group, Action::kReverse);
}

std::unique_ptr<TweenElement> ResetTweenElement(TweenElement* previous, const Node& main,
                                                TweentriggerType type, int group) {
  return Replace(previous, main, type, group, Action::kReset);
}

std::unique_ptr<TweenElement> ClearTweenElement(TweenElement* previous, const Node&,
                                                TweentriggerType type, int group) {
  // The tweens come from the previous element, so the node is not needed, and without a previous
  // element nothing plays.
  return previous ? previous->DoClear(type, group) : nullptr;
}

}  // namespace deepworks::GameTools
