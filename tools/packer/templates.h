// The texts that the templates name.
#pragma once

#include <filesystem>
#include <vector>

#include "packer/sheet.h"
#include "packer/sources.h"

namespace packer {

// Expands every template under the asset folders, as the game does, and refuses a caption or a
// tip that names no text. With several folders, a file comes from the first that has it.
void CheckTemplateTexts(const std::vector<std::filesystem::path>& folders, const TextIds& texts,
                        Sources& sources);

}  // namespace packer
