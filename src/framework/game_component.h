// The base of the components that listen to the game's events.
#pragma once

#include "engine/scene/node.h"
#include "framework/event_names.h"

namespace deepworks {

class GameComponent : public Component {
 protected:
  using Component::Listen;

  // Listens for this component's life: `Listen(EventNameList::OnGoldChange, &Purse::OnGold)`.
  template <typename Payload, typename Self, typename... Taken>
  void Listen(Event<Payload> event, void (Self::*method)(Taken...)) {
    Keep(Subscribe(event, static_cast<Self*>(this), method));
  }

  // The child, or the component on the child, that the template must have at the path.
  Node& Child(std::string_view path) const { return Owner().At(path); }
  template <typename T>
  T* Child(std::string_view path) const {
    return &Owner().At<T>(path);
  }
};

}  // namespace deepworks
