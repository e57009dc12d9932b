// The panel that slides up for the selected research node: what it does, and its next step.
#pragma once

#include "engine/animation/tween.h"
#include "screens/upgrade/research/research_tile.h"

namespace deepworks {

class ScienceCoinItem;

class ResearchDetail : public ItemBase {
 public:
  void Show(const ScienceCoinItem& item);
  void Slide(bool in) { slide_->Play(in); }

 private:
  void InitView() override;
  void RegisterEvent() override {}

  Tween* slide_ = nullptr;
  ResearchTile* tile_ = nullptr;
  Label* lblDes_ = nullptr;
  Label* lblNextLevel_ = nullptr;
  Node* btnUnlock_ = nullptr;
  Label* lblUnlock_ = nullptr;
  Label* lblSpend_ = nullptr;
  Image* picCoin_ = nullptr;
  // One of these stands in for the button: at the top level, or until the prerequisite is met.
  Node* groupComplete_ = nullptr;
  Node* groupWaiting_ = nullptr;
};

}  // namespace deepworks
