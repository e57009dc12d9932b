// The tree of nodes, and the frame that runs their components.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace engine {

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The parent of the top-level nodes. It is the size of the canvas, with the origin in its middle.
  Node& Root() { return root_; }
  const Node& Root() const { return root_; }

  // The number of the frame that is running or ran last; 0 before the first.
  std::int64_t FrameCount() const { return frame_; }

  // The two halves of a frame; the engine delivers input and messages between them.
  void BeginFrame();
  void RunFrame();

  // Runs the layouts that are due.
  void SettleLayout();

  // Destroys, at once, every node that is not kept across scenes. Not for use inside RunFrame.
  void UnloadScene();
  // The same for every node.
  void Clear();

  // These reach every component on a visible node.
  void AnnouncePause(bool paused);
  void AnnounceFocus(bool focused);
  void AnnounceQuit();

  // Gives a text to the components of the top-level node of that name.
  void SendMessage(std::string_view receiver, std::string_view method, std::string_view text);

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void RunFirstFrames();
  void RunList(std::vector<Component*>& list, void (Component::*call)(), bool Component::*wanted,
               bool Component::*listed);
  void FinishDestruction();
  static void Farewell(Component& component);
  static void FarewellTree(Node& node);
  void LiftKeptNodes(Node& node);
  template <typename Call>
  void Announce(const Call& call);

  Node root_;
  Scheduler scheduler_;
  std::int64_t frame_ = 0;
  std::vector<Component*> first_frame_list_;
  std::vector<Component*> frame_list_;
  std::vector<Component*> late_frame_list_;
  std::vector<Component*> layout_list_;
  std::vector<Component*> doomed_components_;
  std::vector<Node*> doomed_nodes_;
};

}  // namespace engine
