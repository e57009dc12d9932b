/*
 * Draws the panel for the selected research node from its ScienceCoinItem. Show reads the node's
 * level, its present row and the next level's data, which is null at the top. From those it picks
 * the texts and decides whether the button, the completed group or the waiting group appears. It
 * works this out afresh on each call and stores nothing about the node.
 */
#include "screens/upgrade/research/research_detail.h"

#include "data/upgrade_modules.h"
#include "economy/game_configs.h"
#include "economy/research.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"
#include "generated/text_ids.h"
#include "screens/upgrade/research/science_coin_item.h"

namespace deepworks {
namespace {

// Gives the figure without a sign, so 0.25 becomes 25; a caller that wants the percent sign adds
// it.
std::string Percent(float share) { return GameTools::NumberToString(share * 100); }

}  // namespace

void ResearchDetail::Show(const ScienceCoinItem& item) {
  const ScienceCoinData& data = item.Data();
  const ScienceCoin_Item& row = item.Row();
  const ScienceCoinDataItem* const next = data.GetNextDataTempLevel();
  const bool begun = data.Level() > 0;
  tile_->Show(data, item.mainlandID);

  // A node that is not begun shows what its first level gives.
  const float shown = begun || !next ? row.ShowValue : next->Data.ShowValue;
  lblDes_->SetText(ReplaceAll(LanguageManager::ToString(row.Des), "###", Percent(shown) + "%"));
  // Hidden for a locked node and at the top level, where the label keeps its earlier text unseen.
  lblNextLevel_->Owner().SetActive(data.IsUnlock() && next);
  if (next) {
    lblNextLevel_->SetText(ReplaceAll(LanguageManager::ToString(text::kResearchPerLevel), "XXX",
                                      Percent(next->Data.ActionValue)));
  }

  btnUnlock_->SetActive(item.CanRise());
  groupComplete_->SetActive(!next);
  // Needs a next level as well, so the waiting and completed groups are never shown together.
  groupWaiting_->SetActive(next && !item.CanRise());
  lblUnlock_->SetText(
      LanguageManager::ToString(begun ? text::kResearchUpgrade : text::kResearchUnlock));
  lblSpend_->SetText(std::to_string(row.Spend));
  picCoin_->SetSprite(
      ResourceManager::LoadTextureByMainland(GameConfigs::ScienceCoinIcon, item.mainlandID));
}

void ResearchDetail::InitView() {
  slide_ = &Owner().At<Tween>();
  tile_ = Child<ResearchTile>("ScienceCoinItem");
  lblDes_ = Child<Label>("lblDes");
  lblNextLevel_ = Child<Label>("lblNextLevel");
  btnUnlock_ = &Child("btnUnlock");
  lblUnlock_ = Child<Label>("btnUnlock/lblUnlock");
  lblSpend_ = Child<Label>("btnUnlock/lblSpend");
  picCoin_ = Child<Image>("btnUnlock/lblSpend/picIcon");
  groupComplete_ = &Child("GroupComplete");
  groupWaiting_ = &Child("GroupWaiting");
}

}  // namespace deepworks
