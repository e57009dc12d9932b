/*
 * Watches the touches each frame, moves the marker to a touch that has just begun, and starts a
 * routine that hides it again. OnTouch can also be called directly, without the move.
 */
#include "framework/widgets/finger_view.h"

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"

namespace deepworks {
namespace {

constexpr double kShownSeconds = 0.3;

}  // namespace

void FingerView::OnTouch() {
  // Without this, a touch 0.2 seconds after another would lose its marker after 0.1 seconds, when
  // the older routine ends.
  yieldCloseFinger_.Stop();
  for (Tween* tween : picFinger_->GetAll<Tween>()) tween->ResetToBeginning();
  picFinger_->SetActive(true);
  yieldCloseFinger_ = StartRoutine(CloseFinger());
}

void FingerView::OnCreate() { picFinger_ = &Owner().At("picFinger"); }

void FingerView::OnFrame() {
  const std::span<const Touch> touches = Engine::Current().GetInput().Touches();
  // Only a lone touch in its first phase counts; a second finger set down beside the first moves
  // nothing.
  if (touches.size() != 1 || touches.front().phase != TouchPhase::kBegan) return;
  picFinger_->SetWorldPosition(Camera::Main().ScreenToWorld(touches.front().pixel));
  OnTouch();
}

Routine FingerView::CloseFinger() {
  co_await Seconds(kShownSeconds);
  picFinger_->SetActive(false);
}

}  // namespace deepworks
