// The first scene's screen: the logo, a progress bar, and the way to the publisher's documents.
#pragma once

#include "framework/game_component.h"

namespace engine {
class Image;
}

namespace deepworks {

struct LanguageConfigDataItem;

class LoadingView : public GameComponent {
 public:
  static inline Handle<LoadingView> Instance;

  // Has the game manager start the game, and then loads it.
  void StartGame();
  // Fills the bar over a run of frames, and then loads the game scene.
  void LoadScene() { StartRoutine(WarmUp()); }

  // The consent panel, which every start hides.
  Node* GDPR = nullptr;

 private:
  void Load(NodeProperties&) override {}
  void OnCreate() override;

  void ListenToDocument(std::string_view button, const std::string& url, void (LoadingView::*)());
  void OnBtnGdprClick();
  void OnBtnUserAgreementClick();
  void OnBtnPrivacyPolicyClick();

  Routine WarmUp();
  void ReadyLetters(const LanguageConfigDataItem& language);
  void Load();

  Image* sldLoad_ = nullptr;
  Image* picLogo_ = nullptr;
  // The steps of the warm-up that are done.
  int count_ = 0;
  bool isLoadScene_ = false;
};

}  // namespace deepworks
