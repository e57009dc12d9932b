/*
 * Lists the configured languages, one row each, and switches the game to the one that is pressed.
 * ShowRows passes each entry of the language data to a row's RefreshItem, which keeps a pointer to
 * it, so that the click handler later knows what to set. A pressed row reaches its own screen
 * through the ViewManager, because the other rows have to be cleared before it marks itself.
 */
#include "screens/main/settings/language_view.h"

#include "data/data_module_manager.h"
#include "data/language_module.h"
#include "economy/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/language/language_manager.h"
#include "framework/views/rows.h"
#include "framework/views/view_manager.h"

namespace deepworks {

// The row points into the module's list and does not copy the entry, so the list must stay in
// place while rows can be pressed.
void LanguageItem::RefreshItem(const LanguageConfigDataItem& item) {
  item_ = &item;
  SetIsSelect(item.LanguageType == LanguageManager::NowLanguage());
  lblName_->SetText(item.Data.Name);
  // Each name is written in its own language.
  lblName_->SetFont(LanguageManager::DicFont().at(item.LanguageType));
  picNationalFlag_->SetSprite(ResourceManager::LoadNationalFlag(item.Data.NationalFlag));
}

// The button and the background image share the node picBG: the normal sprite goes through the
// image, the pressed and disabled ones through the button.
void LanguageItem::SetIsSelect(bool selected) {
  constexpr auto kSprite = ResourceManager::LoadTexture;
  isSelect_ = selected;
  picBg_->SetSprite(kSprite(selected ? "UI_shezhi01a" : "UI_shezhi02a"));
  btnSelect_->SetPressedSprite(kSprite(selected ? "UI_shezhi01b" : "UI_shezhi02b"));
  btnSelect_->SetDisabledSprite(kSprite("UI_shezhi01c"));
  picSelectBg_->SetSprite(kSprite(selected ? "UI_shezhi04b" : "UI_shezhi04a"));
  picSelect_->Owner().SetActive(selected);
}

void LanguageItem::InitView() {
  picNationalFlag_ = Child<Image>("picNationalFlag");
  lblName_ = Child<Label>("lblName");
  picSelectBg_ = Child<Image>("picSelectBg");
  picSelect_ = Child<Image>("picSelectBg/picSelect");
  btnSelect_ = Child<Button>("picBG");
  picBg_ = Child<Image>("picBG");
}

void LanguageItem::RegisterEvent() {
  Listen(btnSelect_->Clicked(), &LanguageItem::OnBtnSelectClick);
}

void LanguageItem::OnBtnSelectClick() {
  // Pressing the current language neither reloads the game nor closes the screen.
  if (isSelect_) return;
  ViewManager& views = ViewManager::Instance();
  views.GetView<LanguageView>()->InitItem();
  SetIsSelect(true);
  // The language is set before the event goes out, because listeners such as SettingView read
  // NowLanguage() when they handle it.
  LanguageManager::SetNowLanguage(item_->LanguageType);
  Raise(EventNameList::OnLanguageChagne);
  views.CloseView<LanguageView>();
  GameManager::Instance().LoadGame();
}

void LanguageView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ShowRows(listItem_, *content_, GetDataModule<LanguageDataModule>()->listData,
           &LanguageItem::RefreshItem);
}

void LanguageView::InitItem() {
  for (LanguageItem* row : listItem_) row->SetIsSelect(false);
}

void LanguageView::InitView() {
  btnClose_ = Child<Button>("picMask");
  content_ = &Child("GroupBackGround/picBg/Scroll View/Viewport/Content");
}

void LanguageView::RegisterEvent() { Listen(btnClose_->Clicked(), &ViewBase::OnBtnCloseClick); }

}  // namespace deepworks
