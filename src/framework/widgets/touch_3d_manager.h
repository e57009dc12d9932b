// Holds the pressure-touch option and the call-backs for a hard press.
#pragma once

#include "engine/scene/component.h"
#include "framework/event_dispatcher.h"

namespace deepworks {

class Touch3DManager : public Component {
 public:
  // A receiver and its member function: `{this, &Self::OnHardPress}`.
  using CallBack = EventDispatcher::EventHandler;

  // The game offers pressure touch on no device.
  static bool Support3DTouch() { return false; }

  // The player's option and the device's support, which are read when the manager is made.
  static bool isCheck3DTouch();
  static void SetCheck3DTouch(bool chosen);
  static bool isSupport3DTouch();

  static void Add3DTouchEvent(CallBack callBack);
  static void Remove3DTouchEvent(const CallBack& callBack);
  // Calls them all, in the order they were added.
  void Handle3DTouchEvent() const;

  static inline Handle<Touch3DManager> Instance;

 private:
  void OnCreate() override;
};

}  // namespace deepworks
