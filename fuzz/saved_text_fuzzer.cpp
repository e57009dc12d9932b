// Damaged saved texts: each line of the input is one preference, whose first byte chooses the key
// and whose rest is the text stored under it. The game loads them as every start does. Then gold,
// every site's income, the multiple on it and the gold owed must be finite, no gold on offer or
// time away negative, and what the game saves must load back as itself. (Gold may be negative: the
// purse refuses no amount, and stores and reads back what it is given.)
//
// One process serves every input, and reads the tables once: of the modules only those of the
// sites and continents read saved texts, so only they are built again for each input.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_module_manager.h"
#include "data/local_model.h"
#include "data/progress_modules.h"
#include "economy/game_manager.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "economy/quit_times.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/preferences.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "screens/main/home/offline_income.h"
#include "support/fuzz_game.h"

namespace {

using namespace deepworks;
namespace prefs = PlayerPrefsTools;

constexpr int kContinents = 3;
// How many inputs' modules are kept before they are let go.
constexpr int kRetiredInputs = 200;

// Every preference that holds a text which the game takes apart or reads as a number.
std::vector<std::string> TextKeys() {
  std::vector<std::string> keys = {prefs::MineData,
                                   prefs::MainlandData,
                                   prefs::PlayerInfo_BoxItem,
                                   prefs::PlayerInfo_StrengthenItem,
                                   prefs::PlayerInfo_UseStrengthenItem,
                                   prefs::PlayerInfo_ListRoleCard,
                                   prefs::ListScienceCoinData,
                                   prefs::ScienceCoinAttribute,
                                   prefs::ListDailyRewardDay,
                                   prefs::SelectExploreListData,
                                   prefs::Application_Quit_Time,
                                   prefs::GetMineOffLine(1, 1),
                                   prefs::FirstLoaginTime,
                                   "MineCaughtUp_1_",
                                   "MineOfflineGold",
                                   "OfflineOfferGold"};
  for (int continent = 1; continent <= kContinents; ++continent) {
    keys.push_back(prefs::PlayerInfo_GoldByMain(continent));
  }
  return keys;
}

using Texts = std::map<std::string, std::string, std::less<>>;

// Builds the modules of the sites and continents and the record from the preferences, as every
// start of the game does: the sites' countdowns then owe nothing more for the time away.
void Load() {
  DataModuleManger& modules = DataModuleManger::Instance();
  LocalModelManager& tables = *modules.localModelManager;
  modules.Register(std::make_unique<MineDataModule>(tables, prefs::GetString(prefs::MineData)));
  modules.Register(std::make_unique<MainlandDataModule>(
      tables, prefs::GetString(prefs::MainlandData), *GetDataModule<MineDataModule>()));
  QuitTimes::MarkSitesCaughtUp();
  Playerinfo::Instance().Init();
}

// Saves everything that the game writes back of the texts, with the time of leaving, as every
// checkpoint does, and gives those texts.
Texts Save(const std::vector<std::string>& keys) {
  Playerinfo& player = Playerinfo::Instance();
  DataModuleManger::Instance().SaveData(kNoReset);
  player.SaveCollections();
  QuitTimes::Stamp();
  for (int continent = 1; continent <= kContinents; ++continent) {
    player.SetGoldByMainID(continent, player.GetGoldByMainID(continent));
  }
  Texts saved;
  for (const std::string& key : keys) {
    if (prefs::HasKey(key)) saved[key] = prefs::GetString(key);
  }
  return saved;
}

void CheckFigures(std::string_view input) {
  const Playerinfo& player = Playerinfo::Instance();
  for (int continent = 1; continent <= kContinents; ++continent) {
    if (!std::isfinite(player.GetGoldByMainID(continent))) fuzz::Fail("gold is not finite", input);
  }
  for (const MineDataItem& site : GetDataModule<MineDataModule>()->listData) {
    const double income = NumericalFormula::GetScendGoldByMine(site.Data.ID, true);
    if (!std::isfinite(income) || income < 0) {
      fuzz::Fail(fmt::format("site {} earns {}", site.Data.ID, income), input);
    }
  }
  if (!std::isfinite(player.AllMultiple())) fuzz::Fail("the multiple is not finite", input);
  if (!std::isfinite(GameManager::MineOfflineGold()) || !std::isfinite(OfflineOffer()) ||
      OfflineOffer() < 0) {
    fuzz::Fail("gold owed is not finite, or gold on offer is negative", input);
  }
  if (GameTools::GetOffLineTime() < 0 || GameTools::GetOffLineTime(1, 1) < 0 ||
      QuitTimes::SecondsOwedByCountdowns(1, 1) < 0 || GameTools::GetFirstLoginTime(false) < 0) {
    fuzz::Fail("a time away is negative", input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzGame game;
  static const std::vector<std::string> keys = TextKeys();
  static const bool registered = (DataModuleManger::Instance().RegisterDataModule(), true);
  (void)registered;
  const std::string_view input = fuzz::Text(data, size);

  engine::Preferences& store = game.TheEngine().Prefs();
  for (const std::string& key : keys) store.Delete(key);
  game.devices.random = {};
  for (const std::string_view line : engine::Split(input, '\n')) {
    if (line.empty()) continue;
    const std::string& key = keys[static_cast<unsigned char>(line[0]) % keys.size()];
    store.Set(key, std::string(line.substr(1)));
  }
  Load();
  CheckFigures(input);
  fuzz::AskFigures();
  const Texts first = Save(keys);

  // What was saved must come back as it was.
  for (const std::string& key : keys) store.Delete(key);
  for (const auto& [key, text] : first) store.Set(key, text);
  Load();
  const Texts second = Save(keys);
  if (second != first) {
    for (const auto& [key, text] : first) {
      const auto again = second.find(key);
      if (again == second.end() || again->second != text) {
        fuzz::Fail(fmt::format("{} saved \"{}\", then \"{}\"", key, text,
                               again == second.end() ? "nothing" : again->second),
                   input);
      }
    }
    fuzz::Fail("a text was saved only the second time", input);
  }
  engine::TakeProblems();
  // The modules that the registry replaced stay alive until a whole registration has ended.
  static int inputs = 0;
  if (++inputs % kRetiredInputs == 0) DataModuleManger::Instance().RegisterDataModule();
  return 0;
}
