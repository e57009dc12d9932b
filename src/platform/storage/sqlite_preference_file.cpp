/*
 * Opens the preference database and recovers when its file is missing or damaged. The constructor
 * tries the main file, then the last good copy, then an empty table, and whichever opens becomes
 * the start image. That image is written as the new last good copy and, when KeepStartCopy is
 * called, as a numbered copy too. Load and Commit then work on the open database, so neither copy
 * shows later commits unless MarkStart runs again.
 */
#include "platform/storage/sqlite_preference_file.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileName = "preferences.db";
constexpr std::string_view kLastGoodName = "preferences.last-good.db";

// The value has no declared type, so SQLite keeps each in the kind it was given.
constexpr char kCreate[] = "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr char kSelect[] = "SELECT key, value FROM preferences";
constexpr char kStore[] = "REPLACE INTO preferences (key, value) VALUES (?1, ?2)";
constexpr char kErase[] = "DELETE FROM preferences WHERE key = ?1";

// Appends to the name itself, as SQLite does: preferences.db becomes preferences.db-wal.
fs::path JournalOf(fs::path database) { return database += "-wal"; }

std::string ReadFile(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

}  // namespace

SqlitePreferenceFile::SqlitePreferenceFile(const fs::path& folder) : folder_(folder) {
  const bool healthy = fs::exists(folder_.PathOf(kFileName)) && OpenOrSetAside();
  if (!healthy) {
    const bool copy_loaded = OpenLastGoodCopy();
    if (!copy_loaded) OpenEmpty();
    // Set only if some file was damaged, so a missing main file with no copy to load reports
    // nothing.
    if (set_aside_) set_aside_->copy_loaded = copy_loaded;
  }
  MarkStart();
}

void SqlitePreferenceFile::MarkStart() {
  start_image_ = database_->Image();
  WriteStartCopy(kLastGoodName);
}

void SqlitePreferenceFile::Open() {
  RequireWritable(folder_.PathOf(kFileName));
  database_.emplace(folder_.PathOf(kFileName));
  // An emptied file is a sound database to SQLite, but it lacks the table.
  sqlite::Statement(*database_, kSelect).Step();
  // Switching the journal mode writes to the file, so it waits until the check has passed.
  database_->Verify();
  // A commit does not wait for the disk. A power cut may lose the last ones, but only whole.
  database_->Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

// Only Damaged leads to a file being moved. Other failures, such as a full disk, pass through to
// the constructor's caller.
bool SqlitePreferenceFile::OpenOrSetAside() {
  const fs::path file = folder_.PathOf(kFileName);
  try {
    Open();
    return true;
  } catch (const sqlite::Damaged& damage) {
    // The connection must be closed before its file and journal are renamed beneath it.
    database_.reset();
    const fs::path aside = folder_.PathOf(NextCopyName("damaged"));
    fs::rename(file, aside);
    // With the numbers used up, the name may be that of an older damaged file, whose journal does
    // not belong to this one.
    fs::remove(JournalOf(aside));
    if (fs::exists(JournalOf(file))) fs::rename(JournalOf(file), JournalOf(aside));
    engine::LogError("The preference file is damaged ({}) and is kept aside as {}", damage.what(),
                     aside.string());
    // The last good copy can turn out damaged as well. The first file set aside stays the one
    // reported.
    if (!set_aside_) set_aside_ = engine::SetAside{.file = aside.string()};
    return false;
  }
}

bool SqlitePreferenceFile::OpenLastGoodCopy() {
  const fs::path copy = folder_.PathOf(kLastGoodName);
  if (!fs::exists(copy)) return false;
  Replace(ReadFile(copy));
  if (!OpenOrSetAside()) return false;
  engine::LogWarning("Using the last good copy of the preferences, {}", copy.string());
  return true;
}

void SqlitePreferenceFile::OpenEmpty() {
  engine::LogInfo("Starting a new game in {}", folder_.PathOf(kFileName).string());
  // The table is made in memory and written out whole, so the new file has its table from the
  // start.
  sqlite::Database empty;
  empty.Execute(kCreate);
  Replace(empty.Image());
  Open();
}

void SqlitePreferenceFile::Replace(std::string_view image) {
  // The journal of another file would be played into this one.
  fs::remove(JournalOf(folder_.PathOf(kFileName)));
  folder_.WriteAtomically(kFileName, image);
}

engine::StringMap<engine::PreferenceValue> SqlitePreferenceFile::Load() {
  engine::StringMap<engine::PreferenceValue> values;
  for (sqlite::Statement rows(*database_, kSelect); rows.Step();) {
    if (auto value = rows.Value(1)) {
      values.emplace(rows.Text(0), std::move(*value));
    } else {
      engine::LogError("The preference {} cannot be read and is left out",
                       engine::Quoted(rows.Text(0)));
      // A later commit may overwrite the unreadable entry, so the start image is put by first.
      KeepStartCopy();
    }
  }
  return values;
}

void SqlitePreferenceFile::Commit(const engine::PreferenceChanges& changes) {
  try {
    database_->Execute("BEGIN");
    sqlite::Statement store(*database_, kStore);
    sqlite::Statement erase(*database_, kErase);
    // A change without a value deletes its key; one with a value replaces the row or adds it.
    for (const auto& [key, value] : changes) (value ? store : erase).Run(key, value);
    database_->Execute("COMMIT");
  } catch (...) {
    // Both statements have been finalised by now, because leaving the try block destroys them.
    database_->RollBack();
    throw;
  }
}

void SqlitePreferenceFile::KeepStartCopy() {
  // The flag is set before writing, so there is one attempt even if it fails.
  if (std::exchange(start_copy_kept_, true)) return;
  const std::string name = NextCopyName("kept");
  if (WriteStartCopy(name)) {
    engine::LogWarning("The preferences from before this start are kept as {}",
                       folder_.PathOf(name).string());
  }
}

std::string SqlitePreferenceFile::NextCopyName(std::string_view kind) const {
  for (int number = 1;; ++number) {
    std::string name = fmt::format("preferences.{}-{}.db", kind, number);
    // With numbers 1 to 5 all taken, 5 is returned again and overwritten, while 1 to 4 stay.
    if (number == kMostCopies || !fs::exists(folder_.PathOf(name))) return name;
  }
}

bool SqlitePreferenceFile::WriteStartCopy(std::string_view name) const {
  try {
    folder_.WriteAtomically(name, start_image_);
    // A failed copy is logged and reported as false, so it does not stop the start or the loading.
    return true;
  } catch (const std::runtime_error& error) {
    engine::LogError("No copy of the preferences was taken. {}", error.what());
    return false;
  }
}

}  // namespace platform
