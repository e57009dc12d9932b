// The icon of a manager's skill, on the site and on every screen.
#pragma once

#include "economy/game_configs.h"
#include "framework/resource_manager.h"

namespace deepworks {

// The diggers' work is to dig where the others' is to load, so it has an icon of its own.
inline AssetRef<Sprite> SkillIcon(ActorType actor, SkillType skill) {
  const bool digs = actor == ActorType::MiningArea && skill == SkillType::WorkSpeed;
  return ResourceManager::LoadTexture(digs ? "UI_Icon_Skill02"
                                           : GameConfigs::DicAdminSkillIcon[skill]);
}

}  // namespace deepworks
