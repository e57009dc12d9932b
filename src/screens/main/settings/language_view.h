// The language screen and its rows. Choosing another language reloads the game in it.
#pragma once

#include <vector>

#include "framework/views/item_base.h"
#include "framework/views/view_base.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace deepworks {

struct LanguageConfigDataItem;

class LanguageItem : public ItemBase {
 public:
  void RefreshItem(const LanguageConfigDataItem& item);

  bool IsSelect() const { return isSelect_; }
  void SetIsSelect(bool selected);

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnBtnSelectClick();

  Image* picNationalFlag_ = nullptr;
  Label* lblName_ = nullptr;
  Image* picSelectBg_ = nullptr;
  Image* picSelect_ = nullptr;
  Button* btnSelect_ = nullptr;
  Image* picBg_ = nullptr;
  const LanguageConfigDataItem* item_ = nullptr;
  bool isSelect_ = false;
};

class LanguageView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;

  // Leaves no row selected.
  void InitItem();

 private:
  void InitView() override;
  void RegisterEvent() override;

  Button* btnClose_ = nullptr;
  Node* content_ = nullptr;
  std::vector<LanguageItem*> listItem_;
};

}  // namespace deepworks
