/*
 * Lists each new action in a shared ledger by weak pointer, so its owner alone keeps it alive, and
 * entries that have run or died are swept out at the next look.
 */
#include "economy/owed_action.h"

#include <utility>
#include <vector>

#include "engine/core/guard.h"
#include "framework/singletons.h"

namespace deepworks {
namespace {

using Action = std::function<void()>;

struct Ledger : Singletons<Ledger> {
  // Null when nothing is owed.
  std::shared_ptr<Action> Oldest() {
    std::erase_if(actions, [](const auto& entry) { return entry.expired() || !*entry.lock(); });
    return actions.empty() ? nullptr : actions.front().lock();
  }

  std::vector<std::weak_ptr<Action>> actions;
};

// The slot is emptied before the call, so an action that settles its owner again does not run
// twice.
void RunOnce(Action& action) { std::exchange(action, nullptr)(); }

}  // namespace

OwedAction::OwedAction(Action action) : action_(std::make_shared<Action>(std::move(action))) {
  Ledger::Instance().actions.push_back(action_);
}

void OwedAction::Settle() {
  if (IsOwed()) RunOnce(*action_);
}

bool OwedAction::IsAnyOwed() { return Ledger::Instance().Oldest() != nullptr; }

void OwedAction::SettleAll() {
  while (const auto action = Ledger::Instance().Oldest()) Guarded([&] { RunOnce(*action); });
}

}  // namespace deepworks
