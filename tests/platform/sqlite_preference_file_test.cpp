/*
 * Runs the SQLite-backed preference file against real files in a temporary folder. Constructing
 * the object stands for one launch of the game, so what passes from one launch to the next goes
 * through that folder alone. The tests commit changes, then damage files, fill the disk, kill the
 * process or take away permissions, and launch again. They check what is loaded, which copies and
 * set-aside files lie in the folder, and what was logged or thrown.
 */
#include "platform/storage/sqlite_preference_file.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <limits>

#include "support/captured_log.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace test = deepworks::test;
namespace fs = std::filesystem;
using namespace std::string_literals;
using Values = engine::StringMap<engine::PreferenceValue>;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SqlitePreferenceFileTest : public testing::Test {
 protected:
  // A result that is not kept is destroyed at the end of its statement, which lets the next launch
  // open the folder. Keeping one while starting another is refused, as a test below shows.
  SqlitePreferenceFile Start() { return SqlitePreferenceFile(folder_.Path()); }

  // What a game would load from that copy.
  Values LoadCopy(std::string_view name) {
    const test::TempFolder other;
    // Written under the main name in a folder of its own, the copy is loaded the way a game loads
    // its preferences, and the folder under test is not touched.
    other.Write("preferences.db", folder_.Read(name));
    return SqlitePreferenceFile(other.Path()).Load();
  }

  test::TempFolder folder_;
  test::CapturedLog log_;
};

TEST_F(SqlitePreferenceFileTest, KeepsEveryKindExactlyAndDeletes) {
  // Each value could come back as something else: 3.0f as an integer, "007" as the number 7, and
  // the last one cut at its zero byte or changed at 0xff, which is not UTF-8. The last key would
  // end the statement early if it were pasted into the SQL.
  const Values values{
      {"least", std::numeric_limits<std::int32_t>::min()}, {"whole float", 3.0f}, {"tenth", 0.1f},
      {"endless", std::numeric_limits<float>::infinity()}, {"digits", "007"s},    {"empty", ""s},
      {"'; DROP TABLE preferences; --", "a\0b\xff"s}};
  // "digits" is first stored as an integer, so the second commit has to replace the kind as well
  // as the value.
  Start().Commit({{"gone", 1}, {"digits", 7}});
  engine::PreferenceChanges changes(values.begin(), values.end());
  // A change without a value deletes the key.
  changes["gone"] = std::nullopt;
  Start().Commit(changes);

  EXPECT_EQ(Start().Load(), values);
  EXPECT_THAT(engine::TakeProblems(), testing::IsEmpty());
}

TEST_F(SqlitePreferenceFileTest, AFailedCommitStoresNothingAndALaterOneSucceeds) {
  // The small change to "gold" travels with 200,000 bytes, four times the figure given to the full
  // disk, so the commit fails as a whole.
  const engine::PreferenceChanges purchase{{"gold", 0}, {"levels", std::string(200'000, 'x')}};
  {
    auto file = Start();
    file.Commit({{"gold", 100}});
    {
      // The disk is full only within this block, so the same object can try the same commit again
      // afterwards.
      const test::FullDisk full(50'000);
      EXPECT_THROW(file.Commit(purchase), std::runtime_error);
    }
    // Had "gold" been stored by itself, the player would have paid without getting the levels.
    EXPECT_EQ(file.Load(), (Values{{"gold", 100}}));
    file.Commit(purchase);
  }
  EXPECT_EQ(Start().Load().size(), 2u);
}

TEST_F(SqlitePreferenceFileTest, StartsOnAFullDiskWithoutHarmingTheLastGoodCopy) {
  Start().Commit({{"gold", 1}});
  // This launch copies the state it finds, gold 1, to the last good copy before it commits gold 2.
  // The two files now differ, so the checks below can tell them apart.
  Start().Commit({{"gold", 2}});
  {
    const test::FullDisk full(100);
    EXPECT_EQ(Start().Load(), (Values{{"gold", 2}}));
  }
  EXPECT_THAT(log_.lines, Contains(HasSubstr("No copy")));
  // A copy that was begun over the old one and broken off would have ruined it.
  EXPECT_EQ(LoadCopy("preferences.last-good.db"), (Values{{"gold", 1}}));
}

TEST_F(SqlitePreferenceFileTest, RefusesASecondGameUntilTheFirstIsKilled) {
  {
    // Held until the block ends; otherwise the child process below would be refused as well.
    const auto first = Start();
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another game")));
  }
  // The child process dies without running destructors, so the commit must already be on disk and
  // the folder must be free for the next launch.
  EXPECT_EXIT(
      {
        auto file = Start();
        file.Commit({{"gold", 5}});
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");

  EXPECT_EQ(Start().Load(), (Values{{"gold", 5}}));
  // The launch just above made this copy, so a commit that outlived the kill also counts as a good
  // state.
  EXPECT_EQ(LoadCopy("preferences.last-good.db"), (Values{{"gold", 5}}));
}

TEST_F(SqlitePreferenceFileTest, SetsADamagedFileAsideAndUsesTheLastGoodCopy) {
  constexpr std::size_t kPage = 4096;
  // In order: foreign text, an empty file, the second half cut off, the last page but one
  // overwritten, and a header byte. SQLite treats a file with more than 2 in byte 18 as read-only.
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes = "This is no database."; },
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes.replace(bytes.size() - 2 * kPage, kPage, kPage, '\x7f'); },
      [](std::string& bytes) { bytes[18] = 9; },  // The version that may write the file.
  };
  // A value longer than five pages makes sure that there are pages near the end to overwrite.
  const Values good{{"gold", 1}, {"levels", std::string(5 * kPage, 'x')}};
  Start().Commit({good.begin(), good.end()});

  int number = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++number);
    // Leaves gold 2 in the main file and gold 1 in the copy, so loading the good values proves
    // that the copy was used. It also works on the file restored in the round before.
    Start().Commit({{"gold", 2}});
    std::string bytes = folder_.Read("preferences.db");
    damage(bytes);
    folder_.Write("preferences.db", bytes);
    log_.lines.clear();

    auto file = Start();
    // Compared inside EXPECT_TRUE so that a failure does not print 20,000 letters.
    EXPECT_TRUE(file.Load() == good);
    EXPECT_EQ(
        file.SetAsideGame(),
        (engine::SetAside{
            .file = (folder_.Path() / fmt::format("preferences.damaged-{}.db", number)).string(),
            .copy_loaded = true}));
    // The damaged file is kept byte for byte, under the next free number.
    EXPECT_TRUE(folder_.Read(fmt::format("preferences.damaged-{}.db", number)) == bytes);
    EXPECT_THAT(log_.lines, testing::ElementsAre(HasSubstr("damaged"), HasSubstr("last good")));
  }
}

TEST_F(SqlitePreferenceFileTest, StartsAfreshWhenTheCopyIsDamagedToo) {
  folder_.Write("preferences.db", "rubbish");
  folder_.Write("preferences.last-good.db", "more rubbish");
  {
    auto file = Start();
    // Only the main file is named, and copy_loaded keeps its default, although the damaged copy is
    // set aside too, as number 2.
    EXPECT_EQ(file.SetAsideGame(),
              engine::SetAside{.file = (folder_.Path() / "preferences.damaged-1.db").string()});
    file.Commit({{"gold", 1}});
  }

  EXPECT_EQ(Start().Load(), (Values{{"gold", 1}}));
  EXPECT_EQ(folder_.Read("preferences.damaged-1.db"), "rubbish");
  EXPECT_EQ(folder_.Read("preferences.damaged-2.db"), "more rubbish");
}

TEST_F(SqlitePreferenceFileTest, KeepsTheEarliestStartCopiesAndTheLatest) {
  constexpr int kStarts = SqlitePreferenceFile::kMostCopies + 3;
  Start().Commit({{"start", 0}});
  for (int start = 1; start <= kStarts; ++start) {
    auto file = Start();
    file.Commit({{"start", start}});
    file.KeepStartCopy();
    // The second call in one launch must add nothing, or kept-2 would hold start 0 again. Both
    // calls come after the commit, yet the copy holds the state from before it: launch 1 keeps
    // start 0.
    file.KeepStartCopy();
  }
  EXPECT_EQ(LoadCopy("preferences.kept-1.db"), (Values{{"start", 0}}));
  EXPECT_EQ(LoadCopy("preferences.kept-2.db"), (Values{{"start", 1}}));
  // The last number is written over by each later launch, so it ends with what the last launch
  // found, the commit of the one before.
  EXPECT_EQ(LoadCopy("preferences.kept-5.db"), (Values{{"start", kStarts - 1}}));
  EXPECT_FALSE(fs::exists(folder_.Path() / "preferences.kept-6.db"));
}

TEST_F(SqlitePreferenceFileTest, KeepsTheEarliestDamagedFilesAndTheLatest) {
  constexpr int kStarts = SqlitePreferenceFile::kMostCopies + 2;
  for (int start = 1; start <= kStarts; ++start) {
    folder_.Write("preferences.db", fmt::format("damage {}", start));
    // Starting is enough to set the damaged file aside; nothing needs to be loaded.
    Start();
  }
  for (int number = 1; number < SqlitePreferenceFile::kMostCopies; ++number) {
    EXPECT_EQ(folder_.Read(fmt::format("preferences.damaged-{}.db", number)),
              fmt::format("damage {}", number));
  }
  EXPECT_EQ(folder_.Read("preferences.damaged-5.db"), fmt::format("damage {}", kStarts));
  EXPECT_FALSE(fs::exists(folder_.Path() / "preferences.damaged-6.db"));
}

TEST_F(SqlitePreferenceFileTest, LeavesOutAnEntryOfNoKnownKindAlone) {
  Start().Commit({{"gold", 1}});
  // Plain SQL gets past the checks of the class. The values are too large for a float, too large
  // for 32 bits, and two blobs, one of them under a name of a million letters.
  sqlite::Database(folder_.Path() / "preferences.db")
      .Execute(
          "INSERT INTO preferences VALUES ('big', 1e300), ('long', 1 << 40), ('raw', x'00'), "
          "(printf('%.*c', 1000000, 'k'), x'00')");

  EXPECT_EQ(Start().Load(), (Values{{"gold", 1}}));
  EXPECT_EQ(engine::TakeProblems().size(), 4u);
  // The name of a million letters must be shortened before it is logged.
  EXPECT_THAT(log_.lines, testing::Each(testing::SizeIs(testing::Lt(200))));
  // Nobody asked for this copy here: leaving entries out is reason enough to keep the file as it
  // was found.
  EXPECT_TRUE(fs::exists(folder_.Path() / "preferences.kept-1.db"));
}

TEST_F(SqlitePreferenceFileTest, AReadOnlyFolderGivesOneClearError) {
  constexpr uid_t kNobody = 65534;
  Start().Commit({{"gold", 1}});
  log_.lines.clear();
  // Done before the user is switched, since only the owner or the superuser may change the
  // permissions.
  fs::permissions(folder_.Path(), fs::perms(0555));
  // Permissions do not bind the superuser.
  const bool was_superuser = geteuid() == 0 && seteuid(kNobody) == 0;

  // A plain string has to match the whole message, not a part of it.
  EXPECT_THAT([&] { Start(); },
              ThrowsMessage<std::runtime_error>("Cannot write to " + folder_.Path().string() +
                                                ": Permission denied"));
  EXPECT_THAT(log_.lines, testing::IsEmpty());

  // The superuser's rights must come back first, as the other user could neither change the folder
  // nor clear it away. For an ordinary user nothing was switched.
  ASSERT_TRUE(!was_superuser || seteuid(0) == 0);
  fs::permissions(folder_.Path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace platform
