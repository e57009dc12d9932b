// Who a manager is and what the skill does, as every screen that lists managers shows it.
#pragma once

#include <string>

#include "framework/prelude.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace deepworks {

class Administrators;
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

// Whether a manager's skill is ready, runs or cools down.
struct SkillStatus {
  void Show(const Administrators& manager) const;

  Button* btnSkill = nullptr;
  Label* lblSkillTime = nullptr;
  Slider* sldTime = nullptr;
  Slider* sldCD = nullptr;
};

// "Skill: 1m 30s".
std::string SkillTimeText(int seconds);

}  // namespace deepworks
