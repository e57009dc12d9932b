// Something that the player has earned and that a screen hands over a moment later, such as a
// pop-up's close action or the cards of a chest. The saved game holds all of it or none of it.
#pragma once

#include <functional>
#include <memory>

namespace deepworks {

// While an action is owed no checkpoint is committed, so a kill goes back to before it was earned.
// The game manager settles it before a quit, a reload or a paid purchase is saved, and when it has
// held the checkpoints up for ten seconds. An action that is destroyed unsettled never runs.
//
//   close_action_ = OwedAction(std::move(on_close));  // As the pop-up opens.
//   close_action_.Settle();                           // As it closes.
class OwedAction {
 public:
  OwedAction() = default;
  // An empty function owes nothing.
  explicit OwedAction(std::function<void()> action);
  OwedAction(OwedAction&&) = default;
  OwedAction& operator=(OwedAction&&) = default;
  OwedAction(const OwedAction&) = delete;
  OwedAction& operator=(const OwedAction&) = delete;
  ~OwedAction() = default;

  bool IsOwed() const { return action_ && *action_; }
  // Runs the action, unless it has run. The action may replace or destroy this object.
  void Settle();

  static bool IsAnyOwed();
  // The oldest first, and also those that they leave owing.
  static void SettleAll();

 private:
  std::shared_ptr<std::function<void()>> action_;
};

}  // namespace deepworks
