/*
 * Measures each named text in each language with that language's font, and fails with the name,
 * font and text where a glyph is missing.
 */
#include "data/language_module.h"
#include "framework/framework_stage.h"
#include "framework/language/language_manager.h"
#include "generated/text_names.h"
#include "platform/graphics/offscreen_graphics.h"

namespace deepworks::test {
namespace {

using EveryText = FrameworkStage;

// The tour sees only the texts that it meets; this reads them all.
TEST_F(EveryText, HasAllItsLettersInTheFontOfItsLanguage) {
  // Nothing is drawn, so a tiny screen will do.
  platform::OffscreenGraphics graphics({8, 8});
  for (const auto& [language, font] : LanguageManager::DicFont()) {
    // ToString reads the current language, so this has to come before the texts.
    LanguageManager::SetNowLanguage(language);
    for (const NamedText& named : kNamedTexts) {
      const engine::TextBlock block{
          .text = LanguageManager::ToString(named.id), .font = font, .size = 20};
      EXPECT_FALSE(graphics.Measure(block).has_missing_glyphs)
          << named.name << " in " << font->path << ": " << block.text;
    }
  }
}

}  // namespace
}  // namespace deepworks::test
