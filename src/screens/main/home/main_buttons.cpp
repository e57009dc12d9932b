/*
 * Decides which buttons of the main screen are visible, from progress flags, the player's state
 * and today's chests. Refresh sets the state at opening; after that, events and the game timer
 * rerun single rules, often through the same methods. ShowSideButton is also how DayChecks
 * switches the calendar's and the diamond gift's buttons, which Refresh therefore leaves alone.
 * InitView has to run first, since many rules go through the nodes it finds.
 */
#include "screens/main/home/main_buttons.h"

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/guide.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"
#include "framework/views/view_manager.h"
#include "screens/main/home/layer_flags.h"
#include "screens/shop/daily/daily_chests.h"
#include "screens/shop/offers/gift_info_view.h"
#include "services/store/offers.h"

namespace deepworks {
namespace {

namespace prefs = PlayerPrefsTools;

// Both forms of Chinese share one icon, and every other language gets the second. Only Refresh
// asks for it, so a change of language shows at the next Refresh.
std::string_view ShopIcon() {
  const LanguageType language = LanguageManager::NowLanguage();
  const bool chinese =
      language == LanguageType::Chinese || language == LanguageType::Traditionalchinese;
  return chinese ? "UI_Icon_ZJM01B" : "UI_Icon_ZJM01";
}

}  // namespace

void MainButtons::Refresh() {
  Child<Image>("GroupBottom/Left/btnShop/Image")
      ->SetSprite(ResourceManager::LoadTexture(ShopIcon()));
  // The event's handler is called directly, so the chest button starts out by the same rule that
  // later changes follow.
  OnBoxCountChange();
  RefreshPrestigePrompt();
  RevealByFlags();
  RefreshExplore();
  RefreshLimitedTimeGift();
  RefreshPrestigeBadge();
  RefreshDailyBoxes();
  Child("GroupTop/btnFbShare").SetActive(false);
}

// Sets each node both ways, so a flag that has been cleared hides its button again at the next
// call.
void MainButtons::RevealByFlags() {
  const bool overview = prefs::GetBool(GuideGameState::IsMinerLevelFive());
  const bool shop = HasOpenedLayer(layer_flag::kShop);
  const bool double_income = HasOpenedLayer(layer_flag::kDailyRewards);
  const bool map = HasOpenedLayer(layer_flag::kMap);
  Child("GroupTop/GroupIdleGold").SetActive(prefs::GetBool(GuideGameState::IsHaveThreeNowAdmin()));
  Child("GroupTop/GroupDiamond/btnAdd").SetActive(shop);
  Child("GroupBottom/Left/btnShop").SetActive(shop);
  Child("GroupBottom/Left/btnProp").SetActive(shop);
  Child("GroupBottom/btnDouble").SetActive(double_income);
  Child("GroupBottom/Right/btnMineOverView").SetActive(overview);
  Child("GroupBottom/Right/btnMap").SetActive(map);
  // This is the bar's background image and not its node. It is drawn as soon as one of the four
  // flags that bring a button to the bar is set.
  Child<Image>("GroupBottom")->SetEnabled(overview || shop || double_income || map);
}

// Shows the gift's button without asking about a purchase or the time left. RefreshLimitedTimeGift
// applies the full rule at the next timer tick.
void MainButtons::RevealDailyRewards() {
  if (GameConfigs::IsOpenPurchase()) {
    ShowSideButton("btnNewUserGift", true);
    ViewManager::Instance().OpenView<GiftInfoView>(offer::kLimitedTimeGift);
  }
  ShowSideButton("btnDailyReward", true);
}

// The method is const because it changes the node and not this object. The name is looked up below
// the side group, so "btnBox" means GroupButton/Side/btnBox.
void MainButtons::ShowSideButton(std::string_view name, bool shown) const {
  side_group_->At(name).SetActive(shown);
}

void MainButtons::InitView() {
  // Found first, because the next two lines search from it.
  side_group_ = &Child("GroupButton/Side");
  btnResetGame_ = &side_group_->At("btnReset");
  picComplete_ = &side_group_->At("btnExplore/picComplete");
}

void MainButtons::RegisterEvent() {
  WireButtons();
  Listen(EventNameList::OnGoldChange, &MainButtons::RefreshPrestigePrompt);
  Listen(EventNameList::GameTimer, &MainButtons::RefreshLimitedTimeGift);
  Listen(EventNameList::OnBoxCountChange, &MainButtons::OnBoxCountChange);
  Listen(EventNameList::OnStartExplore, &MainButtons::OnStartExplore);
  Listen(EventNameList::OnEndExplore, &MainButtons::OnEndExplore);
  Listen(EventNameList::OnRewardExplore, &MainButtons::OnRewardExplore);
  Listen(EventNameList::OnDailyBoxReward, &MainButtons::OnDailyBoxReward);
  Listen(EventNameList::OnGuideComplete, &MainButtons::OnGuideComplete);
}

// Looks up the row of the next reset: a site that was reset twice asks for count 3. Without such a
// row there is no further reset, and the prompt stays hidden however much gold there is. It runs
// at every change of gold, so it appears and disappears with the balance.
void MainButtons::RefreshPrestigePrompt() {
  const Playerinfo& player = Playerinfo::Instance();
  const int site = GameTools::NowMineId();
  const ResetGameDataItem* const next = GetDataModule<ResetGameDataModule>()->GetDataByCount(
      site, player.GetResetGameCount(site) + 1);
  btnResetGame_->SetActive(next && player.Gold() >= next->ResetSpend());
}

void MainButtons::RefreshPrestigeBadge() {
  const int count = Playerinfo::Instance().ResetGameCount();
  Node& badge = Child("GroupButton/btnMineReset");
  // A count of 0 hides the badge. Its labels are filled in regardless.
  badge.SetActive(count > 0);
  badge.At<Label>("lblMineName")
      .SetText(LanguageManager::ToString(GameTools::GetNowMine()->Data.Name));
  badge.At<Label>("picBG/lblMineResetCount").SetText(std::to_string(count));
}

void MainButtons::RefreshExplore() {
  if (!prefs::GetBool(prefs::OnRerollExpeditionsUnlock)) return;
  Playerinfo& player = Playerinfo::Instance();
  const ExploreData* const running = player.NowExploreData();
  // With an expedition under way the test is its remaining time, otherwise the number left for the
  // day. A return leaves the button as it is and does not hide it. For example, a time of 30
  // returns, a time of 0 shows the button with the completed mark, and no expedition with 2 left
  // shows it without the mark.
  if (running ? running->Time() > 0 : player.ExploreCountByDay() <= 0) return;
  ShowSideButton("btnExplore", true);
  picComplete_->SetActive(running != nullptr);
}

// All four conditions are checked again on each timer tick, so the button goes away by itself when
// the time reaches 0 or the gift is bought.
void MainButtons::RefreshLimitedTimeGift() {
  const Playerinfo& player = Playerinfo::Instance();
  ShowSideButton("btnNewUserGift",
                 GameConfigs::IsOpenPurchase() && !player.IsBuyLimitedTimeGiftTime() &&
                     HasOpenedLayer(layer_flag::kDailyRewards) && player.LimitedTimeGiftTime() > 0);
}

void MainButtons::RefreshDailyBoxes() {
  // Before the chest guide counts as played, neither the button nor the purchase flag is touched.
  // OnGuideComplete shows the button when that step ends.
  if (!Guides().CheckGuidePlay(Guide::kOpenChest)) return;
  const DailyChests today;
  // The gift can be bought only when none of today's video chests are left.
  Playerinfo::Instance().SetIsCanBuyRewardBoxGift(today.VideoChestsLeft() == 0);
  OnDailyBoxReward(today.IsAnythingLeft());
}

void MainButtons::OnBoxCountChange() {
  ShowSideButton("btnBox", Guides().CheckGuidePlay(Guide::kOpenChest) &&
                               Playerinfo::Instance().GetBoxItemCount() > 0);
}

void MainButtons::OnStartExplore() { ShowSideButton("btnExplore", false); }

void MainButtons::OnEndExplore() {
  Guides().StartGuide(Guide::kCollectExpedition, true);
  ShowSideButton("btnExplore", true);
  picComplete_->SetActive(true);
}

void MainButtons::OnRewardExplore() {
  // Collecting one expedition keeps the button if the day allows another, now without the
  // completed mark.
  ShowSideButton("btnExplore", Playerinfo::Instance().ExploreCountByDay() > 0);
  picComplete_->SetActive(false);
}

void MainButtons::OnDailyBoxReward(bool any_left) { ShowSideButton("btnBoxReward", any_left); }

void MainButtons::OnGuideComplete(int step) {
  // Other steps change no button here. For the chest step the daily boxes are shown at once, and
  // the chest button still needs at least one chest.
  if (Guide{step} != Guide::kOpenChest) return;
  ShowSideButton("btnBoxReward", true);
  ShowSideButton("btnBox", Playerinfo::Instance().GetBoxItemCount() > 0);
}

}  // namespace deepworks
