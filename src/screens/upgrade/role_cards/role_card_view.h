// The collection of role cards, one actor to a page, where a card is looked at and put in use. It
// is opened with the ActorType of the first page.
#pragma once

#include <array>
#include <string>

#include "data/types.h"
#include "engine/ui/button.h"
#include "framework/views/view_base.h"

namespace deepworks {

class RoleCardItem;
class UITweener;

class RoleCardView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;
  // Opens it again on that page, in the place that it has among the screens.
  void Reopen(ActorType actor);
  ActorType ShownActor() const { return actorType_; }

  // Brings up the card's details.
  void OnSelectCard(const RoleCard& card);
  void RefreshCardList();
  void RefreshSelectRoleCard();

  // The card whose details are up, or null.
  const RoleCard* SelectData = nullptr;

 private:
  static constexpr std::size_t kSlots = 10;

  void InitView() override;
  void RegisterEvent() override;
  // Calls the handler after the button sound.
  void OnClick(std::string_view button, void (RoleCardView::*handler)());

  void PrepareLocked();
  void ShowBrowsing(bool shown);
  void ClearFocus();
  void Page(int step);

  void OnBtnRoleClick() { Child("GroupRole").SetActive(true); }
  void OnBtnRoleCloseClick() { Child("GroupRole").SetActive(false); }
  void OnBtnLeftClick() { Page(-1); }
  void OnBtnRightClick() { Page(1); }
  void OnBtnShopClick();
  void OnBtnOpenBoxClick();
  void OnBtnStartClick();
  void OnBtnCloseBottomClick();
  void OnBtnUnlockClick();
  void OnSaveData(const std::string& key);

  std::array<RoleCardItem*, kSlots> listRoleCard_{};
  ActorType actorType_ = ActorType::MiningArea;
  int actorIndex_ = 0;

  Button* btnLeft_ = nullptr;
  Button* btnRight_ = nullptr;
  Button* btnStart_ = nullptr;
  Button* btnUnlock_ = nullptr;
  UITweener* twnBottom_ = nullptr;
};

}  // namespace deepworks
