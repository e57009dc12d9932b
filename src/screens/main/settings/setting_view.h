// The settings: switches for sound, music and pressure touch, and the way to the language screen.
#pragma once

#include <string_view>

#include "framework/views/view_base.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace deepworks {

class SettingView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;

  bool IsSound() const { return isSound_; }
  bool IsMusic() const { return isMusic_; }
  bool IsTouch() const { return isTouch_; }

 private:
  void InitView() override;
  void RegisterEvent() override;

  // Each shows its switch. The last also stores the option.
  void SetIsSound(bool on);
  void SetIsMusic(bool on);
  void SetIsTouch(bool on);
  void ShowLanguage();

  void OnBtnSoundClick();
  void OnBtnMusicClick();
  void OnBtnTouchClick();
  void OnBtnLangeuageClick();
  void OnLanguageChagne();

  Button* btnClose_ = nullptr;
  Button* btnSound_ = nullptr;
  Label* lblSoundOff_ = nullptr;
  Button* btnMusic_ = nullptr;
  Label* lblMuiscOff_ = nullptr;
  Button* btnTouch_ = nullptr;
  Label* lblTouchOff_ = nullptr;
  Node* objTouch_ = nullptr;
  Button* btnLanguage_ = nullptr;
  Label* lblLanguage_ = nullptr;
  Node* objLanguage_ = nullptr;

  bool isSound_ = true;
  bool isMusic_ = true;
  bool isTouch_ = false;
};

}  // namespace deepworks
