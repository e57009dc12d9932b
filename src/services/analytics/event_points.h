// The names under which events are reported. Outside services and saved games know them, so they
// never change.
#pragma once

#include <string_view>

namespace deepworks {

// An event as the attribution service knows it. Its text is the entry of the `attribution_tokens`
// setting under the name, or the name itself where the setting has none.
struct AttributionToken {
  // The lookup runs at each conversion and not when a constant is built, so the constants below
  // need no Settings at compile time. The result views either the setting's string or `name`, and
  // must not outlive the one it views.
  operator std::string_view() const;

  // Both the key looked up in the setting and the fallback text. It is a view, so the string
  // behind it must live as long as the token; the constants below use literals, which last for the
  // whole run.
  std::string_view name;
};

namespace AJPoint {

// Milestones of the first days.
inline constexpr AttributionToken AJ_level11{"AJ_level11"};
// `milestone::kLayer16InThreeDays` pairs this with 72 hours. The limit sits there; the 3d in the
// text enforces nothing.
inline constexpr AttributionToken AJ_level16_3d{"AJ_level16_3d"};
inline constexpr AttributionToken AJ_level16_1d{"AJ_level16_1d"};
inline constexpr AttributionToken AJ_land2_2d{"AJ_land2_2d"};
inline constexpr AttributionToken AJ_land2_1d{"AJ_land2_1d"};
// Goes with `kPurchaseInADay`, so that milestone does not report a purchase after its 24 hours,
// although the text names no limit.
inline constexpr AttributionToken AJ_buysuccess{"AJ_buysuccess"};
// `kThirdDayStart` sets no hours for this token, so `Milestone::Reach` would accept it on any day;
// its caller has to pick the day.
inline constexpr AttributionToken AJ_landing_3{"AJ_landing_3"};
inline constexpr AttributionToken AJ_landing_7{"AJ_landing_7"};
inline constexpr AttributionToken AJ_buybox{"AJ_buybox"};
inline constexpr AttributionToken AJ_explorer{"AJ_explorer"};
// Its milestone allows 72 hours, the one of `AJ_reset_1d` 24. The two keep separate flags, so one
// player can report both.
inline constexpr AttributionToken AJ_reset_3d{"AJ_reset_3d"};
inline constexpr AttributionToken AJ_reset_1d{"AJ_reset_1d"};

// Sites and layers reached.
inline constexpr AttributionToken farmnum2{"farmnum2"};
inline constexpr AttributionToken farmnum3{"farmnum3"};
inline constexpr AttributionToken farmnum4{"farmnum4"};
inline constexpr AttributionToken farmnum5{"farmnum5"};
inline constexpr AttributionToken farmnum6{"farmnum6"};
inline constexpr AttributionToken farmnum7{"farmnum7"};
inline constexpr AttributionToken farmnum8{"farmnum8"};
inline constexpr AttributionToken farmnum9{"farmnum9"};
inline constexpr AttributionToken farmnum10{"farmnum10"};
inline constexpr AttributionToken farmnum11{"farmnum11"};
inline constexpr AttributionToken farmnum12{"farmnum12"};
inline constexpr AttributionToken farmnum13{"farmnum13"};
inline constexpr AttributionToken farmnum14{"farmnum14"};
inline constexpr AttributionToken farmnum15{"farmnum15"};
// The farm and shaft constants cover farms 1 to 3 with shafts 5, 10 and 20, nine in all; other
// pairs, such as farm 4 with shaft 5, have none.
inline constexpr AttributionToken farm1shaft5{"farm1shaft5"};
inline constexpr AttributionToken farm1shaft10{"farm1shaft10"};
inline constexpr AttributionToken farm1shaft20{"farm1shaft20"};
inline constexpr AttributionToken farm2shaft5{"farm2shaft5"};
inline constexpr AttributionToken farm2shaft10{"farm2shaft10"};
inline constexpr AttributionToken farm2shaft20{"farm2shaft20"};
inline constexpr AttributionToken farm3shaft5{"farm3shaft5"};
inline constexpr AttributionToken farm3shaft10{"farm3shaft10"};
inline constexpr AttributionToken farm3shaft20{"farm3shaft20"};

// Videos watched, by placement.
inline constexpr AttributionToken DoubleUp{"DoubleUp"};
inline constexpr AttributionToken UnlockMineLayer{"UnlockMineLayer"};
inline constexpr AttributionToken SellAdmin{"SellAdmin"};
inline constexpr AttributionToken OffLine{"OffLine"};
inline constexpr AttributionToken MapDoubleUp{"MapDoubleUp"};
inline constexpr AttributionToken MapCollect{"MapCollect"};
inline constexpr AttributionToken Explore{"Explore"};
inline constexpr AttributionToken ElevatorAdminCD{"ElevatorAdminCD"};
inline constexpr AttributionToken WarehouseAdminCD{"WarehouseAdminCD"};
inline constexpr AttributionToken MineAdminCD{"MineAdminCD"};
inline constexpr AttributionToken VideoAdmin{"VideoAdmin"};
inline constexpr AttributionToken FlyReward{"FlyReward"};
inline constexpr AttributionToken DailyVideoBox{"DailyVideoBox"};
inline constexpr AttributionToken ActorLevelUp{"ActorLevelUp"};
// The setting is searched for this text letter for letter, so an entry meant for it must be
// spelled FlyRewardDiamon too.
inline constexpr AttributionToken FlyRewardDiamon{"FlyRewardDiamon"};

// Offers of the store.
inline constexpr AttributionToken Shop_01{"Shop_01"};
inline constexpr AttributionToken Shop_02{"Shop_02"};
inline constexpr AttributionToken Shop_03{"Shop_03"};
inline constexpr AttributionToken Shop_04{"Shop_04"};
inline constexpr AttributionToken Shop_05{"Shop_05"};
inline constexpr AttributionToken Shop_06{"Shop_06"};
inline constexpr AttributionToken Shop_07{"Shop_07"};
inline constexpr AttributionToken Shop_08{"Shop_08"};
inline constexpr AttributionToken Shop_09{"Shop_09"};
inline constexpr AttributionToken Shop_10{"Shop_10"};
inline constexpr AttributionToken Shop_11{"Shop_11"};
inline constexpr AttributionToken Shop_12{"Shop_12"};

// Everyday play.
inline constexpr AttributionToken dailyreward{"dailyreward"};
inline constexpr AttributionToken dailyboxreward{"dailyboxreward"};
inline constexpr AttributionToken FB_Share{"FB_Share"};
// `VOQPoint` has the same text as a plain view. Only this one goes through the setting, so an
// entry for Use_boostitem changes the attribution token and leaves the analytics name as it is.
inline constexpr AttributionToken Use_boostitem{"Use_boostitem"};
inline constexpr AttributionToken Buy_chest{"Buy_chest"};
inline constexpr AttributionToken Use_chest{"Use_chest"};
// A copy of the token, its name included: the setting is asked for AJ_reset_1d, and an entry under
// reset has no effect here. A report under it therefore carries the same text as the one of
// `kPrestigeInADay`.
inline constexpr AttributionToken reset = AJ_reset_1d;
inline constexpr AttributionToken Hiremanager{"Hiremanager"};
inline constexpr AttributionToken Use_managerskill{"Use_managerskill"};
inline constexpr AttributionToken ExploreComplete{"ExploreComplete"};
inline constexpr AttributionToken ExploreRefresh{"ExploreRefresh"};
inline constexpr AttributionToken ResearchComplete{"ResearchComplete"};
inline constexpr AttributionToken CollectionComplete{"CollectionComplete"};

}  // namespace AJPoint

// Analytics events.
namespace VOQPoint {

// Unlike a token, a plain view skips the setting: the literal is the event name itself.
inline constexpr std::string_view transporterlevel = "transporterlevel";
inline constexpr std::string_view huilerlevel = "huilerlevel";
inline constexpr std::string_view farmerlevel = "farmerlevel";
inline constexpr std::string_view farmshaft = "farmshaft";
inline constexpr std::string_view farmnum = "farmnum";
inline constexpr std::string_view Use_boostitem = "Use_boostitem";
inline constexpr std::string_view Itemnum = "Itemnum";
inline constexpr std::string_view resetnum = "resetnum";
inline constexpr std::string_view Buy_chest = "Buy_chest";
inline constexpr std::string_view Use_chest = "Use_chest";
inline constexpr std::string_view Hiremanager = "Hiremanager";
inline constexpr std::string_view Use_managerskill = "Use_managerskill";
inline constexpr std::string_view Shop_Buy = "Shop_Buy";
inline constexpr std::string_view Shop_Click = "Shop_Click";
inline constexpr std::string_view ExploreComplete = "ExploreComplete";
inline constexpr std::string_view ExploreRefresh = "ExploreRefresh";
inline constexpr std::string_view explorenum = "explorenum";
inline constexpr std::string_view ResearchComplete = "ResearchComplete";
inline constexpr std::string_view researchnum = "researchnum";
inline constexpr std::string_view CollectionComplete = "CollectionComplete";
// A token among plain views: it becomes text through the setting, so an entry for dailyreward
// renames this event as well as the attribution one. The conversion is no constant expression, so
// this cannot be declared as a `constexpr std::string_view`.
inline constexpr AttributionToken dailyreward = AJPoint::dailyreward;
inline constexpr std::string_view dailyrewardshow = "dailyrewardshow";
inline constexpr std::string_view SHOPshow = "SHOPshow";
inline constexpr std::string_view FBshareClick = "FBshareClick";
inline constexpr std::string_view FBshare = "FBshare";
inline constexpr std::string_view FBshareSuccess = "FBshareSuccess";
inline constexpr std::string_view FlyShareClick = "FlyShareClick";
inline constexpr std::string_view FlyShare = "FlyShare";
inline constexpr std::string_view FlyShareSuccess = "FlyShareSuccess";

}  // namespace VOQPoint

// Attribution events.
namespace BranchPoint {

// The milestones pair these names with feats of the game that the words do not tell: this one
// stands for layer 11 within a day.
inline constexpr std::string_view ACHIEVE_LEVEL = "ACHIEVE_LEVEL";
inline constexpr std::string_view ADD_PAYMENT_INFO = "ADD_PAYMENT_INFO";
inline constexpr std::string_view ADD_TO_CART = "ADD_TO_CART";
inline constexpr std::string_view ADD_TO_WISHLIST = "ADD_TO_WISHLIST";
inline constexpr std::string_view COMPLETE_REGISTRATION = "COMPLETE_REGISTRATION";
// In the milestones this marks a purchase within 24 hours, through `kPurchaseInADay`.
inline constexpr std::string_view COMPLETE_TUTORIAL = "COMPLETE_TUTORIAL";
inline constexpr std::string_view INITIATE_PURCHASE = "INITIATE_PURCHASE";
// In the milestones this marks a start on the seventh day, through `kSeventhDayStart`.
inline constexpr std::string_view PURCHASE = "PURCHASE";
inline constexpr std::string_view RATE = "RATE";
inline constexpr std::string_view SEARCH = "SEARCH";
inline constexpr std::string_view SPEND_CREDITS = "SPEND_CREDITS";
inline constexpr std::string_view UNLOCK_ACHIEVEMENT = "UNLOCK_ACHIEVEMENT";

}  // namespace BranchPoint

// Social-network events. Each is also the preference key of a milestone.
namespace FBPoint {

// As a preference key, the text decides whether the milestone counts as reached. With a changed
// text an existing installation would have no flag set, and the feat could be reported a second
// time.
inline constexpr std::string_view fb_mobile_level_achieved = "fb_mobile_level_achieved";
inline constexpr std::string_view fb_mobile_add_payment_info = "fb_mobile_add_payment_info";
inline constexpr std::string_view fb_mobile_add_to_cart = "fb_mobile_add_to_cart";
inline constexpr std::string_view fb_mobile_add_to_wishlist = "fb_mobile_add_to_wishlist";
inline constexpr std::string_view fb_mobile_complete_registration =
    "fb_mobile_complete_registration";
// The flag of `kPurchaseInADay`. That milestone also has the social audience, so `Reach` passes
// this same text to `FBMessage::LogEvent`.
inline constexpr std::string_view fb_mobile_tutorial_completion = "fb_mobile_tutorial_completion";
inline constexpr std::string_view fb_mobile_initiated_checkout = "fb_mobile_initiated_checkout";
// Set by `kSeventhDayStart`, so as a flag it does not tell that the player has bought anything.
inline constexpr std::string_view fb_mobile_purchase = "fb_mobile_purchase";
inline constexpr std::string_view fb_mobile_rate = "fb_mobile_rate";
inline constexpr std::string_view fb_mobile_search = "fb_mobile_search";
inline constexpr std::string_view fb_mobile_spent_credits = "fb_mobile_spent_credits";
inline constexpr std::string_view fb_mobile_achievement_unlocked = "fb_mobile_achievement_unlocked";

}  // namespace FBPoint

namespace SecondAnalyticsPoint {

// `SecondAnalyticsManager::LogEvent` has an empty body, so passing one of these names to it sends
// nothing.
inline constexpr std::string_view fb_field_level_11 = "fb_field_level_11";
inline constexpr std::string_view fb_field_level_16_3 = "fb_field_level_16_3";
inline constexpr std::string_view fb_field_level_16 = "fb_field_level_16";
inline constexpr std::string_view fb_farm_2 = "fb_farm_2";
inline constexpr std::string_view fb_farm_1 = "fb_farm_1";
inline constexpr std::string_view fb_payment = "fb_payment";
inline constexpr std::string_view fb_lunch_3 = "fb_lunch_3";
inline constexpr std::string_view fb_lunch_7 = "fb_lunch_7";
inline constexpr std::string_view fb_buybox_1 = "fb_buybox_1";
inline constexpr std::string_view fb_explorer = "fb_explorer";
inline constexpr std::string_view fb_rest_3 = "fb_rest_3";
inline constexpr std::string_view fb_rest_1 = "fb_rest_1";

}  // namespace SecondAnalyticsPoint
}  // namespace deepworks
