// Starts the game at every load of the first scene, keeps its clock, saves it, and tears it down
// for a change of site, a prestige or a change of language. docs/saving.md explains the saving.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/dic_pool.h"
#include "engine/assets/asset.h"
#include "framework/event_names.h"
#include "framework/singletons.h"

namespace deepworks {

class GameTimer;

// An absence from the current site whose income has not been paid.
struct TimeAway {
  struct Boost {
    float multiple = 0;
    // What it had left before the absence was taken off.
    int seconds = 0;

    bool operator==(const Boost&) const = default;
  };

  int seconds = 0;
  // Each timed booster that was running, and then the double income if it was.
  std::vector<Boost> boosts;
};

class GameManager : public Singletons<GameManager>, public Tracked {
 public:
  GameManager();

  // Rebuilds the whole state from the preferences. The loading screen follows, unless the tables
  // are too damaged to play: then this gives false, logs kTablesDamaged, and leaves the saved game
  // alone.
  bool GameStart();
  static constexpr char kTablesDamaged[] =
      "The game's tables are damaged. Please install it again; the saved game is safe.";

  // For the main screen, which pays the income in the same frame: as it opens, and when asked at a
  // resume. An absence is handed out once. The first call after a start begins the checkpoints.
  TimeAway TakeTimeAway();
  // From that call until the teardown or the quit.
  bool IsPlaying() const { return phase_ == Phase::kPlaying; }

  // Settles every OwedAction and saves, as a paid purchase needs; all else can leave it to the
  // tick. Call it only with the state whole. False when not playing, or when the commit failed.
  bool Checkpoint();
  // Writes to the preferences what is not written as it changes, and commits nothing. `mine_id` is
  // a site to write as a prestige leaves it, or -1.
  void SaveData(int mine_id);

  // These three save, tear the game down and reload it behind the fade. They do nothing unless it
  // is being played, and the first nothing for the current site or a locked one.
  void ChangeMine(int mine_id, bool isResetGame);
  // The prestige of a site, once it has been paid for and counted.
  void ResetGame(int mine_id);
  void LoadGame();

  // The idle gold of a site that was reset from elsewhere, until the offline income pays it. It is
  // part of the saved game.
  static double MineOfflineGold();
  static void SetMineOfflineGold(double gold);

  // The font of the languages that have none of their own; null before the loading screen.
  static const AssetRef<Font>& NormalFont();
  static void SetNormalFont(AssetRef<Font> font);

  DicPool dicPool;
  // The last offer, until it is paid or replaced. It outlasts a reload.
  std::optional<VideoLevelUpOffer> VideoLevelUpData;

 private:
  enum class Phase { kStopped, kLoading, kPlaying };

  void CreateGameTimer();
  void RegisterEvent();
  void InitData();
  void ClearGame();
  void CancelEvent();

  // Settles what is owed, and says whether the game is still being played after that.
  bool SettleOwed();
  void SaveMoment(int mine_id);
  // The checkpoint of a tick, a pause or a change of focus, which waits for what is owed.
  void SaveInPassing();
  // While commits fail, the tip says so at each of them, and the texts of the quit's message box
  // are taken.
  bool Commit();
  void RetryCommit();
  // A quit whose last commit failed says so in a message box.
  void TellIfUnsaved() const;
  void Reload();
  void OnQuitDuringReload();

  void OnGameTimer();
  void CheckVideoLevelUpView();
  void OnApplicationPause(bool paused);
  void Resume(int seconds_away);
  void OnApplicationQuit();
  void OnApplicationFocus() { SaveInPassing(); }
  void OnViewVideoCallBack(const VideoReward& video);

  Phase phase_ = Phase::kStopped;
  Handle<GameTimer> gameTimer_;
  std::vector<Subscription> subscriptions_;
  TimeAway unpaid_;
  // The Unix time at which the pause began.
  std::optional<std::int64_t> paused_at_;
  // The ticks since nothing was owed.
  int held_ticks_ = 0;
  bool commit_failed_ = false;
  // The title and the text of that message box. They are taken while the texts are there, which
  // they are not during a reload.
  std::pair<std::string, std::string> unsaved_;
  int checkVideoLevelUpTime_ = 0;
};

}  // namespace deepworks
