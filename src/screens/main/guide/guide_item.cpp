/*
 * Builds one entry of the guide's catalogue from its markup, calling itself for the parts and
 * followers inside.
 */
#include "screens/main/guide/guide_item.h"

namespace deepworks {

GuideItem GuideItem::Read(Properties& properties) {
  GuideItem item;
  properties.Read("id", item.ID);
  properties.Read("about", item.Des);
  properties.Read("path", item.FingerPath);
  properties.Read("next", item.NextID);
  properties.Read("per-site", item.IsStarByMine);
  properties.Read("when", item.when, kGuideConditionNames);
  properties.Read("reminds", item.reminds);
  properties.ReadChildren("part", [&](Properties& part) { item.listGuide.push_back(Read(part)); });
  properties.ReadChildren("then", [&](Properties& then) { item.then.push_back(Read(then)); });
  // Both empty or both filled compare equal, so exactly one of the two must be given.
  if (item.FingerPath.empty() == item.listGuide.empty()) properties.Fail("needs a path or parts");
  return item;
}

}  // namespace deepworks
