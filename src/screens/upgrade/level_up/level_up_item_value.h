// One row of the level-up screen: a stat as it is now, and as it will be after the step.
#pragma once

#include <string>

#include "data/types.h"
#include "framework/views/item_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace deepworks {

class LevelUpItemValue : public ItemBase {
 public:
  struct LevelUpItemValueData {
    std::string iconName;
    std::string name;
    std::string value;
    // "1" shows the gold icon beside the value, and "0" hides it.
    std::string goldIconName;
    std::string addValue;
    // The manager's skill that raises this stat.
    SkillType skillType = SkillType::LevelUpCost;
  };

  void RefreshItem(const LevelUpItemValueData& data, int layer);
  // Turns the value yellow while the working manager's skill raises it.
  void OnGameTimer(ActorType actor, int layer);

 private:
  void InitView() override;
  // A row only shows.
  void RegisterEvent() override {}

  LevelUpItemValueData data_;
  int layer_ = 1;

  Image* picIcon_ = nullptr;
  Label* lblName_ = nullptr;
  Label* lblValue_ = nullptr;
  Node* picGoldIcon_ = nullptr;
  Label* lblAddValue_ = nullptr;
};

}  // namespace deepworks
