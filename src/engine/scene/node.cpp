/*
 * Maintains the tree of nodes and tells components what changed in it. Visibility is cached in
 * each node and spread downwards, while rectangles and matrices are worked out from the parents on
 * each request. Destroying a node marks its whole subtree as expired at once, but leaves the
 * objects in place and only lists the top one with the world. Many changes end in calls to
 * components, which may change the tree in turn, so state is mostly settled before they are made.
 */
#include "engine/scene/node.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

[[noreturn]] void RecordAndThrow(std::string_view kind, std::string_view name) {
  RecordMissing(kind, name);
  throw MissingError(fmt::format("missing {}: {}", kind, name));
}

}  // namespace

Node::Node(World& world, std::string name) : world_(world), name_(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path(const Node* ancestor) const {
  if (!parent_ || this == ancestor) return {};
  // Counts earlier live siblings of the same name: the third "Row" has two before it and becomes
  // "Row[2]", which FindChild reads back the same way. The first gets no index.
  const auto twins_before = std::count_if(
      parent_->children_.begin(), parent_->children_.begin() + SiblingIndex(),
      [this](const auto& sibling) { return sibling->name_ == name_ && !sibling->IsExpired(); });

  std::string path = parent_->Path(ancestor);
  if (!path.empty()) path += '/';
  path += name_;
  return twins_before == 0 ? path : fmt::format("{}[{}]", path, twins_before);
}

void Node::SetParent(Node& parent) {
  if (IsExpired() || &parent == parent_) return;
  // Walks up from the new parent; meeting this node there would close a loop that no longer hangs
  // from the root.
  for (const Node* above = &parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(Path() + " cannot be put below itself");
  }
  // Detach works on the old parent, so parent_ may change only after it.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  parent.Notify(&Component::OnChildrenChange);
  // Below an expired parent the node expires too, and needs no further calls.
  if (parent.IsExpired()) return Retire();
  NotifyResize();
  UpdateVisibility();
}

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(world_, std::move(name)));
  child.parent_ = this;
  child.visible_ = visible_;
  if (IsExpired()) child.Retire();
  Notify(&Component::OnChildrenChange);
  return child;
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent_->children_;
  // The count no longer includes this node, so an index equal to it means the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

Node* Node::Find(std::string_view path) const {
  Node* node = const_cast<Node*>(this);
  if (path.empty()) return node;
  for (std::string_view step : Split(path, '/')) {
    node = step == ".." ? node->parent_ : node->FindChild(step);
    if (!node) break;
  }
  return node;
}

Node& Node::At(std::string_view path) const {
  if (Node* node = Find(path)) return *node;
  RecordAndThrow("child", fmt::format("{}/{}", Path(), path));
}

void Node::SetActive(bool active) {
  // Stores the new switch and stops if it was already so, which spares components a needless call.
  if (std::exchange(active_, active) == active) return;
  if (parent_) parent_->Notify(&Component::OnChildrenChange);
  UpdateVisibility();
}

void Node::Destroy() {
  if (IsExpired()) return;
  Retire();
  // Only the top node is listed, because it owns all below it. The check above keeps it from being
  // listed twice.
  world_.doomed_nodes_.push_back(this);
}

void Node::SetPlacement(const Placement& placement) {
  const Rect before = LocalRect();
  placement_ = placement;
  // Compares rectangles and not placements, so a mere move, turn or scaling causes no resize
  // calls.
  if (LocalRect() != before) NotifyResize();
}

void Node::SetLocalPosition(Vec2 position) {
  // Undoes Placement::LocalPosition: if the anchor point lies at 50 in the parent, a local
  // position of 30 is stored as -20.
  placement_.position = position - ParentRect().At(placement_.anchors.At(placement_.pivot));
}

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent_ ? ApplyInverse(parent_->ToWorld(), position) : position);
}

void Node::SetSizeDelta(Vec2 size) {
  if (std::exchange(placement_.size, size) != size) NotifyResize();
}

Matrix Node::ToWorld() const {
  // The root counts as the identity, whatever its own placement says.
  return parent_ ? parent_->ToWorld() * placement_.ToParent(ParentRect()) : kIdentity;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  if (IsExpired()) component->Retire();
  return *components_.emplace_back(std::move(component));
}

void Node::Create(Component& component) {
  if (component.IsExpired()) return;
  component.OnCreate();
  // Set only after OnCreate, so Notify and UpdateLiveness pass the component over until it has
  // been created.
  component.created_ = true;
  component.UpdateLiveness();
}

void Node::ThrowMissing(const std::type_info& component) const {
  RecordAndThrow("component", fmt::format("{} on {}", TypeName(component), Path()));
}

Node* Node::FindChild(std::string_view step) const {
  int twins_to_skip = 0;
  if (const size_t bracket = step.rfind('[');
      bracket != std::string_view::npos && step.ends_with(']')) {
    // For "Row[2]" the bracket is at 3 and the length is 6, so one character from 4 on is read:
    // skip two twins. Text that is no number gives -1, and so no child.
    twins_to_skip =
        ParseNumber<int>(step.substr(bracket + 1, step.size() - bracket - 2)).value_or(-1);
    step = step.substr(0, bracket);
  }
  if (twins_to_skip < 0) return nullptr;
  for (const auto& child : children_) {
    // A tree that is being destroyed can still find its way around itself.
    const bool gone = child->IsExpired() && !IsExpired();
    // The count goes down only for a child that passed the tests before it, so other names do not
    // use it up.
    if (child->name_ == step && !gone && twins_to_skip-- == 0) return child.get();
  }
  return nullptr;
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_->Notify(&Component::OnChildrenChange);
  return self;
}

void Node::UpdateVisibility() {
  // The whole tree changes before anyone is told, since those told may change it again.
  std::vector<Component*> affected;
  SpreadVisibility(affected);
  for (Component* component : affected) component->UpdateLiveness();
}

void Node::SpreadVisibility(std::vector<Component*>& affected) {
  // Reads the parent's cached flag, so a parent must be updated before its children.
  const bool visible = active_ && (!parent_ || parent_->visible_);
  // A node whose visibility stays the same cannot change that of its descendants, so the walk ends
  // here.
  if (std::exchange(visible_, visible) == visible) return;
  for (const auto& child : children_) child->SpreadVisibility(affected);
  for (const auto& component : components_) {
    // Routines are stopped even on a component that is switched off, for which UpdateLiveness
    // would find no change.
    if (!visible) component->StopRoutines();
    affected.push_back(component.get());
  }
}

void Node::Retire() {
  Expire();
  for (const auto& component : components_) component->Retire();
  for (const auto& child : children_) child->Retire();
}

void Node::Notify(void (Component::*call)()) {
  // A call may add components, which are appended and reached; an iterator would go stale.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // Tested anew for each component, as an earlier call may have destroyed it.
    if (component.created_ && !component.IsExpired()) (component.*call)();
  }
}

void Node::NotifyResize() {
  Notify(&Component::OnResize);
  if (parent_) parent_->Notify(&Component::OnChildrenChange);
  for (const auto& child : children_) {
    // When a child's anchors coincide, its size does not depend on this node, so neither it nor
    // its subtree is resized.
    if (child->placement_.anchors.Size() != Vec2(0)) child->NotifyResize();
  }
}

}  // namespace engine
