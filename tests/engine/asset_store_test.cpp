/*
 * Checks how an asset path becomes a loaded asset: the manifest turns it into a source file, a
 * sprite is cut out of its sheet together with the definitions and palette rules it needs, and the
 * store shares the result until it is released. The fixture writes a small asset folder to disk,
 * and a test opens its own store over it. Failed loads give null and leave an entry that
 * TakeProblems hands over.
 */
#include "engine/assets/asset_store.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct AssetStoreTest : testing::Test {
  AssetStoreTest() {
    // Drops problems logged before this test, which would otherwise appear in the list that a test
    // compares.
    TakeProblems();
    folder.Write("secret.txt", "secret");
    // Rules are tried in order, and one whose source does not exist is passed over. Site7/flag is
    // found by the first rule; there is no special/cart.svg, so Site7/cart falls through to the
    // sheets.
    folder.Write("assets/manifest.xml", R"(<manifest library="shared.svg">
        <asset path="Site7/{name}" source="special/{name}.svg"/>
        <asset path="Site{n}/{name}" source="sheets/*.svg" symbol="{name}" palette="site{n}.css"/>
        <asset path="Raw/{a}/{b}" source="{a}/{b}"/>
      </manifest>)");
    folder.Write("assets/site7.css", ".ore { fill: teal; }");
    folder.Write("assets/special/flag.svg", R"(<svg viewBox="0 0 8 4"/>)");
    folder.Write("assets/shared.svg", R"(<svg><symbol id="coin" viewBox="0 0 12 14"/></svg>)");
    folder.Write("assets/sheets/cart.svg", R"svg(<svg>
        <linearGradient id="shine"/><linearGradient id="unused"/>
        <symbol id="cart" viewBox="-10 -30 40 40" data-slice="1 2 3 4">
          <path class="ore" fill="url(#shine)" data-site="${n}"/><use href="#coin"/>
        </symbol>
        <symbol id="broken" viewBox="0 0 1 1"><use href="#nothing"/></symbol>
      </svg>)svg");
  }

  // A new store has loaded nothing yet, so a test that rewrites a file must open another one to
  // see the change.
  AssetStore Open() { return AssetStore({folder.Path() / "assets"}); }

  deepworks::test::TempFolder folder;
};

TEST_F(AssetStoreTest, ASpriteIsCutFromItsSheetWithItsPaletteAndParameters) {
  AssetStore store = Open();
  const auto cart = store.Load<Sprite>("Site7/cart");
  ASSERT_TRUE(cart);
  EXPECT_EQ(cart->Name(), "cart");
  EXPECT_EQ(cart->size, Vec2(40, 40));
  // The origin is the point 0 0 of the view box as a fraction from the bottom left: 10 of 40 from
  // the left, and 30 of 40 from the top, which leaves 0.25 below it.
  EXPECT_EQ(cart->origin, Vec2(0.25f, 0.25f));
  EXPECT_EQ(cart->slice, (Insets{1, 2, 3, 4}));
  EXPECT_THAT(cart->data, AllOf(HasSubstr("teal"), HasSubstr(R"(data-site="7")"),
                                HasSubstr(R"(id="shine")"), HasSubstr(R"(id="coin")"),
                                HasSubstr(R"(width="12" height="14")"), Not(HasSubstr("unused"))));
  EXPECT_EQ(store.Load<Sprite>("Site7/flag")->size, Vec2(8, 4));
}

TEST_F(AssetStoreTest, ASpriteKeepsOnlyTheStyleRulesThatMayApplyToIt) {
  folder.Write("assets/site8.css", R"css(/* .gem */ .ore, .gem { fill: teal; } .gem { fill: pink; }
      .cart .ore { stroke: navy; } svg .ore.gem { stroke: gray; } svg:not(.gem) { stroke: red; }
      path { stroke-width: 2; } :is(.gem, .ore) { stroke: olive; })css");
  const std::string data = Open().Load<Sprite>("Site8/cart")->data;
  // A selector list loses just the members that cannot match, so ".ore, .gem" shrinks to ".ore".
  // The rule for ".cart .ore" goes because cart is an id in the sheet and not a class.
  EXPECT_THAT(
      data,
      AllOf(HasSubstr(".ore{ fill: teal; }"), HasSubstr("svg:not(.gem){ stroke: red; }"),
            HasSubstr("path{ stroke-width: 2; }"), HasSubstr(":is(.gem, .ore){ stroke: olive; }"),
            Not(HasSubstr("pink")), Not(HasSubstr("navy")), Not(HasSubstr("gray"))));

  // What the pruning does not follow stays whole.
  folder.Write("assets/site8.css", "@media print { .gem { fill: pink; } }");
  EXPECT_THAT(Open().Load<Sprite>("Site8/cart")->data, HasSubstr("pink"));
}

TEST_F(AssetStoreTest, WhatIsMissingOrBrokenIsNullAndAProblem) {
  AssetStore store = Open();
  EXPECT_FALSE(store.Load<Sprite>("Site7/ghost"));
  EXPECT_FALSE(store.Load<Sprite>("Site7/broken"));
  EXPECT_FALSE(store.Load<AudioClip>("Site7/flag"));
  EXPECT_THAT(TakeProblems(),
              ElementsAre("missing sprite: Site7/ghost",
                          HasSubstr(R"(sheets/cart.svg#broken: nothing has the id "nothing")"),
                          HasSubstr("not an Ogg file")));
}

TEST_F(AssetStoreTest, APathNeverLeavesTheFolder) {
  AssetStore store = Open();
  EXPECT_TRUE(store.Resolve("Raw/special/flag.svg"));
  // The file exists one level above the asset folder, so a null here means that the path was
  // refused, not that nothing was found.
  EXPECT_FALSE(store.Resolve("Raw/../secret.txt"));
  EXPECT_FALSE(store.Folder().Exists("special/../../secret.txt"));
  EXPECT_FALSE(store.Folder().Exists((folder.Path() / "secret.txt").string()));
}

TEST_F(AssetStoreTest, OnlyAssetsThatNobodyHoldsAreReleased) {
  AssetStore store = Open();
  const auto held = store.Load<Sprite>("Site7/cart");
  // The store itself still holds the sprite after the temporary pointer is gone, so it expires at
  // ReleaseUnused and not before.
  const std::weak_ptr<const Sprite> dropped = store.Load<Sprite>("Site7/flag");
  EXPECT_FALSE(dropped.expired());
  store.ReleaseUnused();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(store.Load<Sprite>("Site7/cart"), held);
}

TEST_F(AssetStoreTest, AClipKnowsItsLength) {
  AssetStore store({deepworks::test::AssetDir()});
  EXPECT_NEAR(store.Load<AudioClip>("Music/FlySound")->seconds, 4, 0.01);
}

}  // namespace
}  // namespace engine
