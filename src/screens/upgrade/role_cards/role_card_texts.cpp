/*
 * Builds the strings that card slots and the detail panel show, from the table row of the card's
 * present level and the localized texts. The functions that show a multiplier need a card whose
 * LevelDataTemp is not null.
 */
#include "screens/upgrade/role_cards/role_card_texts.h"

#include "data/progress_modules.h"
#include "data/upgrade_modules.h"
#include "economy/role_card.h"
#include "engine/core/strings.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "generated/text_ids.h"

namespace deepworks {
namespace {

std::string Factor(const RoleCard& card) {
  return GameTools::NumberToString(card.LevelDataTemp()->Data.AdditionValue);
}

// Continent 0 stands for them all.
std::string IncomeText(std::string_view multiple, int mainland_id) {
  const MainlandDataItem* const mainland = GameTools::GetMainlandByID(mainland_id);
  // An id that matches no continent gets the wording for all of them.
  if (!mainland) return LanguageManager::Fill(text::kCardIncomeEverywhere, multiple);
  return LanguageManager::Fill(text::kCardIncomeOnContinent, multiple,
                               LanguageManager::ToString(mainland->Data.Name));
}

}  // namespace

std::string CardLevelText(const RoleCard& card) {
  return LanguageManager::Fill(text::kLevel, std::to_string(card.Level()));
}

std::string CardBonusText(const RoleCard& card) { return "x" + Factor(card); }

std::string CardDescription(const RoleCard& card) {
  // Each ### in the translated text becomes the bare multiplier, without the x that CardBonusText
  // puts before it.
  return ReplaceAll(LanguageManager::ToString(card.DataTemp()->Data.Des), "###", Factor(card));
}

std::string CardIncomeText(const RoleCard& card) {
  const RoleCardLevel_Item& level = card.LevelDataTemp()->Data;
  // AdditionalRound serves as the continent id here.
  return IncomeText("x" + GameTools::NumberToString(level.AdditionalAdditionalValue),
                    level.AdditionalRound);
}

}  // namespace deepworks
