#include "screens/screen_components.h"

#include "screens/common/gesture.h"
#include "screens/shop/rewards/money_animation_view.h"
#include "screens/shop/rewards/window_box_view.h"

namespace deepworks {

void RegisterScreenComponents(ComponentRegistry& registry) {
  registry.Register<Gesture>();
  registry.Register<WindownBoxView, MoneyAnimationView>();
}

}  // namespace deepworks
