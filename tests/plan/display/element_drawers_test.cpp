/*
 * Draws single rows of the plan element table through DrawElement and checks both the recorded
 * figures and the state left behind. The fixture writes nine fields into one row, points the
 * program's current floor and click step at it, and draws on a recording surface. One large table
 * covers the element kinds, including deleted, unknown and zero-length rows that must draw
 * nothing. The remaining tests pin side effects that later drawing depends on: the rounded ends
 * kept in the program, the midpoint a double door leaves there, and the fill settings after a
 * round column. The last one counts and bounds the hatch lines of a square column.
 */
#include "plan/display/element_drawers.h"

#include <gtest/gtest.h>

#include <array>

#include "plan/shell/program.h"
#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"
#include "tests/support/scripted_ui_fixture.h"

using ralvik_test::Drawn;
using ralvik_test::ExpectFigures;

namespace plan {
namespace {

using Fields = std::array<int16_t, 9>;  // x1 y1 x2 y2 kind field6 field7 field8 field9

class DrawElementTest : public ralvik_test::ScriptedUiTest {
 protected:
  // Runs for every test, as GoogleTest builds a new fixture each time, so settings changed in one
  // test do not reach the next.
  DrawElementTest() { SetStartupValues(P, "/tmp/"); }

  // Puts the element in row 7 of floor 2 and draws it as the redraws do.
  void Draw(const Fields& f) {
    // DrawElement has no row argument: it finds the element through the floor and click step held
    // in the program, so both must be set before the call.
    P.CurrentFloor = 2;
    P.ClickStep = 7;
    // The table counts fields from 1 and the array from 0, hence k - 1.
    for (int k = 1; k <= 9; ++k) P.PlanElements(k, 2, 7) = f[k - 1];
    // A drawing mode the element must not be drawn in, set before each draw so that the checks for
    // vbCopyPen show DrawElement switching it itself.
    canvas.SetDrawMode(platform::vbNotXorPen);
    DrawElement(P, canvas);
  }

  // ui belongs to the base fixture, which is constructed first, so P can be built from it here.
  PlanProgram P{ui};
  platform::RecordingSurface canvas;
};

struct ElementCase {
  const char* what;
  // Walls and openings keep their second end in x2 and y2. A column of kind 3 keeps a direction
  // times 10000 there instead: 10000, 0 lies along x, 7071, 7071 is 45 degrees, and 0, 0 gives the
  // plain filled square.
  Fields fields;
  std::vector<Drawn> figures;
  // Wall thickness in millimetres; it comes last with a default so that only a row testing another
  // thickness has to name it.
  int16_t wall = 105;
};

// Module 1820 mm, wall 105 mm (h = 2.6) unless the row says otherwise. Stored tenths.
const std::vector<ElementCase>& Cases() {
  // Ends are divided by ten, then widened by h and rounded: the horizontal wall runs from 100 -
  // 2.6 = 97.4 to 196 + 2.6 = 198.6, drawn as 97 to 199. At 150 mm, 96.4 and 199.6 give 96 and
  // 200. Adding 300 to a kind marks the bay-window form, which swaps colour 0 for 3 but leaves the
  // 6 of waist walls and columns and the 5 of half columns. Kinds 12 to 17 take their sizes from
  // field6 and field7 in millimetres, not tenths of a unit.
  static const std::vector<ElementCase> cases = {
      {"horizontal wall", {1000, 500, 1960, 500, 1}, {{"Box", {97, 47, 199, 53}, 0}}},
      {"bay-window wall", {1000, 500, 1960, 500, 301}, {{"Box", {97, 47, 199, 53}, 3}}},
      {"wall of 150 mm: h = 3.6", {1000, 500, 1960, 500, 1}, {{"Box", {96, 46, 200, 54}, 0}},
       150},
      {"vertical wall", {500, 0, 500, 960, 1}, {{"Box", {47, -3, 53, 99}, 0}}},
      {"oblique wall",
       {0, 0, 300, 400, 1},
       {{"Line", {2.08, -1.56, 32.08, 38.44}, 0},
        {"Line", {32.08, 38.44, 28, 42}, 0},
        {"Line", {28, 42, -2, 2}, 0},
        {"Line", {-2, 2, 2, -2}, 0}}},
      {"waist wall", {1000, 500, 1960, 500, 18}, {{"Box", {97, 47, 199, 53}, 6}}},
      {"bay-window waist wall", {1000, 500, 1960, 500, 318}, {{"Box", {97, 47, 199, 53}, 6}}},
      {"plain column", {1000, 1000, 0, 0, 3}, {{"BoxFilled", {97, 97, 103, 103}, 6}}},
      {"bay-window plain column", {1000, 1000, 0, 0, 303}, {{"BoxFilled", {97, 97, 103, 103}, 6}}},
      // Along x: A (97, 103), B (97, 97), C (103, 103), D (103, 97).
      {"oriented column",
       {1000, 1000, 10000, 0, 3},
       {{"Line", {97, 103, 97, 97}, 6},
        {"Line", {103, 103, 103, 97}, 6},
        {"Line", {103, 97, 97, 103}, 0},
        {"Line", {97, 103, 103, 103}, 6},
        {"Line", {103, 103, 97, 97}, 0},
        {"Line", {97, 97, 103, 97}, 6}}},
      {"bay-window oriented column",
       {1000, 1000, 10000, 0, 303},
       {{"Line", {97, 103, 97, 97}, 6},
        {"Line", {103, 103, 103, 97}, 6},
        {"Line", {103, 97, 97, 103}, 3},
        {"Line", {97, 103, 103, 103}, 6},
        {"Line", {103, 103, 97, 97}, 3},
        {"Line", {97, 97, 103, 97}, 6}}},
      // At 45 degrees (0.707, 0.707): a diamond A (96, 100), B (100, 96), C (100, 104),
      // D (104, 100).
      {"column at 45 degrees",
       {1000, 1000, 7071, 7071, 3},
       {{"Line", {96, 100, 100, 96}, 6},
        {"Line", {100, 104, 104, 100}, 6},
        {"Line", {104, 100, 96, 100}, 0},
        {"Line", {96, 100, 100, 104}, 6},
        {"Line", {100, 104, 100, 96}, 0},
        {"Line", {100, 96, 104, 100}, 6}}},
      {"fixed window", {0, 0, 960, 0, 6}, {{"Line", {3, 0, 93, 0}, 0}}},
      {"bay-window fixed window", {0, 0, 960, 0, 306}, {{"Line", {3, 0, 93, 0}, 3}}},
      {"shutter", {0, 0, 960, 0, 7}, {{"Line", {3, 0, 93, 0}, 0, platform::vbDashDotDot}}},
      {"hanging wall",
       {0, 0, 960, 0, 8},
       {{"Line", {3, -3, 93, -3}, 0, platform::vbDot}, {"Line", {3, 3, 93, 3}, 0, platform::vbDot}}},
      {"bay-window hanging wall",
       {0, 0, 960, 0, 308},
       {{"Line", {3, -3, 93, -3}, 3, platform::vbDot}, {"Line", {3, 3, 93, 3}, 3, platform::vbDot}}},
      {"half column vertical", {1000, 1000, 0, 0, 9}, {{"BoxFilled", {99, 97, 101, 103}, 5}}},
      {"half column vertical, bay", {1000, 1000, 0, 0, 309}, {{"BoxFilled", {99, 97, 101, 103}, 5}}},
      {"half column horizontal", {1000, 1000, 0, 0, 10}, {{"BoxFilled", {97, 99, 103, 101}, 5}}},
      // 182 mm and 364 mm: a = 4.8 or 9.6 units, plates a tenth of that.
      {"H column vertical",
       {1000, 1000, 0, 0, 12, 182, 364},
       {{"BoxFilled", {95, 90, 105, 91}, 3},
        {"BoxFilled", {95, 110, 105, 109}, 3},
        {"BoxFilled", {100, 90, 100, 110}, 3}}},
      {"H column horizontal",
       {1000, 1000, 0, 0, 13, 364, 182},
       {{"BoxFilled", {90, 95, 91, 105}, 3},
        {"BoxFilled", {110, 95, 109, 105}, 3},
        {"BoxFilled", {90, 100, 110, 100}, 3}}},
      {"square hollow column",
       {1000, 1000, 0, 0, 314, 364, 364},
       {{"Box", {90, 90, 110, 110}, 3}, {"Box", {91, 91, 109, 109}, 3}}},
      // 105 / 1820 x 48 = 2.769..., and 0.9 of it 2.492...
      {"round column",
       {1000, 1000, 0, 0, 15, 105},
       {{"Circle", {100, 100, 2.7692308}, 3}, {"Circle", {100, 100, 2.4923077}, 3}}},
      {"RC round column", {1000, 1000, 0, 0, 17, 105}, {{"Circle", {100, 100, 2.7692308}, 3}}},
      // 182 mm square at (100, 100): X1 = Y1 = 95.2, X2 = Y2 = 104.8, H = 10; the first group
      // cut at both sides, the second group's first line a corner stub, the rest outside.
      {"RC column",
       {1000, 1000, 0, 0, 16, 182, 182},
       {{"BoxFilled", {95, 95, 105, 105}, 3},
        {"Line", {102, 95, 95, 102}, 7},
        {"Line", {105, 95, 95, 105}, 7},
        {"Line", {105, 98, 98, 105}, 7},
        {"Line", {105, 104, 104, 105}, 7}}},
      {"sliding door",
       {0, 0, 960, 0, 2, 2000},
       {{"Circle", {48, 16, 4}, 0}, {"Line", {48, -8, 48, 8}, 0}, {"Line", {3, 0, 93, 0}, 0}}},
      {"bay-window sliding door",
       {0, 0, 960, 0, 302, 2000},
       {{"Circle", {48, 16, 4}, 3}, {"Line", {48, -8, 48, 8}, 3}, {"Line", {3, 0, 93, 0}, 3}}},
      {"swing door",
       {0, 0, 960, 0, 4, 0},
       {{"Line", {0, 0, 96, 0}, 6, platform::vbDot},
        {"Line", {5, -91, 5, -3}, 0},
        {"Line", {6.2, -90.8, 6.2, -2.6}, 0},
        {"Arc", {6, -3, 88.2, 0, 1.570795}, 0}}},
      {"single sliding door",
       {0, 0, 960, 0, 5, 0},
       {{"Line", {3, 1, 48, 1}, 0},
        {"Line", {3, 2, 48, 2}, 0},
        {"Line", {3, 2, 48, 2}, 0},
        {"Line", {45, -1, 91, -1}, 0},
        {"Line", {68, -11, 68, 13}, 0}}},
      {"folding door",
       {0, 0, 960, 0, 11, 0},
       {{"Line", {0, 0, 96, 0}, 6, platform::vbDot},
        {"Line", {2, 0, 26, -24}, 0},
        {"Line", {26, -24, 50, 0}, 0}}},
      {"bay-window folding door",
       {0, 0, 960, 0, 311, 0},
       {{"Line", {0, 0, 96, 0}, 6, platform::vbDot},
        {"Line", {2, 0, 26, -24}, 3},
        {"Line", {26, -24, 50, 0}, 3}}},
      {"deleted row", {1000, 500, 1960, 500, 0}, {}},
      {"kind 99", {1000, 500, 1960, 500, 99}, {}},
      {"kind -1", {1000, 500, 1960, 500, -1}, {}},
      {"kind 19", {1000, 500, 1960, 500, 19}, {}},
      // Openings whose ends coincide (only from a damaged file) have no direction: they are
      // left out instead of ending the redraw with an error.
      {"zero-length swing door", {500, 500, 500, 500, 4}, {}},
      {"zero-length folding door", {500, 500, 500, 500, 11}, {}},
      {"zero-length shutter", {500, 500, 500, 500, 7}, {}},
      {"zero-length hanging wall", {500, 500, 500, 500, 8}, {}},
      {"zero-length fixed window", {500, 500, 500, 500, 6}, {}},
  };
  return cases;
}

TEST_F(DrawElementTest, EveryKind) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.what);
    // One canvas serves all rows, so the calls of the row before have to go first.
    canvas.ClearCalls();
    // Set for each row, as P is shared too; otherwise the 150 mm of one row would carry over to
    // the rows after it.
    P.BuildingSettings(8) = c.wall;
    Draw(c.fields);
    ExpectFigures(canvas, c.figures);
    for (const auto& call : canvas.Calls()) EXPECT_EQ(call.drawMode, platform::vbCopyPen);
    // Holds for rows that draw nothing as well, so the mode is switched even for a deleted row or
    // an unknown kind.
    EXPECT_EQ(canvas.DrawMode(), platform::vbCopyPen);
    // Shutters, hanging walls and hinged openings use dotted or dashed lines; a style left on the
    // surface would carry over to the next element's lines.
    EXPECT_EQ(canvas.DrawStyle(), platform::vbSolid);
  }
}

// Halves go to the even neighbour: 15.5 becomes 16 and -15.5 becomes -16, but 24.5 becomes 24 and
// 0.5 becomes 0. Rounding halves away from zero would give 25 and 1 for the last two.
TEST_F(DrawElementTest, ItemEndsKeptInWholeUnitsHalfToEven) {
  Draw({155, 245, -155, 5, 0});  // even a deleted row leaves its ends
  EXPECT_EQ(P.ItemX1, 16);
  EXPECT_EQ(P.ItemY1, 24);
  EXPECT_EQ(P.ItemX2, -16);
  EXPECT_EQ(P.ItemY2, 0);
}

// The midpoint that the swing drawer writes back, (0 + 96) / 2 = 48, ends up in ItemX1 while
// ItemX2 keeps the far end. Code that runs after a draw cannot take ItemX1 and ItemY1 for the
// element's stored first end.
TEST_F(DrawElementTest, DoubleDoorLeavesTheMidpointInItemEnds) {
  Draw({0, 0, 960, 0, 4, 20000});
  EXPECT_EQ(P.ItemX1, 48);
  EXPECT_EQ(P.ItemY1, 0);
  EXPECT_EQ(P.ItemX2, 96);
  // The same opening with a single leaf: ItemX1 is loaded from the row again, so the 48 does not
  // survive into the next draw.
  Draw({0, 0, 960, 0, 4, 0});
  EXPECT_EQ(P.ItemX1, 0);
}

TEST_F(DrawElementTest, RcRoundColumnFillsThenLeavesFillTransparent) {
  // Differs from the expected colour 3, so the checks below can only pass if the draw sets the
  // fill colour itself.
  canvas.SetFillColor(platform::QBColor(12));
  Draw({1000, 1000, 0, 0, 17, 105});
  const auto circles = canvas.Calls("Circle");
  ASSERT_EQ(circles.size(), 1u);
  // The recorded call holds the fill as it was while the circle was drawn, which is solid here
  // although the surface is transparent again afterwards.
  EXPECT_EQ(circles[0].fillStyle, platform::vbFSSolid);
  EXPECT_EQ(circles[0].fillColor, platform::QBColor(3));
  // Circles take whatever fill the surface holds, so a solid one left behind would also fill the
  // next door's marker. The fill colour is not restored and stays 3.
  EXPECT_EQ(canvas.FillStyle(), platform::vbFSTransparent);
  EXPECT_EQ(canvas.FillColor(), platform::QBColor(3));
}

// 455 mm at 1820 is 24 units square: diagonals start 7, 10, 13, 19, ... units right of the
// left side and are drawn while their lower end lies left of the right side: 11 of them.
TEST_F(DrawElementTest, RcHatchLineCount) {
  // 455 / 1820 x 48 = 12 units to each side of the centre (100, 100), so the section covers 88 to
  // 112 both ways.
  Draw({1000, 1000, 0, 0, 16, 455, 455});
  EXPECT_EQ(canvas.Calls("BoxFilled").size(), 1u);
  const auto lines = canvas.Calls("Line");
  // The starts come in threes, 3 apart, with a gap of 6 between groups. A diagonal falls 24 units
  // to the left over the height, so starts below 48 count: 7, 10, 13, 19, 22, 25, 31, 34, 37, 43
  // and 46; the next, 49, is out.
  EXPECT_EQ(lines.size(), 11u);
  for (const auto& l : lines) {
    // The colour follows the four coordinates in args and is stored as a double like them, hence
    // the cast.
    EXPECT_EQ(static_cast<int32_t>(l.args[4]), platform::QBColor(7));
    // Every diagonal stays inside the section.
    for (int k = 0; k < 4; ++k) {
      // Diagonals starting past the right side have to be cut there and at the bottom; uncut, the
      // one starting at 46 would reach x 134.
      EXPECT_GE(l.args[k], 88);
      EXPECT_LE(l.args[k], 112);
    }
  }
}

}  // namespace
}  // namespace plan
