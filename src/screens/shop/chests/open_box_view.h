// The chest screen: a carousel of the chests that the player holds, and the reveal of the cards in
// one of them. It takes no arguments, and hands over to the role cards when it closes.
#pragma once

#include <utility>
#include <vector>

#include "framework/views/view_base.h"
#include "screens/shop/chests/chest_draw.h"

namespace deepworks {

class GroupBoxItem;
class GroupOpenCardItem;

// The chest that the tutorial gives, which holds a fixed set of cards until the tutorial is over.
inline constexpr int kGuideChestId = 2001;

class OpenBoxView : public ViewBase {
 public:
  void OnOpen(const ViewArgs& values) override;
  void OnClose() override;

  // Clears the stage for a reveal.
  void OpenCard();
  // Trades one chest for its cards, all at once, so that nothing is lost if the reveal is cut
  // short. Without such a chest it goes back to the carousel.
  void OpenBox(int id);

  int NowSelectIndex() const { return nowSelectIndex_; }
  void SetNowSelectIndex(int index);

 private:
  void InitView() override;
  void RegisterEvent() override;

  void ShowCarousel();
  Routine YieldRefreshBox();
  void RefreshBox();
  void Page(int step);

  void ShowOverlay(bool shown);
  Routine YieldRefreshItem(bool is_guided);
  GroupOpenCardItem& ShowTile(std::size_t index);
  void OnBtnCloseCardClick();

  // Chest ids and counts, the best grade first.
  std::vector<std::pair<int, int>> listData_;
  int nowSelectIndex_ = 0;
  std::vector<GroupBoxItem*> listBoxItem_;
  std::vector<GroupOpenCardItem*> listOpenCardItem_;
  ChestCards dicCradResult_;

  Layer* cardCanvas_ = nullptr;
  Node* groupBox_ = nullptr;
  Node* btnLeft_ = nullptr;
  Node* btnRight_ = nullptr;
  Node* btnCardClose_ = nullptr;
};

}  // namespace deepworks
