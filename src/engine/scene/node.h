// A scene object: a named, anchored rectangle that owns its children and its components.
#pragma once

#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace engine {

class World;

// A child or a component that had to be there was not. It has been recorded.
class MissingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a node lies in its parent.
struct Placement {
  // Two corners in fractions of the parent's rectangle. When they differ, the node stretches.
  Rect anchors{Vec2(0.5f), Vec2(0.5f)};
  // The node's own origin, in fractions of its rectangle. It scales and turns about this point.
  Vec2 pivot{0.5f};
  // From the anchors to the pivot.
  Vec2 position{0};
  // Added to the distance between the anchors; the whole size when the node does not stretch.
  Vec2 size{0};
  Vec2 scale{1};
  // Degrees, anticlockwise.
  float rotation = 0;

  Rect LocalRect(const Rect& parent) const {
    const Vec2 extent = parent.Size() * anchors.Size() + size;
    return {-pivot * extent, (1.0f - pivot) * extent};
  }
  Vec2 LocalPosition(const Rect& parent) const { return parent.At(anchors.At(pivot)) + position; }
  Matrix ToParent(const Rect& parent) const {
    return Compose(LocalPosition(parent), rotation, scale);
  }
};

class Node final : public Tracked {
 public:
  Node(World& world, std::string name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from below `ancestor` (or the top) down to this node, with "[n]" where needed.
  std::string Path(const Node* ancestor = nullptr) const;

  // Null for the world's root, whose children are the top-level nodes.
  Node* Parent() const { return parent_; }
  // Becomes the parent's last child, with its placement as it is.
  void SetParent(Node& parent);
  Node& AddChild(std::string name);
  // The children as Node&, in drawing order. Do not add or move any while walking them.
  auto Children() const {
    return children_ | std::views::transform([](const auto& child) -> Node& { return *child; });
  }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  int SiblingIndex() const;
  // An index out of range means the nearest end.
  void SetSiblingIndex(int index);
  void MoveToLast() { SetSiblingIndex(parent_->ChildCount()); }

  // The node at a path such as "List/Row[2]/Title", or null. ".." goes up; "" is this node.
  Node* Find(std::string_view path) const;
  // The same for a node that must be there: else records it and throws MissingError.
  Node& At(std::string_view path) const;

  // Adds a component, which is created and enabled before this returns.
  template <std::derived_from<Component> T, typename... Args>
  T& Add(Args&&... args) {
    auto& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    Create(component);
    return component;
  }

  // The first component of the type or interface, or null.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = As<T>(*component)) return match;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    AppendOwn(matches);
    return matches;
  }

  // The component that must be on the node at the path: else records it and throws MissingError.
  template <typename T>
  T& At(std::string_view path = {}) const {
    const Node& node = At(path);
    if (T* component = node.Get<T>()) return *component;
    node.ThrowMissing(typeid(T));
  }

  enum class Among { kAll, kActive };
  // The components of the type on this node and below it, parents first. kActive leaves out the
  // descendants that are switched off, and all below those.
  template <typename T>
  std::vector<T*> Collect(Among among = Among::kAll) const {
    std::vector<T*> matches;
    AppendTree(matches, among);
    return matches;
  }

  // The first of those, which must be there: else records it and throws MissingError.
  template <typename T>
  T& First() const {
    const std::vector<T*> matches = Collect<T>();
    if (matches.empty()) ThrowMissing(typeid(T));
    return *matches.front();
  }

  // The component of the type on this node or on its nearest ancestor with one, or null.
  template <typename T>
  T* Enclosing() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->Enclosing<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The node's own switch.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  // This node and all its ancestors are active.
  bool IsVisible() const { return visible_; }

  // Destroys the node and all below it, as Component::Destroy says.
  void Destroy();
  // Spares the node when a scene is loaded: it then becomes top-level, unless an ancestor is kept.
  void KeepAcrossScenes() { kept_ = true; }

  const Placement& GetPlacement() const { return placement_; }
  void SetPlacement(const Placement& placement);

  Vec2 AnchoredPosition() const { return placement_.position; }
  void SetAnchoredPosition(Vec2 position) { placement_.position = position; }
  // From the parent's pivot to this node's.
  Vec2 LocalPosition() const { return placement_.LocalPosition(ParentRect()); }
  void SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const { return Vec2(ToWorld()[2]); }
  void SetWorldPosition(Vec2 position);

  Vec2 SizeDelta() const { return placement_.size; }
  void SetSizeDelta(Vec2 size);
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * placement_.anchors.Size()); }

  Vec2 Scale() const { return placement_.scale; }
  void SetScale(Vec2 scale) { placement_.scale = scale; }
  float Rotation() const { return placement_.rotation; }
  void SetRotation(float degrees) { placement_.rotation = degrees; }
  // Fades this node and all below it.
  float Opacity() const { return opacity_; }
  void SetOpacity(float opacity) { opacity_ = opacity; }

  // The node's rectangle around its pivot.
  Rect LocalRect() const { return placement_.LocalRect(ParentRect()); }
  Matrix ToWorld() const;
  Rect WorldRect() const { return Bounds(ToWorld(), LocalRect()); }

 private:
  friend class Component;
  friend class TemplateBuilder;
  friend class World;

  template <typename T>
  static T* As(Component& component) {
    return component.IsExpired() ? nullptr : dynamic_cast<T*>(&component);
  }

  template <typename T>
  void AppendOwn(std::vector<T*>& matches) const {
    for (const auto& component : components_) {
      if (auto* match = As<T>(*component)) matches.push_back(match);
    }
  }

  template <typename T>
  void AppendTree(std::vector<T*>& matches, Among among) const {
    AppendOwn(matches);
    for (const auto& child : children_) {
      if (among == Among::kAll || child->active_) child->AppendTree(matches, among);
    }
  }

  Component& Attach(std::unique_ptr<Component> component);
  static void Create(Component& component);
  [[noreturn]] void ThrowMissing(const std::type_info& component) const;

  Node* FindChild(std::string_view step) const;
  std::unique_ptr<Node> Detach();
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect(); }
  void UpdateVisibility();
  void SpreadVisibility(std::vector<Component*>& affected);
  void Retire();
  void Notify(void (Component::*call)());
  void NotifyResize();

  World& world_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Placement placement_;
  float opacity_ = 1;
  bool active_ = true;
  bool visible_ = true;
  bool kept_ = false;
};

}  // namespace engine
