#include "screens/common/role_card_face.h"

#include <fmt/core.h>

#include "data/upgrade_modules.h"
#include "economy/game_configs.h"
#include "economy/role_card.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/resource_manager.h"

namespace deepworks {

void ShowRoleCardFace(const Node& face, const RoleCard& card) {
  const RoleCardDataItem& row = *card.DataTemp();
  const std::string ground(GameConfigs::DicBgImageName[row.GradeType]);
  face.At<Image>("picBg").SetSprite(ResourceManager::LoadTexture(ground + "a"));
  face.At<Image>("picBg1").SetSprite(ResourceManager::LoadTexture(ground + "b"));
  face.At<Image>("picIcon").SetSprite(ResourceManager::LoadTexture(row.Data.Icon));

  const double copies = card.NowNum();
  face.At<Slider>("sldNum").SetValue(card.MaxNum() > 0 ? copies / card.MaxNum() : 0);
  face.At<Label>("sldNum/lblNum").SetText(fmt::format("{}/{}", card.NowNum(), card.MaxNum()));
}

}  // namespace deepworks
