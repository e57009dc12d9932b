/*
 * Serves reads from values loaded once at construction, and keeps writes both there and in a
 * change list that reaches the file only through Commit. Reads thus see a write at once, saved or
 * not.
 */
#include "engine/preferences.h"

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine {

Preferences::Preferences(PreferenceFile& file) : file_(file), values_(file.Load()) {}

const PreferenceValue* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  // std::get_if accepts a null pointer and returns null, so an absent key and a value of another
  // kind both end in the fall-back.
  const auto* value = std::get_if<std::int32_t>(Find(key));
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  if (const PreferenceValue* held = Find(key); held && *held == value) return;
  changes_.insert_or_assign(std::string(key), value);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Delete(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // An empty optional marks a removal. The key is copied from the entry, so this has to come
  // before the erase that frees it.
  changes_.insert_or_assign(found->first, std::nullopt);
  values_.erase(found);
}

bool Preferences::Commit() {
  if (changes_.empty()) return true;
  try {
    file_.Commit(changes_);
  } catch (const std::runtime_error& failure) {
    LogError("Saving failed and will be tried again: {}", failure.what());
    return false;
  }
  // Reached only when the file threw nothing; after a failure the list stays whole, and later
  // writes to the same key replace their entry.
  changes_.clear();
  return true;
}

void Preferences::ReportUnreadable(std::string_view key, std::string_view why) {
  LogError("The saved entry \"{}\" cannot be read: {}", key, why);
  Guarded([this] { file_.KeepStartCopy(); });
}

}  // namespace engine
