// A small lookup table that is known at compile time.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace deepworks {

template <typename Key, typename Value, std::size_t Size>
class FixedMap {
 public:
  using Entry = std::pair<Key, Value>;

  constexpr explicit FixedMap(const Entry (&entries)[Size]) : entries_(std::to_array(entries)) {}

  constexpr bool contains(Key key) const { return Find(key) != entries_.end(); }

  // A key that the map lacks, which only a damaged table can give, reads as the first key.
  constexpr const Value& operator[](Key key) const {
    const auto found = Find(key);
    return (found == entries_.end() ? entries_.begin() : found)->second;
  }

 private:
  constexpr auto Find(Key key) const { return std::ranges::find(entries_, key, &Entry::first); }

  std::array<Entry, Size> entries_;
};

template <typename Key, typename Value, std::size_t Size>
constexpr FixedMap<Key, Value, Size> MapOf(const std::pair<Key, Value> (&entries)[Size]) {
  return FixedMap<Key, Value, Size>(entries);
}

}  // namespace deepworks
