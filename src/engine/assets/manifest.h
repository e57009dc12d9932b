// The rules that lead from an asset's path to the file it is made from. Many paths can share one
// source, each with its own palette and parameters. docs/assets.md describes the rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "engine/markup/element.h"

namespace engine {

using Parameters = StringMap<std::string>;

// Replaces each ${name}. Throws std::invalid_argument for a name without a value.
std::string Substitute(std::string_view text, const Parameters& parameters);

struct AssetSource {
  // Relative to the asset folder. With a symbol it may be "folder/*.svg", for any sheet there.
  std::string file;
  // The id of one picture in a sheet, or empty for the whole file.
  std::string symbol;
  // Style sheets that recolour a picture.
  std::vector<std::string> palettes;
  Parameters parameters;
};

class Manifest {
 public:
  // Throws MarkupError.
  explicit Manifest(Element root);

  // The sources of all the rules that match the path, in the manifest's order.
  std::vector<AssetSource> Candidates(std::string_view path) const;

  // An attribute of the manifest's root, or the empty text.
  std::string_view Setting(std::string_view name) const;

 private:
  Element root_;
};

}  // namespace engine
