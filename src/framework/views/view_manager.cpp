/*
 * Makes screens on demand, finds them again by class name, and decides which lies on top. Opening
 * goes through Find or Create, then tier and sorting order, and last the screen's own OnOpen. The
 * list keeps the order of making and the dictionary serves the lookup; Create fills both and
 * ClearView empties both. Overlays such as the loading view use the same copying step but enter
 * neither.
 */
#include "framework/views/view_manager.h"

#include <algorithm>

#include "engine/ui/still.h"
#include "framework/resource_manager.h"
#include "framework/views/tiers.h"
#include "framework/views/view_port.h"

namespace deepworks {
namespace {

constexpr int kBaseOrder = 0;
// Leaves room for the layers and effects inside a screen.
constexpr int kOrderStep = 50;
constexpr int kMoneyAnimationOrder = 9999;

void LeavePicture(const ViewBase& view, Node& root) {
  Node& picture = root.AddChild("Still");
  picture.Add<Layer>().SetSortingOrder(view.Canvas().SortingOrder());
  picture.Add<Still>(Still::Capture(view.Owner()));
}

}  // namespace

// Screens closed through Close were put back to 0, while one that closed itself still counts with
// its last order.
int ViewManager::GetMaxOrder() const {
  int highest = kBaseOrder;
  for (const ViewBase* view : Views()) {
    if (!view->IsMoneyAnimation()) highest = std::max(highest, view->Canvas().SortingOrder());
  }
  return highest;
}

// Returns plain pointers in a new vector and skips handles whose screen is gone, so callers need
// no null test and may change listView_ while they loop.
std::vector<ViewBase*> ViewManager::Views() const {
  std::vector<ViewBase*> views;
  for (const Handle<ViewBase>& view : listView_) {
    if (view) views.push_back(view.Get());
  }
  return views;
}

void ViewManager::ClearView() {
  for (ViewBase* view : Views()) {
    // The picture must be taken before the screen is destroyed, and it takes over the screen's
    // sorting order so that the pictures overlap as the screens did.
    if (uiRoot_ && view->Owner().IsVisible()) LeavePicture(*view, *uiRoot_);
    view->Owner().Destroy();
  }
  // Emptied at once, so that opening a screen after this makes a new copy instead of finding one
  // that is being destroyed.
  listView_.clear();
  dicView_.clear();
}

void ViewManager::ShowLoading(bool isShow) {
  if (!loadingView_) {
    loadingView_ = &CreateOverlay("Loading");
    loadingView_->At<Layer>().SetTier(tier::kLoading);
  }
  loadingView_->SetActive(isShow);
}

Node& ViewManager::CreateOverlay(std::string_view name) const {
  Node& overlay =
      Instantiate(ResourceManager::LoadView(name), uiRoot_ ? *uiRoot_ : Engine::Current().Root());
  overlay.SetLocalPosition(Vec2(0));
  overlay.SetScale(Vec2(1));
  return overlay;
}

ViewBase& ViewManager::Open(const std::string& key, const ViewArgs& values) {
  ViewBase* const known = Find(key);
  ViewBase& view = known ? *known : Create(key);
  const bool is_money = view.IsMoneyAnimation();
  view.Canvas().SetTier(is_money ? tier::kMoneyAnimation : tier::kScreens);
  // With screens at 50 and 100, the next one gets 150. Reopening the one at 100 also gives 150,
  // since its own order is counted. This comes before OnOpen, because components that follow the
  // order read it as the node is shown, and a screen opened from within OnOpen must land higher.
  view.Canvas().SetSortingOrder(is_money ? kMoneyAnimationOrder : GetMaxOrder() + kOrderStep);
  view.OnOpen(values);
  if (!view.IsMainScreen()) Raise(EventNameList::OnViewOpen, key);
  return view;
}

ViewBase& ViewManager::Create(const std::string& key) {
  Node& node = CreateOverlay(key);
  // A copy without its screen could never be closed.
  if (!node.Get<ViewBase>()) node.Destroy();
  // Throws when the copy has no screen, so nothing is registered for it below.
  auto& view = node.At<ViewBase>();
  dicView_[key] = &view;
  listView_.emplace_back(&view);
  return view;
}

ViewBase* ViewManager::Find(std::string_view key) const {
  const auto found = dicView_.find(key);
  return found == dicView_.end() ? nullptr : found->second.Get();
}

void ViewManager::Close(std::string_view key) const {
  ViewBase* const view = Find(key);
  if (!view) return;
  view->OnClose();
  // Its own closing may have opened it again, and then it must not sink below the main screen.
  if (!view->IsOpen()) view->Canvas().SetSortingOrder(kBaseOrder);
}

void ViewRoot::OnFirstFrame() {
  // The root must be known before the main screen opens, or that screen would be made at the top
  // level instead of under the UI root.
  ViewManager::Instance().SetRoot(Owner());
  Port<ViewPort>::Get().OpenMainScreen();
}

}  // namespace deepworks
