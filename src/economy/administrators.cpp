/*
 * Restores, saves and runs one manager's state, above all its timed skill, which goes from ready
 * to running to cooling down. OnUseSkill starts the skill, and SetSkillTime turns its end into a
 * full cooldown. SetData reads both counters from the saved text and takes the time away off them,
 * and GetSaveStr writes them back in the same field order. Saving and the skill's changes read the
 * manager's row, so they need a manager that has one.
 */
#include "economy/administrators.h"

#include <fmt/core.h>

#include <limits>
#include <optional>

#include "data/data_module_manager.h"
#include "data/upgrade_modules.h"
#include "economy/quit_times.h"
#include "framework/player_prefs_tools.h"
#include "framework/saved_text.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr double kMostPrice = std::numeric_limits<double>::max();

// Positions in the saved text, which must match the order of the arguments in GetSaveStr. A field
// put in the middle would shift the later ones in texts already saved.
enum Field { kId, kRow, kOnDuty, kSellPrice, kCooldown, kSkillTime };

const AdministratorsDataModule& Table() { return *GetDataModule<AdministratorsDataModule>(); }

}  // namespace

Administrators::Administrators(int admin_id, int temp_id, bool is_work, double sell_price,
                               ActorType actor)
    : adminId_(admin_id),
      administratorsTemp_(Table().GetDataByID(temp_id, actor)),
      isWork_(is_work),
      sellPrice_(sell_price) {}

void Administrators::SetData(std::string_view text, int mine_id, int mainland_id) {
  const SavedFields fields(PlayerPrefsTools::MineData, text, ',');
  if (!fields.Require(kCooldown + 1)) return;
  const std::optional<int> id = fields.Int(kId);
  const std::optional<int> row = fields.Int(kRow);
  if (!id || !row) return;
  administratorsTemp_ = Table().GetDataByID(*row);
  if (!administratorsTemp_) return fields.Report("no such manager");

  adminId_ = *id;
  isWork_ = fields.Flag(kOnDuty);
  // A sale pays the price back, so it must not take gold.
  sellPrice_ = fields.Double(kSellPrice, 0, kMostPrice).value_or(0);
  const std::optional<int> cooldown = fields.Int(kCooldown, 0, kMost);
  skillTime_ = fields.Int(kSkillTime, 0, kMost).value_or(0);
  // A cooldown that cannot be read is a whole one, unless the skill runs, which comes before it.
  skillCD_ = cooldown.value_or(isWork_ && skillTime_ > 0 ? 0 : administratorsTemp_->SkillCD());
  // No tick would ever count such a skill down.
  if (skillTime_ > 0 && !IsUseSkill()) {
    fields.Report("a skill that cannot be running");
    // Written directly, because SetSkillTime(0) would replace the cooldown just read with a full
    // one.
    skillTime_ = 0;
  }

  const int time_away = QuitTimes::SecondsOwedByCountdowns(mine_id, mainland_id);
  // The cooldown goes first, since SetSkillTime may start a new one that the time away must not
  // shorten. With 30 seconds of skill left and 50 away, the cooldown stays 0, the skill is set to
  // -20, and a whole cooldown begins.
  SetSkillCD(skillCD_ - time_away);
  if (skillTime_ > 0) SetSkillTime(skillTime_ - time_away);
}

std::string Administrators::GetSaveStr() const {
  return fmt::format("{},{},{:d},{},{},{},", adminId_, administratorsTemp_->Data.ID, isWork_,
                     SavedNumber(sellPrice_), skillCD_, skillTime_);
}

void Administrators::SetIsWork(bool on_duty) {
  if (!on_duty && skillTime_ > 0) SetSkillTime(0);
  isWork_ = on_duty;
}

void Administrators::SetSkillTime(int seconds) {
  skillTime_ = std::max(0, seconds);
  // Setting an idle skill to 0 restarts its cooldown too, so callers first check that the skill
  // has time left.
  if (seconds <= 0) SetSkillCD(administratorsTemp_->SkillCD());
}

bool Administrators::OnUseSkill() {
  if (!IsCanUseSkill()) return false;
  SDKManager::LogEvent(VOQPoint::Use_managerskill);
  SDKManager::LogAdjust(AJPoint::Use_managerskill);
  SetSkillTime(administratorsTemp_->SkillTime());
  return true;
}

std::optional<float> RunningSkill(const Administrators* admin, SkillType skill) {
  if (!admin || !admin->IsUseSkill()) return std::nullopt;
  const AdministratorsDataItem& row = *admin->AdministratorsTemp();
  return row.SkillType == skill ? std::optional(row.GetSkillValue()) : std::nullopt;
}

}  // namespace deepworks
