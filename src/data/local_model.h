// A table read from its packed file, and the cache that reads each table once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/rows.h"
#include "data/table_reader.h"
#include "engine/assets/asset.h"

namespace deepworks {

// Gives the file at an asset path, or null.
using TableLoader = std::function<engine::AssetRef<engine::Bytes>(const std::string& path)>;

// The part of a model that is the same for every row type.
class LocalModelBase {
 public:
  LocalModelBase() = default;
  LocalModelBase(const LocalModelBase&) = delete;
  LocalModelBase& operator=(const LocalModelBase&) = delete;
  virtual ~LocalModelBase() = default;

  static std::string GetDbFileName(std::string_view filename);

  // Whether the file was there and held as many rows as it said.
  bool IsComplete() const { return complete_; }

 protected:
  // Calls `read_row` for each row of the table. A fault is logged and ends the reading.
  void ReadFromFile(std::string_view table, const TableLoader& load,
                    const std::function<void(TableReader&)>& read_row);
  static void WarnOfMissingKey(std::string_view table, int key);

 private:
  bool complete_ = false;
};

// The rows of one table. Of a damaged file it holds those before the damage.
template <typename Row>
class LocalModel final : public LocalModelBase {
 public:
  explicit LocalModel(const TableLoader& load) {
    ReadFromFile(Row::data_file, load, [this](TableReader& reader) {
      Row row;
      const int key = reader.ReadRow(row);
      beansMap_[key] = beans_.size();
      beans_.push_back(std::move(row));
    });
  }

  // Every row, in file order.
  const std::vector<Row>& GetAllElements() const { return beans_; }

  // The last row with the key. Warns and gives null when there is none.
  const Row* GetElementById(int id) const {
    const auto found = beansMap_.find(id);
    if (found != beansMap_.end()) return &beans_[found->second];
    WarnOfMissingKey(Row::data_file, id);
    return nullptr;
  }

 private:
  std::vector<Row> beans_;
  std::unordered_map<int, std::size_t> beansMap_;
};

using MineLayerInfo_ItemModel = LocalModel<MineLayerInfo_Item>;
using MineWorker_ItemModel = LocalModel<MineWorker_Item>;
using ElevatorWorker_ItemModel = LocalModel<ElevatorWorker_Item>;
using WarehouseWorker_ItemModel = LocalModel<WarehouseWorker_Item>;
using ResetGame_ItemModel = LocalModel<ResetGame_Item>;
using Mine_ItemModel = LocalModel<Mine_Item>;
using Mainland_ItemModel = LocalModel<Mainland_Item>;
using Administrators_ItemModel = LocalModel<Administrators_Item>;
using RoleCard_ItemModel = LocalModel<RoleCard_Item>;
using RoleCardLevel_ItemModel = LocalModel<RoleCardLevel_Item>;
using ScienceCoin_ItemModel = LocalModel<ScienceCoin_Item>;
using Shop_ItemModel = LocalModel<Shop_Item>;
using Shop_ConfigModel = LocalModel<Shop_Config>;
using Shop_PointModel = LocalModel<Shop_Point>;
using StrengthenItem_ItemModel = LocalModel<StrengthenItem_Item>;
using BoxItem_ItemModel = LocalModel<BoxItem_Item>;
using BoxItemResult_ItemModel = LocalModel<BoxItemResult_Item>;
using Item_ItemModel = LocalModel<Item_Item>;
using DailyReward_ItemModel = LocalModel<DailyReward_Item>;
using Explore_ItemModel = LocalModel<Explore_Item>;
using Language_ItemModel = LocalModel<Language_Item>;
using Language_ConfigModel = LocalModel<Language_Config>;

class LocalModelManager {
 public:
  explicit LocalModelManager(TableLoader load) : load_(std::move(load)) {}

  // The first call for a table reads it. The model lasts as long as this manager.
  template <typename Model>
  const Model& GetModelInstance() {
    std::unique_ptr<LocalModelBase>& model = models_[typeid(Model)];
    if (!model) model = std::make_unique<Model>(load_);
    return static_cast<const Model&>(*model);
  }

  // Whether every table that was asked for was read whole.
  bool IsComplete() const;

 private:
  TableLoader load_;
  std::map<std::type_index, std::unique_ptr<LocalModelBase>> models_;
};

}  // namespace deepworks
