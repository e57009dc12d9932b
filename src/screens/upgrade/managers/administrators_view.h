// The manager screen of one workplace: who works there, who is idle, and the hiring of more for
// gold or for a video.
#pragma once

#include "framework/views/view_base.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace deepworks {

class Actor;
class Administrators;
class AdministratorsItem;
class GroupSellView;
class IdleManagers;

class AdministratorsView : public ViewBase {
 public:
  // Takes the ActorType and the layer, which is 1 for the lift and the storehouse.
  void OnOpen(const ViewArgs& values) override;

  Workplace Place() const { return {actorType_, layer_}; }
  void OpenGroupSell(Administrators& manager);
  // Spends one of the day's video hires, if one is left and the team has room.
  void DoReward();

  GroupSellView* groupSell = nullptr;

 private:
  void InitView() override;
  void RegisterEvent() override;

  Actor& ShownActor() const;
  bool IsTeamFull() const;
  bool CanHireByVideo() const;

  void InitData();
  void ShowWorkingManager();
  void ShowHiring();
  void AddAdmin(bool isVideo);

  void OnGoldChange();
  void OnGameTimer();
  void OnBtnCreateAdminClick();
  void OnBtnVideoClick();

  ActorType actorType_ = ActorType::MiningArea;
  int layer_ = 1;
  Administrators* workItemData_ = nullptr;
  double createAdminSpend_ = 0;
  // The manager just hired, until the next rebuild has shown them.
  const Administrators* createAdmin_ = nullptr;

  Label* lblTitle_ = nullptr;
  AdministratorsItem* workItem_ = nullptr;
  Node* vacancy_ = nullptr;
  IdleManagers* idle_ = nullptr;
  Button* btnCreateAdmin_ = nullptr;
  Label* lblCreateAdminText_ = nullptr;
  Label* lblGoldValue_ = nullptr;
  Button* btnVideo_ = nullptr;
  Label* lblCount_ = nullptr;
};

}  // namespace deepworks
