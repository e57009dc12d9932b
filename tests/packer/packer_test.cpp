/*
 * Checks how the packer turns tables, texts and level curves into the binary tables and headers
 * that the game uses, and how it refuses faulty sources. The fixture loads the game's own sources
 * afresh for each test, which changes a file or a cell and calls Pack. The result holds either the
 * tables or a list of refusals, each with the file and line at fault. Some tests read a table back
 * through the game's own LocalModel, which checks the packer against its reader.
 */
#include "packer/packer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

#include "data/local_model.h"
#include "packer/csv.h"
#include "support/temp_folder.h"

namespace packer {
namespace {

using namespace deepworks;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Starts from the game's own sources, which each test then changes.
class PackerTest : public testing::Test {
 protected:
  // The rows of a packed table, as the game reads them.
  template <typename Row>
  static std::vector<Row> Unpack(const Packed& packed) {
    // The loader gives this one file whatever path the model asks for. If Pack refused the sources
    // there are no tables, and at() throws.
    auto file = std::make_shared<engine::Bytes>();
    file->data = packed.tables.at(std::string(Row::data_file));
    const LocalModel<Row> model([&](const std::string&) { return file; });
    EXPECT_TRUE(model.IsComplete());
    return model.GetAllElements();
  }

  // Rewrites a table without its comments and with one cell changed. Line 1 is the header.
  void SetCell(const std::string& file, int line, std::string_view column, std::string_view text) {
    Sources sources(files);
    std::vector<Record> records = ReadCsv(sources, file);
    const std::vector<std::string>& header = records.at(0).cells;
    records.at(line - 1).cells.at(std::ranges::find(header, column) - header.begin()) = text;
    files[file].clear();
    for (const Record& record : records) {
      // Every cell is quoted, so a new text such as "1,99" stays one cell. It must hold no quote
      // of its own, as none is doubled here.
      files[file] += fmt::format("\"{}\"\n", fmt::join(record.cells, "\",\""));
    }
  }

  Files files = LoadSources(SOURCE_ASSET_DIR);
};

TEST_F(PackerTest, PacksTheGamesSources) {
  const Packed packed = Pack(files);
  ASSERT_THAT(packed.refusals, IsEmpty());
  EXPECT_EQ(packed.tables.size(), 22);
}

TEST_F(PackerTest, WritesCellsInTheRowsOrderWhateverTheFilesOrder) {
  // The input joins a byte order mark, both kinds of line end, a blank line, comments, and a
  // quoted cell with a comma, a quote and a line that begins with #, which is no comment there.
  files["tables/item_item.csv"] =
      "\xEF\xBB\xBF# A \"comment\r\nIcon,ID,Name\r\n\r\n"
      "c,4003,\"a,\"\"\n#\"\r\n,4004,\n# Another.\n,4005,\xC3\xA9";
  using namespace std::string_literals;
  // After the number of rows comes each row's length, then the ID, Name and Icon in that order,
  // though the file has Icon first. A text's length counts its own two bytes: the five of the
  // first name give 7 and "c" gives 3. With 4 for the ID the row has 14, which is 16 in octal. The
  // suffix keeps the zero bytes.
  EXPECT_EQ(Pack(files).tables.at("Item_Item"),
            "\0\0\0\3"
            "\0\16\0\0\x0F\xA3\0\7a,\"\n#\0\3c"
            "\0\10\0\0\x0F\xA4\0\2\0\2"
            "\0\12\0\0\x0F\xA5\0\4\xC3\xA9\0\2"s);
}

TEST_F(PackerTest, TextsAreNamedAndUnescaped) {
  // The quotes keep the outer spaces, the file's \n becomes a line break and its double backslash
  // a single one. A # after the equals sign belongs to the text.
  files["texts/english.txt"] +=
      "\n90001 test_2_lines = \" a\\nb\\\\ = ### \"\n90002 test_b = # B\n";
  for (auto& [file, contents] : files) {
    // Each other language needs both texts as well, since a missing translation is refused.
    if (file.starts_with("texts/") && file != "texts/english.txt") {
      contents += "\n# A comment.\r\ntest_2_lines = ### zwei\r\ntest_b = # B\n";
    }
  }
  // A text column takes either a text's name or its id.
  SetCell("tables/mine_item.csv", 2, "Name", "test_b");
  SetCell("tables/mine_item.csv", 3, "Name", "90001");
  const Packed packed = Pack(files);
  ASSERT_THAT(packed.refusals, IsEmpty());

  const std::vector<Language_Item> texts = Unpack<Language_Item>(packed);
  const Language_Item& translated = texts.rbegin()[1];
  EXPECT_EQ(translated.id, 90001);
  EXPECT_EQ(translated.english, " a\nb\\ = ### ");
  EXPECT_EQ(translated.german, "### zwei");
  EXPECT_EQ(texts.back().german, "# B");
  EXPECT_EQ(Unpack<Mine_Item>(packed)[0].Name, 90002);
  EXPECT_EQ(Unpack<Mine_Item>(packed)[1].Name, 90001);
  EXPECT_THAT(packed.headers.at("text_ids.h"), HasSubstr("int kTest2Lines = 90001;"));
}

TEST_F(PackerTest, CurvesClimbThroughStagesAndMilestones) {
  files["tables/curves.csv"] =
      "Table,MaxLevel,FirstCost,FirstAbility,AbilityStep\n"
      "MineWorker_Item,6,10,10,1\nElevatorWorker_Item,1,1,1,0\nWarehouseWorker_Item,1,1,1,0";
  // The stage at level 1 has 0 in Every, so its jump and diamonds of 9 are never given.
  files["tables/curve_stages.csv"] =
      "Table,Level,CostGrowth,AbilityGrowth,WorkerCount,MoveSpeed,AbilityJump,Diamond,Every\n"
      "MineWorker_Item,1,1.26,2,1,2,9,9,0\nMineWorker_Item,3,100,1,2,2.5,3,5,2\n"
      "ElevatorWorker_Item,1,1,1,1,1,1,0,0\nWarehouseWorker_Item,1,1,1,1,1,1,0,0";
  std::vector<std::string> levels;
  for (const MineWorker_Item& row : Unpack<MineWorker_Item>(Pack(files))) {
    levels.push_back(fmt::format("{}: {} x{} at {}, {} diamonds, {}", row.Level, row.WorkerAbility,
                                 row.WorkerCount, row.MoveSpeed, row.Diamond, row.LevelUpSpend));
  }
  // Ability is the last one times the growth plus the step: 10 * 2 + 1 = 21. The second stage
  // starts at level 3 and gives its jump and diamonds there and every 2 levels on: (21 * 1 + 1) *
  // 3 = 66, then 67, then (67 + 1) * 3 = 204. Costs are rounded only in the row: 12.6 is written
  // as 13, but the next is 12.6 * 100 = 1260, not 1300.
  EXPECT_THAT(levels, ElementsAre("1: 10 x1 at 2, 0 diamonds, 10", "2: 21 x1 at 2, 0 diamonds, 13",
                                  "3: 66 x2 at 2.5, 5 diamonds, 1260",
                                  "4: 67 x2 at 2.5, 0 diamonds, 126000",
                                  "5: 204 x2 at 2.5, 5 diamonds, 1.26e+07",
                                  "6: 205 x2 at 2.5, 0 diamonds, 1.26e+09"));
}

TEST_F(PackerTest, RefusesAFaultyCellAndSaysWhere) {
  struct Case {
    std::string_view table;
    int line;
    std::string_view column;
    std::string text;
    std::string_view reason;
    // Where the refusal points, when not at the changed cell.
    std::string_view place = {};
  };
  // One cell is changed per case. Some values lie just past a limit, as 2147483648 is one more
  // than a 32-bit integer holds. Where a changed ID leaves another row or table without its
  // target, the refusal points there.
  const Case cases[] = {
      {"mine_item", 3, "MineLayer", "3.5", "is not a 32-bit integer"},
      {"reset_game_item", 2, "ResetMultiple", "2147483648", "is not a 32-bit integer"},
      {"shop_point", 2, "Price", "1,99", "is not a number"},
      {"mine_item", 3, "UnlockValue", "1e999", "is not a number"},
      {"item_item", 2, "Name", std::string(32766, 'x'), "too long"},
      {"item_item", 1, "Icon", "Picture", "the column is missing"},
      {"item_item", 1, "Icon", "Name", "unknown or repeated", "1: Name"},
      {"mine_item", 2, "Name", "no_such_name", "there is no text"},
      {"mine_item", 2, "Name", "987654", "there is no text"},
      {"shop_item", 3, "ID", "1", "1 is repeated"},
      {"language_config", 3, "EnumIndex", "0", "0 is repeated"},
      {"administrators_item", 2, "ActorType", "3", "3 is not from 0 to 2"},
      {"mine_layer_info_item", 3, "Layer", "1", "must be 2"},
      {"role_card_level_item", 3, "Level", "0", "must be 1"},
      {"science_coin_item", 2, "Level", "1", "must be 0"},
      {"science_coin_item", 2, "ActionRound", "1,x", "malformed list"},
      {"science_coin_item", 2, "ActionRound", "1,16", "Mine_Item has no row 16"},
      {"science_coin_item", 2, "PrepositionID", "9999", "ScienceCoin_Item has no row 9999"},
      {"role_card_level_item", 2, "AdditionalRound", "4", "Mainland_Item has no row 4"},
      {"shop_item", 2, "ItemID", "9", "has no row 9"},
      {"shop_config", 2, "pointID", "99", "Shop_Point has no row 99"},
      {"shop_config", 2, "Reward", "9,5,1,100", "StrengthenItem_Item has no row 9"},
      {"shop_config", 2, "Reward",
       "0,1,1,9;0,1,1,9;0,1,1,9;0,1,1,9;0,1,1,9;0,1,1,9;0,1,1,9;0,1,1,9", "at most 7 rewards"},
      {"box_item_item", 2, "BoxInfo", "1,0,1;0.5,1", "does not have three fields"},
      {"box_item_item", 2, "BoxInfo", "1,4,1", "no card has grade 4"},
      {"box_item_item", 2, "CellCount", "1", "the grades in BoxInfo"},
      {"box_item_item", 2, "BoxDes", "0.5,0,1;0.5,1,1", "the panel shows at most"},
      {"box_item_item", 2, "BoxDes", "1,0,1;1,1,1;1,2,1", "the panel shows at most"},
      {"box_item_item", 2, "ID", "2999", "BoxItem_Item has no row 2001", ": ID"},
      {"strengthen_item_item", 2, "ID", "3999", "has no row 3001", ": ID"},
      {"shop_config", 2, "ID", "99", "Shop_Config has no row 1", ": ID"},
      {"box_item_result_item", 2, "ID", "1", "has no row 1000", ": ID"},
      {"box_item_result_item", 2, "BoxInfo", "9,1", "RoleCard_Item has no row 9"},
      {"role_card_item", 2, "Actor", "1", "at most 10 cards", ": Actor"},
      {"mine_item", 2, "ID", "2", "must be 1"},
      {"mine_item", 7, "UseCurrency", "1", "on continent 2"},
      {"mine_item", 2, "MineLayer", "999", "MineLayerInfo_Item has no row 999"},
      {"mainland_item", 2, "MineID", "1,2,3,5,4", "must be \"1,2,3,4,5\""},
      {"explore_item", 2, "RewardWeight", "1,0,1,1,2;", "malformed list"},
      {"explore_item", 2, "RewardItem", "1,0,1|1,0,1|1,0,1|1,0,1|1,0,1|1,0,1|1,0,1|2,-1,1",
       "reward 8 has nothing to be drawn from", "2: RewardWeight"},
      {"curves", 2, "Table", "Nobody", "no such level table"},
      {"curves", 2, "FirstAbility", "0.4", "at least 1"},
      {"curve_stages", 2, "Level", "2", "must start at level 1"},
      {"curve_stages", 2, "WorkerCount", "6", "from 1 to 5"},
      {"curve_stages", 2, "AbilityGrowth", "0.1", "level 2 does not raise the ability"},
      {"curve_stages", 2, "CostGrowth", "1e100", "level 3 passes 1e+180"},
  };
  const Files sound = files;
  for (const Case& c : cases) {
    // Each case starts from the sound sources, so no earlier fault is left in them.
    files = sound;
    const std::string file = fmt::format("tables/{}.csv", c.table);
    SetCell(file, c.line, c.column, c.text);
    const std::string place =
        c.place.empty() ? fmt::format(":{}: {}:", c.line, c.column) : std::string(c.place);
    const Packed packed = Pack(files);
    // One wrong cell may cause several refusals; the expected one has to be among them.
    EXPECT_THAT(packed.refusals,
                Contains(testing::AllOf(StartsWith(file), HasSubstr(place), HasSubstr(c.reason))));
    // A single refusal is enough to hold back all tables.
    EXPECT_THAT(packed.tables, IsEmpty());
  }
}

TEST_F(PackerTest, RefusesAFaultyFileAndSaysWhere) {
  const std::string items = "tables/item_item.csv";
  const std::string english = "texts/english.txt";
  const std::string korean = "texts/korean.txt";
  const std::array<std::string, 3> cases[] = {
      {items, "ID,Name,Icon\n", ":1: the table has no rows"},
      {items, "# c\nID,Name,Icon\n1,\"a\nb\",c\n2,a", ":5: the row has 2 cells and the header 3"},
      {items, "ID,Name,Icon\n1,\"a,c\n", ":2: Name: a quote is out of place"},
      {items, "ID,Name,Icon\n1,a,c\"\n", ":2: Icon: a quote is out of place"},
      {items, "ID,Name,Icon\n1,caf\xE9,c\n", ":2: the line is not UTF-8"},
      {english, "1 a", ":1: the line has no \"=\""},
      {english, "1 Big = a", ":1: 1 Big: expected an id and a lower-case name"},
      {english, "1 a = a\n\n1 b = b", ":3: b: the id is repeated"},
      {english, "1 a_1 = a\n2 a1 = b", ":2: a1: the name is repeated"},
      {english, "1 a = a\\tb", ":1: 1 a: a backslash"},
      {korean, "no_such_name = a", ":1: no_such_name: there is no such English text"},
      {korean, "test_text = XXX YYY {0}",
       ":1: test_text: the placeholders must be [XXX YYY ZZZ {0}]"},
      {korean, "test_text = XXXYYY{0}\ntest_text = {0}YYYXXX", ":2: test_text: the name is rep"},
      {korean, "# c\nlack_of_gold = a\n# c", ":3: test_text: the translation is missing"},
      {korean, "", ":1: lack_of_gold: the translation is missing"},
  };
  // This gives the Korean cases a text with four placeholders. Cases that replace the English file
  // do without it.
  files[english] += "\n90001 test_text = XXX of YYY in {0} for ZZZ";
  for (const auto& [file, contents, refusal] : cases) {
    Files changed = files;
    changed[file] = contents;
    EXPECT_THAT(Pack(changed).refusals, Contains(StartsWith(file + refusal)));
  }
  for (const std::string& missing : {items, korean}) {
    // The sources are loaded anew, because the text added above has no translations and would be
    // refused as well.
    Files without = LoadSources(SOURCE_ASSET_DIR);
    without.erase(missing);
    EXPECT_THAT(Pack(without).refusals, ElementsAre(missing + ":1: the file is missing"));
  }
}

TEST_F(PackerTest, RefusesATemplateThatNamesNoText) {
  const test::TempFolder folder;
  folder.Write("templates/views/TestView.xml", R"(<node>
  <label caption="lack_of_gold"/>
  <label caption="no_such_text"/>
  <include template="Kit/Dialog" title="no_such_title"/>
  <repeat what="sound, nothing">
    <label caption="settings_${what}"/>
  </repeat>
  <button><GoldPrompt tip="no_such_tip"/></button>
  <button component="GoldPrompt" tip="lack_of_diamonds"/>
</node>)");
  const std::string view = "templates/views/TestView.xml";
  // A name that an include hands over is refused where the included template uses it, with the
  // view that gave it. In the repeat only settings_nothing is refused, as settings_sound exists.
  // The tip is checked on the component written as an element, and in the attribute form a known
  // name passes.
  EXPECT_THAT(
      Pack(files, {folder.Path(), SOURCE_ASSET_DIR}).refusals,
      testing::UnorderedElementsAre(
          view + ":3: caption: there is no text \"no_such_text\"",
          "templates/kit/Dialog.xml:14: caption: there is no text \"no_such_title\", given by " +
              view,
          view + ":6: caption: there is no text \"settings_nothing\"",
          view + ":8: tip: there is no text \"no_such_tip\""));
  // The game's own templates give no refusal, so the four above come from the test's view.
  EXPECT_THAT(Pack(files, {SOURCE_ASSET_DIR}).refusals, IsEmpty());
}

TEST(WriteFilesTest, TouchesOnlyWhatChanged) {
  const test::TempFolder folder;
  const auto same = folder.Write("same", "1");
  const auto changed = folder.Write("changed", "1");
  // The time is set back an hour so that any rewrite would show, however coarse the file system's
  // clock.
  const auto long_ago = std::filesystem::last_write_time(same) - std::chrono::hours(1);
  std::filesystem::last_write_time(same, long_ago);

  WriteFiles({{"same", "1"}, {"changed", "22"}}, folder.Path());

  EXPECT_EQ(std::filesystem::last_write_time(same), long_ago);
  EXPECT_EQ(std::filesystem::file_size(changed), 2);
  // A missing folder is an error and is not created.
  EXPECT_THROW(WriteFiles({{"no/folder", "1"}}, folder.Path()), std::runtime_error);
}

}  // namespace
}  // namespace packer
