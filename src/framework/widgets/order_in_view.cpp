/*
 * Works out a sorting order as a followed layer's order plus a fixed offset, and gives it to a
 * layer, to particles or to a skeleton. The base class decides when this happens and each
 * subclass's ApplyOrder decides what receives it. The skeleton variant also plays animations and
 * changes skins.
 */
#include "framework/widgets/order_in_view.h"

#include "data/upgrade_modules.h"
#include "economy/role_card.h"
#include "engine/animation/particles.h"
#include "engine/scene/node_properties.h"

namespace deepworks {

int OrderInView::Order() const {
  // The search starts at the parent: a node's own layer as reference would gain the offset again
  // at each application. With a layer at 150 and an offset of 3 the result is 153; with no layer
  // found it is 3.
  const Layer* reference = canvas ? canvas.Get() : Owner().Parent()->Enclosing<Layer>();
  return (reference ? reference->SortingOrder() : 0) + orderInView;
}

void OrderInView::Load(NodeProperties& properties) {
  properties.Read("canvas", canvas);
  properties.Read("order-in-view", orderInView);
  properties.Read("set-order", IsSetOrder);
}

void CanvasOrderInView::ApplyOrder() { Owner().At<Layer>().SetSortingOrder(Order()); }

void EffectOrderInView::ApplyOrder() {
  // Effects that are inactive now are passed over and keep their order until the next application.
  for (Particles* effect : Owner().Collect<Particles>(Node::Among::kActive)) {
    effect->SetSortingOrder(Order());
  }
}

void SkeletonOrderInView::OnPlay(std::string_view animation, float timeScale) {
  Figure().SetAnimation(animation);
  Figure().SetSpeed(timeScale);
  // The flag is cleared in the same step, so later calls change animation and speed without a
  // restart.
  if (std::exchange(isFirst_, false)) Initialize();
}

void SkeletonOrderInView::OnChangeSkin(std::string_view skin) const {
  Figure().SetSkin(skin);
  Initialize();
}

std::string SkeletonOrderInView::GetSkinName() const {
  // Tested first, because Figure needs the skeleton to be there.
  return Owner().Get<Skeleton>() ? Figure().SkinName() : std::string();
}

bool SkeletonOrderInView::IsIdle(const RoleCard& card) const {
  return Figure().AnimationName() == card.DataTemp()->Data.SkeletonIdle;
}

void SkeletonOrderInView::ApplyOrder() {
  if (IsSetOrder && canvas) Figure().SetSortingOrder(Order());
}

Skeleton& SkeletonOrderInView::Figure() const {
  if (!skeleton_) skeleton_ = &Owner().At<Skeleton>();
  return *skeleton_;
}

}  // namespace deepworks
