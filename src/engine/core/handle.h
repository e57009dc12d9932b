// Checked references, for whatever may outlive the thing it refers to.
#pragma once

#include <memory>

namespace engine {

// The base of everything that a Handle can refer to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // A token that expires with this object.
  std::weak_ptr<const void> Life() const {
    if (!life_ && !expired_) life_ = std::make_shared<char>();
    return life_;
  }

  bool IsExpired() const { return expired_; }

 protected:
  ~Tracked() = default;

  // Empties every handle ahead of the destructor.
  void Expire() {
    expired_ = true;
    life_.reset();
  }

 private:
  mutable std::shared_ptr<const void> life_;
  bool expired_ = false;
};

// A pointer that becomes null when its target goes. For a node or a component, that is the moment
// its destruction is asked for.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target) {
    if (target) life_ = target->Life();
  }

  T* Get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
