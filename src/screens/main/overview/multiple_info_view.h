// The income breakdown: one row for each thing that adds to the income multiple, and their total.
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

class UpInfoItem : public ItemBase {
 public:
  enum class InfoType { AD = 0, StrengthenItem = 1, Permanent = 2 };

  void RefreshItem(float multiple, int seconds, InfoType type);

 private:
  void InitView() override;
  // A row has nothing to press.
  void RegisterEvent() override {}

  Image* picIcon_ = nullptr;
  Label* lblMultiple_ = nullptr;
  Label* lblTime_ = nullptr;
};

class MultipleInfoView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;

 private:
  void InitView() override;
  void RegisterEvent() override;

  void RefreshMultipleInfo();

  Button* btnCloseInfo_ = nullptr;
  Node* infoParent_ = nullptr;
  Node* resultItem_ = nullptr;
  Label* lblAllMultipleInfo_ = nullptr;
  std::vector<UpInfoItem*> listUpInfoItem_;
  // The dialog grows with its rows, from the size that the template gives it for none.
  Node* dialog_ = nullptr;
  Vec2 empty_size_{0};
};

}  // namespace deepworks
