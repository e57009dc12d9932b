// The game's fixed numbers, names and lookup tables, and the few values that can change while the
// process runs. None of it is saved.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/types.h"
#include "economy/fixed_map.h"
#include "engine/core/color.h"
#include "framework/settings.h"
#include "framework/singletons.h"
#include "generated/text_ids.h"

namespace deepworks {

// The colour written as 0xRRGGBBAA.
constexpr Color Rgba(unsigned bits) {
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

// Constants are static, as in `GameConfigs::WorkTime`. What can change belongs to the one object,
// as in `GameConfigs::Instance().ExploreCount`, and outlasts a reload of the game.
class GameConfigs : public Singletons<GameConfigs> {
  static constexpr std::array kDiggerHirePrices = {100, 200, 400, 800, 3200};
  static constexpr std::array kCarrierHirePrices = {100, 500, 2500, 12500};

 public:
  using Range = std::array<int, 2>;

  static constexpr std::string_view ResourcesPath_Effect = "Prefab/Game/Effect/";
  static constexpr std::string_view ResourcesPath_UIView = "Prefab/Game/UI/View/";
  static constexpr std::string_view ResourcesPath_UIItem = "Prefab/Game/UI/Item/";
  static constexpr std::string_view ResourcesPath_Music = "Music/";
  static constexpr std::string_view ResourcesPath_Texture = "Texture/";
  static constexpr std::string_view ResourcesPath_ScenePrefab = "Prefab/Game/UI/MinePrefab/";
  static constexpr std::string_view ResourcesPath_UIAtlas = "UIAtlas/";

  static constexpr std::string_view GoldIcon = "UI_Icon_Cu02";
  static constexpr std::string_view DiamondIcon = "UI_Icon_Cu01";
  static constexpr std::string_view MineIcon = "UI_Icon_ZJM04";
  static constexpr std::string_view MainlandIcon = "UI_Map_Icon";
  static constexpr std::string_view ScienceCoinIcon = "ScienceCoinIcon";

  // Nominal figures of a site. Play takes its layers, abilities and speeds from the tables.
  static constexpr int MineLayer = 30;
  static constexpr int NormalMineWorkerAbility = 20;
  static constexpr int NormalElevtorWorkerAbility = 600;
  static constexpr int NormalWarehouseWorkerAbility = 1000;
  static constexpr int NormalMineWorkerMoveSpeed = 2;
  static constexpr int NormalElevtorWorkerMoveSpeed = 1;
  static constexpr int NormalWarehouseWorkerMoveSpeed = 10;

  // Seconds. The double-income times are those before any research.
  static constexpr float MoveIntervalTime = 0.1f;
  static constexpr int WorkTime = 4;
  static constexpr int NormalAddDoubleIncomeTimeValue = 14400;
  static constexpr int NormalMaxDoubleIncomeTime = 72000;
  static constexpr int MaxDoubleUpTime = NormalMaxDoubleIncomeTime;
  static constexpr int NormalRerollExpeditionsCDTime = 86400;

  // The gold that opens research, and the prices of a first research coin.
  static constexpr double UnlockScienceCoinSpendGold = 2.88e18;
  static constexpr double ScienceCoinNormalGoldPrice = 8.47e15;
  static constexpr int ScienceCoinNormalDiamondPrice = 200;

  // Each day's share reward and free video hires.
  static constexpr int ShareRewardDiamond = 50;
  static constexpr int VideoAdminCount = 3;

  // Text ids.
  static constexpr int Tip_LackOfDiamonds = 1249;
  static constexpr int Tip_NoMoreViedo = 1250;
  static constexpr int Tip_NoGold = 1251;
  static constexpr int Tip_BuySuccesd = 1252;
  static constexpr int Tip_FailedPurchase = 1254;
  // The research coins are the items that follow this one, in the order of their continents.
  static constexpr int ItemBeforeScienceCoins = 4002;
  // By continent.
  static constexpr auto DicScienceCoinName = MapOf<int, int>({{1, text::kResearchCoinHighlands},
                                                              {2, text::kResearchCoinCoast},
                                                              {3, text::kResearchCoinShelf}});
  static constexpr auto DicActorName = MapOf<ActorType, int>({
      {ActorType::ElevatorWorker, text::kLift},
      {ActorType::WarehouseWorker, text::kStorehouse},
      {ActorType::MiningArea, text::kDiggers},
  });
  static constexpr auto DicAdminLevelName = MapOf<AdminLevel, int>({
      {AdminLevel::Implement, text::kRankImplement},
      {AdminLevel::Primary, text::kRankPrimary},
      {AdminLevel::Senior, text::kRankSenior},
  });
  static constexpr auto DicGradeName = MapOf<GradeType, int>({
      {GradeType::Normal, text::kGradeNormal},
      {GradeType::Rare, text::kGradeRare},
      {GradeType::Epic, text::kGradeEpic},
      {GradeType::Legend, text::kGradeLegend},
  });
  static constexpr auto DicExpeditionName = MapOf<GradeType, int>({
      {GradeType::Normal, text::kExpeditionNormal},
      {GradeType::Rare, text::kExpeditionRare},
      {GradeType::Epic, text::kExpeditionEpic},
      {GradeType::Legend, text::kExpeditionLegend},
  });

  static constexpr auto DicAdminSkillIcon = MapOf<SkillType, std::string_view>({
      {SkillType::LevelUpCost, "UI_Icon_Skill03"},
      {SkillType::MoveSpeed, "UI_Icon_Skill01"},
      {SkillType::WorkerAbility, "UI_Icon_Skill05"},
      {SkillType::WorkSpeed, "UI_Icon_Skill04"},
  });
  // By the booster's multiple.
  static constexpr auto DicStrengthenItemIcon = MapOf<int, std::string_view>({
      {2, "UI_Icon_daoju01"},
      {4, "UI_Icon_daoju02"},
      {10, "UI_Icon_daoju03"},
      {50, "UI_Icon_daoju04"},
  });
  // The chest of each grade.
  static constexpr auto DicCardIcon = MapOf<GradeType, std::string_view>({
      {GradeType::Normal, "UI_ICON_bx1"},
      {GradeType::Rare, "UI_ICON_bx2"},
      {GradeType::Epic, "UI_ICON_bx3"},
      {GradeType::Legend, "UI_ICON_bx4"},
  });
  // The background of a card's tile.
  static constexpr auto DicBgImageName = MapOf<GradeType, std::string_view>({
      {GradeType::Normal, "UI_shoucang_11"},
      {GradeType::Rare, "UI_shoucang_10"},
      {GradeType::Epic, "UI_shoucang_09"},
      {GradeType::Legend, "UI_shoucang_08"},
  });
  static constexpr auto DicGradeColor = MapOf<GradeType, Color>({
      {GradeType::Normal, Rgba(0xDEDFDEFF)},
      {GradeType::Rare, Rgba(0x6BA2FFFF)},
      {GradeType::Epic, Rgba(0xEF41EFFF)},
      {GradeType::Legend, Rgba(0xFFBA39FF)},
  });
  static constexpr auto DicAdminLevelColor = MapOf<AdminLevel, Color>({
      {AdminLevel::Primary, Rgba(0x30D7E7FF)},
      {AdminLevel::Senior, Rgba(0xF7D534FF)},
      {AdminLevel::Implement, Rgba(0x5CD83BFF)},
  });

  // Each continent's factor on the prices of levels, layers and obstacles, and its starting gold.
  static constexpr auto DicMainlandUnlockSpend = MapOf<int, float>({{1, 1}, {2, 1.2f}, {3, 1.5f}});
  static constexpr auto DicNormalGoldByMainland = MapOf<int, double>({{1, 10}, {2, 13}, {3, 15}});
  // The gold prices of an actor's first hires.
  static constexpr auto DicCreateAdminSpend = MapOf<ActorType, std::span<const int>>({
      {ActorType::MiningArea, kDiggerHirePrices},
      {ActorType::ElevatorWorker, kCarrierHirePrices},
      {ActorType::WarehouseWorker, kCarrierHirePrices},
  });
  // The weight of each manager of the rank in a hire bought with gold.
  static constexpr auto DicAdminWeight = MapOf<AdminLevel, int>({
      {AdminLevel::Implement, 3},
      {AdminLevel::Senior, 4},
      {AdminLevel::Primary, 5},
  });

  // The kinds of the flying rewards, in turn.
  static constexpr std::array ListFlyReward = {1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0};
  // The free chest and the two video chests of each day of the daily chests' cycle.
  static constexpr std::array ListDailyFreeBoxReward = {2002, 2001, 2001, 2001};
  static constexpr std::array<std::array<int, 2>, 4> ListDailyVideoBoxReward = {
      {{2004, 2002}, {2002, 2001}, {2002, 2001}, {2002, 2001}}};
  // The videos that a video chest takes.
  static constexpr auto DicDailyBoxVideoCount = MapOf<GradeType, int>({
      {GradeType::Normal, 3},
      {GradeType::Rare, 3},
      {GradeType::Epic, 3},
      {GradeType::Legend, 3},
  });
  // The steps of a day's `DailyBoxRewardArray` that belong to each video chest: one paid by each
  // video but the last, and the chest itself, which the last pays.
  static constexpr int DailyBoxStepsPerChest = 3;
  // The weights of the three counts of `MineVideoMaxLevelUp` and of `MineVideoMinLevelUp`.
  static constexpr std::array MineVideoLevelUpWeight = {6, 3, 1};

  // Whether anything is sold for real money.
  static bool IsOpenPurchase() { return Settings::Instance().purchases; }

  // The place of the next flying reward in `ListFlyReward`.
  int NowFlyRewardIndex = 0;

  // The remote settings may overwrite everything from here on.
  // Whether rewarded videos are shown.
  bool isOpenDovoVazSDK = true;

  // The seconds that a video cuts from an expedition, and the expeditions of a day.
  int NowExploreDataVideoTime = 3600;
  int ExploreCount = 5;

  // The layers whose opening brings the flying reward, the video level-up and the video that ends
  // a manager's cooldown.
  int ShowFlyRewardOpenLayer = 4;
  int VideoLevelUpOpenLayer = 4;
  int RefreshAdminCDOpenMineLayer = 5;

  // The ticks before a flying reward: after one that was missed, and after one that was tapped.
  std::array<int, 2> ShowFlyRewardTime = {20, 40};

  // The rewards between the daily chests' videos, for each day of the cycle: "kind,item,count;...".
  std::array<std::string, 4> DailyBoxRewardArray = {
      "5,3001,1;1,0,50;2,2004,1;1,0,30;0,0,300;2,2002,1",
      "5,3001,1;4,4003,5;2,2002,1;5,3001,1;0,0,300;2,2001,1",
      "1,0,50;5,3001,1;2,2002,1;5,3001,1;0,0,300;2,2001,1",
      "5,3001,1;1,0,50;2,2002,1;1,0,30;0,0,300;2,2001,1",
  };

  // The ticks counted before a video level-up is offered.
  int CheckVideoLevelUpTime = 30;
  int VideoLevelUpCD = 60;
  // The lift and the storehouse get [least, most] levels from the first entry whose [from, to] has
  // their level strictly inside it. A `to` of -1 is the last level.
  std::vector<std::pair<Range, Range>> DicVideoLevelUp = {
      {{0, 301}, {3, 5}},
      {{300, 501}, {1, 3}},
      {{500, -1}, {1, 1}},
  };
  // The levels that the deepest open layer may get, and those of the layer above it. Neither is
  // empty, nor longer than `MineVideoLevelUpWeight`.
  std::vector<int> MineVideoMaxLevelUp = {1, 2, 3};
  std::vector<int> MineVideoMinLevelUp = {3, 4, 5};

  // The diamond bonus of the double-income videos, and the seconds until it can be earned again.
  int DoubleRewardVideoDiamond = 50;
  int DoubleRewardVideoDiamondRefreshTime = 86400;
};

}  // namespace deepworks
