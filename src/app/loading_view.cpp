/*
 * Runs the first screen. StartGame starts the game manager and, if that succeeds, LoadScene runs
 * the WarmUp routine, which works through the level prices in batches, one batch a frame, and
 * calls Load after each to move the bar. Once the last batch is counted, Load asks the engine for
 * the game scene. WarmUp and Load share count_, the number of prices done.
 */
#include "app/loading_view.h"

#include "app/application.h"
#include "data/data_module_manager.h"
#include "data/language_module.h"
#include "economy/game_configs.h"
#include "economy/game_manager.h"
#include "economy/numerical_formula.h"
#include "engine/device/host.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"
#include "framework/scenes.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

// The prices of these levels pace the bar.
struct Run {
  ActorType actor;
  // Layers and levels both count from 1, so a run takes layers times levels steps.
  int layers;
  int levels;
};
constexpr Run kWarmUp[] = {{ActorType::MiningArea, GameConfigs::MineLayer, 200},
                           {ActorType::ElevatorWorker, 1, 500},
                           {ActorType::WarehouseWorker, 1, 500}};
// The two workers give 1000 steps, or 5 frames, and each mine layer adds 200 steps, or 1 frame.
constexpr int kSteps = [] {
  int steps = 0;
  for (const Run& run : kWarmUp) steps += run.layers * run.levels;
  return steps;
}();
constexpr int kStepsPerFrame = 200;
// Any size readies a font's letters at every size.
constexpr float kLettersSize = 20;
// WarmUp pauses only at multiples of kStepsPerFrame. With a remainder, the last steps would pass
// without a call to Load, and the game scene would never be asked for.
static_assert(kSteps % kStepsPerFrame == 0);

const char* LogoName() {
  const LanguageType language = LanguageManager::NowLanguage();
  const bool chinese =
      language == LanguageType::Chinese || language == LanguageType::Traditionalchinese;
  return chinese ? "Logo_CN" : "Logo";
}

void OpenDocument(const std::string& url) {
  if (!url.empty()) Engine::Current().Device().host.OpenUrl(url);
}

}  // namespace

void LoadingView::OnCreate() {
  Instance = this;
  sldLoad_ = Child<Image>("GroupLoad/sldLoad");
  picLogo_ = Child<Image>("picLogo");
  GDPR = &Child("GDPR");
  Listen(Child<Button>("GDPR/Dialog/btnGdpr")->Clicked(), &LoadingView::OnBtnGdprClick);
  // The same pair of buttons exists on the screen itself and in the consent panel.
  for (const std::string group : {"GroupDocuments/", "GDPR/Dialog/GroupDocuments/"}) {
    const Settings& settings = Settings::Instance();
    ListenToDocument(group + "btnUserAgreement", settings.user_agreement_url,
                     &LoadingView::OnBtnUserAgreementClick);
    ListenToDocument(group + "btnPrivacyPolicy", settings.privacy_policy_url,
                     &LoadingView::OnBtnPrivacyPolicyClick);
  }
}

// Whether a button shows is decided once, from the settings at creation, so these have to be
// filled in before the scene loads. The handlers read the settings again at each click.
void LoadingView::ListenToDocument(std::string_view button, const std::string& url,
                                   void (LoadingView::*handler)()) {
  Child(button).SetActive(!url.empty());
  Listen(Child<Button>(button)->Clicked(), handler);
}

void LoadingView::StartGame() {
  GameManager::SetNormalFont(Child<Label>("normalFont")->GetFont());
  const bool started = GameManager::Instance().GameStart();
  picLogo_->SetSprite(ResourceManager::LoadTexture(LogoName()));
  if (started) {
    LoadScene();
  } else {
    // The loading screen stays, and a player who started the game from a menu reads no log.
    Engine::Current().Device().host.ShowMessageBox(kGameName, GameManager::kTablesDamaged);
  }
}

void LoadingView::OnBtnGdprClick() {
  SDKManager::LogGdprAgree();
  GDPR->SetActive(false);
  StartGame();
}

void LoadingView::OnBtnUserAgreementClick() {
  OpenDocument(Settings::Instance().user_agreement_url);
}

void LoadingView::OnBtnPrivacyPolicyClick() {
  OpenDocument(Settings::Instance().privacy_policy_url);
}

Routine LoadingView::WarmUp() {
  // The routine holds this reference across frames, so the list must stay in place until the
  // warm-up is over.
  const auto& languages = GetDataModule<LanguageDataModule>()->listData;
  std::size_t language = 0;
  for (const Run& run : kWarmUp) {
    for (int layer = 1; layer <= run.layers; ++layer) {
      for (int level = 1; level <= run.levels; ++level) {
        NumericalFormula::SetLevelUpSpendByLevel(level, run.actor, layer);
        if (++count_ % kStepsPerFrame != 0) continue;
        // The first text in a font takes some milliseconds to find the font and load it. Each
        // language has its own, and the list of languages shows them all at once, so the bar
        // loads one with each of its frames.
        if (language < languages.size()) ReadyLetters(languages[language++]);
        // The wait comes before Load, so the batch just done shows on the bar in the next frame.
        co_await NextFrame();
        Load();
      }
    }
  }
}

void LoadingView::ReadyLetters(const LanguageConfigDataItem& language) {
  // Measure is called for its side effect of loading the font; the size that it gives is dropped.
  Engine::Current().Device().graphics.Measure(
      {.text = language.Data.Name,
       .font = LanguageManager::DicFont().at(language.LanguageType),
       .size = kLettersSize});
}

void LoadingView::Load() {
  sldLoad_->SetFillAmount(static_cast<float>(count_) / kSteps);
  // The flag lets the scene be asked for just once, even if a second start runs the warm-up again
  // and takes count_ beyond kSteps.
  if (count_ >= kSteps && !std::exchange(isLoadScene_, true)) {
    Engine::Current().LoadScene(scene::kGame);
  }
}

}  // namespace deepworks
