// The rigs and portraits against the names that the tables give and the workers build from them.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "data/local_model.h"
#include "data/rows.h"
#include "data/types.h"
#include "driver/driver.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/template.h"
#include "support/temp_folder.h"

namespace deepworks {
namespace {

using Names = std::vector<std::string>;
// Template markup, by the name of the skin or portrait that it shows.
using Exhibits = std::map<std::string, std::string>;

// The figure in each animation at once, at the moment when it blinks and the sparks fly.
void AddFigure(Exhibits& exhibits, std::string_view rig, const std::string& skin,
               const Names& animations) {
  std::string markup;
  for (const std::string& animation : animations) {
    // Speed 0 holds the figure at its phase, so the picture does not depend on when it is taken.
    markup += fmt::format(
        R"(<skeleton rig="Skeleton/{}" skin="{}" animation="{}" scale="26" phase="0.61" speed="0"/>)",
        rig, skin, animation);
  }
  // Cards that share a skin end up in one entry, so a skin used twice in the tables is not
  // reported as a double of itself.
  exhibits["skin " + skin] = markup;
}

void AddPortrait(Exhibits& exhibits, const std::string& sprite) {
  // The prefix keeps a portrait apart from a skin of the same name.
  exhibits["portrait " + sprite] = fmt::format(R"(<image sprite="{}"/>)", sprite);
}

void AddCard(Exhibits& exhibits, const RoleCard_Item& card) {
  AddPortrait(exhibits, card.Icon);
  const Names plain = {card.SkeletonIdle, card.SkeletonWalkForward, card.SkeletonWalkReverse,
                       card.SkeletonWork};
  const auto actor = static_cast<ActorType>(card.Actor);
  if (actor != ActorType::ElevatorWorker) {
    return AddFigure(exhibits, actor == ActorType::MiningArea ? "Digger" : "Porter",
                     card.SkeletonSkin, plain);
  }
  // The lift's skins come in two versions with "a" or "b" added to the name. Each is shown in six
  // animations: the four plain ones, then idle and work with the same letter added.
  for (const char* way : {"a", "b"}) {
    Names animations = plain;
    animations.insert(animations.end(), {card.SkeletonIdle + way, card.SkeletonWork + way});
    AddFigure(exhibits, "Lift", card.SkeletonSkin + way, animations);
  }
}

Exhibits ExhibitsOfTheTables(AssetStore& assets) {
  // The tables are read through the game's own asset store, so the names come from the data that
  // the game uses.
  LocalModelManager tables{[&](const std::string& path) { return assets.Load<Bytes>(path); }};
  Exhibits exhibits;
  for (const auto& card : tables.GetModelInstance<LocalModel<RoleCard_Item>>().GetAllElements()) {
    AddCard(exhibits, card);
  }
  for (const auto& manager :
       tables.GetModelInstance<LocalModel<Administrators_Item>>().GetAllElements()) {
    AddPortrait(exhibits, manager.Icon);
    AddFigure(exhibits, "Manager", manager.SkeletonSkin, {"idle"});
  }
  return exhibits;
}

TEST(FiguresTest, EverySkinAnimationAndPortraitIsDrawnAndNoTwoLookAlike) {
  // Declared before the game, so it is destroyed after it, and the files outlast the engine that
  // reads them.
  const test::TempFolder folder;
  // The game starts in this scene, so it must be written before the driver is created. Having
  // nothing in it, it adds nothing to the pictures.
  folder.Write("assets/templates/scenes/Empty.xml", "<node/>");
  driver::Driver game(
      {.devices = {.data_folder = folder.Path(), .size = {135, 240}},
       .game = {.scene = "Scene/Empty", .asset_overlays = {folder.Path() / "assets"}}});
  game.Step();
  AssetStore& assets = game.GetEngine().Assets();

  int shots = 0;
  // Writes the markup as a template, draws it alone and returns the bytes of the PNG, so two
  // pictures are equal just when their files are.
  const auto picture_of = [&](std::string_view markup) {
    // A new name for each shot makes every load ask for a path that has not been loaded before.
    const std::string scene = fmt::format("Exhibit{}", ++shots);
    folder.Write(fmt::format("assets/templates/scenes/{}.xml", scene),
                 fmt::format(R"(<layer anchor="fill">{}</layer>)", markup));
    Node& shown = assets.Load<Template>("Scene/" + scene)->Instantiate(game.GetEngine().Root());
    game.Step();
    game.Shot(folder.Path() / "shot.png");
    // Without this the exhibit would still be in the next picture.
    shown.SetActive(false);
    return folder.Read("shot.png");
  };

  const Exhibits exhibits = ExhibitsOfTheTables(assets);
  ASSERT_FALSE(exhibits.empty());
  // The empty picture goes in first, so an exhibit that draws nothing fails to be inserted, just
  // like a double.
  std::set<std::string> pictures = {picture_of("")};
  for (const auto& [name, markup] : exhibits) {
    EXPECT_TRUE(pictures.insert(picture_of(markup)).second) << name << " is blank or a double";
    EXPECT_THAT(game.Problems(), testing::IsEmpty()) << name;
  }

  for (const char* starter : {"Farmer_1_1", "Haulier_1_1", "Transporter_1_1"}) {
    // Here the picture must be in the set already, as the same portrait was drawn from a card.
    EXPECT_TRUE(pictures.contains(picture_of(fmt::format(R"(<image sprite="{}"/>)", starter))))
        << starter << " should be a card's portrait";
  }
  EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace deepworks
