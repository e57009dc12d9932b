// The row type of each of the game's tables. docs/tables.md says where the rows come from.
#pragma once

#include <string>
#include <string_view>

#include "data/local_bean.h"

namespace deepworks {

// One layer depth, the same for every site.
struct MineLayerInfo_Item : LocalBean {
  static constexpr std::string_view data_file = "MineLayerInfo_Item";

  int Layer = 0;
  // The layer's factors on the diggers' level price and on their ability.
  std::string LevelUp;
  std::string WorkerAbility;
  std::string UnlockSpend;
  // 0 when the layer cannot be opened with diamonds.
  int UnlockDiamond = 0;
  int IsObstacle = 0;
  int RemoveObstaclesTime = 0;
  std::string RemoveObstaclesSpend;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("Layer", Layer);
    visit.NumberText("LevelUp", LevelUp);
    visit.NumberText("WorkerAbility", WorkerAbility);
    visit.NumberText("UnlockSpend", UnlockSpend);
    visit.Integer("UnlockDiamond", UnlockDiamond);
    visit.Integer("IsObstacle", IsObstacle);
    visit.Integer("RemoveObstaclesTime", RemoveObstaclesTime);
    visit.NumberText("RemoveObstaclesSpend", RemoveObstaclesSpend);
  }
};

// The fields that the three level tables share.
struct WorkerLevelRow : LocalBean {
  int Level = 0;
  std::string WorkerAbility;
  // The lift's table has no such column: there is one lift.
  int WorkerCount = 1;
  float MoveSpeed = 0;
  // The reward for reaching this level.
  int Diamond = 0;
  // The price of rising from this level to the next.
  std::string LevelUpSpend;

  void Columns(ColumnVisitor& visit, bool has_count = true) {
    visit.Integer("Level", Level);
    visit.NumberText("WorkerAbility", WorkerAbility);
    if (has_count) visit.Integer("WorkerCount", WorkerCount);
    visit.Float("MoveSpeed", MoveSpeed);
    visit.Integer("Diamond", Diamond);
    visit.NumberText("LevelUpSpend", LevelUpSpend);
  }
};

// One level of a layer's diggers.
struct MineWorker_Item : WorkerLevelRow {
  static constexpr std::string_view data_file = "MineWorker_Item";
};

// One level of the lift.
struct ElevatorWorker_Item : WorkerLevelRow {
  static constexpr std::string_view data_file = "ElevatorWorker_Item";

  void Columns(ColumnVisitor& visit) { WorkerLevelRow::Columns(visit, /*has_count=*/false); }
};

// One level of the storehouse.
struct WarehouseWorker_Item : WorkerLevelRow {
  static constexpr std::string_view data_file = "WarehouseWorker_Item";
};

// One prestige step of a site. The key repeats from site to site.
struct ResetGame_Item : LocalBean {
  static constexpr std::string_view data_file = "ResetGame_Item";

  int ResetCount = 0;
  std::string ResetSpend;
  int ResetMultiple = 0;
  int MineID = 0;
  int RewardDiamond = 0;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ResetCount", ResetCount);
    visit.NumberText("ResetSpend", ResetSpend);
    visit.Integer("ResetMultiple", ResetMultiple);
    visit.Integer("MineID", MineID);
    visit.Integer("RewardDiamond", RewardDiamond);
  }
};

// One site. Saved games depend on the order of the rows.
struct Mine_Item : LocalBean {
  static constexpr std::string_view data_file = "Mine_Item";

  int ID = 0;
  int Name = 0;
  int UnlockCurrency = 0;
  std::string UnlockValue;
  // The site's continent, whose gold it earns and spends.
  int UseCurrency = 0;
  std::string NormalMineLevelUpSpend;
  std::string NormalWarehouseWorkerLevelUpSpend;
  std::string NormalElevatorWorkerUpSpend;
  std::string Icon;
  // How many layers the site has.
  int MineLayer = 0;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.TextId("Name", Name);
    visit.Integer("UnlockCurrency", UnlockCurrency);
    visit.NumberText("UnlockValue", UnlockValue);
    visit.Integer("UseCurrency", UseCurrency);
    visit.NumberText("NormalMineLevelUpSpend", NormalMineLevelUpSpend);
    visit.NumberText("NormalWarehouseWorkerLevelUpSpend", NormalWarehouseWorkerLevelUpSpend);
    visit.NumberText("NormalElevatorWorkerUpSpend", NormalElevatorWorkerUpSpend);
    visit.String("Icon", Icon);
    visit.Integer("MineLayer", MineLayer);
  }
};

// One continent. Saved games depend on the order of the rows.
struct Mainland_Item : LocalBean {
  static constexpr std::string_view data_file = "Mainland_Item";

  int ID = 0;
  int Name = 0;
  // The list of its sites.
  std::string MineID;
  // The continent whose gold pays for this one, and whose sites must all be open first.
  int UnlockCurrency = 0;
  std::string UnlockValue;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.TextId("Name", Name);
    visit.String("MineID", MineID);
    visit.Integer("UnlockCurrency", UnlockCurrency);
    visit.NumberText("UnlockValue", UnlockValue);
  }
};

// One kind of manager.
struct Administrators_Item : LocalBean {
  static constexpr std::string_view data_file = "Administrators_Item";

  int ID = 0;
  std::string Name;
  std::string Icon;
  int SkillType = 0;
  int AdminLevel = 0;
  int SkillTime = 0;
  int SkillCD = 0;
  int SkillDes = 0;
  // A factor on speed or ability, or the fraction taken off a level's price.
  float SkillValue = 0;
  int ActorType = 0;
  std::string SkeletonSkin;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.String("Name", Name);
    visit.String("Icon", Icon);
    visit.Integer("SkillType", SkillType);
    visit.Integer("AdminLevel", AdminLevel);
    visit.Integer("SkillTime", SkillTime);
    visit.Integer("SkillCD", SkillCD);
    visit.TextId("SkillDes", SkillDes);
    visit.Float("SkillValue", SkillValue);
    visit.Integer("ActorType", ActorType);
    visit.String("SkeletonSkin", SkeletonSkin);
  }
};

// One role card.
struct RoleCard_Item : LocalBean {
  static constexpr std::string_view data_file = "RoleCard_Item";

  int ID = 0;
  int Quality = 0;
  int CellId = 0;
  int Actor = 0;
  std::string Icon;
  int Des = 0;
  std::string SkeletonSkin;
  std::string SkeletonIdle;
  std::string SkeletonWalkForward;
  std::string SkeletonWalkReverse;
  std::string SkeletonWork;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.Integer("Quality", Quality);
    visit.Integer("CellId", CellId);
    visit.Integer("Actor", Actor);
    visit.String("Icon", Icon);
    visit.TextId("Des", Des);
    visit.String("SkeletonSkin", SkeletonSkin);
    visit.String("SkeletonIdle", SkeletonIdle);
    visit.String("SkeletonWalkForward", SkeletonWalkForward);
    visit.String("SkeletonWalkReverse", SkeletonWalkReverse);
    visit.String("SkeletonWork", SkeletonWork);
  }
};

// One level of a role card. The key repeats for every level.
struct RoleCardLevel_Item : LocalBean {
  static constexpr std::string_view data_file = "RoleCardLevel_Item";

  int ID = 0;
  int Level = 0;
  // The copies needed at this level.
  int Count = 0;
  int SkillType = 0;
  float AdditionValue = 0;
  // Where the extra income bonus applies: -1 nowhere, 0 everywhere, or on that continent.
  int AdditionalRound = 0;
  float AdditionalAdditionalValue = 0;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.Integer("Level", Level);
    visit.Integer("Count", Count);
    visit.Integer("SkillType", SkillType);
    visit.Float("AdditionValue", AdditionValue);
    visit.Integer("AdditionalRound", AdditionalRound);
    visit.Float("AdditionalAdditionalValue", AdditionalAdditionalValue);
  }
};

// One level of a research node. The key repeats for every level.
struct ScienceCoin_Item : LocalBean {
  static constexpr std::string_view data_file = "ScienceCoin_Item";

  int ID = 0;
  std::string Icon;
  int Level = 0;
  int Spend = 0;
  int ActionType = 0;
  float ActionValue = 0;
  float ShowValue = 0;
  // The lists of the sites and of the actors that the step applies to.
  std::string ActionRound;
  std::string ActionActor;
  int Des = 0;
  // The node that must be researched first, or 0.
  int PrepositionID = 0;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.String("Icon", Icon);
    visit.Integer("Level", Level);
    visit.Integer("Spend", Spend);
    visit.Integer("ActionType", ActionType);
    visit.Float("ActionValue", ActionValue);
    visit.Float("ShowValue", ShowValue);
    visit.String("ActionRound", ActionRound);
    visit.String("ActionActor", ActionActor);
    visit.TextId("Des", Des);
    visit.Integer("PrepositionID", PrepositionID);
  }
};

// One entry of the diamond shop.
struct Shop_Item : LocalBean {
  static constexpr std::string_view data_file = "Shop_Item";

  int ID = 0;
  // A booster or a chest, as `ShopType` says.
  int ItemID = 0;
  int Num = 0;
  int DiamondPrice = 0;
  std::string GoldPrice;
  int ShopType = 0;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.Integer("ItemID", ItemID);
    visit.Integer("Num", Num);
    visit.Integer("DiamondPrice", DiamondPrice);
    visit.NumberText("GoldPrice", GoldPrice);
    visit.Integer("ShopType", ShopType);
  }
};

// One offer of the store.
struct Shop_Config : LocalBean {
  static constexpr std::string_view data_file = "Shop_Config";

  int ID = 0;
  std::string Des;
  int ShopType = 0;
  // The offer's product in `Shop_Point`.
  int pointID = 0;
  std::string Reward;
  std::string Icon;
  std::string Name;
  // 1 for a consumable product, 0 for a lasting one.
  int ConsumeType = 0;
  int IsHot = 0;
  int IsSuperValue = 0;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.String("Des", Des);
    visit.Integer("ShopType", ShopType);
    visit.Integer("pointID", pointID);
    visit.String("Reward", Reward);
    visit.String("Icon", Icon);
    visit.String("Name", Name);
    visit.Integer("ConsumeType", ConsumeType);
    visit.Integer("IsHot", IsHot);
    visit.Integer("IsSuperValue", IsSuperValue);
  }
};

// One product of the store.
struct Shop_Point : LocalBean {
  static constexpr std::string_view data_file = "Shop_Point";

  int ID = 0;
  std::string describe;
  std::string AndroidIDs;
  std::string IosIDs;
  float Price = 0;
  std::string PriceName;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.String("describe", describe);
    visit.String("AndroidIDs", AndroidIDs);
    visit.String("IosIDs", IosIDs);
    visit.Float("Price", Price);
    visit.String("PriceName", PriceName);
  }
};

// One booster.
struct StrengthenItem_Item : LocalBean {
  static constexpr std::string_view data_file = "StrengthenItem_Item";

  int ID = 0;
  std::string Name;
  std::string Icon;
  int Multiple = 0;
  // Seconds, or -10 for a booster that never runs out.
  int Time = 0;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.String("Name", Name);
    visit.String("Icon", Icon);
    visit.Integer("Multiple", Multiple);
    visit.Integer("Time", Time);
  }
};

// One chest.
struct BoxItem_Item : LocalBean {
  static constexpr std::string_view data_file = "BoxItem_Item";

  int ID = 0;
  int BoxType = 0;
  int Name = 0;
  // The odds as they are shown, and as they are drawn.
  std::string BoxDes;
  std::string BoxInfo;
  std::string Icon;
  int CardCount = 0;
  // The most different cards that one opening shows.
  int CellCount = 0;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.Integer("BoxType", BoxType);
    visit.TextId("Name", Name);
    visit.String("BoxDes", BoxDes);
    visit.String("BoxInfo", BoxInfo);
    visit.String("Icon", Icon);
    visit.Integer("CardCount", CardCount);
    visit.Integer("CellCount", CellCount);
  }
};

// One fixed set of cards that a chest can give.
struct BoxItemResult_Item : LocalBean {
  static constexpr std::string_view data_file = "BoxItemResult_Item";

  int ID = 0;
  int BoxType = 0;
  std::string BoxInfo;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.Integer("BoxType", BoxType);
    visit.String("BoxInfo", BoxInfo);
  }
};

// One reward item.
struct Item_Item : LocalBean {
  static constexpr std::string_view data_file = "Item_Item";

  int ID = 0;
  std::string Name;
  std::string Icon;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.String("Name", Name);
    visit.String("Icon", Icon);
  }
};

// One day of the login calendar.
struct DailyReward_Item : LocalBean {
  static constexpr std::string_view data_file = "DailyReward_Item";

  int Day = 0;
  int RewardItemID = 0;
  int Num = 0;
  int RewardType = 0;
  std::string BottomImage;
  std::string Icon;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("Day", Day);
    visit.Integer("RewardItemID", RewardItemID);
    visit.Integer("Num", Num);
    visit.Integer("RewardType", RewardType);
    visit.String("BottomImage", BottomImage);
    visit.String("Icon", Icon);
  }
};

// One expedition.
struct Explore_Item : LocalBean {
  static constexpr std::string_view data_file = "Explore_Item";

  int ID = 0;
  // Its grade.
  int Level = 0;
  int Time = 0;
  int RewardCount = 0;
  std::string RewardItem;
  std::string RewardWeight;
  std::string RoundRewardWeight;
  // The weight of its grade when an offer is drawn. The grade's last row sets it.
  int LevelWeight = 0;
  std::string GradeColor;
  std::string GradeBg;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.Integer("Level", Level);
    visit.Integer("Time", Time);
    visit.Integer("RewardCount", RewardCount);
    visit.String("RewardItem", RewardItem);
    visit.String("RewardWeight", RewardWeight);
    visit.String("RoundRewardWeight", RoundRewardWeight);
    visit.Integer("LevelWeight", LevelWeight);
    visit.String("GradeColor", GradeColor);
    visit.String("GradeBg", GradeBg);
  }
};

// One text in every language.
struct Language_Item : LocalBean {
  static constexpr std::string_view data_file = "Language_Item";

  int id = 0;
  std::string des;
  std::string english;
  std::string chinese;
  std::string traditionalchinese;
  std::string french;
  std::string german;
  std::string japanese;
  std::string italian;
  std::string spanish;
  std::string turkish;
  std::string arabic;
  std::string india;
  std::string portuguese;
  std::string korean;
  std::string russian;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("id", id);
    visit.String("des", des);
    visit.String("english", english);
    visit.String("chinese", chinese);
    visit.String("traditionalchinese", traditionalchinese);
    visit.String("french", french);
    visit.String("german", german);
    visit.String("japanese", japanese);
    visit.String("italian", italian);
    visit.String("spanish", spanish);
    visit.String("turkish", turkish);
    visit.String("arabic", arabic);
    visit.String("india", india);
    visit.String("portuguese", portuguese);
    visit.String("korean", korean);
    visit.String("russian", russian);
  }
};

// One language.
struct Language_Config : LocalBean {
  static constexpr std::string_view data_file = "Language_Config";

  int ID = 0;
  // Its `LanguageType`.
  int EnumIndex = 0;
  std::string Name;
  std::string NationalFlag;
  // A name under "Font/", or "Normal" for the default font.
  std::string Font;

  void Columns(ColumnVisitor& visit) {
    visit.Integer("ID", ID);
    visit.Integer("EnumIndex", EnumIndex);
    visit.String("Name", Name);
    visit.String("NationalFlag", NationalFlag);
    visit.String("Font", Font);
  }
};

}  // namespace deepworks
