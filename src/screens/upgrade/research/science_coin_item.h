// One node of the research tree. The template places it and gives its `id`, its `mainlandID` and,
// unless it is a root, `picLine`: the link to the twig that it grows on.
#pragma once

#include "screens/upgrade/research/research_tile.h"

namespace deepworks {

class ScienceCoinData;
struct ScienceCoin_Item;

class ScienceCoinItem : public ItemBase {
 public:
  // Looked up each time, since a reset replaces every node's state.
  ScienceCoinData& Data() const;
  // The row of its present level.
  const ScienceCoin_Item& Row() const;
  // Whether it has a next level, and its prerequisite allows the step.
  bool CanRise() const;

  void Refresh();
  void RefreshItem(const ScienceCoinData& data);
  // Throws a few sparks.
  void Celebrate();

  bool IsSelect() const { return picSelect_->IsActive(); }
  void SetIsSelect(bool selected) { picSelect_->SetActive(selected); }

  int id = 0;
  // The continent whose coins pay for it.
  int mainlandID = 0;

 private:
  void Load(NodeProperties& properties) override;
  void InitView() override;
  void RegisterEvent() override;

  void OnBtnSelectClick();

  Handle<Image> picLine_;
  Image* picBg_ = nullptr;
  Node* picSelect_ = nullptr;
  Node* picCanUnlock_ = nullptr;
  Node* sparks_ = nullptr;
};

}  // namespace deepworks
