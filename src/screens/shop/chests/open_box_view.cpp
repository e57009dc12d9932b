/*
 * Shows the player's chests as a carousel and reveals the cards of the one that is opened. A
 * tapped GroupBoxItem first calls OpenCard to raise the overlay and later OpenBox, which picks the
 * cards, books them and starts the reveal. Closing the overlay returns to the carousel, or leaves
 * the screen when no chest is left. The carousel refresh and the reveal are both routines of this
 * view, and each stops the other before it starts.
 */
#include "screens/shop/chests/open_box_view.h"

#include <algorithm>
#include <optional>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "data/upgrade_modules.h"
#include "economy/player_info.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/tweens/ui_tweener.h"
#include "framework/views/rows.h"
#include "framework/views/view_manager.h"
#include "screens/shop/chests/group_box_item.h"
#include "screens/shop/chests/group_open_card_item.h"
#include "screens/upgrade/role_cards/role_card_view.h"
#include "services/analytics/event_points.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

constexpr int kOverlayOrder = 5;
// Each further kind of chest stands this far to the left.
constexpr Vec2 kPageStep{1000, 0};

constexpr double kRefreshSeconds = 0.05;
constexpr double kTileSeconds = 0.2;
constexpr double kGuidedTileSeconds = 0.1;

const BoxItemDataItem& ChestOf(int id) {
  return *GetDataModule<BoxItemDataModule>()->GetDataByID(id);
}

// Nothing unless this is the tutorial's chest and the table has its cards.
std::optional<ChestCards> GuidedCards(int id) {
  if (id != kGuideChestId || Guides().CheckGuidePlay(Guide::kSelectRoleCard)) return std::nullopt;
  const auto result = GetDataModule<BoxItemResultDataModule>()->GetGuideBox();
  if (!result) return std::nullopt;
  ChestCards cards;
  // The table may name a card more than once, so the copies are added up.
  for (const auto& [card_id, copies] : result->ListResult) cards[card_id] += copies;
  return cards;
}

ChestCards DrawnCards(const BoxItemDataItem& chest) {
  std::vector<DeckCard> deck;
  // The deck is the whole card table, whether or not the player owns a card.
  for (const RoleCardDataItem& card : GetDataModule<RoleCardDataModule>()->listData) {
    deck.push_back({card.Data.ID, card.GradeType});
  }
  return DrawChest({chest.listData, chest.Data.CardCount, chest.Data.CellCount}, deck,
                   Engine::Current().Device().random);
}

// A collection that was closed may have lost its place among the screens, so it is opened anew.
void ReturnToCollection() {
  ViewManager& views = ViewManager::Instance();
  auto* const cards = views.GetView<RoleCardView>();
  if (cards && cards->IsOpen()) {
    cards->Reopen(cards->ShownActor());
  } else {
    // If the collection has never been created, there is no last shown actor to return to, and
    // ElevatorWorker is the default.
    views.OpenView<RoleCardView>(cards ? cards->ShownActor() : ActorType::ElevatorWorker);
  }
}

}  // namespace

void OpenBoxView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  // The screen's own order can differ from one opening to the next, so the overlay's order is
  // worked out again each time.
  cardCanvas_->SetSortingOrder(Canvas().SortingOrder() + kOverlayOrder);
  ShowCarousel();
}

void OpenBoxView::OnClose() {
  ViewBase::OnClose();
  // A screen that goes with its scene opens no other.
  if (!IsExpired()) ReturnToCollection();
}

void OpenBoxView::OpenCard() {
  // The tiles stay in the list for reuse. Without this, a chest with fewer cards would show
  // leftovers from the one before.
  for (GroupOpenCardItem* tile : listOpenCardItem_) tile->Owner().SetActive(false);
  ShowOverlay(true);
}

void OpenBoxView::OpenBox(int id) {
  Playerinfo& player = Playerinfo::Instance();
  const int* const owned = player.DicBoxItem.Find(id);
  // The tap has already raised the overlay, so a chest that is missing or used up must lead back
  // to the carousel and not just return.
  if (!owned || *owned <= 0) return ShowCarousel();

  const std::optional<ChestCards> guided = GuidedCards(id);
  // The result is a member because the reveal routine goes on reading it between its waits.
  dicCradResult_ = guided ? *guided : DrawnCards(ChestOf(id));
  PlaySoundManager::Play(sound::kGetRoleCard);
  // The chest is spent and the cards are credited before the first tile appears. Leaving during
  // the reveal therefore loses nothing, and the tiles can show levels that include the new copies.
  player.OpenBoxItem(id);
  for (const auto& [card_id, copies] : dicCradResult_) player.AddRoleCard(card_id, copies);

  StopRoutines();
  StartRoutine(YieldRefreshItem(guided.has_value()));
}

void OpenBoxView::SetNowSelectIndex(int index) {
  nowSelectIndex_ = index;
  // With no chests there is no name to look up, and the label keeps its text.
  if (listData_.empty()) return;
  Child<Label>("GroupBottom/GroupBoxName/picBg/lblName")
      ->SetText(LanguageManager::ToString(ChestOf(listData_[index].first).Data.Name));
}

void OpenBoxView::InitView() {
  cardCanvas_ = Child<Layer>("GroupCard");
  groupBox_ = &Child("GroupBottom/GroupBox");
  btnLeft_ = &Child("GroupBottom/GroupBoxName/btnLeft");
  btnRight_ = &Child("GroupBottom/GroupBoxName/btnRight");
  btnCardClose_ = &Child("GroupCard/btnCardClose");

  // The guide looks for the first chest as soon as the screen opens, before the carousel is filled.
  auto& first = Instantiate<GroupBoxItem>(ResourceManager::LoadItem("GroupBoxItem"), *groupBox_);
  // It goes into listBoxItem_, the list that RefreshBox fills, and stays hidden until then.
  first.Owner().SetActive(false);
  listBoxItem_.push_back(&first);
}

void OpenBoxView::RegisterEvent() {
  Listen(Child<Button>("btnClose")->Clicked(), &ViewBase::OnBtnCloseClick);
  // Further chests stand to the left, so the left arrow moves forward through the list and the
  // right one back.
  Listen(btnLeft_->At<Button>().Clicked(), [this] { Page(1); });
  Listen(btnRight_->At<Button>().Clicked(), [this] { Page(-1); });
  Listen(btnCardClose_->At<Button>().Clicked(), &OpenBoxView::OnBtnCloseCardClick);
}

void OpenBoxView::ShowCarousel() {
  ShowOverlay(false);
  // This ends a reveal that is still running, or an earlier refresh that is still waiting.
  StopRoutines();
  StartRoutine(YieldRefreshBox());
}

Routine OpenBoxView::YieldRefreshBox() {
  co_await Seconds(kRefreshSeconds);
  // The refresh ends any opening that a hasty tap has begun meanwhile.
  ShowOverlay(false);
  RefreshBox();
}

void OpenBoxView::RefreshBox() {
  listData_.clear();
  for (const auto& [id, count] : Playerinfo::Instance().DicBoxItem) {
    // An entry can remain with a count of 0 after its last chest was opened.
    if (count > 0) listData_.emplace_back(id, count);
  }
  // The highest grade comes first. Chests of equal grade keep the player's order.
  std::ranges::stable_sort(listData_, std::greater(),
                           [](const auto& kind) { return ChestOf(kind.first).BoxType; });

  // There may be fewer kinds than last time, so rows beyond the new list must not stay visible.
  for (GroupBoxItem* row : listBoxItem_) row->Owner().SetActive(false);
  Vec2 position(0);
  ShowRows(listBoxItem_, *groupBox_, listData_, [&](GroupBoxItem& row, const auto& kind) {
    // Row 0 stands at x = 0, row 1 at -1000 and row 2 at -2000.
    row.Owner().SetLocalPosition(position);
    row.RefreshItem(kind.first, kind.second);
    position -= kPageStep;
  });
  SetNowSelectIndex(0);
  btnLeft_->SetActive(listData_.size() > 1);
  btnRight_->SetActive(false);
}

// The arrows change places only at the two ends. Until the carousel is first filled they stand as
// the template has them, both shown, and lead nowhere.
void OpenBoxView::Page(int step) {
  const int index = nowSelectIndex_ + step;
  // The rows are checked as well as the data, because the index is used on both below.
  if (index < 0 || index >= std::ssize(listData_) || index >= std::ssize(listBoxItem_)) return;
  SetNowSelectIndex(index);
  const Vec2 shift = kPageStep * static_cast<float>(step);
  for (GroupBoxItem* row : listBoxItem_) {
    row->Owner().SetLocalPosition(row->Owner().LocalPosition() + shift);
  }
  auto& slide = groupBox_->At<UITweener>();
  // The rows jump to their new places at once, and the parent starts at the opposite offset. For
  // step 1, row 1 moves from -1000 to 0 while the parent slides from -1000 to 0, so the eye sees
  // one smooth movement.
  slide.SetRange(-shift, Vec2(0));
  slide.Replay();
  listBoxItem_[nowSelectIndex_]->ShowBox();
  PlaySoundManager::PlayButtonSound();

  const bool at_first = nowSelectIndex_ == 0;
  // With three kinds, the left arrow stays from the first to the last, then the right arrow takes
  // over for the way back. Kinds in between leave the arrows alone.
  if (at_first || nowSelectIndex_ == std::ssize(listData_) - 1) {
    btnLeft_->SetActive(at_first);
    btnRight_->SetActive(!at_first);
  }
}

void OpenBoxView::ShowOverlay(bool shown) {
  // The close button is hidden in both states. The reveal shows it after the last tile, so the
  // overlay cannot be closed with it earlier.
  btnCardClose_->SetActive(false);
  cardCanvas_->Owner().SetActive(shown);
  Owner().At<Animator>().SetBool("IsRevealing", shown);
}

Routine OpenBoxView::YieldRefreshItem(bool is_guided) {
  OpenCard();
  int index = 0;
  for (const auto& [card_id, copies] : dicCradResult_) {
    const RoleCard* const card = Playerinfo::Instance().GetRoleCard(card_id);
    // A card that the player's collection does not know takes no cell: the index advances only for
    // tiles that are shown, which keeps the grid without gaps.
    if (!card) continue;
    ShowTile(index).RefreshItem(*card, copies, index);
    ++index;
    co_await Seconds(is_guided ? kGuidedTileSeconds : kTileSeconds);
  }
  btnCardClose_->SetActive(true);
  // The tutorial's chest is left out of the usage statistics.
  if (is_guided) co_return;
  SDKManager::LogEvent(VOQPoint::Use_chest);
  SDKManager::LogAdjust(AJPoint::Use_chest);
}

GroupOpenCardItem& OpenBoxView::ShowTile(std::size_t index) {
  // Tiles are created as they are first needed. The index may be at most the list's size, which
  // holds because the reveal counts up from 0 one at a time.
  if (index == listOpenCardItem_.size()) {
    listOpenCardItem_.push_back(&Instantiate<GroupOpenCardItem>(
        ResourceManager::LoadItem("GroupOpenCardItem"), cardCanvas_->Owner()));
  }
  GroupOpenCardItem& tile = *listOpenCardItem_[index];
  tile.Owner().SetActive(true);
  return tile;
}

void OpenBoxView::OnBtnCloseCardClick() {
  PlaySoundManager::PlayButtonSound();
  ShowCarousel();
  // Leaving through OnClose also brings the player back to the card collection.
  if (Playerinfo::Instance().GetBoxItemCount() == 0) OnClose();
}

}  // namespace deepworks
