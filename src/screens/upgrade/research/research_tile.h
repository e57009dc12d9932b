// The look of a research node, which the tree and the detail panel share: its icon on its
// continent's tile, with the level badge and the stars once it is unlocked.
#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/views/item_base.h"

namespace deepworks {

class ScienceCoinData;

class ResearchTile : public ItemBase {
 public:
  void Show(const ScienceCoinData& node, int mainland_id);

 private:
  void InitView() override;
  void RegisterEvent() override {}

  Image* picBg_ = nullptr;
  Image* picIcon_ = nullptr;
  Image* picLevelBg_ = nullptr;
  Label* lblLevel_ = nullptr;
  Node* groupStars_ = nullptr;
  std::array<Image*, 5> stars_{};
};

}  // namespace deepworks
