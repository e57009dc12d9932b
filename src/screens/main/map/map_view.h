// The world map: the player buys sites and continents here and travels between them. It carries the
// gold counters and two panels that slide in, the prestige list and the collect list.
#pragma once

#include <string>
#include <vector>

#include "framework/views/view_base.h"
#include "screens/main/map/map_slots.h"

namespace deepworks {

class Gesture;
class GroupCollectItem;
class MapGroupGold;
class ResetGameItem;

class MapView : public ViewBase {
 public:
  enum class OpenGroup { None = 0, ResetGame = 1, Collect = 2 };

  void OnOpen(const ViewArgs& values) override;
  void OnClose() override;

  // Remembers the continent that a video is being asked for. Either reward forgets it, and grants
  // nothing without one.
  void SetMainlandData(const MainlandDataItem& continent) { mainlandData_ = &continent; }
  void DoRewardCollect(int mainland_id);
  void DoRewardUpAll();

  void RefreshResetGame();

 private:
  struct Panel {
    Tween* slide = nullptr;
    Button* btnOpen = nullptr;
    Button* btnClose = nullptr;
    Node* content = nullptr;
  };

  void InitView() override;
  void RegisterEvent() override;
  bool KeepsMapGesture() const override { return true; }

  void RefreshMap();
  void OnGoldChange();
  void OnGameTimer();

  void OnBtnMineClick(int slot);
  void OnBtnMapBgClick();
  void OnBtnMineGoClick(int mine_id);
  void OnBtnMineUnlockClick(int mine_id);
  void OnBtnChangeMainland(int mainland_id);
  void OnBtnRoleCardView();
  void OnBtnScienceCoinClick();
  void OnBtnExploreClick();
  void OnBtnMapCloseClick();

  // These are in map_view_panels.cpp.
  void InitPanels();
  void RegisterPanelEvents();
  void RefeshGold();
  void RefreshCollect();
  void ShowPanelButtons();
  void OnSaveData_Bool(const std::string& key);
  void OnBtnResetClick();
  void OnBtnCollectClick();
  void OnBtnMaskClick();
  void SwitchPanel(OpenGroup group);

  Gesture* gesture_ = nullptr;
  // In the order of the tables' rows, which is that of their ids.
  std::vector<SiteSlot> sites_;
  std::vector<MainlandSlot> mainlands_;
  Label* lblMineCount_ = nullptr;
  Button* btnRoleCard_ = nullptr;
  Button* btnScienceCoin_ = nullptr;
  Button* btnExplore_ = nullptr;
  Button* btnMapBg_ = nullptr;
  Button* btnClose_ = nullptr;

  Node* groupTppBg_ = nullptr;
  Button* btnMask_ = nullptr;
  Panel groupReset_;
  Panel groupCollect_;
  std::vector<MapGroupGold*> listMapGold_;
  std::vector<ResetGameItem*> listResetItem_;
  std::vector<GroupCollectItem*> listGroupCollectItem_;
  OpenGroup nowOpenGroup_ = OpenGroup::None;
  const MainlandDataItem* mainlandData_ = nullptr;
};

}  // namespace deepworks
