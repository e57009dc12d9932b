#include "platform/graphics/software_compositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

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

Source Upright(const Piece& piece) {
  Image image = ImageOver(piece.raster->Data(), piece.raster->size);
  const Vec2 scale(piece.transform[0].x, piece.transform[1].y);
  const Vec2 corner = (Vec2(piece.box.min) - Vec2(piece.transform[2])) / scale;
  if (scale == Vec2(1) && corner == glm::floor(corner)) return {std::move(image), corner};

  const auto fixed = [](double value) { return pixman_double_to_fixed(value); };
  const pixman_transform_t to_raster{{{fixed(1 / scale.x), 0, fixed(corner.x)},
                                      {0, fixed(1 / scale.y), fixed(corner.y)},
                                      {0, 0, pixman_fixed_1}}};
  pixman_image_set_transform(image.get(), &to_raster);
  pixman_image_set_filter(image.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
  return {std::move(image)};
}

// The bilinear mix of the four pixels from `top` on, with weights out of 256. Each channel has 16
// bits of one integer, so that all four are mixed at once.
std::uint32_t Bilinear(const std::uint32_t* top, int stride, unsigned right, unsigned down) {
  const std::uint32_t* const bottom = top + stride;
  if ((top[0] | top[1] | bottom[0] | bottom[1]) == 0) return 0;
  constexpr std::uint64_t kLanes = 0x00ff00ff00ff00ff;
  const auto spread = [](std::uint64_t pixel) { return (pixel | pixel << 24) & kLanes; };
  const auto mix = [](std::uint64_t from, std::uint64_t to, unsigned share) {
    return ((from << 8) + (to - from) * share) >> 8 & kLanes;
  };
  const std::uint64_t mixed = mix(mix(spread(top[0]), spread(top[1]), right),
                                  mix(spread(bottom[0]), spread(bottom[1]), right), down);
  return static_cast<std::uint32_t>(mixed | mixed >> 24);
}

// The steps, from the first to before the second, at which `start + step * n` is within the rect.
glm::ivec2 StepsWithin(const Rect& rect, Vec2 start, Vec2 step, int count) {
  float from = 0;
  float to = static_cast<float>(count);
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
Source Turned(const Piece& piece, std::uint32_t* scratch) {
  constexpr int kFractionBits = 16;
  constexpr float kOne = 1 << kFractionBits;
  const PixelSize size = piece.box.Size();
  const std::uint32_t* const pixels = piece.raster->Data();
  const int stride = piece.raster->size.x;
  const glm::ivec2 last = (piece.raster->size - 1) * (1 << kFractionBits) - 1;
  const Matrix to_raster = glm::inverse(piece.transform);
  const Vec2 step(to_raster[0]);
  const glm::ivec2 fixed_step = glm::clamp(step, -Vec2(stride), Vec2(stride)) * kOne;

  std::fill_n(scratch, piece.box.Area(), 0);
  for (int row = 0; row < size.y; ++row) {
    const Vec2 start = engine::Apply(to_raster, Vec2(piece.box.min) + Vec2(0.5f, row + 0.5f));
    const glm::ivec2 span = StepsWithin(piece.source, start, step, size.x);
    if (span[0] == span[1]) continue;
    glm::ivec2 at = (start + step * static_cast<float>(span[0]) - 0.5f) * kOne;
    std::uint32_t* const out = scratch + row * size.x;
    for (int column = span[0]; column < span[1]; ++column, at += fixed_step) {
      const int x = std::clamp(at.x, 0, last.x);
      const int y = std::clamp(at.y, 0, last.y);
      out[column] = Bilinear(pixels + (y >> kFractionBits) * stride + (x >> kFractionBits), stride,
                             x >> 8 & 0xff, y >> 8 & 0xff);
    }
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

void Blend(const Piece& piece, const Image& frame, std::uint32_t* scratch) {
  const pixman_op_t op = piece.IsOpaque() ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
  if (!piece.raster) return Composite(op, {Solid(piece.tint)}, nullptr, frame, piece.box);

  Source source = piece.turned ? Turned(piece, scratch) : Upright(piece);
  if (piece.tint.WithAlpha(1) != engine::kWhite) {
    source = Tinted(source, piece.tint, piece.box.Size(), scratch);
  }
  Composite(op, source, piece.tint.a < 1 ? Solid(piece.tint) : nullptr, frame, piece.box);
}

}  // namespace

const Raster& SoftwareCompositor::Compose(PixelSize size, std::span<const Piece> pieces) {
  if (frame_.size != size) {
    frame_ = Raster(size);
    scratch_.resize(frame_.pixels.size());
  }
  const Image frame = ImageOver(frame_.Data(), size);
  for (const Piece& piece : pieces) Blend(piece, frame, scratch_.data());
  return frame_;
}

}  // namespace platform
