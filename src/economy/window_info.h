// What the common reward pop-up shows.
#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace deepworks {

struct WindowInfo {
  bool isBigIcon = false;
  // The sprite to load. While it is empty, `icon` is shown.
  std::string iconName;
  std::string titleName;
  bool isDes = false;
  std::string desInfo;
  bool isEffect = true;
  engine::AssetRef<engine::Sprite> icon;
};

}  // namespace deepworks
