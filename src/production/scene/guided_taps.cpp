/*
 * Starts a lesson as a pair of guide steps and, on the tap, logs the one that is showing and
 * closes both.
 */
#include "production/scene/guided_taps.h"

#include "services/ridor_sdk_util.h"

namespace deepworks {

void TapLessons::Start() const { Guides().StartPair(first.step, again.step, /*is_start=*/false); }

void TapLessons::Complete() const {
  if (Guides().IsGuideNow(first.step)) {
    RidorSdkUtil::LogOnce(first.mark);
  } else if (Guides().IsGuideNow(again.step)) {
    RidorSdkUtil::LogOnce(again.mark);
  }
  // Closing comes after the log, which needs to know the step that is still showing.
  Guides().CloseGuide(first.step, /*is_complete=*/true);
  Guides().CloseGuide(again.step, /*is_complete=*/true);
}

}  // namespace deepworks
