/*
 * Runs the fade on a single overlay, made on first use and hidden between fades. Play resets it to
 * transparent, and OnFrame then darkens it, runs the call-back at full black, lightens it and
 * hides it.
 */
#include "framework/views/load_mask.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "framework/views/tiers.h"
#include "framework/views/view_manager.h"

namespace deepworks {
namespace {

// The seconds from transparent to black, and back.
constexpr float kAddTime = 0.5f;
constexpr float kReduceTime = 0.3f;

}  // namespace

void LoadMask::Load(std::function<void()> callBack) {
  if (!instance) instance = &ViewManager::Instance().CreateOverlay("LoadMask").At<LoadMask>();
  instance->Owner().SetActive(true);
  instance->Play(std::move(callBack));
}

void LoadMask::LoadScene(int number) {
  Load([number] { Engine::Current().LoadScene(number); });
  // Set only after Load, because Play does nothing once this is true and would refuse this very
  // fade. Later requests are dropped with their call-backs, not queued.
  instance->leavesScene_ = true;
}

void LoadMask::Play(std::function<void()> callBack) {
  if (leavesScene_) return;
  Owner().MoveToLast();
  callBack_ = std::move(callBack);
  isPlay_ = true;
  isAdd_ = true;
  SetAlpha(0);
}

void LoadMask::OnTweenFinish() {
  // It is taken first, since it may start the next fade.
  if (const auto callBack = std::exchange(callBack_, nullptr)) callBack();
}

void LoadMask::OnCreate() {
  picMask_ = &Owner().First<Image>();
  Owner().At<Layer>().SetTier(tier::kFade);
}

void LoadMask::OnFrame() {
  if (!isPlay_) return;
  SetAlpha(alpha_ + (isAdd_ ? kFrameTime / kAddTime : -kFrameTime / kReduceTime));
  // The exact comparison works because SetAlpha clamps to precisely 0 and 1.
  if (isAdd_ && alpha_ == 1) {
    // Cleared before the call-back, which may call Play and set it again for a new fade.
    isAdd_ = false;
    OnTweenFinish();
  } else if (!isAdd_ && alpha_ == 0) {
    isPlay_ = false;
    Owner().SetActive(false);
  }
}

void LoadMask::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
  picMask_->SetColor(kBlack.WithAlpha(alpha_));
}

}  // namespace deepworks
