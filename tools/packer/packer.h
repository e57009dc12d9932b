// Turns the table and text sources into the files that the game reads and includes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "packer/sources.h"

namespace packer {

// Holds either refusals or files, never both.
struct Packed {
  std::vector<std::string> refusals;
  // By table name.
  Files tables;
  // By file name.
  Files headers;
};

// The files in the folder's "tables" and "texts".
Files LoadSources(const std::filesystem::path& assets);

// Also checks the texts that the templates under `templates` name, when it is given: the folders
// that hold "templates", the first of them over the others.
Packed Pack(const Files& files, const std::vector<std::filesystem::path>& templates = {});

// Leaves a file alone when it already has the contents, so that nothing is rebuilt for it.
// Throws when a file cannot be written.
void WriteFiles(const Files& files, const std::filesystem::path& folder);

}  // namespace packer
