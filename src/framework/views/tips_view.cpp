/*
 * Shows one short text at a time on a single overlay, which is made at the first tip and reused
 * through the static handle for as long as that handle is set. ShowTips looks up the string for a
 * text id and passes it to Show; CloseTips looks it up again and compares strings. A lack of
 * diamonds ends either in a purchase offer or in the same toast.
 */
#include "framework/views/tips_view.h"

#include <algorithm>
#include <array>

#include "framework/language/language_manager.h"
#include "framework/views/tiers.h"
#include "framework/views/view_manager.h"
#include "framework/views/view_port.h"
#include "generated/text_ids.h"

namespace deepworks {
namespace {

constexpr int kToastOrder = 5000;

// The shortfalls from which packs 2 to 6 are offered.
constexpr std::array kPackThresholds = {300, 800, 1700, 3600, 9500};

// Counts the thresholds that the shortfall has reached: 299 gives pack 1, 300 already gives pack
// 2, and 9500 or more gives pack 6. A shortfall of zero or less gives pack 1.
int PackFor(std::int64_t shortfall) {
  return 1 + static_cast<int>(std::ranges::upper_bound(kPackThresholds, shortfall) -
                              kPackThresholds.begin());
}

}  // namespace

void TipsView::ShowTips(int textId) {
  const ViewManager& views = ViewManager::Instance();
  if (!views.UIRoot()) return;
  if (!instance) instance = &views.CreateOverlay("TipsView").At<TipsView>();
  instance->Show(LanguageManager::ToString(textId));
}

void TipsView::CloseTips(int textId) {
  // The tip is known by its string, so two ids with the same text count as the same tip.
  if (instance && instance->lblText_->Text() == LanguageManager::ToString(textId)) {
    instance->Close();
  }
}

void TipsView::ShowTipLackOfDiamonds(int needed) {
  ViewPort& game = Port<ViewPort>::Get();
  if (game.ArePurchasesOn()) {
    // The subtraction is done in 64 bits, so no pair of ints can overflow it.
    game.OfferDiamondPack(PackFor(std::int64_t{needed} - game.Diamonds()));
  } else {
    ShowTips(text::kLackOfDiamonds);
  }
}

void TipsView::Show(std::string text) {
  // Being shown anew gives each tip its full time.
  Close();
  Owner().SetActive(true);
  lblText_->SetText(std::move(text));
}

void TipsView::OnCreate() {
  lblText_ = &Owner().First<Label>();
  auto& canvas = Owner().At<Layer>();
  canvas.SetTier(tier::kToast);
  canvas.SetSortingOrder(kToastOrder);
  canvas.SetCamera(Camera::Main());
}

}  // namespace deepworks
