#include "screens/screen_components.h"

#include "screens/common/gesture.h"
#include "screens/main/home/flying_reward.h"
#include "screens/main/home/main_buttons.h"
#include "screens/main/home/main_view.h"
#include "screens/main/home/site_column.h"
#include "screens/main/home/top_bar.h"
#include "screens/shop/rewards/fly_reward_view.h"
#include "screens/shop/rewards/money_animation_view.h"
#include "screens/shop/rewards/offline_reward_view.h"
#include "screens/shop/rewards/window_box_view.h"

namespace deepworks {

void RegisterScreenComponents(ComponentRegistry& registry) {
  registry.Register<Gesture>();
  registry.Register<MainView, TopBar, SiteColumn, MainButtons, FlyingReward>();
  registry.Register<WindownBoxView, MoneyAnimationView, OffLineRewardView, FlyRewardView>();
}

}  // namespace deepworks
