/*
 * Keeps a queue of rewards and shows the first one. OnOpen adds to the end and shows something
 * only if the view is closed. OnClose drops the first reward, runs its action and opens the view
 * again if others wait.
 */
#include "screens/shop/rewards/window_box_view.h"

#include "framework/resource_manager.h"
#include "framework/views/view_manager.h"

namespace deepworks {
namespace {

constexpr float kShownSeconds = 2;

AssetRef<Sprite> PictureOf(const WindowInfo& info) {
  // A name goes before a ready sprite, and isBigIcon then picks the loader.
  if (info.iconName.empty()) return info.icon;
  return info.isBigIcon ? ResourceManager::LoadWindowIcon(info.iconName)
                        : ResourceManager::LoadTexture(info.iconName);
}

}  // namespace

// Without an argument, it goes on to the next reward that waits.
void WindownBoxView::OnOpen(const ViewArgs& values) {
  if (values.Count() > 0) rewards_.push_back({values.Get<WindowInfo>(0), {}});
  if (IsOpen() || rewards_.empty()) return;
  ViewBase::OnOpen(values);
  Show(rewards_.front().info);
  StartRoutine(CloseAfterDelay());
}

void WindownBoxView::OnClose() {
  CloseFirst();
  // The close action may have opened this screen again, or torn it down with the game.
  if (!IsExpired() && !IsOpen() && !rewards_.empty()) {
    ViewManager::Instance().OpenView<WindownBoxView>();
  }
}

void WindownBoxView::SetCloseCallBack(std::function<void()> action) {
  // The reward of the latest opening is at the back, so this must be called before another one is
  // queued. With nothing queued, the action is dropped without being run.
  if (!rewards_.empty()) rewards_.back().CloseCallBack = OwedAction(std::move(action));
}

void WindownBoxView::InitView() {
  lblTitle_ = Child<Label>("picTitle/lblText");
  picBigIcon_ = Child<Image>("GroupInfo/picBigIcon");
  picIcon_ = Child<Image>("GroupInfo/picIcon");
  objDes_ = &Child("GroupInfo/picDes");
  lblDes_ = Child<Label>("GroupInfo/picDes/lblDes");
  btnClose_ = Child<Button>("picMask");
  objEffect_ = &Child("EF_Falun_01");
}

void WindownBoxView::RegisterEvent() { Listen(btnClose_->Clicked(), &ViewBase::OnBtnCloseClick); }

void WindownBoxView::Show(const WindowInfo& info) {
  picBigIcon_->Owner().SetActive(info.isBigIcon);
  picIcon_->Owner().SetActive(!info.isBigIcon);
  (info.isBigIcon ? picBigIcon_ : picIcon_)->SetSprite(PictureOf(info));
  lblTitle_->SetText(info.titleName);
  objDes_->SetActive(info.isDes);
  if (info.isDes) lblDes_->SetText(info.desInfo);
  objEffect_->SetActive(info.isEffect);
}

void WindownBoxView::CloseFirst() {
  if (rewards_.empty()) return;
  // Taken out and removed before it runs, because the action may open this view again and add to
  // the queue.
  OwedAction action = std::move(rewards_.front().CloseCallBack);
  rewards_.pop_front();
  // Closed before the action runs, since OnOpen only queues while the view is open: a reward
  // opened from within the action would otherwise not be shown by that call.
  if (IsOpen()) ViewBase::OnClose();
  action.Settle();
}

Routine WindownBoxView::CloseAfterDelay() {
  co_await Seconds(kShownSeconds);
  OnClose();
}

}  // namespace deepworks
