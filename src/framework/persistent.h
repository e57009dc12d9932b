// The base of a component of which the process keeps one, across every scene.
#pragma once

#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace deepworks {

// The first T becomes `T::Instance`. One made while that lives destroys its own node.
template <typename T>
class Persistent : public Component {
 public:
  static inline Handle<T> Instance;

 private:
  // Comes at creation, for the one that stays.
  virtual void OnBecomeInstance() {}

  void OnCreate() final {
    if (Instance) return Owner().Destroy();
    Instance = static_cast<T*>(this);
    Owner().KeepAcrossScenes();
    OnBecomeInstance();
  }
};

}  // namespace deepworks
