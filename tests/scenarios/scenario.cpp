/*
 * Runs the game for the scenario tests and controls how it starts and ends. The data folder and
 * the options outlive a single run: Quit() carries the game's clock back into the options, and the
 * next Launch() continues from both. The remaining methods tap and inspect the screen of the
 * running game.
 */
#include "scenarios/scenario.h"

#include <fmt/format.h>

#include <stdexcept>

#include "economy/game_manager.h"
#include "engine/core/log.h"

namespace deepworks::test {
namespace {

constexpr int kMostLoadingFrames = 5 * kStepsPerSecond;

}  // namespace

Scenario::~Scenario() {
  // Quitting comes first, so that problems raised while the game shuts down are counted too.
  Quit();
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

void Scenario::Start() {
  Launch();
  FinishLoading();
}

void Scenario::Start(const SavedGame& saved) {
  Prepare(saved);
  Start();
}

void Scenario::Prepare(const SavedGame& saved) {
  options.devices.data_folder = folder_->Path();
  driver::Prepare(options.devices, saved);
}

void Scenario::Launch() {
  Quit();
  // Set again at every launch, because Kill() may have swapped the folder.
  options.devices.data_folder = folder_->Path();
  game_.emplace(options);
  OnLaunch();
}

void Scenario::FinishLoading() {
  for (int frame = 0; frame < kMostLoadingFrames; ++frame) {
    Step();
    if (GameManager::Instance().IsPlaying()) return;
  }
  throw std::runtime_error(fmt::format("the game does not load: {}", fmt::join(Problems(), "; ")));
}

void Scenario::Quit() {
  if (!game_) return;
  options.devices.clock = std::chrono::seconds(GameTools::GetTime());
  Game().Quit();
  // Only a fault shows one, and a test that expects it takes it before this.
  EXPECT_THAT(Calls(platform::recipient::kDesktop), testing::IsEmpty());
  game_.reset();
}

void Scenario::Kill() {
  auto remains = std::make_unique<TempFolder>();
  // Copied before the quit, so whatever the quit still saves goes into the old folder and is
  // dropped with it.
  std::filesystem::copy(folder_->Path(), remains->Path(), std::filesystem::copy_options::recursive);
  Quit();
  folder_ = std::move(remains);
}

void Scenario::Restart(int seconds_away) {
  Quit();
  // Added after the quit, which overwrites the clock in the options.
  options.devices.clock += std::chrono::seconds(seconds_away);
  Start();
}

void Scenario::Tap(std::string_view path) {
  if (!Game().Describe(path).tappable.value_or(true)) Game().Reveal(path);
  Game().Tap(path);
}

bool Scenario::Visible(std::string_view path) {
  const Node* const node = Game().Find(path);
  return node && node->IsVisible();
}

std::vector<std::string> Scenario::Overflowing(std::string_view path) {
  std::vector<std::string> paths;
  for (const driver::NodeInfo& node : Game().Tree(path)) {
    if (node.overflows.value_or(false)) paths.push_back(node.path);
  }
  return paths;
}

std::vector<std::string> Scenario::Calls(std::string_view to) {
  std::vector<std::string> texts;
  for (const platform::Call& call : Game().Calls()) {
    if (call.to == to) texts.push_back(fmt::format("{}({})", call.name, fmt::join(call.args, ",")));
  }
  return texts;
}

std::vector<std::string> Scenario::Problems() { return TakeProblems(); }

}  // namespace deepworks::test
