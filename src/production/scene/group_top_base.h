// What the panels of the lift and the storehouse share: a level-up button and a manager.
#pragma once

#include <string>

#include "framework/game_component.h"

namespace engine {
class Image;
}

namespace deepworks {

class Hauler;
class LevelButton;
class ManagerPost;

class GroupTopBase : public GameComponent {
 public:
  // The panel's actor at the current site.
  Hauler& Data() const;

  // The video that ends the cooldown of the lift's or the storehouse's manager has paid out.
  void DoReward(ActorType type);

 protected:
  explicit GroupTopBase(ActorType type) : actotType_(type) {}

  // Tints the manager's button by whether there is one, and whether it rests.
  void RefreshAdminColor();

 private:
  // These three come at creation, in this order.
  virtual void InitView() = 0;
  virtual void RegisterEvent() = 0;
  virtual void RefeshView() = 0;
  // Switches the workers' endless trips on or off.
  virtual void FollowManager(bool has_manager) = 0;

  void OnCreate() final;

  void OnBtnAdminClick();
  void OnLevelUp(ActorType type);
  void OnGoldChange();
  void OnNowAdminChange(const Workplace& place);
  void OnSaveData_Bool(const std::string& key);

  Workplace Place() const { return {actotType_}; }

  const ActorType actotType_;
  LevelButton* btnLevelUp_ = nullptr;
  ManagerPost* post_ = nullptr;
  Image* picAdmin_ = nullptr;
};

}  // namespace deepworks
