/*
 * Checks how text is shaped, wrapped, aligned and drawn, with real fonts and an offscreen
 * renderer. Some tests compare measured widths and line counts; others draw a block and look at
 * the pixels. To find where a word ended up, they give it a colour of its own and take the extent
 * of that colour in the frame. Expected widths are measured from shorter texts in the same font,
 * so they do not depend on the figures of a font.
 */
#include <gmock/gmock.h>

#include "drawing_fixture.h"
#include "engine/assets/asset_store.h"
#include "platform/graphics/offscreen_graphics.h"
#include "support/stage.h"

namespace platform::drawing {
namespace {

using engine::TextBlock;

constexpr Color kRedInk{1, 0, 0, 1};
constexpr Color kBlueInk{0, 0, 1, 1};

class TypesetterTest : public testing::Test {
 protected:
  // The size of 40 underlies the fixed numbers below; a single line of it is 48 high.
  TextBlock Block(std::string text, const std::string& font = "Normal") {
    return {
        .text = std::move(text), .font = assets_.Load<engine::Font>("Font/" + font), .size = 40};
  }

  // The same block with each of two words in its own colour.
  static TextBlock Marked(TextBlock block, std::string_view red, std::string_view blue) {
    // Spans count bytes, not letters, and find takes the first match, so each word must occur in
    // the text and its first place must be the one meant.
    for (const auto& [word, color] : {std::pair(red, kRedInk), std::pair(blue, kBlueInk)}) {
      const std::size_t begin = block.text.find(word);
      block.spans.push_back({begin, begin + word.size(), color});
    }
    return block;
  }

  float Width(const TextBlock& block) { return graphics_.Measure(block).size.x; }

  Raster Draw(const TextBlock& block) {
    // The command is given the measured size of the block, as a layout would give it.
    const std::vector commands{Command(engine::TextPaint{std::make_shared<TextBlock>(block)},
                                       graphics_.Measure(block).size)};
    graphics_.Draw(engine::kBlack, 1, commands);
    return graphics_.Frame();
  }

  engine::AssetStore assets_{{deepworks::test::AssetDir()}};
  OffscreenGraphics graphics_{kScreen};
};

TEST_F(TypesetterTest, EveryFontHasEveryScriptAndTheSameDigits) {
  for (const char* font : {"Normal", "Russian", "Chinese", "TraditionalChinese", "Japanese",
                           "Korean", "Arabic", "Hindi"}) {
    const auto metrics =
        graphics_.Measure(Block("İşğı Straße Шахта 矿工 礦工 こうざん 광부 منجم खनिक ×·→★", font));
    EXPECT_FALSE(metrics.has_missing_glyphs) << font;
    EXPECT_FLOAT_EQ(metrics.size.y, 48) << font;
    // Digits must be the same pixels in each font, so that numbers look alike in all languages.
    EXPECT_TRUE(Draw(Block("12.5K", font)).pixels == Draw(Block("12.5K")).pixels) << font;
  }
  // A private-use character that the fonts lack proves that the flag can be raised at all.
  EXPECT_TRUE(graphics_.Measure(Block("a\U0010FF00")).has_missing_glyphs);
  EXPECT_TRUE(graphics_.Measure(Block("खनिक ि", "Hindi")).has_missing_glyphs)
      << "A lone vowel sign";
}

// The text holds the same code point each time, so only the choice of font can select the right
// form.
TEST_F(TypesetterTest, ChineseJapaneseAndKoreanEachGetTheirOwnForms) {
  // This character is drawn four ways, one for each of the four.
  const char* const fonts[] = {"Chinese", "TraditionalChinese", "Japanese", "Korean"};
  for (const char* first : fonts) {
    for (const char* second : fonts) {
      if (first == second) continue;
      EXPECT_FALSE(Draw(Block("述", first)).pixels == Draw(Block("述", second)).pixels)
          << first << " " << second;
    }
  }
}

TEST_F(TypesetterTest, BreaksEastAsianLinesBetweenWords) {
  const auto widest_line = [&](const char* text, const char* font, const char* within) {
    TextBlock block = Block(text, font);
    // The room is exactly that of a shorter text, which forces a break. The width measured
    // afterwards is that of the widest line and so tells where the break fell.
    block.wrap_width = Width(Block(within, font));
    return Width(block);
  };
  // All but the mark would fit, yet the mark may not begin a line. The break moves forward and the
  // widest line becomes shorter than the room.
  EXPECT_LT(widest_line("毎日プレゼント！", "Japanese", "毎日プレゼント"),
            Width(Block("毎日プレゼント", "Japanese")))
      << "Not before ！";
  // Five of the six characters would fit, but the break falls between the two words, after 無料, so
  // エリート is the widest line.
  EXPECT_FLOAT_EQ(widest_line("無料エリート", "Japanese", "無料エリー"),
                  Width(Block("エリート", "Japanese")));
  EXPECT_FLOAT_EQ(widest_line("休憩中は交代", "Japanese", "休憩中は交"),
                  Width(Block("休憩中は", "Japanese")));
  EXPECT_FLOAT_EQ(widest_line("ゆっくりとほる", "Japanese", "ゆっくりと"),
                  Width(Block("ゆっくり", "Japanese")))
      << "Kana run on, but the last two stay together";
  // An ending of kana stays with the character before it, even across a kanji compound.
  for (const auto& [text, within, widest] :
       {std::tuple("鉱石を運びます。", "鉱石を運びま", "運びます。"),
        {"休憩中に交代します。", "休憩中に交代しま", "交代します。"},
        {"石をほりました", "石をほりまし", "石をほり"},
        {"売上に掛かります。", "売上に掛かりま", "掛かります。"}}) {
    // For the first row the lines are 鉱石を and 運びます。, the second being the wider one.
    EXPECT_FLOAT_EQ(widest_line(text, "Japanese", within), Width(Block(widest, "Japanese")))
        << text;
  }
  // Here the break falls just where the room ends, so a line that fills it exactly still fits.
  EXPECT_FLOAT_EQ(widest_line("每看一次都有奖", "Chinese", "每看一次"),
                  Width(Block("每看一次", "Chinese")));

  TextBlock korean = Block("광부가 일하는 중이에요.", "Korean");
  // Narrower than any word: each of the three words gets a line, but none is cut.
  korean.wrap_width = 1;
  EXPECT_EQ(graphics_.Measure(korean).lines, 3);
  EXPECT_FLOAT_EQ(Width(korean), Width(Block("중이에요.", "Korean")));
}

TEST_F(TypesetterTest, JoinsArabicLettersAndDevanagariConjuncts) {
  // Three separate letters would be three times as wide as one; joined, they are narrower.
  EXPECT_LT(Width(Block("سسس", "Arabic")), 2.6f * Width(Block("س", "Arabic")));
  EXPECT_LT(Width(Block("क्ष", "Hindi")), 0.8f * Width(Block("कष", "Hindi")));
}

TEST_F(TypesetterTest, RunsArabicFromTheRightWithItsNumbersInOrder) {
  const auto is_red_on_the_left = [&](const char* text, const char* red, const char* blue) {
    const Raster frame = Draw(Marked(Block(text, "Arabic"), red, blue));
    // True if the red word ends before the blue one begins. Overlapping words count as false.
    return Extent(frame, kRed).max.x <= Extent(frame, kBlue).min.x;
  };
  // In a line that runs from the right, the first word stands on the right, even a Latin one.
  EXPECT_FALSE(is_red_on_the_left("x2 منجم", "x2", "منجم"));
  // Within a number the order stays from left to right, so the 1 comes before the K.
  EXPECT_TRUE(is_red_on_the_left("منجم 1.5K", "1", "K"));
  EXPECT_TRUE(is_red_on_the_left("3 / 10", "3", "10"));

  TextBlock two_lines = Marked(Block("منجم كبير\nذهب", "Arabic"), "منجم كبير", "ذهب");
  // Left here means the side where a line starts, which for Arabic is the right. The right edges
  // are therefore compared.
  two_lines.align = engine::TextAlign::kLeft;
  const Raster frame = Draw(two_lines);
  EXPECT_NEAR(Extent(frame, kBlue).max.x, Extent(frame, kRed).max.x, 2) << "Both start flush";
}

TEST_F(TypesetterTest, WrapsBetweenWordsAlikeAtEverySize) {
  for (const float size : {13.0f, 40.0f, 171.5f}) {
    TextBlock block = Block("Dig deeper now");
    block.size = size;
    const float whole = Width(block);
    // The full width must be enough for one line at odd sizes too, where rounding could make it a
    // hair too narrow. One hundredth less pushes the last word down, and a tenth leaves one word
    // to a line.
    for (const auto& [share, lines] : {std::pair(1.0f, 1), {0.99f, 2}, {0.1f, 3}}) {
      block.wrap_width = whole * share;
      EXPECT_EQ(graphics_.Measure(block).lines, lines) << size;
    }
    // The block still has the narrowest width, so its widest line is the longest word. Its width
    // grows in proportion to the size: at 13 it is 13/40 of that at 40.
    EXPECT_NEAR(Width(block), Width(Block("deeper")) * size / 40, 0.01f);
  }
}

TEST_F(TypesetterTest, AlignsLinesAndSpacesThemEvenly) {
  TextBlock block = Marked(Block("HHHH\nE"), "HHHH", "E");
  block.line_height = 1.5f;
  block.align = engine::TextAlign::kLeft;
  const Raster left = Draw(block);
  EXPECT_NEAR(Extent(left, kBlue).min.x, Extent(left, kRed).min.x, 1);
  // Both letters stand on the baseline, so their lower edges are one line apart: 1.5 times the
  // size of 40.
  EXPECT_EQ(Extent(left, kBlue).max.y - Extent(left, kRed).max.y, 60);
  block.align = engine::TextAlign::kRight;
  const Raster right = Draw(block);
  EXPECT_NEAR(Extent(right, kBlue).max.x, Extent(right, kRed).max.x, 1);
}

TEST_F(TypesetterTest, SpacesTheLinesOfTallScriptsFurtherApart) {
  for (const auto& [font, spacing] : {std::pair("Arabic", 1.25f), {"Hindi", 1.15f}}) {
    TextBlock block = Block("سس कक\nسس कक", font);
    // The first span includes the line break, so the two spans cover the text without a gap.
    const std::size_t second = block.text.find('\n') + 1;
    block.spans = {{0, second, kRedInk}, {second, block.text.size(), kBlueInk}};
    // The first line keeps its height of 48 and only the second adds the wider spacing: for Arabic
    // 48 + 60 = 108.
    EXPECT_FLOAT_EQ(graphics_.Measure(block).size.y, 48 * (1 + spacing)) << font;
    const Raster frame = Draw(block);
    EXPECT_NEAR(Extent(frame, kBlue).max.y - Extent(frame, kRed).max.y, 48 * spacing, 1) << font;
  }
}

TEST_F(TypesetterTest, CentresCapitalsAndOutlinesThemBeyondTheirBox) {
  TextBlock block = Block("H");
  block.outline = 12;
  block.outline_color = kRedInk;
  const Raster frame = Draw(block);
  const Box letter = Extent(frame, kWhite);
  const Box outline = Extent(frame, kRed);
  // The letter itself is centred, not the line with its room for descenders.
  EXPECT_NEAR(letter.ToRect().Center().x, 100, 1);
  EXPECT_NEAR(letter.ToRect().Center().y, 100, 1);
  // The outline reaches exactly 12 pixels beyond the letter on all four sides.
  EXPECT_EQ(outline, letter.Grow(12));
  EXPECT_EQ(frame.At(outline.min + 1), kBlack) << "The corner is round";
}

TEST_F(TypesetterTest, SurvivesBrokenAndEmptyText) {
  // The length is given because the text holds a zero byte. That byte, 0xff and a lead byte
  // without its followers each become one question mark.
  EXPECT_TRUE(Draw(Block(std::string("a\xff\0b\xe4", 5))).pixels == Draw(Block("a??b?")).pixels);
  EXPECT_THAT(Draw(Block("")).pixels, testing::Each(kBlack));
}

}  // namespace
}  // namespace platform::drawing
