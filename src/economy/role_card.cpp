/*
 * Holds the collected cards, levels them up as copies come in and tracks which card each actor
 * uses. The load builds the cards from the saved text and then from the card table, and only
 * afterwards collects pointers to those in use. The income factor and the active level are read
 * through these pointers, so the grade lists must not grow or move between loads. Changes stay in
 * memory until the collection is saved.
 */
#include "economy/role_card.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <ranges>

#include "data/data_module_manager.h"
#include "data/upgrade_modules.h"
#include "framework/event_names.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"
#include "framework/saved_text.h"

namespace deepworks {
namespace {

constexpr std::string_view kKey = PlayerPrefsTools::PlayerInfo_ListRoleCard;
constexpr int kMost = std::numeric_limits<int>::max();
// In place of the continent of a card's income bonus.
constexpr int kEveryMainland = 0;

enum Field { kId, kCopies, kNeeded, kLevel, kInUse, kFieldCount };

// The cards of all the grades in a map, in order.
auto CardsOf(auto& grades) { return grades | std::views::values | std::views::join; }

int TopLevel(int card_id) {
  const auto* const levels = GetDataModule<RoleCardLevelDataModule>()->dicData.Find(card_id);
  // Takes the last row as the top level, which relies on the rows being in ascending order.
  return levels ? levels->back()->Data.Level : 0;
}

}  // namespace

RoleCard::RoleCard(const RoleCardDataItem& temp)
    : dataTemp_(&temp), levelDataTemp_(GetLevelDataTemp(0)) {}

void RoleCard::ReadData(std::string_view text) {
  const SavedFields fields(kKey, text, ';');
  const std::optional<int> id = fields.Require(kFieldCount) ? fields.Int(kId) : std::nullopt;
  if (!id) return;
  const RoleCardDataItem* const row = GetDataModule<RoleCardDataModule>()->GetDataByID(*id);
  if (!row) return fields.Report("no such card");

  *this = RoleCard(*row);
  const int level = fields.Int(kLevel, 0, kMost).value_or(0);
  // A saved level above the top is lowered to it: 9 becomes 5 when the rows end at 5. The mismatch
  // is then reported below.
  if (level > 0) SetLevel(std::min(level, TopLevel(*id)));
  if (level_ != level) {
    fields.Report("no such card level");
  } else {
    // The saved number of copies needed belongs to the saved level, so it is taken only if that
    // level was restored unchanged. Otherwise the number from the level's row stands.
    maxNum_ = fields.Int(kNeeded, 0, kMost).value_or(maxNum_);
  }
  nowNum_ = fields.Int(kCopies, 0, kMost).value_or(0);
  isUse_ = fields.Flag(kInUse);
}

std::string RoleCard::GetSaveStr() const {
  return fmt::format("{};{};{};{};{:d}|", Id(), nowNum_, maxNum_, level_, isUse_);
}

// Needs a card with a row, so a card read from a text must have its row checked before this is
// called.
int RoleCard::Id() const { return dataTemp_->Data.ID; }

const RoleCardLevelDataItem* RoleCard::GetLevelDataTemp(int level) const {
  return GetDataModule<RoleCardLevelDataModule>()->GetDataByLevel(Id(), level);
}

void RoleCard::SetLevel(int level) {
  const RoleCardLevelDataItem* const row = GetLevelDataTemp(level);
  if (!row) return;
  level_ = level;
  levelDataTemp_ = row;
  maxNum_ = row->Data.Count;
}

void RoleCard::SetNowNum(int copies) {
  nowNum_ = copies;
  AddNum();
}

void RoleCard::AddNum() {
  // A new card needs 0 copies, so its first level is free. If level 1 then needs 2 copies and
  // level 2 needs 4, 5 copies give level 1 with 5 left, then level 2 with 3 left, and stop there.
  while (nowNum_ >= maxNum_ && NextLevelDataTemp()) {
    // The price must be paid before the level rises, since the new level replaces the number
    // needed.
    nowNum_ = SaturatingSubtract(nowNum_, maxNum_);
    SetLevel(level_ + 1);
  }
  nowNum_ = std::min(nowNum_, maxNum_);
}

RoleCard* RoleCardCollection::GetRoleCard(int card_id) {
  for (auto& [actor, grades] : DicRoleCard) {
    for (RoleCard& card : CardsOf(grades)) {
      if (card.Id() == card_id) return &card;
    }
  }
  return nullptr;
}

void RoleCardCollection::AddRoleCard(int card_id, int count) {
  if (RoleCard* const card = GetRoleCard(card_id)) {
    card->SetNowNum(SaturatingAdd(card->NowNum(), count));
  }
}

void RoleCardCollection::OnSelectRoleCard(ActorType actor, GradeType /*grade*/, int card_id) {
  RoleCard* const chosen = GetRoleCard(card_id);
  if (!chosen || chosen->DataTemp()->ActorType != actor) return;
  // Choosing the card already in use does nothing once every actor has one. The size is tested
  // first because looking up an actor without a card would insert an empty entry, which the size
  // would then count.
  if (EveryActorHasACard() && DicNowSelectCard[actor] == chosen) return;
  // Runs over all grades of the actor, so that just the chosen card keeps its flag.
  for (RoleCard& card : CardsOf(DicRoleCard[actor])) card.SetIsUse(&card == chosen);
  DicNowSelectCard[actor] = chosen;
  Raise(EventNameList::OnSelectRoleCard, chosen);
}

const RoleCardLevelDataItem* RoleCardCollection::ActiveCardLevel(ActorType actor) const {
  RoleCard* const* const card = EveryActorHasACard() ? DicNowSelectCard.Find(actor) : nullptr;
  return card ? (*card)->LevelDataTemp() : nullptr;
}

float RoleCardCollection::CardIncomeFactor(int mainland_id) const {
  float sum = 0;
  for (const ActorType actor : kActorTypes) {
    const RoleCardLevelDataItem* const level = ActiveCardLevel(actor);
    if (!level || !level->IsAdditional) continue;
    const int where = level->Data.AdditionalRound;
    if (where == kEveryMainland || where == mainland_id) {
      // Bonuses are added, not multiplied: 1.5 and 2 make a factor of 3.5. A card without a bonus
      // here adds nothing, not 1.
      sum += level->Data.AdditionalAdditionalValue;
    }
  }
  return sum == 0 ? 1 : sum;
}

void RoleCardCollection::LoadRoleCards() {
  // The selection points into the cards, so it is emptied before they are.
  DicNowSelectCard.clear();
  DicRoleCard.clear();
  const auto add = [this](const RoleCard& card) {
    const RoleCardDataItem* const row = card.DataTemp();
    // The row is tested first, as the id is read from it. A repeated id is skipped, so the first
    // saved record wins.
    if (row && !GetRoleCard(card.Id())) DicRoleCard[row->ActorType][row->GradeType].push_back(card);
  };
  const std::string text = PlayerPrefsTools::GetString(kKey);
  for (const std::string_view record : SavedRecords(text, '|')) add(RoleCard(record));
  // A card that the text lacks must still be there to be collected.
  for (const RoleCardDataItem& row : GetDataModule<RoleCardDataModule>()->listData) {
    add(RoleCard(row));
  }

  // Pointers are taken only now that all the cards are in place, because adding to a vector can
  // move its elements.
  for (auto& [actor, grades] : DicRoleCard) {
    for (RoleCard& card : CardsOf(grades)) {
      if (!card.IsUse()) continue;
      RoleCard* const earlier = std::exchange(DicNowSelectCard[actor], &card);
      // If the text has two cards of one actor in use, the later one in the collection's order
      // stays and the earlier loses its flag.
      if (earlier) earlier->SetIsUse(false);
    }
  }
}

void RoleCardCollection::SaveRoleCard() const {
  std::string text;
  for (const auto& [actor, grades] : DicRoleCard) {
    for (const RoleCard& card : CardsOf(grades)) text += card.GetSaveStr();
  }
  PlayerPrefsTools::SetData(kKey, std::move(text));
}

}  // namespace deepworks
