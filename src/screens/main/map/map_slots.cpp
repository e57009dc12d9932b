/*
 * Finds the map's nodes for a site or continent by name and draws its state on them. Constructing
 * a slot does the lookups; Refresh then sets what is visible and the texts. ShowWhetherAffordable
 * compares the price with the gold held, and is separate so that a change of gold alone needs no
 * full refresh.
 */
#include "screens/main/map/map_slots.h"

#include <fmt/core.h>

#include "data/progress_modules.h"
#include "economy/idle_gold.h"
#include "framework/game_tools.h"
#include "framework/language/language_manager.h"
#include "generated/text_ids.h"
#include "screens/common/price_label.h"
#include "screens/main/map/land_purchases.h"

namespace deepworks {
namespace {

constexpr int kSitesPerMainland = 5;
constexpr char kClosedGround[] = "8E8E8EFF";

Node& GroupOf(const Node& map, int mainland_id) {
  return map.At(fmt::format("GroupMainland{}", mainland_id));
}

// Site ids run on across the continents, five to each, and both parts of the path count from 1.
// Site 7 has slot 6, so it is btnMine2 in GroupMainland2; site 5 has slot 4 and is still btnMine5
// in GroupMainland1.
Button& SiteButton(const Node& map, int mine_id) {
  const int slot = mine_id - 1;
  return GroupOf(map, slot / kSitesPerMainland + 1)
      .At<Button>(fmt::format("btnMine{}", slot % kSitesPerMainland + 1));
}

}  // namespace

// Several members are looked up through btnMine, and twnGo through btnMineGo, so the class must
// declare those two ahead of them. The background and the go and unlock buttons hang from the map
// itself and carry the full site id.
SiteSlot::SiteSlot(const Node& map, int mine_id)
    : btnMine(SiteButton(map, mine_id)),
      picMineIcon(btnMine.Owner().At("picIcon")),
      picMineLight(btnMine.Owner().At("picLight")),
      lblMineText(btnMine.Owner().At<Label>("Text")),
      picMineLock(btnMine.Owner().At("picLock")),
      picMineGoldIcon(btnMine.Owner().At<Image>("Text/picGoldIcon")),
      picMineBg(map.At<Image>(fmt::format("picMine{}", mine_id))),
      btnMineGo(map.At<Button>(fmt::format("btnGo{}", mine_id))),
      btnMineUnlock(map.At<Button>(fmt::format("btnUnlock{}", mine_id))),
      twnGo(btnMineGo.Owner().At<Tween>()),
      focus(btnMine.Owner().At("Focus")) {}

// The go and unlock buttons exclude each other, since one needs an open site and the other a
// closed one. The lock depends only on the site and its continent, not on reached.
void SiteSlot::Refresh(const MineDataItem& site, bool reached) const {
  const bool open = site.IsUnlock();
  const bool landed = IsMainlandOpen(site);
  picMineBg.SetColor(open ? kWhite : GameTools::HexToColor(kClosedGround));
  picMineLight.SetActive(site.IsNow());
  picMineIcon.SetActive(reached && landed);
  picMineLock.SetActive(!open && landed);
  btnMine.SetInteractable(open);
  btnMineGo.Owner().SetActive(reached && open);
  btnMineUnlock.Owner().SetActive(reached && !open && landed);
  lblMineText.Owner().SetActive(reached && landed && !site.IsNow());
  // The label is hidden by now, and the gold icon lies under it, so neither needs new content.
  if (!reached) return;

  ShowGoldIcon(picMineGoldIcon, site.MainlandId);
  // One label serves two figures: the idle gold of an open site, or the price of a closed one.
  lblMineText.SetText(GameTools::GoldToString(open ? IdleGold(site) : site.UnlockValue));
}

// An open site always counts as affordable, because its label no longer shows a price.
void SiteSlot::ShowWhetherAffordable(const MineDataItem& site) const {
  ShowAffordable(lblMineText, site.IsUnlock() || CanAfford(site), &btnMineUnlock);
}

MainlandSlot::MainlandSlot(const Node& map, int mainland_id)
    : group(GroupOf(map, mainland_id)),
      clouds(group.At("Clouds")),
      lblHint(clouds.At<Label>("picSign/lblHint")),
      btnMainlandUnlock(group.At<Button>("btnUnlock")),
      objBtnMainlandShan(group.At("btnUnlock/PicLight")),
      lblMainlandUnlockGold(group.At<Label>("btnUnlock/lblUnlockGold")),
      picMainlandGoldIcon(group.At<Image>("btnUnlock/lblUnlockGold/picGoldIcon")) {}

void MainlandSlot::Refresh(const MainlandDataItem& continent) const {
  clouds.SetActive(!continent.IsUnlock());
  btnMainlandUnlock.Owner().SetActive(!continent.IsUnlock());
  // The hint lies under the clouds and the price under the button, both just hidden, so an open
  // continent needs no texts.
  if (continent.IsUnlock()) return;
  // The sign says what stands in the way: the sites of the land that pays, or only the price.
  const bool is_reached = GameTools::IsAllUnlockByMainland(continent.Data.UnlockCurrency);
  lblHint.SetText(
      LanguageManager::ToString(is_reached ? text::kMapContinentReached : text::kMapContinentHint));
  lblMainlandUnlockGold.SetText(GameTools::GoldToString(continent.UnlockValue));
  ShowGoldIcon(picMainlandGoldIcon, continent.Data.UnlockCurrency);
}

// The price goes by the gold alone, while the button and its light need everything CanBuy asks.
// With enough gold but a closed site on the paying continent, the price counts as affordable and
// the button stays disabled.
void MainlandSlot::ShowWhetherAffordable(const MainlandDataItem& continent) const {
  const bool can = CanBuy(continent);
  ShowAffordable(lblMainlandUnlockGold, CanAfford(continent));
  btnMainlandUnlock.SetInteractable(can);
  objBtnMainlandShan.SetActive(can);
}

}  // namespace deepworks
