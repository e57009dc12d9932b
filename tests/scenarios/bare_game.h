// A scenario with the game manager alone: a recorder stands where the screens would.
#pragma once

#include "economy/game_manager.h"
#include "economy/game_screens.h"
#include "framework/player_prefs_tools.h"
#include "framework/views/view_port.h"
#include "production/actors/mining_area.h"
#include "scenarios/scenario.h"

namespace deepworks::test {

class BareGame : public Scenario {
 protected:
  // The recorder goes before the process ends.
  ~BareGame() override { Quit(); }

  static GameManager& Manager() { return GameManager::Instance(); }
  static Miner& Layer(int layer) {
    return *GameTools::GetNowActor<MiningArea>()->GetMinerByLayer(layer);
  }
  static Actor& Lift() { return *GameTools::GetNowActor(ActorType::ElevatorWorker); }

  // Every absence that was handed out, over all processes, and every video that was delivered.
  std::vector<TimeAway> paid;
  std::vector<VideoReward> videos;

 private:
  struct Recorder : ViewPort, GameScreens {
    explicit Recorder(BareGame& owner) : test(owner) {}

    void OpenMainScreen() override { CheckOfflineReward(); }
    void CheckOfflineReward() override { test.paid.push_back(Manager().TakeTimeAway()); }
    void DeliverVideo(const VideoReward& video) override { test.videos.push_back(video); }

    BareGame& test;
  };

  void OnLaunch() override {
    Port<ViewPort>::Install<Recorder>(*this);
    Port<GameScreens>::Install<Recorder>(*this);
  }
};

}  // namespace deepworks::test
