/*
 * Ties labels to the texts and font of the current language, and lets one label mirror another.
 * Names of texts become ids while nodes load, but the wording is looked up only when ShowText is
 * called, so it follows the language of that moment.
 */
#include "framework/language/text_components.h"

#include "data/text_names.h"
#include "engine/scene/node_properties.h"
#include "framework/language/language_manager.h"

namespace deepworks {
namespace {

// How far below its own size a label may shrink.
constexpr float kBestFitRange = 10;

}  // namespace

int ReadTextId(NodeProperties& properties, std::string_view attribute) {
  const std::optional<int> id = FindTextId(properties.Required<std::string>(attribute));
  if (!id) properties.Reject(attribute, "the name of a text");
  return *id;
}

void LanguageText::Load(NodeProperties& properties) {
  languageId = ReadTextId(properties, "caption");
}

void LanguageText::ShowText() const {
  if (auto* text = Owner().Get<Label>()) text->SetText(LanguageManager::ToString(languageId));
}

void ChangeFontTool::Load(NodeProperties& properties) { properties.Read("best-fit", isbEestFit); }

void ChangeFontTool::OnFirstFrame() {
  auto* text = Owner().Get<Label>();
  if (!text) return;
  if (AssetRef<Font> font = LanguageManager::NowFont()) text->SetFont(std::move(font));
  // Taken from the label's size at this point: a label of size 30 may shrink to 20 but never
  // grows.
  const Label::SizeRange range{text->FontSize() - kBestFitRange, text->FontSize()};
  text->SetBestFit(isbEestFit ? std::optional(range) : std::nullopt);
}

// The copy is a sibling named after this node: "Title" looks for "../TitleCopy".
void TextTool::OnCreate() { copyText_ = &Owner().At<Label>("../" + Owner().Name() + "Copy"); }

void TextTool::ShowCopy(bool shown) const {
  if (copyText_) copyText_->Owner().SetActive(shown);
}

void CopyText::Load(NodeProperties& properties) {
  properties.Read("target", target);
  properties.Read("copy", copy);
}

void CopyText::OnFrame() {
  if (!target || !copy) return;
  // Text and visibility are copied anew each frame, so changes made directly to the copy do not
  // last.
  copy->SetText(target->Text());
  copy->Owner().SetActive(target->Owner().IsActive());
}

}  // namespace deepworks
