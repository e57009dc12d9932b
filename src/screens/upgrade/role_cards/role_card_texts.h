// What the collection says about a card at its present level.
#pragma once

#include <string>

namespace deepworks {

class RoleCard;

// "Lv. 3"
std::string CardLevelText(const RoleCard& card);
// "x1.25"
std::string CardBonusText(const RoleCard& card);
std::string CardDescription(const RoleCard& card);
// "x2 income everywhere". Only for a level that has such a bonus.
std::string CardIncomeText(const RoleCard& card);

}  // namespace deepworks
