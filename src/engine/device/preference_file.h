// Where the preferences are kept between runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/strings.h"

namespace engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// New values by key; an empty one deletes its key.
using PreferenceChanges = StringMap<std::optional<PreferenceValue>>;

// A saved game that a start could not read, and kept aside.
struct SetAside {
  // Where it is kept.
  std::string file;
  // Whether the last good copy took its place; else a new game began.
  bool copy_loaded = false;

  bool operator==(const SetAside&) const = default;
};

class PreferenceFile {
 public:
  virtual ~PreferenceFile() = default;

  virtual StringMap<PreferenceValue> Load() = 0;

  // Stores all of the changes or none of them. Throws std::runtime_error for none.
  virtual void Commit(const PreferenceChanges& changes) = 0;

  // Keeps the file as it was at this start under a name that later starts leave alone. Asking
  // again in the same run does nothing.
  virtual void KeepStartCopy() = 0;

  // What this start did with a saved game that it could not read; nothing when it read it.
  virtual std::optional<SetAside> SetAsideGame() const = 0;
};

}  // namespace engine
