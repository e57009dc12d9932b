// The level-up button of a layer, the lift or the storehouse: it shows the level, arrows for how
// many levels the gold affords, and a marker while levels are on offer for a video.
#pragma once

#include <array>

#include "framework/game_component.h"

namespace engine {
class Label;
}

namespace deepworks {

class LevelButton : public GameComponent {
 public:
  explicit LevelButton(Workplace place) : place_(place) {}

  void ShowLevel();
  // One, two or three arrows for 1, 10 or 50 levels.
  void ShowArrows();

 private:
  static constexpr std::array kArrowLevels = {1, 10, 50};

  void OnCreate() override;

  void OnBtnLevelUpClick();
  void OnVideoLevelUp(const VideoLevelUpOffer& offer) {
    picFree_->SetActive(offer.place == place_);
  }
  void OnVideoLevelUpOver() { picFree_->SetActive(false); }

  std::size_t CountArrows() const;

  const Workplace place_;
  Label* lblLevel_ = nullptr;
  Node* picFree_ = nullptr;
  Node* objArrow_ = nullptr;
  std::array<Node*, kArrowLevels.size()> picArrowArray_{};
};

}  // namespace deepworks
