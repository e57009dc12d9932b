/*
 * Copies a manager's data row, and the state of the manager's skill, into widgets that the owning
 * screen has bound. Both Show methods only read the manager and keep nothing, so a screen calls
 * them again whenever the state changes. The widget pointers are used without a test and must all
 * be set before.
 */
#include "screens/common/manager_card.h"

#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "economy/game_configs.h"
#include "economy/skill_icon.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"
#include "generated/text_ids.h"

namespace deepworks {
namespace {

constexpr auto kRankFrames = MapOf<AdminLevel, std::string_view>({
    {AdminLevel::Primary, "rank_primary"},
    {AdminLevel::Senior, "rank_senior"},
    {AdminLevel::Implement, "rank_executive"},
});

std::string SkillText(const AdministratorsDataItem& manager) {
  const bool is_percentage = manager.SkillType == SkillType::LevelUpCost;
  // This one skill stores its value as a fraction, so 0.15 is written as 15; the others are
  // written as they are.
  const float value = manager.GetSkillValue() * (is_percentage ? 100.0f : 1.0f);
  // The translated description carries ### where the number belongs.
  return ReplaceAll(LanguageManager::ToString(manager.Data.SkillDes), "###",
                    GameTools::NumberToString(value));
}

}  // namespace

void ManagerCard::Show(const AdministratorsDataItem& manager) const {
  picIcon->SetSprite(ResourceManager::LoadTexture(manager.Data.Icon));
  picIcon->Owner().At<Image>("..").SetSprite(
      ResourceManager::LoadTexture(kRankFrames[manager.AdminLevel]));
  lblName->SetText(manager.Data.Name);
  lblLevel->SetText(LanguageManager::ToString(GameConfigs::DicAdminLevelName[manager.AdminLevel]));
  picSkillIcon->SetSprite(SkillIcon(manager.ActorType, manager.SkillType));
  lblSkillValue->SetText(SkillText(manager));
}

void SkillStatus::Show(const Administrators& manager) const {
  const AdministratorsDataItem& row = *manager.AdministratorsTemp();
  const int running = manager.SkillTime();
  const int resting = manager.SkillCD();
  sldTime->Owner().SetActive(manager.IsUseSkill());
  // The cast keeps the division from dropping the fraction: 30 seconds left of 120 fill a quarter
  // of the slider.
  sldTime->SetValue(static_cast<double>(running) / row.SkillTime());
  sldCD->Owner().SetActive(manager.IsCD());
  sldCD->SetValue(static_cast<double>(resting) / row.SkillCD());

  // A skill that is ready shows its full duration, and a running one the seconds left. Otherwise
  // the text tells the cooldown, with the remaining time while it counts and the full one if it
  // doesn't.
  if (manager.IsUseSkill() || (running == 0 && resting == 0)) {
    lblSkillTime->SetText(SkillTimeText(running > 0 ? running : row.SkillTime()));
  } else {
    lblSkillTime->SetText(LanguageManager::Fill(
        text::kSkillCooldown, GameTools::TimeToString(manager.IsCD() ? resting : row.SkillCD())));
  }
  btnSkill->SetInteractable(manager.IsCanUseSkill());
}

std::string SkillTimeText(int seconds) {
  return LanguageManager::Fill(text::kSkillTime, GameTools::TimeToString(seconds));
}

}  // namespace deepworks
