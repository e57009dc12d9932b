// Where the manager of a layer, the lift or the storehouse stands: the seat or the figure, the
// skill's button and countdown, and the video that ends its cooldown.
#pragma once

#include <string>
#include <string_view>

#include "framework/game_component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace deepworks {

class Administrators;
class SkeletonOrderInView;

class ManagerPost : public GameComponent {
 public:
  // `seat` is the path of the picture that stands in for a missing manager.
  ManagerPost(Workplace place, std::string_view seat) : place_(place), seat_path_(seat) {}

  // The working manager, or null.
  Administrators* Manager() const;

  // The video has paid out: the cooldown ends and the skill starts.
  void DoReward();

  // Emitted when a tap has started the skill.
  Signal<>& SkillStarted() { return skill_started_; }

 private:
  void OnCreate() override;

  void OnBtnUseSkillClick();
  void OnBtnVideoClick();
  void OnNowAdminChange(const Workplace& place);
  void OnSaveData_Bool(const std::string& key);

  void ShowManager();
  void ShowSkill();
  bool IsLayer() const { return place_.actor == ActorType::MiningArea; }
  // The flag of the layer whose opening brings the video.
  std::string VideoFlag() const;
  bool OffersVideo() const;

  const Workplace place_;
  const std::string seat_path_;
  Node* btnAdmin_ = nullptr;
  Node* picAdminBg_ = nullptr;
  SkeletonOrderInView* adminSkeleton_ = nullptr;
  Button* btnUseSkill_ = nullptr;
  Image* picSkillIcon_ = nullptr;
  Label* lblSkillTime_ = nullptr;
  Node* objAdminEffect_ = nullptr;
  Button* btnVideo_ = nullptr;
  Signal<> skill_started_;
};

}  // namespace deepworks
