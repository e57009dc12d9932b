// Purchases for real money, against the sandbox store.
#include <fmt/format.h>

#include <fstream>

#include "data/data_module_manager.h"
#include "economy/game_manager.h"
#include "economy/numerical_formula.h"
#include "engine/ui/label.h"
#include "framework/views/tips_view.h"
#include "scenarios/scenario.h"
#include "screens/shop/offers/gift_info_view.h"
#include "screens/shop/storefront/shop_view.h"
#include "services/store/offers.h"
#include "services/store/payment_manager.h"
#include "support/captured_log.h"
#include "support/full_disk.h"

namespace deepworks::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Verdict = platform::SandboxStore::Verdict;

const std::string kPage = "ShopView/Scroll View/Viewport/Content/";
const std::string kGift = "GiftInfoView/GroupGift/";
const std::string kBuyGift = kGift + "GroupInfo/GroupHave8/btnBuy";
const std::string kThanks = "Thank you for your purchase!";
const std::string kSorry = "The purchase didn't go through";
const std::string kCompleted = "ConfirmPendingPurchase(deepworks.diamonds_300)";

// All that an offer can change, by name, without the zeros.
using Holdings = std::map<std::string, double>;

// Takes a copy of the state, so that two moments can be compared as a whole. A change to something
// that an offer shouldn't touch then shows up too.
Holdings Owned() {
  const Playerinfo& player = Playerinfo::Instance();
  Holdings owned = {{"diamonds", player.Diamond()},
                    {"gold", player.Gold()},
                    {"gift 7", player.IsBuyLimitedTimeGiftTime()},
                    {"gift 8", player.IsBuyDiamondGift()},
                    {"gift 9", player.IsBuyStrengthenItemGift()},
                    {"gift 11", player.IsBuyBoxItemGift()},
                    {"gift 12", player.IsBuyRewardBoxItemGift()},
                    {"gift 13", player.IsBuyScienceCoinItemGift()}};
  for (const auto* items : {&player.DicBoxItem, &player.DicStrengthenItem}) {
    for (const auto& [id, count] : *items) owned[std::to_string(id)] = count;
  }
  for (const int continent : {1, 2, 3}) {
    // Coins are listed under the item ids 4003 to 4005, the form in which rewards name them.
    owned[std::to_string(4002 + continent)] = player.GetScienceCoin(continent);
  }
  // An item with a count of 0 must equal one that has no entry, or the comparison of two maps
  // would fail.
  std::erase_if(owned, [](const auto& entry) { return entry.second == 0; });
  return owned;
}

// Works out what the holdings should be after a purchase. Gold is reckoned from the income at the
// time of the call, so call it before buying.
Holdings WithOffer(Holdings owned, int id) {
  // Offers above the last diamond pack are gifts and leave a mark that they were bought. Packs
  // leave none.
  if (id > offer::kLastDiamondPack) owned[fmt::format("gift {}", id)] = 1;
  for (const OfferReward& reward : OfferByID(id).listReward) {
    if (reward.rewardType == RewardType::Gold) {
      owned["gold"] += reward.num * NumericalFormula::GetScendGoldByMine(1, true);
    } else {
      const bool diamonds = reward.rewardType == RewardType::Diamond;
      owned[diamonds ? "diamonds" : std::to_string(reward.itemId)] += reward.num;
    }
  }
  return owned;
}

// Each start pays a few seconds of income, far less than any offer's gold.
void ExpectOwnedAfterRestarts(Holdings expected) {
  Holdings owned = Owned();
  EXPECT_NEAR(owned["gold"], expected["gold"], 100);
  // Once the gold is close enough it is made equal, so that the rest can be compared exactly.
  // Indexing adds a missing entry to both maps, which keeps them alike.
  owned["gold"] = expected["gold"];
  EXPECT_EQ(owned, expected);
}

// Nobody is managed, and so nothing is earned meanwhile.
class Purchases : public Scenario {
 protected:
  void SetUp() override {
    options.game.settings.purchases = true;
    Start({.sites = {{.layers = 5}}, .gold = 0});
    Wait(0.2);
    // Takes the calls made during the start, so that a test can compare the complete list of its
    // own.
    Game().Calls();
  }

  platform::SandboxStore& Store() { return Game().Devices().store; }
  // Goes straight to the manager without a screen. The counter shows how often the buyer was told
  // of a success.
  void Buy(int id) {
    PaymentManager::Instance->BuyShopItem(id, [this] { ++call_backs; });
  }
  // The tip that ends the wait, which must be over.
  std::string Outcome() {
    Wait(0.1);
    EXPECT_FALSE(Visible("Loading"));
    EXPECT_FALSE(PaymentManager::Instance->IsPaying());
    if (!Visible("TipsView")) return "";
    TipsView::instance->Close();
    // The text is read after Close, so the closed view must still exist at this point.
    return TipsView::instance->Owner().First<Label>().Text();
  }

  int call_backs = 0;
};

class EachOffer : public Purchases, public testing::WithParamInterface<Verdict> {};

TEST_P(EachOffer, IsGrantedExactlyWhenItIsPaidFor) {
  const std::map<int, std::string> banners = {{7, "GroupLimitedTimeGift/LimitedTimeGift"},
                                              {8, "GroupDiamond/DiamondGift"},
                                              {9, "GroupStrengthenItem/StrengthenItemGift"},
                                              {11, "GroupBoxItem/BoxItemGift"},
                                              {13, "GroupScienceCoinItem/ScienceCoinItemGift"}};
  Store().verdict = GetParam();
  Open<ShopView>();
  for (const auto& row : GetDataModule<ShopConfigModule>()->listShopConfigData) {
    const int id = row.Data.ID;
    SCOPED_TRACE(id);
    const bool gift = id > offer::kLastDiamondPack;
    // Both are taken afresh for each offer, because the earlier ones in the loop have already
    // changed the holdings.
    const Holdings before = Owned();
    const Holdings paid = WithOffer(before, id);
    const std::string pack =
        fmt::format("{}GroupDiamond/GroupList/ShopDiamondItem[{}]/", kPage, id - 1);
    if (banners.contains(id)) Tap(kPage + banners.at(id) + "/BG/btnLimitedTimeGift");
    // This gift has no banner on the page, so its details are opened directly.
    if (id == offer::kRewardBoxGift) Open<GiftInfoView>(id);
    Wait(0.3);
    EXPECT_EQ(Text(gift ? kBuyGift + "/lblPrice" : pack + "picPriceBg/lblPrice"),
              ProductOf(row).Data.PriceName);
    Tap(gift ? kBuyGift : pack + "btnBuy");

    if (GetParam() != Verdict::kApprove) {
      // A deferred payment looks like a failed one at first: the same tip, nothing granted, and
      // the gift's details stay open for another try.
      EXPECT_EQ(Outcome(), kSorry);
      EXPECT_EQ(Owned(), before);
      EXPECT_EQ(Visible("GiftInfoView"), gift);
    }
    if (GetParam() == Verdict::kFail) {
      // Nothing was bought, so the details are still open and would cover the page for the next
      // offer.
      if (gift) Tap(kGift + "btnClose");
    } else {
      // Here the deferred payment comes through. From then on it must end just like one that was
      // approved at once.
      Store().SettleDeferred(true);
      EXPECT_EQ(Outcome(), kThanks);
      EXPECT_EQ(Owned(), paid);
      EXPECT_FALSE(Visible("GiftInfoView"));
      // The order matters: at throws for an offer that has no banner.
      EXPECT_FALSE(banners.contains(id) && Visible(kPage + banners.at(id)));
    }
  }
  const Holdings at_the_end = Owned();
  // A kill leaves no time for a last save, so each grant must have been saved when it was made.
  // The empty outcome shows that nothing is granted anew.
  Kill();
  Start();
  EXPECT_EQ(Outcome(), "");
  ExpectOwnedAfterRestarts(at_the_end);
}

INSTANTIATE_TEST_SUITE_P(ByVerdict, EachOffer,
                         testing::Values(Verdict::kApprove, Verdict::kFail, Verdict::kDefer));

TEST_F(Purchases, TheGiftDetailsListItsRewardsAndCountDown) {
  // Joins a row's two labels as "name|number" and gives an empty text for a hidden row, so one
  // comparison covers both cases.
  const auto row = [&](int number) {
    const std::string path = fmt::format("{}GroupInfo/GroupHave{}", kGift, number);
    return Visible(path) ? Text(path + "/lblHave") + "|" + Text(path + "/lblNum") : "";
  };
  Open<GiftInfoView>(offer::kLimitedTimeGift);
  EXPECT_EQ(row(1), "500 Diamonds|X 1");
  EXPECT_THAT(row(4), testing::MatchesRegex(R"(x10 income \(30m.*\)\|2)"));
  EXPECT_EQ(row(5), "Rare Chest|X 2");
  EXPECT_EQ(row(6), "");
  EXPECT_THAT(Overflowing("GiftInfoView"), IsEmpty());
  // After two seconds some 98 are left, which must read as one minute and a rest.
  Player().SetLimitedTimeGiftTime(100);
  Wait(2);
  EXPECT_THAT(Text(kGift + "Image/lblTime"), testing::StartsWith("1m"));

  Open<GiftInfoView>(offer::kResearchGift);
  EXPECT_EQ(row(2), "Pyra Coins|X 10");
  EXPECT_FALSE(Visible(kGift + "Image"));
  Open<GiftInfoView>(offer::kDiamondGift);
  EXPECT_EQ(row(1), "100 diamonds a day for 30 days|");
  EXPECT_EQ(row(2), "");
}

TEST_F(Purchases, TheMainScreenDropsABoughtGiftAndPaysTheDiamondGiftAtOnce) {
  const std::string side = "MainView/GroupButton/Side/";
  ASSERT_TRUE(Visible(side + "btnNewUserGift"));
  Buy(offer::kLimitedTimeGift);
  EXPECT_EQ(Outcome(), kThanks);
  EXPECT_FALSE(Visible(side + "btnNewUserGift"));
  EXPECT_FALSE(Visible(side + "btnDiamondGift"));

  // Read after the first gift, which brings diamonds of its own. The difference is then the first
  // day's 100.
  const int diamonds = Player().Diamond();
  Buy(offer::kDiamondGift);
  EXPECT_EQ(Outcome(), kThanks);
  Wait(1);
  Tap(side + "btnDiamondGift");
  Wait(0.5);
  Tap("DailyDiamondView/GroupBackGround/btnYes");
  EXPECT_EQ(Player().Diamond(), diamonds + 100);
}

TEST_F(Purchases, AShortfallOffersAPackThatCoversIt) {
  // The offer must cover the whole shortfall: a pack of 300 would not do for 750, and the one of
  // 800 does.
  TipsView::ShowTipLackOfDiamonds(750);
  Wait(0.3);
  Tap("BuyDiamondView/GroupBuy/GroupInfo/btnBuy");
  EXPECT_EQ(Outcome(), kThanks);
  EXPECT_EQ(Player().Diamond(), 800);
  EXPECT_FALSE(Visible("BuyDiamondView"));
}

TEST_F(Purchases, OneRunsAtATimeAndItsReceiptStaysOutOfTheLog) {
  const CapturedLog log;
  Buy(1);
  // The first purchase is still waiting for the store. The second must be dropped, with no call to
  // the store and no call back.
  Buy(2);
  EXPECT_TRUE(Visible("Loading"));
  EXPECT_EQ(Outcome(), kThanks);
  EXPECT_EQ(call_backs, 1);
  EXPECT_THAT(Calls("store"), ElementsAre("InitiatePurchase(deepworks.diamonds_300)", kCompleted));
  EXPECT_THAT(log.lines, Contains(HasSubstr("Purchase OK: deepworks.diamonds_300")));
  EXPECT_THAT(log.lines, Not(Contains(HasSubstr("receipt"))));
}

TEST_F(Purchases, NothingIsSoldWhileTheyAreOff) {
  options.game.settings.purchases = false;
  // The restart lets the game start with the changed setting. The calls it makes are then taken
  // out of the list.
  Restart();
  Game().Calls();
  Buy(1);
  EXPECT_EQ(Outcome(), "");
  EXPECT_EQ(call_backs, 0);
  EXPECT_THAT(Calls("store"), IsEmpty());
}

TEST_F(Purchases, ADeferredOneBlocksOthersAndIsGrantedAfterARestart) {
  Store().verdict = Verdict::kDefer;
  Buy(1);
  EXPECT_EQ(Outcome(), kSorry);
  Store().verdict = Verdict::kApprove;
  // The store would approve this one. It is refused because the first is still undecided.
  Buy(2);
  EXPECT_EQ(Outcome(), kSorry);

  Quit();
  Launch();
  // Settled between launch and loading, so the payment comes through before the game is ready to
  // grant it. The 300 diamonds are those of the first pack.
  Store().SettleDeferred(true);
  FinishLoading();
  EXPECT_EQ(Outcome(), kThanks);
  EXPECT_EQ(Player().Diamond(), 300);
}

TEST_F(Purchases, ATransactionThatIsReportedAgainIsGrantedOnce) {
  // The store forgets that the purchase was completed and reports it again at the next start. The
  // game must recognise the transaction, not the product, or the later purchase would not count.
  Store().loses_completions = true;
  Buy(1);
  EXPECT_EQ(Outcome(), kThanks);
  Kill();
  Start();
  EXPECT_EQ(Outcome(), "");
  EXPECT_THAT(Calls("store"), Contains(kCompleted));
  EXPECT_EQ(Player().Diamond(), 300);

  Buy(1);
  EXPECT_EQ(Outcome(), kThanks);
  EXPECT_EQ(Player().Diamond(), 600) << "a new transaction for the same product counts";
}

TEST_F(Purchases, AGrantThatCannotBeSavedIsTakenBackAndMadeAtTheNextStart) {
  const Holdings before = Owned();
  const Holdings paid = WithOffer(before, offer::kLimitedTimeGift);
  Buy(offer::kLimitedTimeGift);
  {
    // The disk is full just within this block. The store's answer has to arrive inside it, which
    // the wait in Outcome sees to.
    const FullDisk full;
    EXPECT_EQ(Outcome(), kSorry);
  }
  EXPECT_THAT(Problems(), Contains(HasSubstr("Cannot grant deepworks.starter_gift")));
  EXPECT_EQ(Owned(), before);
  EXPECT_EQ(call_backs, 0);
  // No completion was sent, so the store keeps the purchase pending. That is what makes the later
  // grant possible.
  EXPECT_THAT(Calls("store"), ElementsAre("InitiatePurchase(deepworks.starter_gift)"));

  // The first restart makes the grant and gives thanks. The second stays silent, and the holdings
  // are the same after both.
  for (const std::string& tip : {kThanks, std::string()}) {
    Restart();
    EXPECT_EQ(Outcome(), tip);
    ExpectOwnedAfterRestarts(paid);
  }
}

TEST_F(Purchases, AnUnknownOfferIsRefusedAndAnUnknownProductStaysPending) {
  Buy(10);
  EXPECT_EQ(Outcome(), kSorry);
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("no offer 10")));

  Quit();
  // Written while the game is closed, for the next start to read. The temporary stream closes at
  // the end of the statement, so the file is complete by then.
  std::ofstream(options.devices.data_folder / "sandbox_store.txt") << "1\n77-1 retired.pack 1\n";
  Start();
  EXPECT_EQ(Outcome(), kSorry);
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Cannot grant retired.pack")));
  // There is no completion among the calls. The unknown product thus remains with the store
  // instead of being lost.
  EXPECT_THAT(Calls("store"), ElementsAre(HasSubstr("Initialize(")));
}

TEST_F(Purchases, AStoreThatWasDownAtTheStartIsTriedAgainByAPurchase) {
  Launch();
  // The outage has to be set before loading goes on, so that the first connection fails.
  Store().outage = InitializationFailure::kPurchasingUnavailable;
  FinishLoading();
  Store().outage.reset();
  // The store is up again, yet this purchase still fails: it only sets off a new connection, which
  // the next one can use.
  Buy(1);
  EXPECT_EQ(Outcome(), kSorry);
  Buy(1);
  EXPECT_EQ(Outcome(), kThanks);
}

}  // namespace
}  // namespace deepworks::test
