// The shop's goods for diamonds and gold, and the guide's way to the free booster.
#include <fmt/format.h>

#include "data/data_module_manager.h"
#include "data/shop_modules.h"
#include "driver/guide_follower.h"
#include "economy/numerical_formula.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/player_prefs_tools.h"
#include "scenarios/scenario.h"
#include "screens/shop/rewards/window_box_view.h"
#include "screens/shop/storefront/shop_view.h"

namespace deepworks::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kPage = "ShopView/Scroll View/Viewport/Content/";
const std::string kConfirm = "ShopView/GroupBuyInfo/GroupInfo/";
const std::string kChest = "ShopView/GroupBoxInfo/GroupInfo/";
const std::string kBuyChest = kChest + "GroupInfo/GroupHave4/btnBuy";
const std::string kPrompt = "ShopView/GroupUsePrompt/GroupInfo/";

// Boosters and chests are repeated nodes of one name, told apart by an index in brackets. The rows
// for gold and coins have the number in the name itself, as in ShopGoldItem1. All four count from
// 0 and end in a slash.
std::string Booster(int row) {
  return fmt::format("{}GroupStrengthenItem/GroupList/ShopStrengthenItem[{}]/", kPage, row);
}
std::string Chest(int row) {
  return fmt::format("{}GroupBoxItem/GroupList/ShopBoxItem[{}]/", kPage, row);
}
std::string Gold(int row) {
  return fmt::format("{}GroupGold/GroupList/ShopGoldItem{}/", kPage, row);
}
std::string Coins(int row) {
  return fmt::format("{}GroupScienceCoinItem/GroupList/ShopScienceCoinItem{}/", kPage, row);
}

// The shop's own table for one kind of goods. Tests walk it in step with the rows, so they rely on
// both having the same order.
const std::vector<const ShopItemData*>& Entries(ShopType type) {
  return *GetDataModule<ShopDataModule>()->dicShopItem.Find(type);
}

// Nobody is managed, and so nothing is earned meanwhile.
class Shop : public Scenario {
 protected:
  // With no gold and no income, whatever gold a test finds later comes from its own purchases.
  void Enter(int diamonds) {
    Start({.sites = {{.layers = 5, .level = 30}}, .gold = 0, .diamonds = diamonds});
    Open<ShopView>();
  }
  // The wait lets a panel finish popping up or closing before the next look at it.
  void TapAndWait(const std::string& button) {
    Tap(button);
    Wait(0.4);
  }
  void DismissReward() {
    // An assertion in a helper leaves only the helper; the test itself runs on after a failure
    // here.
    ASSERT_TRUE(Visible("WindownBoxView"));
    ViewManager::Instance().CloseView<WindownBoxView>();
    Wait(0.4);
  }
  // Works for plain digits only: std::stoi would read a shortened amount such as 2.88M as 2 and
  // throw on a label that starts with no digit.
  int Number(const std::string& label) { return std::stoi(Text(label)); }

  // Confirms, and gives the diamonds that it took.
  int Pay(const std::string& button = kConfirm + "btnYes") {
    const int before = Player().Diamond();
    TapAndWait(button);
    return before - Player().Diamond();
  }

  // Every step but that of the free booster, and those that follow it, is behind the player.
  void StartBeforeTheFreeBooster(int layers, std::vector<std::string> flags = {}) {
    Start({.sites = {{.layers = layers}}, .flags = std::move(flags), .adjust = [] {
             // Puts just these two steps back to not done in the saved game, before the process
             // starts on it.
             for (const Guide step : {Guide::kBuyBooster, Guide::kUseBooster}) {
               PlayerPrefsTools::SetData(PlayerPrefsTools::GetGuideKey(int(step), false), false);
             }
           }});
  }
};

// Only the pointer is followed, with no tap chosen by the test. The price reads 0 while the lesson
// lasts and 60 once it is over, and the diamonds stay at 0 throughout.
TEST_F(Shop, ThePointerAloneLeadsToTheFreeBoosterAndOnToItsUse) {
  StartBeforeTheFreeBooster(2);
  // The lesson may already be running after the start, and is started by hand only if it is not.
  if (!Guides().IsGuideNow(Guide::kBuyBooster)) Guides().StartGuide(Guide::kBuyBooster, true);
  driver::FollowPointer(
      Game(), [&] { return Visible("ShopView/GroupBuyInfo"); }, 20);
  EXPECT_EQ(Text(Booster(0) + "picPriceBg/lblPrice"), "0");
  EXPECT_EQ(Text(kConfirm + "lblBuy"), "0");

  driver::FollowPointer(
      Game(), [] { return Guides().CheckGuidePlay(Guide::kBuyBooster); }, 20);
  EXPECT_EQ(Player().DicStrengthenItem[3001], 1);
  EXPECT_EQ(Player().Diamond(), 0);
  EXPECT_EQ(Text(Booster(0) + "picPriceBg/lblPrice"), "60");

  // Carries on from the purchase to the use of the booster, which must leave time running and the
  // prompt closed.
  driver::FollowPointer(
      Game(), [] { return Guides().CheckGuidePlay(Guide::kUseBooster); }, 30);
  EXPECT_GT(Player().DicUseStrengthenItem[2], 0);
  EXPECT_FALSE(Game().Find("ShopView/GroupUsePrompt")->IsActive());
}

// Buying another booster ends the lesson too, and the first row must then stop offering itself for
// 0.
TEST_F(Shop, TheFreeBoosterShowsItsPriceOnceAnotherHasEndedTheLesson) {
  StartBeforeTheFreeBooster(2);
  Guides().StartGuide(Guide::kBuyBooster, true);
  // The lesson's start leaves the player without diamonds, and the second booster has to be paid
  // for.
  Player().SetDiamond(1000);
  Open<ShopView>();
  Wait(1);
  EXPECT_EQ(Text(Booster(0) + "picPriceBg/lblPrice"), "0");
  TapAndWait(Booster(1) + "btnBuy");
  EXPECT_GT(Pay(), 0);
  EXPECT_EQ(Text(Booster(0) + "picPriceBg/lblPrice"), "60");
}

// What decides which banners stand above the boosters, and so how far the page has to scroll:
// whether purchases are on, how many layers are dug, and which gifts the saved flags count as
// bought.
struct Page {
  bool purchases;
  int layers;
  std::vector<std::string> bought;
};

class ShopScroll : public Shop, public testing::WithParamInterface<std::tuple<Page, int>> {};

TEST_P(ShopScroll, BringsTheFreeBoosterIntoView) {
  const auto& [page, height] = GetParam();
  // Options count for the next process, so they are set before the start.
  options.game.settings.purchases = page.purchases;
  options.devices.size = {540, height};
  StartBeforeTheFreeBooster(page.layers, page.bought);
  Open<ShopView>();
  Wait(0.6);
  const Rect view = Game().Find("ShopView/Scroll View/Viewport")->WorldRect();
  // The button's parent is the whole row, so the row must fit into the viewport from bottom to top
  // and not just its button.
  const Rect row = Game().Find(Booster(0) + "btnBuy")->Parent()->WorldRect();
  EXPECT_GE(row.min.y, view.min.y);
  EXPECT_LE(row.max.y, view.max.y);
}

// Five pages at two window heights make ten cases.
INSTANTIATE_TEST_SUITE_P(
    ByBanners, ShopScroll,
    testing::Combine(testing::Values(Page{false, 5, {}}, Page{true, 5, {}}, Page{true, 2, {}},
                                     Page{true, 2, {"IsBuyDiamondGift"}},
                                     Page{
                                         true, 2, {"IsBuyDiamondGift", "IsBuyStrengthenItemGift"}}),
                     testing::Values(960, 1260)));

// A beginner with two layers sees only part of the shop, and the gold rows are among what is open
// from the start.
TEST_F(Shop, SectionsComeWithProgressAndNothingCostsRealMoney) {
  Start({.sites = {{.layers = 2}}, .guide_done = false});
  Open<ShopView>();
  for (const char* hidden : {"GroupLimitedTimeGift", "GroupDiamond", "GroupBoxItem",
                             "GroupScienceCoinItem", "GroupStrengthenItem/StrengthenItemGift"}) {
    EXPECT_FALSE(Visible(kPage + hidden)) << hidden;
  }
  EXPECT_TRUE(Visible(Gold(1) + "btnBuy"));
  // The first gold row is 28800 seconds of income, and 100 × 28800 = 2,880,000.
  EXPECT_EQ(Text(Gold(0) + "lblTitle"), "2.88M") << "a poor site counts as 100 a second";
  Tap("ShopView/btnClose");
  Wait(1.5);
  EXPECT_FALSE(Visible("ShopView"));
}

TEST_F(Shop, EveryBoosterCostsWhatItsRowShowsAndCanBeStartedAtOnce) {
  Enter(20000);
  // The row number runs beside the table entry and is raised in the tap on the buy button.
  // Whatever needs the row, such as price and icon, is read before that; the lines after it use
  // the entry.
  for (int row = 0; const ShopItemData* entry : Entries(ShopType::StrengthenItem)) {
    const int shown = Number(Booster(row) + "picPriceBg/lblPrice");
    const std::string icon = SpriteOf(Booster(row) + "picIcon");
    EXPECT_EQ(shown, entry->Data.DiamondPrice);
    TapAndWait(Booster(row++) + "btnBuy");
    // One price is compared in four places: the table, the row, the confirmation and the diamonds
    // really taken.
    EXPECT_EQ(Number(kConfirm + "lblBuy"), shown);
    EXPECT_THAT(Overflowing("ShopView"), IsEmpty());
    EXPECT_EQ(Pay(), shown);
    DismissReward();
    EXPECT_EQ(SpriteOf(kPrompt + "picIcon"), icon);
    // Declining the prompt keeps the booster in stock, so every entry ends with one and none in
    // use.
    Tap(kPrompt + "btnNo");
    EXPECT_EQ(Player().DicStrengthenItem[entry->Data.ItemID], 1);
  }
  EXPECT_THAT(Player().DicUseStrengthenItem, IsEmpty());

  // The third booster is bought a second time and started at once. Stock goes from 1 to 2 and back
  // to 1, and its hour may have lost up to a second by the time it is read.
  TapAndWait(Booster(2) + "btnBuy");
  Pay();
  DismissReward();
  Tap(kPrompt + "btnYes");
  EXPECT_NEAR(Player().DicUseStrengthenItem[4], 3600, 1);
  EXPECT_EQ(Player().DicStrengthenItem[3003], 1);
}

TEST_F(Shop, EveryChestCostsWhatItsRowShows) {
  // Exactly the sum of the four prices, 3500, so the balance must end at 0.
  Enter(100 + 300 + 900 + 2200);
  for (int row = 0; const ShopItemData* entry : Entries(ShopType::BoxItem)) {
    const int shown = Number(Chest(row) + "picPriceBg/lblPrice");
    Open<ShopView>();
    TapAndWait(Chest(row++) + "btnBuy");
    EXPECT_EQ(Number(kBuyChest + "/lblPrice"), shown);
    EXPECT_THAT(Overflowing("ShopView"), IsEmpty());
    // A chest is paid for on its own panel, with the button that shows the price.
    EXPECT_EQ(Pay(kBuyChest), shown);
    EXPECT_EQ(Player().DicBoxItem[entry->Data.ItemID], 1);
    DismissReward();
    EXPECT_FALSE(Visible("ShopView/GroupBoxInfo"));
  }
  EXPECT_EQ(Player().Diamond(), 0);
}

// The odds can be read without a single diamond, since the panel opens before anything is paid.
TEST_F(Shop, TheChestPanelTellsTheOdds) {
  Enter(0);
  const auto lines = [&](int row) {
    TapAndWait(Chest(row) + "btnBuy");
    std::vector<std::string> texts;
    for (int line = 1; line <= 3; ++line) {
      const std::string label = fmt::format("{}GroupInfo/GroupHave{}/lblHave", kChest, line);
      // Lines that a chest does not use are hidden and left out, so the length of the result tells
      // how many it shows.
      if (Visible(label)) texts.push_back(Text(label));
    }
    Tap(kChest + "btnClose");
    return texts;
  };
  // The chest with three lines comes first and the one with two after it, so a third line left
  // over from the first would be caught.
  EXPECT_THAT(lines(1), ElementsAre("27% chance of 1 or more Epic cards", "Guaranteed: 8 Common",
                                    "Guaranteed: 3 Rare"));
  EXPECT_THAT(lines(0), ElementsAre("58% chance of 1 or more Rare cards", "Guaranteed: 3 Common"));
}

TEST_F(Shop, GoldIsHoursOfTheBestIncome) {
  // The first site is far better developed than the second, which is saved with its defaults. The
  // diamonds are the two prices together, 300 + 800.
  Start({.sites = {{.id = 1, .layers = 5, .level = 100, .lift_level = 300, .storehouse_level = 300},
                   {.id = 2}},
         .gold = 0,
         .diamonds = 1100});
  Open<ShopView>();
  const double income = NumericalFormula::GetScendGoldByMine(1, false);
  // Without this the test could pass for the wrong reason: the income must beat both the other
  // site's and the floor of 100 a second.
  ASSERT_GT(income, std::max(100.0, NumericalFormula::GetScendGoldByMine(2, false)));
  // Eight hours for 300 diamonds and a whole day for 800. The first element names the tuple type,
  // and the braces after it convert to it.
  for (const auto& [row, seconds, price] : {std::tuple(0, 28800, 300), {1, 86400, 800}}) {
    // Starting each row from nothing makes the balance afterwards equal to the goods alone.
    Player().SetGold(0);
    EXPECT_EQ(Text(Gold(row) + "lblTitle"), GameTools::GoldToString(income * seconds));
    EXPECT_EQ(Number(Gold(row) + "picPriceBg/lblPrice"), price);
    TapAndWait(Gold(row) + "btnBuy");
    EXPECT_EQ(Pay(), price);
    EXPECT_DOUBLE_EQ(Player().Gold(), income * seconds);
  }
}

TEST_F(Shop, ResearchCoinsGrowDearerInGoldButNotInDiamonds) {
  // Each of three continents sells 1 coin for 200 and 10 for 2000 diamonds, so 3 × 2200 = 6600.
  Enter(6600);
  for (int row = 0; row < 6; ++row) {
    // Rows come in pairs: 0 and 1 are the first continent with 1 and 10 coins, 2 and 3 the second,
    // 4 and 5 the third.
    const int continent = 1 + row / 2;
    const int count = row % 2 == 0 ? 1 : 10;
    // Not zero on the second row of a pair, which starts with the 2 coins that the first one
    // bought.
    const int owned = Player().GetScienceCoin(continent);
    const double price = NumericalFormula::GetScienceCoinPrice(continent, count);
    const std::string shown = Text(Coins(row) + "btnGoldBuy/lblPrice");
    EXPECT_EQ(shown, GameTools::GoldToString(price));

    EXPECT_EQ(Number(Coins(row) + "btnDiamondBuy/lblPrice"), 200 * count);
    TapAndWait(Coins(row) + "btnDiamondBuy");
    EXPECT_EQ(Pay(), 200 * count);
    // The same text as before the purchase: coins bought with diamonds leave the gold price alone.
    EXPECT_EQ(Text(Coins(row) + "btnGoldBuy/lblPrice"), shown);

    // The continent has no gold yet, so its gold button must be disabled.
    EXPECT_FALSE(Interactable(Coins(row) + "btnGoldBuy"));
    // Stored gold keeps 15 digits, so the exact price could fall short of itself.
    Player().SetGoldByMainID(continent, 1.5 * price);
    Tap(Coins(row) + "btnGoldBuy");
    // Of 1.5 prices one is spent and half a price is left. Dividing by the price makes the
    // tolerance relative, whatever the size of the amounts.
    EXPECT_NEAR(Player().GetGoldByMainID(continent) / price, 0.5, 1e-9);
    // Takes away the leftover half price, as the next row of this continent expects to start
    // without gold.
    Player().SetGoldByMainID(continent, 0);
    // Two purchases of the same count, one with diamonds and one with gold: row 1 goes from 2 to 2
    // + 2 × 10 = 22.
    EXPECT_EQ(Number(Coins(row) + "GroupScienceCoin/lblScienceCoin"), owned + 2 * count);
    // Asked for the same count again, the formula must give more now that coins were bought with
    // gold.
    EXPECT_GT(NumericalFormula::GetScienceCoinPrice(continent, count), price);
  }
}

TEST_F(Shop, AShortfallChangesNothingAndLeavesThePanelOpen) {
  Enter(0);
  const double gold = Player().Gold();
  const std::string yes = kConfirm + "btnYes";
  // One row of each kind, with the button that confirms it and its price. The coin row is the one
  // with 10 coins, hence 2000.
  for (const auto& [row, confirm, price] : {std::tuple(Gold(0) + "btnBuy", yes, 300),
                                            {Booster(0) + "btnBuy", yes, 60},
                                            {Chest(0) + "btnBuy", kBuyChest, 100},
                                            {Coins(1) + "btnDiamondBuy", yes, 2000}}) {
    // One diamond short is the closest case that must still be refused: 299 for a price of 300.
    Player().SetDiamond(price - 1);
    TapAndWait(row);
    EXPECT_EQ(Pay(confirm), 0) << row;
    EXPECT_TRUE(Visible("TipsView"));
    // The confirming button is still there, so the player can try again from the same panel.
    EXPECT_TRUE(Visible(confirm));
    // Closes whichever of the two panels is open, so that the next row can be tapped.
    Tap((confirm == yes ? kConfirm : kChest) + "btnClose");
  }
  EXPECT_EQ(Player().Gold(), gold);
  EXPECT_EQ(Player().GetBoxItemCount(), 0);
  EXPECT_EQ(Player().GetScienceCoin(1), 0);
  EXPECT_THAT(Player().DicStrengthenItem, IsEmpty());
}

}  // namespace
}  // namespace deepworks::test
