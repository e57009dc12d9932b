/*
 * Paints one research node from its data and continent. A locked node gets only its tile and a
 * faded icon; the badge, level and stars are filled in after the early return, for unlocked nodes.
 */
#include "screens/upgrade/research/research_tile.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/upgrade_modules.h"
#include "economy/research.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"
#include "generated/text_ids.h"

namespace deepworks {
namespace {

constexpr char kTileSprite[] = "UI_jineng_04";
constexpr char kBadgeSprite[] = "UI_jineng_02";
constexpr float kLockedIconAlpha = 0.3f;
constexpr float kLevelsPerStar = 2;

}  // namespace

void ResearchTile::Show(const ScienceCoinData& node, int mainland_id) {
  const bool unlocked = node.IsUnlock();
  picBg_->SetSprite(ResourceManager::LoadTextureByMainland(kTileSprite, mainland_id));
  picIcon_->SetSprite(ResourceManager::LoadTexture(node.GetNowDataTempByLevel()->Data.Icon));
  picIcon_->SetColor(kWhite.WithAlpha(unlocked ? 1 : kLockedIconAlpha));
  picLevelBg_->Owner().SetActive(unlocked);
  groupStars_->SetActive(unlocked);
  if (!unlocked) return;

  picLevelBg_->SetSprite(ResourceManager::LoadTextureByMainland(kBadgeSprite, mainland_id));
  lblLevel_->SetText(LanguageManager::Fill(text::kLevel, std::to_string(node.Level())));
  // Each star takes its share of what is left, then one is subtracted: level 3 gives 1.5, so the
  // fills are 1, 0.5 and, with the negative rest clamped, 0, 0, 0. All five stars are full at
  // level 10.
  float stars_left = static_cast<float>(node.Level()) / kLevelsPerStar;
  for (Image* const star : stars_) star->SetFillAmount(std::clamp(stars_left--, 0.0f, 1.0f));
}

void ResearchTile::InitView() {
  picBg_ = Child<Image>("picBg");
  picIcon_ = Child<Image>("picIcon");
  picLevelBg_ = Child<Image>("picLevelBg");
  lblLevel_ = Child<Label>("picLevelBg/lblLevel");
  groupStars_ = &Child("GroupStart");
  // Node names count from 1, the array from 0.
  for (size_t i = 0; i < stars_.size(); ++i) {
    stars_[i] = Child<Image>(fmt::format("GroupStart/objStart{}/picStart", i + 1));
  }
}

}  // namespace deepworks
