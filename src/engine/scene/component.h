// A piece of behaviour or of looks on a node.
#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;
class NodeProperties;
class Visual;

// The engine makes the calls below, which a component overrides as it needs; docs/engine.md gives
// their order. They are private, so there is never a base to call.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Node& Owner() const { return *owner_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a visible node, and not destroyed.
  bool IsLive() const { return live_ && !IsExpired(); }

  // From now on the component gets no frame calls, its listeners and routines have ended and its
  // handles are empty. OnDisable and OnDestroy follow at the end of the frame.
  void Destroy();

  // The routine ends with this component and when its node is hidden. On a hidden node it never
  // starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  virtual const Visual* AsVisual() const { return nullptr; }

 protected:
  // Holds the subscription for this component's life.
  void Keep(Subscription subscription);

  template <typename... Args>
  void Listen(Signal<Args...>& signal, typename Signal<Args...>::Listener listener) {
    Keep(signal.Connect(std::move(listener)));
  }

  template <typename... Args, std::derived_from<Component> Self>
  void Listen(Signal<Args...>& signal, void (Self::*method)(Args...)) {
    Listen(signal, [self = static_cast<Self*>(this), method](Args... a) { (self->*method)(a...); });
  }

  // Asks for one OnLayout call at the end of the frame, if the component is live then.
  void RequestLayout();

 private:
  friend class Node;
  friend class TemplateBuilder;
  friend class World;

  // Reads the component's attributes, once the template's whole tree stands.
  virtual void Load(NodeProperties&) {}
  // Comes at once, even on a hidden node, and for children before their parents.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Comes once, after the first OnEnable and before the first OnFrame.
  virtual void OnFirstFrame() {}
  // A component that leaves these two alone costs nothing per frame.
  virtual void OnFrame() { wants_frames_ = false; }
  virtual void OnLateFrame() { wants_late_frames_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The node's size has changed.
  virtual void OnResize() {}
  // A child was added, removed, reordered, shown, hidden or resized.
  virtual void OnChildrenChange() {}
  virtual void OnLayout() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  // A message through the bridge to this component's top-level node.
  virtual void OnMessage(std::string_view /*method*/, std::string_view /*text*/) {}

  // Calls OnEnable or OnDisable if that is due.
  void UpdateLiveness();
  void Retire();

  Node* owner_ = nullptr;
  std::vector<Subscription> subscriptions_;
  std::vector<RoutineHandle> routines_;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool wants_frames_ = true;
  bool wants_late_frames_ = true;
  // Whether the world has this component in the list of that name.
  bool in_frame_list_ = false;
  bool in_late_frame_list_ = false;
  bool in_layout_list_ = false;
};

}  // namespace engine
