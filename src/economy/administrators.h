// A hired manager. While on duty it keeps its actor working, and has a timed skill that is followed
// by a cooldown.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "data/types.h"

namespace deepworks {

struct AdministratorsDataItem;

class Administrators {
 public:
  Administrators(int admin_id, int temp_id, bool is_work, double sell_price, ActorType actor);
  Administrators(std::string_view text, int mine_id, int mainland_id) {
    SetData(text, mine_id, mainland_id);
  }

  // Reads a saved text and takes off the time since the site was left. A text without a readable
  // id or a known row is reported and leaves the manager without a row; its actor then drops it.
  void SetData(std::string_view text, int mine_id, int mainland_id);
  std::string GetSaveStr() const;

  // The manager's row, or null. A manager without one can answer nothing else.
  const AdministratorsDataItem* AdministratorsTemp() const { return administratorsTemp_; }

  // Unique within the actor's list.
  int AdminId() const { return adminId_; }
  void SetAdminId(int id) { adminId_ = id; }

  double SellPrice() const { return sellPrice_; }
  void SetSellPrice(double price) { sellPrice_ = price; }

  // Going off duty ends a running skill.
  bool IsWork() const { return isWork_; }
  void SetIsWork(bool on_duty);

  // The seconds left. Setting the skill's to 0 or less starts a full cooldown.
  int SkillTime() const { return skillTime_; }
  void SetSkillTime(int seconds);
  int SkillCD() const { return skillCD_; }
  void SetSkillCD(int seconds) { skillCD_ = std::max(0, seconds); }

  bool IsUseSkill() const { return isWork_ && skillTime_ > 0 && skillCD_ == 0; }
  bool IsCD() const { return skillTime_ == 0 && skillCD_ > 0; }
  bool IsCanUseSkill() const { return isWork_ && skillTime_ == 0 && skillCD_ == 0; }

  // Starts the skill if it is ready, and says whether it did.
  bool OnUseSkill();

 private:
  int adminId_ = 0;
  const AdministratorsDataItem* administratorsTemp_ = nullptr;
  bool isWork_ = false;
  double sellPrice_ = 0;
  int skillCD_ = 0;
  int skillTime_ = 0;
};

// The value of the manager's skill while one of that type runs. The manager may be null.
std::optional<float> RunningSkill(const Administrators* admin, SkillType skill);

}  // namespace deepworks
