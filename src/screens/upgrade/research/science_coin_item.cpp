/*
 * Ties a node of the research tree to the player's data through its id. Refresh looks the data up,
 * has the ResearchTile on the same node draw the shared look, and adds what only the tree shows:
 * tint, unlock hint and link colour. A tap is handed to the enclosing ScienceCoinView, which keeps
 * the selection.
 */
#include "screens/upgrade/research/science_coin_item.h"

#include <fmt/core.h>

#include "data/upgrade_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/scene/node_properties.h"
#include "engine/ui/button.h"
#include "screens/upgrade/research/science_coin_view.h"

namespace deepworks {
namespace {

constexpr Color kLockedTile = Rgba(0x797979FF);
constexpr Color kInvitingLine = Rgba(0xFFEB04FF);

}  // namespace

ScienceCoinData& ScienceCoinItem::Data() const {
  ScienceCoinData* const data = Playerinfo::Instance().GetScienceCoinDataByID(id);
  // An id without data, or without a row at its level, throws, so callers can use the reference
  // without a test.
  if (!data || !data->GetNowDataTempByLevel()) {
    throw std::out_of_range(fmt::format("The research table has no row for node {}", id));
  }
  return *data;
}

const ScienceCoin_Item& ScienceCoinItem::Row() const {
  return Data().GetNowDataTempByLevel()->Data;
}

bool ScienceCoinItem::CanRise() const {
  if (!Data().GetNextDataTempLevel()) return false;
  // The prerequisite matters only for the first unlock; PrepositionID 0 marks a node that has
  // none.
  if (Data().IsUnlock() || Row().PrepositionID == 0) return true;
  const auto* const before = Playerinfo::Instance().GetScienceCoinDataByID(Row().PrepositionID);
  return before && before->IsUnlock();
}

void ScienceCoinItem::Refresh() { RefreshItem(Data()); }

void ScienceCoinItem::RefreshItem(const ScienceCoinData& data) {
  Owner().At<ResearchTile>().Show(data, mainlandID);
  picBg_->SetColor(data.IsUnlock() ? kWhite : kLockedTile);
  // CanRise is also true for later levels, but the hint is meant for the first unlock alone.
  const bool can_unlock = !data.IsUnlock() && CanRise();
  picCanUnlock_->SetActive(can_unlock);
  if (picLine_) picLine_->SetColor(can_unlock ? kInvitingLine : kWhite);
}

void ScienceCoinItem::Celebrate() {
  // Switched off first so that sparks still active from an earlier level start again.
  sparks_->SetActive(false);
  sparks_->SetActive(true);
}

void ScienceCoinItem::Load(NodeProperties& properties) {
  properties.Read("id", id);
  properties.Read("mainlandID", mainlandID);
  properties.Read("picLine", picLine_);
}

void ScienceCoinItem::InitView() {
  picBg_ = Child<Image>("picBg");
  picSelect_ = &Child("picSelect");
  picCanUnlock_ = &Child("picCanUnlock");
  sparks_ = &Child("Sparks");
}

void ScienceCoinItem::RegisterEvent() {
  Listen(Child<Button>("picBg")->Clicked(), &ScienceCoinItem::OnBtnSelectClick);
}

void ScienceCoinItem::OnBtnSelectClick() {
  if (auto* const view = Owner().Enclosing<ScienceCoinView>()) view->SetSelectItem(this);
}

}  // namespace deepworks
