// The preferences in an SQLite file, with the copies that guard against losing them.
//
//   preferences.db             the saved game (and preferences.db-wal, its newest commits)
//   preferences.last-good.db   as it was at the last healthy start
//   preferences.damaged-N.db   a file that could not be read
//   preferences.kept-N.db      as it was at a start that found an unreadable entry
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/preference_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/sqlite.h"

namespace platform {

class SqlitePreferenceFile final : public engine::PreferenceFile {
 public:
  // Of each numbered kind the earliest are left alone, and the one with this number is the latest.
  static constexpr int kMostCopies = 5;

  // Throws std::runtime_error, with one line for the player, when the folder cannot be used.
  explicit SqlitePreferenceFile(const std::filesystem::path& folder);

  engine::StringMap<engine::PreferenceValue> Load() override;
  void Commit(const engine::PreferenceChanges& changes) override;
  void KeepStartCopy() override;
  std::optional<engine::SetAside> SetAsideGame() const override { return set_aside_; }

  // Takes the file as it is now for the one that this start found, and for the last good copy.
  void MarkStart();

  const DataFolder& Folder() const { return folder_; }

 private:
  void Open();
  // False when the file was damaged and has been moved out of the way.
  bool OpenOrSetAside();
  bool OpenLastGoodCopy();
  void OpenEmpty();
  void Replace(std::string_view image);
  std::string NextCopyName(std::string_view kind) const;
  bool WriteStartCopy(std::string_view name) const;

  DataFolder folder_;
  std::optional<sqlite::Database> database_;
  std::string start_image_;
  bool start_copy_kept_ = false;
  // The first file that this start set aside as damaged.
  std::optional<engine::SetAside> set_aside_;
};

}  // namespace platform
