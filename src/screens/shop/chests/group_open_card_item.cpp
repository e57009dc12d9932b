/*
 * Sends a drawn card from the chest to its grid cell and turns it over after a wait that depends
 * on its grade. RefreshItem starts the flight and the turn together, so the wait also covers the
 * flight. OpenBoxView reuses these tiles for later chests.
 */
#include "screens/shop/chests/group_open_card_item.h"

#include "data/upgrade_modules.h"
#include "economy/game_configs.h"
#include "economy/role_card.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/language/language_manager.h"
#include "framework/tweens/ui_tweener.h"
#include "generated/text_ids.h"
#include "screens/common/role_card_face.h"
#include "screens/shop/chests/flourish.h"

namespace deepworks {
namespace {

constexpr Vec2 kChestMouth{0, -460};
constexpr Vec2 kFirstCell{-340, 390};
constexpr Vec2 kCellStep{340, -365};
constexpr int kColumns = 3;

// A better card keeps the player waiting a little longer.
constexpr auto kFaceDownSeconds = MapOf<GradeType, double>({
    {GradeType::Normal, 0.4},
    {GradeType::Rare, 0.45},
    {GradeType::Epic, 0.7},
    {GradeType::Legend, 1.0},
});
// From the start of the turn until the face shows.
constexpr double kHalfTurnSeconds = 0.12;

}  // namespace

void GroupOpenCardItem::RefreshItem(const RoleCard& card, int addNum, int index) {
  // Cells fill row by row. Index 4 is column 1, row 1, which gives (-340 + 340, 390 - 365) = (0,
  // 25).
  twnPos_->SetRange(kChestMouth, kFirstCell + kCellStep * Vec2(index % kColumns, index / kColumns));
  twnPos_->Replay();

  ShowRoleCardFace(Owner(), card);
  Child<Label>("picLevel/lblLevel")
      ->SetText(LanguageManager::Fill(text::kCardLevel, std::to_string(card.Level())));
  Child<Label>("lblAddNum")->SetText(std::to_string(addNum));
  StartRoutine(TurnOver(card.DataTemp()->GradeType));
}

void GroupOpenCardItem::InitView() { twnPos_ = &Owner().At<UITweener>(); }

Routine GroupOpenCardItem::TurnOver(GradeType grade) {
  auto& animator = Owner().At<Animator>();
  Child<Image>("Light/picGlow")->SetColor(GameConfigs::DicGradeColor[grade]);
  // A reused tile still shows the last card's face and effects, so everything is put back to face
  // down before the wait.
  animator.SetBool("IsFaceUp", false);
  Child("picBack").SetActive(true);
  Child("Light/picGlow").SetActive(true);
  Child("Light/Aura").SetActive(false);
  Child("Sparks").SetActive(false);
  co_await Seconds(kFaceDownSeconds[grade]);
  animator.SetBool("IsFaceUp", true);
  // The back goes away in mid-turn, when the swap is least visible. For a Legend card that is 1.0
  // + 0.12 seconds after the start.
  co_await Seconds(kHalfTurnSeconds);
  Child("picBack").SetActive(false);
  Child("Light/picGlow").SetActive(false);
  ShowFlourish(Child("Light/Aura"), grade);
  ShowFlourish(Child("Sparks"), grade);
}

}  // namespace deepworks
