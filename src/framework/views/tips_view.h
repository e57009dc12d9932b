// The toast: a short message above the screens. It is no screen itself, and its template hides it.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace deepworks {

class TipsView : public Component {
 public:
  // Outside the game scene a tip is dropped.
  static void ShowTips(int textId);
  // Closes the tip if it is still that one.
  static void CloseTips(int textId);
  // Says that diamonds are lacking or, with purchases on, offers the smallest pack that helps.
  static void ShowTipLackOfDiamonds(int needed);

  void Show(std::string text);
  void Close() { Owner().SetActive(false); }

  static inline Handle<TipsView> instance;

 private:
  void OnCreate() override;

  Label* lblText_ = nullptr;
};

}  // namespace deepworks
