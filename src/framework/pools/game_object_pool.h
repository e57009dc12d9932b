// Hands out copies of templates and takes them back, so that they are made only once.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/template.h"
#include "framework/prelude.h"

namespace deepworks {

// The pool's work, which is the same for every pooled kind. A copy is known by its node's name,
// which is its template's: one that has been renamed cannot be returned.
class NodePool : public Component {
 public:
  // Makes that many free copies ahead of their use.
  void AddDisPools(std::string_view name, std::string_view path, int num);
  // Destroys every copy, in use or free, and keeps the templates.
  void Clear();

  static Node& AddChildNew(Node& parent) { return parent.AddChild({}); }

  // Whether copies survive scene loads. In a template, `keep-copies`.
  bool dontDestroyOnLoad = false;

 protected:
  Node* Take(std::string_view name, Node& parent, Vec2 position, float rotation,
             std::string_view path);
  Node* Stock(std::string_view name, std::string_view path, bool hide, Node* copy);
  void TakeBack(Node* copy, bool hide);

  // A hook at the end of the set-up, which no pool of the game needs.
  virtual void initInfo() {}

 private:
  // Copies go with their scene, so any of these may be empty.
  using Copies = std::vector<Handle<Node>>;

  void Load(NodeProperties& properties) override;
  void OnCreate() override;

  const Template* FindTemplate(std::string_view name, std::string_view path);
  Node* TakeFree(std::string_view name);
  Node& MakeCopy(const Template& source, Node& parent) const;
  void Shelve(Node& copy, bool hide);

  // The parent of the free copies.
  Node* root_ = nullptr;
  StringMap<AssetRef<Template>> listPrefabName_;
  StringMap<Copies> dicOpen_;
  // Oldest first.
  StringMap<Copies> dicPool_;
  float DesPointY_ = 0;
};

// T is Node, or a component on the root of the copies. A template is loaded from `path` + `name` at
// the first use of its name; when there is none, that is logged and the result is null.
template <typename T>
class GameObjectPool : public NodePool {
 public:
  // The copy that has been free the longest, or else a new one, active and at scale 1.
  T* Spwan(std::string_view name, Node& parent, Vec2 position, float rotation,
           std::string_view path) {
    return KindOf<T>(Take(name, parent, position, rotation, path));
  }

  // Frees a copy that is in use, and ignores any other. `useActive` hides it; otherwise it stays
  // active and is parked far above the screen.
  void Despwan(T* copy, bool useActive) { TakeBack(NodeOf(copy), useActive); }

  // Adds the copy, or a new one, to the free ones.
  T* addDisPool(std::string_view name, std::string_view path, bool useActive, T* copy = nullptr) {
    return KindOf<T>(Stock(name, path, useActive, NodeOf(copy)));
  }

 protected:
  template <typename Kind>
  static Kind* KindOf(Node* node) {
    if constexpr (std::is_same_v<Kind, Node>) {
      return node;
    } else {
      return node ? node->Get<Kind>() : nullptr;
    }
  }

 private:
  static Node* NodeOf(Node* copy) { return copy; }
  static Node* NodeOf(Component* copy) { return copy ? &copy->Owner() : nullptr; }
};

}  // namespace deepworks
