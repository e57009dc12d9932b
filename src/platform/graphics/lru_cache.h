// A cache with a budget, which forgets first what was used longest ago.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
 public:
  // The value under the key, or null. It stays where it is until the next Trim.
  Value* Find(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    Entry& entry = found->second;
    entry.round = round_;
    by_age_.splice(by_age_.end(), by_age_, entry.place);
    return &entry.value;
  }

  // The key must be new.
  Value& Add(const Key& key, Value value, std::size_t cost = 1) {
    auto& [kept_key, entry] = *entries_.emplace(key, Entry{std::move(value), cost, round_}).first;
    entry.place = by_age_.insert(by_age_.end(), &kept_key);
    cost_ += cost;
    return entry.value;
  }

  void Erase(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return;
    cost_ -= found->second.cost;
    by_age_.erase(found->second.place);
    entries_.erase(found);
  }

  // Forgets entries until the budget is met, but none that was used since the last Trim: a frame
  // that needs more than the budget must not have to make all of it anew each time.
  void Trim(std::size_t budget) {
    while (cost_ > budget) {
      const auto oldest = entries_.find(*by_age_.front());
      if (oldest->second.round == round_) break;
      cost_ -= oldest->second.cost;
      by_age_.pop_front();
      entries_.erase(oldest);
    }
    ++round_;
  }

  std::size_t Cost() const { return cost_; }

 private:
  struct Entry {
    Value value;
    std::size_t cost;
    std::uint64_t round;
    typename std::list<const Key*>::iterator place;
  };

  std::unordered_map<Key, Entry, Hash> entries_;
  std::list<const Key*> by_age_;
  std::size_t cost_ = 0;
  std::uint64_t round_ = 0;
};

}  // namespace platform
