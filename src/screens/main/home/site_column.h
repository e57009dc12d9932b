// The scrolling column of the site: its scenery, the lift and the storehouse, a row for each open
// layer and the panel of the next. It steps them all once a frame; nothing else moves goods.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "framework/views/item_base.h"

namespace deepworks {

class GroupElevator;
class GroupObsItem;
class GroupWarehouse;
class MineItem;
class Miner;

class SiteColumn : public ItemBase {
 public:
  void InitScene();
  // Adds the rows of newly opened layers, and moves the locked-layer panel and the view on.
  void RefreshMineItem();
  // Refreshes the level-up arrows, a row in each frame and the nearest first. While a screen that
  // spends gold in a stream is open, this waits until it closes.
  void CheckRefreshMines();
  void CheckBtnDownAndUp();

  // Null for a layer without a row.
  MineItem* GetMineItemByLayer(int layer) const;
  // A video has ended the cooldown of that layer's manager.
  void MineADReward(int layer);
  void ShowObsEffect();
  void StopWork();

  GroupElevator* groupElevator = nullptr;
  GroupWarehouse* groupWarehouse = nullptr;
  GroupObsItem* groupObs = nullptr;

 private:
  void InitView() override;
  void RegisterEvent() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void AddRow(Miner& layer);
  void PlaceLockedPanel(const Miner& layer);
  int RowCount() const { return static_cast<int>(listMine_.size()); }
  // The row nearest the middle of the screen, or 0 when there is none.
  int NearestRow() const;
  void OnMInerRender();

  float Position() const { return content_->AnchoredPosition().y; }
  // A position of the rules, for this viewport: higher on a taller one, and never one that leaves
  // the surface's buttons half under the top bar.
  float Raised(float position) const;
  void ScrollTo(float position);
  void OnBtnUpClick();
  void OnBtnDownClick();

  void OnViewOpenEvent(const std::string& view);
  void OnViewCloseEvent(const std::string& view);
  Routine RefreshMinesAsync();
  void RefreshMinesItem(int index);
  Routine YiledCloseEffect();

  ScrollView* scroll_ = nullptr;
  Node* content_ = nullptr;
  Node* groupMine_ = nullptr;
  Node* objEffect_ = nullptr;
  Node* btnUp_ = nullptr;
  Node* btnDown_ = nullptr;

  std::vector<MineItem*> listMine_;
  // The position at the end of the last frame.
  std::optional<float> contentPos_;
  std::set<std::string> openedViewList_;
  bool isWaitingRefreshMineItem_ = false;
  RoutineHandle arrow_refresh_;
  RoutineHandle effect_end_;
};

}  // namespace deepworks
