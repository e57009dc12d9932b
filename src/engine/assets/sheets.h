// Cuts sprites out of SVG files. A sheet holds many pictures as <symbol> elements; each sprite
// becomes a small document of its own, with only what it refers to.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/strings.h"

namespace engine {

class AssetFolder;
class Manifest;

class Sheets {
 public:
  Sheets(const AssetFolder& folder, const Manifest& manifest);
  Sheets(const Sheets&) = delete;
  Sheets& operator=(const Sheets&) = delete;
  ~Sheets();

  // The first of the files that the pattern stands for with that symbol, or the empty text.
  std::string FindSymbol(std::string_view pattern, std::string_view symbol);

  // Fills in the sprite's document, size and slices. Throws when the source is broken.
  void Cut(const AssetSource& source, Sprite& sprite);

 private:
  struct Sheet;
  class Cutter;

  const Sheet& Open(const std::string& file);

  const AssetFolder& folder_;
  const Manifest& manifest_;
  StringMap<std::unique_ptr<Sheet>> sheets_;
  StringMap<std::vector<std::string>> listings_;
};

}  // namespace engine
