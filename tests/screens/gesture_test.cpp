/*
 * Moves and zooms a large picture under a window by simulated fingers and wheel, and compares
 * where it ends. The fixture builds a picture of 3000 by 2400 with a bar above and a hidden dock
 * below. Positions have their origin in the middle of the window, which is 1080 by 1920 units, so
 * its edges lie at 540 and 960. The bar takes 120 off the top, which leaves -960 to 840 to be
 * covered, with -60 as the middle.
 */
#include "screens/common/gesture.h"

#include <array>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "support/stage.h"

namespace deepworks::test {
namespace {

using enum TouchAction;

class GestureTest : public Stage {
 protected:
  GestureTest() {
    TheEngine().Registry().Register<Gesture>();
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): it needs the gesture registered
    picture_ = &Build(R"(
      <layer anchor="fill">
        <image name="Picture" mode="solid" size="3000 2400" component="Gesture" top-bar="../Bar"
               bottom-bar="../Dock" min-scale="0.5" max-scale="1.5">
          <button name="Site" mode="solid" size="200 200"/>
          <node name="Plate" pos="700 0" size="400 100"/>
          <node name="Corner" anchor="top-right" size="10 10"/>
        </image>
        <node name="Bar" anchor="fill-top" size="0 120"/>
        <node name="Dock" anchor="fill-bottom" size="0 200" active="false"/>
      </layer>)")
                    .At("Picture");
    Step();
  }

  // Passes through the midpoint, so the gesture sees movement before the finger lifts.
  void Drag(Vec2 from, Vec2 to) {
    Finger(kDown, from);
    Finger(kMove, (from + to) * 0.5f);
    Finger(kUp, to);
  }

  // Two fingers either side of the point.
  void Pinch(Vec2 middle, float from, float to) {
    for (const auto& [action, spread] : {std::pair{kDown, from}, {kMove, to}, {kUp, to}}) {
      // Touches are given in pixels while the tests think in units, and the factor changes with
      // the window size.
      const Matrix to_pixels = TheEngine().View().ToPixels();
      TheEngine().Touch(0, action, Apply(to_pixels, middle - Vec2(spread / 2, 0)));
      TheEngine().Touch(1, action, Apply(to_pixels, middle + Vec2(spread / 2, 0)));
      Step();
    }
  }

  void ExpectAt(Vec2 position, float scale) {
    EXPECT_LT(glm::distance(picture_->LocalPosition(), position), 0.01f)
        << picture_->LocalPosition().x << ", " << picture_->LocalPosition().y;
    EXPECT_NEAR(picture_->Scale().x, scale, 1e-5);
  }

  Node* picture_ = nullptr;
};

TEST_F(GestureTest, FollowsTheFingerAtAnyPixelSizeAndNoDragOrPinchIsAClick) {
  int clicks = 0;
  const Subscription counting = picture_->At<Button>("Site").Clicked().Connect([&] { ++clicks; });
  devices.graphics.size = {360, 640};
  Step();

  // Nine units are still a click, and the picture does not move.
  Drag({0, 0}, {9, 0});
  ExpectAt({0, 0}, 1);
  EXPECT_EQ(clicks, 1);

  // Two fingers resting on the button, and then a long drag that begins on it, must leave the
  // count at 1.
  Pinch({0, 0}, 60, 60);
  Drag({0, 0}, {300, -150});
  ExpectAt({300, -150}, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(GestureTest, ZoomsAboutTheFingersOrThePointerWithinItsLimits) {
  // The point under the fingers stays where it is: 200 - 200 × 1.2 = -40.
  Pinch({200, 0}, 300, 400);
  ExpectAt({-40, 0}, 1.2f);
  // The fingers are now on the picture's own centre, so only the scale changes, and it stops at
  // max-scale.
  Pinch({-40, 0}, 100, 900);
  ExpectAt({-40, 0}, 1.5f);
  // The pointer is in the middle of the window, so a notch outwards divides position and scale
  // alike by 1.09.
  TheEngine().Wheel(-1, Vec2(devices.graphics.size) * 0.5f);
  Step();
  ExpectAt({-40 / 1.09f, 0}, 1.5f / 1.09f);
}

TEST_F(GestureTest, AlwaysCoversTheWindowBelowTheBar) {
  // The corner can come no further than the picture's edges allow: its right edge ends at 540 and
  // its top at 840, just below the bar.
  picture_->At<Gesture>().Reveal(picture_->At("Corner"));
  ExpectAt({540 - 1500, 840 - 1200}, 1);

  Pinch({0, 0}, 900, 100);
  // Covering the height stops the zoom before min-scale does: 1920 - 120 = 1800 units need 0.75 of
  // 2400.
  EXPECT_FLOAT_EQ(picture_->Scale().x, 1800.0f / 2400);
  Drag({-500, 0}, {500, 500});
  Drag({-500, 0}, {500, 500});
  // The picture is 2250 wide now, so its left edge stops at -540 with the centre at 585. Its
  // height fits exactly and leaves no room to move.
  ExpectAt({1125 - 540, -60}, 0.75f);

  devices.graphics.size = {1080, 2520};
  Step();
  // The taller window needs 2400 units, so the picture must grow back to full size without any
  // touch.
  EXPECT_FLOAT_EQ(picture_->WorldRect().min.y, -1260);
  EXPECT_FLOAT_EQ(picture_->WorldRect().max.y, 1260 - 120);
}

TEST_F(GestureTest, EndsAboveTheBottomBarWhileItIsShown) {
  Node& dock = picture_->Parent()->At("Dock");
  dock.SetActive(true);
  Drag({0, 0}, {0, 3000});
  // The dock raises the lower limit by its 200 units, from -960 to -760.
  EXPECT_FLOAT_EQ(picture_->WorldRect().min.y, -960 + 200);
  picture_->At<Gesture>().Reveal(picture_->At("Site"));
  // With the dock shown, the middle of the free space is (-760 + 840) / 2 = 40.
  ExpectAt({0, (-760 + 840) / 2}, 1);

  dock.SetActive(false);
  Drag({0, 0}, {0, 3000});
  EXPECT_FLOAT_EQ(picture_->WorldRect().min.y, -960);
}

TEST_F(GestureTest, RevealsANodeWithWhatMustBeSeenWhole) {
  const Node& plate = picture_->At("Plate");
  picture_->At<Gesture>().Reveal(picture_->At("Site"), std::array{&plate});
  // The plate's right edge is at 700 + 200 = 900 and must come to 540, so the picture moves by
  // -360 and not further.
  ExpectAt({540 - 900, -60}, 1);

  // What cannot be seen whole is not chased.
  Pinch({0, 0}, 100, 700);
  const Node& site = picture_->At("Site");
  // From the site's left edge at -100 to the plate's right edge at 900 are 1000 units. They fit
  // into 1080 at scale 1 but not when zoomed in like this, so the plate is simply centred.
  picture_->At<Gesture>().Reveal(plate, std::array{&site, &plate});
  EXPECT_FLOAT_EQ(plate.WorldRect().Center().x, 0);
}

TEST_F(GestureTest, IgnoresEverythingWhileSwitchedOff) {
  picture_->At<Gesture>().isFinger = false;
  Drag({0, 0}, {300, 0});
  Pinch({0, 0}, 300, 400);
  TheEngine().Wheel(2, {500, 500});
  Step();
  ExpectAt({0, 0}, 1);

  // Switching the picture off and on again brings the gesture back, without the test touching
  // isFinger.
  picture_->SetActive(false);
  picture_->SetActive(true);
  Drag({0, 0}, {300, 0});
  ExpectAt({300, 0}, 1);
}

}  // namespace
}  // namespace deepworks::test
