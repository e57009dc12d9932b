/*
 * Finds out how near a control is to being tapped by asking what a press at its middle would land
 * on. The top screen is fixed on construction and the hit map on first use, so a ReachTest must
 * not be kept for later looks.
 */
#include "screens/main/guide/guide_reach.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/views/view_manager.h"

namespace deepworks {
namespace {

constexpr float kScrollSeconds = 0.4f;

bool IsWithin(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->Parent();
  // A node counts as within itself, and a null node as within nothing.
  return node != nullptr;
}

const Node* MovingViewAround(const Node& control) {
  const Node* node = control.Parent();
  while (node && !node->Get<Revealer>()) node = node->Parent();
  return node;
}

}  // namespace

ReachTest::ReachTest() {
  for (const ViewBase* view : ViewManager::Instance().Views()) {
    if (!view->IsOpen() || view->IsMoneyAnimation()) continue;
    if (!top_screen_ || view->Canvas().SortingOrder() > top_screen_->Canvas().SortingOrder()) {
      top_screen_ = view;
    }
  }
}

Reach ReachTest::Of(const Node& control) {
  const Button* button = control.Get<Button>();
  if (!control.IsVisible() || (button && !button->IsInteractable())) return Reach::kNone;
  if (!top_screen_ || !IsWithin(&control, &top_screen_->Owner())) return Reach::kCovered;

  const PaintState state = ArrangedState(control, Engine::Current().View().CanvasRect());
  const Vec2 middle = Bounds(state.transform, state.rect).Center();
  if (Lands(middle, control)) return Reach::kTappable;
  if (const Node* view = MovingViewAround(control)) {
    // If a press in the middle of the visible part reaches the list or map, that is uncovered and
    // scrolling can help.
    return Lands(state.clip.Center(), *view) ? Reach::kScrolledAway : Reach::kCovered;
  }
  return state.clip.Contains(middle) ? Reach::kCovered : Reach::kNone;
}

bool ReachTest::Lands(Vec2 point, const Node& node) {
  if (!hits_) hits_ = Engine::Current().Hits();
  return IsWithin(hits_->NodeAt(point), &node);
}

void ScrollTo(const Node& control) {
  // The control must have a Revealer above it, as Reach::kScrolledAway implies; otherwise this
  // dereferences null.
  const Node& view = *MovingViewAround(control);
  if (auto* list = view.Get<ScrollView>()) {
    list->ScrollTo(list->PositionCentering(control), kScrollSeconds);
  } else {
    view.Get<Revealer>()->Reveal(control);
  }
}

}  // namespace deepworks
