// What the diggers, the lift and the porters share: they make a trip when told to, or trip after
// trip under a manager, and look like their actor's role card.
#pragma once

#include <string_view>

#include "framework/game_component.h"

namespace engine {
class Slider;
class Tween;
}  // namespace engine

namespace deepworks {

class Administrators;
class SkeletonOrderInView;
struct RoleCard_Item;

class SiteWorker : public GameComponent {
 public:
  // A trip is under way, or wanted.
  bool IsWorker() const { return isWorker_; }
  void SetIsWorker(bool working);
  // Trips repeat. Switching this on starts one; switching it off lets the trip end.
  bool IsAutoWorker() const { return isAutoWorker_; }
  void SetIsAutoWorker(bool automatic);
  // Stands still, and keeps its phase and its load.
  void StopWork();
  // Draws the figure a little further back, smaller and dimmer for each rank behind the first, so
  // that workers whose lanes lie close together read as separate people. The path stays as it is.
  void StandInRank(int rank);

  // One frame's work. A worker has no frame of its own.
  void ManagerUpdate() {
    if (isWorker_ || isAutoWorker_) Step();
  }

  // The card that an actor wears until another is chosen.
  static int StarterCard(ActorType actor);

 protected:
  enum class Facing { kLeft, kRight };

  // The seconds of a phase of loading, unloading or digging.
  struct Chore {
    double allTime = 0;
    double workingTime = 0;
  };

  explicit SiteWorker(ActorType actor) : actor_(actor) {}

  // The skin and the animations of the card in use.
  const RoleCard_Item& Look() const;
  void Wear(std::string_view suffix = {});
  void Play(std::string_view animation, float time_scale = 1);
  void Face(Facing side);
  Node& Figure() const;
  // The time scale of the walk.
  float WalkRate() const;

  // Moves by at most `step`, and says whether the target is now within `tolerance`.
  bool Walk(Vec2 target, float step, float tolerance);
  // Spends a frame on the chore, which the bar shows, and says whether it is done.
  bool Work(Chore& chore, bool show_bar = true);
  void HideBar();

  WorkerState workerState_ = WorkerState::Forward;
  // Asks for a tap.
  Node* PicLight_ = nullptr;

 private:
  virtual void InitView() = 0;
  virtual void Step() = 0;
  virtual void OnWorkChange(bool working) = 0;
  virtual void OnLookChange() { Wear(); }
  // The working manager, or null.
  virtual const Administrators* Manager() const = 0;

  void OnCreate() final;
  void OnSelectRoleCard(RoleCard* card);

  const ActorType actor_;
  bool isWorker_ = false;
  bool isAutoWorker_ = false;
  const RoleCard* roleData_ = nullptr;
  SkeletonOrderInView* skeleton_ = nullptr;
  // The figure's scale against its own size: less than 1 for one that stands back.
  float depth_ = 1;
  Slider* sldValue_ = nullptr;
  // The little jump with which an idle worker answers a tap.
  Tween* hop_ = nullptr;
};

}  // namespace deepworks
