/*
 * Checks how assets are found, cached and released, when asynchronous loads answer, and how list
 * rows and pooled copies are reused. The fixture writes two small templates, and the pool tests
 * build a pool in the scene and reach it through its manager's static instance. A failed load
 * returns null and leaves a report, which TakeProblems hands to the test.
 */
#include "framework/resource_manager.h"

#include "engine/ui/label.h"
#include "framework/framework_stage.h"
#include "framework/game_tools.h"
#include "framework/pools/pool_prefab.h"
#include "framework/views/rows.h"

namespace deepworks::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Row is written as an item and Puff as an effect, so a request for Row as an effect finds
// nothing.
class Resources : public FrameworkStage {
 protected:
  Resources() {
    WriteAsset("templates/items/Row.xml", R"(<label size="100 50"/>)");
    WriteAsset("templates/effects/Puff.xml", "<node/>");
  }

  PoolPrefab& MakePool() {
    Build(R"(<node component="PoolPrefab PoolManager"/>)");
    return *PoolManager::instance->poolPrefab;
  }

  const std::string row_path = "Prefab/Game/UI/Item/Row";
};

TEST_F(Resources, PathsFollowTheKindTheContinentAndTheSite) {
  using R = ResourceManager;
  ASSERT_EQ(GameTools::MainlandIdOfMine(7), 2);
  // No asset is called x, so each load fails with one report that ends in the path tried. The
  // space in front makes the match cover the whole path.
  const auto expect = [](const AssetRef<Asset>& asset, const std::string& path) {
    EXPECT_EQ(asset, nullptr);
    EXPECT_THAT(TakeProblems(), ElementsAre(EndsWith(" " + path)));
  };
  expect(R::LoadView("x"), "Prefab/Game/UI/View/x");
  expect(R::LoadItemByMine("x"), "Prefab/Game/FarmPrefab/Mainland1/Mine1/x");
  expect(R::LoadScenePrefabByMainland("x"), "Prefab/Game/UI/MinePrefab/Mainland1/x");
  expect(R::LoadScenePrefabByMine("x", 7), "Prefab/Game/UI/MinePrefab/Mainland2/Mine7/x");
  expect(R::LoadWindowIcon("x"), "Texture/prompt/x");
  expect(R::LoadNationalFlag("x"), "Texture/NationalFlag/x");
  expect(R::LoadTextureByMainland("x", 3), "Texture/Mainland3/x");
  expect(R::LoadTextureByMine("x"), "Texture/Mainland1/Mine1/x");
  expect(R::LoadEffectTextureByMine("x", 7), "Texture/Mainland2/Mine7/x");
  expect(R::LoadMusic("x"), "Music/x");
  expect(R::LoadMusic("x", 2), "Music/Mainland2/x");
}

TEST_F(Resources, TheCacheHoldsOneKindToAPathUntilItIsReleased) {
  // A weak reference keeps nothing alive, so it shows when the cache lets go.
  const std::weak_ptr<const Template> first = ResourceManager::LoadItem("Row");
  // The path is already held as a Template, so Bytes are refused and the held template stays.
  EXPECT_EQ(ResourceManager::Load<Bytes>(row_path), nullptr);
  EXPECT_EQ(ResourceManager::LoadItem("Row"), first.lock());

  ResourceManager::UnloadUnusedAssets();
  EXPECT_TRUE(first.expired());
  EXPECT_NE(ResourceManager::LoadItem("Row"), nullptr);

  ResourceManager::Unload(std::array{row_path, std::string("not cached")});
  EXPECT_NE(ResourceManager::Load<Bytes>(row_path), nullptr);
}

TEST_F(Resources, APictureIsDecodedFromBytesOrRefused) {
  using namespace std::string_view_literals;
  // The data holds zero bytes, at the first of which a plain C string would end.
  WriteAsset("Pack/ExcelData/dot", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\3\0\0\0\2\x08\6\0\0\0"sv);
  const AssetRef<Sprite> dot = ResourceManager::LoadTextureByBytes("Pack/ExcelData/dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->size, Vec2(3, 2));
  EXPECT_EQ(ResourceManager::LoadTextureByBytes(row_path), nullptr);
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(row_path)));
}

TEST_F(Resources, AnAsynchronousLoadAnswersLaterUnlessCachedAndNeverWhenStopped) {
  int answers = 0;
  const auto load = [&] {
    ResourceManager::LoadAsync<Template>(row_path, [&](const std::string& path, auto asset) {
      EXPECT_EQ(asset->path, path);
      ++answers;
    });
  };
  load();
  ResourceManager::UnLoadAsync();
  Step(2);
  load();
  EXPECT_EQ(answers, 0);
  Step();
  EXPECT_EQ(answers, 1);
  // The asset is cached by now, so the call-back runs inside the call, without a step.
  load();
  EXPECT_EQ(answers, 2);
}

TEST_F(Resources, RowsAreReusedAndTheSurplusHidden) {
  Node& list = Root().AddChild("list");
  std::vector<Label*> rows;
  const auto show = [&](const std::vector<std::string>& texts) {
    // The rows vector lasts between calls: two labels are made, one is hidden, then both are
    // reused and a third added, which leaves three children.
    ShowRows(rows, list, texts, &Label::SetText, "Row");
    std::string shown;
    for (Label* row : list.Collect<Label>(Node::Among::kActive)) shown += row->Text();
    return shown;
  };
  EXPECT_EQ(show({"a", "b"}), "ab");
  EXPECT_EQ(show({"c"}), "c");
  EXPECT_EQ(show({"d", "e", "f"}), "def");
  EXPECT_EQ(list.ChildCount(), 3);
}

TEST_F(Resources, APoolHandsOutItsOldestFreeCopyAndTakesBackOnlyItsOwn) {
  PoolPrefab& pool = MakePool();
  const auto spawn = [&] { return pool.DoSpawnEffect("Puff", Root(), {5, 6}, 0); };
  Node* first = spawn();
  Node* second = spawn();
  Node* renamed = spawn();
  second->SetScale(Vec2(3));
  renamed->SetName("Other");
  // Returning second twice must free it only once, or the third spawn below would hand it out
  // again. The renamed copy is not taken back.
  for (Node* copy : {second, first, second, renamed}) pool.DoDeSpawn(copy);
  EXPECT_EQ(first->Parent()->Name(), "PoolRoot(PoolPrefab)");
  EXPECT_FALSE(first->IsActive());
  EXPECT_TRUE(renamed->IsVisible());

  // second was returned before first, so it comes out first.
  EXPECT_EQ(spawn(), second);
  EXPECT_TRUE(second->IsVisible());
  EXPECT_EQ(second->Scale(), Vec2(1));
  EXPECT_EQ(second->WorldPosition(), Vec2(5, 6));
  EXPECT_EQ(spawn(), first);
  EXPECT_THAT(spawn(), testing::Not(testing::AnyOf(first, second, renamed)));

  pool.DoDeSpawn(first);
  pool.Clear();
  EXPECT_TRUE(first->IsExpired() && second->IsExpired());
}

TEST_F(Resources, APoolParksActiveCopiesAndOutlivesTheScene) {
  PoolPrefab& pool = MakePool();
  Node* used = pool.DoSpawnEffect("Puff", Root(), {}, 0);
  const Handle<Node> lost = pool.DoSpawnEffect("Puff", Root(), {}, 1);
  // With false the copy is not made inactive but parked far off, and the next one parked lies 100
  // further up.
  pool.Despwan(used, false);
  EXPECT_TRUE(used->IsVisible());
  EXPECT_EQ(used->WorldPosition(), Vec2(0, 10'100));
  EXPECT_EQ(pool.addDisPool("Puff", "", false)->WorldPosition(), Vec2(0, 10'200));
  pool.AddDisPools("Row", ResourceManager::kItemFolder, 2);

  ChangeScene();
  Wait(1);
  EXPECT_FALSE(lost);
  EXPECT_NE(pool.DoSpawnItem<Label>("Row", Root(), {}, 0), nullptr);
  // The pool's root holds two Puffs and two Rows, less the Row just spawned: 3.
  EXPECT_EQ(used->Parent()->ChildCount(), 3);
}

TEST_F(Resources, ACopyReturnsByItselfButNotOnTheTimeOfAnEarlierUse) {
  PoolPrefab& pool = MakePool();
  Node* copy = pool.DoSpawnEffect("Puff", Root(), {}, 1);
  pool.DoDeSpawn(copy);
  // It must be the same copy, or the first use's time of 1 second could not wrongly end this one.
  ASSERT_EQ(pool.DoSpawnEffect("Puff", Root(), {}, 2), copy);
  Wait(1.5);
  EXPECT_TRUE(copy->IsActive());
  Wait(0.5);
  EXPECT_FALSE(copy->IsActive());
}

TEST_F(Resources, APoolReportsAMissingTemplateAndTriesAgain) {
  PoolPrefab& pool = MakePool();
  EXPECT_EQ(pool.DoSpawnEffect("Row", Root(), {}, 1), nullptr);
  EXPECT_THAT(TakeProblems(), testing::Contains(HasSubstr("：Row的")));
  EXPECT_NE(pool.DoSpawnItem<Label>("Row", Root(), {}, 0), nullptr);
}

}  // namespace
}  // namespace deepworks::test
