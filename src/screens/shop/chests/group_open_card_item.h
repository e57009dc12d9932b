// A card that flies out of a chest, face down, to its place in the grid and turns over there.
#pragma once

#include "data/types.h"
#include "framework/views/item_base.h"

namespace deepworks {

class RoleCard;
class UITweener;

class GroupOpenCardItem : public ItemBase {
 public:
  // The card already holds the `addNum` new copies.
  void RefreshItem(const RoleCard& card, int addNum, int index);

 private:
  void InitView() override;
  void RegisterEvent() override {}

  Routine TurnOver(GradeType grade);

  UITweener* twnPos_ = nullptr;
};

}  // namespace deepworks
