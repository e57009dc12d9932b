// The buying of sites and continents: who may, what it costs, and what is reported of it.
#pragma once

namespace deepworks {

class MainlandDataItem;
class MineDataItem;

bool IsMainlandOpen(const MineDataItem& site);

// A site is paid for in the gold of its own continent, and a continent in that of another.
bool CanAfford(const MineDataItem& site);
bool CanAfford(const MainlandDataItem& continent);
// It is closed and affordable, and every site of the paying continent is open.
bool CanBuy(const MainlandDataItem& continent);

// Each takes the price and opens what was bought; a continent comes with its first site. The caller
// has checked that the player may buy it.
void Buy(MineDataItem& site);
void Buy(MainlandDataItem& continent);

// Reports a bought site to the attribution service, once per installation.
void ADJustLog(int mine_id);

}  // namespace deepworks
