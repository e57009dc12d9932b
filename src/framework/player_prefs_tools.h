// The game's only way to the preference store: typed reads and writes, and every key. Saved games
// hold these keys, so their texts never change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/prelude.h"

namespace deepworks::PlayerPrefsTools {

// Stores 1 or 0, then raises OnSaveData_Bool with the key. No other write raises anything.
void SetData(std::string_view key, bool value);
void SetData(std::string_view key, int value);
void SetData(std::string_view key, float value);
void SetData(std::string_view key, std::string value);
inline void SetData(std::string_view key, std::string_view value) {
  SetData(key, std::string(value));
}
// Without this a literal would be stored as true.
inline void SetData(std::string_view key, const char* value) { SetData(key, std::string(value)); }
// These two are stored as decimal text.
void SetData(std::string_view key, std::int64_t value);
void SetData(std::string_view key, double value);

// Each gives the fall-back for an absent key. An entry that cannot be read as the kind asked for is
// reported and dropped, and so is absent from then on.
bool GetBool(std::string_view key, bool fallback = false);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
// An empty text reads as 0.
double GetDouble(std::string_view key, double fallback = 0);
// Each also reports a number outside `least` to `most`, both included, and drops it as above.
int GetInt(std::string_view key, int fallback, int least, int most);
float GetFloat(std::string_view key, float fallback, float least, float most);
double GetDouble(std::string_view key, double fallback, double least, double most);

bool HasKey(std::string_view key);

// Writes true unless the flag is set already, so that its event is raised only once. True when it
// wrote.
bool SetOnce(std::string_view key);

// The installation and its options.
inline constexpr char FirstLoaginTime[] = "FirstLoaginTime";
inline constexpr char GameStartCount[] = "GameStartCount";
inline constexpr char IsShowRatePanel[] = "IsShowRatePanel";
inline constexpr char Option_Sound[] = "Option_Sound_";
inline constexpr char Option_Music[] = "Option_Music_";
inline constexpr char Option_Volume[] = "Option_Volume";
inline constexpr char Option_Touch[] = "Option_Touch";
inline constexpr char NowLanguage[] = "NowLanguage";
inline constexpr char Application_Quit_Time[] = "Application_Quit_Time_";

// Progress.
inline constexpr char MainlandData[] = "MainlandData_";
inline constexpr char MineData[] = "MineData_";
inline constexpr char FirstUnlockSixLayer[] = "FirstUnlockSixLayer";
inline constexpr char OnRoleCardUnlock[] = "OnRoleCardUnlock_";
inline constexpr char OnScienceCoinUnlock[] = "OnScienceCoinUnlock";
inline constexpr char OnRerollExpeditionsUnlock[] = "OnRerollExpeditionsUnlock";

// The player record.
inline constexpr char PlayerInfo_Diamond[] = "PlayerInfo_Diamond_";
inline constexpr char PlayerInfo_BoxItem[] = "PlayerInfo_BoxItem_";
inline constexpr char PlayerInfo_StrengthenItem[] = "PlayerInfo_StrengthenItem_";
inline constexpr char PlayerInfo_UseStrengthenItem[] = "PlayerInfo_UseStrengthenItem_";
inline constexpr char PlayerInfo_ListRoleCard[] = "PlayerInfo_ListRoleCard_";
inline constexpr char ListScienceCoinData[] = "ListScienceCoinData";
inline constexpr char ScienceCoinAttribute[] = "ScienceCoinAttribute";
inline constexpr char ListDailyRewardDay[] = "ListDailyRewardDay_";
inline constexpr char SelectExploreListData[] = "SelectExploreListData";
inline constexpr char RerollExpeditionsCDTime[] = "RerollExpeditionsCDTime_";
inline constexpr char DoubleRewardVideoCountToDay[] = "DoubleRewardVideoCountToDay";
inline constexpr char DoubleRewardVideoDiamonToDay[] = "DoubleRewardVideoDiamonToDay";
inline constexpr char DoubleRewardVideoDiamondRefreshTime[] = "DoubleRewardVideoDiamondRefreshTime";
inline constexpr char DailyVideoBoxIndex[] = "DailyVideoBoxIndex";
inline constexpr char DailyBoxRefreshDate[] = "DailyBoxRefreshDate";

// Gift packs.
inline constexpr char LimitedTimeGiftTime[] = "LimitedTimeGiftTime";
inline constexpr char IsBuyLimitedTimeGiftTime[] = "IsBuyLimitedTimeGiftTime";
inline constexpr char IsBuyStrengthenItemGift[] = "IsBuyStrengthenItemGift";
inline constexpr char IsBuyBoxItemGift[] = "IsBuyBoxItemGift";
inline constexpr char IsBuyScienceCoinItemGift[] = "IsBuyScienceCoinItemGift";
inline constexpr char IsBuyDiamondGift[] = "IsBuyDiamondGift";
inline constexpr char DiamondGiftDay[] = "DiamondGiftDay";

// Prefixes that are followed by ToDay().
inline constexpr char DailyBonusDiamondDay[] = "DailyBonusDiamondDay";
inline constexpr char IsBuyRewardBoxItemGift[] = "IsBuyRewardBoxItemGift";
inline constexpr char IsCanBuyRewardBoxGift[] = "IsCanBuyRewardBoxGift";
inline constexpr char RewardBoxItemGiftTime[] = "RewardBoxItemGiftTime";

// Prefixes that their owners follow with a day of their own.
inline constexpr char LoginDay[] = "LoginDay_";
inline constexpr char ToDayDiamondGiftDay[] = "ToDayDiamondGiftDay";
inline constexpr char ExploreCountByDay[] = "ExploreCountByDay";
inline constexpr char ShareDate[] = "ShareDate";
inline constexpr char VideoAdminCount[] = "VideoAdminCount";
inline constexpr char DailyFreeBoxIsCollect[] = "DailyFreeBoxIsCollect";
inline constexpr char DailyVideoBoxCollectCount[] = "DailyVideoBoxCollectCount";
inline constexpr char DailyVideoBoxVideoCount[] = "DailyVideoBoxVideoCount";

// Reserved: nothing reads these.
inline constexpr char DicLevelUpSpendPool[] = "DicLevelUpSpendPool_";
inline constexpr char DicWorkerAbilityPool[] = "DicWorkerAbilityPool_";
inline constexpr char DailyRewardDataKey[] = "DailyRewardDataKey_";

// "ToDay_" and the UTC date of the first call, as in "ToDay_2024-5-7". It stays the same for the
// rest of the process, also past midnight.
const std::string& ToDay();

inline std::string PlayerInfo_AddDoubleIncomeTimeValue() {
  return "PlayerInfo_AddDoubleIncomeTimeValue_";
}
inline std::string PlayerInfo_IncomeMultiple() { return "PlayerInfo_IncomeMultiple_"; }
inline std::string PlayerInfo_MaxDoubleIncomeTime() { return "PlayerInfo_MaxDoubleIncomeTime_"; }

// Keys of a continent: the current one, or the one given.
std::string PlayerInfo_Gold();
std::string PlayerInfo_GoldByMain(int mainland_id);
std::string PlayerInfo_ScienceCoin();
std::string GetPlayerInfo_ScienceCoin(int mainland_id);
std::string PlayerInfo_BuyScienceCoinCont();
std::string GetPlayerInfo_BuyScienceCoinCont(int mainland_id);
std::string PlayerInfo_ConsumeScienceCoin();
std::string GetPlayerInfo_ConsumeScienceCoin(int mainland_id);

// Keys of a site: the current one, or the one given.
std::string PlayerInfo_ResetGameCount();
std::string PlayerInfo__ResetGameCountByMine(int mine_id);
std::string PlayerInfo_DoubleIncomeTime();
std::string GetPlayerInfo_DoubleIncomeTime(int mine_id);
std::string MineOffLine();
std::string GetMineOffLine(int mine_id, int mainland_id);

// The done flag of a guide step, for the whole game or for the current site.
std::string GetGuideKey(int step_id, bool per_site);

}  // namespace deepworks::PlayerPrefsTools
