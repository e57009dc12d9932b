/*
 * Turns the number of a newly opened layer into one-off effects, with stored preference keys as
 * the memory of what has been done. Reporting looks the layer up in two tables, one by layer alone
 * and one by site and layer. Rewarding takes at most one branch and then stores the layer's flag,
 * which the managers' video also depends on.
 */
#include "production/scene/layer_opening.h"

#include <array>

#include "economy/player_info.h"
#include "framework/game_tools.h"
#include "framework/guide_game_state.h"
#include "framework/player_prefs_tools.h"
#include "production/scene/site_worker.h"
#include "services/analytics/milestones.h"
#include "services/ridor_sdk_util.h"
#include "services/sdk_manager.h"

namespace deepworks {
namespace {

constexpr int kStarterCardLayer = 10;
constexpr int kFirstMilestoneLayer = 11;
constexpr int kSecondMilestoneLayer = 16;

// Of the layers from 1.
constexpr std::array<std::string_view, 3> kFunnelMarks = {"New_1", "New_16", "New_21"};

struct ShaftMark {
  int site = 0;
  int layer = 0;
  AttributionToken token;
};

constexpr ShaftMark kShaftMarks[] = {
    {1, 5, AJPoint::farm1shaft5}, {1, 10, AJPoint::farm1shaft10}, {1, 20, AJPoint::farm1shaft20},
    {2, 5, AJPoint::farm2shaft5}, {2, 10, AJPoint::farm2shaft10}, {2, 20, AJPoint::farm2shaft20},
    {3, 5, AJPoint::farm3shaft5}, {3, 10, AJPoint::farm3shaft10}, {3, 20, AJPoint::farm3shaft20},
};

void ADJustLog(int site, int layer) {
  for (const ShaftMark& mark : kShaftMarks) {
    // The token doubles as the stored key. Site 2, layer 10 matches only farm2shaft10, and a
    // second call finds the key and sends nothing.
    if (mark.site != site || mark.layer != layer || PlayerPrefsTools::HasKey(mark.token)) continue;
    SDKManager::LogAdjust(mark.token);
    PlayerPrefsTools::SetData(mark.token, 1);
  }
}

void GiveStarterCards() {
  Playerinfo& player = Playerinfo::Instance();
  for (const ActorType actor : kActorTypes) player.AddRoleCard(SiteWorker::StarterCard(actor), 1);
  for (const ActorType actor : kActorTypes) {
    player.OnSelectRoleCard(actor, GradeType::Normal, SiteWorker::StarterCard(actor));
  }
}

}  // namespace

void ReportLayerOpening(int layer) {
  // Layers count from 1: layer 3 reads index 2, the last mark, and layer 4 sends none.
  if (layer <= std::ssize(kFunnelMarks)) {
    RidorSdkUtil::LogOnce(kFunnelMarks[static_cast<std::size_t>(layer - 1)]);
  }
  ADJustLog(GameTools::NowMineId(), layer);
}

void RewardLayerOpening(int layer) {
  // Layer 10's own flag is still unset here, because it is stored at the end. Storing it first
  // would withhold the cards.
  if (layer >= kStarterCardLayer &&
      !PlayerPrefsTools::GetBool(GuideGameState::GetOpenMinerLayerKey(kStarterCardLayer))) {
    GiveStarterCards();
  } else if (layer == kFirstMilestoneLayer) {
    milestone::kLayer11InADay.Reach();
  } else if (layer == kSecondMilestoneLayer) {
    milestone::kLayer16InADay.ReachThen(milestone::kLayer16InThreeDays);
  }
  PlayerPrefsTools::SetOnce(GuideGameState::GetOpenMinerLayerKey(layer));
}

}  // namespace deepworks
