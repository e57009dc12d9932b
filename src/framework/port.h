// How a lower part of the game reaches something above it, such as a screen, without including it.
// The lower part declares an interface whose functions do nothing by default, and calls it:
//
//   struct DoorPort {
//     virtual ~DoorPort() = default;
//     virtual void Ring() {}
//   };
//   Port<DoorPort>::Get().Ring();
//
// The application, or a test, puts the real thing behind it: `Port<DoorPort>::Install<Bell>()`.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "framework/singletons.h"

namespace deepworks {

template <typename Interface>
class Port : public Singletons<Port<Interface>> {
 public:
  // What was installed last in this process, or else the interface's own defaults.
  static Interface& Get() { return *Port::Instance().target_; }

  template <std::derived_from<Interface> Target, typename... Args>
  static Target& Install(Args&&... args) {
    Port::Instance().target_ = std::make_unique<Target>(std::forward<Args>(args)...);
    return static_cast<Target&>(Get());
  }

 private:
  std::unique_ptr<Interface> target_ = std::make_unique<Interface>();
};

}  // namespace deepworks
