/*
 * Checks in simulated time how tweens, eases and animators change what they drive. Scenes are
 * built from a template, Wait or Step moves the clock, and the position, rotation or state name is
 * read back. The expected numbers rest on frames of a sixtieth of a second.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "support/stage.h"

namespace engine {
namespace {

using AnimationTest = deepworks::test::Stage;

TEST_F(AnimationTest, ATweenWaitsPlaysFinishesOnceAndReverses) {
  Node& node = Build(R"(<node pos="100 0">
      <Tween property="position" relative="true" from="0 0" to="60 0" delay="0.5"/></node>)");
  auto& tween = node.At<Tween>();
  int finished = 0;
  const Subscription listening = tween.Finished().Connect([&] { ++finished; });

  Wait(0.5);
  EXPECT_EQ(node.AnchoredPosition().x, 100);
  Wait(0.5);
  EXPECT_NEAR(node.AnchoredPosition().x, 130, 0.01);
  Wait(0.5);
  EXPECT_EQ(node.AnchoredPosition().x, 160);
  EXPECT_FALSE(tween.IsEnabled());

  tween.delay = 0;
  tween.PlayReverse();
  // PlayReverse takes its first step at once, without a Step in between: 60 units over 60 frames
  // make 1 a frame, so 160 is already 159.
  EXPECT_NEAR(node.AnchoredPosition().x, 159, 0.01);
  Wait(2);
  EXPECT_EQ(node.AnchoredPosition().x, 100);
  EXPECT_EQ(finished, 2);
}

TEST_F(AnimationTest, RepeatingTweensWrapOrTurn) {
  for (const auto& [repeat, degrees] : {std::pair{"loop", 25}, {"ping-pong", 75}}) {
    const Node& node = Build(fmt::format(
        R"(<node><Tween property="rotation" from="0" to="100" repeat="{}"/></node>)", repeat));
    // Three whole passes and a quarter: the loop stands at 25 again, while the fourth ping-pong
    // pass runs backwards from 100 and has reached 75.
    Wait(3.25);
    EXPECT_NEAR(node.Rotation(), degrees, 0.1) << repeat;
  }
}

TEST_F(AnimationTest, EveryEaseArrivesWithoutAJump) {
  using enum Ease;
  for (Ease ease : {kLinear, kIn, kOut, kInOut, kBack, kBounce, kElastic}) {
    for (float progress = 0; progress < 1; progress += 0.001f) {
      ASSERT_NEAR(Eased(ease, progress), Eased(ease, progress + 0.001f), 0.02)
          << static_cast<int>(ease);
    }
  }
}

TEST_F(AnimationTest, AnAnimatorFollowsItsSwitchesAtItsSpeed) {
  Node& node = Build(R"(<node><node name="Hills"/><Animator>
      <state name="parked"><go to="flying" when="IsStart"/></state>
      <state name="flying" duration="2">
        <track node="Hills" property="position" keys="0 0 0, 1 -200 0" ease="linear"/>
        <go to="landing" when="IsStart" is="false"/>
      </state>
      <state name="landing" loop="false"><go to="parked"/></state>
    </Animator></node>)");
  auto& animator = node.At<Animator>();
  animator.SetBool("IsStart", true);
  Step();
  Wait(2.5);
  animator.SetSpeed(0);
  Wait(1);
  // Key times are fractions of the state's duration. 2.5 seconds into a looping state of 2 seconds
  // is a quarter of the second pass, and a quarter of -200 is -50. The second spent at speed 0
  // adds nothing.
  EXPECT_NEAR(node.At("Hills").AnchoredPosition().x, -50, 0.01);

  animator.SetSpeed(1);
  animator.SetBool("IsStart", false);
  Wait(0.5);
  EXPECT_EQ(animator.StateName(), "landing");
  Wait(1);
  EXPECT_EQ(animator.StateName(), "parked");
}

}  // namespace
}  // namespace engine
