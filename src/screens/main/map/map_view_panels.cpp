// The gold counters of the world map, its two panels, and the rewards of the collect list's videos.
#include <utility>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "economy/idle_gold.h"
#include "economy/player_info.h"
#include "framework/guide_game_state.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/player_prefs_tools.h"
#include "framework/views/rows.h"
#include "generated/text_ids.h"
#include "screens/common/gesture.h"
#include "screens/common/rewards.h"
#include "screens/main/map/collect_items.h"
#include "screens/main/map/map_group_gold.h"
#include "screens/main/map/map_view.h"
#include "screens/upgrade/prestige/reset_game_item.h"

namespace deepworks {
namespace {

// The open sites or continents, in the order of their table.
template <typename Module>
auto OpenItems() {
  // The result is a lazy view and not a copy: IsUnlock is asked while the rows are being iterated,
  // and the items remain those of the module. Use it at once and do not store it.
  return GetDataModule<Module>()->listData |
         std::views::filter([](const auto& item) { return item.IsUnlock(); });
}

}  // namespace

// Pays out the idle gold of the remembered continent. The gold is taken from that continent but
// credited under mainland_id, so the caller must pass the id of the same one. With 500 in the
// purse and 120 idle, the purse is set to 620.
void MapView::DoRewardCollect(int mainland_id) {
  // Reads and clears the pointer in one step, so a second call for the same video finds null and
  // pays nothing.
  const MainlandDataItem* const continent = std::exchange(mainlandData_, nullptr);
  if (!continent) return;
  Playerinfo& player = Playerinfo::Instance();
  // Taking and crediting belong together: what TakeIdleGold returns is held only in `sum` until it
  // is added to the purse. When there is nothing to collect the purse is not written, but the
  // player still sees the message.
  if (const double sum = TakeIdleGold(*continent); sum > 0) {
    player.SetGoldByMainID(mainland_id, player.GetGoldByMainID(mainland_id) + sum);
  }
  ShowReward(PictureReward(picture::kCollected, LanguageManager::ToString(text::kMapCollected)));
}

// Starts the double income on each open site of the remembered continent. Locked sites are passed
// over and get no time.
void MapView::DoRewardUpAll() {
  const MainlandDataItem* const continent = std::exchange(mainlandData_, nullptr);
  if (!continent) return;
  Playerinfo& player = Playerinfo::Instance();
  for (const MineDataItem* site : continent->ListMine) {
    if (!site->IsUnlock()) continue;
    player.SetDoubleIncomeTime(site->Data.ID, player.AddDoubleIncomeTimeValue());
  }
  ShowReward(PictureReward(picture::kBoost, LanguageManager::ToString(text::kDoubleIncomeStarted)));
}

void MapView::RefreshResetGame() {
  ShowRows(listResetItem_, *groupReset_.content, OpenItems<MineDataModule>(),
           &ResetGameItem::RefreshItem);
}

// Both panels are built alike, so one lookup serves them and only the name of the opening button
// differs. The paths are relative to the panel's group; renaming a node in one panel breaks the
// lookup for that panel.
void MapView::InitPanels() {
  const auto find = [](const Node& group, std::string_view opener) {
    return Panel{.slide = &group.At<Tween>(),
                 .btnOpen = &group.At<Button>(opener),
                 .btnClose = &group.At<Button>("picBg/btnClose"),
                 .content = &group.At("picBg/Scroll View/Viewport/Content")};
  };
  groupTppBg_ = &Child("GroupTop/picBg");
  btnMask_ = Child<Button>("picMask");
  groupReset_ = find(Child("GroupReset"), "btnReset");
  groupCollect_ = find(Child("GroupCollect"), "btnCollect");
}

// The mask and both close buttons share one handler, because closing is the same whichever panel
// is out. A newly opened site refreshes the prestige list here, whereas the collect list is
// refilled when its panel is opened.
void MapView::RegisterPanelEvents() {
  Listen(groupReset_.btnOpen->Clicked(), &MapView::OnBtnResetClick);
  Listen(groupCollect_.btnOpen->Clicked(), &MapView::OnBtnCollectClick);
  for (Button* closer : {btnMask_, groupReset_.btnClose, groupCollect_.btnClose}) {
    Listen(closer->Clicked(), &MapView::OnBtnMaskClick);
  }
  Listen(EventNameList::OnMainlandUnlock, &MapView::RefeshGold);
  Listen(EventNameList::OnMineUnlock, &MapView::RefreshResetGame);
  Listen(EventNameList::OnSaveData_Bool, &MapView::OnSaveData_Bool);
}

// Besides OnOpen, the unlocking of a continent calls this, so its counter appears while the map is
// in view. A counter is given just the id of its continent.
void MapView::RefeshGold() {
  ShowRows(listMapGold_, *groupTppBg_, OpenItems<MainlandDataModule>(),
           [](MapGroupGold& counter, const MainlandDataItem& continent) {
             counter.RefreshItem(continent.Data.ID);
           });
}

void MapView::RefreshCollect() {
  ShowRows(listGroupCollectItem_, *groupCollect_.content, OpenItems<MainlandDataModule>(),
           &GroupCollectItem::RefreshItem);
}

// The two openers and the bar below them appear together, governed by one saved flag.
void MapView::ShowPanelButtons() {
  const bool shown = PlayerPrefsTools::GetBool(GuideGameState::UnlockSecondMiner);
  groupReset_.btnOpen->Owner().SetActive(shown);
  groupCollect_.btnOpen->Owner().SetActive(shown);
  // The map ends above the bar that they stand on.
  Child("GroupBottom").SetActive(shown);
}

// The event reports the key of a saved flag, so other keys are filtered out. This lets the buttons
// appear without the map being reopened.
void MapView::OnSaveData_Bool(const std::string& key) {
  if (key == GuideGameState::UnlockSecondMiner) ShowPanelButtons();
}

void MapView::OnBtnResetClick() {
  SwitchPanel(OpenGroup::ResetGame);
  RefreshResetGame();
}

void MapView::OnBtnCollectClick() {
  SwitchPanel(OpenGroup::Collect);
  RefreshCollect();
}

void MapView::OnBtnMaskClick() { SwitchPanel(OpenGroup::None); }

// All opening and closing goes through here, which keeps the slides, the mask and the map gesture
// in agreement. Both slides are always played, so opening one panel sends the other back: for
// Collect, the prestige panel plays backwards and the collect panel forwards, the mask is on and
// isFinger is false. None sends both back, hides the mask and sets isFinger again. The click sound
// is played here, so callers must not add their own.
void MapView::SwitchPanel(OpenGroup group) {
  PlaySoundManager::PlayButtonSound();
  nowOpenGroup_ = group;
  groupReset_.slide->Play(/*forward=*/nowOpenGroup_ == OpenGroup::ResetGame);
  groupCollect_.slide->Play(/*forward=*/nowOpenGroup_ == OpenGroup::Collect);
  btnMask_->Owner().SetActive(nowOpenGroup_ != OpenGroup::None);
  gesture_->isFinger = nowOpenGroup_ == OpenGroup::None;
}

}  // namespace deepworks
