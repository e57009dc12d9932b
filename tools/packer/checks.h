// What must hold within and between the tables that are written by hand.
#pragma once

#include <tuple>

#include "data/rows.h"
#include "packer/sheet.h"
#include "packer/sources.h"

namespace packer {

template <typename... Rows>
using Sheets = std::tuple<Sheet<Rows>...>;

// Every table that has a CSV file of its own.
using WrittenTables =
    Sheets<deepworks::MineLayerInfo_Item, deepworks::ResetGame_Item, deepworks::Mine_Item,
           deepworks::Mainland_Item, deepworks::Administrators_Item, deepworks::RoleCard_Item,
           deepworks::RoleCardLevel_Item, deepworks::ScienceCoin_Item, deepworks::Shop_Item,
           deepworks::Shop_Config, deepworks::Shop_Point, deepworks::StrengthenItem_Item,
           deepworks::BoxItem_Item, deepworks::BoxItemResult_Item, deepworks::Item_Item,
           deepworks::DailyReward_Item, deepworks::Explore_Item, deepworks::Language_Config>;

// Refuses malformed lists, repeated ids, references to missing rows, and data that the screens
// cannot show or the rules cannot use.
void CheckTables(const WrittenTables& tables, Sources& sources);

}  // namespace packer
