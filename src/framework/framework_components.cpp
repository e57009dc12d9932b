/*
 * Enters the framework's component types in the registry it is given, grouped by concern: text,
 * pools, tweens, drawing order, presses, views and small widgets. A component that code adds by
 * its type, as CoroutineManager does with CoroutineScript, does not need to be listed here.
 */
#include "framework/framework_components.h"

#include "engine/scene/template.h"
#include "framework/language/text_components.h"
#include "framework/pools/pool_prefab.h"
#include "framework/tweens/ui_tweener.h"
#include "framework/views/load_mask.h"
#include "framework/views/tips_view.h"
#include "framework/views/view_manager.h"
#include "framework/widgets/camera_anchor.h"
#include "framework/widgets/camera_shake.h"
#include "framework/widgets/finger_view.h"
#include "framework/widgets/get_image_icon.h"
#include "framework/widgets/gold_prompt.h"
#include "framework/widgets/order_in_view.h"
#include "framework/widgets/small_widgets.h"
#include "framework/widgets/touch_3d_manager.h"

namespace deepworks {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
  registry.Register<LanguageText, ChangeFontTool, TextTool, CopyText>();
  registry.Register<PoolPrefab, PoolManager>();
  registry.Register<UITweener>();
  registry.Register<CanvasOrderInView, EffectOrderInView, SkeletonOrderInView>();
  registry.Register<ClickRelay, PressStop>();
  registry.Register<LoadMask, TipsView, ViewRoot>();
  registry.Register<AnimationClose, ButtonPressState, CameraAnchor, CameraShake, FingerView,
                    GetImageIcon, GoldPrompt, Touch3DManager, UIAdaptivePoivt>();

  // The component is named by a string here, so renaming the LanguageText class would give no
  // compile error on this line.
  registry.RegisterShorthand("caption", "LanguageText");
}

}  // namespace deepworks
