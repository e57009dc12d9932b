// Plays, reverses, resets or stops the tweens below a node, picked by trigger type and group.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "framework/tweens/ui_tweener.h"

namespace deepworks {

enum class TweenElementInitType { Stop = 1, Play = 2, Reset = 3, PlayForward = 4 };

// It knows only the tweens that were on active nodes when it was made.
class TweenElement {
 public:
  // Resets the tweens, in every group if `group` is 0; or else plays them from the start; or else
  // plays them backwards from where they are.
  TweenElement(const Node& main, TweentriggerType type, bool isReset, bool isForward, int group);
  // Only `PlayForward` and `Stop` do anything at once.
  TweenElement(const Node& main, TweentriggerType type, TweenElementInitType initType, int group);

  // Without a group, in all of them.
  void ResetTween(TweentriggerType type, std::optional<int> group = {}) const;
  // From the start.
  void PlayAsType(TweentriggerType type, int group) const;
  // From where each tween stands.
  void PlayForwardAsType(TweentriggerType type, int group) const;
  void PlayReverseAsType(TweentriggerType type, bool isReset, int group) const;
  void StopTween(TweentriggerType type, int group) const;
  void StopTweenAll() const;

  // Forgets the tweens, and gives what to keep in this element's place.
  std::nullptr_t DoClear();
  // The same, after playing the matching ones from the start.
  std::nullptr_t DoClear(TweentriggerType type, int group);

 private:
  explicit TweenElement(const Node& main);

  std::vector<UITweener*> Matching(TweentriggerType type, std::optional<int> group) const;

  std::vector<Handle<UITweener>> listTween_;
};

}  // namespace deepworks
