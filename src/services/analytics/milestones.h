// Achievements of a player's first days, each reported once per installation.
#pragma once

#include <limits>
#include <string_view>

#include "services/analytics/event_points.h"

namespace deepworks {

struct Milestone {
  enum class Audience { kAttribution, kAlsoSocial };
  static constexpr int kAnyTime = std::numeric_limits<int>::max();

  bool IsReached() const;
  // Sets the flag and reports it, unless it has been reached before or its hours have passed. True
  // when it did.
  bool Reach() const;
  // For the same feat with a longer time limit: `later` counts only once this one is reached.
  void ReachThen(const Milestone& later) const;

  // The preference key.
  std::string_view flag;
  std::string_view branch_event;
  AttributionToken token;
  // Whole hours since the first start.
  int within_hours = kAnyTime;
  Audience audience = Audience::kAttribution;
};

namespace milestone {

using enum Milestone::Audience;

inline constexpr Milestone kLayer11InADay{FBPoint::fb_mobile_level_achieved,
                                          BranchPoint::ACHIEVE_LEVEL, AJPoint::AJ_level11, 24};
inline constexpr Milestone kLayer16InADay{FBPoint::fb_mobile_add_to_cart, BranchPoint::ADD_TO_CART,
                                          AJPoint::AJ_level16_1d, 24};
inline constexpr Milestone kLayer16InThreeDays{
    FBPoint::fb_mobile_add_payment_info, BranchPoint::ADD_PAYMENT_INFO, AJPoint::AJ_level16_3d, 72};
inline constexpr Milestone kSiteInADay{FBPoint::fb_mobile_complete_registration,
                                       BranchPoint::COMPLETE_REGISTRATION, AJPoint::AJ_land2_1d, 24,
                                       kAlsoSocial};
inline constexpr Milestone kSiteInTwoDays{FBPoint::fb_mobile_add_to_wishlist,
                                          BranchPoint::ADD_TO_WISHLIST, AJPoint::AJ_land2_2d, 48,
                                          kAlsoSocial};
inline constexpr Milestone kPurchaseInADay{FBPoint::fb_mobile_tutorial_completion,
                                           BranchPoint::COMPLETE_TUTORIAL, AJPoint::AJ_buysuccess,
                                           24, kAlsoSocial};
inline constexpr Milestone kChestInADay{FBPoint::fb_mobile_rate, BranchPoint::RATE,
                                        AJPoint::AJ_buybox, 24};
inline constexpr Milestone kExpeditionInADay{FBPoint::fb_mobile_search, BranchPoint::SEARCH,
                                             AJPoint::AJ_explorer, 24, kAlsoSocial};
inline constexpr Milestone kPrestigeInADay{FBPoint::fb_mobile_achievement_unlocked,
                                           BranchPoint::UNLOCK_ACHIEVEMENT, AJPoint::AJ_reset_1d,
                                           24, kAlsoSocial};
inline constexpr Milestone kPrestigeInThreeDays{FBPoint::fb_mobile_spent_credits,
                                                BranchPoint::SPEND_CREDITS, AJPoint::AJ_reset_3d,
                                                72, kAlsoSocial};
// The game start decides on which day these two count.
inline constexpr Milestone kThirdDayStart{FBPoint::fb_mobile_initiated_checkout,
                                          BranchPoint::INITIATE_PURCHASE, AJPoint::AJ_landing_3};
inline constexpr Milestone kSeventhDayStart{FBPoint::fb_mobile_purchase, BranchPoint::PURCHASE,
                                            AJPoint::AJ_landing_7};

}  // namespace milestone
}  // namespace deepworks
