/*
 * Builds each plain kind of asset from the store's folder, markup or sprite sheets. Sizes and
 * lengths come from a few header fields read straight out of the bytes, without decoding the
 * picture or the sound. Broken input surfaces as std::runtime_error, which AssetStore::Load logs
 * and turns into null.
 */
#include "engine/assets/asset.h"

#include <cstdint>
#include <stdexcept>

#include "engine/assets/asset_store.h"
#include "engine/markup/properties.h"

namespace engine {
namespace {

enum class ByteOrder { kLittle, kBig };

std::uint64_t ReadUnsigned(std::string_view bytes, size_t at, size_t length, ByteOrder order) {
  // Subtracting after the first test avoids an overflow that `at + length` could have with a large
  // offset.
  if (at > bytes.size() || bytes.size() - at < length) {
    throw std::runtime_error("the file is cut short or of another kind");
  }
  std::uint64_t value = 0;
  for (size_t i = 0; i < length; ++i) {
    // Picks the most significant byte first in either order. The little-endian bytes 44 AC 00 00
    // are taken from the back and give 0xAC44, or 44100.
    const size_t next = order == ByteOrder::kBig ? i : length - 1 - i;
    value = value << 8 | static_cast<unsigned char>(bytes[at + next]);
  }
  return value;
}

// The last page of an Ogg file counts its samples, and the first gives their rate.
float OggSeconds(std::string_view file) {
  // Counted from the start of the found marker: seven bytes of marker, four of version and one of
  // channel count precede the rate.
  constexpr size_t kRateInHeader = 12;
  // The page's four-letter mark, a version byte and a flag byte precede its sample position.
  constexpr size_t kSamplesInPage = 6;
  const size_t header = file.find("\1vorbis");
  const size_t last_page = file.rfind("OggS");
  if (header == std::string_view::npos || last_page == std::string_view::npos)
    throw std::runtime_error("not an Ogg file");

  const std::uint64_t rate = ReadUnsigned(file, header + kRateInHeader, 4, ByteOrder::kLittle);
  const std::uint64_t samples =
      ReadUnsigned(file, last_page + kSamplesInPage, 8, ByteOrder::kLittle);
  // A float division by zero would not throw but give a clip of infinite or undefined length. With
  // a rate of 44100, 441000 samples make 10 seconds.
  if (rate == 0) throw std::runtime_error("the clip has no sample rate");
  return static_cast<float>(samples) / static_cast<float>(rate);
}

}  // namespace

std::shared_ptr<Bytes> Bytes::Load(AssetStore& store, const AssetSource& source) {
  auto bytes = std::make_shared<Bytes>();
  bytes->data = store.Folder().Read(source.file);
  return bytes;
}

std::shared_ptr<Sprite> Sprite::Load(AssetStore& store, const AssetSource& source) {
  if (source.file.ends_with(".png")) return FromPng(store.Folder().Read(source.file));
  auto sprite = std::make_shared<Sprite>();
  store.SpriteSheets().Cut(source, *sprite);
  // Has to follow Cut, which fills in the data being hashed.
  sprite->key = std::hash<std::string>()(sprite->data);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPng(std::string bytes) {
  // The eight-byte signature, then the length and the name of the first chunk, four bytes each,
  // come before the width. A file that ends earlier makes ReadUnsigned throw.
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  if (!bytes.starts_with("\x89PNG")) throw std::runtime_error("not a PNG file");

  auto sprite = std::make_shared<Sprite>();
  sprite->format = Format::kPng;
  sprite->size = Vec2(ReadUnsigned(bytes, kWidthAt, 4, ByteOrder::kBig),
                      ReadUnsigned(bytes, kHeightAt, 4, ByteOrder::kBig));
  // The hash must be taken before the bytes are moved away on the next line.
  sprite->key = std::hash<std::string>()(bytes);
  sprite->data = std::move(bytes);
  return sprite;
}

std::shared_ptr<Font> Font::Load(AssetStore& store, const AssetSource& source) {
  auto font = std::make_shared<Font>();
  Properties properties(store.Markup(source.file), store);
  font->families = properties.Required<std::string>("families");
  properties.Read("weight", font->weight);
  properties.Read("language", font->language);
  properties.Read("right-to-left", font->right_to_left);
  properties.Read("line-spacing", font->line_spacing);
  properties.CheckAllRead();
  return font;
}

std::shared_ptr<AudioClip> AudioClip::Load(AssetStore& store, const AssetSource& source) {
  auto clip = std::make_shared<AudioClip>();
  clip->data = store.Folder().Read(source.file);
  clip->seconds = OggSeconds(clip->data);
  return clip;
}

}  // namespace engine
