/*
 * Runs a state machine whose states move node properties along curves. Load reads the states and
 * registers the switches that their transitions name. Each frame then advances the time, and
 * either enters the target of a due transition or shows the current state at its new progress.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node_properties.h"

namespace engine {

void Animator::SetBool(std::string_view name, bool value) {
  const auto found = switches_.find(name);
  if (found == switches_.end()) return RecordMissing("animator switch", name);
  found->second = value;
}

void Animator::Load(NodeProperties& properties) {
  properties.Read("speed", speed_);
  properties.ReadChildren("state",
                          [this](Properties& state) { states_.push_back(ReadState(state)); });
  if (states_.empty()) properties.Fail("needs a <state>");
  // Targets are checked once all states are read, because a transition may lead to a later state.
  for (const State& state : states_) {
    for (const Transition& transition : state.transitions) {
      if (IndexOf(transition.target) == states_.size()) {
        properties.Fail(fmt::format("has no state \"{}\"", transition.target));
      }
    }
  }
}

void Animator::OnFrame() {
  const State& state = states_[current_];
  // Time counts rounds, not seconds: at speed 1, a state of 2 seconds gains half a round per
  // second.
  time_ += speed_ * kFrameTime / state.duration;
  // The first due transition in written order wins, and at most one is taken in a frame.
  for (const Transition& transition : state.transitions) {
    const bool due =
        transition.when.empty() ? time_ >= 1 : switches_[transition.when] == transition.value;
    if (due) return Enter(IndexOf(transition.target));
  }
  Show();
}

Animator::State Animator::ReadState(Properties& properties) {
  State state{.name = properties.Required<std::string>("name")};
  properties.Read("duration", state.duration);
  if (state.duration <= 0) properties.Reject("duration", "above 0");
  properties.Read("loop", state.loops);
  properties.ReadChildren("track", [&](Properties& track) {
    std::string path;
    track.Read("node", path);
    Node* node = Owner().Find(path);
    if (!node) track.Reject("node", "the path of a node");
    state.tracks.push_back({node, ReadNodeProperty(track), Curve::Read(track)});
  });
  properties.ReadChildren("go", [&](Properties& go) {
    Transition& transition =
        state.transitions.emplace_back(Transition{go.Required<std::string>("to")});
    // Naming a switch here creates it, turned off; SetBool accepts no others.
    if (go.Read("when", transition.when)) switches_[transition.when] = false;
    go.Read("is", transition.value);
  });
  return state;
}

size_t Animator::IndexOf(std::string_view state) const {
  // An unknown name gives states_.size(), which Load tests for.
  return std::ranges::find(states_, state, &State::name) - states_.begin();
}

void Animator::Enter(size_t state) {
  current_ = state;
  time_ = 0;
  Show();
}

void Animator::Show() const {
  const State& state = states_[current_];
  // A looping state at 2.25 rounds shows progress 0.25. One that does not loop may pass 1, where
  // the curve holds its last key.
  const auto progress = static_cast<float>(state.loops ? time_ - std::floor(time_) : time_);
  for (const Track& track : state.tracks) {
    if (track.node) SetNodeProperty(*track.node, track.property, track.curve.At(progress));
  }
}

}  // namespace engine
