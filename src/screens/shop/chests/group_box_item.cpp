/*
 * Runs one chest from landing to opening. RefreshItem fills it and ShowBox lands it, then a
 * routine changes to the looping hop. A tap raises the screen's card overlay, plays the opening
 * and finally calls OpenBox on the enclosing OpenBoxView, which decides what comes out. The
 * animation names depend on the grade in data_, so RefreshItem has to come before any of this.
 */
#include "screens/shop/chests/group_box_item.h"

#include <fmt/core.h>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/game_configs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/play_sound_manager.h"
#include "framework/resource_manager.h"
#include "framework/widgets/order_in_view.h"
#include "screens/shop/chests/flourish.h"
#include "screens/shop/chests/open_box_view.h"

namespace deepworks {
namespace {

// The rig's names, each of which is followed by the grade's number from 1.
constexpr std::string_view kSkin = "Box";
constexpr std::string_view kLanding = "Land-";
constexpr std::string_view kShown = "Tiao-";
constexpr std::string_view kOpening = "DK-";
constexpr std::string_view kOpened = "DK-DJ-";

constexpr double kLandingSeconds = 0.1;
constexpr double kOpeningSeconds = 0.3;

// A grade with the value 2 turns "Land-" into "Land-3".
std::string ForGrade(std::string_view name, GradeType grade) {
  return fmt::format("{}{}", name, static_cast<int>(grade) + 1);
}

}  // namespace

void GroupBoxItem::RefreshItem(int id, int num) {
  skeleton_->canvas = &Owner().Enclosing<OpenBoxView>()->Canvas();
  id_ = id;
  data_ = GetDataModule<BoxItemDataModule>()->GetDataByID(id);
  Child<Image>("btnBox")->SetSprite(ResourceManager::LoadTexture(data_->Data.Icon));
  Child<Label>("btnBox/picNum/lblNum")->SetText(std::to_string(num));
  Child<Image>("picRays")->SetColor(GameConfigs::DicGradeColor[data_->BoxType]);
  ShowBox();
}

void GroupBoxItem::ShowBox() {
  Child("Burst").SetActive(false);
  Child("btnBox/picNum").SetActive(true);
  Play(kLanding);
  skeleton_->OnChangeSkin(ForGrade(kSkin, data_->BoxType));
  StartRoutine(YieldShowBox());
}

void GroupBoxItem::OnBtnBoxClick() {
  // A second tap during the opening would otherwise spend another chest.
  if (yieldOpenBox_.IsRunning()) return;
  PlaySoundManager::Play(sound::kOpenBox);
  Owner().Enclosing<OpenBoxView>()->OpenCard();
  // This ends a landing that is still waiting, which would otherwise start the hop in the middle
  // of the opening.
  StopRoutines();
  yieldOpenBox_ = StartRoutine(YieldOpenBox());
}

void GroupBoxItem::InitView() { skeleton_ = &Owner().First<SkeletonOrderInView>(); }

void GroupBoxItem::RegisterEvent() {
  Listen(Child<Button>("btnBox")->Clicked(), &GroupBoxItem::OnBtnBoxClick);
}

void GroupBoxItem::Play(std::string_view animation) {
  // The hop and the opened state loop until something replaces them. Landing and opening play
  // once.
  skeleton_->SetPlayLoop(animation == kShown || animation == kOpened);
  skeleton_->OnPlay(ForGrade(animation, data_->BoxType), 1);
}

Routine GroupBoxItem::YieldShowBox() {
  co_await Seconds(kLandingSeconds);
  Play(kShown);
}

Routine GroupBoxItem::YieldOpenBox() {
  Child("btnBox/picNum").SetActive(false);
  Play(kOpening);
  co_await Seconds(kOpeningSeconds);
  Play(kOpened);
  ShowFlourish(Child("Burst"), data_->BoxType);
  // The chest is spent only here, after the opening animation. Until then the tap has changed
  // nothing but the display.
  Owner().Enclosing<OpenBoxView>()->OpenBox(id_);
}

}  // namespace deepworks
