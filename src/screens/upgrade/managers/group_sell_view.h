// The panel of the manager screen that sells an idle manager: for half of what was paid at once, or
// for all of it after a video.
#pragma once

#include "framework/views/item_base.h"
#include "screens/common/manager_card.h"

namespace engine {
class Button;
}

namespace deepworks {

class Administrators;

class GroupSellView : public ItemBase {
 public:
  Administrators* Data() const { return data_; }

  void OnOpen(Administrators& data);
  void OnClose();
  // Sells the manager that the video was asked for, unless that one has been sold since.
  void DoReward();

 private:
  void InitView() override;
  void RegisterEvent() override;

  void Sell(const Administrators& manager, bool is_half);

  void OnBtnCloseClick();
  void OnBtnHalfSellClick();
  void OnBtnAllSellClick();

  Administrators* data_ = nullptr;
  bool isSell_ = false;
  // The panel may show somebody else by the time a video pays out.
  const Administrators* video_for_ = nullptr;

  ManagerCard card_;
  Label* lblSkillTime_ = nullptr;
  Label* lblGoldValue_ = nullptr;
  Button* btnAllSell_ = nullptr;
};

}  // namespace deepworks
