// A damaged table file: its first byte chooses the table, and the rest is the file. The game must
// read it without a fault, and either find the tables unplayable or load the record on them and
// work out the figures of the current site.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/data_module_manager.h"
#include "data/local_model.h"
#include "data/table_health.h"
#include "economy/player_info.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "support/fuzz_game.h"

namespace {

using namespace deepworks;

constexpr std::array<std::string_view, 22> kTables = {
    MineLayerInfo_Item::data_file,   MineWorker_Item::data_file,     ElevatorWorker_Item::data_file,
    WarehouseWorker_Item::data_file, ResetGame_Item::data_file,      Mine_Item::data_file,
    Mainland_Item::data_file,        Administrators_Item::data_file, RoleCard_Item::data_file,
    RoleCardLevel_Item::data_file,   ScienceCoin_Item::data_file,    Shop_Item::data_file,
    Shop_Config::data_file,          Shop_Point::data_file,          StrengthenItem_Item::data_file,
    BoxItem_Item::data_file,         BoxItemResult_Item::data_file,  Item_Item::data_file,
    DailyReward_Item::data_file,     Explore_Item::data_file,        Language_Item::data_file,
    Language_Config::data_file};

// The other tables are as long as that, so that an input takes less time.
constexpr int kTableRows = 400;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzGame game;
  static const bool shortened = (game.ShortenTables(kTableRows), true);
  (void)shortened;
  if (size == 0) return 0;
  const std::string_view table = kTables[data[0] % kTables.size()];
  const std::string path = LocalModelBase::GetDbFileName(table);
  game.WriteAsset(path, fuzz::Text(data + 1, size - 1));
  // Nothing holds the files of the last input's tables, so this one is read from its file.
  game.TheEngine().Assets().ReleaseUnused();

  DataModuleManger::Instance().RegisterDataModule();
  if (AreTablesPlayable()) {
    Playerinfo::Instance().Init();
    fuzz::AskFigures();
  }
  engine::TakeProblems();
  game.WriteAsset(path, game.ShortTable(table));
  return 0;
}
