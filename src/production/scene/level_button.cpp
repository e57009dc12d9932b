/*
 * Draws a workplace's level as a number and the player's buying power as arrows. OnCreate finds
 * the child nodes before it draws, since both Show methods write through those pointers. Nothing
 * here listens for a change of gold or level, so the owner has to call ShowArrows or ShowLevel
 * after one.
 */
#include "production/scene/level_button.h"

#include <fmt/core.h>

#include "data/production_modules.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/play_sound_manager.h"
#include "production/actors/actor.h"
#include "production/scene/site_ports.h"

namespace deepworks {

void LevelButton::ShowLevel() {
  lblLevel_->SetText(std::to_string(GameTools::GetNowActor(place_.actor)->LevelAt(place_.layer)));
}

void LevelButton::ShowArrows() {
  const std::size_t count = CountArrows();
  objArrow_->SetActive(count > 0);
  for (std::size_t i = 0; i < picArrowArray_.size(); ++i) picArrowArray_[i]->SetActive(i < count);
}

void LevelButton::OnCreate() {
  lblLevel_ = Child<Label>("lbllevel");
  picFree_ = &Child("picFree");
  objArrow_ = &Child("GroupArrow");
  for (std::size_t i = 0; i < picArrowArray_.size(); ++i) {
    // The node names count from 1, so index 0 is picArrow1.
    picArrowArray_[i] = &objArrow_->At(fmt::format("picArrow{}", i + 1));
  }

  Listen(Owner().At<Button>().Clicked(), &LevelButton::OnBtnLevelUpClick);
  Listen(EventNameList::OnVideoLevelUp, &LevelButton::OnVideoLevelUp);
  Listen(EventNameList::OnVideoLevelUpOver, &LevelButton::OnVideoLevelUpOver);
  ShowLevel();
  ShowArrows();
}

void LevelButton::OnBtnLevelUpClick() {
  PlaySoundManager::PlayButtonSound();
  Port<SiteScreens>::Get().OpenLevelUp(place_);
}

std::size_t LevelButton::CountArrows() const {
  const Actor& actor = *GameTools::GetNowActor(place_.actor);
  const int level = actor.LevelAt(place_.layer);
  if (level >= actor.DataTemp()->MaxLevel) return 0;

  const double gold = Playerinfo::Instance().Gold();
  std::size_t count = 0;
  // The cost is asked for the target level: from level 7 these are 8, 17 and 57. The first one out
  // of reach ends the count, and gold equal to the cost is enough.
  for (const int levels : kArrowLevels) {
    if (gold < NumericalFormula::GetLevelUpSpend(place_.layer, level + levels, place_.actor)) break;
    ++count;
  }
  return count;
}

}  // namespace deepworks
