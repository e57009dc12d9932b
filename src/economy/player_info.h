// The player record, through which every grant and every spend goes. It is the sum of small parts
// with one job each, and adds what takes several of them.
#pragma once

#include <functional>
#include <optional>

#include "data/types.h"
#include "economy/daily_rewards.h"
#include "economy/double_income.h"
#include "economy/expeditions.h"
#include "economy/gifts.h"
#include "economy/inventory.h"
#include "economy/prestige_counts.h"
#include "economy/purse.h"
#include "economy/research.h"
#include "economy/role_card.h"
#include "framework/singletons.h"

namespace deepworks {

// The continent whose research coin the item is.
std::optional<int> MainlandOfCoin(int item_id);

class Playerinfo : public Singletons<Playerinfo>,
                   public Purse,
                   public PrestigeCounts,
                   public DoubleIncome,
                   public Chests,
                   public Boosters,
                   public RoleCardCollection,
                   public Research,
                   public Expeditions,
                   public DailyRewards,
                   public Gifts {
 public:
  // Loads everything and takes the time away off the countdowns. It must follow every registration
  // of the data modules, whose items the cards, nodes and offers point to.
  void Init();
  // Reads the chests, the owned boosters and the role cards.
  void GetData();
  // Writes the chests and the owned boosters, as each change of them does.
  void SaveData() const;
  // Writes every collection. Running boosters, cards, calendar days, research and expedition offers
  // rely on this, as they are not stored when they change.
  void SaveCollections() const;

  // The multiple on all income: the base, the running boosters and double income.
  float AllMultiple() const;

  // Grants a reward and plays the money animation for gold and diamonds. `on_close` runs when the
  // pop-up, if one is asked for, has closed.
  void AddReward(RewardType type, int item_id, int num, bool show_window,
                 std::function<void()> on_close = {});
  // The grant alone, which shows nothing. Returns the gold given.
  double Grant(RewardType type, int item_id, int num);
};

}  // namespace deepworks
