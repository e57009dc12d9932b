// deepworks-pack: checks the table and text sources and packs them. See docs/tables.md.

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "packer/packer.h"

// The function try block covers loading, packing and writing, so a standard exception from any of
// them ends as one message and a failing exit code.
int main(int argc, char** argv) try {
  if (argc != 4) {
    fmt::print(stderr, "usage: deepworks-pack ASSET_SOURCES TABLE_FOLDER HEADER_FOLDER\n");
    return EXIT_FAILURE;
  }
  const char* const assets = argv[1];
  const packer::Packed packed = packer::Pack(packer::LoadSources(assets), {assets});
  for (const std::string& refusal : packed.refusals) fmt::print(stderr, "{}/{}\n", assets, refusal);
  // This return comes before both WriteFiles calls, so a refused source leaves the output folders
  // untouched.
  if (!packed.refusals.empty()) return EXIT_FAILURE;
  packer::WriteFiles(packed.tables, argv[2]);
  packer::WriteFiles(packed.headers, argv[3]);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "deepworks-pack: {}\n", error.what());
  return EXIT_FAILURE;
}
