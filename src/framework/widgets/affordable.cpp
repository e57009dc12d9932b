#include "framework/widgets/affordable.h"

#include "economy/game_configs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace deepworks {
namespace {

// Light enough to be read on a dark pill.
constexpr Color kTooDear = Rgba(0xFF6A5EFF);

}  // namespace

void ShowAffordable(Label& label, bool affordable, Button* button) {
  label.SetColor(affordable ? kWhite : kTooDear);
  if (button) button->SetInteractable(affordable);
}

}  // namespace deepworks
