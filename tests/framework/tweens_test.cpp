/*
 * Checks the tweens that a panel's nodes carry: playing and resetting them by trigger type and
 * group through a TweenElement, replaying them on opening and clicking, and looping them.
 * Positions are compared as whole units, so each expected number tells how many frames a tween has
 * run.
 */
#include "framework/framework_stage.h"
#include "framework/game_tools.h"
#include "framework/tweens/tween_element.h"

namespace deepworks::test {
namespace {

using enum TweentriggerType;
using testing::ElementsAre;

class Tweens : public FrameworkStage {
 protected:
  // Tweens of a second that move their node one unit a frame.
  Node& BuildPanel() {
    // Each tween covers 60 units in 60 frames. A node stands at 20 until its tween is first played
    // or reset, so 20 means untouched.
    return Build(R"(<node>
      <repeat name="a, b, other, hidden" type="_selected, _selected, _unSelect, _selected"
              group="0, 1, 0, 0" active="true, true, true, false">
        <node name="${name}" active="${active}" pos="20 0">
          <UITweener triggerType="${type}" triggerGroup="${group}" enabled="false"
                     property="position" from="0 0" to="60 0"/>
        </node>
      </repeat></node>)");
  }

  static int X(const Node& node) { return static_cast<int>(std::lround(node.LocalPosition().x)); }
  static std::vector<int> Xs(const Node& panel) {
    std::vector<int> xs;
    for (const Node& child : panel.Children()) xs.push_back(X(child));
    return xs;
  }
};

TEST_F(Tweens, AnElementPlaysOneGroupButGroupZeroResetsThemAll) {
  Node& panel = BuildPanel();
  auto element = GameTools::PlayTweenElement(nullptr, panel, _selected);
  Wait(1);
  EXPECT_THAT(Xs(panel), ElementsAre(60, 20, 20, 20));
  element = GameTools::ResetTweenElement(element.get(), panel, _selected, 1);
  EXPECT_THAT(Xs(panel), ElementsAre(60, 0, 20, 20));
  // Playing applies the first frame within the call: a goes back from 60 to 59, and b from 0 to 1,
  // without a step.
  element = GameTools::PlayReverseTweenElement(element.get(), panel, _selected);
  element->PlayAsType(_selected, 1);
  EXPECT_THAT(Xs(panel), ElementsAre(59, 1, 20, 20));
  // No group is given, which counts as group 0: b is reset too, though it is in group 1.
  element = GameTools::ResetTweenElement(element.get(), panel, _selected);
  EXPECT_THAT(Xs(panel), ElementsAre(0, 0, 20, 20));
}

TEST_F(Tweens, AnElementStopsGoesOnAndReplaysAsItIsCleared) {
  Node& panel = BuildPanel();
  TweenElement element(panel, _selected, TweenElementInitType::PlayForward, 0);
  // The element took its tweens when it was made, so hidden stays at 20 though it is active now.
  // The loss of b must not disturb the rest.
  panel.At("hidden").SetActive(true);
  panel.At("b").Destroy();
  element.PlayAsType(_unSelect, 0);
  Step(9);
  // Made only to stop the tweens, which it does at once.
  const TweenElement stopper(panel, _selected, TweenElementInitType::Stop, 0);
  Step(5);
  element.StopTweenAll();
  Step(5);
  EXPECT_THAT(Xs(panel), ElementsAre(10, 15, 20));
  element.PlayForwardAsType(_selected, 0);
  // With true the tween starts over, so other lands on 0 instead of going from 15 to 14.
  element.PlayReverseAsType(_unSelect, true, 0);
  EXPECT_THAT(Xs(panel), ElementsAre(11, 0, 20));

  // Clearing replays a from its start, so it drops from 11 to 1. The reset that follows finds
  // nothing to act on, or a would stand at 0.
  EXPECT_EQ(GameTools::ClearTweenElement(&element, panel, _selected), nullptr);
  element.ResetTween(_selected);
  EXPECT_THAT(Xs(panel), ElementsAre(1, 0, 20));
}

TEST_F(Tweens, OpeningAndClickingReplayTheirTweens) {
  const Node& panel = Build(R"(<node>
    <node name="open"><UITweener triggerType="_onOpen" property="position" from="0 0" to="60 0"/></node>
    <button name="click" size="400" hit="true">
      <UITweener triggerType="_onClick" enabled="false" property="position" from="0 0" to="60 0"/>
    </button></node>)");
  Wait(2);
  EXPECT_THAT(Xs(panel), ElementsAre(60, 0));
  Tap(panel.At("click"));
  Wait(2);
  panel.At("open").SetActive(false);
  panel.At("open").SetActive(true);
  EXPECT_THAT(Xs(panel), ElementsAre(1, 60));
}

TEST_F(Tweens, ALoopReplaysItsTweensWithTheSumOfTheirDelays) {
  Node& node = Build(R"(<node>
    <UITweener isNewLoop="true" delay="0.5" duration="0.1" property="position" from="0 0" to="60 0"/>
    <UITweener isNewLoop="true" delay="1.5" duration="0.1" property="opacity" from="0" to="1"/>
    <UITweener delay="0.25" duration="0.1" property="scale" from="1" to="2"/></node>)");
  EXPECT_EQ(node.GetAll<TweenLoop>().size(), 1);
  for (int round = 0; round < 2; ++round) {
    // A round takes 0.5 + 1.5 = 2 seconds, or 120 frames. The delay of 0.25 is not added, as its
    // tween is no part of the loop, and the scale stays at 2.
    Step(119);
    EXPECT_EQ(X(node), 60);
    Step();
    EXPECT_EQ(X(node), 0);
    EXPECT_EQ(node.Opacity(), 0);
    EXPECT_EQ(node.Scale(), Vec2(2));
  }
}

}  // namespace
}  // namespace deepworks::test
