// Process-wide objects that are made on first use and ended by the Process.
#pragma once

#include <utility>

#include "framework/prelude.h"

namespace deepworks {

// Knows how to end each singleton that has been made.
class SingletonRegistry {
 private:
  friend class Process;
  template <typename T>
  friend class Singletons;

  static void Add(void (*end)());
  static void EndAll();
};

// The base of a class T with a constructor without arguments: `T::Instance()` is its one object.
template <typename T>
class Singletons {
 public:
  static T& Instance() {
    if (!_instance) {
      _instance = new T();
      SingletonRegistry::Add([] { delete std::exchange(_instance, nullptr); });
    }
    return *_instance;
  }

  Singletons(const Singletons&) = delete;
  Singletons& operator=(const Singletons&) = delete;

 protected:
  Singletons() = default;
  ~Singletons() = default;

 private:
  static inline T* _instance = nullptr;
};

// Empty: nothing registers itself this way.
template <typename Key, typename Value>
class RegisterAble {};

}  // namespace deepworks
