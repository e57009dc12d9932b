// Role cards: collectible looks for the workers, whose copies raise their level and their bonus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ordered_map.h"
#include "data/types.h"

namespace deepworks {

struct RoleCardDataItem;
struct RoleCardLevelDataItem;

class RoleCard {
 public:
  // A card that has not been collected.
  explicit RoleCard(const RoleCardDataItem& temp);
  explicit RoleCard(std::string_view text) { ReadData(text); }

  // A text that names no card is reported and leaves the card without a row.
  void ReadData(std::string_view text);
  std::string GetSaveStr() const;

  // Never null for a card of the collection.
  const RoleCardDataItem* DataTemp() const { return dataTemp_; }
  int Id() const;

  // Each gives null when the card has no such level.
  const RoleCardLevelDataItem* LevelDataTemp() const { return levelDataTemp_; }
  const RoleCardLevelDataItem* NextLevelDataTemp() const { return GetLevelDataTemp(level_ + 1); }
  const RoleCardLevelDataItem* GetLevelDataTemp(int level) const;

  // 0 until the card is collected. A level without a row is refused.
  int Level() const { return level_; }
  void SetLevel(int level);

  // The copies held, which are spent on levels as soon as they are enough, and the copies needed.
  int NowNum() const { return nowNum_; }
  void SetNowNum(int copies);
  int MaxNum() const { return maxNum_; }
  void SetMaxNum(int copies) { maxNum_ = copies; }

  bool IsUse() const { return isUse_; }
  void SetIsUse(bool in_use) { isUse_ = in_use; }

  // Spends the copies held on levels. At the top level, spare copies are dropped.
  void AddNum();

 private:
  const RoleCardDataItem* dataTemp_ = nullptr;
  const RoleCardLevelDataItem* levelDataTemp_ = nullptr;
  int nowNum_ = 0;
  int maxNum_ = 0;
  int level_ = 0;
  bool isUse_ = false;
};

// One card for each row of the card table. The cards stay where they are until the next load.
class RoleCardCollection {
 public:
  // Null when there is no such card.
  RoleCard* GetRoleCard(int card_id);
  void AddRoleCard(int card_id, int count);
  // Puts the card to use in place of its actor's other cards. The id alone finds it.
  void OnSelectRoleCard(ActorType actor, GradeType grade, int card_id);

  // The cards count only once every actor has one in use. Until then this is null.
  const RoleCardLevelDataItem* ActiveCardLevel(ActorType actor) const;
  // The factor that the cards put on a continent's income: the sum of their bonuses, or else 1.
  float CardIncomeFactor(int mainland_id) const;

  void SaveRoleCard() const;

  OrderedMap<ActorType, OrderedMap<GradeType, std::vector<RoleCard>>> DicRoleCard;
  // The card in use of each actor that has one.
  OrderedMap<ActorType, RoleCard*> DicNowSelectCard;

 protected:
  void LoadRoleCards();

 private:
  bool EveryActorHasACard() const { return DicNowSelectCard.size() >= kActorTypes.size(); }
};

}  // namespace deepworks
