/*
 * Checks what a frame consists of, by reading the list of draw commands instead of pixels.
 * Templates are built on the stage, Draw returns the commands from back to front, and the tests
 * compare their order, rectangles, clips, tints and texts. Positions in templates are measured
 * from the centre with y upwards, whereas command rectangles are in pixels from the top left
 * corner, so expected values often have to be converted.
 */
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layer.h"
#include "engine/ui/still.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct DrawingTest : deepworks::test::Stage {
  DrawingTest() {
    // The empty style sheet keeps shared styles out of these fixtures. The restart comes after
    // both files are written, so that the engine starts with them in place.
    WriteAsset("templates/styles.xml", "<styles/>");
    WriteAsset("art/public/fixture.svg", R"(<svg>
        <symbol id="rod" viewBox="0 -5 100 10"/><symbol id="cap" viewBox="-10 -10 20 20"/></svg>)");
    Restart();
  }

  // The texts of a frame, from back to front.
  std::string DrawnTexts() {
    std::string texts;
    for (const DrawCommand& command : Draw())
      texts += std::get<TextPaint>(command.paint).block->text;
    return texts;
  }

  static Rect OnScreen(const DrawCommand& command) {
    return Bounds(command.transform, command.rect);
  }
};

TEST_F(DrawingTest, TiersThenOrdersThenTheTreeDecideWhatIsOnTop) {
  Build(R"(<node>
    <layer tier="1" order="-5"><label text="f"/><layer order="-9"><label text="e"/></layer></layer>
    <layer order="99999"><label text="d"/></layer>
    <label text="b"/><layer order="-1"><label text="a"/></layer><label text="c"/>
    <label text="hidden" active="false"/><label text="off" enabled="false"/>
    <node opacity="0"><label text="clear"/></node><label text="far" pos="5000 0"/>
    <node size="10 10" clip="true"><label text="cut" pos="300 0"/></node>
  </node>)");
  // The letters spell the expected order. Tier 1 beats even order 99999, and the inner layer of
  // "e" stays in the tier of the layer around it. The other labels are inactive, disabled,
  // transparent, outside the window or clipped away, and must give no command.
  EXPECT_EQ(DrawnTexts(), "abcdef");
}

TEST_F(DrawingTest, AnImageReachesThePixelsWithItsClipTintAndFill) {
  devices.graphics.size = {540, 960};
  Node& frame = Build(R"(<layer size="400 400" clip="true" opacity="0.5">
    <image sprite="rod" pos="100 100" color="#FF0000" fill="0.25" fill-from="top"/></layer>)");
  const DrawCommand command = Draw().at(0);
  // The window has half the template's size, so units count half. The image's centre is 50 pixels
  // right of and above the window's centre at 270 480, which is 320 430, and its 100 by 10 units
  // become 50 by 5 pixels.
  EXPECT_EQ(OnScreen(command), (Rect{{295, 427.5f}, {345, 432.5f}}));
  EXPECT_EQ(command.clip, (Rect{{170, 380}, {370, 580}}));
  EXPECT_EQ(command.tint, (Color{1, 0, 0, 0.5f}));
  // A partial fill leaves the rectangle whole and narrows the shown part instead: the top quarter
  // runs from 0.75 to 1, as y points up here.
  EXPECT_EQ(std::get<SpritePaint>(command.paint).shown, (Rect{{0, 0.75f}, {1, 1}}));

  Camera::Main().Owner().SetLocalPosition({20, 0});
  EXPECT_EQ(OnScreen(Draw().at(0)).min.x, 295);
  frame.At<Layer>().SetCamera(Camera::Main());
  // Without a camera the layer ignores the move. With one, 20 units to the right shift the picture
  // 10 pixels to the left, from 295 to 285.
  EXPECT_EQ(OnScreen(Draw().at(0)).min.x, 285);

  frame.First<Image>().SetFillAmount(std::nanf(""));
  EXPECT_TRUE(Draw().empty());
}

TEST_F(DrawingTest, AStillOutlivesItsTree) {
  Node& tree = Build(R"(<node pos="30 40"><image sprite="rod"/><label text="a"/></node>)");
  const std::vector<DrawCommand> before = Draw();
  Root().AddChild("Still").Add<Still>(Still::Capture(tree));
  tree.Destroy();
  // Destroyed nodes are freed at the end of a frame, so the step makes sure that the still no
  // longer has a tree to lean on.
  Step();
  EXPECT_EQ(Draw(), before);
}

TEST_F(DrawingTest, ALabelShrinksToFitAndReportsWhatStillOverflows) {
  auto& label = Build(R"(<label size="200 60" font-size="40" min-font-size="30"/>)").At<Label>();
  // A letter is half as wide as the font size. Ten at 40 fill the 200 units exactly, eleven fit at
  // 36 with 198, and thirteen at the minimum of 30 with 195. Fourteen would need 210 there, so the
  // size stays at 30 and the label overflows.
  for (const auto& [letters, size, overflows] :
       {std::tuple{10, 40, false}, {11, 36, false}, {13, 30, false}, {14, 30, true}}) {
    label.SetText(std::string(letters, 'x'));
    EXPECT_EQ(label.ShownFontSize(), size) << letters;
    EXPECT_EQ(label.Overflows(), overflows) << letters;
  }
  label.Owner().SetSize({400, 60});
  EXPECT_EQ(label.ShownFontSize(), 40);
}

TEST_F(DrawingTest, ColourMarkupBecomesSpansAndAnythingElseStaysText) {
  Build("<label/>")
      .At<Label>()
      .SetText("a<color=#FF0000>b<color=#00FF00>c</color>d</color></color><color=x>");
  const TextBlock block = *std::get<TextPaint>(Draw().at(0).paint).block;
  const Color red{1, 0, 0, 1};
  // The last closing tag has nothing left to close and "x" is no colour, so both stay in the text
  // as written.
  EXPECT_EQ(block.text, "abcd</color><color=x>");
  EXPECT_THAT(block.spans, ElementsAre(ColorSpan{1, 2, red}, ColorSpan{2, 3, {0, 1, 0, 1}},
                                       ColorSpan{3, 4, red}));
}

TEST_F(DrawingTest, ASkeletonPosesItsBonesAndWearsItsSkin) {
  WriteAsset("skeletons/Arm.xml", R"(<rig reach="200" unit="2">
      <bone name="arm"><bone name="hand" pos="100 0"/></bone>
      <part bone="arm" sprite="rod"/><part bone="hand" sprite="{glove}"/>
      <skin name="bare"/><skin name="warm" like="bare" glove="cap"/>
      <animation name="lift" duration="1"><rotate bone="arm" keys="0 0, 1 180" ease="linear"/></animation>
    </rig>)");
  auto& arm = Build(R"(<skeleton rig="Skeleton/Arm" scale="2" skin="bare" animation="lift"
                                 loop="false" speed="2"/>)")
                  .At<Skeleton>();
  // The skin "bare" names no glove, so the hand has nothing to draw. With "warm" it becomes the
  // second command, which hand_is_at relies on.
  EXPECT_EQ(Draw().size(), 1u);
  arm.SetSkin("warm");
  int finished = 0;
  const Subscription listening = arm.Finished().Connect([&] { ++finished; });

  const auto hand_is_at = [&](Vec2 pixel) {
    return glm::distance(OnScreen(Draw().at(1)).Center(), pixel) < 0.01f;
  };
  Step(15);
  arm.SetAnimation("lift");
  // 15 frames at double speed are half of the one second animation, so the arm stands at 90
  // degrees with the hand 100 pixels above the centre. Naming the animation that is already
  // playing does not start it over.
  EXPECT_TRUE(hand_is_at({540, 860}));
  Wait(2);
  EXPECT_TRUE(hand_is_at({440, 960}));
  EXPECT_EQ(finished, 1);

  arm.SetSkin("cold");
  arm.SetAnimation("wave");
  EXPECT_THAT(TakeProblems(), ElementsAre("missing skin: cold of Skeleton/Arm",
                                          "missing animation: wave of Skeleton/Arm"));
}

TEST_F(DrawingTest, ParticlesAreBornFlyAndEndWhetherOrNotTheyAreDrawn) {
  Node& effect = Build(R"(<particles sprites="cap" burst="3" rate="2" duration="1" life="1"
                                     speed="100" direction="90" hide-at-end="true"/>)");
  Wait(0.75);
  const std::vector<DrawCommand> frame = Draw();
  // Three particles come from the burst and two from the rate, born at 0 and 0.5 seconds.
  ASSERT_EQ(frame.size(), 5u);
  EXPECT_NEAR(OnScreen(frame[0]).Center().y, 960 - 75, 0.01);
  EXPECT_EQ(Draw(), frame);
  Wait(0.5);
  // At 1.25 seconds those born at the start have outlived their one second. The ones from 0.5 and
  // 1 remain, and the last of them ends at 2 seconds, when the effect hides itself.
  EXPECT_EQ(Draw().size(), 2u);
  Wait(0.75);
  EXPECT_FALSE(effect.IsActive());
  effect.SetActive(true);
  EXPECT_EQ(Draw().size(), 4u);
}

}  // namespace
}  // namespace engine
