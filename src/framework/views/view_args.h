// The arguments that a screen is opened with. Only that screen knows their types.
#pragma once

#include <any>
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

namespace deepworks {

class ViewArgs {
 public:
  ViewArgs() = default;
  explicit ViewArgs(std::vector<std::any> values) : values_(std::move(values)) {}

  std::size_t Count() const { return values_.size(); }

  // Throws std::invalid_argument unless the argument is there and of exactly that type.
  template <typename T>
  const T& Get(std::size_t index) const {
    const T* value = index < Count() ? std::any_cast<T>(&values_[index]) : nullptr;
    if (!value) Reject(index, typeid(T));
    return *value;
  }

  // The same for an argument that may be left out.
  template <typename T>
  T GetOr(std::size_t index, T fallback) const {
    return index < Count() ? Get<T>(index) : fallback;
  }

 private:
  [[noreturn]] void Reject(std::size_t index, const std::type_info& wanted) const;

  std::vector<std::any> values_;
};

}  // namespace deepworks
