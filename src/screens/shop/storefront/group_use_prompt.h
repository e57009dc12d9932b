// The shop's panel that asks whether to start a booster that has just been bought.
#pragma once

#include "data/reward_modules.h"
#include "framework/views/item_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace deepworks {

// A text whose XXX is the booster's multiple and whose YYY is its time.
std::string BoosterText(int text_id, const StrengthenItem_Item& booster);

class GroupUsePrompt : public ItemBase {
 public:
  const StrengthenItemDataItem* Data() const { return data_; }

  void Open(const StrengthenItemDataItem& data);

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnBtnYesClick();
  void OnBtnNoClick() { OnBtnCloseClick(); }
  void OnBtnCloseClick();

  const StrengthenItemDataItem* data_ = nullptr;
  Image* picIcon_ = nullptr;
  Label* lblDes_ = nullptr;
};

}  // namespace deepworks
