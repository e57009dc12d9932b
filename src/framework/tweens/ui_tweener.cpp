/*
 * Reads a tween's trigger settings and connects it to whatever replays it: its node being shown, a
 * click on its button, or a loop. OnCreate branches on the values that Load reads, so they must be
 * set by then.
 */
#include "framework/tweens/ui_tweener.h"

#include "engine/scene/node_properties.h"
#include "engine/ui/button.h"

namespace deepworks {

void UITweener::Replay() {
  ResetToBeginning();
  PlayForward();
}

void UITweener::Load(NodeProperties& properties) {
  using enum TweentriggerType;
  static constexpr Choice<TweentriggerType> kTriggers[] = {
      {"NON", NON},           {"_selected", _selected}, {"_unSelect", _unSelect},
      {"_onClick", _onClick}, {"_onOpen", _onOpen},     {"_onRefresh", _onRefresh}};

  Tween::Load(properties);
  properties.Read("triggerType", triggerType, kTriggers);
  properties.Read("triggerGroup", triggerGroup);
  properties.Read("isNewLoop", isNewLoop);
}

void UITweener::OnCreate() {
  // Each such tween gets a TweenOpen of its own, which holds a single tween. One TweenLoop serves
  // the whole node, hence the check below.
  if (triggerType == TweentriggerType::_onOpen) Owner().Add<TweenOpen>().InitTween(*this);
  if (auto* button = Owner().Get<Button>(); button && triggerType == TweentriggerType::_onClick) {
    Listen(button->Clicked(), &UITweener::OnClick_Btn);
  }
  if (isNewLoop && !Owner().Get<TweenLoop>()) Owner().Add<TweenLoop>();
}

void TweenOpen::InitTween(UITweener& tween) {
  tween_ = &tween;
  tween.Replay();
}

void TweenOpen::OnEnable() {
  if (tween_) tween_->Replay();
}

void TweenLoop::OnCreate() {
  for (UITweener* tween : Owner().GetAll<UITweener>()) {
    if (!tween->isNewLoop) continue;
    tweens_.emplace_back(tween);
    // Delays of 0.5 and 1.5 give a period of 2 seconds. They are summed once, so later changes to
    // a delay do not count.
    mLoopTime_ += tween->delay;
  }
}

Routine TweenLoop::Loop() {
  while (true) {
    // The wait comes first, so the first replay is one full period after the node is enabled.
    co_await Seconds(mLoopTime_);
    for (const Handle<UITweener>& tween : tweens_) {
      if (tween) tween->Replay();
    }
  }
}

}  // namespace deepworks
