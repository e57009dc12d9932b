/*
 * Checks the way of a touch or a wheel notch from the window to the thing that takes it: buttons,
 * scroll views, sliders and immediate panels. Finger takes points in template units from the
 * centre, with y upwards, and lets a frame pass, while Touch and Wheel on the engine take pixels
 * from the top left corner. Clicks are gathered as button names in one string, which tests empty
 * with std::exchange between steps. The scroll tests share a view with 5000 units of content
 * behind a window of 1000, so its offset ranges from 0 to 4000.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/stage.h"

namespace engine {
namespace {

using enum TouchAction;

struct InputTest : deepworks::test::Stage {
  // Builds a template and notes the clicks of its buttons by name.
  Node& BuildButtons(std::string_view xml) {
    Node& root = Build(xml);
    for (Button* button : root.Collect<Button>()) {
      // The fixture keeps the subscriptions, so that the buttons stay connected after this method
      // returns.
      listening.push_back(
          button->Clicked().Connect([=, this] { clicks += button->Owner().Name(); }));
    }
    Step();
    return root;
  }

  void TapAt(Vec2 point) {
    Finger(kDown, point);
    Finger(kUp, point);
  }

  std::vector<Subscription> listening;
  std::string clicks;
};

TEST_F(InputTest, APressReachesOnlyTheTopmostThingThatTakesIt) {
  WriteAsset("art/public/fixture.svg", R"(<svg><symbol id="half" viewBox="0 0 200 200"/></svg>)");
  BuildButtons(R"(<node>
    <button name="m" size="1080 1920"/>
    <image size="800 800" hit="true">
      <button name="a" size="100 100"><image pos="100 0" size="50 50" hit="true"/></button>
      <image size="100 100"/>
      <button name="off" size="100 100" pos="0 200" interactable="false"/>
      <button name="h" sprite="half" pos="0 -400" alpha-hit="0.5"/>
      <node size="100 100" pos="-300 0" clip="true"><button name="c" size="100 400"/></node>
    </image></node>)");
  // The image of 800 by 800 takes what its children leave, so a miss inside it gives nothing, and
  // a miss outside it reaches "m". At 100 0 the tap hits the child of "a" and counts for "a",
  // although it lies outside the button's own square. The two taps at -450 fall on either side of
  // one sprite, and below the image's edge at -400. At -300 100 the clip has cut "c" off.
  const std::pair<Vec2, const char*> kTaps[] = {
      {{0, 0}, "a"},      {{100, 0}, "a"},   {{300, 300}, ""}, {{0, 200}, ""},   {{0, 800}, "m"},
      {{-50, -450}, "h"}, {{50, -450}, "m"}, {{-300, 0}, "c"}, {{-300, 100}, ""}};
  for (const auto& [point, expected] : kTaps) {
    TapAt(point);
    EXPECT_EQ(std::exchange(clicks, ""), expected) << point.x << " " << point.y;
  }
}

TEST_F(InputTest, ANewSceneTakesNoTapWhileItsFirstFrameIsHeldBack) {
  WriteAsset("templates/scenes/Game.xml", R"(<node><button name="b" size="200 200"/></node>)");
  TheEngine().LoadScene(1);
  Step();
  const Subscription listening =
      Root().Find("b")->Get<Button>()->Clicked().Connect([this] { clicks += "b"; });
  // Two draws are held back, so the first two rounds must ignore both the tap and the wheel. The
  // third draw is shown, and from then on input counts.
  devices.graphics.held = 2;
  for (const char* expected : {"", "", "b"}) {
    TheEngine().Draw();
    TapAt({0, 0});
    EXPECT_EQ(std::exchange(clicks, ""), expected);
    TheEngine().Wheel(-1, {0, 0});
    Step();
    // The text doubles as the flag: its first character is zero when no click is expected.
    EXPECT_EQ(TheEngine().GetInput().Wheel(), *expected ? -1 : 0);
  }
  EXPECT_EQ(devices.graphics.held, 0);
}

TEST_F(InputTest, AClickNeedsThePressAndTheReleaseOnTheButton) {
  auto& button = BuildButtons(R"(<button name="a" size="200 200"/>)").At<Button>();
  const auto press_then = [&](const std::function<void()>& meanwhile, Vec2 release) {
    Finger(kDown, {0, 0});
    EXPECT_TRUE(button.IsPressed());
    meanwhile();
    Finger(kUp, release);
    EXPECT_FALSE(button.IsPressed());
    return std::exchange(clicks, "");
  };
  EXPECT_EQ(press_then([] {}, {90, 90}), "a");
  EXPECT_EQ(press_then([] {}, {300, 0}), "");
  // A second finger that taps the same button in the meantime neither adds a click nor spoils the
  // first finger's.
  EXPECT_EQ(press_then([&] { Finger(kDown, {9, 9}, 1), Finger(kUp, {9, 9}, 1); }, {0, 0}), "a");
  EXPECT_EQ(press_then([&] { TheEngine().SetPaused(true), TheEngine().SetPaused(false); }, {0, 0}),
            "");
  // This case has to stay last, because the button is not activated again.
  EXPECT_EQ(press_then([&] { button.Owner().SetActive(false); }, {0, 0}), "");
}

TEST_F(InputTest, TapsQuickerThanAFrameAreNotLostAndFingersKeepTheirPhases) {
  BuildButtons(R"(<button name="a" size="200 200"/>)");
  // All four events arrive before one frame. They are spread over the following frames, so both
  // taps are seen as a press and a release.
  for (TouchAction action : {kDown, kUp, kDown, kUp}) TheEngine().Touch(0, action, {540, 960});
  Step(5);
  EXPECT_EQ(clicks, "aa");

  Finger(kDown, {0, 0}, 7);
  Finger(kDown, {50, 0}, 3);
  Finger(kMove, {10, 20}, 7);
  const std::span<const Touch> touches = TheEngine().GetInput().Touches();
  ASSERT_EQ(touches.size(), 2u);
  // Touches keep the order in which the fingers came down, so finger 7 stands before finger 3.
  // Finger 3 did not move in the last frame and is stationary.
  EXPECT_EQ(touches[0].phase, TouchPhase::kMoved);
  EXPECT_EQ(touches[0].delta, Vec2(10, 20));
  EXPECT_EQ(touches[1].phase, TouchPhase::kStationary);
}

struct ScrollTest : InputTest {
  float Offset() const { return view.Content().AnchoredPosition().y; }

  // Moves the finger in equal parts, one a frame, so the number of frames sets the speed. The
  // finger stays down, and the caller has to lift it.
  void DragBy(float distance, int frames) {
    Finger(kDown, {0, 0});
    for (int i = 1; i <= frames; ++i)
      Finger(kMove, {0, distance * static_cast<float>(i) / static_cast<float>(frames)});
  }

  // Initialised after the InputTest base, whose click list and subscriptions BuildButtons fills.
  ScrollView& view = BuildButtons(R"(<scroll size="600 1000">
      <node name="Viewport" anchor="fill" clip="true">
        <node name="Content" anchor="fill-top" size="0 5000">
          <button name="a" anchor="top" size="600 1000"/>
          <node name="Deep" anchor="top" pos="0 -3000" size="100 100"/>
        </node></node></scroll>)")
                         .At<ScrollView>();
};

TEST_F(ScrollTest, ADragThatStartsOnAButtonScrollsAndCoasts) {
  // Ten units are too little for a drag: the content stays put and the button gets its click.
  DragBy(10, 2);
  Finger(kUp, {0, 10});
  EXPECT_EQ(std::exchange(clicks, ""), "a");
  EXPECT_EQ(Offset(), 0);

  DragBy(300, 10);
  // Once the drag has begun, the content catches up with the whole way of the finger, including
  // the part before it was recognised.
  EXPECT_EQ(Offset(), 300);
  Finger(kUp, {0, 300});
  Wait(4);
  EXPECT_EQ(clicks, "");
  const float rest = Offset();
  EXPECT_GT(rest, 600);
  Wait(1);
  EXPECT_EQ(Offset(), rest);

  // A finger that rests before it lifts throws nothing.
  DragBy(300, 10);
  Wait(0.5);
  Finger(kUp, {0, 300});
  Wait(1);
  EXPECT_NEAR(Offset(), rest + 300, 0.1);
}

TEST_F(ScrollTest, TheContentAlwaysComesToRestWithinItsLimits) {
  DragBy(-400, 10);
  // Beyond its limit the content gives way by less than half of the 400 units that the finger
  // moved.
  EXPECT_LT(Offset(), -50);
  EXPECT_GT(Offset(), -200);
  Finger(kUp, {0, -400});
  Wait(1);
  EXPECT_EQ(Offset(), 0);

  view.ScrollTo({0, 9000}, 0.5);
  Wait(0.5);
  // The target is cut to the limit, 5000 - 1000. When the content then shrinks below the height of
  // the view, the limit itself becomes 0.
  EXPECT_EQ(Offset(), 4000);
  view.Content().SetSizeDelta({0, 300});
  Wait(1);
  EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollTest, TheWheelAndRevealMoveIt) {
  for (int notch = 0; notch < 2; ++notch) {
    TheEngine().Wheel(-1, {540, 960});
    Step();
    // A view that scrolls uses the notch up, so nobody else sees it in that frame. At pixel 5 5,
    // outside the view, it is left over.
    EXPECT_EQ(TheEngine().GetInput().Wheel(), 0);
  }
  Wait(1);
  EXPECT_EQ(Offset(), 440);
  TheEngine().Wheel(-1, {5, 5});
  Step();
  EXPECT_EQ(TheEngine().GetInput().Wheel(), -1);

  view.Reveal(view.Content().At("Deep"));
  EXPECT_EQ(view.Content().At("Deep").WorldRect().Center(), Vec2(0));
}

TEST_F(InputTest, ASliderFollowsTheFingerAndShowsNothingForNotANumber) {
  Node& node = Build(
      R"(<slider size="400 100" component="SliderGrip"><node name="Fill" anchor="fill"/></slider>)");
  Finger(kDown, {-100, 0});
  // The finger is 100 units from the left end of 400, so the value is 0.25 and the fill 100 wide.
  EXPECT_EQ(node.At("Fill").Size().x, 100);
  Finger(kMove, {500, 300});
  EXPECT_EQ(node.At<Slider>().Value(), 1);
  node.At<Slider>().SetValue(std::nan(""));
  EXPECT_EQ(node.At("Fill").Size().x, 0);
}

TEST_F(InputTest, AnImmediateButtonAnswersOncePerClick) {
  struct Panel : ImmediateGui {
    void DeclareButtons() override {
      if (GuiButton({0, 0}, {200, 200}, "one")) clicked += "1";
      if (GuiButton({300, 0}, {200, 200}, "two")) clicked += "2";
    }
    std::string clicked;
  };
  const Panel& panel = Root().AddChild("Panel").Add<Panel>();
  Step();
  // Immediate buttons are placed from the top left corner: this point is 400 from the left and 100
  // from the top, inside "two". The next tap hits neither, and the frames after it must not repeat
  // the answer.
  TapAt({-140, 860});
  TapAt({0, 0});
  Step(3);
  EXPECT_EQ(panel.clicked, "2");
}

}  // namespace
}  // namespace engine
