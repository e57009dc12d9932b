#include "platform/graphics/typesetter.h"

#include <hb.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "platform/graphics/owned.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig holds its patterns by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace platform {
namespace {

using engine::Font;
using engine::TextBlock;
using Layout = Owned<PangoLayout, g_object_unref>;

// Every text is shaped at this one size, unhinted, and then scaled. So lines break alike at every
// size, and each font is looked up once.
constexpr float kEm = 64;
constexpr float kPangoEm = kEm * PANGO_SCALE;
// Lets a text fit a width that was measured from it, in Pango's units.
constexpr float kWrapSlack = 4;
constexpr float kWidestWrap = 1e9;
// How far the straight strokes that stand for an outline's curves may stray, in pixels.
constexpr double kOutlineTolerance = 0.2;
constexpr gunichar kFirstEastAsian = 0x2e80;
// Our Latin face draws this one against the letter after it, even across a space.
constexpr gunichar kMiddleDot = 0xb7;
// What the shaper draws under a mark that has no letter to sit on.
constexpr gunichar kDottedCircle = 0x25cc;

const Font& FontOf(const TextBlock& block) {
  static const Font kUnnamed;
  return block.font ? *block.font : kUnnamed;
}

// Replaces byte by byte, so that the colour spans stay in place.
std::string ValidUtf8(std::string text) {
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); !g_utf8_validate(at, end - at, &at);) {
    text[at - text.data()] = '?';
  }
  return text;
}

bool HasRightToLeftLetters(const std::string& text) {
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
    if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW) return true;
  }
  return false;
}

void PreferFallbacksWhereBetter(PangoAttrList* attributes, const char* text,
                                const std::string& families) {
  const std::size_t comma = families.find(',');
  if (comma == std::string::npos) return;
  const std::string reordered = families.substr(comma + 1) + ',' + families.substr(0, comma);
  for (const char* at = text; *at; at = g_utf8_next_char(at)) {
    const gunichar character = g_utf8_get_char(at);
    if (character < kFirstEastAsian && character != kMiddleDot) continue;
    PangoAttribute* const family = pango_attr_family_new(reordered.c_str());
    family->start_index = at - text;
    family->end_index = g_utf8_next_char(at) - text;
    pango_attr_list_change(attributes, family);
  }
}

// Runs of characters that a line keeps together, in the languages that ask for more than the
// general rules, which would break between any two syllables or ideographs. 0 for none.
using Kinship = int (*)(gunichar);

// Korean puts spaces between its words and keeps each whole.
int KoreanWords(gunichar character) {
  return g_unichar_isalnum(character) || g_unichar_ismark(character) ? 1 : 0;
}

// Japanese has no spaces. Keeping a word in katakana, or a compound in kanji, whole breaks most
// lines between words.
int JapaneseWords(gunichar character) {
  constexpr gunichar kLongVowel = 0x30fc;
  const GUnicodeScript script = g_unichar_get_script(character);
  if (script == G_UNICODE_SCRIPT_KATAKANA || character == kLongVowel) return 1;
  return script == G_UNICODE_SCRIPT_HAN ? 2 : 0;
}

Kinship KinshipOf(std::string_view language) {
  const std::string_view primary = language.substr(0, language.find('-'));
  if (primary == "ko") return KoreanWords;
  return primary == "ja" ? JapaneseWords : nullptr;
}

void KeepRunsWhole(PangoAttrList* attributes, const char* text, Kinship kinship) {
  const char* run = text;
  int kind = 0;
  for (const char* at = text;; at = g_utf8_next_char(at)) {
    const int next = *at ? kinship(g_utf8_get_char(at)) : 0;
    if (next != kind) {
      if (kind != 0) {
        PangoAttribute* const whole = pango_attr_allow_breaks_new(false);
        whole->start_index = run - text;
        whole->end_index = at - text;
        pango_attr_list_insert(attributes, whole);
      }
      run = at;
      kind = next;
    }
    if (!*at) return;
  }
}

// A clause that ends in hiragana usually ends in a verb's or an adjective's inflection, such as
// "ます" or "した". Its last few kana stay with the character before them, so that no line starts
// with "す。" alone: a run of four kana or fewer goes along whole, a longer one its last two.
void KeepEndingsWithTheirWords(PangoAttrList* attributes, const char* text) {
  constexpr int kWholeRun = 4;
  constexpr int kTail = 2;
  const auto is_kana = [](const char* at) {
    return *at && g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HIRAGANA;
  };
  const auto ends_clause = [](const char* at) {
    const gunichar character = g_utf8_get_char(at);
    return !*at || g_unichar_ispunct(character) || g_unichar_isspace(character);
  };
  for (const char* at = text; *at;) {
    if (!is_kana(at)) {
      at = g_utf8_next_char(at);
      continue;
    }
    const char* const run = at;
    int length = 0;
    for (; is_kana(at); at = g_utf8_next_char(at)) ++length;
    if (!ends_clause(at)) continue;
    const char* tail = run;
    if (length > kWholeRun) {
      tail = at;
      for (int i = 0; i < kTail; ++i) tail = g_utf8_prev_char(tail);
    }
    if (tail != text && !g_unichar_isspace(g_utf8_get_char(g_utf8_prev_char(tail)))) {
      tail = g_utf8_prev_char(tail);
    }
    PangoAttribute* const together = pango_attr_allow_breaks_new(false);
    together->start_index = tail - text;
    together->end_index = at - text;
    pango_attr_list_insert(attributes, together);
  }
}

// The layout is good until the context's next use.
Layout Shape(PangoContext* context, const Font& font, const std::string& raw_text, float wrap_ems) {
  const std::string text = ValidUtf8(raw_text);
  const bool right_to_left = font.right_to_left && HasRightToLeftLetters(text);
  pango_context_set_base_dir(context, right_to_left ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
  pango_context_set_language(
      context, pango_language_from_string(font.language.empty() ? "en" : font.language.c_str()));

  const Owned<PangoFontDescription, pango_font_description_free> face(pango_font_description_new());
  const std::string families = engine::ReplaceAll(font.families, ", ", ",");
  pango_font_description_set_family(face.get(), families.c_str());
  pango_font_description_set_weight(face.get(), static_cast<PangoWeight>(font.weight));
  pango_font_description_set_absolute_size(face.get(), kPangoEm);

  Layout layout(pango_layout_new(context));
  pango_layout_set_auto_dir(layout.get(), false);
  pango_layout_set_font_description(layout.get(), face.get());
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  if (wrap_ems > 0) {
    const float width = std::min(wrap_ems * kPangoEm + kWrapSlack, kWidestWrap);
    pango_layout_set_width(layout.get(), static_cast<int>(width));
  }
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  PreferFallbacksWhereBetter(attributes.get(), text.c_str(), families);
  if (const Kinship kinship = KinshipOf(font.language)) {
    KeepRunsWhole(attributes.get(), text.c_str(), kinship);
    if (kinship == JapaneseWords) KeepEndingsWithTheirWords(attributes.get(), text.c_str());
  }
  pango_layout_set_attributes(layout.get(), attributes.get());
  return layout;
}

// A character that no font has, or a mark that no letter carries, such as a vowel sign of
// Devanagari written first.
bool HasLettersMissing(PangoLayout* layout) {
  if (pango_layout_get_unknown_glyphs_count(layout) > 0) return true;
  const std::string_view text = pango_layout_get_text(layout);
  if (text.find("\u25cc") != std::string_view::npos) return false;
  for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
    for (GSList* at = static_cast<PangoLayoutLine*>(line->data)->runs; at; at = at->next) {
      const auto& run = *static_cast<PangoGlyphItem*>(at->data);
      hb_codepoint_t circle = 0;
      if (!run.item->analysis.font ||
          !hb_font_get_nominal_glyph(pango_font_get_hb_font(run.item->analysis.font), kDottedCircle,
                                     &circle)) {
        continue;
      }
      for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        if (run.glyphs->glyphs[i].glyph == circle) return true;
      }
    }
  }
  return false;
}

// The lines of a paragraph that runs right to left start flush on the right, unless centred.
float ShareOfSlackOnTheLeft(engine::TextAlign align, bool right_to_left) {
  if (align == engine::TextAlign::kCenter) return 0.5f;
  return align == engine::TextAlign::kRight || right_to_left ? 1 : 0;
}

// A character that no font has is drawn as its font's empty box.
void TraceGlyph(cairo_t* cairo, PangoFont* font, const PangoGlyphInfo& info, Vec2 pen) {
  if (!font || info.glyph == PANGO_GLYPH_EMPTY) return;
  const Vec2 at = (pen + Vec2(info.geometry.x_offset, info.geometry.y_offset)) / float{PANGO_SCALE};
  const cairo_glyph_t glyph{info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : info.glyph, at.x, at.y};
  cairo_set_scaled_font(cairo, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)));
  cairo_glyph_path(cairo, &glyph, 1);
}

// A block's lines, aligned and evenly spaced. Lengths are in Pango's units.
struct Paragraph {
  struct Line {
    PangoLayoutLine* shaped;
    float width;
    // The left end of its baseline.
    Vec2 origin;
  };

  Paragraph(PangoContext* context, const TextBlock& block)
      : layout(Shape(context, FontOf(block), block.text, block.wrap_width / block.size)),
        pitch(block.line_height * FontOf(block).line_spacing) {
    for (GSList* at = pango_layout_get_lines_readonly(layout.get()); at; at = at->next) {
      auto* const shaped = static_cast<PangoLayoutLine*>(at->data);
      PangoRectangle logical;
      pango_layout_line_get_extents(shaped, nullptr, &logical);
      const float y = static_cast<float>(lines.size()) * pitch * kPangoEm;
      lines.push_back({shaped, static_cast<float>(logical.width), {0, y}});
      width = std::max(width, lines.back().width);
    }
    const bool right_to_left = pango_context_get_base_dir(context) == PANGO_DIRECTION_RTL;
    for (Line& line : lines) {
      line.origin.x = (width - line.width) * ShareOfSlackOnTheLeft(block.align, right_to_left);
    }
  }

  Rect Ink() const {
    Rect all;
    for (const Line& line : lines) {
      PangoRectangle ink;
      pango_layout_line_get_extents(line.shaped, &ink, nullptr);
      if (ink.width == 0) continue;
      const Vec2 min = line.origin + Vec2(ink.x, ink.y);
      const Vec2 max = min + Vec2(ink.width, ink.height);
      all = all.IsEmpty() ? Rect{min, max} : Rect{glm::min(all.min, min), glm::max(all.max, max)};
    }
    return all;
  }

  // Adds to the path the glyphs whose place in the text, in bytes, is accepted.
  void Trace(cairo_t* cairo, const std::function<bool(std::size_t)>& accepts) const {
    for (const Line& line : lines) {
      Vec2 pen = line.origin;
      for (GSList* at = line.shaped->runs; at; at = at->next) {
        const auto& run = *static_cast<PangoGlyphItem*>(at->data);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
          const PangoGlyphInfo& glyph = run.glyphs->glyphs[i];
          if (accepts(run.item->offset + run.glyphs->log_clusters[i])) {
            TraceGlyph(cairo, run.item->analysis.font, glyph, pen);
          }
          pen.x += static_cast<float>(glyph.geometry.width);
        }
      }
    }
  }

  Layout layout;
  // The distance between baselines, in ems.
  float pitch;
  std::vector<Line> lines;
  float width = 0;
};

Color ColorAt(const TextBlock& block, std::size_t byte) {
  Color color = block.color;
  for (const engine::ColorSpan& span : block.spans) {
    if (byte >= span.begin && byte < span.end) color = span.color;
  }
  return color;
}

std::vector<Color> ColorsOf(const TextBlock& block) {
  std::vector<Color> colors{block.color};
  for (const engine::ColorSpan& span : block.spans) {
    if (std::ranges::find(colors, span.color) == colors.end()) colors.push_back(span.color);
  }
  return colors;
}

void SetColor(cairo_t* cairo, Color color) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

}  // namespace

Typesetter::Typesetter()
    : context_(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref) {
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_.get(), options.get());
  pango_context_set_round_glyph_positions(context_.get(), false);
}

TextExtents Typesetter::Measure(const TextBlock& block) {
  if (!(block.size > 0)) return {};
  const float cap_height = CapHeight(FontOf(block));
  const Paragraph paragraph(context_.get(), block);
  const float scale = block.size / kPangoEm;
  const int lines = static_cast<int>(paragraph.lines.size());
  const Rect ink = paragraph.Ink();
  const float reach = ink.IsEmpty() ? 0 : std::max(block.outline, 0.0f);
  return {
      .metrics = {.size = {paragraph.width * scale,
                           (block.line_height +
                            static_cast<float>(std::max(lines - 1, 0)) * paragraph.pitch) *
                               block.size},
                  .lines = lines,
                  .has_missing_glyphs = HasLettersMissing(paragraph.layout.get())},
      .baseline = (block.line_height + cap_height) / 2 * block.size,
      .ink = {ink.min * scale - reach, ink.max * scale + reach},
  };
}

void Typesetter::Paint(cairo_t* cairo, const TextBlock& block, Vec2 density) {
  const Paragraph paragraph(context_.get(), block);
  const float scale = block.size / kEm;
  cairo_scale(cairo, density.x * scale, density.y * scale);
  if (block.outline > 0) {
    paragraph.Trace(cairo, [](std::size_t) { return true; });
    SetColor(cairo, block.outline_color);
    cairo_save(cairo);
    cairo_set_line_width(cairo, 2 * block.outline / scale);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_tolerance(cairo, kOutlineTolerance);
    cairo_stroke(cairo);
    cairo_restore(cairo);
  }
  // Letters of one colour are filled together, so that joined scripts show no seams.
  for (const Color color : ColorsOf(block)) {
    paragraph.Trace(cairo, [&](std::size_t byte) { return ColorAt(block, byte) == color; });
    SetColor(cairo, color);
    cairo_fill(cairo);
  }
}

float Typesetter::CapHeight(const Font& font) {
  const auto [entry, is_new] = cap_heights_.try_emplace({font.families, font.weight});
  if (is_new) {
    PangoRectangle ink;
    pango_layout_get_extents(Shape(context_.get(), font, "H", 0).get(), &ink, nullptr);
    entry->second = static_cast<float>(ink.height) / kPangoEm;
  }
  return entry->second;
}

}  // namespace platform
