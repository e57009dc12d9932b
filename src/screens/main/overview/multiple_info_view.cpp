/*
 * Lists the boosts that multiply the income, each with its factor and time, and the overall
 * multiple below them. Opening the view and each timer tick run the same refresh, which gathers
 * the boosts afresh from the player's state, fills one row per boost and fits the dialog's height
 * to their number. An expired boost thus loses its row without any further event.
 */
#include "screens/main/overview/multiple_info_view.h"

#include <fmt/core.h>

#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/views/rows.h"
#include "generated/text_ids.h"

namespace deepworks {
namespace {

using InfoType = UpInfoItem::InfoType;

// What every site earns without any boost.
constexpr float kPermanentMultiple = 2;
// A row and the gap below it.
constexpr float kRowPitch = 140;

// One row's worth of data, gathered before drawing so that the number of rows is known when the
// dialog is sized.
struct Boost {
  float multiple = 0;
  int seconds = 0;
  InfoType type = InfoType::Permanent;
};

// In the order they are shown.
std::vector<Boost> RunningBoosts(const Playerinfo& player) {
  std::vector<Boost> boosts;
  for (const auto& [multiple, seconds] : player.RunningBoosters()) {
    boosts.push_back({static_cast<float>(multiple), seconds, InfoType::StrengthenItem});
  }
  // Added unconditionally, so the list is never empty. It has no end, which kEndless stands for in
  // place of a number of seconds.
  boosts.push_back({kPermanentMultiple, GameTools::kEndless, InfoType::Permanent});
  // A video boost with no time left gets no row.
  if (player.DoubleIncomeTime() > 0) {
    boosts.push_back({player.IncomeMultiple(), player.DoubleIncomeTime(), InfoType::AD});
  }
  return boosts;
}

// One decimal is always kept: 2 becomes "2.0x".
std::string MultipleText(float multiple, int text_id) {
  return LanguageManager::Fill(text_id, fmt::format("{:.1f}x", multiple));
}

std::string VideoBoostText(float multiple) {
  const std::string site = LanguageManager::ToString(GameTools::GetNowMine()->Data.Name);
  const std::string words = LanguageManager::ToString(text::kMultipleVideo);
  // The text marks its gaps with XXX for the multiple and YYY for the site, so every translation
  // must keep both marks. The site's name goes in last and is therefore not searched for XXX.
  return ReplaceAll(ReplaceAll(words, "XXX", fmt::format("{:.1f}", multiple)), "YYY", site);
}

}  // namespace

void UpInfoItem::RefreshItem(float multiple, int seconds, InfoType type) {
  switch (type) {
    case InfoType::AD:
      lblMultiple_->SetText(VideoBoostText(multiple));
      picIcon_->SetSprite(ResourceManager::LoadTexture("icon_video"));
      break;
    case InfoType::StrengthenItem:
      lblMultiple_->SetText(MultipleText(multiple, text::kBooster));
      // The multiple itself is the key to the icon, cut to a whole number: 3.0 looks up 3.
      picIcon_->SetSprite(ResourceManager::LoadTexture(
          GameConfigs::DicStrengthenItemIcon[static_cast<int>(multiple)]));
      break;
    case InfoType::Permanent:
      lblMultiple_->SetText(MultipleText(multiple, text::kMultiplePermanent));
      picIcon_->SetSprite(ResourceManager::LoadTextureByMainland("UI_Icon_Cu02"));
      break;
  }
  // Shared by all three kinds, so TimeToString also receives kEndless for the permanent row.
  lblTime_->SetText(GameTools::TimeToString(seconds));
}

void UpInfoItem::InitView() {
  picIcon_ = Child<Image>("picIconBg/picIcon");
  lblMultiple_ = Child<Label>("lblMultiple");
  lblTime_ = Child<Label>("lblTime");
}

void MultipleInfoView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  ListenWhileOpen(EventNameList::GameTimer, &MultipleInfoView::RefreshMultipleInfo);
  RefreshMultipleInfo();
}

void MultipleInfoView::InitView() {
  btnCloseInfo_ = Child<Button>("picMask");
  dialog_ = &Child("GroupInfo/GroupBackGround");
  // Measured once, before any refresh has changed it. Every later size is computed from this one.
  empty_size_ = dialog_->Size();
  infoParent_ = &dialog_->At("Scroll View/Viewport/Content");
  resultItem_ = &infoParent_->At("ResultItem");
  lblAllMultipleInfo_ = &resultItem_->At<Label>("lblAllMultiple");
}

void MultipleInfoView::RegisterEvent() {
  Listen(btnCloseInfo_->Clicked(), &ViewBase::OnBtnCloseClick);
}

// Runs on every tick, so each step has to give the same result when repeated.
void MultipleInfoView::RefreshMultipleInfo() {
  const Playerinfo& player = Playerinfo::Instance();
  const std::vector<Boost> boosts = RunningBoosts(player);
  ShowRows(listUpInfoItem_, *infoParent_, boosts, [](UpInfoItem& row, const Boost& boost) {
    row.RefreshItem(boost.multiple, boost.seconds, boost.type);
  });
  // The overall multiple comes from the player's own calculation and is not derived from the rows
  // above it.
  lblAllMultipleInfo_->SetText(MultipleText(player.AllMultiple(), text::kMultipleTotal));
  // The total shares its parent with the rows, so rows added later would end up below it unless it
  // is moved to the end each time.
  resultItem_->MoveToLast();
  // Grows from the empty size and not from the current one, or the dialog would get taller with
  // each tick. Three boosts add 420 to the height, and when one runs out it shrinks to 280.
  dialog_->SetSize(empty_size_ + Vec2(0, kRowPitch * static_cast<float>(boosts.size())));
}

}  // namespace deepworks
