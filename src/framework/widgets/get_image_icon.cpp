/*
 * Picks a sprite from the icon type and sets it on the node's image one frame after creation,
 * enabling or a call to LoadIcon. The two currencies have fixed sprite names, while a background
 * is looked up again under the name of the sprite it already shows. That makes the image itself
 * the source of the name, so it must start with a sprite from its template or from other code.
 */
#include "framework/widgets/get_image_icon.h"

#include "engine/scene/node_properties.h"
#include "framework/resource_manager.h"

namespace deepworks {

void GetImageIcon::Load(NodeProperties& properties) {
  static constexpr Choice<IconType> kTypes[] = {{"gold", IconType::Gold},
                                                {"diamond", IconType::Diamond},
                                                {"background", IconType::BackGround}};
  static constexpr Choice<LoadTextureBy> kFolders[] = {{"mine", LoadTextureBy::Mine},
                                                       {"mainland", LoadTextureBy::Mainland}};

  properties.Read("icon-type", iconType, kTypes);
  properties.Read("icon-by", loadTextureBy, kFolders);
}

void GetImageIcon::OnCreate() {
  picIcon_ = &Owner().At<Image>();
  LoadIcon();
}

Routine GetImageIcon::LoadNextFrame() {
  // The type and folder are read only after this wait, so code that has just made or shown the
  // node can still set them in the same frame.
  co_await NextFrame();
  picIcon_->SetSprite(Icon());
}

AssetRef<Sprite> GetImageIcon::Icon() const {
  if (iconType == IconType::Gold) return ResourceManager::LoadTextureByMainland("UI_Icon_Cu02");
  if (iconType == IconType::Diamond) return ResourceManager::LoadTexture("UI_Icon_Cu01");

  const AssetRef<Sprite>& shown = picIcon_->GetSprite();
  // A background without a sprite has no name to look up, so it stays empty.
  if (!shown) return nullptr;
  return loadTextureBy == LoadTextureBy::Mainland
             ? ResourceManager::LoadTextureByMainland(shown->Name())
             : ResourceManager::LoadTextureByMine(shown->Name());
}

}  // namespace deepworks
