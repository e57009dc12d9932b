#include "platform/graphics/raster_cache.h"

#include <cairo.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kKeptTexts = 4096;
// After painting so many rasters at once, as a screen opens, the memory that the painting freed is
// given back: each painting thread keeps a heap of its own, which would hold on to it.
constexpr std::size_t kLargeBatch = 16;
// What an entry costs besides its pixels, in bytes.
constexpr std::size_t kEntryOverhead = 256;
// The longest side of the raster from which slices or tiles are taken.
constexpr int kLongestPattern = 2048;

template <typename... Values>
std::size_t HashOf(const Values&... values) {
  constexpr std::size_t kPrime = 1000003;
  std::size_t hash = 0;
  ((hash = hash * kPrime + std::hash<Values>()(values)), ...);
  return hash;
}

int Round(float value) { return static_cast<int>(std::lround(value)); }

// How one axis of a sprite is cut into a border, a middle and a border.
class Slicing {
 public:
  Slicing(float own_length, float before, float after, float density, int length) {
    const float borders = before + after;
    const float scale = borders > 0 ? std::min(density, static_cast<float>(length) / borders)
                                    : static_cast<float>(length) / own_length;
    const int full_length = std::max(Round(own_length * scale), 1);
    pattern_length = std::min(full_length, kLongestPattern);
    from_ = Cuts(pattern_length, before / own_length, after / own_length, pattern_length);
    to_ = Cuts(length, before / own_length, after / own_length, full_length);
  }

  // Where a band starts and ends in the pattern. A middle of no width lends its nearest pixel.
  glm::ivec2 From(int band) const {
    const int start = std::min(from_[band], pattern_length - 1);
    return {start, std::max(from_[band + 1], start + 1)};
  }
  glm::ivec2 To(int band) const { return {to_[band], to_[band + 1]}; }

  static constexpr int kBands = 3;
  int pattern_length = 0;

 private:
  using Edges = std::array<int, kBands + 1>;

  static Edges Cuts(int length, float share_before, float share_after, int of) {
    const int first = std::clamp(Round(share_before * static_cast<float>(of)), 0, length);
    return {0, first,
            std::clamp(length - Round(share_after * static_cast<float>(of)), first, length),
            length};
  }

  Edges from_{};
  Edges to_{};
};

Box Spanning(glm::ivec2 x, glm::ivec2 y) { return {{x[0], y[0]}, {x[1], y[1]}}; }

std::pair<Slicing, Slicing> Slicings(const Picture& picture) {
  const Vec2 own = picture.sprite->size;
  const engine::Insets& slice = picture.sprite->slice;
  return {Slicing(own.x, slice.left, slice.right, picture.density.x, picture.bounds.max.x),
          Slicing(own.y, slice.top, slice.bottom, picture.density.y, picture.bounds.max.y)};
}

PixelSize SlicedPattern(const Picture& picture) {
  const auto [x, y] = Slicings(picture);
  return {x.pattern_length, y.pattern_length};
}

// The size of the pattern, and how it is scaled to a tile.
std::pair<PixelSize, Vec2> TiledPattern(const Picture& picture) {
  const Vec2 tile = glm::max(glm::round(picture.sprite->size * picture.density), 1.0f);
  const Vec2 pattern = glm::min(tile, float{kLongestPattern});
  return {PixelSize(pattern), tile / pattern};
}

// Threads besides the one that draws. With eight, the largest screen opens within three frames'
// time; more would hold more memory, and the machine has other work.
int PaintingWorkers() {
  constexpr unsigned kMostThreads = 8;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads)) - 1;
}

}  // namespace

std::size_t RasterCache::Hash::operator()(const Key& key) const {
  return HashOf(key.source, key.bounds.max.x, key.bounds.max.y, key.area.min.x, key.area.min.y);
}

std::size_t RasterCache::Hash::operator()(const engine::TextBlock& block) const {
  return HashOf(block.text, block.size, block.wrap_width, block.color.g, block.color.a);
}

RasterCache::RasterCache() : workers_(std::make_unique<WorkerPool>(PaintingWorkers())) {}

std::shared_ptr<const Raster> RasterCache::Get(const Picture& picture, const Box& area) {
  const Key key{picture.kind,
                picture.source,
                picture.bounds,
                area,
                picture.density,
                picture.sprite ? picture.sprite->size : Vec2(0),
                picture.sprite ? picture.sprite->slice : engine::Insets()};
  if (const auto* const kept = rasters_.Find(key)) return *kept;
  // Made here, so that the pixels come from this thread's heap, to which they return: the painting
  // threads' heaps would keep what was freed there.
  Promise promise{.key = key,
                  .picture = picture,
                  .area = area,
                  .raster = std::make_shared<Raster>(area.Size())};
  if (picture.kind == Picture::Kind::kSliced) {
    promise.pattern = Get(*picture.sprite, SlicedPattern(picture));
  } else if (picture.kind == Picture::Kind::kTiled) {
    promise.pattern = Get(*picture.sprite, TiledPattern(picture).first);
  }
  ++rasters_made_;
  std::shared_ptr<const Raster> raster = promise.raster;
  rasters_.Add(key, raster,
               static_cast<std::size_t>(area.Area()) * Raster::kPixelBytes + kEntryOverhead);
  Keep(std::move(promise));
  return raster;
}

void RasterCache::Keep(Promise promise) {
  if (deferring_) return promised_.push_back(std::move(promise));
  Paint(promise);
  sprite_painter_.Report();
}

bool RasterCache::Finish(Clock::time_point deadline) {
  deferring_ = false;
  // Slices and tiles come from patterns, which are stretched sprites and are painted first.
  std::vector<Promise> texts;
  std::vector<Promise> sprites;
  std::vector<Promise> patterned;
  for (Promise& promise : promised_) {
    switch (promise.picture.kind) {
      case Picture::Kind::kText:
        texts.push_back(std::move(promise));
        break;
      case Picture::Kind::kSliced:
      case Picture::Kind::kTiled:
        patterned.push_back(std::move(promise));
        break;
      default:
        sprites.push_back(std::move(promise));
    }
  }
  promised_.clear();
  const std::size_t count = sprites.size() + texts.size() + patterned.size();
  bool painted = PaintUntil(std::move(sprites), deadline, std::move(texts));
  // A pattern that was forgotten would leave what is taken from it blank.
  if (painted) {
    painted = PaintUntil(std::move(patterned), deadline);
  } else {
    Forget(patterned);
  }
  sprite_painter_.Report();
#ifdef __GLIBC__
  if (count >= kLargeBatch) malloc_trim(0);
#endif
  return painted;
}

bool RasterCache::PaintUntil(std::vector<Promise> promises, Clock::time_point deadline,
                             std::vector<Promise> texts) {
  const bool unlimited = deadline == Clock::time_point::max();
  std::atomic<bool> begun_any = false;
  // Every call paints something, so that a run of them comes to an end.
  const auto may_begin = [&] {
    return unlimited || Clock::now() < deadline || !begun_any.exchange(true);
  };
  // The largest first, so that no thread is left with a long one at the end.
  std::ranges::stable_sort(promises, std::ranges::greater(),
                           [](const Promise& promise) { return promise.area.Area(); });
  std::vector<char> begun(promises.size(), 0);
  std::size_t texts_painted = 0;
  workers_->Run(
      promises.size(),
      [&](std::size_t index) {
        if (!may_begin()) return;
        begun_any = true;
        begun[index] = 1;
        Paint(promises[index]);
      },
      [&] {
        for (; texts_painted < texts.size() && may_begin(); ++texts_painted) {
          begun_any = true;
          Paint(texts[texts_painted]);
        }
      });
  std::vector<Promise> left(
      std::make_move_iterator(texts.begin() + static_cast<std::ptrdiff_t>(texts_painted)),
      std::make_move_iterator(texts.end()));
  for (std::size_t index = 0; index < promises.size(); ++index) {
    if (!begun[index]) left.push_back(std::move(promises[index]));
  }
  Forget(left);
  return left.empty();
}

void RasterCache::Forget(const std::vector<Promise>& promises) {
  for (const Promise& promise : promises) rasters_.Erase(promise.key);
}

std::shared_ptr<const Raster> RasterCache::Get(const engine::Sprite& sprite, PixelSize size) {
  const Box whole{.max = size};
  return Get(
      {.kind = Picture::Kind::kStretched, .sprite = &sprite, .source = sprite.key, .bounds = whole},
      whole);
}

RasterCache::Text RasterCache::Measure(const engine::TextBlock& block) {
  if (const Text* const kept = texts_.Find(block)) return *kept;
  const Text text{typesetter_.Measure(block), ++texts_measured_};
  // A block with a number that is not a number could never be found again.
  if (block != block) return text;  // NOLINT(misc-redundant-expression): see above
  texts_.Trim(kKeptTexts);
  return texts_.Add(block, text);
}

void RasterCache::Paint(const Promise& promise) {
  const Picture& picture = promise.picture;
  promise.raster->Paint(promise.area.min, [&](cairo_t* cairo) {
    const Box& bounds = picture.bounds;
    cairo_rectangle(cairo, bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y);
    cairo_clip(cairo);
    switch (picture.kind) {
      case Picture::Kind::kWhite:
        cairo_set_source_rgb(cairo, 1, 1, 1);
        return cairo_paint(cairo);
      case Picture::Kind::kStretched:
        return sprite_painter_.Paint(cairo, *picture.sprite, bounds.max);
      case Picture::Kind::kSliced:
        return PaintSliced(cairo, picture, *promise.pattern);
      case Picture::Kind::kTiled:
        return PaintTiled(cairo, picture, *promise.pattern);
      case Picture::Kind::kText:
        return typesetter_.Paint(cairo, *picture.text, picture.density);
    }
  });
}

void RasterCache::PaintSliced(cairo_t* cairo, const Picture& picture, const Raster& pattern) {
  const auto [x, y] = Slicings(picture);
  for (int row = 0; row < Slicing::kBands; ++row) {
    for (int column = 0; column < Slicing::kBands; ++column) {
      pattern.Stretch(cairo, Spanning(x.From(column), y.From(row)),
                      Spanning(x.To(column), y.To(row)));
    }
  }
}

void RasterCache::PaintTiled(cairo_t* cairo, const Picture& picture, const Raster& pattern) {
  const auto [size, scale] = TiledPattern(picture);
  cairo_scale(cairo, scale.x, scale.y);
  pattern.Repeat(cairo);
}

}  // namespace platform
