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

  const CopiesBar copies = ShownCopies(card);
  face.At<Slider>("sldNum").SetValue(copies.fill);
  face.At<Label>("sldNum/lblNum").SetText(copies.text);
}

CopiesBar ShownCopies(const RoleCard& card) {
  // A card at its top level has nothing left to collect, so it reads as full, whatever copies it
  // kept over from the level before.
  const bool is_top = card.Level() > 0 && !card.NextLevelDataTemp();
  const int held = is_top ? card.MaxNum() : card.NowNum();
  const double fill =
      is_top ? 1 : (card.MaxNum() > 0 ? static_cast<double>(held) / card.MaxNum() : 0);
  return {fill, fmt::format("{}/{}", held, card.MaxNum())};
}

}  // namespace deepworks
