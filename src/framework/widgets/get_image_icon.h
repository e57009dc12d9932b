// Gives an image the currency icon, or its own backdrop, as the current continent or site has it.
#pragma once

#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace deepworks {

enum class LoadTextureBy { Mine = 0, Mainland = 1 };

class GetImageIcon : public Component {
 public:
  enum class IconType { Gold = 0, Diamond = 1, BackGround = 2 };

  // Sets the sprite a frame from now.
  void LoadIcon() { StartRoutine(LoadNextFrame()); }

  // In a template, `icon-type`: gold, diamond or background.
  IconType iconType = IconType::Gold;
  // For a background only. In a template, `icon-by`: mine or mainland.
  LoadTextureBy loadTextureBy = LoadTextureBy::Mine;

 private:
  void Load(NodeProperties& properties) override;
  void OnCreate() override;
  void OnEnable() override { LoadIcon(); }

  Routine LoadNextFrame();
  AssetRef<Sprite> Icon() const;

  Image* picIcon_ = nullptr;
};

}  // namespace deepworks
