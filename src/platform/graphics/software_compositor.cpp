#include "platform/graphics/software_compositor.h"

#include <pixman.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <glm/matrix.hpp>
#include <thread>

#include "platform/graphics/owned.h"

namespace platform {
namespace {

using Image = Owned<pixman_image_t, pixman_image_unref>;

Image ImageOver(std::uint32_t* pixels, PixelSize size) {
  return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, size.x, size.y, pixels,
                                        size.x * Raster::kPixelBytes));
}

Image Solid(Color color) {
  const auto wide = [](float channel) {
    return static_cast<std::uint16_t>(std::lround(channel * 0xff) * 0x101);
  };
  const auto [r, g, b, a] = Premultiplied(color);
  const pixman_color_t value{wide(r), wide(g), wide(b), wide(a)};
  return Image(pixman_image_create_solid_fill(&value));
}

// An image, and its pixel that goes to the top left corner of a piece's box.
struct Source {
  Image image;
  glm::ivec2 corner{0};
};

void Composite(pixman_op_t op, const Source& source, const Image& mask, const Image& target,
               const Box& box) {
  pixman_image_composite32(op, source.image.get(), mask.get(), target.get(), source.corner.x,
                           source.corner.y, 0, 0, box.min.x, box.min.y, box.Size().x, box.Size().y);
}

// The transform starts from the piece's own corner, so that a part of the piece samples the raster
// exactly where the whole would.
Source Upright(const Piece& piece, const Box& box) {
  Image image = ImageOver(piece.raster->Data(), piece.raster->size);
  const Vec2 scale(piece.transform[0].x, piece.transform[1].y);
  const Vec2 corner = (Vec2(piece.box.min) - Vec2(piece.transform[2])) / scale;
  const glm::ivec2 within = box.min - piece.box.min;
  if (scale == Vec2(1) && corner == glm::floor(corner)) {
    return {std::move(image), glm::ivec2(corner) + within};
  }

  const auto fixed = [](double value) { return pixman_double_to_fixed(value); };
  const pixman_transform_t to_raster{{{fixed(1 / scale.x), 0, fixed(corner.x)},
                                      {0, fixed(1 / scale.y), fixed(corner.y)},
                                      {0, 0, pixman_fixed_1}}};
  pixman_image_set_transform(image.get(), &to_raster);
  pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
  return {std::move(image), within};
}

// The compiler's vectors, which become the SIMD registers of whatever processor this is built for.
constexpr int kLanes = 4;
using Ints [[gnu::vector_size(16)]] = std::int32_t;
using Shorts [[gnu::vector_size(16)]] = std::uint16_t;
using Pairs [[gnu::vector_size(16)]] = std::uint64_t;

constexpr int kFractionBits = 16;
constexpr float kOne = 1 << kFractionBits;

Ints Clamp(Ints value, int max) {
  value = value < 0 ? 0 : value;
  return value > max ? max : value;
}

// The top eight bits of each fraction, in both halves of its lane.
Shorts Shares(Ints fixed) {
  const Ints share = fixed >> (kFractionBits - 8) & 0xff;
  return std::bit_cast<Shorts>(share | share << 16);
}

// Mixes the bytes of four pixels with those of four others, by shares out of 256.
Ints Mix(Ints from, Ints to, Shorts shares) {
  const auto mix = [shares](Shorts a, Shorts b) { return (a << 8) + (b - a) * shares; };
  const auto a = std::bit_cast<Shorts>(from);
  const auto b = std::bit_cast<Shorts>(to);
  return std::bit_cast<Ints>(mix(a & 0xff, b & 0xff) >> 8 | (mix(a >> 8, b >> 8) & 0xff00));
}

// Mixes each of four pixels with its neighbour on the right.
inline Ints MixAcross(const std::uint32_t* pixels, Ints index, Shorts shares) {
  const auto pair = [&](int lane) {
    std::uint64_t both = 0;
    std::memcpy(&both, pixels + index[lane], sizeof both);
    return both;
  };
  const auto first = std::bit_cast<Ints>(Pairs{pair(0), pair(1)});
  const auto second = std::bit_cast<Ints>(Pairs{pair(2), pair(3)});
  return Mix(__builtin_shufflevector(first, second, 0, 2, 4, 6),
             __builtin_shufflevector(first, second, 1, 3, 5, 7), shares);
}

// Filters the raster at evenly spaced points. It may write a few pixels more than `count`, but
// fewer than `kLanes`.
void SampleLine(const Raster& raster, Vec2 start, Vec2 step, int count, std::uint32_t* out) {
  const std::uint32_t* const pixels = raster.Data();
  const int stride = raster.size.x;
  const glm::ivec2 last = (raster.size - 1) * (1 << kFractionBits) - 1;
  const glm::ivec2 from = (start - 0.5f) * kOne;
  const glm::ivec2 by = glm::clamp(step, -Vec2(raster.size), Vec2(raster.size)) * kOne;
  Ints xs = from.x + Ints{0, 1, 2, 3} * by.x;
  Ints ys = from.y + Ints{0, 1, 2, 3} * by.y;
  for (int done = 0; done < count; done += kLanes, xs += kLanes * by.x, ys += kLanes * by.y) {
    const Ints x = Clamp(xs, last.x);
    const Ints y = Clamp(ys, last.y);
    const Ints index = (y >> kFractionBits) * stride + (x >> kFractionBits);
    const Ints mixed = Mix(MixAcross(pixels, index, Shares(x)),
                           MixAcross(pixels + stride, index, Shares(x)), Shares(y));
    std::memcpy(out + done, &mixed, sizeof mixed);
  }
}

// The steps, from the first to before the second, at which `start + step * n` is within the rect.
glm::ivec2 StepsWithin(const Rect& rect, Vec2 start, Vec2 step, int count) {
  float from = 0;
  auto to = static_cast<float>(count);
  for (int axis = 0; axis < 2; ++axis) {
    if (step[axis] == 0) {
      if (start[axis] < rect.min[axis] || start[axis] >= rect.max[axis]) return {0, 0};
      continue;
    }
    const float enters = (rect.min[axis] - start[axis]) / step[axis];
    const float leaves = (rect.max[axis] - start[axis]) / step[axis];
    from = std::max(from, std::min(enters, leaves));
    to = std::min(to, std::max(enters, leaves));
  }
  return from < to ? glm::ivec2(std::ceil(from), std::ceil(to)) : glm::ivec2(0);
}

// Pixman has no quick way to turn an image, and it filters the empty corners of the box as well.
Source Turned(const Piece& piece, const Box& box, std::uint32_t* scratch) {
  const PixelSize size = box.Size();
  const Matrix to_raster = glm::inverse(piece.transform);
  const Vec2 step(to_raster[0]);
  std::fill_n(scratch, box.Area(), 0);
  for (int row = 0; row < size.y; ++row) {
    const Vec2 start =
        engine::Apply(to_raster, Vec2(box.min) + Vec2(0.5f, static_cast<float>(row) + 0.5f));
    const glm::ivec2 span = StepsWithin(piece.source, start, step, size.x);
    if (span[0] == span[1]) continue;
    std::uint32_t* const out = scratch + std::ptrdiff_t{row} * size.x;
    SampleLine(*piece.raster, start + step * static_cast<float>(span[0]), step, span[1] - span[0],
               out + span[0]);
    std::fill_n(out + span[1], kLanes, 0);
  }
  return {ImageOver(scratch, size)};
}

// The source may itself lie in the scratch space, pixel for pixel.
Source Tinted(const Source& source, Color tint, PixelSize size, std::uint32_t* scratch) {
  const Image mask = Solid(tint.WithAlpha(1));
  pixman_image_set_component_alpha(mask.get(), true);
  Image tinted = ImageOver(scratch, size);
  Composite(PIXMAN_OP_SRC, source, mask, tinted, {.max = size});
  return {std::move(tinted)};
}

// Blends the part of the piece within the box, which lies within the piece's own.
void Blend(const Piece& piece, const Box& box, const Image& frame, std::uint32_t* scratch) {
  const pixman_op_t op = piece.IsOpaque() ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
  if (!piece.raster) return Composite(op, {Solid(piece.tint)}, nullptr, frame, box);

  Source source = piece.turned ? Turned(piece, box, scratch) : Upright(piece, box);
  if (piece.tint.WithAlpha(1) != engine::kWhite) {
    source = Tinted(source, piece.tint, box.Size(), scratch);
  }
  Composite(op, source, piece.tint.a < 1 ? Solid(piece.tint) : nullptr, frame, box);
}

// More bands than threads even out bands that differ in work.
constexpr int kBandsPerThread = 2;

}  // namespace

SoftwareCompositor::SoftwareCompositor(int threads)
    : workers_(std::make_unique<WorkerPool>(std::max(threads, 1) - 1)) {}

int SoftwareCompositor::UsefulThreads() {
  constexpr unsigned kMostThreads = 4;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads));
}

const Raster& SoftwareCompositor::Compose(PixelSize size, std::span<const Piece> pieces) {
  const int bands = std::clamp(size.y, 1, workers_->Threads() * kBandsPerThread);
  const auto band_of = [&](int band) {
    return Box{{0, size.y * band / bands}, {size.x, size.y * (band + 1) / bands}};
  };
  if (frame_.size != size) {
    frame_ = Raster(size);
    scratch_.assign(bands, {});
    for (int band = 0; band < bands; ++band) {
      scratch_[band].resize(static_cast<std::size_t>(band_of(band).Area()) + kLanes);
    }
  }
  // Every band has an image of its own, since pixman notes things in its images as it uses them.
  // What a piece shows at a pixel depends on that pixel alone, so the bands join seamlessly.
  workers_->Run(bands, [&](std::size_t index) {
    const int band = static_cast<int>(index);
    const Box rows = band_of(band);
    const Image frame = ImageOver(frame_.Data(), size);
    for (const Piece& piece : pieces) {
      const Box box = piece.box.Intersect(rows);
      if (!box.IsEmpty()) Blend(piece, box, frame, scratch_[band].data());
    }
  });
  return frame_;
}

}  // namespace platform
