// A small map that keeps its keys in the order in which they were first added.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace deepworks {

// Lookups are linear, and adding or erasing a key moves the other values.
template <typename Key, typename Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) : entries_(entries) {}

  // The key's value, or null.
  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(entries_, key, &value_type::first);
    return found == entries_.end() ? nullptr : &found->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  // The key's value, which is added at the end when the key is new.
  Value& operator[](const Key& key) {
    Value* const value = Find(key);
    return value ? *value : entries_.emplace_back(key, Value{}).second;
  }

  bool contains(const Key& key) const { return Find(key) != nullptr; }
  void erase(const Key& key) {
    std::erase_if(entries_, [key](const value_type& entry) { return entry.first == key; });
  }
  void clear() { entries_.clear(); }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> entries_;
};

}  // namespace deepworks
