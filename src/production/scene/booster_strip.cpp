#include "production/scene/booster_strip.h"

#include <fmt/core.h>

#include <optional>

#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/play_sound_manager.h"
#include "framework/resource_manager.h"
#include "production/scene/site_ports.h"

namespace deepworks {
namespace {

// The icons are stacked like a hand of cards.
constexpr Vec2 kEmptySize{88, 90};
constexpr float kHeightPerIcon = 20;

}  // namespace

void BoosterStrip::OnCreate() {
  lblAllMultiple_ = Child<Label>("lblAllMultiple");
  picGroupStrengthenItemBg_ = &Child("picBg");
  objTime_ = &Child("picBg2");
  lblTime_ = Child<Label>("picBg2/lblTime");
  for (std::size_t i = 0; i < picStrengthenItemArray_.size(); ++i) {
    picStrengthenItemArray_[i] = Child<Image>(fmt::format("picItem{}", i + 1));
  }

  Listen(Child<Button>("picBg")->Clicked(), &BoosterStrip::OnBtnStrengthenItemClick);
  Listen(EventNameList::GameTimer, &BoosterStrip::Show);
  Show();
}

void BoosterStrip::OnBtnStrengthenItemClick() {
  PlaySoundManager::PlayButtonSound();
  Port<SiteScreens>::Get().OpenBoosters();
}

void BoosterStrip::Show() {
  const Playerinfo& player = Playerinfo::Instance();
  lblAllMultiple_->SetText("x" + GameTools::NumberToString(player.AllMultiple()));

  std::size_t shown = 0;
  std::optional<int> shortest;
  for (const auto& [multiple, seconds] : player.RunningBoosters()) {
    if (seconds > 0) shortest = std::min(seconds, shortest.value_or(seconds));
    if (shown == picStrengthenItemArray_.size()) continue;
    picStrengthenItemArray_[shown++]->SetSprite(
        ResourceManager::LoadTexture(GameConfigs::DicStrengthenItemIcon[multiple]));
  }
  for (std::size_t i = 0; i < picStrengthenItemArray_.size(); ++i) {
    picStrengthenItemArray_[i]->Owner().SetActive(i < shown);
  }

  // The video boost adds to the total, which it then shows alone. Without either boost the base
  // multiple is the top bar's alone, and a total with nothing under it would hang in the sky.
  Owner().SetActive(shown > 0 || player.DoubleIncomeTime() > 0);
  picGroupStrengthenItemBg_->SetActive(shown > 0);
  picGroupStrengthenItemBg_->SetSizeDelta(kEmptySize +
                                          Vec2(0, kHeightPerIcon * static_cast<float>(shown)));
  objTime_->SetActive(shortest.has_value());
  if (shortest) lblTime_->SetText(GameTools::TimeToString(*shortest));
}

}  // namespace deepworks
