/*
 * Keeps each value in memory and mirrors it in the preferences, asking for the key at each access.
 * Set updates both, Load replaces the value in memory, and Countdown adds a floor of 0 to both.
 */
#include "economy/stored.h"

#include <algorithm>
#include <type_traits>

#include "framework/player_prefs_tools.h"
#include "framework/saturate.h"

namespace deepworks {

template <typename T>
void Stored<T>::Set(T value) {
  value_ = value;
  PlayerPrefsTools::SetData(key_(), value);
}

template <typename T>
void Stored<T>::Load(T fallback) {
  if constexpr (std::is_same_v<T, bool>) {
    value_ = PlayerPrefsTools::GetBool(key_(), fallback);
  } else if constexpr (std::is_same_v<T, float>) {
    value_ = PlayerPrefsTools::GetFloat(key_(), fallback);
  } else {
    value_ = PlayerPrefsTools::GetInt(key_(), fallback);
  }
}

template <typename T>
void Stored<T>::Load(T fallback, T least, T most) requires(!std::is_same_v<T, bool>) {
  if constexpr (std::is_same_v<T, float>) {
    value_ = PlayerPrefsTools::GetFloat(key_(), fallback, least, most);
  } else {
    value_ = PlayerPrefsTools::GetInt(key_(), fallback, least, most);
  }
}

// The template's bodies are in this source file, so a further value type needs its own line here
// to link.
template class Stored<bool>;
template class Stored<float>;
template class Stored<int>;

void Countdown::Set(int seconds) { Stored::Set(std::max(0, seconds)); }

void Countdown::Load(int fallback) {
  Stored::Load(fallback);
  value_ = std::max(0, value_);
}

void Countdown::Pass(int seconds) { Set(SaturatingSubtract(value_, seconds)); }

void Countdown::CatchUp(int seconds) {
  // With 10 left, 4 seconds leave 6 in memory only; with 4 left, 10 seconds store 0.
  if (value_ > seconds) {
    value_ -= seconds;
  } else if (value_ > 0) {
    Set(0);
  }
}

}  // namespace deepworks
