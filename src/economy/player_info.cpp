/*
 * Ties the parts of the player record together: it loads them in a fixed order, saves the
 * collections, and turns a reward into a change of the right part. A reward is granted first and
 * shown afterwards, as the gold amount on screen is the one that the grant worked out. The
 * description of a reward comes from its table row, and a reward that has none is granted or
 * ignored without a pop-up.
 */
#include "economy/player_info.h"

#include <fmt/core.h>

#include "data/data_module_manager.h"
#include "data/reward_modules.h"
#include "economy/game_configs.h"
#include "economy/numerical_formula.h"
#include "economy/reward_screens.h"
#include "engine/core/strings.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"
#include "framework/saturate.h"
#include "generated/text_ids.h"
#include "services/store/purchase_store.h"

namespace deepworks {
namespace {

constexpr float kBaseMultiple = 2;
// The coins of the continents are the items from this one on.
constexpr int kFirstCoinItem = 4003;

// Without the space that a text has for where it follows a number directly.
std::string Text(int id) { return std::string(Trim(LanguageManager::ToString(id))); }

WindowInfo Described(std::string title, std::string description) {
  return {.titleName = std::move(title), .isDes = true, .desInfo = std::move(description)};
}

WindowInfo MoneyWindow(int name_id, std::string_view amount) {
  return Described(Text(name_id), fmt::format("x{} {}", amount, Text(name_id)));
}

// Nothing for a reward that has no row to describe it.
std::optional<WindowInfo> RewardWindow(RewardType type, int item_id, int num, double gold) {
  std::optional<WindowInfo> window;
  switch (type) {
    case RewardType::Gold:
      window = MoneyWindow(text::kGoldTitle, GameTools::GoldToString(gold));
      window->icon = ResourceManager::LoadTextureByMainland(GameConfigs::GoldIcon);
      break;
    case RewardType::Diamond:
      window = MoneyWindow(text::kDiamonds, std::to_string(num));
      window->iconName = GameConfigs::DiamondIcon;
      break;
    case RewardType::Box:
      if (const auto* const chest = GetDataModule<BoxItemDataModule>()->GetDataByID(item_id)) {
        window = {.iconName = chest->Data.Icon, .titleName = Text(chest->Data.Name)};
      }
      break;
    case RewardType::Admin:
      // An empty window instead of none, so that AddReward still opens it and hands over the close
      // action.
      window.emplace();
      break;
    case RewardType::ScienceCoin: {
      const auto* const coin = GetDataModule<ItemDataModule>()->GetDataByID(item_id);
      const std::optional<int> mainland = MainlandOfCoin(item_id);
      // Without a row or a known continent the window stays unset, and no pop-up opens.
      if (!coin || !mainland) break;
      window = Described(Text(GameConfigs::DicScienceCoinName[*mainland]), coin->Data.Name);
      window->icon =
          ResourceManager::LoadTextureByMainland(GameConfigs::ScienceCoinIcon, *mainland);
      break;
    }
    case RewardType::StrengthenItem:
      if (const auto* const item =
              GetDataModule<StrengthenItemDataModule>()->GetDataByID(item_id)) {
        window = Described(item->Data.Name, item->Data.Name);
        window->iconName = item->Data.Icon;
      }
      break;
  }
  return window;
}

}  // namespace

std::optional<int> MainlandOfCoin(int item_id) {
  // Item 4003 belongs to continent 1 and item 4005 to continent 3. The subtraction saturates, so a
  // very low id cannot wrap round to a continent that exists.
  const int mainland = SaturatingSubtract(item_id, kFirstCoinItem - 1);
  if (!GameConfigs::DicScienceCoinName.contains(mainland)) return std::nullopt;
  return mainland;
}

void Playerinfo::Init() {
  // Read once and handed to the countdowns below, so that those are shortened by the same time.
  // The running boosters ask for it themselves.
  const int time_away = GameTools::GetOffLineTime();
  LoadPrestigeCounts();
  LoadDoubleIncome(time_away);
  GetData();
  GetUseItem();
  LoadResearch();
  LoadGifts(time_away);
  // These three raise events, so they wait until nothing points to the old data modules.
  LoadExpeditions(time_away);
  LoadPurse();
  LoadDailyRewards(time_away);
  // Started after all the loading, and skipped when there is no store.
  if (PurchaseStore::Instance) PurchaseStore::Instance->InitializePurchasing();
}

void Playerinfo::GetData() {
  LoadChests();
  LoadOwnedBoosters();
  LoadRoleCards();
}

void Playerinfo::SaveData() const {
  SaveChests();
  SaveOwnedBoosters();
}

void Playerinfo::SaveCollections() const {
  // Covers the chests and the owned boosters; the calls below add what is not stored at each
  // change.
  SaveData();
  SaveUseItem();
  SaveRoleCard();
  SaveDailyRewardDay();
  SaveScienceCoinData();
  SaveExploreListData();
  ScienceCoinAttribute.SaveData();
}

float Playerinfo::AllMultiple() const {
  float sum = kBaseMultiple;
  for (const RunningBooster& booster : RunningBoosters())
    sum += static_cast<float>(booster.multiple);
  // Multiples are added, not multiplied: the base of 2, boosters of 2 and 3 and a double income of
  // 2 make 9. The last one counts only while its time runs.
  return DoubleIncomeTime() > 0 ? sum + IncomeMultiple() : sum;
}

double Playerinfo::Grant(RewardType type, int item_id, int num) {
  double gold = 0;
  switch (type) {
    case RewardType::Gold:
      // For gold, `num` is a number of seconds of the current site's income with its bonuses: 600
      // at 50 per second give 30000. Without a current site it comes to 0.
      gold = num * NumericalFormula::GetScendGoldByMine(NumericalFormula::kCurrentMine, true);
      AddGold(gold);
      break;
    case RewardType::Diamond:
      AddDiamond(num);
      break;
    case RewardType::Box:
      AddBoxItem(item_id, num);
      break;
    case RewardType::ScienceCoin:
      // A coin of no known continent grants nothing.
      if (const auto mainland = MainlandOfCoin(item_id)) AddScienceCoin(*mainland, num);
      break;
    case RewardType::StrengthenItem:
      AddStrengthenItem(item_id, num);
      break;
    case RewardType::Admin:
      // Managers are only ever hired.
      break;
  }
  return gold;
}

void Playerinfo::AddReward(RewardType type, int item_id, int num, bool show_window,
                           std::function<void()> on_close) {
  // The grant does not depend on the screens: the reward is booked even if no window is asked for
  // or none can be described.
  const double gold = Grant(type, item_id, num);
  RewardScreens& screens = Port<RewardScreens>::Get();
  if (type == RewardType::Gold) screens.ShowMoney(CurrencyType::Gold, gold);
  // Diamonds are announced without an amount, while gold passes the sum just granted.
  if (type == RewardType::Diamond) screens.ShowMoney(CurrencyType::Diamond, std::nullopt);
  if (!show_window) return;
  // The close action goes along with the window. If none opens, it is dropped without being run,
  // so nothing that must happen may rest on it alone.
  if (const std::optional<WindowInfo> window = RewardWindow(type, item_id, num, gold)) {
    screens.ShowWindow(*window, std::move(on_close));
  }
}

}  // namespace deepworks
