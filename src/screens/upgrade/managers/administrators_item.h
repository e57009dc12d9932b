// One manager on the manager screen, with the buttons to use the skill, to appoint and to sell.
#pragma once

#include "framework/views/item_base.h"
#include "screens/common/manager_card.h"

namespace engine {
class Button;
}  // namespace engine

namespace deepworks {

class Administrators;
class AdministratorsView;

class AdministratorsItem : public ItemBase {
 public:
  // The index of the working manager's row, which is not in the list.
  static constexpr int kAtWork = -1;

  Administrators* Data() const { return data_; }
  int Index() const { return index_; }

  void RefreshItem(Administrators& data, int index);
  // Shows the skill's time or its cooldown.
  void RefreshInfo();
  void OnGameTime() { RefreshInfo(); }

 private:
  void InitView() override;
  void RegisterEvent() override;

  AdministratorsView& Screen() const;

  void OnBtnUseSkillClick();
  void OnBtnWorkStateClick();
  void OnBtnSellClick();

  Administrators* data_ = nullptr;
  int index_ = kAtWork;

  ManagerCard card_;
  SkillStatus skill_;
  Button* btnWorkState_ = nullptr;
  Label* lblWorkState_ = nullptr;
  Button* btnSell_ = nullptr;
};

}  // namespace deepworks
