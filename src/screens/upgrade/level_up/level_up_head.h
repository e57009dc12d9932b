// The two parts at the head of the level-up screen: who works there, and the way to the next
// diamonds.
#pragma once

#include "framework/event_names.h"

namespace engine {
class Image;
class Label;
class Node;
class Slider;
}  // namespace engine

namespace deepworks {

// The actor's role card once the cards count, and its plain portrait until then.
class RoleCardHead {
 public:
  explicit RoleCardHead(const Node& top);

  void Show(ActorType actor) const;

 private:
  Image& picHead_;
  Node& groupHead_;
  Image& picHeadIcon_;
  Slider& sdlHeadLevel_;
  Label& lblSdlHeadLevelValue_;
  Label& lblHeadLevel_;
  Label& lblHeadAddValue_;
};

// How near the next milestone is, before and after the step, and the diamonds that come next.
class MilestoneBar {
 public:
  explicit MilestoneBar(const Node& group);

  void Show(Workplace place, int level, int target);

 private:
  Slider& sldLevel_;
  Slider& sldAddLevel_;
  Label& lblAddDiamondValue_;
  Label& lblLevelUpPrompt_;
  int addDiamondVlaue_ = 0;
};

}  // namespace deepworks
