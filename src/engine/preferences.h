// The key-value store of integers, floats and texts. Writes stay in memory until Commit.
#pragma once

#include <string>
#include <string_view>

#include "engine/device/preference_file.h"

namespace engine {

class Preferences {
 public:
  explicit Preferences(PreferenceFile& file);

  // Null when the key is absent.
  const PreferenceValue* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // Each gives the fall-back when the key is absent or holds a value of another kind.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void Set(std::string_view key, PreferenceValue value);
  void Delete(std::string_view key);

  // Stores every change since the last commit, or none. A failure is logged, and the changes wait
  // for the next commit.
  bool Commit();

  // Logs that a stored value makes no sense, and has the file keep its copy from before this start.
  void ReportUnreadable(std::string_view key, std::string_view why);

 private:
  PreferenceFile& file_;
  StringMap<PreferenceValue> values_;
  PreferenceChanges changes_;
};

}  // namespace engine
