// The two remote settings documents, as records whose fields are named like their keys. A key that
// holds the wrong type is logged and counts as absent; keys without a field are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace deepworks {

// The tuning document. GameConfigs says what each value means.
struct JsonData {
  using Number = std::optional<int>;
  using Numbers = std::optional<std::vector<int>>;

  // Logs a text that is no JSON object, and gives nothing.
  static std::optional<JsonData> Read(std::string_view text);

  Number NowExploreDataVideoTime;
  Number ExploreCount;
  Number ShowFlyRewardOpenLayer;
  Number RefreshAdminCDOpenMineLayer;
  Number VideoLevelUpOpenLayer;
  Number CheckVideoLevelUpTime;
  Number VideoLevelUpCD;
  Number DoubleRewardVideoDiamond;
  Number DoubleRewardVideoDiamondRefreshTime;
  Numbers ShowFlyRewardTime;
  Numbers DicVideoLevelUpMinKey;
  Numbers DicVideoLevelUpMaxKey;
  Numbers DicVideoLevelUpMinValue;
  Numbers DicVideoLevelUpMaxValue;
  Numbers MineVideoMaxLevelUp_;
  Numbers MineVideoMinLevelUp_;
  std::optional<std::vector<std::string>> DailyBoxRewardArray;
};

// The switch document.
struct JsonDovoVazData {
  static constexpr int kOn = 1;

  // Logs a text that is no JSON object, and gives nothing.
  static std::optional<JsonDovoVazData> Read(std::string_view text);

  // Any other state turns the rewarded videos off.
  int state = kOn;
};

// Logs that the value under the key is not used, and why.
void RefuseRemoteValue(std::string_view key, std::string_view why);

}  // namespace deepworks
