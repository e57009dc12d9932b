// A row of the site overview: one workplace with its level, its output and its manager.
#pragma once

#include "data/types.h"
#include "framework/views/item_base.h"
#include "screens/common/manager_card.h"

namespace deepworks {

struct MineOverItemData {
  // The working manager, or null.
  Administrators* data = nullptr;
  ActorType actorType = ActorType::MiningArea;
  // Goods per second.
  double allWorkerAbility = 0;
  int layer = 1;
  int level = 1;
};

class MineOverItem : public ItemBase {
 public:
  static constexpr float kNoShare = -1;

  void RefreshItem(const MineOverItemData& data);
  // Redraws the state of the manager's skill.
  void RefreshInfo();
  // The layer's share of all that is dug, from 0 to 1.
  void RefreshProgress(float share);

  bool CanUseSkill() const;
  void UseSkill();

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnBtnUseSkillClick();

  MineOverItemData data_;
  ManagerCard card_;
  SkillStatus skill_;
  Label* lblActor_ = nullptr;
  Label* lblAllWorkerAbility_ = nullptr;
  Label* lblProgress_ = nullptr;
  Node* objPrompt_ = nullptr;
  Node* groupInfo_ = nullptr;
  Node* groupAllWorkerAbility_ = nullptr;
};

}  // namespace deepworks
