/*
 * Draws small scenes of known geometry and checks their pixels, often by finding the box that a
 * colour fills or by comparing whole frames. DrawerTest draws through an OffscreenGraphics whose
 * cached rasters last from one Draw to the next, so several tests check that reuse harms neither
 * the pixels nor the memory bound. The last two tests set other routes against each other: an SDL
 * software renderer against the offscreen frame, and a compositor on one thread against one on
 * four.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include "drawing_fixture.h"
#include "engine/core/log.h"
#include "platform/graphics/offscreen_graphics.h"
#include "platform/graphics/sdl_graphics.h"
#include "platform/graphics/software_compositor.h"
#include "support/temp_folder.h"

namespace platform::drawing {
namespace {

using engine::Compose;
using engine::DrawCommand;
using engine::SolidPaint;
using engine::SpritePaint;
using testing::Each;

engine::AssetRef<engine::Sprite> WhiteSquare() {
  return Svg({20, 20}, R"(<path d="M0 0h20v20H0z" fill="white"/>)");
}

// Green, with a red border that is 4 wide except at the bottom, where it is 8.
engine::AssetRef<engine::Sprite> Panel() {
  return Svg({20, 20},
             R"(<path d="M0 0h20v20H0z" fill="red"/><path d="M4 4h12v8H4z" fill="lime"/>)",
             {4, 4, 4, 8});
}

class DrawerTest : public testing::Test {
 protected:
  // Returns a reference into graphics_, so a test that compares frames has to copy the pixels of
  // the first before it draws again.
  const Raster& Draw(const std::vector<DrawCommand>& commands, Color background = engine::kBlack) {
    graphics_.Draw(background, 1, commands);
    return graphics_.Frame();
  }

  OffscreenGraphics graphics_{kScreen};
};

TEST_F(DrawerTest, PlacesASpriteSharplyHoweverItIsTransformed) {
  // Boxes are in screen pixels with y downwards. "scaled" makes 80 by 40 into 120 by 60 around
  // (100, 100), so the red upper left quarter runs from (40, 70) to the middle. "between pixels"
  // would start at (70.3, 69.7) and is expected at (70, 70), with its edges on whole pixels.
  const struct {
    const char* name;
    Matrix placing;
    Box red;
  } cases[] = {
      {"plain", engine::kIdentity, {{60, 80}, {100, 100}}},
      {"between pixels", Compose({10.3f, 10.3f}), {{70, 70}, {110, 90}}},
      {"scaled", Compose({0, 0}, 0, Vec2(1.5f)), {{40, 70}, {100, 100}}},
      {"mirrored", Compose({0, 0}, 0, {-1, 1}), {{100, 80}, {140, 100}}},
      {"upside down", Compose({0, 0}, 180), {{100, 100}, {140, 120}}},
  };
  for (const auto& [name, placing, red] : cases) {
    EXPECT_EQ(Extent(Draw({Command(SpritePaint{Quarters()}, {80, 40}, placing)}), kRed), red)
        << name;
  }
}

TEST_F(DrawerTest, ShowsOnlyTheShownPartWithinTheClip) {
  // The part shown keeps its place instead of filling the rectangle: a quarter of the width is x
  // 60 to 80, and the lower three quarters of the height start at y 80. The clip, which counts
  // downwards, then cuts blue off at 130 rather than 140.
  DrawCommand command =
      Command(SpritePaint{.sprite = Quarters(), .shown = {{0, 0}, {0.25f, 0.75f}}}, {80, 80});
  command.clip.max.y = 130;
  const Raster& frame = Draw({command});
  EXPECT_EQ(Extent(frame, kRed), (Box{{60, 80}, {80, 100}}));
  EXPECT_EQ(Extent(frame, kBlue), (Box{{60, 100}, {80, 130}}));
}

TEST_F(DrawerTest, TintsAndFadesWithoutHidingWhatIsBehind) {
  for (const float degrees : {0.0f, 30.0f}) {
    for (DrawCommand command :
         {Command(SpritePaint{WhiteSquare()}, {300, 300}), Command(SolidPaint(), {300, 300})}) {
      command.transform *= Compose({0, 0}, degrees);
      // A fifth of red over blue gives 0.2 × 255 = 51, or 0x33, of red and leaves 0.8 × 255 = 204,
      // or 0xcc, of blue.
      command.tint = {1, 0, 0, 0.2f};
      EXPECT_EQ(Draw({command}, {0, 0, 1, 1}).At({100, 100}), 0xff3300cc) << degrees;
    }
  }
}

TEST_F(DrawerTest, TurnsAnticlockwiseWithSmoothEdgesAndNoFringe) {
  const Raster& frame = Draw({Command(SpritePaint{Quarters()}, {80, 80}, Compose({0, 0}, 45))});
  EXPECT_EQ(frame.At({70, 100}), kRed);
  EXPECT_EQ(frame.At({100, 70}), kGreen);
  EXPECT_EQ(frame.At({100, 130}), kBlue);

  const DrawCommand square = Command(SpritePaint{WhiteSquare()}, {80, 80}, Compose({0, 0}, 17));
  double area = 0;
  int partly_covered = 0;
  for (const std::uint32_t pixel : Draw({square}).pixels) {
    // On black, the blue channel of a white shape is its coverage, so the sum is the area of the
    // square.
    area += (pixel & 0xff) / 255.0;
    partly_covered += pixel != kWhite && pixel != kBlack;
  }
  EXPECT_NEAR(area, 80 * 80, 10);
  // Each side crosses about 80 × cos 17° = 76 columns or rows of pixels, so four smooth sides
  // leave more than 4 × 70 mixed pixels.
  EXPECT_GT(partly_covered, 4 * 70);
  EXPECT_THAT(Draw({square}, engine::kWhite).pixels, Each(kWhite));
}

TEST_F(DrawerTest, KeepsSlicedBordersUntilTheyMustShrink) {
  const Raster& frame = Draw({Command(SpritePaint{Panel()}, {160, 100})});
  EXPECT_EQ(Extent(frame, kRed), (Box{{20, 50}, {180, 150}}));
  EXPECT_EQ(Extent(frame, kGreen), (Box{{24, 54}, {176, 142}}));
  EXPECT_THAT(frame.pixels, Each(testing::AnyOf(kRed, kGreen, kBlack)));

  // Borders of 5 and 15 ask for 20 in a rectangle 8 wide, so both shrink to 0.4 of their width and
  // the red one keeps 2, from 96 to 98.
  const auto all_border = Svg({20, 20}, R"(<path d="M0 0h5v20H0z" fill="red"/>)", {5, 0, 15, 0});
  EXPECT_EQ(Extent(Draw({Command(SpritePaint{all_border}, {8, 40})}), kRed),
            (Box{{96, 80}, {98, 120}}));
}

TEST_F(DrawerTest, TilesFromTheTopLeftCorner) {
  const Raster& frame = Draw({Command(SpritePaint{.sprite = Quarters(), .tiled = true}, {46, 34})});
  // Tiles of 20 start at x 77, 97 and 117 and at y 83 and 103. The last column is cut to 6 and
  // loses its green half, so green ends at 117 while red reaches 123.
  EXPECT_EQ(Extent(frame, kRed), (Box{{77, 83}, {123, 113}}));
  EXPECT_EQ(Extent(frame, kGreen), (Box{{87, 83}, {117, 113}}));
}

TEST_F(DrawerTest, LeavesNoGapBetweenNeighbours) {
  constexpr float kSide = 33.4f;
  for (const float scale : {1.0f, 1.037f}) {
    for (float shift = 0; shift < 1; shift += 0.1f) {
      std::vector<DrawCommand> strips;
      // Nine strips of 33.4 span about 300 pixels, more than the screen, and their shared edges
      // mostly fall between pixels. An edge that both neighbours rounded away from would leave
      // black.
      for (int i = -4; i <= 4; ++i) {
        strips.push_back(Command(
            SpritePaint{WhiteSquare()}, {kSide, 300},
            Compose({shift, 0}, 0, Vec2(scale)) * Compose({static_cast<float>(i) * kSide, 0})));
      }
      EXPECT_EQ(Extent(Draw(strips), kBlack), Box()) << scale << ' ' << shift;
    }
  }
}

TEST_F(DrawerTest, MovingTurningAndPoppingReuseTheirRasters) {
  // Quarters and WhiteSquare build a new sprite on each call, equal in data and key, so reuse
  // cannot hang on the object itself. The white square is used at two sizes, which makes three
  // rasters for the three commands over all 60 frames.
  for (int frame = 1; frame <= 60; ++frame) {
    const float t = static_cast<float>(frame) * 0.0171f;
    Draw({Command(SpritePaint{Quarters()}, {33.4f, 33.4f}, Compose(Vec2(t * 50))),
          Command(SpritePaint{WhiteSquare()}, {40, 40}, Compose({0, 0}, t * 80)),
          Command(SpritePaint{WhiteSquare()}, {90, 90}, Compose({0, 0}, 0, Vec2(0.6f + t / 2)))});
  }
  EXPECT_EQ(graphics_.CacheUsage().rasters_made, 3);
}

TEST_F(DrawerTest, PansOverAVastSpriteWithoutSeamsInBoundedMemory) {
  for (int step = 0; step < 14; ++step) {
    // Each step looks at a line where two of the sprite's rasters meet.
    const Matrix placing =
        Compose({0, 0}, step % 2 ? 20.0f : 0.0f) * Compose(Vec2(1024 * step, 500));
    EXPECT_THAT(Draw({Command(SpritePaint{WhiteSquare()}, Vec2(32768), placing)}).pixels,
                Each(kWhite));
    // At four bytes a pixel the whole sprite would take 4 GiB, so this holds only if no more than
    // a small part of it is kept.
    EXPECT_LE(graphics_.CacheUsage().bytes, 32 << 20);
  }
}

TEST_F(DrawerTest, GivesTheSamePixelsWhateverWasDrawnBefore) {
  const auto scene = [](float scale) {
    const Matrix zoom = Compose({0, 0}, 0, Vec2(scale));
    return std::vector{Command(SpritePaint{Panel()}, {150, 90}, zoom),
                       Command(SpritePaint{Quarters()}, {50, 50}, zoom * Compose({9, 9}, 33))};
  };
  const std::vector<std::uint32_t> fresh = Draw(scene(0.913f)).pixels;
  // Starts from an empty cache and fills it at other scales, 0.9 among them, whose rasters must
  // not stand in for those of 0.913 if that alters a pixel.
  graphics_ = OffscreenGraphics(kScreen);
  for (const float scale : {0.31f, 1.7f, 0.9f, 1.0f}) Draw(scene(scale));
  EXPECT_TRUE(Draw(scene(0.913f)).pixels == fresh);
}

TEST_F(DrawerTest, AHeldBackFirstFrameLeavesTheOneBeforeOnViewUntilItsRastersArePainted) {
  const std::vector scene{Command(SpritePaint{Quarters()}, {120, 120}),
                          Command(SpritePaint{Panel()}, {60, 60}, Compose({20, 0})),
                          Command(SpritePaint{.sprite = Quarters(), .tiled = true}, {46, 34})};
  OffscreenGraphics unlimited(kScreen);
  unlimited.Draw(engine::kBlack, 1, scene);

  const std::vector<std::uint32_t> before =
      Draw({Command(SpritePaint{WhiteSquare()}, Vec2(kScreen))}).pixels;
  // Each call may begin one sprite or text only, and then one slice or tile.
  graphics_.LimitPainting(std::chrono::seconds(0));
  int held = 0;
  // The bound of 10 ends the loop even if the scene never becomes ready, which the checks below
  // then report.
  while (!graphics_.DrawWhenReady(engine::kBlack, 1, scene) && held < 10) {
    ++held;
    EXPECT_TRUE(graphics_.Frame().pixels == before);
  }
  EXPECT_GE(held, 2);
  EXPECT_LT(held, 10);
  EXPECT_TRUE(graphics_.Frame().pixels == unlimited.Frame().pixels);

  graphics_.LimitPainting(std::nullopt);
  const std::vector other{Command(SpritePaint{Quarters()}, {90, 50})};
  EXPECT_TRUE(graphics_.DrawWhenReady(engine::kBlack, 1, other));
}

TEST_F(DrawerTest, DrawsNothingForWhatCannotBeDrawn) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  const SpritePaint paint{Quarters()};
  // In turn: a width scaled to nothing, a position that is not a number, one far beyond the
  // screen, a negative size, no sprite, and broken SVG. Five of them pass without a message, as
  // the single problem expected below shows.
  const Raster& frame = Draw({
      Command(paint, {50, 50}, Compose({0, 0}, 0, {0, 1})),
      Command(paint, {50, 50}, Compose({kNan, 0})),
      Command(paint, {50, 50}, Compose({1e30f, 0}, 10)),
      Command(paint, {-50, 50}),
      Command(SpritePaint(), {50, 50}),
      Command(SpritePaint{Svg({20, 20}, "<unclosed>")}, {50, 50}),
  });
  EXPECT_THAT(frame.pixels, Each(kBlack));
  EXPECT_THAT(engine::TakeProblems(), testing::ElementsAre(testing::HasSubstr("cannot be drawn")));
}

TEST_F(DrawerTest, ReadsAlphaFromTheBottomLeftCorner) {
  // Here y runs upwards, so (0.9, 0.1) lies in the clear lower right quarter; a point outside the
  // sprite counts as clear too.
  EXPECT_EQ(graphics_.AlphaAt(*Quarters(), {0.9f, 0.1f}), 0);
  EXPECT_EQ(graphics_.AlphaAt(*Quarters(), {0.1f, 0.1f}), 1);
  EXPECT_EQ(graphics_.AlphaAt(*Quarters(), {1, 1}), 1);
  EXPECT_EQ(graphics_.AlphaAt(*Quarters(), {-0.1f, 1}), 0);
}

TEST_F(DrawerTest, DrawsThePngThatItSaved) {
  const deepworks::test::TempFolder folder;
  const std::vector<std::uint32_t> saved =
      Draw({Command(SpritePaint{Quarters()}, {90, 50})}).pixels;
  graphics_.SavePng(folder.Path() / "frame.png");
  std::ostringstream bytes;
  bytes << std::ifstream(folder.Path() / "frame.png", std::ios::binary).rdbuf();

  // At the size of the screen the PNG maps pixel to pixel, and the white behind it would show
  // wherever it was not opaque.
  const DrawCommand png = Command(SpritePaint{engine::Sprite::FromPng(bytes.str())}, kScreen);
  EXPECT_TRUE(Draw({png}, engine::kWhite).pixels == saved);
  EXPECT_THROW(graphics_.SavePng(folder.Path() / "absent/frame.png"), std::runtime_error);
}

TEST_F(DrawerTest, ARendererWithoutAGpuShowsTheSameFrame) {
  Raster shown(kScreen);
  // The surface borrows the pixels of shown instead of copying them, so what the renderer draws
  // lands there. The raster has to outlive both; declared first, it is destroyed last.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      shown.Data(), kScreen.x, kScreen.y, 32, shown.RowBytes(), SDL_PIXELFORMAT_ARGB8888));
  const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
      SDL_CreateSoftwareRenderer(surface.get()));
  const std::vector scene{Command(SpritePaint{Quarters()}, {90, 50}, Compose({0, 0}, 30))};
  SdlGraphics(*renderer).Draw(engine::kBlack, 1, scene);
  EXPECT_TRUE(shown.pixels == Draw(scene).pixels);
}

// Puts each frame together on one thread and on several.
class TwoCompositors final : public Drawer {
 public:
  PixelSize Size() const override { return kScreen; }

  SoftwareCompositor alone{1};
  SoftwareCompositor shared{4};

 private:
  // Both compositors get the very same pieces, so a difference between their frames can only come
  // from how they share out the work.
  void Show(std::span<const Piece> pieces) override {
    alone.Compose(kScreen, pieces);
    shared.Compose(kScreen, pieces);
  }
};

TEST(SoftwareCompositorTest, BandsPutTogetherOnSeveralThreadsJoinSeamlessly) {
  TwoCompositors graphics;
  DrawCommand faded = Command(SpritePaint{Quarters()}, {150, 150}, Compose({0, 0}, 30));
  faded.tint = {0.3f, 0.9f, 0.6f, 0.7f};
  DrawCommand veil = Command(SolidPaint(), {170, 190}, Compose({3.5f, 0}));
  veil.tint = {0.1f, 0.1f, 0.2f, 0.4f};
  const std::vector scene{
      Command(SpritePaint{Panel()}, {200, 200}),
      Command(SpritePaint{Quarters()}, {90, 170}, Compose({10.3f, 5.7f})),
      Command(SpritePaint{Quarters()}, {50, 50}, Compose({0, 0}, 0, {1.7f, 3.1f})), faded, veil};
  graphics.Draw(engine::kBlack, 1, scene);
  // Two blank frames would be equal as well, so this first makes sure that the scene was drawn.
  EXPECT_GT(std::ranges::count(graphics.alone.Frame().pixels, kRed), 100);
  EXPECT_TRUE(graphics.alone.Frame().pixels == graphics.shared.Frame().pixels);

  // A scaled piece samples its raster across the bands' seams as it would in one.
  for (float scale = 0.37f; scale < 4; scale += 0.173f) {
    for (float shift = 0.1f; shift < 3; shift += 0.61f) {
      graphics.Draw(engine::kBlack, 1,
                    {{Command(SpritePaint{Panel()}, {200, 200}),
                      Command(SpritePaint{Quarters()}, {50, 50},
                              Compose({shift, shift * 1.3f}, 0, {scale, scale * 0.83f + 0.2f}))}});
      EXPECT_TRUE(graphics.alone.Frame().pixels == graphics.shared.Frame().pixels)
          << scale << " " << shift;
    }
  }
}

}  // namespace
}  // namespace platform::drawing
