// The bases of the data modules, which wrap each row of a table in an item and answer lookups.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ordered_map.h"

namespace deepworks {

class LocalModelManager;

// Each module names its class in `kName`, under which the registry keeps it.
class DataModuleBase {
 public:
  explicit DataModuleBase(std::string_view name) : name_(name) {}
  DataModuleBase(const DataModuleBase&) = delete;
  DataModuleBase& operator=(const DataModuleBase&) = delete;
  virtual ~DataModuleBase() = default;

  std::string_view GetName() const { return name_; }

  // The module has entered or left the registry.
  virtual void OnRegister() {}
  virtual void OnUnregister() {}

 private:
  std::string_view name_;
};

// An item is a row, which the table cache owns, and the values derived from it.
template <typename Row>
struct DataItemBase {
  explicit DataItemBase(const Row& row) : Data(row) {}

  const Row& Data;
};

void LogMalformedCell(std::string_view cell);

// The cell's value, as in `ReadCell(ParseNumberText, row.UnlockValue)`. A malformed cell is logged
// and reads as 0 or as an empty list.
template <typename Value>
Value ReadCell(std::optional<Value> (*parse)(std::string_view), std::string_view cell) {
  std::optional<Value> value = parse(cell);
  if (value) return *std::move(value);
  LogMalformedCell(cell);
  return {};
}

// An item for each row of the table, in file order.
template <typename Item, typename Model>
std::vector<Item> WrapRows(const Model& table) {
  return std::vector<Item>(table.GetAllElements().begin(), table.GetAllElements().end());
}

// A module with one item for each row. The items never move, so pointers to them last as long as
// the module.
template <typename Item>
class TableModule : public DataModuleBase {
 public:
  // The items in file order.
  std::vector<Item> listData;

 protected:
  template <typename Model>
  TableModule(std::string_view name, const Model& table)
      : DataModuleBase(name), listData(WrapRows<Item>(table)) {}

  // The items that pass the test, in file order.
  template <typename Test>
  std::vector<const Item*> Select(Test test) const {
    std::vector<const Item*> items;
    for (const Item& item : listData) {
      if (test(item)) items.push_back(&item);
    }
    return items;
  }
};

// The first of the items whose row has the value in the column, or null.
template <typename Items, typename Row>
auto* FindByColumn(Items& items, int Row::*column, int value) {
  for (auto& item : items) {
    if (item.Data.*column == value) return &item;
  }
  return static_cast<decltype(items.data())>(nullptr);
}

// The item that a map of pointers holds under the key, or null.
template <typename Map>
typename Map::mapped_type FindMapped(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

// The first item of a group whose row has the value in the column, or null.
template <typename Item, typename Row>
const Item* FindInGroup(const std::vector<const Item*>* group, int Row::*column, int value) {
  if (!group) return nullptr;
  for (const Item* item : *group) {
    if (item->Data.*column == value) return item;
  }
  return nullptr;
}

// The same, through every group of a map in turn.
template <typename Key, typename Item, typename Row>
const Item* FindInGroups(const OrderedMap<Key, std::vector<const Item*>>& groups, int Row::*column,
                         int value) {
  for (const auto& [key, group] : groups) {
    if (const Item* const item = FindInGroup(&group, column, value)) return item;
  }
  return nullptr;
}

}  // namespace deepworks
