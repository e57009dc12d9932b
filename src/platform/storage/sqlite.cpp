/*
 * Wraps a SQLite connection and its prepared statements, turning result codes into exceptions.
 * Check does the sorting: codes that point to bad contents throw Damaged, other failures
 * std::runtime_error. A Statement keeps a reference to its Database and must be destroyed first,
 * as sqlite3_close refuses while statements remain. A file is left untidied on close until Verify
 * has passed it.
 */
#include "platform/storage/sqlite.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <utility>

namespace platform::sqlite {
namespace {

// The SQLite option is a negative, so tidy passes 0. When not tidy, closing leaves the write-ahead
// log as it is instead of copying it into the database.
void SetTidyOnClose(sqlite3* database, bool tidy) {
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, tidy ? 0 : 1, nullptr);
}

}  // namespace

Database::Database() : name_(":memory:"), handle_(nullptr, sqlite3_close) { Open(); }

// A relative name that begins with "file:" would be read as a URI.
Database::Database(const std::filesystem::path& file)
    : name_(std::filesystem::absolute(file)), handle_(nullptr, sqlite3_close) {
  Open();
  SetTidyOnClose(handle_.get(), false);
  // A sole user needs no shared-memory file, so the database opens even on a full disk.
  Execute("PRAGMA locking_mode = EXCLUSIVE");
}

void Database::Open() {
  sqlite3* handle = nullptr;
  // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
  const int code = sqlite3_open_v2(name_.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
  // Stored before the check, because SQLite usually returns a handle even on failure; it must be
  // closed, and Check may read its message.
  handle_.reset(handle);
  Check(code);
}

void Database::Check(int code) const {
  switch (code) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // A table or a column is missing.
      throw Damaged(sqlite3_errmsg(handle_.get()));
    default:
      throw std::runtime_error(fmt::format("Cannot use {}: {}", name_, sqlite3_errstr(code)));
  }
}

void Database::Execute(const char* sql) {
  Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::RollBack() noexcept {
  // The result is dropped, so calling this with no transaction open does no harm.
  sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Verify() {
  Statement check(*this, "PRAGMA integrity_check(1)");
  if (!check.Step() || check.Text(0) != "ok") throw Damaged("it fails the integrity check");
  // SQLite treats a file as read-only if its header names a newer write version. The integrity
  // check has to come first, as it makes SQLite read that header.
  if (sqlite3_db_readonly(handle_.get(), "main") != 0) throw Damaged("its header is unknown");
  SetTidyOnClose(handle_.get(), true);
}

std::string Database::Image() const {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(handle_.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) throw std::runtime_error("the database cannot be copied");
  // The explicit size keeps zero bytes, which a database image is full of.
  return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

Statement::Statement(Database& database, const char* sql)
    : database_(database), handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* handle = nullptr;
  database_.Check(sqlite3_prepare_v2(database_.handle_.get(), sql, -1, &handle, nullptr));
  handle_.reset(handle);
}

void Statement::Run(std::string_view key, const std::optional<engine::PreferenceValue>& value) {
  // A statement that has been stepped must be reset before it can be bound again. The result is
  // ignored, as it would repeat the error of the previous run.
  sqlite3_reset(handle_.get());
  database_.Check(BindText(1, key));
  if (value) database_.Check(BindValue(2, *value));
  Step();
}

int Statement::BindText(int parameter, std::string_view text) {
  // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must live until the
  // step is done, as it does within Run.
  return sqlite3_bind_text64(handle_.get(), parameter, text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

int Statement::BindValue(int parameter, const engine::PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return BindText(parameter, *text);
  if (const auto* real = std::get_if<float>(&value)) {
    return sqlite3_bind_double(handle_.get(), parameter, *real);
  }
  return sqlite3_bind_int(handle_.get(), parameter, std::get<std::int32_t>(value));
}

bool Statement::Step() {
  const int code = sqlite3_step(handle_.get());
  database_.Check(code);
  return code == SQLITE_ROW;
}

std::string Statement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), column));
  // The length is asked for after the text, once any conversion to UTF-8 is done. NULL becomes an
  // empty string.
  return text ? std::string(text, sqlite3_column_bytes(handle_.get(), column)) : std::string();
}

std::optional<engine::PreferenceValue> Statement::Value(int column) const {
  using Limits = std::numeric_limits<float>;
  switch (sqlite3_column_type(handle_.get(), column)) {
    case SQLITE_TEXT:
      return Text(column);
    case SQLITE_INTEGER: {
      const sqlite3_int64 integer = sqlite3_column_int64(handle_.get(), column);
      // An integer such as 3000000000 does not fit 32 bits and yields no value, not a wrapped one.
      if (!std::in_range<std::int32_t>(integer)) return std::nullopt;
      return static_cast<std::int32_t>(integer);
    }
    case SQLITE_FLOAT: {
      const double real = sqlite3_column_double(handle_.get(), column);
      // 1e39 is beyond the largest float, about 3.4e38, and yields no value. An infinity passes,
      // since a float can hold it.
      if (std::isfinite(real) && std::abs(real) > Limits::max()) return std::nullopt;
      return static_cast<float>(real);
    }
    case SQLITE_NULL:  // This is how SQLite stores a float that is not a number.
      return Limits::quiet_NaN();
    default:
      return std::nullopt;
  }
}

}  // namespace platform::sqlite
