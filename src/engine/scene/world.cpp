/*
 * Drives the components of a node tree through their callbacks, frame by frame. Enlist puts a
 * component on the lists that RunFrame walks. Destruction is deferred: doomed nodes and components
 * stay in memory until FinishDestruction has run their farewells and struck them from the lists.
 * Callbacks may add or doom others, so walks go by index or over a copy where a list can change,
 * and check a component's state before calling it.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/guard.h"

namespace engine {
namespace {

// Layouts that still push each other after this many rounds never come to rest.
constexpr int kMostLayoutRounds = 32;

}  // namespace

World::World() : root_(*this, "") {}

// Clears here, while the lists and the scheduler that farewells may use still exist.
World::~World() { Clear(); }

void World::BeginFrame() {
  ++frame_;
  scheduler_.BeginFrame();
}

// BeginFrame has to come first, since ResumeDue compares wake frames with the count it advances.
// Layout runs after destruction, so that doomed components have left its list.
void World::RunFrame() {
  RunFirstFrames();
  RunList(frame_list_, &Component::OnFrame, &Component::wants_frames_, &Component::in_frame_list_);
  scheduler_.ResumeDue();
  RunList(late_frame_list_, &Component::OnLateFrame, &Component::wants_late_frames_,
          &Component::in_late_frame_list_);
  // Whatever this frame made is set up before it is drawn.
  RunFirstFrames();
  FinishDestruction();
  SettleLayout();
}

void World::SettleLayout() {
  for (int round = 0; !layout_list_.empty(); ++round) {
    if (round == kMostLayoutRounds) {
      // Reached after 32 full rounds. The list is kept, so layout goes on in the next frame.
      LogError("The layout of {} does not settle", layout_list_.front()->Owner().Path());
      return;
    }
    // Takes the whole list and leaves an empty one, so requests made by OnLayout form the next
    // round.
    for (Component* component : std::exchange(layout_list_, {})) {
      // Cleared before the call, so that a component can be listed again from its own OnLayout.
      component->in_layout_list_ = false;
      if (component->IsLive()) Guarded([component] { component->OnLayout(); });
    }
  }
}

void World::UnloadScene() {
  // Kept nodes move up to the root first, or they would go down with the ancestors destroyed
  // below.
  LiftKeptNodes(root_);
  for (Node& node : root_.Children()) {
    if (!node.kept_) node.Destroy();
  }
  FinishDestruction();
}

void World::Clear() {
  // Loops because a farewell may add new nodes to the root.
  while (root_.ChildCount() > 0) {
    // What is kept across scenes serves the rest, so it goes last.
    UnloadScene();
    for (Node& node : root_.Children()) node.Destroy();
    FinishDestruction();
  }
}

template <typename Call>
void World::Announce(const Call& call) {
  for (Component* component : root_.Collect<Component>(Node::Among::kActive)) {
    // An earlier call may have doomed this component. It is still in memory until
    // FinishDestruction, so it can be asked.
    if (!component->IsExpired()) Guarded([&] { call(*component); });
  }
}

void World::AnnouncePause(bool paused) {
  Announce([paused](Component& component) { component.OnPause(paused); });
}

void World::AnnounceFocus(bool focused) {
  Announce([focused](Component& component) { component.OnFocus(focused); });
}

void World::AnnounceQuit() {
  Announce([](Component& component) { component.OnQuit(); });
}

void World::SendMessage(std::string_view receiver, std::string_view method, std::string_view text) {
  const Node* node = root_.FindChild(receiver);
  if (!node) return LogWarning("There is no \"{}\" to take the message {}", receiver, method);
  for (Component* component : node->GetAll<Component>()) {
    if (!component->IsExpired()) Guarded([&] { component->OnMessage(method, text); });
  }
}

void World::Enlist(Component& component) {
  // This list has no flag against duplicates; RunFirstFrames uses started_ to call each component
  // once.
  if (!component.started_) first_frame_list_.push_back(&component);
  if (component.wants_frames_ && !std::exchange(component.in_frame_list_, true)) {
    frame_list_.push_back(&component);
  }
  if (component.wants_late_frames_ && !std::exchange(component.in_late_frame_list_, true)) {
    late_frame_list_.push_back(&component);
  }
}

void World::RunFirstFrames() {
  // The size is read anew at each step, so components enlisted by an OnFirstFrame get theirs in
  // the same pass.
  for (size_t i = 0; i < first_frame_list_.size(); ++i) {
    Component& component = *first_frame_list_[i];
    // A component that is not live loses its place but keeps started_ false, so a later Enlist
    // adds it again.
    if (component.IsLive() && !std::exchange(component.started_, true)) {
      Guarded([&] { component.OnFirstFrame(); });
    }
  }
  first_frame_list_.clear();
}

void World::RunList(std::vector<Component*>& list, void (Component::*call)(),
                    bool Component::*wanted, bool Component::*listed) {
  // A component enabled during the walk is appended, and has its turn in the next frame.
  for (size_t i = 0, count = list.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    Component& component = *list[i];
    // One whose OnFirstFrame has not run yet is passed over, but keeps its place in the list.
    if (component.IsLive() && component.started_) Guarded([&] { (component.*call)(); });
  }
  std::erase_if(list, [&](Component* component) {
    // The flag is rewritten along with the list, so that Enlist can add a dropped component again.
    component->*listed = component->IsLive() && component->*wanted;
    return !(component->*listed);
  });
}

void World::FinishDestruction() {
  if (doomed_components_.empty() && doomed_nodes_.empty()) return scheduler_.Sweep();

  // Everything says farewell before anything is freed, and a farewell may doom more.
  for (size_t components = 0, nodes = 0;
       components < doomed_components_.size() || nodes < doomed_nodes_.size();) {
    // Two cursors walk lists that may grow meanwhile, and doomed components go ahead of doomed
    // nodes.
    if (components < doomed_components_.size()) {
      Farewell(*doomed_components_[components++]);
    } else {
      FarewellTree(*doomed_nodes_[nodes++]);
    }
  }
  // Routines are freed while the components still exist, as locals in a coroutine may refer to
  // them.
  scheduler_.Sweep();

  // Nodes leave their parents first, since one may lie below another that is also going.
  std::vector<std::unique_ptr<Node>> detached;
  // The detached nodes live until this function returns, so the component pointers used below stay
  // valid.
  for (Node* node : std::exchange(doomed_nodes_, {})) detached.push_back(node->Detach());
  // Must happen before components are freed, since the lists hold plain pointers.
  for (auto* list : {&first_frame_list_, &frame_list_, &late_frame_list_, &layout_list_}) {
    std::erase_if(*list, [](const Component* component) { return component->IsExpired(); });
  }
  for (Component* component : std::exchange(doomed_components_, {})) {
    std::erase_if(component->owner_->components_,
                  [component](const auto& held) { return held.get() == component; });
  }
}

// Clearing created_ makes this run once, even for a component that is doomed itself and also lies
// below a doomed node. One that was never created gets no callbacks.
void World::Farewell(Component& component) {
  if (!std::exchange(component.created_, false)) return;
  if (std::exchange(component.live_, false)) Guarded([&] { component.OnDisable(); });
  Guarded([&] { component.OnDestroy(); });
}

// Says farewell to a node's components before those of its children. The sizes are read at each
// step, as a callback may add to either list.
void World::FarewellTree(Node& node) {
  for (size_t i = 0; i < node.components_.size(); ++i) Farewell(*node.components_[i]);
  for (size_t i = 0; i < node.children_.size(); ++i) FarewellTree(*node.children_[i]);
}

void World::LiftKeptNodes(Node& node) {
  // A copy, because SetParent changes the list of children. A kept node takes along everything
  // below it, so there is no need to descend into it.
  std::vector<Node*> children;
  for (Node& child : node.Children()) children.push_back(&child);
  for (Node* child : children) {
    if (child->kept_) {
      child->SetParent(root_);
    } else {
      LiftKeptNodes(*child);
    }
  }
}

}  // namespace engine
