// A small state machine: each state plays keyed tracks on nodes, and named switches lead from one
// state to the next.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/node_property.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"

namespace engine {

// It starts in its first state whenever it is enabled.
class Animator : public Component {
 public:
  // A switch that no transition names is recorded as missing.
  void SetBool(std::string_view name, bool value);

  // 1 is the written pace and 0 stands still.
  void SetSpeed(float speed) { speed_ = speed; }

  const std::string& StateName() const { return states_[current_].name; }

 private:
  struct Track {
    Handle<Node> node;
    NodeProperty property{};
    Curve curve;
  };

  struct Transition {
    std::string target;
    // Taken while this switch has this value; without a switch, at the state's end.
    std::string when;
    bool value = true;
  };

  struct State {
    std::string name;
    float duration = 1;
    bool loops = true;
    std::vector<Track> tracks;
    std::vector<Transition> transitions;
  };

  void Load(NodeProperties& properties) override;
  void OnEnable() override { Enter(0); }
  void OnFrame() override;

  State ReadState(Properties& properties);
  size_t IndexOf(std::string_view state) const;
  void Enter(size_t state);
  void Show() const;

  std::vector<State> states_;
  StringMap<bool> switches_;
  size_t current_ = 0;
  // In rounds of the current state.
  double time_ = 0;
  float speed_ = 1;
};

}  // namespace engine
