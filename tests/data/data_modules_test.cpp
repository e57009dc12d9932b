/*
 * Checks how packed table rows become the items that data modules hand out, and how odd, repeated
 * or damaged rows are treated. A typical test packs rows with SetTable, builds a module on the
 * fixture's table manager and compares lookups with entries of its listData. Tests that go through
 * the registry either register a module built on those tables or call RegisterDataModule, which
 * reads the asset files instead. Research bonuses, the player and the registry are singletons, so
 * a test sets them before asking for a value that depends on them.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "data/data_module_manager.h"
#include "data/language_module.h"
#include "data/local_model.h"
#include "data/production_modules.h"
#include "data/reward_modules.h"
#include "data/shop_modules.h"
#include "data/text_names.h"
#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "economy/player_info.h"
#include "engine/assets/asset_store.h"
#include "engine/device/random.h"
#include "engine/preferences.h"
#include "framework/language/language_manager.h"
#include "generated/text_ids.h"
#include "packer/table_writer.h"
#include "support/stage.h"

namespace deepworks {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class DataModules : public test::Stage {
 protected:
  // Gives a table these rows. It must come before the table's first use.
  template <typename Row>
  void SetTable(const std::vector<Row>& rows) {
    // The key has to be the path that the manager hands to its loader, hence GetDbFileName and not
    // the bare file name.
    files_[LocalModelBase::GetDbFileName(Row::data_file)] = packer::TableWriter::Pack(rows);
  }

  static ScienceCoinAttribute& Bonuses() { return Playerinfo::Instance().ScienceCoinAttribute; }
  static DataModuleManger& Registry() { return DataModuleManger::Instance(); }

  // The loader looks into files_ when a table is first wanted, not when the manager is built. That
  // matters because files_ is declared below and does not exist yet while this member is
  // initialised.
  LocalModelManager tables{[this](const std::string& path) {
    auto file = std::make_shared<Bytes>();
    file->data = files_.at(path);
    return file;
  }};

 private:
  StringMap<std::string> files_;
};

MineWorker_Item Level(int level, int diamond, const char* ability = "1") {
  return {{.Level = level, .WorkerAbility = ability, .Diamond = diamond, .LevelUpSpend = "2.5e30"}};
}

TEST_F(DataModules, LevelsFormDiamondTiers) {
  // The row type is spelled out because a braced list gives the template nothing to deduce it
  // from.
  SetTable<MineWorker_Item>(
      {Level(1, 9), Level(2, 5), Level(3, -1), Level(4, 0), Level(5, 10), Level(3, 0, "12.5")});
  const MineWorkerDataModule levels(tables);

  // A tier ends at a level with a positive diamond count and starts where the last one ended.
  // Levels 2 and 5 end tiers here, giving 1 to 2 for 5 diamonds and 2 to 5 for 10. The 9 on level
  // 1 ends no tier, and neither do the counts of -1 and 0.
  EXPECT_THAT(levels.DicRewardDiamondLevel,
              ElementsAre(Pair(1, ElementsAre(1, 2)), Pair(2, ElementsAre(2, 5))));
  EXPECT_THAT(levels.DicRewardDiamondValue, ElementsAre(Pair(1, 5), Pair(2, 10)));
  EXPECT_EQ(levels.MaxLevel, 3) << "the last row's level, not the highest";
  EXPECT_EQ(levels.GetDataByLevel(3)->WorkerAbility(), 12.5) << "the later row";
  EXPECT_EQ(levels.GetDataByLevel(1)->LevelUpSpend(), 2.5e30);
  EXPECT_EQ(levels.GetDataByLevel(6), nullptr);
}

TEST_F(DataModules, AMalformedCellIsLoggedAndTheRestOfItsRowKept) {
  // A decimal comma makes the cell unreadable as a number. It reads as 0 with one problem logged,
  // while the spend cell of the same row keeps its value.
  SetTable<MineWorker_Item>({Level(1, 0, "1,5")});
  const MineWorkerDataModule levels(tables);
  EXPECT_EQ(levels.GetDataByLevel(1)->WorkerAbility(), 0);
  EXPECT_EQ(levels.GetDataByLevel(1)->LevelUpSpend(), 2.5e30);
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("1,5")));

  // The logged text is limited to 40 characters, and the line break and the non-ASCII byte each
  // become a question mark. That leaves 1, two question marks and 37 of the 5000 x's.
  LogMalformedCell("1\n\xFF" + std::string(5000, 'x'));
  EXPECT_THAT(TakeProblems(), ElementsAre(testing::ContainsRegex("\"1[?][?]x{37}\"$")));
}

TEST_F(DataModules, RepeatedKeysAreToldApartByTheirGroup) {
  SetTable<ResetGame_Item>({{.ResetCount = 0, .ResetSpend = "0", .MineID = 1},
                            {.ResetCount = 0, .ResetSpend = "0", .MineID = 2},
                            {.ResetCount = 0, .ResetSpend = "0", .MineID = 2}});
  const ResetGameDataModule steps(tables);
  // The mine and the count together form the key. Rows 1 and 2 of the list share mine 2 and count
  // 0, and the first of them wins, unlike the research table below, where the later row does.
  EXPECT_EQ(steps.GetDataByCount(2, 0), &steps.listData[1]) << "the earlier row";
  EXPECT_EQ(steps.GetDataByCount(2, 1), nullptr);
  EXPECT_EQ(steps.GetDataByCount(3, 0), nullptr);

  SetTable<RoleCardLevel_Item>(
      {{.ID = 7, .Level = 0, .AdditionalRound = -1}, {.ID = 7, .Level = 1, .AdditionalRound = 0}});
  const RoleCardLevelDataModule cards(tables);
  // A round of 0 counts as an additional round, and -1 stands for none, so the test must be for a
  // negative number and not for zero.
  EXPECT_FALSE(cards.GetDataByLevel(7, 0)->IsAdditional);
  EXPECT_TRUE(cards.GetDataByLevel(7, 1)->IsAdditional);
  EXPECT_EQ(cards.GetDataByLevel(8, 0), nullptr);

  SetTable<ScienceCoin_Item>(
      {{.ID = 4, .Level = 1, .ActionRound = "3"}, {.ID = 4, .Level = 1, .ActionActor = "0,2,"}});
  const ScienceCoinDataModule research(tables);
  const ScienceCoinDataItem& later = *research.GetDataByLevel(4, 1);
  // The trailing comma adds no third actor. The round list stays empty because the later row
  // replaces the earlier one whole, so the 3 in the first row is not merged in.
  EXPECT_THAT(later.listActionActor,
              ElementsAre(ActorType::MiningArea, ActorType::WarehouseWorker));
  EXPECT_THAT(later.listActionRound, IsEmpty());
  EXPECT_EQ(research.GetDataByLevel(4, 2), nullptr);
  EXPECT_EQ(research.GetDataByLevel(5, 1), nullptr);
}

TEST_F(DataModules, ManagersAreSearchedActorByActor) {
  SetTable<Administrators_Item>({{.ID = 1, .AdminLevel = 1, .ActorType = 2},
                                 {.ID = 2, .AdminLevel = 1, .ActorType = 0},
                                 {.ID = 2, .AdminLevel = 0, .ActorType = 2}});
  const AdministratorsDataModule admins(tables);
  // The warehouse rows, whose actor opens the table, are searched before those of the mining area.
  // ID 2 therefore gives the third row, although the second has the same ID and comes earlier.
  EXPECT_EQ(admins.GetDataByID(2), &admins.listData[2]);
  EXPECT_EQ(admins.GetDataByID(2, ActorType::MiningArea), &admins.listData[1]);
  EXPECT_EQ(admins.GetDataByID(2, ActorType::ElevatorWorker), nullptr);
  EXPECT_THAT(admins.GetDataByGrade(ActorType::WarehouseWorker, AdminLevel::Senior),
              ElementsAre(admins.listData.data()));
}

TEST_F(DataModules, PricesFollowTheContinentAndResearch) {
  SetTable<MineLayerInfo_Item>({{.Layer = 5,
                                 .LevelUp = "2",
                                 .WorkerAbility = "3",
                                 .UnlockSpend = "1000",
                                 .IsObstacle = 2,
                                 .RemoveObstaclesSpend = "3"}});
  SetTable<ResetGame_Item>({{.ResetSpend = "10"}});
  const MineLayerInfoDataModule layers(tables);
  const ResetGameDataModule steps(tables);
  // Both factors are exact in binary, so the expected prices below carry no rounding error from
  // them.
  Bonuses().RemoveObsSpend = 0.5f;
  Bonuses().ResetGameSpend = 0.75f;

  const MineLayerInfoDataItem& layer = *layers.GetDataByLayer(5);
  EXPECT_EQ(layer.LevelUp(), 2);
  EXPECT_EQ(layer.WorkerAbility(), 3);
  // The cell holds 2, which does not count as a yes.
  EXPECT_FALSE(layer.IsObstacle);
  // The argument is the continent, and the third one multiplies by 1.5. The second multiplies by
  // 1.2, held as about 1.20000005, so 1000 becomes slightly more than 1200 and rounding up adds a
  // whole unit.
  EXPECT_EQ(layer.UnlockSpend(3), 1500);
  EXPECT_EQ(layer.UnlockSpend(2), 1201) << "1.2 in single precision is a little more than 1.2";
  EXPECT_EQ(layer.RemoveObstaclesSpend(3), 3) << "2.25, rounded up";
  // 10 times 0.75 keeps its fraction, as this price is not rounded up like those of the layers.
  EXPECT_EQ(steps.listData[0].ResetSpend(), 7.5);
}

TEST_F(DataModules, AManagersSkillFollowsTheResearchOfItsActor) {
  constexpr ActorType kLift = ActorType::ElevatorWorker;
  // Each bonus gets a different factor, so a skill that picked up the wrong one would show a wrong
  // product.
  Bonuses().DicAdmiMoveSpeed.Set(kLift, 1.1f);
  Bonuses().DicAdmiLevelUpSpend.Set(kLift, 2);
  Bonuses().DicAdmiWorkSpeed.Set(kLift, 3);
  Bonuses().DicAdmiWorkAbility.Set(kLift, 4);
  Bonuses().DicAdmiSkillTime.Set(kLift, 1.5f);
  Bonuses().DicAdmiCDTime.Set(kLift, 0.8f);

  struct Case {
    int actor;
    int skill;
    float in_table;
    float value;
  };
  // Actor 0 has no bonus set for its skill, so its two rows show the rounding alone: two decimals,
  // with exact halves going to the even digit, 0.125 to 0.12 and 0.375 to 0.38. For actor 1 the
  // skill type picks the factor, as in 1.5 times 1.1 for type 0 and 2 times 4 for type 3. Type 4
  // has no factor and is just rounded.
  const Case cases[] = {{0, 3, 0.125f, 0.12f}, {0, 3, 0.375f, 0.38f}, {1, 0, 1.5f, 1.65f},
                        {1, 1, 0.25f, 0.5f},   {1, 2, 2, 6},          {1, 3, 2, 8},
                        {1, 4, 1.234f, 1.23f}};
  for (const Case& c : cases) {
    const Administrators_Item row{
        .SkillType = c.skill, .SkillValue = c.in_table, .ActorType = c.actor};
    EXPECT_EQ(AdministratorsDataItem(row).GetSkillValue(), c.value);
  }

  const Administrators_Item digger{.SkillCD = 600};
  const Administrators_Item lift{.SkillTime = 5, .SkillCD = 100, .ActorType = 1};
  EXPECT_EQ(AdministratorsDataItem(digger).SkillCD(), 480);
  EXPECT_EQ(AdministratorsDataItem(lift).SkillCD(), 60);
  // 5 times 1.5 is 7.5, and the fraction is dropped.
  EXPECT_EQ(AdministratorsDataItem(lift).SkillTime(), 7);
}

TEST_F(DataModules, OnlyARunningSpeedSkillSpeedsWorkersUp) {
  SetTable<Administrators_Item>(
      {{.ID = 1, .SkillType = 0, .SkillTime = 9, .SkillCD = 9, .SkillValue = 3},
       {.ID = 2, .SkillType = 2, .SkillTime = 9, .SkillValue = 3}});
  // The managers built below are given IDs and no table, so their rows must be in the registry
  // before their skills are used.
  Registry().Register(std::make_unique<AdministratorsDataModule>(tables));
  const WorkerLevelRow row{.WorkerAbility = "1", .MoveSpeed = 2, .LevelUpSpend = "1"};
  const WorkerDataItem level(row);
  Administrators runner(1, 1, true, 0, ActorType::MiningArea);
  Administrators loader(2, 2, true, 0, ActorType::MiningArea);
  // Both skills have to be running. Otherwise the unchanged speed under the loader would prove
  // nothing about its skill type.
  ASSERT_TRUE(runner.OnUseSkill() && loader.OnUseSkill());

  // The base speed of 2 is multiplied by the skill value of 3. Once the remaining skill time is 0,
  // the same manager leaves the speed at 2.
  EXPECT_EQ(level.GetMoveSpeed(&runner), 6);
  EXPECT_EQ(level.GetMoveSpeed(&loader), 2);
  EXPECT_EQ(level.GetMoveSpeed(nullptr), 2);
  runner.SetSkillTime(0);
  EXPECT_EQ(level.GetMoveSpeed(&runner), 2);
}

TEST_F(DataModules, TheCurrentPrestigeStepFollowsThePlayer) {
  Registry().RegisterDataModule();
  Playerinfo::Instance().SetResetGameCount(2);
  const ResetGameDataModule& steps = *GetDataModule<ResetGameDataModule>();
  EXPECT_EQ(steps.GetNowMineNowResetGameData()->Data.ResetCount, 2);
  // The player is at mine 1 with two resets done, so the next step is the row for mine 1 and count
  // 3.
  EXPECT_EQ(steps.GetNowMineNextRestGameData(), steps.GetDataByCount(1, 3));
}

TEST_F(DataModules, ALaterLanguageRowReplacesAnEarlierOneInItsPlace) {
  SetTable<Language_Item>({{.id = 1, .english = "old"}, {.id = 1, .english = "new"}});
  SetTable<Language_Config>({{.ID = 1, .EnumIndex = 11, .Font = "Normal"},
                             {.ID = 2, .EnumIndex = 0, .Font = "Normal"},
                             {.ID = 3, .EnumIndex = 11, .Font = "Korean"}});
  const LanguageDataModule languages(tables);

  EXPECT_EQ(languages.GetDataByID(1)->english, "new");
  // The map keeps the order in which languages first appeared. Korean stays in front though its
  // entry now points to the third row, and its font is taken from that row too.
  EXPECT_THAT(languages.dicLanguageConfig,
              ElementsAre(Pair(LanguageType::Korean, &languages.listData[2]),
                          Pair(LanguageType::English, &languages.listData[1])));
  EXPECT_EQ(LanguageManager::DicFont().at(LanguageType::Korean)->path, "Font/Korean");
  // The font name Normal selects the default font instead of a path under Font.
  EXPECT_EQ(LanguageManager::DicFont().at(LanguageType::English),
            TheEngine().Assets().DefaultFont());
}

TEST(Cells, EachListHasItsOwnRuleForOddPieces) {
  EXPECT_THAT(*ParseOfferRewards("2001,2,3,180;"),
              ElementsAre(FieldsAre(2001, RewardType::Box, 3, 180.f)));
  // Pieces with two or four fields are skipped, which leaves the one with three. A piece with the
  // right number of fields but an unreadable number fails the whole cell, as the last line shows.
  EXPECT_THAT(*ParseBoxOdds("1,2;0.5,2,1;1,1,1,1;"),
              ElementsAre(FieldsAre(0.5f, GradeType::Epic, 1)));
  // The empty piece in front is skipped and the third field is ignored.
  EXPECT_THAT(*ParseCardCopies(";1002,2,ignored"), ElementsAre(Pair(1002, 2)));
  EXPECT_THAT(*ParseRewardTriples("2,-1,1||"), ElementsAre(ElementsAre(2, -1, 1)));
  EXPECT_THAT(*ParseWeightedRewards("1,2,3,4,5;"), ElementsAre(FieldsAre(1, 2, 3, 4, 5)));
  EXPECT_THAT(*ParseWeightedGroups("1,2,3,4,5;1,2,3,4,5||1,2,3,4,5"),
              ElementsAre(SizeIs(2), SizeIs(1)));
  // A trailing semicolon, which the plain list of weighted rewards accepts, gives no result here.
  EXPECT_FALSE(ParseWeightedGroups("1,2,3,4,5;"));
  EXPECT_FALSE(ParseOfferRewards("1,2,3"));
  EXPECT_FALSE(ParseBoxOdds("half,2,1"));
}

TEST_F(DataModules, OffersFindTheirProducts) {
  SetTable<Shop_Config>({{.ID = 1, .pointID = 99, .ConsumeType = 1},
                         {.ID = 2, .pointID = 20, .ConsumeType = 1, .IsHot = 1, .IsSuperValue = 2},
                         {.ID = 3, .pointID = 10, .ConsumeType = 2},
                         {.ID = 4, .pointID = 10, .ConsumeType = 0}});
  SetTable<Shop_Point>({{.ID = 10, .AndroidIDs = "a10", .IosIDs = "i10"},
                        {.ID = 20, .AndroidIDs = "a20", .IosIDs = "i20"}});
  const ShopConfigModule store(tables);

  // Offer 1 is left out because no product has ID 99, and offer 3 because of its consume type 2.
  // Each entry holds the consume type as text and then the product ID of the chosen platform.
  EXPECT_THAT(store.GetConsumeItemID(true),
              ElementsAre(ElementsAre("1", "a20"), ElementsAre("0", "a10")));
  EXPECT_EQ(store.GetConsumeItemID(false)[0][1], "i20");
  // Offers 3 and 4 share product 10, and the first one is returned. The search goes by the Android
  // ID, so the iOS ID of the same product finds nothing.
  EXPECT_EQ(store.GetConfigDataByProductID("a10")->Data.ID, 3);
  EXPECT_EQ(store.GetConfigDataByProductID("i10"), nullptr);
  EXPECT_TRUE(store.GetConfigDataByID(2)->IsHot);
  EXPECT_FALSE(store.GetConfigDataByID(2)->IsSuperValue);
}

TEST_F(DataModules, ExpeditionsAreDrawnByTheWeightOfTheirGrade) {
  SetTable<Explore_Item>({{.ID = 0, .Level = 3, .LevelWeight = 50},
                          {.ID = 1, .Level = 2, .LevelWeight = -5},
                          {.ID = 2, .Level = 0, .LevelWeight = 100},
                          {.ID = 3, .Level = 1, .RewardWeight = "1,0,1,1,2", .LevelWeight = 1},
                          {.ID = 4, .Level = 0, .LevelWeight = 3}});
  const ExploreDataModule trips(tables);

  std::map<int, int> drawn;
  // Grade 0 weighs 3, from its last row and not the 100 of its first, and grade 1 weighs 1. Of
  // 8000 draws about 6000 go to grade 0, split evenly between trips 2 and 4, and 2000 to trip 3.
  // The negative weight of trip 1 never wins a draw.
  for (const ExploreDataItem* trip : trips.GetRoundList(8000)) ++drawn[trip->Data.ID];
  // The standard deviation of these counts is at most about 43, so a margin of 200 is more than
  // four and a half of them.
  const auto about = [](int count) {
    return testing::AllOf(testing::Gt(count - 200), testing::Lt(count + 200));
  };
  EXPECT_THAT(drawn, ElementsAre(Pair(2, about(3000)), Pair(3, about(2000)), Pair(4, about(3000))));

  EXPECT_EQ(trips.GetDataByID(0), nullptr);
  EXPECT_THAT(trips.GetGuideList(), ElementsAre(trips.listData.data()));
  EXPECT_NE(trips.GetDataByID(3)->GetRewardWeightByItemType(0), nullptr);
  EXPECT_EQ(trips.GetDataByID(3)->GetRewardWeightByItemType(1), nullptr);
}

TEST_F(DataModules, NothingIsDrawnFromNothing) {
  SetTable<Explore_Item>({{.ID = 1}});
  const ExploreDataModule trips(tables);
  // With a total weight of 0 the list comes back empty, not filled with three null pointers.
  EXPECT_THAT(trips.GetRoundList(3), IsEmpty());
  EXPECT_THAT(trips.GetGuideList(), IsEmpty());

  SetTable<BoxItemResult_Item>({{.ID = 1, .BoxType = 1}});
  const BoxItemResultDataModule results(tables);
  EXPECT_EQ(results.GetRangeData(GradeType::Rare), results.listData.data());
  EXPECT_EQ(results.GetRangeData(GradeType::Epic), nullptr);
  EXPECT_FALSE(results.GetGuideBox());
}

TEST_F(DataModules, AClaimedDayStaysClaimed) {
  SetTable<DailyReward_Item>({{.Day = 2}, {.Day = 3}});
  // The module is a temporary and is gone after this statement, so the claim can reach the next
  // module only through the preferences, under a key that ends in the day.
  DailyRewardDataModule(tables).GetDataByDay(3)->SetIsReward(true);

  EXPECT_EQ(TheEngine().Prefs().GetInt("DailyRewardDataKey_isReward_3"), 1);
  DailyRewardDataModule calendar(tables);
  EXPECT_TRUE(calendar.GetDataByDay(3)->IsReward());
  EXPECT_FALSE(calendar.GetDataByDay(2)->IsReward());
}

TEST_F(DataModules, TheRegistryTellsModulesOfTheirComingAndGoing) {
  struct Probe : DataModuleBase {
    Probe(std::string& calls, char mark) : DataModuleBase("Probe"), calls(calls), mark(mark) {}
    void OnRegister() override { calls += {'+', mark}; }
    void OnUnregister() override { calls += {'-', mark}; }
    std::string& calls;
    char mark;
  };
  std::string calls;
  // Both probes bear the same name, so registering the second removes the first, which is told
  // before the newcomer is. The second ClearAll finds an empty registry and calls nobody.
  Registry().Register(std::make_unique<Probe>(calls, 'a'));
  Registry().Register(std::make_unique<Probe>(calls, 'b'));
  Registry().ClearAll();
  Registry().ClearAll();
  EXPECT_EQ(calls, "+a-a+b-b");
}

TEST_F(DataModules, EachRegistrationReadsTheTablesAnew) {
  EXPECT_EQ(GetDataModule<ItemDataModule>(), nullptr);
  Registry().RegisterDataModule();
  const auto* const card = GetDataModule<RoleCardLevelDataModule>()->GetDataByLevel(1011, 0);
  EXPECT_EQ(card->DataTemp()->ActorType, ActorType::ElevatorWorker);
  EXPECT_THAT(GetDataModule<BoxItemResultDataModule>()->GetGuideBox()->ListResult,
              testing::Not(IsEmpty()));

  Registry().ClearAll();
  EXPECT_EQ(GetDataModule<ItemDataModule>(), nullptr);
  EXPECT_EQ(card->Data.ID, 1011) << "items outlast the teardown";

  WriteAsset("Pack/ExcelData/Item_Item", packer::TableWriter::Pack<Item_Item>({{.ID = 9}}));
  // The store may still hold the bytes it loaded before, so they are released to make the next
  // registration read the new file.
  TheEngine().Assets().ReleaseUnused();
  Registry().RegisterDataModule();
  EXPECT_NE(GetDataModule<ItemDataModule>()->GetDataByID(9), nullptr);
}

TEST_F(DataModules, TextsAreFoundByConstantAndByName) {
  Registry().RegisterDataModule();
  const LanguageDataModule& texts = *GetDataModule<LanguageDataModule>();
  EXPECT_EQ(FindTextId("lack_of_diamonds"), 1249);
  EXPECT_EQ(texts.GetDataByID(text::kLackOfDiamonds)->des, "lack_of_diamonds");
  EXPECT_EQ(texts.GetDataByID(-1), nullptr);
  // The beginning of a name is not a match, and neither is a text that sorts behind the ASCII
  // letters.
  EXPECT_EQ(FindTextId("lack_of_diamond"), std::nullopt);
  EXPECT_EQ(FindTextId("~"), std::nullopt);
}

// Cuts the file short, or overwrites a few of its bytes, half of them near its start.
std::string Damage(std::string bytes, Random& random) {
  const int size = static_cast<int>(bytes.size());
  // The upper bound of Int is exclusive, so a cut removes at least one byte.
  if (random.Int(0, 4) == 0) return bytes.substr(0, random.Int(0, size));
  // The length is given because the text starts with a zero byte, at which a view made from the
  // bare literal would end. The bytes are ones that turn integers negative or huge, split lists,
  // or change numbers.
  constexpr std::string_view kTelling("\0\x7F\x80\xFF,;|-9e", 10);
  for (int changes = random.Int(1, 8); changes > 0; --changes) {
    // Odd rounds hit any byte and even ones the first 64, where the row count and the first rows
    // lie. With three changes the order is anywhere, near the start, anywhere.
    const int at = random.Int(0, changes % 2 ? size : std::min(size, 64));
    bytes[at] = random.Int(0, 2) ? kTelling[random.Int(0, kTelling.size())]
                                 : static_cast<char>(random.Int(0, 256));
  }
  return bytes;
}

TEST_F(DataModules, DamagedTablesNeverCrash) {
  StringMap<std::string> sound;
  for (const auto& file :
       std::filesystem::directory_iterator(test::AssetDir() + "/Pack/ExcelData")) {
    const std::string path = LocalModelBase::GetDbFileName(file.path().filename().string());
    // The sound bytes are copied before the first WriteAsset, so each round damages the originals
    // and damage does not pile up.
    sound[path] = TheEngine().Assets().Load<Bytes>(path)->data;
  }
  // The fixed seed makes a failing round repeatable.
  SeededRandom random(1);
  std::size_t problems = 0;
  for (int round = 0; round < 60; ++round) {
    for (const auto& [path, bytes] : sound) WriteAsset(path, Damage(bytes, random));
    TheEngine().Assets().ReleaseUnused();
    Registry().RegisterDataModule();

    // An empty list is fine here, as damage may leave nothing to draw, but a null entry is not.
    EXPECT_THAT(GetDataModule<ExploreDataModule>()->GetRoundList(3),
                testing::Each(testing::NotNull()));
    for (const auto& admin : GetDataModule<AdministratorsDataModule>()->listData) {
      EXPECT_GE(std::min(admin.SkillTime(), admin.SkillCD()), 0);
    }
    problems += TakeProblems().size();
  }
  EXPECT_GT(problems, 0) << "the damage must reach the modules";
}

}  // namespace
}  // namespace deepworks
