/*
 * Reports a feat once by setting its flag first and passing it to the services afterwards, so a
 * report that fails is not sent again.
 */
#include "services/analytics/milestones.h"

#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "services/analytics/idle_loggers.h"
#include "services/sdk_manager.h"

namespace deepworks {

bool Milestone::IsReached() const { return PlayerPrefsTools::GetBool(flag); }

bool Milestone::Reach() const {
  // With a limit of 24, a count of 24 still passes and 25 does not.
  if (GameTools::GetFirstLoginTime(/*in_days=*/false) > within_hours) return false;
  if (!PlayerPrefsTools::SetOnce(flag)) return false;
  if (audience == Audience::kAlsoSocial) FBMessage::LogEvent(flag);
  SDKManager::LogEventBranch(branch_event);
  SDKManager::LogAdjust(token);
  return true;
}

void Milestone::ReachThen(const Milestone& later) const {
  Reach();
  if (IsReached()) later.Reach();
}

}  // namespace deepworks
