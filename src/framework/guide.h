// The steps of the tutorial guide, and the port through which the whole game drives it.
#pragma once

#include "framework/port.h"

namespace deepworks {

// Saved games hold the numbers.
enum class Guide {
  kOpenFirstLayer = 1,
  kTapDigger = 2,
  kTapLift = 3,
  kTapStorehouse = 4,
  kLevelUp = 5,
  kHireManager = 6,
  kBuyBooster = 7,
  kDoubleIncome = 8,
  kOpenChest = 9,
  kUseBooster = 10,
  kSelectRoleCard = 11,
  kResearch = 12,
  kStartExpedition = 13,
  kCollectExpedition = 14,
  kTapDiggerAgain = 15,
  kTapLiftAgain = 16,
  kTapStorehouseAgain = 17,
  kUseDiggerSkill = 22,
  kUseLiftSkill = 23,
  kUseStorehouseSkill = 24,
  kHireLiftManager = 25,
  kHireStorehouseManager = 26,
  kLevelUpAgain = 27,
};

// A port (framework/port.h). By itself it treats every step as completed.
struct GuidePort {
  virtual ~GuidePort() = default;

  // Shows a step that is not completed, or moves one of several parts on to its next. Such a step
  // shows its first part only for `is_start`.
  virtual void StartGuide(Guide /*step*/, bool /*is_start*/) {}
  // Ends an active step. One that is not completed can be started again.
  virtual void CloseGuide(Guide /*step*/, bool /*is_complete*/) {}
  // Whether the step is completed.
  virtual bool CheckGuidePlay(Guide /*step*/) const { return true; }
  // Whether the step is active.
  virtual bool IsGuideNow(Guide /*step*/) const { return false; }

  // For a step that is taught twice: starts `again` once `first` is completed, and else `first`.
  void StartPair(Guide first, Guide again, bool is_start) {
    StartGuide(CheckGuidePlay(first) ? again : first, is_start);
  }
};

// `Guides().StartGuide(Guide::kHireManager, true)`
inline GuidePort& Guides() { return Port<GuidePort>::Get(); }

}  // namespace deepworks
