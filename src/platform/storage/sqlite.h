// As much of SQLite as the preference file needs, with ownership and exceptions.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/device/preference_file.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::sqlite {

// The contents of the file are at fault. Any other failure, such as a full disk, is a plain
// std::runtime_error.
class Damaged : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Database {
 public:
  // An empty database in memory.
  Database();
  // A file that exists. Nobody else can open it meanwhile.
  explicit Database(const std::filesystem::path& file);

  void Execute(const char* sql);
  // Undoes the transaction that is under way, if the failure has not done so already.
  void RollBack() noexcept;

  // Throws Damaged unless the whole file is sound. Until it has passed, the file is left as found.
  void Verify();

  // The bytes of a file with the same contents.
  std::string Image() const;

 private:
  friend class Statement;

  void Open();
  void Check(int code) const;

  std::string name_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

class Statement {
 public:
  Statement(Database& database, const char* sql);

  // Runs the statement with a key for ?1 and, where given, a value for ?2.
  void Run(std::string_view key, const std::optional<engine::PreferenceValue>& value);

  // Moves to the next row of the result; false after the last.
  bool Step();
  std::string Text(int column) const;
  // Nothing for what no preference can hold.
  std::optional<engine::PreferenceValue> Value(int column) const;

 private:
  int BindText(int parameter, std::string_view text);
  int BindValue(int parameter, const engine::PreferenceValue& value);

  Database& database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

}  // namespace platform::sqlite
