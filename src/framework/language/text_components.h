// Small components that templates put on a label.
#pragma once

#include "engine/ui/label.h"
#include "framework/prelude.h"

namespace deepworks {

// The id of the text that the attribute names. Throws MarkupError when there is no such text.
int ReadTextId(NodeProperties& properties, std::string_view attribute);

// Shows a fixed text in the current language: `<label caption="lack_of_gold"/>`.
class LanguageText : public Component {
 public:
  int languageId = 0;

 private:
  void Load(NodeProperties& properties) override;
  void OnEnable() override { ShowText(); }
  void OnFirstFrame() override { ShowText(); }

  void ShowText() const;
};

// Gives the label the current language's font, and lets it shrink a little to fit unless
// `best-fit` is false. A language without a font leaves the label's own.
class ChangeFontTool : public Component {
 public:
  bool isbEestFit = true;

 private:
  void Load(NodeProperties& properties) override;
  void OnFirstFrame() override;
};

// Shows and hides, along with itself, the sibling whose name is its own followed by "Copy".
class TextTool : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override { ShowCopy(true); }
  void OnDisable() override { ShowCopy(false); }

  void ShowCopy(bool shown) const;

  Handle<Label> copyText_;
};

// Keeps the label `copy` like the label `target`, in its text and in being active.
class CopyText : public Component {
 public:
  Handle<Label> target;
  Handle<Label> copy;

 private:
  void Load(NodeProperties& properties) override;
  void OnFrame() override;
};

}  // namespace deepworks
