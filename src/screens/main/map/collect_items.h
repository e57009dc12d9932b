// The rows of the world map's collect list: one for each continent, with a line for each of its
// open sites and the two videos.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/views/item_base.h"

namespace deepworks {

class MainlandDataItem;

class CollectItem : public ItemBase {
 public:
  void RefreshItem(int mine_id);
  void OnGameTimer() { RefreshItem(mineID_); }

  // The idle gold that the line shows.
  double GoldValue() const { return goldValue_; }

 private:
  void InitView() override;
  void RegisterEvent() override {}

  void RefreshUpState();

  Image* picIcon_ = nullptr;
  Label* lblName_ = nullptr;
  Image* picGoldIcon_ = nullptr;
  Label* lblGoldValue_ = nullptr;
  Label* lblUp_ = nullptr;
  int mineID_ = 0;
  double goldValue_ = 0;
};

class GroupCollectItem : public ItemBase {
 public:
  // Only this adds up the total; the tick rewrites the lines alone.
  void RefreshItem(const MainlandDataItem& continent);
  void OnGameTimer();

 private:
  void InitView() override;
  void RegisterEvent() override;

  void OnBtnCollectVideoClick();
  void OnBtnUpAllVideoClick();
  void AskForVideo(VOQPoints::ADTrigger placement, Button& button, std::optional<int> value);

  Label* lblName_ = nullptr;
  Node* groupAll_ = nullptr;
  Label* lblAll_ = nullptr;
  Image* picGoldIcon_ = nullptr;
  Node* groupButton_ = nullptr;
  Button* btnCollectVideo_ = nullptr;
  Button* btnUpAllVideo_ = nullptr;
  const MainlandDataItem* data_ = nullptr;
  std::vector<CollectItem*> listItem_;
};

}  // namespace deepworks
