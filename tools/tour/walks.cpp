/*
 * Describes the routes through the game's screens as data: a stop has a name, the steps that lead
 * to it from the stop before, the node that must then be visible and, for some, extra seconds to
 * wait. A string among the steps is a path to tap, and a function acts on the game directly. Walks
 * picks the routes for an early or a late game and pairs them with the saved games they start
 * from. Within a route the order matters, because a stop begins with whatever the one before left
 * open, and often has to close it first.
 */
#include "tour/walks.h"

#include <fmt/format.h>

#include "driver/guide_follower.h"
#include "economy/game_configs.h"
#include "economy/game_manager.h"
#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/views/tips_view.h"
#include "framework/views/view_manager.h"
#include "generated/text_ids.h"
#include "screens/main/home/notice_view.h"
#include "screens/main/settings/share_view.h"
#include "screens/shop/offers/gift_info_view.h"
#include "screens/shop/rewards/fly_reward_view.h"
#include "screens/shop/rewards/offline_reward_view.h"
#include "screens/upgrade/prestige/restart_game_view.h"
#include "services/store/offers.h"

namespace tour {
namespace {

using namespace deepworks;
using Stops = std::vector<Stop>;

// 7200 seconds, given to the saved game of the first walk alone, which opens on the welcome for a
// returning player.
constexpr int kSecondsAway = 2 * 3600;
// 43200 seconds between setting off and collecting. The expedition picked in Expeditions has to be
// over by then, or there is no reward to collect.
constexpr int kTripSeconds = 12 * 3600;
// In diamonds. Shop gives them right before each of its two purchases, so they have to cover
// either price.
constexpr int kPocketMoney = 1000;
// Diamonds lacking for a purchase.
constexpr int kShortfall = 750;
constexpr double kFadeSeconds = 1;
constexpr double kRevealSeconds = 3.5;
// For waits inside WatchEveryVideo, which is a single step and so gets no pause from Reach until
// it returns.
constexpr double kMomentSeconds = 0.5;
// More than the daily chests have.
constexpr int kMostVideos = 20;
// Gold for the walks that buy managers, layers, sites or a continent, so that no price stops them.
constexpr double kPlenty = 1e30;
// Of a beginner's play, at most, from one lesson to the next.
constexpr double kTutorialSeconds = 600;
constexpr int kSitesPerContinent = 5;
// The first layer behind rubble, and how long clearing it takes, and a little more.
constexpr int kFirstObstacle = 5;
constexpr double kClearingSeconds = 31;
// Several rounds of the offer of levels for a video, which may draw none.
constexpr int kMostOfferSeconds = 150;
// The layer that unlocks the last of the cards, research and expeditions.
constexpr int kLayersForAll = 10;
// More than any site's table holds.
constexpr int kPrestiges = 99;

// These prefixes end in a slash, and a node's name is added directly. kDailyBonus, kPopUp and
// kDismiss are whole paths instead.
const std::string kSite = "MainView/Scroll View/Viewport/Content/";
const std::string kSide = "MainView/GroupButton/Side/";
const std::string kBar = "MainView/GroupBottom/";
const std::string kShop = "ShopView/Scroll View/Viewport/Content/";
const std::string kMap = "MapView/GroupMap/Map/";
const std::string kTrips = "ExploreView/GroupView/";
const std::string kCalendar = "DailyRewardView/GroupBackGround/";
const std::string kDailyBonus = "DailyDiamondView/GroupBackGround/btnYes";
const std::string kPopUp = "WindownBoxView";
// Has to stay below kPopUp: the strings of one file are initialized in the order in which they are
// written.
const std::string kDismiss = kPopUp + "/picMask";

// For a screen that comes by chance, or whose button is there only at times.
template <typename View, typename... Args>
Step Open(Args... args) {
  // The arguments are captured by copy, because the step runs long after the function that built
  // the route has returned.
  return [=](driver::Driver&) { ViewManager::Instance().OpenView<View>(args...); };
}

Step Tip(int text_id) {
  return [text_id](driver::Driver&) { TipsView::ShowTips(text_id); };
}

// A pop-up that vanishes after a while, gone at once so that the next is surely new.
void CloseTip(driver::Driver&) {
  // The toast may have gone by itself during the pauses, so a missing instance is no failure.
  if (TipsView::instance) TipsView::instance->Close();
}

// A tap brings its own target into view, but a node that a stop merely shows gets no such help.
// NewLayer needs this for the rubble, and NewContinent for the button of the next continent.
Step Reveal(const std::string& path) {
  return [path](driver::Driver& game) { game.Reveal(path); };
}

// Fits views with the button directly below GroupBackGround: "LevelUpView" gives
// "LevelUpView/GroupBackGround/btnClose". Others, such as LanguageView and MultipleInfoView, are
// closed by paths written out in full.
std::string Close(const std::string& view) { return view + "/GroupBackGround/btnClose"; }

// The button is on the main screen's bottom bar, so a route can begin with this stop but not take
// it from within another view.
Stop Map() { return {"map", {kBar + "Right/btnMap"}, "MapView", kFadeSeconds}; }

// Three stops in a row show LevelUpView. Each of the later ones closes the dialog first, as the
// check for a visible LevelUpView would otherwise be met by the old one.
Stops Site() {
  const std::string managers = "AdministratorsView/GroupBackGround/";
  const std::string close = Close("LevelUpView");
  return {
      {"main", {}, "MainView", kFadeSeconds},
      {"level-layer", {kSite + "GroupMine/MineItem/btnLevelUp"}, "LevelUpView"},
      {"level-lift", {close, kSite + "GroupTop/GroupElevator/btnLevelUp"}, "LevelUpView"},
      {"level-storehouse", {close, kSite + "GroupTop/GroupWarehouse/btnLevelUp"}, "LevelUpView"},
      {"managers",
       {close, kSite + "GroupMine/MineItem/GroupAdmin/btnAdmin"},
       managers + "GroupWork"},
      {"managers-idle",
       {managers + "GroupWork/AdministratorsItem/btnWorkState"},
       managers + "GroupIdle"},
      {"managers-sale",
       {managers + "GroupIdle/GroupList/Scroll View/Viewport/Content/AdministratorsItem/btnSell"},
       "AdministratorsView/GroupSell"},
  };
}

// DoubleView stays open under the pop-up that the video brings, so dismissing the pop-up is all
// that "double-running" needs. The settings likewise stay open under the languages, and the last
// stop goes on in their list.
Stops Dialogs() {
  const std::string list = "SettingView/GroupBackGround/picBg/GroupList/";
  return {
      {"overview", {kBar + "Right/btnMineOverView"}, "MineOverView"},
      {"overview-skills", {"MineOverView/GroupBackGround/GroupBottom/btnUseSkill"}, "MineOverView"},
      {"double", {Close("MineOverView"), kBar + "btnDouble"}, "DoubleView"},
      {"double-started", {"DoubleView/GroupBackGround/btnVideo"}, kPopUp},
      {"double-running", {kDismiss}, "DoubleView"},
      {"multipliers",
       {Close("DoubleView"), "MainView/GroupTop/GroupGold/GroupMultiple/btnInfo"},
       "MultipleInfoView"},
      {"settings", {"MultipleInfoView/picMask", "MainView/GroupTop/btnSetting"}, "SettingView"},
      {"languages", {list + "btnLanguage/picBG"}, "LanguageView"},
      {"settings-off",
       {"LanguageView/GroupBackGround/picBg/btnClose", list + "btnSound/picBG",
        list + "btnMusic/picBG"},
       "SettingView"},
  };
}

// Watches the daily chests' videos while there are any, and closes what each of them brings.
void WatchEveryVideo(driver::Driver& game) {
  // Ends when the button is no longer interactable, or does not say. The cap keeps a button that
  // never runs out from holding up the tour: 20 rounds with two waits of half a second are 20
  // seconds at most.
  const std::string video = "DailyBoxView/GroupBackGround/GroupVideoBox/btnVideo";
  for (int watched = 0; watched < kMostVideos && game.Describe(video).interactable.value_or(false);
       ++watched) {
    game.Tap(video);
    game.Wait(kMomentSeconds);
    // A video may bring no pop-up, and tapping a mask that is not there would fail the stop.
    if (game.Describe(kPopUp).visible) game.Tap(kDismiss);
    game.Wait(kMomentSeconds);
  }
}

Stops DailyChests(bool purchases) {
  const std::string box = "DailyBoxView/GroupBackGround/";
  Stops stops = {
      {"daily-chests", {kSide + "btnBoxReward"}, "DailyBoxView"},
      {"daily-chest-free", {box + "GroupFreeBox/btnFreeBox"}, kPopUp},
      {"daily-chest-video", {kDismiss, box + "GroupVideoBox/btnVideo"}, kPopUp},
  };
  // The gift is looked for after the videos are used up. The first step dismisses the pop-up from
  // the video of the stop before, since the loop closes only what its own videos bring.
  if (purchases) {
    stops.push_back({"daily-chests-gift", {kDismiss, WatchEveryVideo}, box + "GroupBuyBox"});
  }
  return stops;
}

// A saved game which could not be read, in the usual data folder, and what took its place: a new
// game, or the last good copy.
constexpr char kSetAsideFile[] = "/home/player/.local/share/deepworks/preferences.damaged-1.db";
void TellOfSetAsideGame(driver::Driver&) {
  NoticeView::OpenForSetAsideGame({.file = kSetAsideFile});
}
void TellOfRestoredGame(driver::Driver&) {
  NoticeView::OpenForSetAsideGame({.file = kSetAsideFile, .copy_loaded = true});
}

// None of these wait for chance: the views are opened directly. FlyRewardView and NoticeView both
// come twice, so the first is closed before the second opens, and a stop cannot pass on the view
// left by the one before.
Stops Surprises() {
  const std::string close = "FlyRewardView/GroupBuyInfo/btnClose";
  return {
      {"flying-gold", {Open<FlyRewardView>(false)}, "FlyRewardView"},
      {"flying-diamonds", {close, Open<FlyRewardView>(true)}, "FlyRewardView"},
      {"share", {close, Open<ShareView>()}, "ShareView"},
      {"saved-game-set-aside", {"ShareView/picMask", TellOfSetAsideGame}, "NoticeView"},
      {"saved-game-restored",
       {"NoticeView/GroupBackGround/btnOk", TellOfRestoredGame},
       "NoticeView"},
  };
}

// Serves two routes: without purchases it ends in the toast that Tips looks at, with them in the
// BuyDiamondView of Offers.
void ShortOfDiamonds(driver::Driver&) { TipsView::ShowTipLackOfDiamonds(kShortfall); }

// The toasts, each gone before the next. With purchases, a lack of diamonds offers a pack.
Stops Tips(bool late, bool purchases) {
  const std::string unlock = kSite + "GroupMine/GroupObs/GroupButton/btnGoldUnlock";
  // A video is always ready, so the tip that none came is shown directly.
  Stops stops = {{"tip", {Tip(GameConfigs::Tip_NoMoreViedo)}, "TipsView"},
                 {"tip-saving-failed", {CloseTip, Tip(text::kSavingFailed)}, "TipsView"}};
  // Counts on the early game having too little gold for the next layer, so that tapping the button
  // brings a toast and not the layer. The button is revealed first, and CloseTip makes sure that
  // the toast seen is the new one.
  if (!late) stops.push_back({"tip-gold", {CloseTip, Reveal(unlock), unlock}, "TipsView"});
  if (!purchases) stops.push_back({"tip-diamonds", {CloseTip, ShortOfDiamonds}, "TipsView"});
  return stops;
}

void GiveDiamonds(driver::Driver&) { Playerinfo::Instance().AddDiamond(kPocketMoney); }

// The order carries the route. The offer stays open while the diamonds are given, so its own
// button then buys. Dismissing the pop-up leads to the prompt to use the booster, which is
// declined to get back to the shop. After the chest, dismissing the pop-up leads on to the cards,
// so that stop has to be the last.
Stops Shop() {
  const std::string chest = "ShopView/GroupBoxInfo/GroupInfo/";
  const std::string offer = "ShopView/GroupBuyInfo/GroupInfo/";
  return {
      {"shop", {kBar + "Left/btnShop"}, "ShopView", kFadeSeconds},
      {"shop-gold", {kShop + "GroupGold/GroupList/ShopGoldItem0/btnBuy"}, "ShopView/GroupBuyInfo"},
      {"shop-booster",
       {offer + "btnClose", kShop + "GroupStrengthenItem/GroupList/ShopStrengthenItem/btnBuy"},
       "ShopView/GroupBuyInfo"},
      {"shop-bought", {GiveDiamonds, offer + "btnYes"}, kPopUp},
      {"shop-use-now", {kDismiss}, "ShopView/GroupUsePrompt"},
      {"calendar",
       {"ShopView/GroupUsePrompt/GroupInfo/btnNo", "ShopView/btnDailyReward"},
       "DailyRewardView"},
      {"shop-chest",
       {"DailyRewardView/picMask", kShop + "GroupBoxItem/GroupList/ShopBoxItem/btnBuy"},
       "ShopView/GroupBoxInfo"},
      {"shop-chest-bought", {GiveDiamonds, chest + "GroupInfo/GroupHave4/btnBuy"}, kPopUp},
      {"shop-chest-cards", {kDismiss}, "RoleCardView", kFadeSeconds},
  };
}

// A new day: the daily bonus and the calendar greet the player.
Walk NewDay(driver::SavedGame saved) {
  // Brings the daily bonus up by itself, so the first stop has no steps. The saved game is a copy,
  // so other walks keep their flag.
  saved.daily_done = false;
  return {{{"daily-diamonds", {}, "DailyDiamondView", kFadeSeconds},
           {"new-day", {kDailyBonus}, "DailyRewardView"},
           {"calendar-collected", {kCalendar + "GroupList/btnCollect"}, kPopUp}},
          saved};
}

// Goes the way of NewDay, through the bonus to the calendar, but with the network off from the
// start, so the calendar shows its GroupNoNetWork.
Walk Offline(driver::SavedGame saved) {
  saved.daily_done = false;
  return {.stops = {{"calendar-offline", {kDailyBonus}, kCalendar + "GroupNoNetWork"}},
          .saved = saved,
          .network = false};
}

// The verdict stays in the store until another is set, so it has to come before the tap that buys.
Step Verdict(platform::SandboxStore::Verdict verdict) {
  return [verdict](driver::Driver& game) { game.Devices().store.verdict = verdict; };
}

// The wait for the store, which answers in the next frame.
Step ShowWait(bool shown) {
  return [shown](driver::Driver&) { ViewManager::Instance().ShowLoading(shown); };
}

Stops Offers() {
  using enum platform::SandboxStore::Verdict;
  const std::string gift = "GiftInfoView/GroupGift/";
  const std::string buy = gift + "GroupInfo/GroupHave8/btnBuy";
  Stops stops;
  // The gifts open one after the other in the same view, and their ids keep the stops' names
  // apart. The last one, kResearchGift, is still open after the loop, and it is the one whose
  // purchase fails below.
  for (const int id : {offer::kLimitedTimeGift, offer::kDiamondGift, offer::kBoosterGift,
                       offer::kChestGift, offer::kRewardBoxGift, offer::kResearchGift}) {
    stops.push_back({"gift-" + std::to_string(id), {Open<GiftInfoView>(id)}, "GiftInfoView"});
  }
  // The wait is shown and taken away by hand, as it would be over too soon to be seen. After the
  // failed purchase the toast and the gift are closed, and kDiamondGift is opened for the purchase
  // that is approved.
  stops.insert(stops.end(),
               {
                   {"purchase-waiting", {ShowWait(true)}, "Loading"},
                   {"purchase-failed", {ShowWait(false), Verdict(kFail), buy}, "TipsView"},
                   {"purchase-done",
                    {CloseTip, gift + "btnClose", Open<GiftInfoView>(offer::kDiamondGift),
                     Verdict(kApprove), buy},
                    "TipsView"},
                   {"gift-daily-diamonds", {kSide + "btnDiamondGift"}, "DailyDiamondView"},
                   {"diamond-pack", {Close("DailyDiamondView"), ShortOfDiamonds}, "BuyDiamondView"},
                   {"diamond-pack-bought",
                    {"BuyDiamondView/GroupBuy/GroupInfo/btnBuy"},
                    "MoneyAnimationView"},
               });
  return stops;
}

// Walks passes `late` here. A player without boosters has nothing to use, so the route ends with
// the list itself.
Stops Boosters(bool owned) {
  Stops stops = {{"boosters", {kBar + "Left/btnProp"}, "StrengthenItemView"}};
  if (!owned) return stops;
  const std::string list = "StrengthenItemView/GroupBackGround/Scroll View/Viewport/Content/";
  const std::string prompt = "StrengthenItemView/GroupUse";
  stops.push_back(
      {"booster-prompt", {list + "GroupBoxItem/GroupList/StrengthenItem/btnUse"}, prompt});
  stops.push_back({"booster-used", {prompt + "/picBg/btnUse"}, kPopUp});
  stops.push_back({"boosters-running", {kDismiss}, list + "GroupUseItem"});
  return stops;
}

// With the card of the stop before, the long list of taps gives three workers a card: the one
// shown at first, then one to the right, then, after two steps back, the one to the left of the
// first. The level-up of the lift is opened only after that, and must show its GroupHead.
Stops Cards() {
  const std::string first = "RoleCardView/GroupInfo/GroupCard/CardList/RoleCardItem1/btnSelect";
  const std::string use = "RoleCardView/GroupBottom/btnStart";
  const std::string next = "RoleCardView/GroupInfo/GroupButton/btnRight";
  const std::string back = "RoleCardView/GroupInfo/GroupButton/btnLeft";
  return {
      Map(),
      {"cards", {kMap + "btnRoleCard"}, "RoleCardView"},
      {"card-details", {first}, "RoleCardView/GroupBottom"},
      {"card-in-use", {use}, "RoleCardView"},
      {"cards-help", {"RoleCardView/GroupTop/btnRole"}, "RoleCardView/GroupRole"},
      // Cards take effect once every worker has one.
      {"level-with-cards",
       {"RoleCardView/GroupRole/picMask", next, first, use, back, back, first, use,
        "RoleCardView/btnClose", "MapView/GroupTop/btnClose",
        kSite + "GroupTop/GroupElevator/btnLevelUp"},
       "LevelUpView/GroupBackGround/GroupTop/GroupHead",
       kFadeSeconds},
  };
}

// The cards take their time to appear: half a second after the tap and 3.5 more make 4 seconds
// before the look.
Stops Chests() {
  return {
      {"chests", {kSide + "btnBox"}, "OpenBoxView"},
      {"chest-opened",
       {"OpenBoxView/GroupBottom/GroupBox/GroupBoxItem/btnBox"},
       "OpenBoxView/GroupCard",
       kRevealSeconds},
  };
}

void SpendResearchCoins(driver::Driver&) {
  Playerinfo& player = Playerinfo::Instance();
  // Adds the negative of the whole balance: with 40 coins it adds -40 and leaves 0. Both calls
  // have to name the same kind of coin, here 1.
  player.AddScienceCoin(1, -player.GetScienceCoin(1));
}

// Node101 is unlocked while there are still coins. They are then taken away, so that unlocking
// Node103 falls short and opens GroupBuy. Spending them any earlier would stop the first unlock.
Stops Research() {
  const std::string collect =
      "MapView/GroupCollect/picBg/Scroll View/Viewport/Content/GroupCollectItem/GroupButton/";
  const std::string tree = "ScienceCoinView/GroupScienceCoin/ScienceCoin/";
  return {
      {"map-collect",
       {kBar + "Right/btnMap", "MapView/GroupCollect/btnCollect"},
       "MapView/GroupCollect/picBg"},
      {"map-collected", {collect + "btnCollect"}, kPopUp},
      {"map-boosted", {kDismiss, collect + "btnUpAll"}, kPopUp},
      {"map-prestige",
       {kDismiss, "MapView/GroupCollect/picBg/btnClose", "MapView/GroupReset/btnReset"},
       "MapView/GroupReset/picBg"},
      {"research",
       {"MapView/GroupReset/picBg/btnClose", kMap + "btnScienceCoin"},
       "ScienceCoinView"},
      {"research-details", {tree + "Branch1/Node101/picBg"}, "ScienceCoinView/GroupBottom"},
      {"research-reset",
       {"ScienceCoinView/GroupBottom/btnUnlock", "ScienceCoinView/GroupTop/btnReset"},
       "ScienceCoinView/GroupReset"},
      {"research-coins",
       {"ScienceCoinView/GroupReset/GroupInfo/btnClose", SpendResearchCoins,
        tree + "Branch1/Node103/picBg", "ScienceCoinView/GroupBottom/btnUnlock"},
       "ScienceCoinView/GroupBuy"},
  };
}

// The absence in Expeditions brings up the welcome for a returning player, which would cover the
// button that collects the reward.
void CloseWelcome(driver::Driver&) { ViewManager::Instance().CloseView<OffLineRewardView>(); }

// The reroll is only asked for and then cancelled, so the offers stay and one of them can be
// taken. The last stop shows a pop-up inside the view, "ExploreView/GroupView/WindownBoxView", and
// not the one that kPopUp names alone.
Stops Expeditions() {
  const std::string list = kTrips + "GroupList/Scroll View/Viewport/Content/";
  return {
      {"expeditions", {kSide + "btnExplore"}, "ExploreView"},
      {"expedition-offers",
       {kTrips + "GroupBottom/GroupNoExplore/picBg/btnSelect"},
       kTrips + "GroupList"},
      {"expedition-reroll", {list + "btnRerollExpeditions"}, kTrips + "GroupPrompt"},
      {"expedition-under-way",
       {kTrips + "GroupPrompt/GroupInfo/btnCancel", list + "ExploreSelectItem/btnCollect"},
       kTrips + "GroupBottom/GroupNowExplore"},
      {"expeditions-help", {kTrips + "GroupTop/btnRole"}, kTrips + "GroupRole"},
      {"expedition-reward",
       {kTrips + "GroupRole/picMask", Absence{kTripSeconds}, CloseWelcome,
        kTrips + "GroupBottom/GroupNowExplore/btnCollect"},
       kTrips + kPopUp},
  };
}

// The count is set before the view opens, so that the view finds nothing left to offer and shows
// objNone. This changes the game for good, so it belongs at the end of its route.
void PrestigeToTheEnd(driver::Driver&) {
  const int site = GameTools::NowMineId();
  Playerinfo::Instance().SetResetGameCount(site, kPrestiges);
  ViewManager::Instance().OpenView<RestartGameView>(site, true);
}

Stops Prestige() {
  const std::string dialog = "RestartGameView/GroupBackGround/";
  return {
      {"prestige", {kSide + "btnReset"}, "RestartGameView"},
      {"prestige-done", {dialog + "btnRestartGame"}, kPopUp},
      {"prestige-restarted", {kDismiss}, "MainView", kFadeSeconds},
      {"prestige-last", {PrestigeToTheEnd}, dialog + "objNone"},
  };
}

// Has no way to the first stop: it needs a saved game with time away, as Walks gives it.
Stops Return() {
  return {
      {"welcome-back", {}, "OffLineRewardView", kFadeSeconds},
      {"welcome-back-doubled", {"OffLineRewardView/GroupOffLine/btnVideo"}, kPopUp},
      {"coins", {kDismiss}, "MoneyAnimationView"},
  };
}

// The one site has five layers but no managers, so the first post is vacant and the hired manager
// is the first to show up under GroupWork. Buying the second site then only needs the gold.
Walk NewSite() {
  const std::string managers = "AdministratorsView/GroupBackGround/";
  return {{{"managers-vacancy",
            {kSite + "GroupMine/MineItem/GroupAdmin/btnAdmin"},
            managers + "GroupWork/GroupVacancy"},
           {"manager-hired",
            {managers + "GroupIdle/btnCreateAdmin"},
            managers + "GroupWork/AdministratorsItem"},
           {"site-bought",
            {Close("AdministratorsView"), kBar + "Right/btnMap", kMap + "btnUnlock2"},
            kPopUp}},
          driver::SavedGame{.sites = {{.layers = 5}}, .gold = kPlenty}};
}

Walk NewContinent() {
  const std::string buy = kMap + "GroupMainland2/btnUnlock";
  std::vector<driver::SavedSite> sites;
  // Ids count from 1, so this opens sites 1 to 5. With the whole first continent open, the next
  // one can be offered.
  for (int id = 1; id <= kSitesPerContinent; ++id) sites.push_back({.id = id, .layers = 5});
  return {{{"continent-offered", {kBar + "Right/btnMap", Reveal(buy)}, buy + "/PicLight"},
           {"continent-bought", {buy}, "MainView", kFadeSeconds}},
          driver::SavedGame{.sites = sites, .gold = kPlenty}};
}

// Waits for levels to be offered for a video, and opens the level-up that they are offered in.
void OpenFreeLevels(driver::Driver& game) {
  // Has to be a reference. The offer is filled in while the game runs, and a copy taken here would
  // stay empty through all 150 waits of a second.
  const auto& offer = GameManager::Instance().VideoLevelUpData;
  for (int second = 0; second < kMostOfferSeconds && !offer; ++second) game.Wait(1);
  if (!offer) throw driver::Failure("no levels are offered for a video");
  const Workplace place = offer->place;
  const std::string top = kSite + "GroupTop/";
  switch (place.actor) {
    case ActorType::MiningArea:
      // Layers count from 1 and the nodes from 0, so an offer for layer 3 taps MineItem[2].
      return game.Tap(fmt::format("{}GroupMine/MineItem[{}]/btnLevelUp", kSite, place.layer - 1));
    case ActorType::ElevatorWorker:
      return game.Tap(top + "GroupElevator/btnLevelUp");
    case ActorType::WarehouseWorker:
      return game.Tap(top + "GroupWarehouse/btnLevelUp");
  }
}

// The layer below the last open one is blocked by rubble, which takes a while to clear.
Walk NewLayer() {
  // The saved game has four layers open, so the fifth is the one behind rubble. Clearing it is
  // waited out in a stop without steps, 31 seconds long. The layer that is then bought appears as
  // MineItem[4], again because nodes count from 0.
  const std::string blocked = kSite + "GroupMine/GroupObs/";
  const std::string rubble = blocked + "GroupTime/";
  return {
      {{"obstacle", {Reveal(rubble + "picRemoveObj")}, rubble + "picRemoveObj"},
       {"obstacle-clearing", {rubble + "picRemoveObj/btnRemoveObs"}, rubble + "picTimeSliderBg"},
       {"obstacle-cleared", {}, rubble + "picUnlockBg", kClearingSeconds},
       {"layer-offered", {rubble + "picUnlockBg"}, blocked + "GroupButton"},
       {"layer-opened",
        {blocked + "GroupButton/btnGoldUnlock"},
        kSite + "GroupMine/MineItem[" + std::to_string(kFirstObstacle - 1) + "]",
        kFadeSeconds},
       {"level-free", {OpenFreeLevels}, "LevelUpView/GroupBackGround/GroupBottom/btnVideo"}},
      driver::SavedGame{.sites = {{.layers = kFirstObstacle - 1, .managers = true}},
                        .gold = kPlenty}};
}

// With a map, before anything on it is unlocked, and just after.
Walk Locked(const std::string& name, const std::string& button, const std::string& view,
            const std::string& unlocked) {
  // The view may be a path: for expeditions it is "ExploreView/GroupView", which puts the lock at
  // "ExploreView/GroupView/GroupLock". What the unlocking leads to differs, so the caller names
  // it: a part of the view for cards and expeditions, a pop-up for research.
  const std::string lock = view + "/GroupLock";
  return {
      {{name + "-locked", {kBar + "Right/btnMap", kMap + button}, lock},
       {name + "-unlocked", {lock + "/btnUnlock"}, unlocked}},
      driver::SavedGame{.sites = {{.layers = kLayersForAll, .managers = true}}, .gold = kPlenty}};
}

// Taps where the guide's pointer points, as a beginner would, until it stands on the control.
Stop Guided(const std::string& name, const std::string& control) {
  // The control itself is not tapped, so the stop shows the pointer resting on it. The next guided
  // stop goes on from there, and its first tap is the one left out here.
  const auto follow = [control](driver::Driver& game) {
    driver::FollowPointer(
        game, [&] { return driver::PointedPath(game) == control; }, kTutorialSeconds);
  };
  return {name, {follow}, control + "/GuideFinger"};
}

// A new game.
Stops Guide() {
  // The stops have to keep the order of the guide's lessons, since a pointer that has moved past a
  // control is not brought back. Lessons in between need no stop, as following the pointer plays
  // through them.
  const std::string layer = kSite + "GroupMine/MineItem/";
  return {
      Guided("guide-open-layer", kSite + "GroupMine/GroupObs/GroupButton/btnGoldUnlock"),
      Guided("guide-dig", layer + "GroupPoint/btnWork"),
      Guided("guide-lift", kSite + "GroupTop/GroupElevator/ElevatorItem/btnWork"),
      Guided("guide-level", "LevelUpView/GroupBackGround/GroupBottom/GroupLevelUp/btnLevel"),
      Guided("guide-hire", "AdministratorsView/GroupBackGround/GroupIdle/btnCreateAdmin"),
      Guided("guide-skill", layer + "GroupAdmin/btnUseSkill"),
      Guided("guide-shop", kBar + "Left/btnShop"),
      Guided("guide-booster", kShop + "GroupStrengthenItem/GroupList/ShopStrengthenItem/btnBuy"),
      Guided("guide-use-booster",
             "StrengthenItemView/GroupBackGround/Scroll View/Viewport/Content/GroupBoxItem/"
             "GroupList/StrengthenItem/btnUse"),
  };
}

}  // namespace

std::vector<Walk> Walks(bool late, bool purchases) {
  const driver::SavedGame saved = late ? driver::LateGame() : driver::EarlyGame();
  driver::SavedGame away = saved;
  away.seconds_away = kSecondsAway;

  // The only walk that names a loading stop, so the loading screen is looked at once in a tour and
  // not before every route.
  std::vector<Walk> walks = {{.stops = Return(), .saved = away, .loading = "loading"}};
  // Each route becomes a walk with its own start from the saved game, so what one route spends or
  // changes does not reach the next, and a stop that fails costs only the rest of its own route.
  const auto add = [&](std::initializer_list<Stops> routes) {
    for (const Stops& stops : routes) walks.push_back({stops, saved});
  };
  add({Site(), Dialogs(), DailyChests(purchases), Surprises(), Tips(late, purchases), Shop(),
       Boosters(late)});
  walks.push_back(NewDay(saved));
  walks.push_back(Offline(saved));
  if (purchases) add({Offers()});
  if (late) {
    add({Cards(), Chests(), Research(), Expeditions(), Prestige()});
  } else {
    // These three, and the locked screens below, bring saved games of their own, made for the one
    // thing that each shows. They do not depend on the early game.
    walks.push_back(NewSite());
    walks.push_back(NewContinent());
    walks.push_back(NewLayer());
    walks.push_back(Locked("cards", "btnRoleCard", "RoleCardView", "RoleCardView/GroupInfo"));
    walks.push_back(Locked("research", "btnScienceCoin", "ScienceCoinView", kPopUp));
    walks.push_back(Locked("expeditions", "btnExplore", "ExploreView/GroupView",
                           kTrips + "GroupBottom/GroupNoExplore"));
    // Without a saved game the walk starts a new one, which is what sets the guide going.
    walks.push_back({Guide()});
  }
  return walks;
}

}  // namespace tour
