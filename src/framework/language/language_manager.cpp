/*
 * Turns the number of a text into words in the player's language, and keeps the fonts by language.
 * ToString finds the row in the data module, reads the language from the preferences and picks the
 * column with TextIn; Fill then replaces the placeholders in that result. Since the language is
 * read on each call, a new one applies from the next lookup. The default font is different: it is
 * set only by SetDicFont, for the language stored at that moment.
 */
#include "framework/language/language_manager.h"

#include <array>

#include "data/data_module_manager.h"
#include "data/language_module.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/host.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/player_prefs_tools.h"

namespace deepworks {
namespace {

struct LanguageFonts : Singletons<LanguageFonts> {
  LanguageManager::Fonts fonts;
};

// By the number of the language.
constexpr std::array kColumns = {
    &Language_Item::english,  &Language_Item::chinese,    &Language_Item::italian,
    &Language_Item::spanish,  &Language_Item::turkish,    &Language_Item::arabic,
    &Language_Item::india,    &Language_Item::portuguese, &Language_Item::traditionalchinese,
    &Language_Item::german,   &Language_Item::french,     &Language_Item::korean,
    &Language_Item::japanese, &Language_Item::russian};

// A tag that names its script is taken at its word; otherwise its region decides.
bool IsTraditional(const std::vector<std::string_view>& subtags) {
  // The first subtag that decides wins. "zh-Hans-HK" stops at Hans and is simplified, "zh-HK" is
  // traditional, and "zh-CN" runs through to false.
  for (const std::string_view subtag : subtags) {
    if (subtag == "Hans") return false;
    if (subtag == "Hant" || subtag == "TW" || subtag == "HK" || subtag == "MO") return true;
  }
  return false;
}

}  // namespace

// The player picks the other languages by hand.
LanguageType LanguageManager::LanguageOfDevice(std::string_view tag) {
  // The tag needs hyphens and the usual case. "zh_TW" stays in one piece, matches no language
  // below and gives English.
  const std::vector<std::string_view> subtags = Split(tag, '-');
  const std::string_view language = subtags.front();
  if (language == "zh") {
    return IsTraditional(subtags) ? LanguageType::Traditionalchinese : LanguageType::Chinese;
  }
  if (language == "fr") return LanguageType::French;
  if (language == "de") return LanguageType::German;
  if (language == "ja") return LanguageType::Japanese;
  return LanguageType::English;
}

std::string LanguageManager::TextIn(const Language_Item& row, LanguageType language) {
  const auto column = static_cast<std::size_t>(language);
  // A negative number turns into a huge one in the cast above, so this single comparison refuses
  // both -1 and 14.
  return column < kColumns.size() ? row.*kColumns[column] : std::string();
}

std::string LanguageManager::ToString(int id) {
  // The modules are rebuilt at every start, so this one is never kept.
  const auto* texts = GetDataModule<LanguageDataModule>();
  if (!texts) return {};
  if (const Language_Item* row = texts->GetDataByID(id)) return TextIn(*row, NowLanguage());
  RecordMissing("text", std::to_string(id));
  return {};
}

std::string LanguageManager::Fill(int id, std::string_view xxx) {
  return ReplaceAll(ToString(id), "XXX", xxx);
}

std::string LanguageManager::Fill(int id, std::string_view xxx, std::string_view yyy) {
  // XXX is filled first, so a YYY within the first value would be replaced as well.
  return ReplaceAll(Fill(id, xxx), "YYY", yyy);
}

LanguageType LanguageManager::NowLanguage() {
  // The number is not checked here. For one that is no language TextIn gives an empty text, which
  // is why HasNowLanguage exists to be asked first.
  return static_cast<LanguageType>(PlayerPrefsTools::GetInt(PlayerPrefsTools::NowLanguage));
}

void LanguageManager::SetNowLanguage(LanguageType language) {
  PlayerPrefsTools::SetData(PlayerPrefsTools::NowLanguage, static_cast<int>(language));
}

bool LanguageManager::HasNowLanguage() {
  namespace prefs = PlayerPrefsTools;
  if (!prefs::HasKey(prefs::NowLanguage)) return false;
  // The fallback of -1 lies outside the range, so a value that cannot be read fails the check
  // below instead of passing for language 0, English.
  const int stored = prefs::GetInt(prefs::NowLanguage, -1);
  if (stored >= 0 && static_cast<size_t>(stored) < kColumns.size()) return true;
  // A value of another kind has been reported and dropped already.
  if (prefs::HasKey(prefs::NowLanguage)) {
    Engine::Current().Prefs().ReportUnreadable(prefs::NowLanguage, "it is none of the languages");
  }
  return false;
}

void LanguageManager::SetNormalLanguage() {
  SetNowLanguage(LanguageOfDevice(Engine::Current().Device().host.SystemLanguage()));
}

const LanguageManager::Fonts& LanguageManager::DicFont() { return LanguageFonts::Instance().fonts; }

void LanguageManager::SetDicFont(Fonts fonts) {
  LanguageFonts::Instance().fonts = std::move(fonts);
  // The fonts have to be stored first, because NowFont looks in them. After a change of language,
  // this must run again for the default font to follow.
  Engine::Current().Assets().SetDefaultFont(NowFont());
}

AssetRef<Font> LanguageManager::NowFont() {
  const auto found = DicFont().find(NowLanguage());
  return found == DicFont().end() ? nullptr : found->second;
}

}  // namespace deepworks
