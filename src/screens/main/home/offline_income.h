// The gold that the current site earns while the game is closed or in the background.
#pragma once

namespace deepworks {

struct TimeAway;

// The gold of an absence: the site's plain income for all of it, each boost's for as long as it
// lasted, and a welcome of a few seconds that the cards and the research raise.
double OfflineGold(const TimeAway& away, double gold_per_second, float card_factor,
                   float research_bonus);

// Offers the gold of the site's time away, or adds it at once when that was under a minute.
void PayOfflineIncome();

// Gold on offer is part of the saved game from the moment it is offered until it is paid.
void AddToOfflineOffer(double gold);
double OfflineOffer();
// Pays it to the continent that earned it, and ends the offer. A stored offer below nothing, or a
// continent that does not exist, is reported: the first is no offer, the second the current one.
void PayOfflineOffer(float multiple = 1);

}  // namespace deepworks
