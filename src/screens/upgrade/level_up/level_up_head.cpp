/*
 * Fills the head of the level-up screen from the player record and the level formulas. Both
 * classes look up their widgets once, when they are built, and hold them as references, so the
 * nodes must outlive them. Neither listens to anything: what they show is as old as the last call
 * of `Show`.
 */
#include "screens/upgrade/level_up/level_up_head.h"

#include <fmt/format.h>

#include "data/production_modules.h"
#include "data/upgrade_modules.h"
#include "economy/numerical_formula.h"
#include "economy/player_info.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"
#include "generated/text_ids.h"
#include "production/actors/actor.h"
#include "screens/common/role_card_face.h"

namespace deepworks {
namespace {

// 0 for a table without milestones.
int MilestoneDiamonds(ActorType actor, int milestone) {
  const auto& diamonds = GameTools::GetNowActor(actor)->DataTemp()->DicRewardDiamondValue;
  const auto found = diamonds.find(milestone);
  return found == diamonds.end() ? 0 : found->second;
}

}  // namespace

RoleCardHead::RoleCardHead(const Node& top)
    : picHead_(top.At<Image>("picHead")),
      groupHead_(top.At("GroupHead")),
      picHeadIcon_(groupHead_.At<Image>("picIconBg/picIcon")),
      sdlHeadLevel_(groupHead_.At<Slider>("sdlLevel")),
      lblSdlHeadLevelValue_(groupHead_.At<Label>("sdlLevel/lblSliderValue")),
      lblHeadLevel_(groupHead_.At<Label>("picLevelBg/lblLevel")),
      lblHeadAddValue_(groupHead_.At<Label>("picAdd/lblAddValue")) {}

// Without an active card level the plain portrait shows, and otherwise the card group. The two are
// switched in opposite directions on every call, so a reused screen never shows both.
void RoleCardHead::Show(ActorType actor) const {
  const Playerinfo& player = Playerinfo::Instance();
  const RoleCardLevelDataItem* const level = player.ActiveCardLevel(actor);
  picHead_.Owner().SetActive(!level);
  groupHead_.SetActive(level != nullptr);
  if (!level) return picHead_.SetSprite(GameTools::GetActorIconSprite(actor));

  // The double dereference relies on the check above: an actor with an active card level has a
  // selected card to be found here.
  const RoleCard& card = **player.DicNowSelectCard.Find(actor);
  picHeadIcon_.SetSprite(ResourceManager::LoadTexture(card.DataTemp()->Data.Icon));
  const CopiesBar copies = ShownCopies(card);
  lblSdlHeadLevelValue_.SetText(copies.text);
  sdlHeadLevel_.SetValue(copies.fill);
  lblHeadLevel_.SetText(LanguageManager::Fill(text::kLevel, std::to_string(card.Level())));
  lblHeadAddValue_.SetText("x" + GameTools::NumberToString(level->Data.AdditionValue));
}

MilestoneBar::MilestoneBar(const Node& group)
    : sldLevel_(group.At<Slider>("sldLevel")),
      sldAddLevel_(group.At<Slider>("sldAddLevel")),
      lblAddDiamondValue_(group.At<Label>("sldLevel/GroupDiamond/picDiamond/lblDiamondValue")),
      lblLevelUpPrompt_(group.At<Label>("lblPrompt")) {}

// The first slider shows the present level, the second the target, and both stand for progress
// within the band of the present level.
void MilestoneBar::Show(Workplace place, int level, int target) {
  using namespace NumericalFormula;
  LevelBand band;
  LevelBand target_band;
  sldLevel_.SetValue(GetLevelProgress(level, band, place.layer, place.actor));
  const float target_progress = GetLevelProgress(target, target_band, place.layer, place.actor);
  // The band's upper end is the next milestone. A target at or past it would be measured in a
  // later band, so the second slider is simply full: with a milestone of 25, a step from 20 to 30
  // shows 1, not the progress of 30 in its own band.
  const int milestone = band.second[1];
  sldAddLevel_.SetValue(target < milestone ? target_progress : 1);
  lblLevelUpPrompt_.SetText(
      LanguageManager::Fill(text::kNextRewardAtLevel, std::to_string(milestone)));

  // Shows the diamonds that the step itself earns. If it earns none, the amount listed for the
  // target's band is shown instead, as what is still to come.
  addDiamondVlaue_ = GetLevelUpAddDiamond(level, target, place.layer, place.actor);
  if (addDiamondVlaue_ == 0) addDiamondVlaue_ = MilestoneDiamonds(place.actor, target_band.first);
  lblAddDiamondValue_.SetText(fmt::to_string(addDiamondVlaue_));
}

}  // namespace deepworks
