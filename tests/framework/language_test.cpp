/*
 * Follows a text from the choice of language to what is drawn. The language comes from the
 * device's tag or is set directly; it selects a column of the language table, and with it the
 * font. Captions in markup and the text components build on that lookup. Table rows are read from
 * the module loaded at that moment, so a test that registers the modules again must fetch its row
 * afterwards.
 */
#include "data/language_module.h"
#include "framework/framework_stage.h"
#include "framework/language/language_manager.h"
#include "framework/language/text_components.h"
#include "generated/text_ids.h"

namespace deepworks::test {
namespace {

using enum LanguageType;
using testing::ElementsAre;
using testing::HasSubstr;

class Language : public FrameworkStage {
 protected:
  // The loaded row of a text, for a test to write in.
  static Language_Item& Row(int id) {
    // The cast lets a test write into the loaded table itself, so a lookup that reads this row
    // sees the change. The row must exist, as the pointer is not checked.
    return const_cast<Language_Item&>(*GetDataModule<LanguageDataModule>()->GetDataByID(id));
  }
};

TEST_F(Language, TheFirstStartFollowsTheDeviceForFiveLanguages) {
  // A script in the tag outranks the region: zh-HK is traditional, but zh-Hans-HK is not. The
  // language part is compared whole, so fry does not pass for fr. Korean has a column of its own
  // and still starts in English.
  const std::pair<const char*, LanguageType> cases[] = {{"zh", Chinese},
                                                        {"zh-CN", Chinese},
                                                        {"zh-Hans-HK", Chinese},
                                                        {"zh-TW", Traditionalchinese},
                                                        {"zh-HK", Traditionalchinese},
                                                        {"zh-Hant", Traditionalchinese},
                                                        {"fr-CA", French},
                                                        {"de", German},
                                                        {"ja-JP", Japanese},
                                                        {"ko-KR", English},
                                                        {"fry", English},
                                                        {"", English}};
  for (const auto& [tag, language] : cases) {
    devices.host.language = tag;
    LanguageManager::SetNormalLanguage();
    EXPECT_EQ(LanguageManager::NowLanguage(), language) << tag;
  }
}

TEST_F(Language, EachLanguageReadsItsOwnColumnOfTheCurrentModule) {
  // This lookup goes through the old module before it is replaced. If ToString held on to that
  // module or its row, the texts written below would not be found.
  LanguageManager::ToString(text::kLackOfGold);
  DataModuleManger::Instance().RegisterDataModule();
  Language_Item& row = Row(text::kLackOfGold);
  const std::pair<LanguageType, std::string*> columns[] = {
      {English, &row.english},
      {Chinese, &row.chinese},
      {Italian, &row.italian},
      {Spanish, &row.spanish},
      {Turkish, &row.turkish},
      {Arabic, &row.arabic},
      {India, &row.india},
      {Portuguese, &row.portuguese},
      {Traditionalchinese, &row.traditionalchinese},
      {German, &row.german},
      {French, &row.french},
      {Korean, &row.korean},
      {Japanese, &row.japanese},
      {Russian, &row.russian}};
  // Every column gets a different text, so a language that reads its neighbour's column fails.
  for (const auto& [language, column] : columns) {
    *column = fmt::format("column {}", static_cast<int>(language));
    LanguageManager::SetNowLanguage(language);
    EXPECT_EQ(LanguageManager::ToString(text::kLackOfGold), *column);
  }
}

TEST_F(Language, AnUnknownTextOrLanguageGivesNothing) {
  EXPECT_EQ(LanguageManager::ToString(-5), "");
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("-5")));
  // Neither value belongs to a language, as might come from a stored setting; the lookup must give
  // an empty text instead of reading some column.
  for (const int stored : {-1, 14}) {
    LanguageManager::SetNowLanguage(static_cast<LanguageType>(stored));
    EXPECT_EQ(LanguageManager::ToString(text::kLackOfGold), "");
  }
}

TEST_F(Language, ACaptionNamesItsTextAndIsShownInTheLanguagesFont) {
  LanguageManager::SetNowLanguage(Japanese);
  DataModuleManger::Instance().RegisterDataModule();
  Build(R"(<label caption="lack_of_gold" size="900 100"/>)");
  const TextBlock& drawn = *std::get<TextPaint>(Draw().at(0).paint).block;
  EXPECT_EQ(drawn.text, Row(text::kLackOfGold).japanese);
  EXPECT_EQ(drawn.font->path, "Font/Japanese");

  // A misspelt caption stops the build of the node instead of showing an empty label.
  EXPECT_THROW(Build(R"(<label caption="lack_of_tea"/>)"), MarkupError);
}

TEST_F(Language, ChangeFontToolSetsTheFontAndTheBestFit) {
  LanguageManager::SetNowLanguage(Korean);
  const Node& root = Build(R"(<node>
    <label name="fits" font-size="40" component="ChangeFontTool"/>
    <label name="fixed" min-font-size="20" component="ChangeFontTool" best-fit="false"/></node>)");
  Step();
  EXPECT_EQ(root.At<Label>("fits").GetFont()->path, "Font/Korean");
  // The upper end is the label's own font size; 30 is the lower end when the markup names none.
  EXPECT_EQ(root.At<Label>("fits").BestFit(), (Label::SizeRange{30, 40}));
  // With best-fit off no range is set, even though a minimum size is given.
  EXPECT_FALSE(root.At<Label>("fixed").BestFit());
}

TEST_F(Language, CompanionTextsFollowTheirLabel) {
  // The two companions are tied in different ways: lblCopy by its name, the label's name plus
  // Copy, and echo by the attributes of CopyText. Both follow the label's active state after a
  // step, and echo takes over its text too.
  const Node& root = Build(R"(<node component="CopyText" target="lbl" copy="echo">
    <label name="lbl" text="hello" component="TextTool"/>
    <label name="lblCopy" active="false"/>
    <label name="echo"/></node>)");
  // lblCopy starts inactive, so the first pass proves that it is switched on and the last that it
  // comes back after being hidden.
  for (const bool shown : {true, false, true}) {
    root.At("lbl").SetActive(shown);
    Step();
    EXPECT_EQ(root.At("lblCopy").IsActive(), shown);
    EXPECT_EQ(root.At("echo").IsActive(), shown);
  }
  EXPECT_EQ(root.At<Label>("echo").Text(), "hello");
}

}  // namespace
}  // namespace deepworks::test
