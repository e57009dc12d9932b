/*
 * Converts between typed values and the entries of the engine's preference store. Bools are kept
 * as ints, and 64-bit integers and doubles as text, so a key must be read as the kind it was
 * written. The getters go through Find, and the ranged ones pass the result on to InRange. A read
 * can therefore delete an entry.
 */
#include "framework/player_prefs_tools.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/event_names.h"
#include "framework/game_tools.h"
#include "framework/saved_text.h"

namespace deepworks::PlayerPrefsTools {
namespace {

struct ProcessDay : Singletons<ProcessDay> {
  const std::string suffix = "ToDay_" + GameTools::DateText(GameTools::GetTime());
};

Preferences& Store() { return Engine::Current().Prefs(); }

void Drop(std::string_view key, std::string_view why) {
  Store().ReportUnreadable(key, why);
  Store().Delete(key);
}

// Kinds are matched exactly, not converted: reading a stored float as an int drops it. For an
// absent key, get_if receives null and returns null, so nothing is reported.
template <typename Kind>
const Kind* Find(std::string_view key) {
  const PreferenceValue* stored = Store().Find(key);
  const Kind* value = std::get_if<Kind>(stored);
  if (stored && !value) Drop(key, "it holds a value of another kind");
  return value;
}

template <typename Number>
Number ParseOr(std::string_view key, std::string_view text, Number fallback) {
  const std::optional<Number> value = ParseNumber<Number>(text);
  if (!value) Drop(key, "it is not a number");
  return value.value_or(fallback);
}

// The value was read from the key, which the read dropped if it could not read it.
template <typename Number>
Number InRange(std::string_view key, Number value, Number least, Number most, Number fallback) {
  // Without an entry, the value is the fall-back and is not tested, so a fall-back may lie outside
  // the range. With 0 to 10 and a fall-back of -1, an absent key gives -1; a stored 12 is dropped
  // and gives -1 as well.
  if (!Store().Has(key) || (value >= least && value <= most)) return value;
  Drop(key, "it is out of range");
  return fallback;
}

}  // namespace

void SetData(std::string_view key, bool value) {
  Store().Set(key, value ? 1 : 0);
  // Raised after the write, so that a listener that reads the key finds the new value.
  Raise(EventNameList::OnSaveData_Bool, std::string(key));
}

void SetData(std::string_view key, int value) { Store().Set(key, value); }

void SetData(std::string_view key, float value) { Store().Set(key, value); }

void SetData(std::string_view key, std::string value) { Store().Set(key, std::move(value)); }

void SetData(std::string_view key, std::int64_t value) { SetData(key, fmt::to_string(value)); }

void SetData(std::string_view key, double value) { SetData(key, SavedNumber(value)); }

// Only 1 counts as true; a stored 2 reads as false and stays in the store.
bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }

int GetInt(std::string_view key, int fallback) {
  const auto* value = Find<std::int32_t>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const auto* value = Find<float>(key);
  if (!value) return fallback;
  if (std::isfinite(*value)) return *value;
  Drop(key, "it is not finite");
  return fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* text = Find<std::string>(key);
  return text ? *text : std::string(fallback);
}

std::int64_t GetLong(std::string_view key, std::int64_t fallback) {
  const auto* text = Find<std::string>(key);
  return text ? ParseOr(key, *text, fallback) : fallback;
}

double GetDouble(std::string_view key, double fallback) {
  const auto* text = Find<std::string>(key);
  if (!text) return fallback;
  // An empty text gives 0 rather than the fall-back, and its entry stays. A ranged read whose
  // least is 1 then drops it in InRange.
  return text->empty() ? 0 : ParseOr(key, *text, fallback);
}

int GetInt(std::string_view key, int fallback, int least, int most) {
  return InRange(key, GetInt(key, fallback), least, most, fallback);
}

float GetFloat(std::string_view key, float fallback, float least, float most) {
  return InRange(key, GetFloat(key, fallback), least, most, fallback);
}

double GetDouble(std::string_view key, double fallback, double least, double most) {
  return InRange(key, GetDouble(key, fallback), least, most, fallback);
}

bool HasKey(std::string_view key) { return Store().Has(key); }

// A stored false counts as not set and is overwritten.
bool SetOnce(std::string_view key) {
  if (GetBool(key)) return false;
  SetData(key, true);
  return true;
}

const std::string& ToDay() { return ProcessDay::Instance().suffix; }

}  // namespace deepworks::PlayerPrefsTools
