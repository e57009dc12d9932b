/*
 * Checks the sizes and places that columns, rows, grids and wrapping labels work out from their
 * content. A test builds a template, steps one frame, and compares rectangles measured from the
 * window's centre. Letters are half as wide as the font size, so text widths can be counted.
 */
#include "engine/ui/label.h"
#include "support/stage.h"

namespace engine {
namespace {

using LayoutTest = deepworks::test::Stage;

TEST_F(LayoutTest, NestedLayoutsFollowTheirContentWithinOneFrame) {
  Node& column =
      Build(R"(<column anchor="top-left" fit="both" padding="10" gap="20" align="top-left">
      <row name="Price" fit="both" gap="5">
        <node name="Icon" size="50 50"/>
        <label name="Text" size="0 30" fit="width" font-size="20" text="12"/>
      </row>
      <node name="Hidden" size="500 500" active="false"/>
      <node name="Badge" size="500 500" floating="true"/>
      <node name="Last" size="40 100" pivot="bottom-right"/>
    </column>)");
  Step();
  // The row is 50 + 5 + 20 wide, and the padding makes it 95. The height is 10 + 50 + 20 + 100 +
  // 10; the hidden and the floating node add neither size nor gap.
  EXPECT_EQ(column.Size(), Vec2(95, 190));
  EXPECT_EQ(column.At("Price/Text").WorldRect(), (Rect{{-475, 910}, {-455, 940}}));
  EXPECT_EQ(column.At("Last").WorldRect(), (Rect{{-530, 780}, {-490, 880}}));

  column.At<Label>("Price/Text").SetText("123456");
  column.At("Last").Destroy();
  Step();
  EXPECT_EQ(column.Size(), Vec2(135, 70));
}

TEST_F(LayoutTest, AWrappedLabelGrowsWhenItsColumnNarrows) {
  Node& column = Build(R"(<column size="400 0" fit="height">
      <label anchor="fill-top" fit="height" wrap="true" font-size="20" line-height="1"
             text="forty letters forty letters forty letter"/></column>)");
  Step();
  EXPECT_EQ(column.Size().y, 20);
  column.SetSize({150, 20});
  Step();
  // The forty letters fill 400 units exactly. 150 units hold 15 letters, enough for two words a
  // line, hence three lines.
  EXPECT_EQ(column.Size().y, 60);
}

TEST_F(LayoutTest, AGridFillsRowsAndCentresTheLast) {
  Node& grid = Build(R"(<grid size="400 0" fit="height" columns="3" cell="100 50" gap="10">
      <repeat n="1, 2, 3, 4"><node name="Cell${n}"/></repeat></grid>)");
  Step();
  EXPECT_EQ(grid.Size(), Vec2(400, 110));
  EXPECT_EQ(grid.At("Cell3").WorldRect(), (Rect{{60, 5}, {160, 55}}));
  // Full rows are 320 wide, which leaves 40 on each side, and the single cell is centred on its
  // own.
  EXPECT_EQ(grid.At("Cell4").WorldRect(), (Rect{{-50, -55}, {50, -5}}));
}

}  // namespace
}  // namespace engine
