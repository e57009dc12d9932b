/*
 * Lists an actor's idle managers, highest rank first. Show takes a fresh copy of the team, drops
 * those at work, sorts the rest and chooses between one whole list and a list per skill. Either
 * way ShowList draws the result, and a new hire is then scrolled into view. The tab filter works
 * on a copy, so listData_ stays complete for the next tab pressed.
 */
#include "screens/upgrade/managers/idle_managers.h"

#include <algorithm>
#include <functional>

#include "data/upgrade_modules.h"
#include "economy/administrators.h"
#include "economy/skill_icon.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/play_sound_manager.h"
#include "framework/tweens/ui_tweener.h"
#include "framework/views/rows.h"
#include "production/actors/actor.h"
#include "screens/upgrade/managers/administrators_item.h"

namespace deepworks {
namespace {

struct Tab {
  std::string_view button;
  SkillType skill;
};

constexpr Tab kTabs[] = {
    {"btnMoveSpeed", SkillType::MoveSpeed},
    {"btnLevelUpSpend", SkillType::LevelUpCost},
    {"btnWorkerAbility", SkillType::WorkerAbility},
    {"btnWorkSpeed", SkillType::WorkSpeed},
};
constexpr std::string_view kChosenTab = "UI_jiangogn_08a";
constexpr std::string_view kOtherTab = "UI_jiangogn_8b";
// Counted over the idle managers of all skills together: 9 share one list, 10 get tabs.
constexpr std::size_t kManagersForTabs = 10;

struct Frame {
  Vec2 size;
  Vec2 position;
};

constexpr Frame kWholeFrame{{883, 870}, {458, -460}};
// Makes room for the tabs at the top. With a central pivot the bottom edge stays put, as -460 -
// 435 and -510 - 385 are both -895.
constexpr Frame kFrameBelowTabs{{883, 770}, {458, -510}};
// The content's local y that puts its first row in the middle, and what each further row adds.
constexpr float kFirstRowCentred = -590;
constexpr float kRowPitch = 260;
// As many rows as leave room for the hint below them.
constexpr std::size_t kFewRows = 2;
constexpr float kScrollSeconds = 0.2f;

SkillType SkillOf(const Administrators* manager) {
  return manager->AdministratorsTemp()->SkillType;
}

AdminLevel RankOf(const Administrators* manager) {
  return manager->AdministratorsTemp()->AdminLevel;
}

}  // namespace

void IdleManagers::PrepareTabs(ActorType actor) {
  for (const auto& [button, skill] : kTabs) {
    Node& tab = groupButton_->At(button);
    // For the mine the WorkerAbility tab is hidden; other actors get all four.
    tab.SetActive(actor != ActorType::MiningArea || skill != SkillType::WorkerAbility);
    tab.At<Image>("Image").SetSprite(SkillIcon(actor, skill));
  }
}

void IdleManagers::Show(const Actor& actor, const Administrators* hired) {
  listData_ = actor.ListAdmin();
  std::erase_if(listData_, std::mem_fn(&Administrators::IsWork));
  // Being stable, the sort keeps managers of equal rank in the actor's own order, so they do not
  // swap places between rebuilds.
  std::ranges::stable_sort(listData_, std::greater(), RankOf);

  const bool has_tabs = listData_.size() >= kManagersForTabs;
  const Frame& frame = has_tabs ? kFrameBelowTabs : kWholeFrame;
  groupButton_->SetActive(has_tabs);
  scroll_->SetSizeDelta(frame.size);
  scroll_->SetAnchoredPosition(frame.position);
  if (has_tabs) {
    // A new hire's skill overrides the last pressed tab for this rebuild, since the filter could
    // hide their row otherwise. lastType_ itself is left alone.
    RefreshListByType(hired ? SkillOf(hired) : lastType_);
  } else {
    RefreshAllList();
  }
  if (hired) OnGoToCenter(*hired);
}

void IdleManagers::RefreshTimers() {
  for (AdministratorsItem* row : listItem_) {
    // A row can be in listItem_ without being shown, so hidden ones are passed over.
    if (row->Owner().IsActive()) row->OnGameTime();
  }
}

void IdleManagers::InitView() {
  groupButton_ = &Child("GroupButton");
  scroll_ = &Child("Scroll View");
  content_ = &scroll_->At("Viewport/Content");
  nobody_ = &Child("GroupNobody");
  few_ = &Child("GroupFew");
}

void IdleManagers::RegisterEvent() {
  for (const Tab& tab : kTabs) {
    Listen(groupButton_->At<Button>(tab.button).Clicked(),
           [this, skill = tab.skill] { OnGroupButtonClick(skill); });
  }
}

void IdleManagers::RefreshListByType(SkillType skill) {
  for (const Tab& tab : kTabs) {
    groupButton_->At<Image>(tab.button)
        .SetSprite(ResourceManager::LoadTexture(tab.skill == skill ? kChosenTab : kOtherTab));
  }
  std::vector<Administrators*> managers = listData_;
  std::erase_if(managers, [skill](const Administrators* one) { return SkillOf(one) != skill; });
  ShowList(managers);
}

void IdleManagers::ShowList(const std::vector<Administrators*>& managers) {
  int index = 0;
  ShowRows(listItem_, *content_, managers,
           [&index](AdministratorsItem& row, Administrators* manager) {
             row.RefreshItem(*manager, index++);
           });
  nobody_->SetActive(managers.empty());
  few_->SetActive(!managers.empty() && managers.size() <= kFewRows);
}

void IdleManagers::OnGoToCenter(const Administrators& hired) {
  // Stays 0 if no active row holds the hired manager, and the list then scrolls to its first row.
  int index = 0;
  for (const AdministratorsItem* row : listItem_) {
    if (!row->Owner().IsActive() || row->Data() != &hired) continue;
    index = row->Index();
    row->Owner().At<UITweener>().Replay();
  }
  const float centred = static_cast<float>(index) * kRowPitch + kFirstRowCentred;
  // Row 0 wants a content y of -590, and row 3 wants 3 * 260 - 590 = 190. The distance is measured
  // in local coordinates and then added to the anchored position, which shifts by the same amount.
  const Vec2 way{0, centred - content_->LocalPosition().y};
  scroll_->At<ScrollView>().ScrollTo(content_->AnchoredPosition() + way, kScrollSeconds);
}

void IdleManagers::OnGroupButtonClick(SkillType skill) {
  PlaySoundManager::PlayButtonSound();
  lastType_ = skill;
  RefreshListByType(skill);
}

}  // namespace deepworks
