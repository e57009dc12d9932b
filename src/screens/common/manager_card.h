// Who a manager is and what the skill does, as every screen that lists managers shows it.
#pragma once

#include <string>

#include "framework/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace deepworks {

struct AdministratorsDataItem;

struct ManagerCard {
  // Fills in all but the rank's colour, which not every screen uses.
  void Show(const AdministratorsDataItem& manager) const;

  // Its parent is the frame, which follows the rank.
  Image* picIcon = nullptr;
  Label* lblName = nullptr;
  Label* lblLevel = nullptr;
  Image* picSkillIcon = nullptr;
  Label* lblSkillValue = nullptr;
};

// "Skill: 1m  30s".
std::string SkillTimeText(int seconds);

}  // namespace deepworks
