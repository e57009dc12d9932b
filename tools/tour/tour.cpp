/*
 * Plays each walk in a game of its own: it starts the driver, steps through loading, then reaches
 * stop after stop and looks at each. A driver::Failure while loading or walking becomes a finding
 * and ends that walk, and the next one still gets its turn.
 */
#include "tour/tour.h"

#include <fmt/format.h>

#include "economy/game_manager.h"
#include "engine/ui/image.h"
#include "framework/language/language_manager.h"
#include "framework/player_prefs_tools.h"

namespace tour {
namespace {

constexpr int kMostLoadingFrames = 300;
const std::string kLoadingBar = "LoadingView/GroupLoad/sldLoad";
constexpr float kHalf = 0.5F;
// Long enough for a dialog to pop up, or for the fade to a full screen to clear.
constexpr double kPauseSeconds = 0.5;
constexpr int kMostPauses = 3;

// Writes the saved game, in the tour's language.
void Prepare(driver::SavedGame saved, const Options& options) {
  // The saved game's own adjustment is copied into the lambda before being replaced, and runs
  // first, so the tour's language wins.
  saved.adjust = [&options, adjust = saved.adjust] {
    if (adjust) adjust();
    deepworks::LanguageManager::SetNowLanguage(options.language);
  };
  driver::Prepare(options.driver.devices, saved);
}

// Stops at the loading screen when the bar is half full, if the walk names it.
template <typename Look>
void FinishLoading(driver::Driver& game, const Walk& walk, const Look& look) {
  // A walk that names no loading stop counts as looked at, so the bar is never searched for.
  bool looked = walk.loading.empty();
  for (int frame = 0; frame < kMostLoadingFrames; ++frame) {
    game.Step();
    if (deepworks::GameManager::Instance().IsPlaying()) {
      if (!looked) throw driver::Failure("the loading screen is gone before it is half full");
      return;
    }
    const engine::Node* const bar = looked ? nullptr : game.Find(kLoadingBar);
    if (bar && bar->At<engine::Image>().FillAmount() >= kHalf) {
      look(walk.loading);
      // Once is enough: the bar stays past half for further frames, which would otherwise be
      // looked at again.
      looked = true;
    }
  }
  throw driver::Failure("the game does not load");
}

// The node may be behind a fade or scrolled out of view at first.
void Tap(driver::Driver& game, const std::string& path) {
  // Three tries, half a second apart, then the tap goes ahead regardless. A node that does not
  // tell whether it is tappable is taken to be.
  for (int pause = 0; pause < kMostPauses; ++pause) {
    if (game.Find(path)) {
      if (game.Describe(path).tappable.value_or(true)) break;
      game.Reveal(path);
    }
    game.Wait(kPauseSeconds);
  }
  game.Tap(path);
}

std::vector<std::string> Faults(driver::Driver& game) {
  std::vector<std::string> faults = game.Problems();
  for (const driver::NodeInfo& node : game.Tree()) {
    if (node.overflows.value_or(false)) {
      // The format {:?} quotes and escapes the text, so a line break in it does not split the
      // finding.
      faults.push_back(fmt::format("{} overflows with {:?}", node.path, *node.plain_text));
    }
  }
  return faults;
}

void Start(const Walk& walk, Options options, std::optional<driver::Driver>& game) {
  // Set before the driver is made, which gets its devices from these options.
  options.driver.devices.network = walk.network;
  if (walk.saved) Prepare(*walk.saved, options);
  game.emplace(options.driver);
  // A new game is only told the language.
  if (!walk.saved) {
    game->Set(deepworks::PlayerPrefsTools::NowLanguage, static_cast<int>(options.language));
  }
}

void TakeWalk(const Walk& walk, const Options& options, std::vector<std::string>& findings) {
  std::optional<driver::Driver> started;
  Start(walk, options, started);
  driver::Driver& game = *started;
  const auto look = [&](const std::string& name) {
    // The stop's name becomes the file's, so names must differ across all walks of a tour.
    if (!options.pictures.empty()) game.Shot(options.pictures / (name + ".png"));
    for (const std::string& fault : Faults(game))
      findings.push_back(fmt::format("{}: {}", name, fault));
  };
  try {
    FinishLoading(game, walk, look);
  } catch (const driver::Failure& failure) {
    // Loading has no stop of its own, so its failure goes under the first one. A walk therefore
    // needs at least one stop.
    findings.push_back(fmt::format("{}: {}", walk.stops.front().name, failure.what()));
    return;
  }
  for (const Stop& stop : walk.stops) {
    try {
      Reach(game, stop);
    } catch (const driver::Failure& failure) {
      findings.push_back(fmt::format("{}: not reached: {}", stop.name, failure.what()));
      // Later stops start from where this one should have led, so they are not tried.
      return;
    }
    look(stop.name);
  }
}

}  // namespace

void Reach(driver::Driver& game, const Stop& stop) {
  for (const Step& step : stop.steps) {
    if (const auto* const path = std::get_if<std::string>(&step)) {
      Tap(game, *path);
    } else if (const auto* const absence = std::get_if<Absence>(&step)) {
      game.Away(absence->seconds);
    } else {
      std::get<std::function<void(driver::Driver&)>>(step)(game);
    }
    game.Wait(kPauseSeconds);
  }
  // Added to the pauses after the steps: one step and a wait of 1 second make 1.5 seconds.
  game.Wait(stop.seconds);
  if (!game.Describe(stop.shows).visible) throw driver::Failure(stop.shows + " is hidden");
}

std::vector<std::string> Take(const std::vector<Walk>& walks, const Options& options) {
  Options own = options;
  std::filesystem::path& folder = own.driver.devices.data_folder;
  // A folder of its own, so that clearing it between walks spares the rest of the data folder.
  folder /= "walk";
  if (!options.pictures.empty()) std::filesystem::create_directories(options.pictures);

  std::vector<std::string> findings;
  for (const Walk& walk : walks) {
    std::filesystem::remove_all(folder);
    TakeWalk(walk, own, findings);
  }
  std::filesystem::remove_all(folder);
  return findings;
}

void Begin(const Walk& walk, const Options& options, std::optional<driver::Driver>& game) {
  Start(walk, options, game);
  FinishLoading(*game, walk, [](const std::string&) {});
}

}  // namespace tour
