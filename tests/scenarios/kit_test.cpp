/*
 * Plays short scenes in a Driver, presses and drags in them, and checks the reported nodes, the
 * saved picture or a count of clicks. A test makes its temporary folder before its Driver, so the
 * folder is destroyed last and the data path stays valid while the game runs. Time passes after
 * the start before a node is looked at, and a ClickCounter tells whether a gesture ended in a
 * click.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/ui/button.h"
#include "support/temp_folder.h"

namespace deepworks {
namespace {

using driver::Driver;
using testing::IsEmpty;

constexpr engine::PixelSize kSmallPhone{540, 960};
constexpr engine::PixelSize kTallPhone{1080, 2340};
constexpr char kFirstRowButton[] = "Page/Languages/Scroll View/Viewport/Content/Row/btnPick";
constexpr char kThirdRowButton[] = "Page/Languages/Scroll View/Viewport/Content/Row[2]/btnPick";

// The dialog is inside the mask, where its presses could reach the mask's button.
constexpr char kDialogScene[] = R"(
<node>
  <layer name="UIRoot" anchor="fill">
    <button name="picMask" style="mask">
      <include template="Kit/Dialog" name="Dialog" close-clicks="../.."/>
    </button>
  </layer>
</node>)";

Driver Gallery(const test::TempFolder& folder, engine::PixelSize size = kSmallPhone) {
  return Driver({.devices = {.data_folder = folder.Path(), .size = size},
                 .game = {.scene = "Scene/Gallery"}});
}

class ClickCounter : public Component {
 public:
  int clicks = 0;

  // Clicks count only from this call on. The counter is a component of the button's own node, so
  // the reference must not be used once that node is gone.
  static ClickCounter& On(Node& button) {
    auto& counter = button.Add<ClickCounter>();
    counter.Listen(button.At<Button>().Clicked(), &ClickCounter::Count);
    return counter;
  }

 private:
  void Count() { ++clicks; }
};

TEST(KitTest, TheGalleryIsDrawnWithoutProblemsAndEveryTextFits) {
  for (const engine::PixelSize size : {kSmallPhone, kTallPhone}) {
    SCOPED_TRACE(size.y);
    const test::TempFolder folder;
    Driver game = Gallery(folder, size);
    game.Wait(1);
    game.Shot(folder.Path() / "gallery.png");

    EXPECT_THAT(game.Problems(), IsEmpty());
    EXPECT_TRUE(game.Describe(kFirstRowButton).tappable.value());
    // A node without a verdict on overflow counts as fitting.
    for (const driver::NodeInfo& node : game.Tree()) {
      EXPECT_FALSE(node.overflows.value_or(false)) << node.path;
    }
  }
}

TEST(KitTest, ADragBegunOnARowsButtonScrollsTheListAndClicksNothing) {
  const test::TempFolder folder;
  Driver game = Gallery(folder);
  game.Wait(1);
  const ClickCounter& counter = ClickCounter::On(*game.Find(kThirdRowButton));
  // This tap proves that the counter hears the button; without it an unchanged count after the
  // drag would prove nothing.
  game.Tap(kThirdRowButton);
  ASSERT_EQ(counter.clicks, 1);

  const Vec2 start = game.Describe(kThirdRowButton).rect.Center();
  game.Drag(start, start - Vec2(0, 100), 0.5);

  // The drag covers 100 pixels upwards, and the row has to follow for more than 80 of them.
  EXPECT_LT(game.Describe(kThirdRowButton).rect.Center().y, start.y - 80);
  EXPECT_FALSE(game.Describe(kFirstRowButton).tappable.value());
  EXPECT_EQ(counter.clicks, 1);
}

TEST(KitTest, TheSameSeedAndInputGiveTheSamePicture) {
  const auto picture_after_drag = [](float pixels) {
    const test::TempFolder folder;
    Driver game = Gallery(folder);
    game.Wait(1);
    const Vec2 start = game.Describe("Page/Controls/Slider").rect.Center();
    game.Drag(start, start + Vec2(pixels, 0), 0.2);
    game.Shot(folder.Path() / "gallery.png");
    return folder.Read("gallery.png");
  };

  const std::string picture = picture_after_drag(60);
  // Comparing outside the macro keeps the raw bytes of the picture out of a failure message.
  EXPECT_TRUE(picture_after_drag(60) == picture);
  // The opposite drag shows that the picture depends on the slider at all.
  EXPECT_FALSE(picture_after_drag(-60) == picture);
}

TEST(KitTest, ADialogsCrossClicksTheMaskAndItsPaperDoesNot) {
  const test::TempFolder folder;
  folder.Write("assets/templates/scenes/Dialog.xml", kDialogScene);
  Driver game({.devices = {.data_folder = folder.Path()},
               .game = {.scene = "Scene/Dialog", .asset_overlays = {folder.Path() / "assets"}}});
  game.Wait(1);
  Node& mask = *game.Find("picMask");
  const ClickCounter& counter = ClickCounter::On(mask);

  const Vec2 paper = game.Describe("picMask/Dialog").rect.Center();
  game.Touch(0, engine::TouchAction::kDown, paper);
  game.Touch(0, engine::TouchAction::kUp, paper);
  EXPECT_EQ(counter.clicks, 0);

  // Counted from btnClose, "../.." leads past Dialog to picMask, which gets exactly one click.
  game.Tap("picMask/Dialog/btnClose");
  EXPECT_EQ(counter.clicks, 1);

  mask.At<Button>().SetInteractable(false);
  game.Tap("picMask/Dialog/btnClose");
  EXPECT_EQ(counter.clicks, 1) << "a screen that locks its mask has locked its cross";
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace
}  // namespace deepworks
