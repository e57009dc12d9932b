/*
 * Shows the stored sound, music and pressure touch options as switches and applies each press.
 * Opening reads the options into the fields through the same setters that a press uses, so the
 * picture and the field change together. Sound and music are handed to the PlaySoundManager in
 * their click handlers, while the touch setter applies and stores its option itself. The language
 * row opens LanguageView and is redrawn when the language event arrives.
 */
#include "screens/main/settings/setting_view.h"

#include <cmath>

#include "data/data_module_manager.h"
#include "data/language_module.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/resource_manager.h"
#include "framework/views/view_manager.h"
#include "framework/widgets/touch_3d_manager.h"
#include "generated/text_ids.h"
#include "screens/main/settings/language_view.h"

namespace deepworks {
namespace {

struct SwitchSprites {
  std::string_view on;
  std::string_view off;
};

// The sound switch has sprites of its own. Music and touch share the second pair.
constexpr SwitchSprites kSoundSprites{"UI_shezhi01a", "UI_shezhi01b"};
constexpr SwitchSprites kOtherSprites{"UI_shezhi03a", "UI_shezhi03b"};

// Keeps the node's distance from the middle.
void PutOnSide(Node& node, float middle, float side) {
  // Only the side comes from the caller. With a middle of 100, a node at 140 goes to 60 for side
  // -1 and back to 140 for side 1. The absolute value makes a repeated call for the same side
  // harmless.
  const Vec2 position = node.AnchoredPosition();
  node.SetAnchoredPosition({middle + side * std::abs(position.x - middle), position.y});
}

// The knob and the word change sides.
void ShowSwitch(Button& button, Label& state, const SwitchSprites& sprites, bool on) {
  Node& track = button.Owner();
  track.At<Image>().SetSprite(ResourceManager::LoadTexture(on ? sprites.on : sprites.off));
  state.SetText(LanguageManager::ToString(on ? text::kSwitchOn : text::kSwitchOff));

  const float side = on ? 1 : -1;
  // The knob is a child of the track, so its middle is 0. The word is the track's sibling and is
  // measured from the track's own x. It takes the opposite sign, which keeps it clear of the knob.
  PutOnSide(track.At("picKnob"), 0, side);
  PutOnSide(state.Owner(), track.AnchoredPosition().x, -side);
}

}  // namespace

void SettingView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  // The second argument is the value for an option that has not been stored yet: sound and music
  // start on, touch starts off.
  SetIsSound(PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Sound, true));
  SetIsMusic(PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Music, true));
  SetIsTouch(PlayerPrefsTools::GetBool(PlayerPrefsTools::Option_Touch, false));
  // The whole row goes, not just its button, where the device has no pressure touch.
  objTouch_->SetActive(Touch3DManager::Support3DTouch());
  ShowLanguage();
}

void SettingView::InitView() {
  const Node& list = Child("GroupBackGround/picBg/GroupList");
  btnClose_ = Child<Button>("picMask");
  btnSound_ = &list.At<Button>("btnSound/picBG");
  lblSoundOff_ = &list.At<Label>("btnSound/lblOff");
  btnMusic_ = &list.At<Button>("btnMusic/picBG");
  lblMuiscOff_ = &list.At<Label>("btnMusic/lblOff");
  objTouch_ = &list.At("btnTouch");
  btnTouch_ = &list.At<Button>("btnTouch/picBG");
  lblTouchOff_ = &list.At<Label>("btnTouch/lblOff");
  objLanguage_ = &list.At("btnLanguage");
  btnLanguage_ = &list.At<Button>("btnLanguage/picBG");
  lblLanguage_ = &list.At<Label>("btnLanguage/lblOff");
}

void SettingView::RegisterEvent() {
  Listen(btnClose_->Clicked(), &ViewBase::OnBtnCloseClick);
  Listen(btnSound_->Clicked(), &SettingView::OnBtnSoundClick);
  Listen(btnMusic_->Clicked(), &SettingView::OnBtnMusicClick);
  Listen(btnTouch_->Clicked(), &SettingView::OnBtnTouchClick);
  Listen(btnLanguage_->Clicked(), &SettingView::OnBtnLangeuageClick);
  Listen(EventNameList::OnLanguageChagne, &SettingView::OnLanguageChagne);
}

// This only records and draws the state. OnOpen calls it too, so telling the sound manager is left
// to the click handler.
void SettingView::SetIsSound(bool on) {
  isSound_ = on;
  ShowSwitch(*btnSound_, *lblSoundOff_, kSoundSprites, on);
}

void SettingView::SetIsMusic(bool on) {
  isMusic_ = on;
  ShowSwitch(*btnMusic_, *lblMuiscOff_, kOtherSprites, on);
}

void SettingView::SetIsTouch(bool on) {
  isTouch_ = on;
  ShowSwitch(*btnTouch_, *lblTouchOff_, kOtherSprites, on);
  // OnOpen also comes through here, so opening the screen applies the stored option again and
  // writes the same value back.
  Touch3DManager::SetCheck3DTouch(on);
  PlayerPrefsTools::SetData(PlayerPrefsTools::Option_Touch, on);
}

void SettingView::ShowLanguage() {
  for (const LanguageConfigDataItem& language : GetDataModule<LanguageDataModule>()->listData) {
    // If no entry has the current language, the name and flag stay as they were.
    if (language.LanguageType != LanguageManager::NowLanguage()) continue;
    lblLanguage_->SetText(language.Data.Name);
    objLanguage_->At<Image>("picIconBg/picFlag")
        .SetSprite(ResourceManager::LoadNationalFlag(language.Data.NationalFlag));
  }
}

void SettingView::OnBtnSoundClick() {
  PlaySoundManager::PlayButtonSound();
  // The field is flipped first, and the manager then receives the new value from it. The button
  // sound is requested before that, under the old setting.
  SetIsSound(!isSound_);
  PlaySoundManager::Instance->SetSound(isSound_);
}

void SettingView::OnBtnMusicClick() {
  PlaySoundManager::PlayButtonSound();
  SetIsMusic(!isMusic_);
  PlaySoundManager::Instance->SetMusic(isMusic_);
}

void SettingView::OnBtnTouchClick() {
  PlaySoundManager::PlayButtonSound();
  SetIsTouch(!isTouch_);
}

void SettingView::OnBtnLangeuageClick() {
  PlaySoundManager::PlayButtonSound();
  ViewManager::Instance().OpenView<LanguageView>();
}

// Captions are translated each time they are shown.
void SettingView::OnLanguageChagne() {
  // Hiding and showing the row makes its caption count as newly shown, which translates it. The
  // language's name and flag come from data, so ShowLanguage sets them separately.
  objLanguage_->SetActive(false);
  objLanguage_->SetActive(true);
  ShowLanguage();
}

}  // namespace deepworks
