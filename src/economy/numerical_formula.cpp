/*
 * Combines table rows, the prestige multiple, manager skills and role cards into abilities, and
 * builds speeds, prices and income on them. A question about an ability finds the site, then its
 * actor, then the row of the level, and rounds once the factors are in. Questions about level
 * prices share a helper that looks up the actor, its table and the continent's factor once. A site
 * earns what its narrowest stage can pass on, and boosters, cards and research are applied to that
 * only on request.
 */
#include "economy/numerical_formula.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/data_module_manager.h"
#include "data/production_modules.h"
#include "data/progress_modules.h"
#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "economy/game_configs.h"
#include "economy/player_info.h"
#include "engine/core/log.h"
#include "framework/game_tools.h"
#include "framework/saturate.h"
#include "production/actors/haulers.h"
#include "production/actors/mining_area.h"

namespace deepworks::NumericalFormula {
namespace {

// The lift and the storehouse have one workplace, which counts as this layer.
constexpr int kOnlyLayer = 1;

// The length of a round trip, and the seconds of it that are spent standing.
constexpr float kDiggerWay = 4;
constexpr float kDiggerStops = 4;
constexpr float kLiftWayPerLayer = 0.5f;
constexpr float kStorehouseWay = 20;
constexpr float kHaulerStops = 8;

// A site earns its narrowest capacity once in this many seconds.
constexpr double kIncomeSeconds = 10;

// The growth of a price from one purchase to the next.
constexpr double kDiggerHireGrowth = 4.5;
constexpr double kHaulerHireGrowth = 8;
constexpr float kCoinPriceGrowth = 1.7f;

// Ties go to the even neighbour.
double Whole(double value) { return std::nearbyint(value); }

// Multiplies step by step, which rounds differently from a power.
double Grown(double value, double factor, int times) {
  // A value that has grown to infinity ends the loop, so a very large `times` costs no further
  // steps. With `times` at 0 or below the value comes back unchanged.
  for (; times > 0 && std::isfinite(value); --times) value *= factor;
  return value;
}

const MineDataItem* SiteOf(int mine_id) {
  return mine_id == kCurrentMine ? GameTools::GetNowMine() : GameTools::GetMineByID(mine_id);
}

const Actor* ActorOf(ActorType type, int mine_id = kCurrentMine) {
  const MineDataItem* const site = SiteOf(mine_id);
  return site ? site->GetActor(type) : nullptr;
}

const MineLayerInfoDataItem* LayerRow(int layer) {
  return GetDataModule<MineLayerInfoDataModule>()->GetDataByLayer(layer);
}

int ResetMultiple(int mine_id) {
  const int count = Playerinfo::Instance().GetResetGameCount(mine_id);
  const auto* const step = GetDataModule<ResetGameDataModule>()->GetDataByCount(mine_id, count);
  // A count without a row leaves the ability as it is.
  return step ? step->Data.ResetMultiple : 1;
}

double BaseAbility(const Actor* actor, int layer, int level) {
  const WorkerDataItem* const row = actor ? actor->GetDataTempByLevel(level) : nullptr;
  if (!row) return 0;
  double ability = row->WorkerAbility();
  if (actor->ActorType() == ActorType::MiningArea) {
    const MineLayerInfoDataItem* const depth = LayerRow(layer);
    // The tables of the level and of the layer are multiplied: a level ability of 10, a layer
    // ability of 3 and a prestige multiple of 2 give 60. A missing layer row makes the whole
    // ability 0.
    ability *= depth ? depth->WorkerAbility() : 0;
  }
  return ability * ResetMultiple(actor->MineID());
}

double Ability(const Actor& actor, int layer, int level) {
  double ability = BaseAbility(&actor, layer, level);
  ability *= RunningSkill(actor.AdminAt(layer), SkillType::WorkerAbility).value_or(1);
  const auto* const card = Playerinfo::Instance().ActiveCardLevel(actor.ActorType());
  // The active card counts only if its skill is the worker ability; a card with another skill
  // changes nothing here.
  if (card && card->SkillType == SkillType::WorkerAbility) ability *= card->Data.AdditionValue;
  // Rounding comes after all the factors, so that no fraction is lost between them. A base of 15
  // with a skill of 1.5 gives 22.5, which becomes 22.
  return Whole(ability);
}

// Travel shrinks with speed but the standing time does not, so speed has less and less effect. At
// speed 2 a digger needs 4 / 2 + 4 = 6 seconds. The lift travels one step more than the site has
// layers: 5 layers at speed 1 take 3 + 8 = 11 seconds.
float TripSeconds(ActorType type, float speed) {
  if (type == ActorType::MiningArea) return kDiggerWay / speed + kDiggerStops;
  if (type == ActorType::WarehouseWorker) return kStorehouseWay / speed + kHaulerStops;
  const auto layers = static_cast<float>(GameTools::GetNowMine()->NowLayerCount());
  return (layers * kLiftWayPerLayer + kLiftWayPerLayer) / speed + kHaulerStops;
}

// The level prices of one workplace of the current site. It looks everything up once, as a single
// question can run through hundreds of levels.
class LevelPrices {
 public:
  // The constructor takes pointers and the factor of the current site, so an object serves one
  // question and must not be kept across a change of site.
  LevelPrices(ActorType type, int layer)
      : type_(type),
        layer_(layer),
        actor_(ActorOf(type)),
        table_(actor_ ? actor_->DataTemp() : nullptr),
        depth_(type == ActorType::MiningArea ? LayerRow(layer) : nullptr),
        mainland_factor_(GameConfigs::DicMainlandUnlockSpend[GameTools::NowMainlandId()]) {}

  int Level() const { return actor_ ? actor_->LevelAt(layer_) : 0; }
  // A workplace at level 0 gets a maximum of 0, which keeps the loops over its prices from running
  // at all.
  int MaxLevel() const { return table_ && Level() > 0 ? table_->MaxLevel : 0; }

  double Listed(int level) const {
    if (!actor_) return 1;
    const WorkerDataItem* const row = table_ ? table_->GetDataByLevel(level) : nullptr;
    if (!row || (type_ == ActorType::MiningArea && !depth_)) {
      LogError("No price for actor {} on layer {} ================={}", static_cast<int>(type_),
               layer_, level);
      return 1;
    }
    // The lift leaves the continent's factor to Charged. With a row price of 10 and a factor of 3,
    // the lift lists 10 and is charged 30, while the storehouse lists 30 and is charged 90.
    if (type_ == ActorType::ElevatorWorker) return row->LevelUpSpend();
    return (depth_ ? depth_->LevelUp() : 1) * row->LevelUpSpend() * mainland_factor_;
  }

  // The diggers and the storehouse so pay the continent's factor twice, and the lift once.
  double Charged(int level) const { return Listed(level) * mainland_factor_; }

  // The share of a price that is left to pay while a manager's skill runs.
  float ShareToPay() const {
    const Administrators* const admin = actor_ ? actor_->AdminAt(layer_) : nullptr;
    // The skill's value is the part taken off, so 0.3 leaves 0.7 to pay, and no running skill
    // leaves the full price.
    return 1 - RunningSkill(admin, SkillType::LevelUpCost).value_or(0);
  }

 private:
  ActorType type_;
  int layer_;
  const Actor* actor_;
  const WorkerDataModule* table_;
  const MineLayerInfoDataItem* depth_;
  double mainland_factor_;
};

const WorkerDataModule* LevelTableOf(ActorType type) {
  const Actor* const actor = ActorOf(type);
  return actor ? actor->DataTemp() : nullptr;
}

LevelBand BandOf(ActorType type, int level) {
  LevelBand band{};
  const WorkerDataModule* const table = LevelTableOf(type);
  if (!table) return band;
  for (const auto& [number, levels] : table->DicRewardDiamondLevel) {
    // Set before the test, so that a level outside all the bands ends up with the last one. No
    // table, or one without bands, yields zeros.
    band = {number, levels};
    // The upper end belongs to the next band: with bands of 10 to 25 and 25 to 50, level 25 falls
    // into the second.
    if (levels[0] <= level && level < levels[1]) break;
  }
  return band;
}

}  // namespace

double GetWorkerAbility(ActorType type, int layer, int level, int mine_id) {
  const Actor* const actor = ActorOf(type, mine_id);
  return actor ? Ability(*actor, layer, level) : 0;
}

double GetMineWorkerAbility(int layer, int level, int mine_id) {
  return BaseAbility(ActorOf(ActorType::MiningArea, mine_id), layer, level);
}

double GetElevatorWorkerAbility(int level, int mine_id) {
  return BaseAbility(ActorOf(ActorType::ElevatorWorker, mine_id), kOnlyLayer, level);
}

double GetWarehouseWorkerAbility(int level, int mine_id) {
  return BaseAbility(ActorOf(ActorType::WarehouseWorker, mine_id), kOnlyLayer, level);
}

double GetAllWorkerAbility(ActorType type, int layer, int level, int mine_id) {
  const Actor* const actor = ActorOf(type, mine_id);
  // The head count and the speed come from the level the actor has now, and `level` changes only
  // the load. An actor without a row for its present level yields 0.
  const auto* const now = actor ? actor->GetDataTempByLevel(actor->LevelAt(layer)) : nullptr;
  if (!now) return 0;
  const int workers = type == ActorType::MiningArea ? now->Data.WorkerCount : 1;
  const float trip = TripSeconds(type, now->GetMoveSpeed(actor->AdminAt(layer)));
  // A load of 30, 2 workers and a trip of 6 seconds make 10 per second.
  return Whole(Ability(*actor, layer, level) * workers / trip);
}

double GetWorkSpeed(ActorType type, int layer, int level, bool is_round) {
  const Actor* const actor = ActorOf(type);
  if (!actor) return 0;
  const Administrators* const admin = actor->AdminAt(layer);
  float seconds = GameConfigs::WorkTime;
  // A speed skill of 2 halves the work time. An ability skill of 3 triples it below, but Ability
  // has tripled the load as well, so apart from rounding the rate stays the same.
  seconds /= RunningSkill(admin, SkillType::WorkSpeed).value_or(1);
  // A larger load takes as much longer to gather.
  seconds *= RunningSkill(admin, SkillType::WorkerAbility).value_or(1);
  const double speed = Ability(*actor, layer, level) / seconds;
  return is_round ? Whole(speed) : speed;
}

double GetLevelUpSpend(ActorType type, int layer, int level) {
  return LevelPrices(type, layer).Listed(level);
}

double SetLevelUpSpendByLevel(int level, ActorType type, int layer) {
  return GetLevelUpSpend(type, layer, level);
}

double GetLevelUpSpend(int layer, int to_level, ActorType type) {
  const LevelPrices prices(type, layer);
  const int end = std::min(to_level, prices.MaxLevel());
  double sum = 0;
  // The price of a level is that of leaving it, so going from 3 to 6 adds up levels 3, 4 and 5. A
  // target at or below the present level costs 0.
  for (int level = prices.Level(); level < end; ++level) sum += prices.Charged(level);
  return sum * prices.ShareToPay();
}

int GetMaxLevelUp(int layer, ActorType type) {
  const LevelPrices prices(type, layer);
  const double gold = Playerinfo::Instance().Gold();
  const double share = prices.ShareToPay();
  const int end = prices.MaxLevel();
  double sum = 0;
  int level = prices.Level();
  for (; level < end; ++level) {
    sum += prices.Charged(level) * share;
    // Gold that matches the sum exactly is enough. On a break, `level` is the first one that
    // cannot be paid for: prices of 10, 20 and 40 against 35 gold give sums of 10, 30 and 70,
    // hence 2 levels.
    if (gold < sum) break;
  }
  // Also 1 when not even one level is affordable or the maximum is reached, so the result does not
  // prove that a purchase is possible.
  return std::max(1, level - prices.Level());
}

LevelBand GetMineWorkerLevelProgress(int level, int /*layer*/) {
  return BandOf(ActorType::MiningArea, level);
}

LevelBand GetElevatorWorkerLevelProgress(int level) {
  return BandOf(ActorType::ElevatorWorker, level);
}

LevelBand GetWarehouseWorkerLevelProgress(int level) {
  return BandOf(ActorType::WarehouseWorker, level);
}

float GetLevelProgress(int level, LevelBand& band, int /*layer*/, ActorType type) {
  band = BandOf(type, level);
  const auto [from, to] = band.second;
  // A band without width would divide by zero. In a band of 10 to 20, level 15 gives 0.5 and level
  // 25 gives 1.5.
  return to == from ? 0 : static_cast<float>(level - from) / static_cast<float>(to - from);
}

int GetLevelUpAddDiamond(int level, int to_level, int /*layer*/, ActorType type) {
  const WorkerDataModule* const table = LevelTableOf(type);
  if (!table) return 0;
  int diamonds = 0;
  for (const int end = std::min(to_level, table->MaxLevel); level < end; ++level) {
    // A row holds the diamonds for arriving at its level, so going from 9 to 12 reads rows 10, 11
    // and 12.
    const WorkerDataItem* const row = table->GetDataByLevel(level + 1);
    if (row && row->Data.Diamond > 0) diamonds = SaturatingAdd(diamonds, row->Data.Diamond);
  }
  return diamonds;
}

double GetScendGoldByMine(int mine_id, bool is_add_multiple) {
  const MineDataItem* const site = SiteOf(mine_id);
  if (!site) return 0;
  double dug = 0;
  for (const Miner& miner : site->miningArea->ListMiner()) {
    // Layers that are not open add nothing, so a site without an open one earns 0.
    if (miner.IsOpen()) dug += Ability(*site->miningArea, miner.Layer(), miner.Level());
  }
  const auto capacity = [](const Hauler& hauler) {
    return Ability(hauler, kOnlyLayer, hauler.Level());
  };
  // The slowest stage holds up the others. A lift of 300, diggers of 200 in all and a storehouse
  // of 500 pass on 200, which is 20 per second.
  const double base =
      std::min({capacity(*site->elevatorWorker), dug, capacity(*site->warehouseWorker)}) /
      kIncomeSeconds;
  if (!is_add_multiple) return base;

  const Playerinfo& player = Playerinfo::Instance();
  // Cards and research are added to each other before they multiply: 1.2 and 0.3 make 1.5, so a
  // base of 20 with an overall multiple of 2 gives 60.
  const float bonus = player.CardIncomeFactor(GameTools::NowMainlandId()) +
                      player.ScienceCoinAttribute.DicMineIncome[site->Data.ID];
  return base * player.AllMultiple() * bonus;
}

double GetCreateAdminSpend(ActorType type) {
  const Actor* const actor = ActorOf(type);
  if (!actor) return 0;
  const std::span<const int> ladder = GameConfigs::DicCreateAdminSpend[type];
  const int bought = std::max(0, actor->CreateAdminCount());
  // Past the end of the ladder the last price keeps growing. With 3 listed prices and 5 managers
  // bought, the rung is 2 and the last price is multiplied by the growth 5 - 2 = 3 times. The
  // ladder must hold at least one price.
  const int rung = std::min(bought, static_cast<int>(ladder.size()) - 1);
  const double growth = type == ActorType::MiningArea ? kDiggerHireGrowth : kHaulerHireGrowth;
  const double price = Grown(ladder[rung], growth, bought - rung);
  const float factor = Playerinfo::Instance().ScienceCoinAttribute.HireAdminSpend;
  // A factor of 0 counts as no change, not as a free manager.
  return factor > 0 ? price * factor : price;
}

double GetScienceCoinPrice(int mainland_id, int count) {
  const int bought = Playerinfo::Instance().GetBuyScienceCoinCont(mainland_id);
  // Coins already bought raise the starting price. With 2 bought, the next 2 cost the normal price
  // times 2.89 + 4.913 = 7.803.
  double power = Grown(1, kCoinPriceGrowth, bought);
  double price = 0;
  for (; count > 0 && std::isfinite(price); --count) {
    price += GameConfigs::ScienceCoinNormalGoldPrice * power;
    power *= kCoinPriceGrowth;
  }
  return price;
}

}  // namespace deepworks::NumericalFormula
