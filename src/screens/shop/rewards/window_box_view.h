// The reward pop-up, opened with a WindowInfo. It closes after two seconds or at a tap. A reward
// that comes while another is shown waits for its turn.
#pragma once

#include <deque>
#include <functional>

#include "economy/owed_action.h"
#include "economy/window_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/views/view_base.h"

namespace deepworks {

class WindownBoxView : public ViewBase {
 public:
  using WindowInfo = deepworks::WindowInfo;

  void OnOpen(const ViewArgs& values) override;
  void OnClose() override;

  // Runs once, when the reward of the latest opening closes, or sooner if the game is left.
  void SetCloseCallBack(std::function<void()> action);

 private:
  struct Reward {
    WindowInfo info;
    OwedAction CloseCallBack;
  };

  void InitView() override;
  void RegisterEvent() override;

  void Show(const WindowInfo& info);
  void CloseFirst();
  Routine CloseAfterDelay();

  Label* lblTitle_ = nullptr;
  Image* picBigIcon_ = nullptr;
  Image* picIcon_ = nullptr;
  Node* objDes_ = nullptr;
  Label* lblDes_ = nullptr;
  Button* btnClose_ = nullptr;
  Node* objEffect_ = nullptr;
  // The first is the one on screen.
  std::deque<Reward> rewards_;
};

}  // namespace deepworks
