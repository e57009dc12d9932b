// One entry of the guide's catalogue: a step, a part of a step, or a control that follows one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/markup/properties.h"
#include "framework/prelude.h"
#include "screens/main/guide/guide_conditions.h"

namespace deepworks {

class GuideFinger;

struct GuideItem {
  // Reads a <step>, <part>, <then> or <exit> with everything inside it.
  static GuideItem Read(Properties& properties);

  int ID = 0;
  // For whoever edits the catalogue.
  std::string Des;
  // The control to tap, below the UI root.
  std::string FingerPath;
  // The parts of a step that has several.
  std::vector<GuideItem> listGuide;
  // The pointer, while it stands on this entry's control.
  Handle<deepworks::GuideFinger> GuideFinger;
  // The steps that this one's completion starts, separated by commas.
  std::string NextID;
  // The completion is remembered for each site.
  bool IsStarByMine = false;

  // The controls to tap after this one, which no call to the guide announces.
  std::vector<GuideItem> then;
  // The pointer keeps away while this does not hold.
  GuideCondition when = GuideCondition::kAlways;
  // A beginner is shown the step whenever `when` holds, even if it is not active.
  bool reminds = false;
};

}  // namespace deepworks
