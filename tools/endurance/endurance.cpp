/*
 * Plays the game at random from a seed until it has done its number of actions or found a fault. A
 * round of Player::Play draws one weighted action, at set intervals closes screens until the main
 * one shows, and then checks the game's global state. An action is recorded before it is carried
 * out, so that a finding can list it even if it throws. One Dice feeds the player's choices, so an
 * added, dropped or reordered draw changes the rest of the run for a given seed.
 */
#include "endurance/endurance.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <deque>
#include <optional>

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "data/reward_modules.h"
#include "driver/guide_follower.h"
#include "driver/inspector.h"
#include "driver/saved_game.h"
#include "economy/game_manager.h"
#include "economy/player_info.h"
#include "endurance/dice.h"
#include "endurance/tuning.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "framework/game_tools.h"
#include "framework/views/view_manager.h"
#include "production/actors/haulers.h"
#include "production/actors/mining_area.h"

namespace endurance {
namespace {

using engine::Node;
using engine::Vec2;

// The buttons that close what they are on, the likeliest first; the last two take what a pop-up
// gives, where that is the only way on.
constexpr std::array<std::string_view, 8> kCloseNames = {
    "btnClose", "btnCloseBottom", "btnCardClose", "btnCancel",
    "btnNo",    "picMask",        "btnCollect",   "btnYes"};
// Enough for a screen to fade in or out after a tap.
constexpr double kEscapePause = 0.3;
constexpr double kEscapeLook = 0.25;
// Five seconds of game time, whatever the speed of the machine.
constexpr int kMostLoadingFrames = 5 * engine::kStepsPerSecond;
// Tries at finding a button that a press reaches before a random point is taken instead.
constexpr int kButtonTries = 12;
// The actions that a finding lists before it.
constexpr std::size_t kRemembered = 30;
constexpr int kSecondsPerDay = 24 * 3600;
// How often the log tells how far the run has come, for a run that ends in a crash.
constexpr std::int64_t kProgressEvery = 1000;

// The node is a bare pointer into the scene, so it is to be used before the game steps on.
struct Reachable {
  const Node* node;
  Vec2 point;
};

// Goes depth first, and a hidden or expired node cuts off all that is below it.
void CollectButtons(const Node& parent, std::vector<const Node*>& buttons) {
  for (const Node& child : parent.Children()) {
    if (!child.IsVisible() || child.IsExpired()) continue;
    if (child.Get<engine::Button>()) buttons.push_back(&child);
    CollectButtons(child, buttons);
  }
}

std::vector<const Node*> VisibleButtons(driver::Driver& game) {
  std::vector<const Node*> buttons;
  CollectButtons(driver::UiRoot(game.GetEngine()), buttons);
  return buttons;
}

std::string PathOf(driver::Driver& game, const Node& node) {
  return node.Path(&driver::UiRoot(game.GetEngine()));
}

// Both touches share one point, so that this is a tap and no drag.
void Press(driver::Driver& game, Vec2 point) {
  game.Touch(0, engine::TouchAction::kDown, point);
  game.Touch(0, engine::TouchAction::kUp, point);
}

// The close button to press now: the guide's pointer, which blocks all else, or the likeliest of
// those that a press reaches.
std::optional<Reachable> CloseButton(driver::Driver& game) {
  const driver::Inspector inspector(game.GetEngine());
  if (const auto pointed = driver::PointedPath(game)) {
    // A pointed control that is gone or that no press reaches falls through to the search by name.
    if (const Node* node = game.Find(*pointed)) {
      if (const auto point = inspector.PointThatReaches(*node)) return Reachable{node, *point};
    }
  }
  std::optional<Reachable> best;
  std::size_t best_rank = kCloseNames.size();
  for (const Node* button : VisibleButtons(game)) {
    const auto* const name = std::ranges::find(kCloseNames, button->Name());
    // btnCancel gets rank 3 and yields to a reachable btnClose, which has 0. A name outside the
    // list gets 8, the value that best_rank starts with, and is passed over below.
    const auto rank = static_cast<std::size_t>(name - kCloseNames.begin());
    // Stands before the search for a point, which is the costly part. Among buttons of one name
    // the first that a press reaches stays.
    if (rank >= best_rank) continue;
    if (const auto point = inspector.PointThatReaches(*button)) {
      best = Reachable{button, *point};
      best_rank = rank;
    }
  }
  return best;
}

std::string OpenScreens() {
  std::vector<std::string> names;
  for (const deepworks::ViewBase* view : deepworks::ViewManager::Instance().Views()) {
    if (view->IsOpen()) names.push_back(view->Owner().Name());
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

std::string ReachableButtons(driver::Driver& game) {
  const driver::Inspector inspector(game.GetEngine());
  std::vector<std::string> paths;
  for (const Node* button : VisibleButtons(game)) {
    if (inspector.PointThatReaches(*button)) paths.push_back(PathOf(game, *button));
  }
  return fmt::format("{}", fmt::join(paths, ", "));
}

void Check(std::string_view what, double amount, std::vector<std::string>& faults) {
  // NaN is not less than 0, so the test for a finite value is what catches it. Zero passes.
  if (!std::isfinite(amount) || amount < 0) faults.push_back(fmt::format("{} is {}", what, amount));
}

struct Workplace {
  // Contains the id of the site, as LevelWatch finds the earlier level by this name.
  std::string name;
  int level;
  // The last level of its table, or 0 without one.
  int most;
};

// Those of the current site: the lift, the storehouse and each layer.
std::vector<Workplace> Workplaces(const deepworks::MineDataItem& site) {
  const auto most = [](const deepworks::WorkerDataModule* table) {
    // CheckRecord takes 0 to mean that there is no upper bound.
    return table ? table->MaxLevel : 0;
  };
  const int id = site.Data.ID;
  std::vector<Workplace> workplaces = {
      {fmt::format("the lift of site {}", id), site.elevatorWorker->Level(),
       most(site.elevatorWorker->DataTemp())},
      {fmt::format("the storehouse of site {}", id), site.warehouseWorker->Level(),
       most(site.warehouseWorker->DataTemp())},
  };
  for (const deepworks::Miner& miner : site.miningArea->ListMiner()) {
    workplaces.push_back({fmt::format("layer {} of site {}", miner.Layer(), id), miner.Level(),
                          most(miner.DataTemp())});
  }
  return workplaces;
}

// One run from start to end. Play is for a single call, as the outcome, the recent actions and the
// levels seen are not cleared.
class Player {
 public:
  explicit Player(const Options& options) : options_(options), dice_(options.seed) {
    // One seed serves both the game's random source and the dice, so that it names the whole run.
    options_.driver.devices.seed = options.seed;
    if (options.tuning) {
      server_.emplace(*options.tuning);
      options_.driver.game.settings.remote_settings_base = TuningServer::kBase;
      // Points into this very object, so a Player must not be copied or moved once it is built.
      options_.driver.http = &*server_;
    }
  }

  Outcome Play() {
    if (options_.tuning && options_.trace) {
      *options_.trace << "tuning " << *options_.tuning << std::endl;
    }
    // Has a Driver of its own, which is gone again before Launch makes the one to play with. An
    // unknown name of a game throws out of Play here.
    driver::Prepare(options_.driver.devices, driver::NamedGames().at(options_.game));
    Launch();
    // A finding from Launch means that no action is played. The count still goes up after a round
    // with a finding, so it includes the action that failed.
    for (; outcome_.actions < options_.actions && outcome_.findings.empty(); ++outcome_.actions) {
      try {
        Act();
        // Actions count from 0: with escape_every = 50 an escape follows actions 49, 99 and so on.
        if ((outcome_.actions + 1) % options_.escape_every == 0) Escape();
        Look();
        if ((outcome_.actions + 1) % kProgressEvery == 0) {
          engine::LogInfo("{} actions", outcome_.actions + 1);
        }
      } catch (const std::exception& error) {
        // Becomes a finding like any other, and so ends the loop.
        Find(fmt::format("the action failed: {}", error.what()));
      }
    }
    if (outcome_.findings.empty()) Escape();
    // The driver goes first, so that problems logged while it shuts down are still among those
    // taken on the next line.
    game_.reset();
    if (outcome_.findings.empty()) Find(engine::TakeProblems());
    return outcome_;
  }

 private:
  void Act() {
    // Out of 1000.
    const auto roll = dice_.Below(1000);
    // The bounds add up: 56% taps on buttons, 8% taps anywhere, 10% drags, 3% wheel, 11% waits, 5%
    // absences, 6.7% closing and the last 0.3% restarts. A roll of 998 restarts.
    if (roll < 560) return TapButton();
    if (roll < 640) return TapPoint(RandomPoint());
    if (roll < 740) return Drag();
    if (roll < 770) return Wheel();
    if (roll < 880) return Wait();
    if (roll < 930) return Away();
    if (roll < 997) return Close();
    Restart();
  }

  // Until the game is played, and has been served its tuning document, if it has one.
  void Launch() {
    game_.emplace(options_.driver);
    // The server counts over all launches, so only a rise above this value shows that the present
    // one was served.
    const int served = server_ ? server_->Served() : 0;
    for (int frame = 0; frame < kMostLoadingFrames; ++frame) {
      game_->Step();
      if (!deepworks::GameManager::Instance().IsPlaying()) continue;
      // Without a server it is enough that the game plays. With one, the frames go on until the
      // document has been asked for too.
      if (!server_) return;
      if (server_->Served() > served) return TakeRefusals();
    }
    Find(deepworks::GameManager::Instance().IsPlaying() ? "the game asks for no tuning document"
                                                        : "the game does not load");
  }

  // The refusals of values that the game cannot use are as they should be, and go to the trace.
  void TakeRefusals() {
    // Look counts every problem as a fault, so the refusals have to be sorted out here, before the
    // next action.
    for (const std::string& problem : game_->Problems()) {
      if (!IsRefusal(problem)) {
        Find(problem);
      } else if (options_.trace) {
        *options_.trace << "  tuning: " << problem << std::endl;
      }
    }
  }

  // At a random point of a random button, which must be one that a press there reaches.
  void TapButton() {
    const std::vector<const Node*> buttons = VisibleButtons(*game_);
    // Holds until the next frame, and no frame passes before the press, so it and the pointers
    // stay good for all the tries.
    const driver::Inspector inspector(game_->GetEngine());
    // The test for an empty list also keeps Below from dividing by zero.
    for (int attempt = 0; attempt < kButtonTries && !buttons.empty(); ++attempt) {
      const Node& button = *buttons[dice_.Below(buttons.size())];
      const engine::Rect shown = inspector.PixelsInView(button);
      // A button that is scrolled out of view uses up one of the tries.
      if (shown.IsEmpty()) continue;
      const Vec2 point(dice_.Between(shown.min.x, shown.max.x),
                       dice_.Between(shown.min.y, shown.max.y));
      if (inspector.Reaches(point, button)) {
        // The path is read before the press, which may remove the button.
        Record(fmt::format("tap {} at {:.0f},{:.0f}", PathOf(*game_, button), point.x, point.y));
        return Press(*game_, point);
      }
    }
    TapPoint(RandomPoint());
  }

  void TapPoint(Vec2 point) {
    Record(fmt::format("tap {:.0f},{:.0f}", point.x, point.y));
    Press(*game_, point);
  }

  // Mostly up and down, as the site scrolls; a flick is short and fast.
  void Drag() {
    const Vec2 from = RandomPoint();
    Vec2 to = RandomPoint();
    // Half of the drags run straight up or down, and the others in any direction.
    if (dice_.Chance(0.5)) to.x = from.x;
    const bool flick = dice_.Chance(0.4);
    const double seconds = flick ? dice_.Between(0.03, 0.12) : dice_.Between(0.15, 0.6);
    Record(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {:.2f} s", from.x, from.y, to.x,
                       to.y, seconds));
    game_->Drag(from, to, seconds);
  }

  void Wheel() {
    const Vec2 point = RandomPoint();
    // Gives whole notches from -5 to 5, with 0 among them. The cast comes before the subtraction,
    // which would wrap around in the unsigned type.
    const auto notches = static_cast<float>(dice_.Below(11)) - 5;
    Record(fmt::format("wheel {:.0f},{:.0f} {}", point.x, point.y, notches));
    game_->Wheel(point, notches);
  }

  void Wait() {
    // Short waits are the common ones: half of them last less than about 0.27 s, the square root
    // of 0.05 * 1.5.
    const double seconds = dice_.LogBetween(0.05, 1.5);
    Record(fmt::format("wait {:.2f} s", seconds));
    game_->Wait(seconds);
  }

  // From a second to three days, and one time in four backwards, as a clock that is set back.
  void Away() {
    // The longest is 259200 s, yet half of them stay below about 509 s.
    double seconds = dice_.LogBetween(1, 3.0 * kSecondsPerDay);
    if (dice_.Chance(0.25)) seconds = -seconds;
    Record(fmt::format("away {:.0f} s", seconds));
    game_->Away(seconds);
  }

  // One press of a close button, if a press reaches one.
  void Close() {
    if (const auto button = CloseButton(*game_)) {
      Record(fmt::format("close {}", PathOf(*game_, *button->node)));
      return Press(*game_, button->point);
    }
    Record("close: there is none");
    // A frame passes all the same, so that the action is not without effect.
    game_->Step();
  }

  // Quits, lets up to a day pass, and starts again on the same folder.
  void Restart() {
    const auto seconds = static_cast<std::int64_t>(dice_.LogBetween(1, kSecondsPerDay));
    Record(fmt::format("restart after {} s", seconds));
    ++outcome_.restarts;
    // Starts from the game's present time and not from the clock of the first launch, so that the
    // waits and absences so far still count. It is read while the driver is there.
    options_.driver.devices.clock = std::chrono::seconds(deepworks::GameTools::GetTime() + seconds);
    // The old driver has to be gone before Launch starts the next on the same folder.
    game_.reset();
    Launch();
  }

  void Escape() {
    ++outcome_.escapes;
    if (const auto fault = EscapeToMain(*game_, options_.trace)) Find(*fault);
  }

  void Look() {
    Find(game_->Problems());
    // Problems count at any time, but the record and the levels are looked at only while the game
    // is being played.
    if (deepworks::GameManager::Instance().IsPlaying()) {
      Find(CheckRecord());
      Find(levels_.Look());
    }
  }

  Vec2 RandomPoint() {
    const engine::PixelSize size = game_->GetEngine().View().WindowSize();
    return {dice_.Between(0, size.x), dice_.Between(0, size.y)};
  }

  void Record(std::string action) {
    // The number is the one that the heading of the findings gives, so the two can be matched.
    action = fmt::format("{} {}", outcome_.actions, action);
    // Flushed line by line, so that the trace is complete up to the action in which a run crashes.
    if (options_.trace) *options_.trace << action << std::endl;
    recent_.push_back(std::move(action));
    if (recent_.size() > kRemembered) recent_.pop_front();
  }

  void Find(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) Find(fault);
  }

  void Find(const std::string& fault) {
    // Only the first fault brings the heading and the recent actions, and later ones follow bare.
    // Three faults after 30 remembered actions make 33 entries.
    if (outcome_.findings.empty()) {
      outcome_.findings.push_back(fmt::format(
          "after action {} of seed {}, {} game{}{}: {}", outcome_.actions, options_.seed,
          options_.game, options_.driver.game.settings.purchases ? " with purchases" : "",
          options_.tuning ? ", served the tuning document" : "", fault));
      for (const std::string& action : recent_) outcome_.findings.push_back("  " + action);
    } else {
      outcome_.findings.push_back(fault);
    }
  }

  Options options_;
  Dice dice_;
  // Outlives every driver, which asks it for the documents.
  std::optional<TuningServer> server_;
  // Declared after the server and so destroyed before it. It is empty before Launch and for a
  // moment in Restart.
  std::optional<driver::Driver> game_;
  // Kept over restarts, so that a level which did not survive saving and loading shows up as well.
  LevelWatch levels_;
  Outcome outcome_;
  std::deque<std::string> recent_;
};

}  // namespace

std::vector<std::string> CheckRecord() {
  using namespace deepworks;
  Playerinfo& player = Playerinfo::Instance();
  std::vector<std::string> faults;
  for (const MainlandDataItem& continent : GetDataModule<MainlandDataModule>()->listData) {
    const int id = continent.Data.ID;
    Check(fmt::format("the gold of continent {}", id), player.GetGoldByMainID(id), faults);
    Check(fmt::format("the research coins of continent {}", id), player.GetScienceCoin(id), faults);
  }
  Check("the diamonds", player.Diamond(), faults);
  for (const auto& [id, count] : player.DicBoxItem) {
    Check(fmt::format("the count of chest {}", id), count, faults);
  }
  for (const auto& [id, count] : player.DicStrengthenItem) {
    Check(fmt::format("the count of booster {}", id), count, faults);
  }
  Check("the expeditions left today", player.ExploreCountByDay(), faults);
  Check("the video hires left today", player.VideoAdminCount(), faults);
  for (const ExploreData& expedition : player.ListSelectExploreItem) {
    // An expedition without a row in the table is passed over, as there is no duration to compare
    // with.
    if (const ExploreDataItem* row = expedition.DataTemp();
        row && expedition.Time() > row->Data.Time) {
      faults.push_back(fmt::format("expedition {} has {} s left of its {} s", row->Data.ID,
                                   expedition.Time(), row->Data.Time));
    }
  }
  // Covers the current site only, and nothing when there is none.
  if (const MineDataItem* site = GameTools::GetNowMine()) {
    for (const auto& [name, level, most] : Workplaces(*site)) {
      // Without a table only the lower bound of 1 holds.
      if (level < 1 || (most > 0 && level > most)) {
        faults.push_back(fmt::format("the level of {} is {}, outside 1 to {}", name, level, most));
      }
    }
  }
  for (const auto& [actor, grades] : player.DicRoleCard) {
    for (const auto& [grade, cards] : grades) {
      for (const RoleCard& card : cards) {
        Check(fmt::format("the copies of card {}", card.Id()), card.NowNum(), faults);
        Check(fmt::format("the level of card {}", card.Id()), card.Level(), faults);
      }
    }
  }
  return faults;
}

std::vector<std::string> LevelWatch::Look() {
  const deepworks::MineDataItem* const site = deepworks::GameTools::GetNowMine();
  if (!site) return {};
  const int prestiges = deepworks::Playerinfo::Instance().ResetGameCount();
  // The first visit to a site makes an empty entry, in which no name is found, so nothing is
  // compared yet.
  Seen& seen = sites_[site->Data.ID];
  std::vector<std::string> faults;
  Seen now{.prestiges = prestiges};
  for (const auto& [name, level, most] : Workplaces(*site)) {
    const auto before = seen.levels.find(name);
    // Levels may fall with a prestige, so they are compared only under the same count: 20 and then
    // 18 is a fault, unless the count has changed in between.
    if (seen.prestiges == prestiges && before != seen.levels.end() && level < before->second) {
      faults.push_back(
          fmt::format("the level of {} went down from {} to {}", name, before->second, level));
    }
    now.levels.emplace(name, level);
  }
  // Replaced after a fault too, so that one drop is reported once.
  seen = std::move(now);
  return faults;
}

bool IsOnMainScreen() {
  if (!deepworks::GameManager::Instance().IsPlaying()) return false;
  // An open money animation does not count as being in the way.
  return std::ranges::all_of(deepworks::ViewManager::Instance().Views(), [](const auto* view) {
    return !view->IsOpen() || view->IsMainScreen() || view->IsMoneyAnimation();
  });
}

std::optional<std::string> EscapeToMain(driver::Driver& game, std::ostream* trace) {
  // One round more than there are taps: the last only looks whether the final tap led to the main
  // screen, and presses nothing.
  for (int tap = 0; tap <= kMostEscapeTaps; ++tap) {
    // Whatever is to come is given the time to: a fade, a pop-up, the loading of a site.
    std::optional<Reachable> button;
    for (double waited = 0;; waited += kEscapeLook) {
      // Asked before the search for a button, so that nothing is pressed once the main screen
      // shows.
      if (IsOnMainScreen()) return std::nullopt;
      button = CloseButton(game);
      // Looks at 0, 0.25, 0.5 s and so on, and gives up only after a look at the full wait.
      if (button || waited >= kMostEscapeWait) break;
      game.Wait(kEscapeLook);
    }
    if (!button) {
      return fmt::format("no close button after {} s on {}; a press reaches {}", kMostEscapeWait,
                         OpenScreens(), ReachableButtons(game));
    }
    if (tap == kMostEscapeTaps) break;
    // Written before the press, after which the node may be gone.
    if (trace) *trace << "  escape: close " << PathOf(game, *button->node) << std::endl;
    Press(game, button->point);
    // Gives the closed screen time to fade, so that the next look does not find its button again.
    game.Wait(kEscapePause);
  }
  return fmt::format("still not on the main screen after {} taps on close buttons: {} are open",
                     kMostEscapeTaps, OpenScreens());
}

Outcome Run(const Options& options) { return Player(options).Play(); }

}  // namespace endurance
