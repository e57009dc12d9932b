/*
 * Enters the component types of the screens in the registry that the templates use. It creates no
 * components, and its single function only names types, several to a call, roughly by screen. A
 * screen's rows are listed beside it, because they are components as well. A new screen or row
 * needs its header included above and its type added to a call below.
 */
#include "screens/screen_components.h"

#include "screens/common/gesture.h"
#include "screens/main/guide/guide_finger.h"
#include "screens/main/guide/guide_manager.h"
#include "screens/main/home/day_checks.h"
#include "screens/main/home/flying_reward.h"
#include "screens/main/home/main_buttons.h"
#include "screens/main/home/main_view.h"
#include "screens/main/home/notice_view.h"
#include "screens/main/home/site_column.h"
#include "screens/main/home/top_bar.h"
#include "screens/main/map/collect_items.h"
#include "screens/main/map/map_group_gold.h"
#include "screens/main/map/map_view.h"
#include "screens/main/overview/mine_over_view.h"
#include "screens/main/overview/multiple_info_view.h"
#include "screens/main/settings/language_view.h"
#include "screens/main/settings/setting_view.h"
#include "screens/main/settings/share_view.h"
#include "screens/shop/chests/group_box_item.h"
#include "screens/shop/chests/group_open_card_item.h"
#include "screens/shop/chests/open_box_view.h"
#include "screens/shop/daily/daily_box_view.h"
#include "screens/shop/daily/daily_diamond_view.h"
#include "screens/shop/daily/daily_reward_item.h"
#include "screens/shop/daily/daily_reward_view.h"
#include "screens/shop/offers/buy_diamond_view.h"
#include "screens/shop/offers/gift_info_view.h"
#include "screens/shop/rewards/double_view.h"
#include "screens/shop/rewards/fly_reward_view.h"
#include "screens/shop/rewards/money_animation_view.h"
#include "screens/shop/rewards/offline_reward_view.h"
#include "screens/shop/rewards/window_box_view.h"
#include "screens/shop/storefront/gift_banners.h"
#include "screens/shop/storefront/group_box_info.h"
#include "screens/shop/storefront/group_use_prompt.h"
#include "screens/shop/storefront/shop_rows.h"
#include "screens/shop/storefront/shop_view.h"
#include "screens/upgrade/boosters/booster_rows.h"
#include "screens/upgrade/boosters/strengthen_item_view.h"
#include "screens/upgrade/expeditions/explore_view.h"
#include "screens/upgrade/level_up/level_up_view.h"
#include "screens/upgrade/level_up/press_level_up.h"
#include "screens/upgrade/managers/administrators_item.h"
#include "screens/upgrade/managers/administrators_view.h"
#include "screens/upgrade/managers/group_sell_view.h"
#include "screens/upgrade/managers/idle_managers.h"
#include "screens/upgrade/prestige/reset_game_item.h"
#include "screens/upgrade/prestige/restart_game_view.h"
#include "screens/upgrade/research/research_detail.h"
#include "screens/upgrade/research/research_lock.h"
#include "screens/upgrade/research/science_coin_item.h"
#include "screens/upgrade/research/science_coin_view.h"
#include "screens/upgrade/role_cards/role_card_item.h"
#include "screens/upgrade/role_cards/role_card_view.h"

namespace deepworks {

void RegisterScreenComponents(ComponentRegistry& registry) {
  registry.Register<Gesture>();
  registry.Register<MapView, MapGroupGold, GroupCollectItem, CollectItem>();
  registry.Register<RestartGameView, ResetGameItem>();
  registry
      .Register<MainView, TopBar, SiteColumn, MainButtons, FlyingReward, DayChecks, NoticeView>();
  registry.Register<DailyRewardView, DailyRewardItem, DailyDiamondView, DailyBoxView>();
  registry.Register<WindownBoxView, MoneyAnimationView, OffLineRewardView, FlyRewardView>();
  registry.Register<ShopView, GroupBoxInfo, GroupUsePrompt, GiftInfoView, BuyDiamondView>();
  // These are the shop's rows for goods. The gift banners in the next call follow the same kinds,
  // except that ShopLimitedTimeGift appears there and gold has no banner.
  registry.Register<ShopDiamondItem, ShopGoldItem, ShopStrengthenItem, ShopBoxItem,
                    ShopScienceCoinItem>();
  registry.Register<ShopLimitedTimeGift, ShopDiamondGift, ShopStrengthenItemGift, ShopBoxItemGift,
                    ShopScienceCoinItemGift>();
  registry.Register<LevelUpView, LevelUpItemValue, PressLevelUp>();
  registry.Register<AdministratorsView, AdministratorsItem, IdleManagers, GroupSellView>();
  registry.Register<ExploreView, ExploreFlight, ExploreSelectItem, ExploreRewardItem>();
  // ShareView is listed here and not with SettingView and LanguageView, although its source lies
  // in the same folder as theirs.
  registry.Register<DoubleView, ShareView>();
  // OpenBoxView instantiates two of these at run time: GroupBoxItem for the chests in its carousel
  // and GroupOpenCardItem for the cards that come out. Each is loaded as a template of the same
  // name.
  registry.Register<RoleCardView, RoleCardItem, OpenBoxView, GroupBoxItem, GroupOpenCardItem>();
  registry.Register<GuideManager, GuideFinger>();
  // LanguageItem is the row of LanguageView. SettingView has no row type, because it finds its
  // fixed switches by path.
  registry.Register<SettingView, LanguageView, LanguageItem>();
  // UpInfoItem is declared in the header of MultipleInfoView, which keeps its rows in a vector of
  // them.
  registry.Register<MineOverView, MineOverItem, MultipleInfoView, UpInfoItem>();
  registry.Register<ScienceCoinView, ScienceCoinItem, ResearchTile, ResearchDetail, ResearchLock>();
  // StrengthenItem is a component here. The enumerator of that name in UpInfoItem::InfoType is
  // scoped to its enum, so the two do not clash.
  registry.Register<StrengthenItemView, StrengthenItem, StrengthenUseItem>();
}

}  // namespace deepworks
