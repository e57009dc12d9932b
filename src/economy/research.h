// The research nodes, whose levels are bought with research coins, and the bonuses they have given.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "economy/science_coin_attribute.h"

namespace deepworks {

struct ScienceCoinDataItem;

// One node. The row of a level holds the bonus of reaching it and the price of leaving it.
class ScienceCoinData {
 public:
  using Rows = std::map<int, const ScienceCoinDataItem*>;

  explicit ScienceCoinData(int id);
  explicit ScienceCoinData(std::string_view text) { SetData(text); }

  // Reads a saved text without its final ";". One that names no node is reported and sets nothing.
  void SetData(std::string_view text);
  std::string GetSaveStr() const;

  int Id() const { return id_; }
  // The rows by level. Never null for a node of the player's list.
  const Rows* DicDataTemp() const { return dicDataTemp_; }

  // The rows at the node's level, one above and one below, or null.
  const ScienceCoinDataItem* GetNowDataTempByLevel() const { return RowAt(level_); }
  const ScienceCoinDataItem* GetNextDataTempLevel() const { return RowAt(level_ + 1); }
  const ScienceCoinDataItem* GetLastDataTempLevel() const { return RowAt(level_ - 1); }

  // Leaving level 0 unlocks the node, and rising by exactly one gives that level's bonus.
  int Level() const { return level_; }
  void SetLevel(int level);

  bool IsUnlock() const { return isUnlock_; }
  void SetIsUnlock(bool unlocked);

  // Gives the bonus of the next level.
  void AddAttribute() const;

 private:
  const ScienceCoinDataItem* RowAt(int level) const;

  int id_ = 0;
  const Rows* dicDataTemp_ = nullptr;
  int level_ = 0;
  bool isUnlock_ = false;
};

class Research {
 public:
  // Null when there is no such node.
  ScienceCoinData* GetScienceCoinDataByID(int id);

  // Takes every node back to level 0, in new objects, and refunds the coins spent. What research
  // did for double income stays.
  void ResetScienceCoin();

  void GetScienceCoinData();
  void SaveScienceCoinData() const;

  // One node for each id of the research table.
  std::vector<ScienceCoinData> listScienceCoinData;
  // Neutral until the first load, and then kept for the process.
  deepworks::ScienceCoinAttribute ScienceCoinAttribute;

 protected:
  void LoadResearch();

 private:
  bool bonuses_loaded_ = false;
};

}  // namespace deepworks
