/*
 * Keeps a map from event names to shared handler lists for each channel, and calls a list when its
 * event is raised. Adding or removing a handler builds a new list and swaps it in. The trigger and
 * UI methods fix the channel and forward to the general ones, after checking the channel's switch
 * when they raise an event. Subscribe ties a registration to the life of the object it returns.
 */
#include "framework/event_dispatcher.h"

#include <algorithm>

#include "engine/core/log.h"

namespace deepworks {

using enum RSEventType;

void EventDispatcher::AddEventListener(RSEventType channel, std::string_view name,
                                       EventHandler handler) {
  Chain& chain = Channel(channel)[std::string(name)];
  std::vector<EventHandler> handlers = chain ? *chain : std::vector<EventHandler>();
  // Equal handlers are not merged: one added twice is called twice and needs two removals.
  handlers.push_back(std::move(handler));
  chain = std::make_shared<std::vector<EventHandler>>(std::move(handlers));
}

void EventDispatcher::RemoveEventListener(RSEventType channel, std::string_view name,
                                          const EventHandler& handler) {
  const auto entry = Channel(channel).find(name);
  if (entry == Channel(channel).end()) return;

  std::vector<EventHandler> handlers = *entry->second;
  const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
  if (last == handlers.rend()) return;
  // The base of a reverse iterator points one past its element, hence the step back. In A, B, A,
  // removing A finds the last one, whose base is the end, and erases index 2.
  handlers.erase(std::prev(last.base()));
  // InvokeEvent takes any entry it finds as a success, so an empty list must not stay in the map.
  if (handlers.empty()) {
    Channel(channel).erase(entry);
  } else {
    entry->second = std::make_shared<std::vector<EventHandler>>(std::move(handlers));
  }
}

void EventDispatcher::RemoveEventListenerAll(RSEventType channel, std::string_view name) {
  Channel(channel).erase(std::string(name));
}

bool EventDispatcher::InvokeEvent(RSEventType channel, std::string_view name,
                                  const std::any& payload) {
  const auto entry = Channel(channel).find(name);
  // This copy shares ownership of the list, so it survives a handler that removes the name or
  // clears the dispatcher during the loop.
  const Chain chain = entry == Channel(channel).end() ? nullptr : entry->second;
  if (chain) {
    for (const EventHandler& handler : *chain) handler(payload);
  }
  if (EnableLog) LogInfo("DispatchEvent {}:{}", chain ? "Success" : "Failed", name);
  return chain != nullptr;
}

void EventDispatcher::Clear() { eventList_ = {}; }

void EventDispatcher::AddListenerTrigger(std::string_view name, EventHandler handler) {
  AddEventListener(eTriggerEvent, name, std::move(handler));
}

void EventDispatcher::RemoveListenerTrigger(std::string_view name, const EventHandler& handler) {
  RemoveEventListener(eTriggerEvent, name, handler);
}

void EventDispatcher::RemoveListenerTriggerAll(std::string_view name) {
  RemoveEventListenerAll(eTriggerEvent, name);
}

void EventDispatcher::InvokeTrigger(std::string_view name, const std::any& payload) {
  if (EnableEventTrigger) InvokeEvent(eTriggerEvent, name, payload);
}

void EventDispatcher::AddListenerUI(std::string_view name, EventHandler handler) {
  AddEventListener(eUIEvent, name, std::move(handler));
}

void EventDispatcher::RemoveListenerUI(std::string_view name, const EventHandler& handler) {
  RemoveEventListener(eUIEvent, name, handler);
}

void EventDispatcher::RemoveListenerUIAll(std::string_view name) {
  RemoveEventListenerAll(eUIEvent, name);
}

void EventDispatcher::InvokeUI(std::string_view name, const std::any& payload) {
  if (EnableEventUI) InvokeEvent(eUIEvent, name, payload);
}

Subscription Subscribe(std::string_view name, EventDispatcher::EventHandler handler) {
  const Handle<EventDispatcher> dispatcher = &EventDispatcher::Instance();
  dispatcher->AddListenerTrigger(name, handler);
  return Subscription([dispatcher, name = std::string(name), handler = std::move(handler)] {
    // The captured handler equals the one added, which is how the removal finds it. The handle is
    // tested because a subscription may outlive the dispatcher.
    if (dispatcher) dispatcher->RemoveListenerTrigger(name, handler);
  });
}

}  // namespace deepworks
