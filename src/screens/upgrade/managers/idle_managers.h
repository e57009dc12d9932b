// The manager screen's list of those who are not at work: by rank, and split into a tab for each
// skill once it is long.
#pragma once

#include <vector>

#include "framework/views/item_base.h"

namespace deepworks {

class Actor;
class Administrators;
class AdministratorsItem;

class IdleManagers : public ItemBase {
 public:
  // Shows the tabs of the skills that this kind of actor can use.
  void PrepareTabs(ActorType actor);
  // A manager who was just hired, if there is one, picks the tab and is scrolled to.
  void Show(const Actor& actor, const Administrators* hired);
  void RefreshTimers();

 private:
  void InitView() override;
  void RegisterEvent() override;

  void RefreshAllList() { ShowList(listData_); }
  void RefreshListByType(SkillType skill);
  void ShowList(const std::vector<Administrators*>& managers);
  void OnGoToCenter(const Administrators& hired);

  void OnGroupButtonClick(SkillType skill);

  std::vector<Administrators*> listData_;
  std::vector<AdministratorsItem*> listItem_;
  // The tab last pressed, for whichever actor.
  SkillType lastType_ = SkillType::WorkSpeed;

  Node* groupButton_ = nullptr;
  Node* scroll_ = nullptr;
  Node* content_ = nullptr;
  Node* nobody_ = nullptr;
  Node* few_ = nullptr;
};

}  // namespace deepworks
