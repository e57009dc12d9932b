/*
 * Keeps the list of expedition offers and takes one from start to collection.
 * OnObtainSelectExploreList fills the list, StartExplore marks an offer as started and sets its
 * time, and EndExplore grants its rewards and removes it once the time is up. Offers live in a
 * vector, so pointers and references to them hold only until the list grows or shrinks. Loading
 * and saving turn the whole list into one text.
 */
#include "economy/expeditions.h"

#include <algorithm>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/player_info.h"
#include "economy/reward_screens.h"
#include "framework/event_names.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"
#include "framework/saved_text.h"
#include "services/analytics/milestones.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

constexpr int kOfferCount = 3;
// The guide step that ends when the first expedition starts. It is done once for the whole game.
constexpr int kStartExploreGuide = static_cast<int>(Guide::kStartExpedition);

}  // namespace

Expeditions::Expeditions() : rerollTime_(prefs::RerollExpeditionsCDTime) {}

void Expeditions::LoadExpeditions(int time_away) {
  rerollTime_.Load();
  // This takes time off the reroll alone. The offers take off their own time as they are read,
  // from GameTools::GetOffLineTime.
  rerollTime_.CatchUp(time_away);
  ReadExploreListData();
}

std::vector<ExploreData>& Expeditions::OnObtainSelectExploreList() {
  const ExploreDataModule& table = *GetDataModule<ExploreDataModule>();
  std::vector<const ExploreDataItem*> rows;
  if (prefs::GetBool(prefs::GetGuideKey(kStartExploreGuide, false))) {
    // With one offer left of three, two are drawn. A full list returns at once and is not saved
    // again.
    const int missing = kOfferCount - static_cast<int>(ListSelectExploreItem.size());
    if (missing <= 0) return ListSelectExploreItem;
    rows = table.GetRoundList(missing);
  } else if (ListSelectExploreItem.empty()) {
    // Before that guide step is done, the guide's offers come only into an empty list, so those
    // already there are not doubled.
    rows = table.GetGuideList();
  }
  for (const ExploreDataItem* row : rows) ListSelectExploreItem.emplace_back(row->Data.ID);
  SaveExploreListData();
  return ListSelectExploreItem;
}

ExploreData* Expeditions::NowExploreData() {
  // An expedition that has run out still counts as started, so it is found here until EndExplore
  // removes it.
  const auto found = std::ranges::find_if(ListSelectExploreItem, &ExploreData::IsStart);
  return found == ListSelectExploreItem.end() ? nullptr : &*found;
}

void Expeditions::StartExplore(const ExploreData& offer) {
  // Offers are compared by address, so a copy of a listed offer matches nothing and starts
  // nothing.
  const auto chosen = std::ranges::find_if(
      ListSelectExploreItem, [&](const ExploreData& listed) { return &listed == &offer; });
  if (chosen == ListSelectExploreItem.end()) return;
  chosen->SetIsStart(true);
  chosen->SetTime(chosen->DataTemp()->Data.Time);
  Playerinfo& player = Playerinfo::Instance();
  player.SetExploreCountByDay(SaturatingSubtract(player.ExploreCountByDay(), 1));
  // Raised last, so that listeners find the offer started, its time set and the day's count
  // already lowered.
  Raise(EventNameList::OnStartExplore);
}

void Expeditions::EndExplore() {
  const ExploreData* const running = NowExploreData();
  if (!running || running->Time() > 0) return;
  // A listener of the grants may top the list up, which moves the offers.
  const ExploreData collected = *running;
  for (const ExploreData::RewardData& reward : collected.listRewardItem) {
    Playerinfo::Instance().Grant(reward.rewardType, reward.itemID, reward.num);
  }
  SDKManager::LogEvent(VOQPoint::explorenum);

  Port<RewardScreens>::Get().ShowExploreReward(collected);
  // Looked up again, because the grants and the reward screen may have moved the offers and left
  // the first pointer stale.
  const auto done = std::ranges::find_if(ListSelectExploreItem, &ExploreData::IsStart);
  if (done != ListSelectExploreItem.end()) ListSelectExploreItem.erase(done);
  Port<RewardScreens>::Get().RefreshExploreView();
  Raise(EventNameList::OnRewardExplore);
  milestone::kExpeditionInADay.Reach();
}

void Expeditions::ReadExploreListData() {
  ListSelectExploreItem.clear();
  const std::string text = prefs::GetString(prefs::SelectExploreListData);
  for (const std::string_view record : SavedRecords(text, '|')) {
    ExploreData offer(record);
    // Dropping an offer without a row lets the other methods use DataTemp unchecked. Its
    // constructor may raise OnEndExplore before the offer is in the list, so a listener can meet a
    // list that is still being filled.
    if (offer.DataTemp()) ListSelectExploreItem.push_back(std::move(offer));
  }
}

void Expeditions::SaveExploreListData() const {
  std::string text;
  for (const ExploreData& offer : ListSelectExploreItem) text += offer.GetSaveStr() + '|';
  prefs::SetData(prefs::SelectExploreListData, std::move(text));
}

}  // namespace deepworks
