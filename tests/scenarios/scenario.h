// The fixture of the scenarios: the real game, played through a Driver on a data folder of its own.
// A test fails if it ends with a recorded problem; one that expects some takes them with Problems.
//
//   Start({.sites = {{.layers = 3, .managers = true}}, .gold = 1e6});
//   Tap("MainView/GroupBottom/btnShop");
//   EXPECT_TRUE(Visible("ShopView"));
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"
#include "driver/saved_game.h"
#include "economy/player_info.h"
#include "framework/views/view_manager.h"
#include "support/temp_folder.h"

namespace deepworks::test {

using driver::EarlyGame;
using driver::LateGame;
using driver::MiddleGame;
using driver::SavedGame;

class Scenario : public testing::Test {
 protected:
  ~Scenario() override;

  // Starts a process on whatever the folder holds, and plays through the loading screen.
  void Start();
  void Start(const SavedGame& saved);
  // The steps of that, for a test that needs to come between them. Launch runs no frame.
  void Prepare(const SavedGame& saved);
  void Launch();
  // Runs frames until the game is being played, as after a change of site.
  void FinishLoading();

  // Each ends the process, and fails on a message box that the test has not taken. A kill leaves
  // the folder as it is at that instant.
  void Quit();
  void Kill();
  // Quits if the game is running, lets the seconds pass and starts again.
  void Restart(int seconds_away = 0);

  driver::Driver& Game() { return game_.value(); }
  static Playerinfo& Player() { return Playerinfo::Instance(); }

  // Opens a screen as its button would, and waits until it has popped up.
  template <typename View, typename... Args>
  View& Open(Args&&... args) {
    View& view = ViewManager::Instance().OpenView<View>(std::forward<Args>(args)...);
    Wait(kPopSeconds);
    return view;
  }

  void Step(int frames = 1) { Game().Step(frames); }
  void Wait(double seconds) { Game().Wait(seconds); }
  void Away(double seconds) { Game().Away(seconds); }
  // Scrolls to the node first, if it has to.
  void Tap(std::string_view path);

  // False also when there is no such node.
  bool Visible(std::string_view path);
  bool Tappable(std::string_view path) { return Game().Describe(path).tappable.value(); }
  bool Interactable(std::string_view path) { return Game().Describe(path).interactable.value(); }
  // Without its colour markup.
  std::string Text(std::string_view path) { return Game().Describe(path).plain_text.value(); }
  std::string SpriteOf(std::string_view path) { return Game().Describe(path).sprite.value(); }
  // The visible labels below the node whose text does not fit.
  std::vector<std::string> Overflowing(std::string_view path = {});

  // What has gone to "partner", "analytics", "store", "browser", "audio" or "desktop" since any
  // call of this, each as "name(first,second)".
  std::vector<std::string> Calls(std::string_view to);
  static std::vector<std::string> Problems();

  // For the next process. Its clock goes on from where the last one ended.
  driver::Options options;

 private:
  static constexpr double kPopSeconds = 0.4;

  // Comes before the first frame of each process.
  virtual void OnLaunch() {}

  std::unique_ptr<TempFolder> folder_ = std::make_unique<TempFolder>();
  std::optional<driver::Driver> game_;
};

}  // namespace deepworks::test
