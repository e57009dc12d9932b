/*
 * Carries the common life of a screen: creation finds its layer, then its children, then its
 * events; opening shows the node and switches gestures off; closing undoes that and hides it. The
 * gestures are shared through ViewManager, so screens affect one another there. Overrides of the
 * small virtual questions decide which gestures a screen touches and whether its closing is
 * announced.
 */
#include "framework/views/view_base.h"

#include <algorithm>

#include "framework/play_sound_manager.h"
#include "framework/views/view_manager.h"
#include "framework/views/view_port.h"

namespace deepworks {
namespace {

void Switch(const Handle<SwitchableGesture>& gesture, bool on) {
  if (gesture) gesture->isFinger = on;
}

}  // namespace

void ViewBase::OnOpen(const ViewArgs&) {
  isOpen_ = true;
  const ViewManager& views = ViewManager::Instance();
  if (!KeepsMapGesture()) Switch(views.map, false);
  if (!KeepsResearchGesture()) Switch(views.ScienceCoin, false);
  Owner().SetActive(true);
}

void ViewBase::OnClose() {
  isOpen_ = false;
  // Dropping the listeners ends their subscriptions, so the next opening can subscribe afresh
  // without doubling any.
  while_open_.clear();
  const ViewManager& views = ViewManager::Instance();
  // Asked apart from KeepsMapGesture, so a screen can switch the map gesture off and leave it off
  // when it closes.
  if (RestoresMapGesture()) Switch(views.map, true);
  if (!KeepsResearchGesture()) Switch(views.ScienceCoin, true);
  Port<ViewPort>::Get().StopVideoWait();
  Owner().SetActive(false);
  if (!IsMainScreen()) Raise(EventNameList::OnViewClose, TypeName(typeid(*this)));
}

void ViewBase::OnBtnCloseClick() {
  PlaySoundManager::PlayButtonSound();
  OnClose();
}

void ViewBase::OnCreate() {
  canvas_ = &Owner().At<Layer>();
  canvas_->SetCamera(Camera::Main());
  InitView();
  RegisterEvent();
}

void ViewBase::OnDestroy() {
  // A screen destroyed while open still gives the gestures back and announces its closing; one
  // already closed must not do so twice.
  if (isOpen_) OnClose();
  CancelEvent();
}

bool ViewBase::IsListening(std::string_view event,
                           const EventDispatcher::EventHandler& handler) const {
  // Both the event and the handler must match, so one method may listen to several events.
  return std::ranges::any_of(while_open_, [&](const Listener& listener) {
    return listener.event == event && listener.handler == handler;
  });
}

}  // namespace deepworks
