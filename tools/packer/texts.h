// The texts of all languages: their table, and the headers that name them.
#pragma once

#include <string>
#include <vector>

#include "data/rows.h"
#include "packer/sheet.h"
#include "packer/sources.h"

namespace packer {

struct Texts {
  // In the order of the English file. `des` holds the text's name.
  std::vector<deepworks::Language_Item> rows;
  TextIds ids;
};

// Refuses a language that lacks a text, or whose text lacks a placeholder of the English.
Texts ReadTexts(Sources& sources);

// The header with a constant for each text.
std::string TextIdsHeader(const TextIds& ids);
// The header with the table from names to ids, sorted by name.
std::string TextNamesHeader(const TextIds& ids);

}  // namespace packer
