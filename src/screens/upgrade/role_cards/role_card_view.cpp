/*
 * Shows one actor's cards at a time, with a detail panel for the chosen card and a cover until the
 * collection is unlocked. OnOpen sets the page from its ActorType and redraws the screen; paging
 * and unlocking reuse it through Reopen. A tap on a slot arrives at OnSelectCard, which sets
 * SelectData, and the detail panel and the start button work on that pointer. The slots and
 * SelectData point into the card lists of Playerinfo, so those cards must not move while the
 * screen uses them.
 */
#include "screens/upgrade/role_cards/role_card_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/upgrade_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/ui/label.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/tweens/ui_tweener.h"
#include "framework/views/view_manager.h"
#include "screens/common/role_card_face.h"
#include "screens/main/home/layer_flags.h"
#include "screens/shop/chests/open_box_view.h"
#include "screens/shop/storefront/shop_view.h"
#include "screens/upgrade/role_cards/role_card_item.h"
#include "screens/upgrade/role_cards/role_card_texts.h"
#include "services/analytics/event_points.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

// Page numbers are ActorType values, so those must run from 0 without gaps.
constexpr int kLastPage = static_cast<int>(kActorTypes.size()) - 1;

}  // namespace

void RoleCardView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  actorType_ = values.Get<ActorType>(0);
  actorIndex_ = static_cast<int>(actorType_);
  Child<Label>("GroupInfo/GroupCard/picTitle/lblTitle")
      ->SetText(LanguageManager::ToString(GameConfigs::DicActorName[actorType_]));
  btnLeft_->SetInteractable(actorIndex_ > 0);
  btnRight_->SetInteractable(actorIndex_ < kLastPage);
  RefreshCardList();
  // A chest may have added to the card since its details came up.
  RefreshSelectRoleCard();

  // The tutorial's chest is counted at once, but its button waits for the unlocking.
  const Playerinfo& player = Playerinfo::Instance();
  Child("GroupBox/btnOpenBox").SetActive(player.GetBoxItemCount() > 0);
  const bool is_locked = !PlayerPrefsTools::GetBool(PlayerPrefsTools::OnRoleCardUnlock);
  Child("GroupLock").SetActive(is_locked);
  if (is_locked) PrepareLocked();
  Child<Label>("GroupBox/btnOpenBox/picNum/lblNum")
      ->SetText(std::to_string(player.GetBoxItemCount()));
}

// Calls OnOpen directly, without the ViewManager. OnOpen does not clear SelectData, so an open
// detail panel keeps its card when the page turns.
void RoleCardView::Reopen(ActorType actor) { OnOpen(ViewArgs({actor})); }

void RoleCardView::OnSelectCard(const RoleCard& card) {
  // A second tap on the same card changes nothing; cards are compared by address, not by id.
  if (SelectData == &card) return;
  Child("btnCloseBottom").SetActive(true);
  SelectData = &card;
  twnBottom_->PlayForward();
  RefreshSelectRoleCard();
  // The tapped slot sets its own focus after this call returns, so one slot at most stays marked.
  ClearFocus();
}

void RoleCardView::RefreshCardList() {
  std::size_t slot = 0;
  for (const auto& [grade, cards] : Playerinfo::Instance().DicRoleCard[actorType_]) {
    // Taken by reference because each slot stores the card's address; a copy would be gone after
    // its turn of the loop.
    for (const RoleCard& card : cards) {
      // Cards beyond the tenth are left out: with 12 cards, the last two have no slot.
      if (slot < kSlots) listRoleCard_[slot++]->RefreshItem(card);
    }
  }
}

void RoleCardView::RefreshSelectRoleCard() {
  if (!SelectData) return;
  const RoleCard& card = *SelectData;
  const Node& panel = Child("GroupBottom");
  btnStart_->SetInteractable(!card.IsUse());
  ShowRoleCardFace(panel.At("RoleCardItem"), card);

  const GradeType grade = card.DataTemp()->GradeType;
  auto& lblGrade = panel.At<Label>("lblGrade");
  lblGrade.SetText(LanguageManager::ToString(GameConfigs::DicGradeName[grade]));
  lblGrade.SetColor(GameConfigs::DicGradeColor[grade]);
  panel.At<Label>("lblLevel").SetText(CardLevelText(card));
  panel.At<Label>("picAddition/lblAddition").SetText(CardBonusText(card));
  panel.At<Label>("lblDes").SetText(CardDescription(card));

  Node& extra = panel.At("GroupAdditional");
  extra.SetActive(card.LevelDataTemp()->IsAdditional);
  // CardIncomeText is meant only for a level with such a bonus, hence the test before the call.
  if (extra.IsActive())
    extra.At<Label>("lblAdditionalAdditionalValue").SetText(CardIncomeText(card));
}

void RoleCardView::InitView() {
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    listRoleCard_[slot] =
        Child<RoleCardItem>(fmt::format("GroupInfo/GroupCard/CardList/RoleCardItem{}", slot + 1));
  }
  btnLeft_ = Child<Button>("GroupInfo/GroupButton/btnLeft");
  btnRight_ = Child<Button>("GroupInfo/GroupButton/btnRight");
  btnStart_ = Child<Button>("GroupBottom/btnStart");
  btnUnlock_ = Child<Button>("GroupLock/btnUnlock");
  twnBottom_ = Child<UITweener>("GroupBottom");
}

void RoleCardView::RegisterEvent() {
  Listen(Child<Button>("btnClose")->Clicked(), &ViewBase::OnBtnCloseClick);
  // Not through OnClick, as this handler plays the sound itself, and only when a card is selected.
  Listen(btnStart_->Clicked(), &RoleCardView::OnBtnStartClick);
  OnClick("GroupTop/btnRole", &RoleCardView::OnBtnRoleClick);
  OnClick("GroupRole/picMask", &RoleCardView::OnBtnRoleCloseClick);
  OnClick("GroupInfo/GroupButton/btnLeft", &RoleCardView::OnBtnLeftClick);
  OnClick("GroupInfo/GroupButton/btnRight", &RoleCardView::OnBtnRightClick);
  OnClick("GroupBox/btnShop", &RoleCardView::OnBtnShopClick);
  OnClick("GroupBox/btnOpenBox", &RoleCardView::OnBtnOpenBoxClick);
  OnClick("btnCloseBottom", &RoleCardView::OnBtnCloseBottomClick);
  OnClick("GroupLock/btnUnlock", &RoleCardView::OnBtnUnlockClick);
  Listen(EventNameList::OnSaveData_Bool, &RoleCardView::OnSaveData);
}

void RoleCardView::OnClick(std::string_view button, void (RoleCardView::*handler)()) {
  // The handler is captured by value, since the lambda outlives this call.
  Listen(Child<Button>(button)->Clicked(), [this, handler] {
    PlaySoundManager::PlayButtonSound();
    (this->*handler)();
  });
}

void RoleCardView::PrepareLocked() {
  btnUnlock_->SetInteractable(HasOpenedLayer(layer_flag::kChests));
  // Arrows and shop button stay hidden until the guide is complete; OnSaveData brings them back if
  // that happens while the screen is up.
  ShowBrowsing(PlayerPrefsTools::GetBool(GuideGameState::CompleteRoleCardGuide));
  Playerinfo& player = Playerinfo::Instance();
  // The chest count is part of the test so that reopening the page does not pile up gifts: while
  // one chest is still unopened, no other is added.
  if (!Guides().CheckGuidePlay(Guide::kSelectRoleCard) && player.GetBoxItemCount() == 0) {
    player.AddBoxItem(kGuideChestId, 1);
  }
}

void RoleCardView::ShowBrowsing(bool shown) {
  btnLeft_->Owner().SetActive(shown);
  btnRight_->Owner().SetActive(shown);
  Child("GroupBox/btnShop").SetActive(shown);
}

void RoleCardView::ClearFocus() {
  for (RoleCardItem* slot : listRoleCard_) slot->SetIsFocus(false);
}

void RoleCardView::Page(int step) {
  // The clamp holds the step inside the pages: from page 0, a step of -1 gives 0 again.
  Reopen(static_cast<ActorType>(std::clamp(actorIndex_ + step, 0, kLastPage)));
  Child<UITweener>("GroupInfo/GroupCard/CardList")->Replay();
}

void RoleCardView::OnBtnShopClick() {
  ViewManager::Instance().CloseView<RoleCardView>();
  ViewManager::Instance().OpenView<ShopView>();
}

void RoleCardView::OnBtnOpenBoxClick() {
  ViewManager::Instance().OpenView<OpenBoxView>();
  Guides().CloseGuide(Guide::kOpenChest, true);
  // The chest screen does not call the guide, so its two parts are passed here.
  for (const bool is_start : {true, false, false}) {
    Guides().StartGuide(Guide::kSelectRoleCard, is_start);
  }
}

void RoleCardView::OnBtnStartClick() {
  if (!SelectData) return;
  PlaySoundManager::PlayButtonSound();
  const RoleCardDataItem& row = *SelectData->DataTemp();
  Playerinfo::Instance().OnSelectRoleCard(row.ActorType, row.GradeType, row.Data.ID);
  // Set by hand, because RefreshCardList redraws the slots but not the detail panel.
  btnStart_->SetInteractable(false);
  Guides().CloseGuide(Guide::kSelectRoleCard, true);
  RefreshCardList();
}

void RoleCardView::OnBtnCloseBottomClick() {
  Child("btnCloseBottom").SetActive(false);
  SelectData = nullptr;
  ClearFocus();
  twnBottom_->PlayReverse();
}

void RoleCardView::OnBtnUnlockClick() {
  // Saved before Reopen, since OnOpen reads this flag to decide whether the cover stays.
  PlayerPrefsTools::SetData(PlayerPrefsTools::OnRoleCardUnlock, true);
  Reopen(actorType_);
  SDKManager::LogEvent(VOQPoint::CollectionComplete);
}

void RoleCardView::OnSaveData(const std::string& key) {
  // Other keys are ignored. A change to the chest layer's flag while the screen is up updates the
  // unlock button without a reopening.
  if (key == GuideGameState::GetOpenMinerLayerKey(layer_flag::kChests)) {
    btnUnlock_->SetInteractable(HasOpenedLayer(layer_flag::kChests));
  } else if (key == GuideGameState::CompleteRoleCardGuide) {
    ShowBrowsing(true);
  }
}

}  // namespace deepworks
