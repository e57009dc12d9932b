// The research screen: the coins of the three continents, the tree that they are spent on, and the
// panels that buy missing coins and reset it all. Closing it leaves its panels as they are.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/views/view_base.h"

namespace deepworks {

class ResearchDetail;
class ResearchLock;
class ScienceCoinItem;

class ScienceCoinView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;

  // The node whose detail panel is up. Null slides the panel out, and leaves the last frame shown.
  ScienceCoinItem* SelectItem() const { return selectItem_; }
  void SetSelectItem(ScienceCoinItem* item);

  void RefreshItem();
  void RefreshSelectItem();
  // Pays for the selected node's next level, or offers the coins that are missing.
  void OnUnlock();

  // The nodes that follow the one with this id.
  std::vector<ScienceCoinItem*> GetScienceCoinListByPrepositionID(int id) const;

 private:
  void InitView() override;
  void RegisterEvent() override;
  bool KeepsResearchGesture() const override { return true; }

  void OnBtnUnlockClick();
  void OnBtnCloseBottomClick();
  void OnBtnBuyClick();
  void OnBtnCloseBuyClick();
  void OnBtnResetClick();
  void OnBtnResetYesClick();
  void OnBtnResetCloseClick();
  void OnBtnAddScienceCoinClick();

  void OnNodeUnlock();
  void RefreshCoins();
  void RefreshDiamonds();
  void RefreshLock();
  void OfferCoins(int count);
  int UnlockedCount() const;

  std::vector<ScienceCoinItem*> listItem_;
  ScienceCoinItem* selectItem_ = nullptr;
  // The coins on offer in the buy panel.
  int buyCount_ = 0;

  // By continent.
  std::array<Label*, 3> lblCoins_{};
  Node* btnReset_ = nullptr;
  ResearchDetail* detail_ = nullptr;
  ResearchLock* lock_ = nullptr;
  Node* groupReset_ = nullptr;
  Node* groupBuy_ = nullptr;
};

}  // namespace deepworks
