// The base of every screen. ViewManager makes a screen once, from the template of its class name,
// whose root is a layer; closing only hides it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/layer.h"
#include "framework/game_component.h"
#include "framework/views/view_args.h"

namespace deepworks {

class ViewBase : public GameComponent {
 public:
  // An override calls the base first. A screen that is open can be opened again.
  virtual void OnOpen(const ViewArgs& values);
  // A screen closes itself with this; others use ViewManager::CloseView. It also comes when an open
  // screen is destroyed.
  virtual void OnClose();
  // The handler of a close button: `Listen(btnClose_->Clicked(), &ViewBase::OnBtnCloseClick)`.
  void OnBtnCloseClick();

  bool IsOpen() const { return isOpen_; }
  Layer& Canvas() const { return *canvas_; }

  // The main screen's opening and closing raise no events.
  virtual bool IsMainScreen() const { return false; }
  // The money animation stays above the other screens and does not count in their stacking.
  virtual bool IsMoneyAnimation() const { return false; }

 protected:
  // These two come at creation, in this order: find the children, then listen.
  virtual void InitView() = 0;
  virtual void RegisterEvent() = 0;
  // Comes at destruction. Subscriptions end by themselves, so there is seldom anything to do.
  virtual void CancelEvent() {}

  // A screen switches both gestures off as it opens and on as it closes, unless it says otherwise.
  virtual bool KeepsMapGesture() const { return false; }
  virtual bool RestoresMapGesture() const { return !KeepsMapGesture(); }
  virtual bool KeepsResearchGesture() const { return false; }

  // Listens until the screen closes. Asking again for the same meanwhile adds nothing.
  template <typename Payload, typename Self, typename... Taken>
  void ListenWhileOpen(Event<Payload> event, void (Self::*method)(Taken...)) {
    Self* const self = static_cast<Self*>(this);
    const EventDispatcher::EventHandler handler(self, method);
    if (!IsListening(event, handler)) {
      while_open_.push_back({event, handler, Subscribe(event, self, method)});
    }
  }

 private:
  struct Listener {
    std::string_view event;
    EventDispatcher::EventHandler handler;
    Subscription subscription;
  };

  void OnCreate() final;
  void OnDestroy() final;

  bool IsListening(std::string_view event, const EventDispatcher::EventHandler& handler) const;

  Layer* canvas_ = nullptr;
  bool isOpen_ = false;
  std::vector<Listener> while_open_;
};

}  // namespace deepworks
