/*
 * Makes saved games by running the game's own unlocking, hiring and reward code in a Driver that
 * steps no frame, and then commits the preferences. The helpers work on the game's global state:
 * MoveTo makes a site the current one, and Build fills whichever site that is. Prepare keeps the
 * order they need, with the modules registered and the player loaded before the first site, and
 * the save after the last change.
 */
#include "driver/saved_game.h"

#include <fmt/core.h>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "data/reward_modules.h"
#include "data/upgrade_modules.h"
#include "driver/driver.h"
#include "economy/game_configs.h"
#include "economy/game_manager.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "economy/quit_times.h"
#include "engine/preferences.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/mining_area.h"

namespace driver {
namespace {

using namespace deepworks;
namespace prefs = PlayerPrefsTools;

constexpr int kLastGuideStep = 27;
constexpr int kSiteCount = 15;

void MoveTo(int mine_id) {
  MineDataItem* const site = GameTools::GetMineByID(mine_id);
  if (!site) throw Failure(fmt::format("there is no site {}", mine_id));
  GameTools::GetMainlandByID(site->MainlandId)->SetIsUnlock(true);
  site->SetIsUnlock(true);
  GetDataModule<MineDataModule>()->OnChangeMine(site);
  GameTools::ClearData();
}

// Acts on the current site, so MoveTo comes first. Layers count from 1, and the lift and the
// storehouse pass 1 as well.
void Staff(ActorType type, int layer, int level, bool manager) {
  Actor& actor = *GameTools::GetNowActor(type);
  actor.SetLevelAt(layer, level);
  if (manager) actor.AddAdministrators(NumericalFormula::GetCreateAdminSpend(type), false, layer);
}

void Build(const SavedSite& site) {
  for (Miner& layer : GameTools::GetNowActor<MiningArea>()->ListMiner()) {
    // Relies on the layers coming in rising order: with layers = 3 it opens 1, 2 and 3 and stops
    // at 4.
    if (layer.Layer() > site.layers) break;
    layer.SetMineLockType(MineLockType::Unlock);
    prefs::SetOnce(GuideGameState::GetOpenMinerLayerKey(layer.Layer()));
    Staff(ActorType::MiningArea, layer.Layer(), site.level, site.managers);
  }
  Staff(ActorType::ElevatorWorker, 1, site.lift_level, site.managers);
  Staff(ActorType::WarehouseWorker, 1, site.storehouse_level, site.managers);
  if (site.prestiges > 0) Playerinfo::Instance().SetResetGameCount(site.id, site.prestiges);
  if (site.layers > 0) {
    prefs::SetOnce(GuideGameState::IsMinerFirstWork());
    prefs::SetOnce(GuideGameState::IsElevatorFirstWork());
  }
  // The level flags follow from a second open layer and not from site.level.
  if (site.layers > 1) {
    prefs::SetOnce(GuideGameState::IsMinerLevelFive());
    prefs::SetOnce(GuideGameState::IsMinerLevelTen());
  }
  if (site.id > 1) prefs::SetOnce(GuideGameState::UnlockSecondMiner);
}

void FinishGuide() {
  for (int step = 1; step <= kLastGuideStep; ++step) {
    // Each step has two keys, so 27 steps set 54.
    for (const bool per_site : {false, true}) prefs::SetOnce(prefs::GetGuideKey(step, per_site));
  }
}

void FinishDay(std::chrono::seconds time) {
  const std::string date = GameTools::DateText(time.count());
  prefs::SetData(prefs::LoginDay + date, 1);
  prefs::SetData(fmt::format("{}ToDay_{}", prefs::DailyBonusDiamondDay, date), 1);
}

// So many of everything that can be collected, and of one card in so many.
void GiveCollections(int count, int card_step) {
  Playerinfo& player = Playerinfo::Instance();
  for (const auto& chest : GetDataModule<BoxItemDataModule>()->listData) {
    player.AddBoxItem(chest.Data.ID, count);
  }
  for (const auto& booster : GetDataModule<StrengthenItemDataModule>()->listData) {
    if (booster.Data.Time != GameTools::kEndless) player.AddStrengthenItem(booster.Data.ID, count);
  }
  const auto& cards = GetDataModule<RoleCardDataModule>()->listData;
  // With a count of 3 and a step of 3, the cards at 0, 3, 6 and so on get 9 copies each. The step
  // must be at least 1, or the loop would not end.
  for (std::size_t i = 0; i < cards.size(); i += card_step) {
    player.AddRoleCard(cards[i].Data.ID, count * count);
  }
  for (const auto& continent : GetDataModule<MainlandDataModule>()->listData) {
    // Depends on the sites being unlocked already, which is why it runs from adjust, after the
    // loop over them.
    if (continent.IsUnlock()) player.AddScienceCoin(continent.Data.ID, count * count);
  }
}

}  // namespace

SavedGame EarlyGame() {
  return {
      .sites =
          {{.layers = 3, .level = 15, .lift_level = 25, .storehouse_level = 25, .managers = true}},
      .gold = 25'000,
      .diamonds = 60};
}

SavedGame MiddleGame() {
  // By position: id, layers, level, lift level, storehouse level, managers and prestiges. Site 2
  // comes last and so is the current one.
  return {.sites = {{1, 14, 200, 500, 500, true, 1}, {2, 8, 100, 300, 300, true}},
          .gold = 4e18,
          .diamonds = 1250,
          .flags = {prefs::FirstUnlockSixLayer, prefs::OnRoleCardUnlock, prefs::OnScienceCoinUnlock,
                    prefs::OnRerollExpeditionsUnlock, GuideGameState::CompleteRoleCardGuide},
          .adjust = [] { GiveCollections(3, 3); }};
}

SavedGame LateGame() {
  // Keeps the flags of the middle game and replaces the rest of what that one sets.
  SavedGame game = MiddleGame();
  game.sites.clear();
  for (int id = 1; id <= kSiteCount; ++id) {
    game.sites.push_back({id, GameConfigs::MineLayer, 600, 1800, 1800, true, 2});
  }
  game.gold = 7.89e75;
  game.diamonds = 98'765;
  game.adjust = [] { GiveCollections(12, 1); };
  return game;
}

std::map<std::string, SavedGame> NamedGames() {
  return {{"early", EarlyGame()}, {"middle", MiddleGame()}, {"late", LateGame()}};
}

void Prepare(const platform::HeadlessOptions& devices, const SavedGame& game) {
  Options options{.devices = devices};
  // With seconds_away = 3600 the sites are stamped as left one hour before the given clock.
  options.devices.clock -= std::chrono::seconds(game.seconds_away);
  // It runs no frame, so the game manager never starts and its end saves nothing.
  Driver driver(options);
  // Asked before the first write, so that a game already there stays as it is.
  if (prefs::HasKey(prefs::MineData)) throw Failure("the data folder holds a saved game already");

  DataModuleManger::Instance().RegisterDataModule();
  Playerinfo& player = Playerinfo::Instance();
  player.Init();
  for (const SavedSite& site : game.sites) {
    MoveTo(site.id);
    Build(site);
    // Belongs inside the loop, as gold goes to the continent of the current site.
    if (game.gold) player.SetGold(*game.gold);
    if (game.guide_done) FinishGuide();
    QuitTimes::Stamp();
  }
  player.SetDiamond(game.diamonds);
  // Takes the given clock and not the one set back above, so the day that counts as done is that
  // of the coming start.
  if (game.daily_done) FinishDay(devices.clock);
  for (const std::string& flag : game.flags) prefs::SetOnce(flag);
  if (game.adjust) game.adjust();

  // Must precede the commit, which stores the preferences as they stand then.
  GameManager::Instance().SaveData(kNoReset);
  if (!driver.GetEngine().Prefs().Commit()) throw Failure("the saved game could not be stored");
}

}  // namespace driver
