/*
 * Waits, then starts a coin or cash effect, taking one that has ended from its list before
 * building a new one, so that each list grows only to the largest number running at once.
 */
#include "screens/shop/rewards/money_animation_view.h"

#include <algorithm>

#include "engine/animation/particles.h"
#include "engine/ui/label.h"
#include "framework/game_tools.h"
#include "framework/resource_manager.h"

namespace deepworks {
namespace {

constexpr float kDelaySeconds = 0.5f;

}  // namespace

void MoneyAnimationView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  // A new opening cancels one still waiting: gold asked for at 0 seconds and diamonds at 0.3 give
  // only the diamonds, at 0.8.
  yieldOpen_.Stop();
  coming_ = values.Get<CurrencyType>(0);
  yieldOpen_ = StartRoutine(PlayAfterDelay(coming_, values.GetOr(1, 0.0)));
}

Routine MoneyAnimationView::PlayAfterDelay(CurrencyType currency, double amount) {
  co_await Seconds(kDelaySeconds);
  if (currency == CurrencyType::Gold) PlayGold(amount);
  if (currency == CurrencyType::Diamond) StartEffect(listSuperCash_, "SuperCashAnimation");
}

void MoneyAnimationView::PlayGold(double amount) {
  const Node& effect = StartEffect(listMoney_, "MoneyAnimation");
  effect.At<Particles>("Coins").SetFrame(0, ResourceManager::LoadTextureByMainland("UI_Icon_Cu02"));
  auto& value = effect.At<Label>("GroupText/lblAddValue");
  // Without an amount, the coins still fly but the text is hidden.
  value.Owner().SetActive(amount > 0);
  value.SetText("+" + GameTools::GoldToString(amount));
}

Node& MoneyAnimationView::StartEffect(std::vector<Node*>& effects, std::string_view name) {
  // An inactive node counts as ended.
  const auto ended = std::ranges::find(effects, false, &Node::IsActive);
  Node& effect =
      ended != effects.end()
          ? **ended
          : *effects.emplace_back(&Instantiate(ResourceManager::LoadItem(name), Owner()));
  effect.SetActive(true);
  return effect;
}

}  // namespace deepworks
