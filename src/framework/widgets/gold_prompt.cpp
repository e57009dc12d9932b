/*
 * Answers a press on a button that cannot be used by showing a toast, and stays silent when the
 * button is usable or the node has none.
 */
#include "framework/widgets/gold_prompt.h"

#include "engine/scene/node_properties.h"
#include "framework/language/text_components.h"
#include "framework/views/tips_view.h"
#include "generated/text_ids.h"

namespace deepworks {

void GoldPrompt::Load(NodeProperties& properties) {
  if (properties.Has("tip")) infoID = ReadTextId(properties, "tip");
}

void GoldPrompt::OnFirstFrame() { btn_ = Owner().Get<Button>(); }

void GoldPrompt::OnPointerDown(const Touch&) {
  if (!btn_ || btn_->IsInteractable()) return;
  // Settled at the press and not at loading, so code may set infoID at any time before.
  if (infoID == 0) infoID = text::kLackOfGold;
  TipsView::ShowTips(infoID);
}

}  // namespace deepworks
