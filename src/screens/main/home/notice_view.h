// A notice that asks nothing of the player: a title and a text, already in the player's language,
// and a button that closes it.
#pragma once

#include <string>

#include "engine/device/preference_file.h"
#include "framework/views/view_base.h"

namespace deepworks {

class NoticeView : public ViewBase {
 public:
  // Its arguments are the title and the text, as std::string.
  void OnOpen(const ViewArgs& values) override;

  // Once in a process, at the first main screen after a saved game that could not be read was
  // kept aside: whether its last good copy or a new game took its place, and where it is kept.
  static void TellOfSetAsideGame();
  static void OpenForSetAsideGame(const engine::SetAside& game);

 private:
  void InitView() override {}
  void RegisterEvent() override;
};

}  // namespace deepworks
