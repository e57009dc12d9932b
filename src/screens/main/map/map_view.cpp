// The sites and continents of the world map, and the buttons that lead away from it.
#include "screens/main/map/map_view.h"

#include <algorithm>
#include <array>

#include "data/data_module_manager.h"
#include "data/progress_modules.h"
#include "economy/game_manager.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/play_sound_manager.h"
#include "framework/views/load_mask.h"
#include "framework/views/view_manager.h"
#include "screens/common/gesture.h"
#include "screens/common/rewards.h"
#include "screens/main/map/collect_items.h"
#include "screens/main/map/land_purchases.h"
#include "screens/main/map/map_group_gold.h"
#include "screens/upgrade/expeditions/explore_view.h"
#include "screens/upgrade/research/science_coin_view.h"
#include "screens/upgrade/role_cards/role_card_view.h"
#include "services/ridor_sdk_util.h"

namespace deepworks {
namespace {

constexpr int kSiteSlots = 15;
constexpr int kMainlandSlots = 3;

// `at` throws when the table has no row for the slot, so the tables must have at least as many
// rows as the map has slots. Slots count from 0 and ids from 1: slot 4 shows the site with id 5.
const MineDataItem& SiteIn(int slot) { return GetDataModule<MineDataModule>()->listData.at(slot); }

const MainlandDataItem& MainlandIn(int slot) {
  return GetDataModule<MainlandDataModule>()->listData.at(slot);
}

// The test for slot 0 comes first because that slot has no predecessor; without it the lookup
// would ask for row -1. With sites 1 and 2 open, slot 2 is reached and slot 3 is not.
bool IsReached(int slot) { return slot == 0 || SiteIn(slot - 1).IsUnlock(); }

void TravelTo(int mine_id) { GameManager::Instance().ChangeMine(mine_id, /*isResetGame=*/false); }

}  // namespace

// The order matters. RefeshGold fills the list of counters, so it has to run before the loop that
// opens them, and the map is drawn before the gesture is asked to reveal a place on it. RefreshMap
// alone does not call ShowWhetherAffordable, hence the OnGoldChange at the end of the drawing.
void MapView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::GameTimer, &MapView::OnGameTimer);
  ListenWhileOpen(EventNameList::OnGoldChange, &MapView::OnGoldChange);
  RefreshMap();
  RefeshGold();
  btnMask_->Owner().SetActive(false);
  for (MapGroupGold* counter : listMapGold_) counter->OnOpen();
  ShowPanelButtons();
  OnGoldChange();
  // The current site's id is 1 or more, so site 1 is found at index 0.
  const SiteSlot& here = sites_.at(GameTools::NowMineId() - 1);
  // No continent's banner is left half under a bar.
  std::array<const Node*, kMainlandSlots> banners{};
  // Writes one pointer per continent into a fixed array. That fits only because InitView fills
  // mainlands_ with exactly kMainlandSlots entries.
  std::ranges::transform(mainlands_, banners.begin(),
                         [](const MainlandSlot& slot) { return &slot.group.At("picBanner"); });
  gesture_->Reveal(here.focus,
                   std::array<const Node*, 3>{&here.picMineIcon, &here.btnMineGo.Owner(),
                                              &here.picMineLight.At("picPin")},
                   banners);
}

void MapView::OnClose() {
  ViewBase::OnClose();
  for (MapGroupGold* counter : listMapGold_) counter->OnClose();
}

// Runs before RegisterEvent, which uses the slots and buttons found here. The pointers are
// borrowed from the view's own nodes. The gesture is also published in the ViewManager, so code
// outside this view can reach it.
void MapView::InitView() {
  const Node& map = Child("GroupMap/Map");
  gesture_ = &map.At<Gesture>();
  ViewManager::Instance().map = gesture_;
  // The slots are added in rising order of id, which makes index + 1 the id everywhere else in
  // this class.
  for (int id = 1; id <= kSiteSlots; ++id) sites_.emplace_back(map, id);
  for (int id = 1; id <= kMainlandSlots; ++id) mainlands_.emplace_back(map, id);
  lblMineCount_ = Child<Label>("GroupReset/btnReset/picMineCount/lblMineCount");
  btnRoleCard_ = &map.At<Button>("btnRoleCard");
  btnScienceCoin_ = &map.At<Button>("btnScienceCoin");
  btnExplore_ = &map.At<Button>("btnExplore");
  btnMapBg_ = &map.At<Button>("picMap");
  btnClose_ = Child<Button>("GroupTop/btnClose");
  InitPanels();
}

// The lambdas capture the slot by value, since the loop variable is gone by the time of a click.
// Selecting a site works with the slot, while travelling and buying work with the id: the go
// button of slot 4 passes 5.
void MapView::RegisterEvent() {
  for (int slot = 0; slot < kSiteSlots; ++slot) {
    const SiteSlot& site = sites_[slot];
    Listen(site.btnMine.Clicked(), [this, slot] { OnBtnMineClick(slot); });
    Listen(site.btnMineGo.Clicked(), [this, slot] { OnBtnMineGoClick(slot + 1); });
    Listen(site.btnMineUnlock.Clicked(), [this, slot] { OnBtnMineUnlockClick(slot + 1); });
  }
  for (int slot = 0; slot < kMainlandSlots; ++slot) {
    Listen(mainlands_[slot].btnMainlandUnlock.Clicked(),
           [this, slot] { OnBtnChangeMainland(slot + 1); });
  }
  Listen(btnRoleCard_->Clicked(), &MapView::OnBtnRoleCardView);
  Listen(btnScienceCoin_->Clicked(), &MapView::OnBtnScienceCoinClick);
  Listen(btnExplore_->Clicked(), &MapView::OnBtnExploreClick);
  Listen(btnMapBg_->Clicked(), &MapView::OnBtnMapBgClick);
  Listen(btnClose_->Clicked(), &MapView::OnBtnMapCloseClick);
  RegisterPanelEvents();
}

// Redraws everything from the tables and keeps no state of its own, so it can be called at any
// time; the timer does so on every tick.
void MapView::RefreshMap() {
  for (int slot = 0; slot < kMainlandSlots; ++slot) mainlands_[slot].Refresh(MainlandIn(slot));
  int open_sites = 0;
  for (int slot = 0; slot < kSiteSlots; ++slot) {
    sites_[slot].Refresh(SiteIn(slot), IsReached(slot));
    // An open site counts only if the one before it is open as well. With sites 1, 2 and 4 open
    // the label shows 2, because site 4 is not reached.
    if (IsReached(slot) && SiteIn(slot).IsUnlock()) ++open_sites;
  }
  lblMineCount_->SetText(std::to_string(open_sites));
}

// Updates only what depends on the player's gold, which is cheaper than a full RefreshMap. The
// first site is left out, and so are sites that are not reached yet.
void MapView::OnGoldChange() {
  for (int slot = 1; slot < kSiteSlots; ++slot) {
    if (IsReached(slot)) sites_[slot].ShowWhetherAffordable(SiteIn(slot));
  }
  for (int slot = 0; slot < kMainlandSlots; ++slot) {
    mainlands_[slot].ShowWhetherAffordable(MainlandIn(slot));
  }
}

void MapView::OnGameTimer() {
  RefreshMap();
  for (GroupCollectItem* row : listGroupCollectItem_) row->OnGameTimer();
}

// Brings out the go button of the tapped site and sends those of the other open sites back.
// Playing the tween backwards is what brings a button out, so only the tapped slot gets false. A
// tap on a locked site matches no open slot and therefore just sends all the buttons back.
void MapView::OnBtnMineClick(int slot) {
  PlaySoundManager::PlayButtonSound();
  for (int other = 0; other < kSiteSlots; ++other) {
    if (SiteIn(other).IsUnlock()) sites_[other].twnGo.Play(/*forward=*/other != slot);
  }
}

// A tap beside the sites cancels the selection: the go button of every open site steps back.
void MapView::OnBtnMapBgClick() {
  for (int slot = 0; slot < kSiteSlots; ++slot) {
    if (SiteIn(slot).IsUnlock()) sites_[slot].twnGo.PlayForward();
  }
}

// Travelling to the site the player is already at would change nothing, so the map closes instead.
void MapView::OnBtnMineGoClick(int mine_id) {
  PlaySoundManager::PlayButtonSound();
  if (mine_id == GameTools::NowMineId()) return OnClose();
  TravelTo(mine_id);
}

// The id must exist in the table, since the result is dereferenced unchecked; the ids passed by
// RegisterEvent run from 1 to kSiteSlots. A site on a closed continent, or the current one,
// ignores the tap without a sound. An open or too expensive site still clicks but sells nothing.
void MapView::OnBtnMineUnlockClick(int mine_id) {
  MineDataItem& site = *GameTools::GetMineByID(mine_id);
  if (!IsMainlandOpen(site) || site.IsNow()) return;
  PlaySoundManager::PlayButtonSound();
  if (site.IsUnlock() || !CanAfford(site)) return;
  Buy(site);
  // The journey is handed over as a callback to the reward. It captures the id alone and not the
  // view, so it does not depend on the map still being there.
  ShowReward(PictureReward(picture::kNewSite, LanguageManager::ToString(site.Data.Name)),
             [mine_id] { TravelTo(mine_id); });
}

// Unlike buying a site, this travels at once and shows no reward. The continent must have at least
// one site, because `front` on an empty list is undefined.
void MapView::OnBtnChangeMainland(int mainland_id) {
  MainlandDataItem* const continent = GameTools::GetMainlandByID(mainland_id);
  if (!continent || !CanBuy(*continent)) return;
  Buy(*continent);
  TravelTo(continent->ListMine.front()->Data.ID);
}

void MapView::OnBtnRoleCardView() {
  PlaySoundManager::PlayButtonSound();
  ViewManager::Instance().OpenView<RoleCardView>(ActorType::ElevatorWorker);
  Guides().StartGuide(Guide::kOpenChest, /*is_start=*/false);
  RidorSdkUtil::GetInstance().LogEvent(RidorSdkUtil::Click_10);
}

void MapView::OnBtnScienceCoinClick() {
  PlaySoundManager::PlayButtonSound();
  ViewManager::Instance().OpenView<ScienceCoinView>();
}

void MapView::OnBtnExploreClick() {
  PlaySoundManager::PlayButtonSound();
  ViewManager::Instance().OpenView<ExploreView>();
  Guides().StartGuide(Guide::kStartExpedition, /*is_start=*/false);
  Guides().StartGuide(Guide::kCollectExpedition, /*is_start=*/false);
}

void MapView::OnBtnMapCloseClick() {
  PlaySoundManager::PlayButtonSound();
  // The callback may run after the view has been destroyed or closed by other means. The handle
  // covers the first case and IsOpen the second; a captured `this` would dangle.
  LoadMask::Load([map = Handle<MapView>(this)] {
    if (map && map->IsOpen()) map->OnBtnCloseClick();
  });
}

}  // namespace deepworks
