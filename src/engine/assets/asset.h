// The base of everything that the asset store loads, and the plain kinds of asset.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

class AssetStore;
struct AssetSource;

// Assets never change once loaded, and are shared by whoever holds them.
template <typename T>
using AssetRef = std::shared_ptr<const T>;

// Each kind has `kKind`, its name in messages, and `Load`, which throws when the source is broken.
struct Asset {
  virtual ~Asset() = default;

  // The last piece of the path.
  std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

  std::string path;
};

// A file as it is.
struct Bytes : Asset {
  static constexpr std::string_view kKind = "file";
  static std::shared_ptr<Bytes> Load(AssetStore& store, const AssetSource& source);

  std::string data;
};

// A picture: a self-contained SVG document with its style sheets inside, or a PNG file.
struct Sprite : Asset {
  enum class Format { kSvg, kPng };

  static constexpr std::string_view kKind = "sprite";
  static std::shared_ptr<Sprite> Load(AssetStore& store, const AssetSource& source);
  // Throws when the bytes are not a PNG file.
  static std::shared_ptr<Sprite> FromPng(std::string bytes);

  Format format = Format::kSvg;
  std::string data;
  // A hash of `data`, under which a device may cache its rasters.
  std::size_t key = 0;
  // The picture's own size, in scene units.
  Vec2 size{0};
  // Where the drawing's own (0, 0) lies, in fractions of the size from the bottom left corner.
  Vec2 origin{0, 1};
  // The borders that keep their size when the picture is stretched; all 0 for a plain picture.
  Insets slice;
};

// A choice among the fonts that the device has.
struct Font : Asset {
  static constexpr std::string_view kKind = "font";
  static std::shared_ptr<Font> Load(AssetStore& store, const AssetSource& source);

  // Family names in order of preference, separated by commas.
  std::string families;
  // From 100 to 900; 400 is regular.
  int weight = 400;
  // A language tag such as "ja", which picks glyph forms and line-breaking rules.
  std::string language;
  // Whether a paragraph runs right to left when it has such letters, whatever it starts with.
  bool right_to_left = false;
  // Stretches the distance between the lines of a paragraph, for scripts that reach further above
  // and below the baseline than Latin letters.
  float line_spacing = 1;
};

// A sound or a piece of music: an Ogg Vorbis file.
struct AudioClip : Asset {
  static constexpr std::string_view kKind = "clip";
  static std::shared_ptr<AudioClip> Load(AssetStore& store, const AssetSource& source);

  std::string data;
  float seconds = 0;
};

}  // namespace engine
