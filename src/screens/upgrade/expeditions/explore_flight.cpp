/*
 * Turns the state of an expedition into the animation of the plane, the movement of the background
 * and the sound. Show sets a lasting state in a loop, while Land plays the arrival once, so a call
 * to Show after Land replaces the arrival.
 */
#include "screens/upgrade/expeditions/explore_flight.h"

#include "economy/explore_data.h"
#include "framework/player_prefs_tools.h"

namespace deepworks {
namespace {

constexpr std::string_view kFlying = "animation";
constexpr std::string_view kArriving = "animation3";
constexpr std::string_view kWaiting = "animation4";

}  // namespace

void ExploreFlight::Show(const ExploreData* running) {
  const bool flies = running && running->Time() > 0;
  // A finished expedition still counts as started; only the speed of zero below stops the
  // background.
  background_->SetBool("IsStart", running != nullptr);
  background_->SetSpeed(flies ? 1 : 0);
  Play(flies ? kFlying : kWaiting, /*loop=*/true);
  if (running && PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Sound, true)) {
    flySound_->Play();
  } else {
    Silence();
  }
}

void ExploreFlight::Land() {
  background_->SetSpeed(0);
  Play(kArriving, /*loop=*/false);
  Silence();
}

void ExploreFlight::InitView() {
  background_ = Child<Animator>("GroupAnimation/BG");
  plane_ = Child<SkeletonOrderInView>("GroupAnimation/Plane");
  flySound_ = Child<AudioSource>("FlySound");
}

void ExploreFlight::Play(std::string_view animation, bool loop) {
  plane_->OnPlay(animation, 1);
  plane_->SetPlayLoop(loop);
}

}  // namespace deepworks
