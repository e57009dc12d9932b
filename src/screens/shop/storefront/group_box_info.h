// The shop's panel that says what a chest holds, and sells one for diamonds.
#pragma once

#include "framework/views/item_base.h"

namespace deepworks {

struct BoxItemDataItem;

class GroupBoxInfo : public ItemBase {
 public:
  const BoxItemDataItem* Data() const { return data_; }

  void OnOpen(const BoxItemDataItem& data, int price);
  void OnClose() { Owner().SetActive(false); }

 private:
  void InitView() override;
  void RegisterEvent() override;

  void ShowOdds() const;

  void OnBtnCloseClick();
  void OnBtnBuyClick();

  const BoxItemDataItem* data_ = nullptr;
  int price_ = 0;

  Node* panel_ = nullptr;
  Node* contents_ = nullptr;
};

}  // namespace deepworks
