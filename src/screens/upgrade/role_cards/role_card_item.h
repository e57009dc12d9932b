// One of the collection's slots.
#pragma once

#include "framework/views/item_base.h"

namespace deepworks {

class RoleCardItem : public ItemBase {
 public:
  void RefreshItem(const RoleCard& card);
  // Null until the slot is first filled.
  const RoleCard* Data() const { return data_; }

  // Whether this is the slot that was tapped last.
  bool IsFocus() const { return isFocus_; }
  void SetIsFocus(bool focus);

 private:
  void InitView() override {}
  void RegisterEvent() override;

  void OnBtnSelectClick();
  void OnSelectRoleCard(RoleCard* in_use);

  const RoleCard* data_ = nullptr;
  bool isFocus_ = false;
};

}  // namespace deepworks
