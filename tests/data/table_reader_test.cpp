/*
 * Checks how table bytes are decoded and what is kept of a file that is damaged, empty or missing.
 * TableReader takes cells one after another, so reads must follow the order of the bytes. The
 * models on top get their bytes from a loader function, which the fixture replaces with one that
 * serves text from memory and counts its calls, while an observer collects the log lines to
 * compare.
 */
#include "data/table_reader.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "data/local_model.h"
#include "engine/core/log.h"

namespace deepworks {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(TableReader, ReadsEveryKindOfCellBigEndian) {
  const std::string bytes =
      "\xFF\xFE"
      "\x80\0\0\1"
      "\0\0\0\1\0\0\0\2"
      "\x3F\xC0\0\0"
      "\xC0\x04\0\0\0\0\0\0"
      "\0\1\0\2"
      "\0\0\0\0\0\0\0\3"
      "\0\2\0\5\xE7\x9F\xBF"
      "\1"s;
  // The s suffix above keeps the zero bytes, at which a plain literal would end.
  TableReader reader(bytes);
  EXPECT_EQ(reader.readShort(), -2);
  EXPECT_EQ(reader.readInt(), -2147483647);
  EXPECT_EQ(reader.readLong(), 0x1'0000'0002);
  EXPECT_EQ(reader.readFloat(), 1.5f);
  EXPECT_EQ(reader.readDouble(), -2.5);
  // A flag takes two bytes, and 2 reads as false.
  EXPECT_TRUE(reader.readBool());
  EXPECT_FALSE(reader.readBool());
  // Each stored unit counts as 10000, so 3 adds 30000 to 621355968000000000.
  EXPECT_EQ(reader.readDate(), 621355968000030000);
  EXPECT_EQ(reader.readLocalString(), "");
  // A string's length includes its own two bytes: 5 leaves three for the text, and 2 is the empty
  // string.
  EXPECT_EQ(reader.readCommonString(), "矿");
  EXPECT_THROW(reader.readShort(), std::out_of_range);
}

class LocalModelTest : public testing::Test {
 protected:
  LocalModelTest() {
    engine::ObserveLog([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  ~LocalModelTest() override {
    // The observer writes to log, so it must be removed before the members are destroyed.
    engine::ObserveLog({});
    engine::TakeProblems();
  }

  TableLoader Serve(const std::string& bytes) {
    // The bytes are captured by value, so the loader outlives the argument.
    return [this, bytes](const std::string&) {
      ++loads;
      auto file = std::make_shared<engine::Bytes>();
      file->data = bytes;
      return file;
    };
  }

  // Two rows with key 7, whose length fields are wrong.
  const std::string first = "\0\0\0\0\0\7\0\3a\0\3b"s;
  // Each row takes 12 bytes, yet the lengths say 0 and 32767. Rows are found by reading cell after
  // cell, so both still load.
  const std::string second = "\x7F\xFF\0\0\0\7\0\3c\0\3d"s;
  std::vector<std::string> log;
  int loads = 0;
};

TEST_F(LocalModelTest, KeepsTheRowsBeforeAnyDamage) {
  struct Case {
    std::string_view what;
    std::string bytes;
    std::vector<std::string> rows;
    bool complete;
    std::size_t log_lines;
  };
  // The cut file claims 2130706432 rows, too many to reserve room for in advance. In the last case
  // a length of 256 gives an empty string and reading goes on right behind it, so the next length
  // is 24832 and also fails. The second row then starts two bytes early and runs out of bytes,
  // which makes the third log line.
  const Case cases[] = {
      {"sound", "\0\0\0\2"s + first + second, {"a/b", "c/d"}, true, 0},
      {"bytes after the rows", "\0\0\0\1"s + first + second, {"a/b"}, true, 0},
      {"no rows", "\0\0\0\0"s + first, {}, true, 0},
      {"negative count", "\xFF\0\0\1"s + first, {}, true, 0},
      {"no count", "\0\0\1"s, {}, false, 1},
      {"cut in an integer", "\x7F\0\0\0"s + first + second.substr(0, 4), {"a/b"}, false, 1},
      {"string length below 2", "\0\0\0\2\0\0\0\0\0\7\0\1\0\3b"s + second, {"/b", "c/d"}, true, 1},
      {"string beyond the end", "\0\0\0\2\0\0\0\0\0\7\1\0a\0\3b"s + second, {"/"}, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    const Item_ItemModel model(Serve(c.bytes));
    std::vector<std::string> rows;
    for (const Item_Item& row : model.GetAllElements()) rows.push_back(row.Name + "/" + row.Icon);
    EXPECT_THAT(rows, ElementsAreArray(c.rows));
    EXPECT_EQ(model.IsComplete(), c.complete);
    EXPECT_EQ(log.size(), c.log_lines);
  }
}

TEST_F(LocalModelTest, AMissingOrEmptyFileIsAnErrorAndAnEmptyTable) {
  EXPECT_TRUE(Mine_ItemModel([](const std::string&) { return nullptr; }).GetAllElements().empty());
  EXPECT_FALSE(Item_ItemModel(Serve("")).IsComplete());
  EXPECT_THAT(log, ElementsAre("Config file:Pack/ExcelData/Mine_Item not Find",
                               "Config file:Pack/ExcelData/Item_Item not Find"));
}

TEST_F(LocalModelTest, AKeyGivesItsLastRowAndATableIsReadOnce) {
  LocalModelManager tables(Serve("\0\0\0\2"s + first + second));
  const auto& model = tables.GetModelInstance<Item_ItemModel>();
  EXPECT_EQ(&tables.GetModelInstance<Item_ItemModel>(), &model);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(model.GetElementById(7), &model.GetAllElements()[1]);
  EXPECT_EQ(model.GetElementById(8), nullptr);
  // The repeated key 7 is not logged, only the failed search for 8.
  EXPECT_THAT(log,
              ElementsAre("LocalModels.ModelImpl.Item_ItemModelImpl find element Error key = 8"));
}

TEST(Rows, OnlyTheLiftsLevelsLackAWorkerCount) {
  struct Names : ColumnVisitor {
    void Integer(std::string_view name, int&) override { text += fmt::format(" {}", name); }
    void Float(std::string_view name, float&) override { text += fmt::format(" {}.", name); }
    void String(std::string_view name, std::string&) override { text += fmt::format(" {}$", name); }
    std::string text;
  };
  // The row is a copy because Columns hands out references through which its cells can be changed.
  const auto columns = [](auto row) {
    Names names;
    row.Columns(names);
    return names.text;
  };
  // A dot marks a float and a dollar sign a string, so one text compares names, types and order.
  EXPECT_EQ(columns(ElevatorWorker_Item()),
            " Level WorkerAbility$ MoveSpeed. Diamond LevelUpSpend$");
  EXPECT_EQ(columns(MineWorker_Item()),
            " Level WorkerAbility$ WorkerCount MoveSpeed. Diamond LevelUpSpend$");
}

}  // namespace
}  // namespace deepworks
