/*
 * Fills a collection slot from a card and reports taps to the enclosing RoleCardView. The slot
 * keeps a pointer to the card last shown, and uses it for the tap and for following the event that
 * says which card is in use.
 */
#include "screens/upgrade/role_cards/role_card_item.h"

#include "economy/role_card.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "generated/text_ids.h"
#include "screens/common/role_card_face.h"
#include "screens/upgrade/role_cards/role_card_texts.h"
#include "screens/upgrade/role_cards/role_card_view.h"

namespace deepworks {

void RoleCardItem::RefreshItem(const RoleCard& card) {
  // Only the address is kept, so the card must stay in place while the slot can be tapped.
  data_ = &card;
  ShowRoleCardFace(Owner(), card);
  Child("picLock").SetActive(card.Level() == 0);
  Child("picAddition").SetActive(card.Level() > 0);
  Child("picSelect").SetActive(card.IsUse());
  Child<Label>("picAddition/lblAddition")->SetText(CardBonusText(card));
  Child<Label>("picLevel/lblLevel")
      ->SetText(card.NextLevelDataTemp() ? CardLevelText(card)
                                         : LanguageManager::ToString(text::kCardLevelMax));
}

void RoleCardItem::SetIsFocus(bool focus) {
  isFocus_ = focus;
  Child("picFocus").SetActive(focus);
}

void RoleCardItem::RegisterEvent() {
  Listen(Child<Button>("btnSelect")->Clicked(), &RoleCardItem::OnBtnSelectClick);
  Listen(EventNameList::OnSelectRoleCard, &RoleCardItem::OnSelectRoleCard);
}

void RoleCardItem::OnBtnSelectClick() {
  PlaySoundManager::PlayButtonSound();
  if (!data_) return;
  Owner().Enclosing<RoleCardView>()->OnSelectCard(*data_);
  // Comes after OnSelectCard, which clears the focus of every slot when the card is a new choice.
  SetIsFocus(true);
  Guides().StartGuide(Guide::kSelectRoleCard, false);
}

void RoleCardItem::OnSelectRoleCard(RoleCard* in_use) {
  if (data_) Child("picSelect").SetActive(data_->Id() == in_use->Id());
}

}  // namespace deepworks
