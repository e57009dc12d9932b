/*
 * Checks how an XML template becomes a tree of nodes: anchors and insets give rectangles, styles,
 * includes and repeats are expanded, and faults are reported by file and line. Build writes its
 * text to a template of its own and instantiates it under the root. Rectangles are measured from
 * the window's centre with y upwards, in a space that is 1080 units wide.
 */
#include "engine/scene/template.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using TemplateTest = deepworks::test::Stage;

TEST_F(TemplateTest, AnchorsPlaceAndStretchWithTheWindow) {
  Node& root = Build(R"(<node anchor="fill">
                          <node name="Corner" anchor="top-right" pos="-10 -20" size="100 50"/>
                          <node name="Bar" anchor="fill-bottom" size="0 200" inset="10 0 30 0"/>
                          <node name="Half" anchor="0 0 0.5 1" inset="40"/>
                        </node>)");
  // A root without a name is called after its template.
  EXPECT_EQ(root.Name(), "Fixture1");
  // The node's own top right corner is what the position moves: 540 - 10 and 960 - 20 give 530 and
  // 940, and the size extends left and down from there.
  EXPECT_EQ(root.At("Corner").WorldRect(), (Rect{{430, 890}, {530, 940}}));
  EXPECT_EQ(root.At("Bar").WorldRect(), (Rect{{-530, -960}, {510, -760}}));
  EXPECT_EQ(root.At("Half").WorldRect(), (Rect{{-500, -920}, {-40, 920}}));

  // A taller window sees more, up to a limit; a wider one gets bars.
  for (const auto& [window, height] :
       {std::pair{PixelSize(540, 1170), 2340}, {{540, 2000}, 2520}, {{1600, 960}, 1920}}) {
    devices.graphics.size = window;
    Step();
    EXPECT_EQ(root.Size(), Vec2(1080, height));
    EXPECT_EQ(root.At("Bar").WorldRect().min.y, -height / 2);
  }
}

TEST_F(TemplateTest, StylesIncludesAndRepeatsAreWrittenOut) {
  WriteAsset("templates/styles.xml", R"(<styles>
      <color name="mud" value="#804000"/>
      <style name="label" font-size="30" color="mud"/>
      <style name="big" font-size="50" text="styled"><node name="Trim"/></style>
    </styles>)");
  WriteAsset("templates/kit/Card.xml", R"(<node name="Card" size="10 10">
      <param name="title"/><param name="badge" default=""/>
      <label name="Title" style="big" text="${title}"/>
      <if value="${badge}"><label name="Badge" text="${badge}"/></if>
      <node name="Body"><slot/></node>
    </node>)");
  // The style sheet has changed, so the engine starts again before anything is built with it.
  Restart();
  // The lists of the repeat run side by side: the first card gets 1 and an empty badge, which
  // drops the label inside the condition, and the second gets 2 and "new". Attributes of the
  // include that are no parameters, such as the size, replace those of the card's root.
  Node& root = Build(R"(<node><repeat n="1, 2" badge=", new">
      <include template="Kit/Card" name="Card${n}" title="No. ${n}" badge="${badge}" size="20 30">
        <node name="Inside${n}"/>
      </include>
    </repeat></node>)");

  EXPECT_EQ(root.At("Card2").Size(), Vec2(20, 30));
  EXPECT_NE(root.Find("Card2/Body/Inside2"), nullptr);
  EXPECT_NE(root.Find("Card1/Title/Trim"), nullptr);
  EXPECT_EQ(root.Find("Card1/Badge"), nullptr);
  const auto& title = root.At<Label>("Card2/Title");
  EXPECT_EQ(title.Text(), "No. 2");
  // The named style wins over the one for the tag, so the size is 50 and not 30, while the colour,
  // which "big" leaves open, still comes from the tag's style. The text on the element itself
  // beats the one in the style.
  EXPECT_EQ(title.FontSize(), 50);
  EXPECT_EQ(title.GetColor(), Color::FromHex("804000"));
  EXPECT_EQ(root.At<Label>("Card2/Badge").FontSize(), 30);
}

TEST_F(TemplateTest, AFaultNamesItsFileAndLineAndLeavesNoCopy) {
  WriteAsset("templates/kit/Loop.xml", R"(<node><include template="Kit/Loop"/></node>)");
  WriteAsset("templates/kit/Needy.xml", R"(<node><param name="title"/></node>)");
  const std::pair<const char*, const char*> kFaults[] = {
      {R"(<node name="a></node>)", ".xml:2: Error parsing"},
      {"<widget/>", ".xml:2: unknown tag <widget>"},
      {"<Widget/>", ".xml:2: <Widget> names the unknown component"},
      {R"(<image colour="red"/>)", R"(.xml:2: <image> has no attribute "colour")"},
      {R"(<node size="1 2 3"/>)", R"(.xml:2: size="1 2 3" must be one or two numbers)"},
      {R"(<node anchor="middle"/>)", R"(.xml:2: anchor="middle" must be one of top-left)"},
      {R"(<label color="#12"/>)", R"(.xml:2: color="#12" must be a colour)"},
      {R"(<node style="nope"/>)", R"(.xml:2: unknown style "nope")"},
      {R"(<node name="${x}"/>)", R"(.xml:2: unknown parameter "x")"},
      {R"(<slider bar="Nowhere"/>)", R"(.xml:2: bar="Nowhere" must be the path of a node)"},
      {R"(<include template="Kit/Nope"/>)", R"(.xml:2: no template "Kit/Nope")"},
      {R"(<include template="Kit/Needy"/>)", R"(.xml:2: the parameter "title" has no value)"},
      {R"(<include template="Kit/Loop"/>)", R"(Loop.xml:1: "Kit/Loop" includes itself)"},
  };
  for (const auto& [line, message] : kFaults) {
    const std::string xml = fmt::format("<node>\n{}\n</node>", line);
    EXPECT_THAT([&] { Build(xml); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
  // Lets a frame end, so that anything a failed build had begun and then destroyed would be gone
  // before the count.
  Step();
  EXPECT_EQ(Root().ChildCount(), 0);
}

}  // namespace
}  // namespace engine
