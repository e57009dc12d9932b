// The level-up screen: raises the diggers of one layer, the lift or the storehouse by a chosen
// step, for gold or for a video.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "framework/views/view_base.h"
#include "screens/upgrade/level_up/level_up_head.h"
#include "screens/upgrade/level_up/level_up_item_value.h"

namespace engine {
class Button;
}

namespace deepworks {

class Actor;

class LevelUpView : public ViewBase {
 public:
  enum class LevelUpType { One = 0, Ten = 1, Fifty = 2, Max = 3 };

  // Takes the ActorType and the layer, which is 1 for the lift and the storehouse.
  void OnOpen(const ViewArgs& values) override;
  Workplace Place() const { return {actorType_, layer_}; }

  // Buys the step that is shown, if the gold covers it or a video has paid for it.
  void OnLevelUp(bool isVideo);
  // Grants, once, the levels that the video button showed when its video was asked for.
  void DoReward();

 private:
  void InitView() override;
  void RegisterEvent() override;

  Actor& ShownActor() const;

  void RefreshSelectLevelUp(LevelUpType step);
  void RefreshRememberedStep() { RefreshSelectLevelUp(dicSelectLevelUpType_[actorType_]); }
  void RefreshInfo();
  void RefreshRoleCard() { head_->Show(actorType_); }
  void Celebrate();

  void OnBtnSelectLevelClick(LevelUpType step);
  void OnBtnLevelUpClick();
  void OnBtnRoleCardClick();
  void OnBtnVideoClick();
  void OnGoldChange() { RefreshRememberedStep(); }
  void OnGameTimer();
  // These two are also heard while the screen is closed, and then go by its last opening.
  void OnVideoLevelUp(const VideoLevelUpOffer& offer);
  void OnVideoLevelUpOver();

  ActorType actorType_ = ActorType::MiningArea;
  int layer_ = 1;
  // The step last chosen for each kind of actor, at first `One`.
  std::map<ActorType, LevelUpType> dicSelectLevelUpType_;
  // The levels that the step buys, and the rest as the last refresh found it.
  int selectLeveUp_ = 1;
  int nowLevel_ = 1;
  int maxLevel_ = 0;
  double levelUpSpend_ = 0;
  // The last offer seen, and the levels drawn for it.
  ActorType videoLevelUpType_ = ActorType::MiningArea;
  int videoLevelUp_ = 0;
  // What the video button showed when its video was asked for: that is what the video pays, even
  // if another offer comes while it plays.
  struct AskedLevelUp {
    Workplace place;
    int levels = 0;
  };
  std::optional<AskedLevelUp> askedLevelUp_;

  std::vector<LevelUpItemValue::LevelUpItemValueData> listLevelUpItemData_;
  std::vector<LevelUpItemValue*> listLevelUpItem_;

  std::optional<RoleCardHead> head_;
  std::optional<MilestoneBar> milestones_;
  Label* lblTitle_ = nullptr;
  Button* btnRoleCard_ = nullptr;
  Node* groupInfo_ = nullptr;
  // By LevelUpType.
  std::array<Button*, 4> btnSteps_{};
  Node* picSelect_ = nullptr;
  Button* btnLevelUp_ = nullptr;
  Label* lblAddLevel_ = nullptr;
  Label* lblGoldValue_ = nullptr;
  Button* btnVideo_ = nullptr;
  Label* lblVideoLevelUp_ = nullptr;
  Node* sparks_ = nullptr;
};

}  // namespace deepworks
