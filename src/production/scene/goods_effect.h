// The particles of goods being moved, which look like the current site's own.
#pragma once

#include "engine/animation/particles.h"
#include "framework/resource_manager.h"

namespace deepworks {

inline void ShowGoodsEffect(Particles& effect, bool show) {
  if (show) effect.SetFrame(0, ResourceManager::LoadTextureByMine("EF_SG"));
  effect.Owner().SetActive(show);
}

}  // namespace deepworks
