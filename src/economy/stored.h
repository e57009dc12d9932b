// A number or flag that is kept in memory and written to the preferences whenever it is set.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace deepworks {

// For int, float and bool.
template <typename T>
class Stored {
 public:
  // For a key that depends on the current site or the day. It is asked at every load and write.
  using KeyBuilder = std::function<std::string()>;

  explicit Stored(KeyBuilder key, T initial = {}) : value_(initial), key_(std::move(key)) {}
  explicit Stored(std::string_view key) : key_([key] { return std::string(key); }) {}

  T Get() const { return value_; }
  void Set(T value);
  void Load(T fallback = {});
  // A stored value outside `least` to `most` is reported and gives way to the fall-back.
  void Load(T fallback, T least, T most) requires(!std::is_same_v<T, bool>);

 protected:
  T value_{};

 private:
  KeyBuilder key_;
};

// Seconds left, which never fall below 0.
class Countdown : public Stored<int> {
 public:
  using Stored::Stored;

  void Set(int seconds);
  void Load(int fallback = 0);
  // Takes the seconds off and stores the rest.
  void Pass(int seconds);
  // Takes the seconds off in memory, leaving the write to the next tick. No tick writes a countdown
  // that has run out, so that one is stored now, or the next start would bring it back.
  void CatchUp(int seconds);
};

}  // namespace deepworks
