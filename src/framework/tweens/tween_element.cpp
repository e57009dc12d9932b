/*
 * Collects the tweens of a node once, then gives commands to those that match a trigger type and
 * group. Both public constructors first delegate to the private one, which collects, and then may
 * give a first command. Commands by type go through Matching, which passes over tweens that no
 * longer exist.
 */
#include "framework/tweens/tween_element.h"

namespace deepworks {

TweenElement::TweenElement(const Node& main) {
  // An inactive node leaves the list empty for good: activating it later does not fill it, and
  // every command then does nothing.
  if (!main.IsActive()) return;
  const std::vector<UITweener*> tweens = main.Collect<UITweener>(Node::Among::kActive);
  listTween_.assign(tweens.begin(), tweens.end());
}

TweenElement::TweenElement(const Node& main, TweentriggerType type, bool isReset, bool isForward,
                           int group)
    : TweenElement(main) {
  // Group 0 stands for all groups only in this case. When playing or reversing, it selects just
  // the tweens whose group is 0.
  if (isReset && group == 0) {
    ResetTween(type);
  } else if (isReset) {
    ResetTween(type, group);
  } else if (isForward) {
    PlayAsType(type, group);
  } else {
    PlayReverseAsType(type, false, group);
  }
}

TweenElement::TweenElement(const Node& main, TweentriggerType type, TweenElementInitType initType,
                           int group)
    : TweenElement(main) {
  // Continues from where each tween stands, whereas `isForward` in the other constructor restarts
  // it.
  if (initType == TweenElementInitType::PlayForward) PlayForwardAsType(type, group);
  if (initType == TweenElementInitType::Stop) StopTween(type, group);
}

void TweenElement::ResetTween(TweentriggerType type, std::optional<int> group) const {
  for (UITweener* tween : Matching(type, group)) tween->ResetToBeginning();
}

void TweenElement::PlayAsType(TweentriggerType type, int group) const {
  for (UITweener* tween : Matching(type, group)) tween->Replay();
}

void TweenElement::PlayForwardAsType(TweentriggerType type, int group) const {
  for (UITweener* tween : Matching(type, group)) tween->PlayForward();
}

void TweenElement::PlayReverseAsType(TweentriggerType type, bool isReset, int group) const {
  for (UITweener* tween : Matching(type, group)) {
    if (isReset) tween->ResetToBeginning();
    tween->PlayReverse();
  }
}

void TweenElement::StopTween(TweentriggerType type, int group) const {
  for (UITweener* tween : Matching(type, group)) tween->SetEnabled(false);
}

void TweenElement::StopTweenAll() const {
  for (const Handle<UITweener>& tween : listTween_) {
    if (tween) tween->SetEnabled(false);
  }
}

std::nullptr_t TweenElement::DoClear() {
  listTween_.clear();
  return nullptr;
}

std::nullptr_t TweenElement::DoClear(TweentriggerType type, int group) {
  // Playing must come first, because it picks the tweens from the list that DoClear empties.
  PlayAsType(type, group);
  return DoClear();
}

// Without a group the type alone decides. Given tweens (_onOpen, 0), (_onOpen, 1) and (_onClick,
// 1), asking for _onOpen gives the first two, and adding group 1 leaves the second. The pointers
// are meant for immediate use, as only the handles in the list notice a tween's end.
std::vector<UITweener*> TweenElement::Matching(TweentriggerType type,
                                               std::optional<int> group) const {
  std::vector<UITweener*> matches;
  for (const Handle<UITweener>& tween : listTween_) {
    if (tween && tween->triggerType == type && (!group || tween->triggerGroup == *group)) {
      matches.push_back(tween.Get());
    }
  }
  return matches;
}

}  // namespace deepworks
