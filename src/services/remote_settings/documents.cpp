/*
 * Turns the text of a remote document into a record in two stages. `ReadObject` parses the text
 * and turns away whatever is no JSON object; `ReadKey` then fills one optional field at a time,
 * after `Holds` has checked the type. A bad value thus costs only its own key, while a bad
 * document costs the whole record.
 */
#include "services/remote_settings/documents.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

#include "engine/core/log.h"

namespace deepworks {
namespace {

using Json = nlohmann::json;

// Whether the value is a T as it stands; the library itself would round and wrap numbers.
template <typename T>
bool Holds(const Json& value) {
  if constexpr (std::is_same_v<T, int>) {
    // The unsigned case comes first because the library counts unsigned numbers as integers too,
    // and a huge one would wrap in an int64. The range check refuses 4294967297, which a plain
    // cast to int would turn into 1. A number with a fraction part, even 10.0, is no integer here.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.is_string();
  } else {
    // One wrong entry refuses the whole list. An empty list passes, so whoever uses it must check
    // the length.
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), Holds<typename T::value_type>);
  }
}

template <typename T>
void ReadKey(const Json& document, std::string_view key, std::optional<T>& field) {
  const auto value = document.find(key);
  if (value == document.end()) return;
  // A key that holds null is present, so it is refused and logged, unlike a missing key.
  if (!Holds<T>(*value)) return RefuseRemoteValue(key, "it has the wrong type");
  field = value->template get<T>();
}

std::optional<Json> ReadObject(std::string_view text, std::string_view what) {
  // Without exceptions a syntax error gives a discarded value, which is no object and so ends in
  // the same log line.
  Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_object()) return document;
  engine::LogError("The remote {} document is not a JSON object", what);
  return std::nullopt;
}

}  // namespace

std::optional<JsonData> JsonData::Read(std::string_view text) {
  const std::optional<Json> document = ReadObject(text, "tuning");
  if (!document) return std::nullopt;

  JsonData data;
  const auto read = [&](std::string_view key, auto& field) { ReadKey(*document, key, field); };
  read("NowExploreDataVideoTime", data.NowExploreDataVideoTime);
  read("ExploreCount", data.ExploreCount);
  read("ShowFlyRewardOpenLayer", data.ShowFlyRewardOpenLayer);
  read("RefreshAdminCDOpenMineLayer", data.RefreshAdminCDOpenMineLayer);
  read("VideoLevelUpOpenLayer", data.VideoLevelUpOpenLayer);
  read("CheckVideoLevelUpTime", data.CheckVideoLevelUpTime);
  read("VideoLevelUpCD", data.VideoLevelUpCD);
  read("DoubleRewardVideoDiamond", data.DoubleRewardVideoDiamond);
  read("DoubleRewardVideoDiamondRefreshTime", data.DoubleRewardVideoDiamondRefreshTime);
  read("ShowFlyRewardTime", data.ShowFlyRewardTime);
  read("DicVideoLevelUpMinKey", data.DicVideoLevelUpMinKey);
  read("DicVideoLevelUpMaxKey", data.DicVideoLevelUpMaxKey);
  read("DicVideoLevelUpMinValue", data.DicVideoLevelUpMinValue);
  read("DicVideoLevelUpMaxValue", data.DicVideoLevelUpMaxValue);
  read("MineVideoMaxLevelUp_", data.MineVideoMaxLevelUp_);
  read("MineVideoMinLevelUp_", data.MineVideoMinLevelUp_);
  read("DailyBoxRewardArray", data.DailyBoxRewardArray);
  return data;
}

std::optional<JsonDovoVazData> JsonDovoVazData::Read(std::string_view text) {
  const std::optional<Json> document = ReadObject(text, "switch");
  if (!document) return std::nullopt;

  std::optional<int> state;
  ReadKey(*document, "state", state);
  // A missing or refused state counts as on: the text "0" in quotes is no int and leaves the
  // videos on, while the number 0 turns them off.
  return JsonDovoVazData{state.value_or(kOn)};
}

void RefuseRemoteValue(std::string_view key, std::string_view why) {
  engine::LogError("The remote setting {} is ignored: {}", key, why);
}

}  // namespace deepworks
