/*
 * Keeps a component's liveness, routines and subscriptions in step with its switch, its node's
 * visibility and its destruction. Destroying only retires it and puts it on the world's list, so
 * the object outlives the call that destroyed it.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateLiveness();
}

void Component::Destroy() {
  if (IsExpired()) return;
  Retire();
  owner_->world_.doomed_components_.push_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (IsExpired() || !owner_->IsVisible()) return {};
  Scheduler& scheduler = owner_->world_.scheduler_;
  // Drops the handles of finished routines, or the list would grow with each start.
  std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  RoutineHandle handle = routines_.emplace_back(scheduler.Add(std::move(routine)));
  scheduler.Launch(handle);
  return handle;
}

void Component::StopRoutines() {
  for (RoutineHandle& routine : routines_) routine.Stop();
  routines_.clear();
}

void Component::Keep(Subscription subscription) {
  if (!IsExpired()) subscriptions_.push_back(std::move(subscription));
}

void Component::RequestLayout() {
  // The exchange comes last, so a refused request leaves the flag unset.
  if (!owner_ || IsExpired() || std::exchange(in_layout_list_, true)) return;
  owner_->world_.layout_list_.push_back(this);
}

void Component::UpdateLiveness() {
  if (!created_ || IsExpired()) return;
  const bool live = enabled_ && owner_->IsVisible();
  // The new state is stored before the calls below, so a nested update from OnEnable or OnDisable
  // compares against it.
  if (std::exchange(live_, live) == live) return;
  if (live) {
    owner_->world_.Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::Retire() {
  Expire();
  StopRoutines();
  subscriptions_.clear();
}

}  // namespace engine
