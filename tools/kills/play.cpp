#include "kills/play.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "driver/driver.h"
#include "economy/game_manager.h"
#include "economy/owed_action.h"
#include "economy/player_info.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"

namespace kills {
namespace {

using namespace deepworks;
namespace prefs = PlayerPrefsTools;
namespace fs = std::filesystem;

constexpr int kMostLoadingFrames = 10 * engine::kStepsPerSecond;
constexpr int kMostPause = engine::kStepsPerSecond;
// After this many actions on other screens, the trial closes them as a player would.
constexpr int kMostActionsAway = 12;

class Reporter {
 public:
  explicit Reporter(int pipe) : pipe_(pipe) {}

  // Unbuffered, so that whatever was said before the kill has reached the trial.
  void Say(const std::string& line) const {
    const std::string whole = line + '\n';
    for (std::string_view rest = whole; !rest.empty();) {
      const ssize_t written = write(pipe_, rest.data(), rest.size());
      if (written <= 0) _exit(1);
      rest.remove_prefix(written);
    }
  }

 private:
  int pipe_;
};

std::string Text(const Saved& saved, std::string_view key) {
  const auto found = saved.find(key);
  if (found == saved.end()) return {};
  if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

using Say = std::function<void(std::string)>;
using engine::Split;

// Every currency is a finite amount, and none is below zero.
void CheckCurrencies(const Saved& saved, const Say& say) {
  for (const auto& [key, value] : saved) {
    if (!key.starts_with("PlayerInfo_Gold_") && !key.starts_with("PlayerInfo_ScienceCoin_") &&
        !key.starts_with("PlayerInfo_Diamond_")) {
      continue;
    }
    const std::string text = Text(saved, key);
    const auto amount = engine::ParseNumber<double>(text);
    if (!amount || !std::isfinite(*amount) || *amount < 0) say(fmt::format("{} is {}", key, text));
  }
}

struct Continents {
  // By the row of each continent in its table.
  std::vector<bool> open;
  int current = -1;
};

// One continent is current, and it is open.
Continents CheckContinents(const Saved& saved, const Say& say) {
  const auto& continents = GetDataModule<MainlandDataModule>()->listData;
  Continents read;
  int currents = 0;
  const std::string text = Text(saved, prefs::MainlandData);
  const auto parts = Split(text, '|');
  for (std::size_t index = 0; index < continents.size(); ++index) {
    const auto fields =
        index < parts.size() ? Split(parts[index], ',') : std::vector<std::string_view>{};
    const bool open = fields.size() == 2 && fields[0] == "1";
    read.open.push_back(open);
    if (fields.size() == 2 && fields[1] == "1") {
      ++currents;
      read.current = continents[index].Data.ID;
      if (!open) say(fmt::format("the current continent {} is locked", read.current));
    }
  }
  if (currents != 1) say(fmt::format("{} continents are current", currents));
  return read;
}

// The layers that a site's diggers hold open.
int OpenLayersOf(std::string_view diggers_text) {
  int open = 0;
  if (const auto diggers = Split(diggers_text, '|'); diggers.size() == 4 && !diggers[3].empty()) {
    for (const std::string_view layer : Split(diggers[3], ';')) {
      const auto fields = Split(layer, ',');
      if (fields.size() > 1 && fields[1] == "4") ++open;
    }
  }
  return open;
}

// One site's saved text agrees with itself and with its continent. True when the site is current.
bool CheckSite(const MineDataItem& site, std::string_view text, const Continents& continents,
               const Say& say) {
  const int id = site.Data.ID;
  const auto fields = Split(text, '&');
  if (fields.size() != 6) {
    if (!text.empty()) say(fmt::format("site {} has {} fields: {:.200}", id, fields.size(), text));
    return false;
  }
  const bool unlocked = fields[3] == "1";
  const bool current = fields[5] == "1";
  const int open_layers = engine::ParseNumber<int>(fields[4]).value_or(0);
  if (const int layers_open = OpenLayersOf(fields[2]); layers_open != open_layers) {
    say(fmt::format("site {} counts {} open layers and has {}", id, open_layers, layers_open));
  }
  if (!unlocked && (open_layers > 0 || current)) {
    say(fmt::format("site {} is locked, with {} layers{}", id, open_layers,
                    current ? ", and current" : ""));
  }
  const auto& rows = GetDataModule<MainlandDataModule>()->listData;
  const auto continent = std::ranges::find(
      rows, site.MainlandId, [](const MainlandDataItem& item) { return item.Data.ID; });
  const bool continent_unlocked =
      continent != rows.end() && continents.open[continent - rows.begin()];
  if (unlocked && !continent_unlocked) {
    say(fmt::format("site {} is unlocked on the locked continent {}", id, site.MainlandId));
  }
  if (current && site.MainlandId != continents.current) {
    say(fmt::format("the current site {} is not on the current continent", id));
  }
  return current;
}

// One site is current, and every site agrees with itself and with its continent.
void CheckSites(const Saved& saved, const Continents& continents, const Say& say) {
  const auto& sites = GetDataModule<MineDataModule>()->listData;
  int currents = 0;
  const std::string text = Text(saved, prefs::MineData);
  const auto parts = Split(text, '#');
  for (std::size_t index = 0; index < sites.size() && index < parts.size(); ++index) {
    if (CheckSite(sites[index], parts[index], continents, say)) ++currents;
  }
  if (currents != 1) say(fmt::format("{} sites are current", currents));
}

// What the saved game says of itself that cannot all be true at once. Its sites and continents are
// matched with the tables, which the loaded game holds.
std::vector<std::string> Contradictions(const Saved& saved) {
  std::vector<std::string> found;
  const Say say = [&found](std::string text) { found.push_back(std::move(text)); };
  CheckCurrencies(saved, say);
  CheckSites(saved, CheckContinents(saved, say), say);

  // A site that is played is stamped with the game; one that was left keeps its older stamp.
  const auto quit = engine::ParseNumber<std::int64_t>(Text(saved, prefs::Application_Quit_Time));
  if (!quit) say("the game has no quit time");
  for (const auto& [key, value] : saved) {
    if (!key.starts_with("MineOffLine")) continue;
    const auto left = engine::ParseNumber<std::int64_t>(Text(saved, key));
    if (!left || (quit && *left > *quit)) {
      say(fmt::format("{} is {}, after the game's quit time", key, Text(saved, key)));
    }
  }
  return found;
}

// Stands between the game and its file. It tells of each commit before it begins, with the digest
// of all that the file will then hold, and again once it is stored, so that every moment the file
// can hold is known before the file holds it.
class WitnessedFile final : public engine::PreferenceFile {
 public:
  using Announce = std::function<void(const Saved& next)>;
  using Settle = std::function<void(bool stored)>;

  WitnessedFile(Announce announce, Settle settle)
      : announce_(std::move(announce)), settle_(std::move(settle)) {}

  engine::PreferenceFile& Watch(engine::PreferenceFile& file) {
    file_ = &file;
    return *this;
  }

  // What the file holds.
  const Saved& Held() const { return held_; }

  Saved Load() override { return held_ = file_->Load(); }

  void Commit(const engine::PreferenceChanges& changes) override {
    Saved next = held_;
    for (const auto& [key, value] : changes) {
      if (value) {
        next.insert_or_assign(key, *value);
      } else if (const auto found = next.find(key); found != next.end()) {
        next.erase(found);
      }
    }
    announce_(next);
    try {
      file_->Commit(changes);
    } catch (...) {
      settle_(false);
      throw;
    }
    held_ = std::move(next);
    settle_(true);
  }

  void KeepStartCopy() override { file_->KeepStartCopy(); }
  std::optional<engine::SetAside> SetAsideGame() const override { return file_->SetAsideGame(); }

 private:
  Announce announce_;
  Settle settle_;
  engine::PreferenceFile* file_ = nullptr;
  Saved held_;
};

class Trial {
 public:
  Trial(const Round& round, int report)
      : out_(report),
        file_([this](const Saved& next) { Announce(next); },
              [this](bool stored) { out_.Say(stored ? "stored" : "unstored"); }),
        game_(Options(round, file_)),
        random_(round.seed),
        folder_(round.folder) {}

  [[noreturn]] void Run() {
    const Saved loaded = file_.Held();
    out_.Say(fmt::format("loaded {:016x} {}", Digest(loaded),
                         Text(loaded, prefs::Application_Quit_Time)));
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename();
      if (name.starts_with("preferences.damaged-") || name.starts_with("preferences.kept-")) {
        out_.Say("fault the start set the saved game aside as " + name);
      }
    }
    Load();
    for (const std::string& contradiction : Contradictions(loaded)) {
      out_.Say("fault " + contradiction);
    }
    if (const double gold = Playerinfo::Instance().Gold(); !std::isfinite(gold) || gold < 0) {
      out_.Say(fmt::format("fault the loaded game has {} gold", gold));
    }
    for (const std::string& problem : engine::TakeProblems()) out_.Say("fault " + problem);
    out_.Say("checked");
    for (;;) Act();
  }

 private:
  static driver::Options Options(const Round& round, WitnessedFile& file) {
    driver::Options options;
    options.preference_file = [&file](engine::PreferenceFile& real) -> engine::PreferenceFile& {
      return file.Watch(real);
    };
    options.devices.data_folder = round.folder;
    options.devices.clock = std::chrono::seconds(round.clock);
    options.devices.seed = round.seed;
    options.devices.network = false;
    options.game.settings.data_folder = round.folder;
    options.game.settings.purchases = true;
    return options;
  }

  double Now() {
    return std::chrono::duration<double>(game_.Devices().clock.Now().time_since_epoch()).count();
  }

  void Announce(const Saved& next) {
    // Checkpoints come only while the game is played, and a change of site commits before it
    // leaves the game; a start that is killed in its loading must leave the file as it found it.
    if (!playing_ || !GameManager::Instance().IsPlaying()) {
      out_.Say("fault a commit came while the game was not being played");
    }
    out_.Say(fmt::format("commit {:.6f} {:016x} {} {:.6f}", Now(), Digest(next),
                         Text(next, prefs::Application_Quit_Time), played_));
  }

  void Report() {
    out_.Say(fmt::format("at {:.6f} {:.6f} {:d}", Now(), played_, OwedAction::IsAnyOwed()));
  }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      game_.Step();
      if (GameManager::Instance().IsPlaying()) {
        // Before the report, so that a commit of the frame in which play began comes after it.
        if (!std::exchange(playing_, true)) out_.Say(fmt::format("playing {:.6f}", Now()));
        played_ += 1.0 / engine::kStepsPerSecond;
      }
      Report();
    }
  }

  void Load() {
    for (int frame = 0; frame < kMostLoadingFrames; ++frame) {
      Frames(1);
      if (GameManager::Instance().IsPlaying()) return;
    }
    out_.Say("fault the game does not load");
    _exit(1);
  }

  bool Chance(double odds) { return std::bernoulli_distribution(odds)(random_); }

  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
  }

  // What a player does in a moment: mostly the site's own buttons, now and then another screen, a
  // purchase there or a change of site; then a short pause.
  void Act() {
    std::vector<std::string> site;
    std::vector<std::string> elsewhere;
    std::vector<std::string> ways_back;
    for (const driver::NodeInfo& node : game_.Tree()) {
      if (!node.tappable.value_or(false)) continue;
      const bool on_site = node.path.starts_with("MainView/");
      (on_site ? site : elsewhere).push_back(node.path);
      if (!on_site && (node.path.ends_with("btnClose") || node.path.ends_with("picMask"))) {
        ways_back.push_back(node.path);
      }
    }
    try {
      if (!elsewhere.empty() && GameManager::Instance().IsPlaying()) {
        ++actions_away_;
        const bool leave = actions_away_ > kMostActionsAway || Chance(0.3);
        game_.Tap(Pick(leave && !ways_back.empty() ? ways_back : elsewhere));
      } else if (GameManager::Instance().IsPlaying()) {
        actions_away_ = 0;
        Visit(site);
      }
    } catch (const driver::Failure&) {
      // The screen moved on beneath the tap; the next moment looks again.
    }
    Frames(std::uniform_int_distribution(1, kMostPause)(random_));
  }

  void Visit(const std::vector<std::string>& buttons) {
    if (Chance(0.03)) return ChangeSite();
    if (Chance(0.05)) {
      const float from = Chance(0.5) ? 300 : 700;
      return game_.Drag({270, from}, {270, 1000 - from}, 0.2);
    }
    std::vector<std::string> busy;
    for (const std::string& path : buttons) {
      if (path.ends_with("btnWork") || path.ends_with("btnLevelUp") ||
          path.ends_with("btnUseSkill") || path.ends_with("Unlock")) {
        busy.push_back(path);
      }
    }
    if (!busy.empty() && Chance(0.8)) return game_.Tap(Pick(busy));
    if (!buttons.empty()) game_.Tap(Pick(buttons));
  }

  // As the map does, to another unlocked site.
  void ChangeSite() {
    std::vector<int> others;
    for (const MineDataItem& site : GetDataModule<MineDataModule>()->listData) {
      if (site.IsUnlock() && !site.IsNow()) others.push_back(site.Data.ID);
    }
    if (!others.empty()) GameManager::Instance().ChangeMine(Pick(others), false);
  }

  Reporter out_;
  // Of game time, in the frames that ended in play.
  double played_ = 0;
  WitnessedFile file_;
  driver::Driver game_;
  std::mt19937_64 random_;
  fs::path folder_;
  int actions_away_ = 0;
  bool playing_ = false;
};

}  // namespace

std::uint64_t Digest(const Saved& saved) {
  std::uint64_t digest = 0xcbf29ce484222325;
  const auto add = [&digest](std::string_view bytes) {
    for (const char byte : bytes)
      digest = (digest ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    digest = (digest ^ 0xff) * 0x100000001b3;
  };
  for (const auto& [key, value] : saved) {
    add(key);
    add(std::to_string(value.index()));
    add(std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
  }
  return digest;
}

void Play(const Round& round, int report) {
  try {
    Trial(round, report).Run();
  } catch (const std::exception& failure) {
    Reporter(report).Say(fmt::format("fault the game stopped: {}", failure.what()));
  }
  _exit(1);
}

}  // namespace kills
