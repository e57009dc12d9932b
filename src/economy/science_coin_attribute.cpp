/*
 * Converts the research bonuses to and from one line of text. Saving and reading walk the fields
 * through the same visitor, so a value is known only by its position between the semicolons.
 * Overloads chosen by field type handle single numbers and maps.
 */
#include "economy/science_coin_attribute.h"

#include <fmt/core.h>

#include <string>

#include "framework/player_prefs_tools.h"
#include "framework/saved_text.h"

namespace deepworks {
namespace {

constexpr std::string_view kKey = PlayerPrefsTools::ScienceCoinAttribute;

// Shows the record's fields in their saved order.
void ForEachField(auto& record, auto visit) {
  // This order is the saved format: a field inserted or moved here would make older texts read
  // into the wrong fields.
  visit(record.DicMineIncome);
  visit(record.RemoveObsTime);
  visit(record.RemoveObsSpend);
  visit(record.DoubleVideoTime);
  visit(record.DoubleVideoIncome);
  visit(record.DoubleVideoMaxTime);
  visit(record.ResetGameSpend);
  visit(record.OffLineRewardGold);
  visit(record.DicAdmiMoveSpeed);
  visit(record.DicAdmiWorkSpeed);
  visit(record.DicAdmiWorkAbility);
  visit(record.DicAdmiSkillTime);
  visit(record.DicAdmiCDTime);
  visit(record.HireAdminSpend);
  visit(record.DicAdmiLevelUpSpend);
}

std::string Written(float value) { return fmt::format("{:.7G}", value); }

template <typename Key>
std::string Written(const BonusMap<Key>& map) {
  std::string text;
  for (const auto& [key, value] : map) {
    // Sites 1 and 2 at 0.5 and 0 are written as "1,0.5|2,0|".
    text += fmt::format("{},{}|", static_cast<int>(key), Written(value));
  }
  return text;
}

void Read(const SavedFields& parts, std::size_t index, float& value) {
  value = parts.Float(index).value_or(value);
}

template <typename Key>
void Read(const SavedFields& parts, std::size_t index, BonusMap<Key>& map) {
  if (parts.Text(index).empty()) return parts.Report(fmt::format("field {} is empty", index + 1));
  for (const std::string_view record : SavedRecords(parts.Text(index), '|')) {
    const SavedFields entry(kKey, record, ',');
    const std::optional<int> key = entry.Int(0);
    const std::optional<float> value = entry.Float(1);
    if (!key || !value) continue;
    // Only keys that the map was built with are accepted, because setting another would add it.
    if (map.contains(Key{*key})) {
      map.Set(Key{*key}, *value);
    } else {
      entry.Report("no such site or actor");
    }
  }
}

}  // namespace

ScienceCoinAttribute ScienceCoinAttribute::Load() {
  ScienceCoinAttribute record;
  const std::string text = PlayerPrefsTools::GetString(kKey);
  if (!text.empty()) record.ReadData(text);
  return record;
}

void ScienceCoinAttribute::ReadData(std::string_view text) {
  const SavedFields parts(kKey, text, ';');
  std::size_t index = 0;
  // The index moves on for each field, even one that could not be read, so a bad part does not
  // shift those after it.
  ForEachField(*this, [&](auto& field) { Read(parts, index++, field); });
}

void ScienceCoinAttribute::SaveData() const {
  std::string text;
  ForEachField(*this, [&](const auto& field) { text += Written(field) + ';'; });
  PlayerPrefsTools::SetData(kKey, std::move(text));
}

}  // namespace deepworks
