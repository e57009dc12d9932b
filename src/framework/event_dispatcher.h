// The event bus: a sender raises a named event, and never knows who listens.
#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/core/strings.h"
#include "framework/singletons.h"

namespace deepworks {

enum class RSEventType { eUIEvent = 0, eTriggerEvent = 1 };

// An event's name, with the type of its payload for the compiler to check.
template <typename Payload = void>
struct Event {
  constexpr operator std::string_view() const { return name; }

  std::string_view name;
};

class EventDispatcher : public Singletons<EventDispatcher>, public Tracked {
 public:
  // A member function of a receiver, which takes the payload or nothing. Two handlers of the same
  // receiver and function are equal.
  class EventHandler {
   public:
    template <typename Receiver, typename Class, typename... Payload>
    EventHandler(Receiver* receiver, void (Class::*method)(Payload...))
        : life_(receiver->Life()),
          binding_(std::make_shared<Method<Class, Payload...>>(receiver, method)) {}

    // Does nothing once the receiver has been destroyed.
    void operator()(const std::any& payload) const {
      if (!life_.expired()) binding_->Call(payload);
    }
    bool operator==(const EventHandler& other) const { return binding_->Equals(*other.binding_); }

   private:
    struct Binding {
      virtual ~Binding() = default;
      virtual void Call(const std::any& payload) const = 0;
      virtual bool Equals(const Binding& other) const = 0;
    };

    template <typename Class, typename... Payload>
    struct Method final : Binding {
      Method(Class* object, void (Class::*function)(Payload...))
          : receiver(object), method(function) {}

      void Call([[maybe_unused]] const std::any& payload) const override {
        (receiver->*method)(std::any_cast<Payload>(payload)...);
      }
      bool Equals(const Binding& other) const override {
        const auto* same = dynamic_cast<const Method*>(&other);
        return same && same->receiver == receiver && same->method == method;
      }

      Class* receiver;
      void (Class::*method)(Payload...);
    };

    std::weak_ptr<const void> life_;
    std::shared_ptr<const Binding> binding_;
  };

  void AddEventListener(RSEventType channel, std::string_view name, EventHandler handler);
  // Removes the last handler equal to this one.
  void RemoveEventListener(RSEventType channel, std::string_view name, const EventHandler& handler);
  void RemoveEventListenerAll(RSEventType channel, std::string_view name);
  // Calls the handlers that the name has at this moment, in the order they were added, except those
  // whose receiver has been destroyed. False when the name has none.
  bool InvokeEvent(RSEventType channel, std::string_view name, const std::any& payload = {});
  void Clear();

  // The same on the trigger channel, which carries every event of the game.
  void AddListenerTrigger(std::string_view name, EventHandler handler);
  void RemoveListenerTrigger(std::string_view name, const EventHandler& handler);
  void RemoveListenerTriggerAll(std::string_view name);
  void InvokeTrigger(std::string_view name, const std::any& payload = {});

  // The same on the UI channel.
  void AddListenerUI(std::string_view name, EventHandler handler);
  void RemoveListenerUI(std::string_view name, const EventHandler& handler);
  void RemoveListenerUIAll(std::string_view name);
  void InvokeUI(std::string_view name, const std::any& payload = {});

  // While a channel is off, InvokeTrigger or InvokeUI does nothing; its handlers stay.
  bool EnableEventTrigger = true;
  bool EnableEventUI = true;
  // Logs every dispatch.
  bool EnableLog = false;

 private:
  // A chain is replaced and never changed, so a dispatch keeps the one it began with.
  using Chain = std::shared_ptr<const std::vector<EventHandler>>;

  StringMap<Chain>& Channel(RSEventType channel) { return eventList_[static_cast<int>(channel)]; }

  std::array<StringMap<Chain>, 2> eventList_;
};

// Raises an event on the trigger channel.
inline void Raise(Event<> event) { EventDispatcher::Instance().InvokeTrigger(event); }

template <typename Payload>
void Raise(Event<Payload> event, std::type_identity_t<Payload> payload) {
  EventDispatcher::Instance().InvokeTrigger(event, std::move(payload));
}

// Listens on the trigger channel for as long as the subscription lasts.
Subscription Subscribe(std::string_view name, EventDispatcher::EventHandler handler);

template <typename Payload, typename Receiver, typename Class, typename... Taken>
Subscription Subscribe(Event<Payload> event, Receiver* receiver, void (Class::*method)(Taken...)) {
  static_assert((std::is_same_v<std::remove_cvref_t<Taken>, Payload> && ...),
                "a handler takes the event's payload or nothing");
  return Subscribe(event.name, {receiver, method});
}

}  // namespace deepworks
