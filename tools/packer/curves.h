// Generates the long level tables from a few parameters. docs/tables.md gives the formulas.
#pragma once

#include <vector>

#include "data/rows.h"
#include "packer/sources.h"

namespace packer {

struct LevelTables {
  std::vector<deepworks::MineWorker_Item> diggers;
  std::vector<deepworks::ElevatorWorker_Item> lift;
  std::vector<deepworks::WarehouseWorker_Item> storehouse;
};

LevelTables GenerateLevelTables(Sources& sources);

}  // namespace packer
