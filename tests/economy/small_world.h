// A loaded player record over small tables with round numbers, so that retuning the real ones
// breaks no test. small_world.cpp lists the rows.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economy/administrators.h"
#include "economy/player_info.h"
#include "economy/reward_screens.h"
#include "framework/event_names.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/haulers.h"
#include "production/actors/mining_area.h"
#include "support/event_log.h"
#include "support/stage.h"

namespace deepworks::test {

namespace prefs = PlayerPrefsTools;

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

inline constexpr ActorType kDiggers = ActorType::MiningArea;
inline constexpr ActorType kLift = ActorType::ElevatorWorker;
inline constexpr ActorType kStorehouse = ActorType::WarehouseWorker;

// Counts the raises of one event.
class Heard : public Tracked {
 public:
  explicit Heard(std::string_view event) : subscription_(Subscribe(event, {this, &Heard::Note})) {}

  int count = 0;

 private:
  void Note() { ++count; }

  Subscription subscription_;
};

struct ShownRewards : RewardScreens {
  void ShowWindow(const WindowInfo& info, std::function<void()> on_close) override {
    windows.push_back(info);
    close = std::move(on_close);
  }
  void ShowMoney(CurrencyType currency, std::optional<double> amount) override {
    money.emplace_back(currency, amount);
  }

  std::vector<WindowInfo> windows;
  std::function<void()> close;
  std::vector<std::pair<CurrencyType, std::optional<double>>> money;
};

class SmallWorld : public Stage {
 protected:
  SmallWorld();

  static Playerinfo& Player() { return Playerinfo::Instance(); }
  static Actor& The(ActorType type) { return *GameTools::GetNowActor(type); }

  // Builds the modules and the record from the preferences, as every start of the game does.
  static void Load();
  // Saves, ends the process, and starts a new one that much later.
  void ComeBackAfter(int seconds);
  // Unlocks the site and its continent, and reloads there.
  static void MoveTo(int mine_id);

  static void OpenLayers(int count);
  // Seats a manager, on layer 1 for the diggers, and starts the skill.
  static Administrators& StartSkill(ActorType actor, SkillType skill);
  // Collects the card if need be, and puts it to use.
  static void UseCard(int card_id);
};

}  // namespace deepworks::test
