/*
 * Keeps the tutorial's progress and gives the director what it may point at. Load fills the
 * catalogue, StartGuide and CloseGuide move ids in and out of listNowGuideID_, and completions go
 * to the player prefs. OnLateFrame then sorts the catalogue into begun steps and reminders for
 * Point. The director keeps a pointer to the entry it shows, so listGuide_ must not grow while the
 * pointer stands.
 */
#include "screens/main/guide/guide_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/node_properties.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "framework/views/view_manager.h"
#include "services/analytics/event_points.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

constexpr int Id(Guide step) { return static_cast<int>(step); }

std::string DoneKey(const GuideItem& step) {
  return PlayerPrefsTools::GetGuideKey(step.ID, step.IsStarByMine);
}

// A control in a screen that has not been made yet may still come.
void CheckTarget(const GuideItem& entry) {
  const Node* root = ViewManager::Instance().UIRoot();
  if (root && root->Find(Split(entry.FingerPath, '/').front()) && !root->Find(entry.FingerPath)) {
    LogError("target == null");
  }
}

}  // namespace

void GuideManager::StartGuide(int id, bool isStart) {
  if (CheckGuidePlay(id)) return;
  // Not null here, because CheckGuidePlay counts an unknown id as completed.
  const GuideItem& step = *GetGuideItem(id);
  if (!step.listGuide.empty()) {
    // Each further call moves a step with parts on by one, while a step without parts is announced
    // only once.
    StartNextPart(step, isStart);
  } else if (!IsGuideNow(id)) {
    CheckTarget(step);
    CreateGuide(step);
  }
  // The step becomes active even if no part has begun yet; HasBegun keeps the pointer off it until
  // then.
  if (!IsGuideNow(id)) listNowGuideID_.push_back(id);
}

void GuideManager::CloseGuide(int id, bool isComplete) {
  if (!IsGuideNow(id)) return;
  const GuideItem& step = *GetGuideItem(id);
  if (isComplete) {
    if (id == Id(Guide::kCollectExpedition)) SDKManager::LogEvent(VOQPoint::ExploreComplete);
    PlayerPrefsTools::SetData(DoneKey(step), true);
  }
  std::erase(listNowGuideID_, id);
  // Without this, a step that was closed uncompleted would resume at a later part instead of its
  // first.
  dicNowIndex_.erase(id);
  WakeDirector();
  if (!isComplete) return;

  // "4, 7" starts steps 4 and 7, and a piece that is no number is skipped. The false means that a
  // following step with parts waits for a call of its own to begin.
  for (const std::string_view piece : Split(step.NextID, ',')) {
    if (const auto next = ParseNumber<int>(Trim(piece))) StartGuide(*next, false);
  }
  if (id == Id(Guide::kSelectRoleCard)) {
    PlayerPrefsTools::SetData(GuideGameState::CompleteRoleCardGuide, true);
  }
  // Raised last, so that listeners find the completion stored and the next steps already started.
  Raise(EventNameList::OnGuideComplete, id);
}

bool GuideManager::CheckGuidePlay(int id) const {
  const GuideItem* step = GetGuideItem(id);
  return !step || PlayerPrefsTools::GetBool(DoneKey(*step));
}

bool GuideManager::IsGuideNow(int id) const {
  return std::ranges::find(listNowGuideID_, id) != listNowGuideID_.end();
}

const GuideItem* GuideManager::GetGuideItem(int id) const {
  const auto found = std::ranges::find(listGuide_, id, &GuideItem::ID);
  return found == listGuide_.end() ? nullptr : &*found;
}

void GuideManager::Load(NodeProperties& properties) {
  properties.ReadChildren(
      "step", [this](Properties& step) { listGuide_.push_back(GuideItem::Read(step)); });
  properties.ReadChildren(
      "exit", [this](Properties& exit) { director_.exits.push_back(GuideItem::Read(exit)); });
}

void GuideManager::OnCreate() {
  instance = this;
  Listen(EventNameList::OnViewOpen, &GuideManager::WakeDirector);
  Listen(EventNameList::OnViewClose, &GuideManager::WakeDirector);
}

// Tick stands first in the condition, so touches are watched even while there are no screens.
void GuideManager::OnLateFrame() {
  // Without screens the game is starting or being torn down.
  if (!director_.Tick() || ViewManager::Instance().Views().empty()) return;
  const bool is_beginner = IsBeginner();
  std::vector<GuideItem*> steps;
  std::vector<GuideItem*> reminders;
  for (GuideItem& step : listGuide_) {
    if (HasBegun(step)) {
      steps.push_back(&step);
    } else if (step.reminds && is_beginner) {
      // Completion is not asked here, so a step that is already done can still remind a beginner.
      reminders.push_back(&step);
    }
  }
  director_.Point(steps, reminders);
}

void GuideManager::CreateGuide(const GuideItem& entry) {
  const std::string id = std::to_string(entry.ID);
  RidorSdkUtil::GetInstance().LogEvent("Guide_" + id, id);
  WakeDirector();
}

void GuideManager::StartNextPart(const GuideItem& step, bool isStart) {
  // This makes the entry at 0 before StartGuide lists the step as active, which the at() in
  // HasBegun relies on.
  std::size_t& index = dicNowIndex_[step.ID];
  // With two parts, a call with isStart begins the first, the next call begins the second whatever
  // its flag, and a third does nothing.
  if (index >= step.listGuide.size() || (index == 0 && !isStart)) return;
  // Repeated calls can run ahead of the player, to parts whose controls do not exist yet.
  if (index == 0) CheckTarget(step.listGuide.front());
  CreateGuide(step.listGuide[index++]);
}

bool GuideManager::HasBegun(const GuideItem& step) const {
  return IsGuideNow(step.ID) && (step.listGuide.empty() || dicNowIndex_.at(step.ID) > 0);
}

void SceneGuide::StartGuide(Guide step, bool is_start) {
  if (GuideManager::instance) GuideManager::instance->StartGuide(Id(step), is_start);
}

void SceneGuide::CloseGuide(Guide step, bool is_complete) {
  if (GuideManager::instance) GuideManager::instance->CloseGuide(Id(step), is_complete);
}

bool SceneGuide::CheckGuidePlay(Guide step) const {
  return !GuideManager::instance || GuideManager::instance->CheckGuidePlay(Id(step));
}

bool SceneGuide::IsGuideNow(Guide step) const {
  return GuideManager::instance && GuideManager::instance->IsGuideNow(Id(step));
}

}  // namespace deepworks
