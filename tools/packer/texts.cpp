/*
 * Reads one `key = text` file per language into shared rows and renders the text ids as C++
 * headers. English comes first, because it defines the ids, names and rows; each translation then
 * finds its row by name and fills its own column. The set of languages is taken from the string
 * columns of the row type, so a new column there also calls for a new file. Mistakes are refused
 * in Sources and reading goes on.
 */
#include "packer/texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "packer/table_writer.h"

namespace packer {
namespace {

using deepworks::Language_Item;

constexpr std::string_view kGeneratedNote =
    "// Made by deepworks-pack from assets/texts/english.txt.\n#pragma once\n";

// A line `key = text`.
struct Entry {
  Place place;
  // A view into the contents behind Sources, which must outlive the entry. The text is a copy
  // because unescaping changes it.
  std::string_view key;
  std::string text;
};

// Collects a row's translations: the fields after the English one, by their columns' names.
class Translations final : public deepworks::ColumnVisitor {
 public:
  // The map keeps pointers into the row, so the row must stay in place while this object is used.
  explicit Translations(Language_Item& row) { row.Columns(*this); }

  void Integer(std::string_view, int&) override {}
  void Float(std::string_view, float&) override {}
  void String(std::string_view name, std::string& field) override {
    // These two are filled by ReadEnglish and have no translation file.
    if (name != "des" && name != "english") fields[name] = &field;
  }

  std::map<std::string_view, std::string*> fields;
};

std::string FileOf(std::string_view language) { return fmt::format("texts/{}.txt", language); }

// Nothing when the text has an unknown escape.
std::optional<std::string> Unescape(std::string_view written) {
  // ReadEntries trims the value before this, so quotes are the way to keep spaces at either end.
  // The size test stops a single quote mark from counting as both the opening and the closing one.
  if (written.size() >= 2 && written.starts_with('"') && written.ends_with('"')) {
    written = written.substr(1, written.size() - 2);
  }
  std::string text;
  for (; !written.empty(); written.remove_prefix(1)) {
    if (written.starts_with("\\n") || written.starts_with("\\\\")) {
      // Drops the backslash here and leaves the character after it to the loop's own step. Taking
      // both as a pair means that two backslashes followed by n give a backslash and an n, not a
      // line break.
      written.remove_prefix(1);
      text += written[0] == 'n' ? '\n' : '\\';
    } else if (written[0] != '\\') {
      text += written[0];
    } else {
      return std::nullopt;
    }
  }
  return text;
}

std::vector<Entry> ReadEntries(Sources& sources, const std::string& file) {
  std::vector<Entry> entries;
  // Starts at 0 because the loop counts a line before looking at it. Blank and comment lines are
  // counted too, so places match the file.
  Place place{file, 0};
  for (const std::string_view whole_line : engine::Split(sources.Read(file), '\n')) {
    ++place.line;
    const std::string_view line = engine::Trim(whole_line);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first "=" separates, so "title = a = b" has the text "a = b".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      sources.Refuse(place, "", "the line has no \"=\"");
      continue;
    }
    const std::string_view key = engine::Trim(line.substr(0, equals));
    const std::optional<std::string> text = Unescape(engine::Trim(line.substr(equals + 1)));
    if (!text) {
      sources.Refuse(place, key, "a backslash is followed by neither n nor a backslash");
    } else if (text->size() > TableWriter::kMaxStringBytes) {
      sources.Refuse(place, key, "the text is too long");
    }
    // A refused text is still added, as an empty one, so that its name counts as present and is
    // not also reported as missing.
    entries.push_back({place, key, text.value_or("")});
  }
  return entries;
}

bool IsLetter(char letter) { return letter >= 'a' && letter <= 'z'; }

// The name must not be empty, because its first character is read unconditionally.
bool IsName(std::string_view name) {
  return IsLetter(name.front()) && std::ranges::all_of(name, [](char letter) {
           return IsLetter(letter) || (letter >= '0' && letter <= '9') || letter == '_';
         });
}

// "kLackOfDiamonds" for "lack_of_diamonds".
std::string ConstantOf(std::string_view name) {
  // Underscores are dropped, so different names can give one constant: "gold_2" and "gold2" both
  // become "kGold2".
  std::string constant = "k";
  bool starts_word = true;
  for (const char letter : name) {
    const bool raise = starts_word && IsLetter(letter);
    starts_word = letter == '_';
    if (!starts_word) constant += raise ? static_cast<char>(letter - 'a' + 'A') : letter;
  }
  return constant;
}

// The result follows the order of `marks`, not that of the text, so a translation may reorder its
// placeholders: "{0} of {1}" and "{1}: {0}" give equal lists. How often a mark occurs is not
// compared.
std::vector<std::string> PlaceholdersOf(std::string_view text) {
  std::vector<std::string> marks = {"###", "XXX", "YYY", "ZZZ"};
  for (int digit = 0; digit <= 9; ++digit) marks.push_back(fmt::format("{{{}}}", digit));
  std::erase_if(marks,
                [&](const std::string& mark) { return text.find(mark) == std::string::npos; });
  return marks;
}

Texts ReadEnglish(Sources& sources) {
  Texts texts;
  std::set<int> ids;
  std::set<std::string> constants;
  for (const Entry& entry : ReadEntries(sources, FileOf("english"))) {
    const std::vector<std::string_view> words = engine::Words(entry.key);
    // The key holds two words, as in "12 lack_of_diamonds". Any other number of words leaves the
    // id empty and is refused below.
    const auto id = words.size() == 2 ? engine::ParseNumber<int>(words[0]) : std::nullopt;
    if (!id || !IsName(words[1])) {
      sources.Refuse(entry.place, entry.key, "expected an id and a lower-case name");
      continue;
    }
    const std::string name(words[1]);
    if (!ids.insert(*id).second) sources.Refuse(entry.place, name, "the id is repeated");
    // Compares constants, not names, because two names that share a constant would define it twice
    // in the generated header.
    if (!constants.insert(ConstantOf(name)).second) {
      sources.Refuse(entry.place, name, "the name is repeated");
    }
    texts.ids[name] = *id;
    // The row is added even after a repeated id or name, so that its translations still find an
    // English text.
    Language_Item& row = texts.rows.emplace_back();
    row.id = *id;
    row.des = name;
    row.english = entry.text;
  }
  return texts;
}

void ReadTranslation(Sources& sources, std::string_view language, Texts& texts) {
  std::set<std::string_view> names;
  const std::vector<Entry> entries = ReadEntries(sources, FileOf(language));
  for (const Entry& entry : entries) {
    const auto row = std::ranges::find(texts.rows, entry.key, &Language_Item::des);
    if (row == texts.rows.end()) {
      sources.Refuse(entry.place, entry.key, "there is no such English text");
      continue;
    }
    if (!names.insert(entry.key).second) {
      sources.Refuse(entry.place, entry.key, "the name is repeated");
    }
    const std::vector<std::string> wanted = PlaceholdersOf(row->english);
    // An entry with wrong placeholders is refused but still stored and counted as translated, so
    // it gives one refusal and not a second for a missing translation.
    if (PlaceholdersOf(entry.text) != wanted) {
      sources.Refuse(entry.place, entry.key,
                     fmt::format("the placeholders must be [{}]", fmt::join(wanted, " ")));
    }
    *Translations(*row).fields.at(language) = entry.text;
  }
  // Reported below the last translation, where one would be added.
  const Place end{FileOf(language), entries.empty() ? 1 : entries.back().place.line + 1};
  for (const Language_Item& row : texts.rows) {
    if (!names.contains(row.des)) sources.Refuse(end, row.des, "the translation is missing");
  }
}

}  // namespace

Texts ReadTexts(Sources& sources) {
  Texts texts = ReadEnglish(sources);
  // Serves only to list the language columns; its fields are never filled.
  Language_Item blank;
  for (const auto& [language, field] : Translations(blank).fields) {
    // A missing file is refused once, rather than each of its texts.
    if (sources.Has(FileOf(language))) {
      ReadTranslation(sources, language, texts);
    } else {
      // Called for the refusal that Read makes when the file is missing; the returned text is not
      // needed.
      sources.Read(FileOf(language));
    }
  }
  return texts;
}

std::string TextIdsHeader(const TextIds& ids) {
  std::string constants;
  for (const auto& [name, id] : ids) {
    constants += fmt::format("inline constexpr int {} = {};\n", ConstantOf(name), id);
  }
  // Doubled braces come out as single ones, since the string is a format pattern.
  return fmt::format("{}\nnamespace deepworks::text {{\n\n{}\n}}  // namespace deepworks::text\n",
                     kGeneratedNote, constants);
}

std::string TextNamesHeader(const TextIds& ids) {
  std::string entries;
  // Entries keep the iteration order of `ids`, so the "Sorted by name" note in the output depends
  // on the map being ordered by name. Names need no escaping inside the quotes, as IsName admits
  // only lower-case letters, digits and underscores.
  for (const auto& [name, id] : ids) entries += fmt::format("    {{\"{}\", {}}},\n", name, id);
  return fmt::format(R"({}
#include <string_view>

namespace deepworks {{

struct NamedText {{
  std::string_view name;
  int id;
}};

// Sorted by name.
inline constexpr NamedText kNamedTexts[] = {{
{}}};

}}  // namespace deepworks
)",
                     kGeneratedNote, entries);
}

}  // namespace packer
