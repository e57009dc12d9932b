// The scenery of every site, asked for by the paths that the main screen and its rows build.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/assets/asset.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/template.h"
#include "support/temp_folder.h"

namespace deepworks {
namespace {

constexpr int kSites = 15;
constexpr int kSitesPerContinent = 5;
constexpr int kLayers = 30;
constexpr int kLevelBands = 8;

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

TEST(SceneryTest, EverySiteHasItsTemplatesAndSpritesForAllLayers) {
  const test::TempFolder folder;
  folder.Write("assets/templates/scenes/Empty.xml", "<node/>");
  driver::Driver game(
      {.devices = {.data_folder = folder.Path()},
       .game = {.scene = "Scene/Empty", .asset_overlays = {folder.Path() / "assets"}}});
  game.Step();
  AssetStore& assets = game.GetEngine().Assets();

  for (int n = 1; n <= kSites; ++n) {
    const std::string continent = fmt::format("Mainland{}", (n - 1) / kSitesPerContinent + 1);
    const std::string site = fmt::format("{}/Mine{}", continent, n);
    for (const std::string& path : TemplatesOf(continent, site)) {
      const AssetRef<Template> scenery = assets.Load<Template>(path);
      ASSERT_TRUE(scenery) << path;
      Node& copy = scenery->Instantiate(game.GetEngine().Root());
      if (path.find("GroupFarm") != path.npos) {
        EXPECT_TRUE(copy.Find("Cave")) << path;
      }
    }
    for (const std::string& path : SpritesOf(continent, site)) {
      EXPECT_TRUE(assets.Load<Sprite>(path)) << path;
    }
    EXPECT_THAT(game.Problems(), testing::IsEmpty()) << site;
  }
}

}  // namespace
}  // namespace deepworks
