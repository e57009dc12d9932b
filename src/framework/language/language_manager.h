// The current language, and the texts and the font that go with it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/types.h"
#include "engine/assets/asset.h"
#include "framework/prelude.h"

namespace deepworks {

struct Language_Item;

class LanguageManager {
 public:
  using Fonts = std::map<LanguageType, AssetRef<Font>>;

  // The text with its placeholders as they stand. It is empty before the tables are loaded, for a
  // stored language that does not exist, and for an id without a row, which is recorded.
  static std::string ToString(int id);
  // The text with XXX given, and YYY too when `yyy` is.
  static std::string Fill(int id, std::string_view xxx);
  static std::string Fill(int id, std::string_view xxx, std::string_view yyy);

  // It lives in the preferences alone. What is on screen changes only with a reload.
  static LanguageType NowLanguage();
  static void SetNowLanguage(LanguageType language);
  // Whether one of the languages is stored. Any other stored value is reported as unreadable, and
  // counts as none.
  static bool HasNowLanguage();
  // Stores the language of a first start, which follows the device's.
  static void SetNormalLanguage();
  // The language that a first start chooses on a device of this language tag, as "de-DE".
  static LanguageType LanguageOfDevice(std::string_view tag);
  // The row's text in the language; empty for one outside the fourteen.
  static std::string TextIn(const Language_Item& row, LanguageType language);

  static const Fonts& DicFont();
  // From now on, a label that names no font is shaped in the current language's.
  static void SetDicFont(Fonts fonts);
  // Null when the current language has none.
  static AssetRef<Font> NowFont();
};

}  // namespace deepworks
