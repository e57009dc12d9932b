// The scenery of every site, asked for by the paths that the main screen and its rows build.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "economy/game_manager.h"
#include "engine/assets/asset.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/template.h"
#include "scenarios/scenario.h"
#include "support/temp_folder.h"

namespace deepworks {
namespace {

// Fifteen sites over three continents, five to each. The loops below count sites, layers and bands
// from 1, as the asset paths do.
constexpr int kSites = 15;
constexpr int kSitesPerContinent = 5;
constexpr int kLayers = 30;
// Three layers share one cave picture, so layer 15 is drawn with cave_5 and layer 30 with cave_10.
constexpr int kLayersPerStratum = 3;
constexpr int kLevelBands = 8;
constexpr double kFrameSeconds = 1.0 / 60;

// Sky and floor are shared by a continent, while the tree group and the thirty farm layers belong
// to the site. That makes 33 paths a site.
std::vector<std::string> TemplatesOf(std::string_view continent, std::string_view site) {
  std::vector<std::string> paths = {
      fmt::format("Prefab/Game/UI/MinePrefab/{}/GroupSky", continent),
      fmt::format("Prefab/Game/UI/MinePrefab/{}/GroupFloor", continent),
      fmt::format("Prefab/Game/UI/MinePrefab/{}/GroupTree", site)};
  for (int layer = 1; layer <= kLayers; ++layer) {
    paths.push_back(fmt::format("Prefab/Game/FarmPrefab/{}/GroupFarm{}", site, layer));
  }
  return paths;
}

// Goods are looked up below the site, the XIANGZ0 pictures in a folder common to all sites, and
// the two caodi series below the continent. The goods names carry no level, the other three series
// have one picture for each band.
std::vector<std::string> SpritesOf(std::string_view continent, std::string_view site) {
  std::vector<std::string> paths;
  for (const char* goods : {"EF_SG", "huilermage", "huilermage1", "huilermage2", "goods_crate",
                            "goods_cart", "goods_icon"}) {
    paths.push_back(fmt::format("Texture/{}/{}", site, goods));
  }
  for (int band = 1; band <= kLevelBands; ++band) {
    paths.push_back(fmt::format("Texture/Public/CJ1_XIANGZ0{}", band));
    paths.push_back(fmt::format("Texture/{}/CJ_caodi0{}", continent, band));
    paths.push_back(fmt::format("Texture/{}/CJ_caodi_{}", continent, band));
  }
  return paths;
}

// Goes straight to the asset store and never opens a game screen, so a missing picture is reported
// by its path and not as a blank spot on some screen.
TEST(SceneryTest, EverySiteHasItsTemplatesAndSpritesForAllLayers) {
  const test::TempFolder folder;
  // The folder doubles as data folder and as asset overlay. The scene named in the options below
  // is this file, so it has to be written before the driver is made.
  folder.Write("assets/templates/scenes/Empty.xml", "<node/>");
  driver::Driver game(
      {.devices = {.data_folder = folder.Path()},
       .game = {.scene = "Scene/Empty", .asset_overlays = {folder.Path() / "assets"}}});
  game.Step();
  AssetStore& assets = game.GetEngine().Assets();

  for (int n = 1; n <= kSites; ++n) {
    // Integer division groups the sites: 1 to 5 give Mainland1, 6 gives (6 - 1) / 5 + 1 = 2, and
    // 15 gives 3.
    const std::string continent = fmt::format("Mainland{}", (n - 1) / kSitesPerContinent + 1);
    const std::string site = fmt::format("{}/Mine{}", continent, n);
    for (const std::string& path : TemplatesOf(continent, site)) {
      const AssetRef<Template> scenery = assets.Load<Template>(path);
      // An assertion, since the next line goes through the reference and could not run without a
      // template.
      ASSERT_TRUE(scenery) << path;
      Node& copy = scenery->Instantiate(game.GetEngine().Root());
      // Only the farm layers must hold a Cave node; the sky, floor and tree templates are merely
      // instantiated.
      if (path.find("GroupFarm") != std::string::npos) {
        EXPECT_TRUE(copy.Find("Cave")) << path;
      }
    }
    for (const std::string& path : SpritesOf(continent, site)) {
      EXPECT_TRUE(assets.Load<Sprite>(path)) << path;
    }
    // Checked inside the loop so that a problem logged while loading or instantiating is put down
    // to its site.
    EXPECT_THAT(game.Problems(), testing::IsEmpty()) << site;
  }
}

using SiteTourTest = test::Scenario;

TEST_F(SiteTourTest, EverySiteDrawsItsTopMiddleAndBottomAndOnlyTheEmberCoastErupts) {
  const std::string content = "MainView/Scroll View/Viewport/Content";
  options.devices.size = {135, 240};
  test::SavedGame saved{.sites = {}};
  // Each site is saved with all thirty layers, since the rows looked up below go as far as
  // MineItem[29].
  for (int n = 1; n <= kSites; ++n) saved.sites.push_back({.id = n, .layers = kLayers});
  Start(saved);

  for (int n = 1; n <= kSites; ++n) {
    SCOPED_TRACE(n);
    // The change of site goes through loading again, so nodes may be looked up only after
    // FinishLoading.
    GameManager::Instance().ChangeMine(n, false);
    FinishLoading();
    ASSERT_EQ(GameTools::NowMineId(), n);
    // Sites 6 to 10 are the second continent. The comparison also fails if the effect shows
    // anywhere else.
    EXPECT_EQ(Visible(content + "/picBg/EF_huoshan01"), n >= 6 && n <= 10);
    Game().Reveal(content + "/picBg");
    Game().Play(kFrameSeconds);
    for (const int layer : {kLayers / 2, kLayers}) {
      // Layers count from 1 and rows from 0: layer 15 is MineItem[14] and layer 30 is
      // MineItem[29].
      const std::string row = fmt::format("{}/GroupMine/MineItem[{}]", content, layer - 1);
      Game().Reveal(row);
      Game().Play(kFrameSeconds);
      // For site 7 and layer 30 this gives Texture/Mainland2/Mine7/cave_10.
      const std::string cave =
          fmt::format("Texture/Mainland{}/Mine{}/cave_{}", GameTools::NowMainlandId(), n,
                      layer / kLayersPerStratum);
      EXPECT_THAT(Game().Tree(row),
                  testing::Contains(testing::Field(&driver::NodeInfo::sprite, cave)));
    }
    EXPECT_THAT(Problems(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace deepworks
