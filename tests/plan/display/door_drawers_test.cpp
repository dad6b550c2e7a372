/*
 * Runs the sliding, swing and folding door drawers on a recording surface and compares what was
 * recorded with tables of expected figures. The three table tests draw each row on a fresh
 * surface, so a row lists only what its one call draws. Coordinates are drawing units with y
 * growing downward, which is why a leaf above the axis has negative y. Colours go in as small QB
 * numbers and come back as the number after a figure's coordinates. A separate test pins the swing
 * drawer's side effect on its first two coordinate arguments, which callers have to allow for.
 */
#include "plan/display/door_drawers.h"

#include <gtest/gtest.h>

#include "platform/recording_surface.h"
#include "tests/common/primitive_calls_expect.h"

using ralvik_test::Drawn;
using ralvik_test::ExpectFigures;

namespace plan {
namespace {

// Half the wall thickness in drawing units, the value for a 105 mm wall at module 1820. The axis
// line of a sliding door stops this far short of both ends: 0..96 becomes 2.6..93.4, drawn rounded
// as 3..93.
constexpr double kH = 2.6;
constexpr int kDot = platform::vbDot;

struct SlidingCase {
  const char* what;
  double x1, y1, x2, y2;
  // The thousands of the code are the panel count and the last two digits the shutter-box pattern:
  // 2007 is two panels with pattern 7. A negative field7 leaves out the box that the pattern would
  // give.
  int16_t code, field7;
  std::vector<Drawn> figures;
};

// A door of n panels gets n - 1 ticks, 8 units to either side of the axis, at multiples of the
// rounded step: length 100 in three panels puts them at 33 and 66, not 67. On horizontal and
// vertical doors the circle stands 16 units off the midpoint along the normal (-dy, dx) of the
// stored direction, so storing a door the other way round moves its circle across the axis.
TEST(DrawSlidingDoor, PanelsDirectionsAndShutterBoxes) {
  const std::vector<Drawn> twoPanel = {
      {"Circle", {48, 16, 4}, 0}, {"Line", {48, -8, 48, 8}, 0}, {"Line", {3, 0, 93, 0}, 0}};
  // Takes the first list by value, so twoPanel stays unchanged and can serve several rows.
  auto with = [](std::vector<Drawn> a, const std::vector<Drawn>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The box at the right end, above the axis: side line, end line to a third of the depth,
  // dotted centre line 36 units.
  const std::vector<Drawn> boxRight = {{"Line", {96, -12, 140, -12}, 0},
                                       {"Line", {140, -12, 140, -4}, 0},
                                       {"Line", {96, -6, 132, -6}, 0, kDot}};
  // boxRight turned half round about the midpoint (48, 0): it runs 44 units past the end at x 0,
  // lies 12 units below the axis and has its dotted line halfway, at 6.
  const std::vector<Drawn> boxLeftBelow = {{"Line", {0, 12, -44, 12}, 0},
                                           {"Line", {-44, 12, -44, 4}, 0},
                                           {"Line", {0, 6, -36, 6}, 0, kDot}};
  // In the oblique rows the inset of 2.6 runs along d: 2.6 x 0.6 = 1.56 and 2.6 x 0.8 = 2.08 both
  // round to 2, so the axis line starts at (2, 2). Its far end (58.44, 77.92) is drawn at (58,
  // 78).
  const SlidingCase cases[] = {
      {"two panels", 0, 0, 96, 0, 2000, 0, twoPanel},
      {"panel count 0 reads as 2", 0, 0, 96, 0, 0, 0, twoPanel},
      {"stored right to left", 96, 0, 0, 0, 2000, 0,
       {{"Circle", {48, -16, 4}, 0}, {"Line", {48, -8, 48, 8}, 0}, {"Line", {93, 0, 3, 0}, 0}}},
      {"three panels, length 100: step R(33.3) = 33", 0, 0, 100, 0, 3000, 0,
       {{"Circle", {50, 16, 4}, 0},
        {"Line", {33, -8, 33, 8}, 0},
        {"Line", {66, -8, 66, 8}, 0},
        {"Line", {3, 0, 97, 0}, 0}}},
      {"four panels vertical", 0, 0, 0, 96, 4000, 0,
       {{"Circle", {-16, 48, 4}, 0},
        {"Line", {-8, 24, 8, 24}, 0},
        {"Line", {-8, 48, 8, 48}, 0},
        {"Line", {-8, 72, 8, 72}, 0},
        {"Line", {0, 3, 0, 93}, 0}}},
      {"vertical stored upward", 0, 96, 0, 0, 2000, 0,
       {{"Circle", {16, 48, 4}, 0}, {"Line", {-8, 48, 8, 48}, 0}, {"Line", {0, 93, 0, 3}, 0}}},
      // d = (0.6, 0.8), n = (-0.8, 0.6); the tick at the midpoint (30, 40) +- 8 n.
      {"oblique", 0, 0, 60, 80, 2000, 0,
       {{"Circle", {22, 48, 4}, 0}, {"Line", {2, 2, 58, 78}, 0}, {"Line", {36, 35, 24, 45}, 0}}},
      {"pattern 7 (m 3): box at the larger end", 0, 0, 96, 0, 2007, 0, with(twoPanel, boxRight)},
      // m 1 and m 4 stand below the axis (larger y), m 1 at the smaller end: the same box
      // whichever end the door was stored from.
      {"pattern 5 (m 1): box at the smaller end, below", 0, 0, 96, 0, 2005, 0,
       with(twoPanel, boxLeftBelow)},
      {"pattern 5 (m 1), stored right to left: the same box", 96, 0, 0, 0, 2005, 0,
       {{"Circle", {48, -16, 4}, 0}, {"Line", {48, -8, 48, 8}, 0}, {"Line", {93, 0, 3, 0}, 0},
        boxLeftBelow[0], boxLeftBelow[1], boxLeftBelow[2]}},
      {"pattern 18 (m 2): box at the smaller end", 0, 0, 96, 0, 2018, 0,
       with(twoPanel, {{"Line", {0, -12, -44, -12}, 0},
                       {"Line", {-44, -12, -44, -4}, 0},
                       {"Line", {0, -6, -36, -6}, 0, kDot}})},
      {"negative field 7 suppresses the box", 0, 0, 96, 0, 2005, -1, twoPanel},
      {"pattern 4 has no box", 0, 0, 96, 0, 2004, 0, twoPanel},
      // On a vertical door m 1 and m 4 stand left of the axis, m 4 at the larger end.
      {"vertical, pattern 8 (m 4): larger end, on the left", 0, 0, 0, 96, 2008, 0,
       {{"Circle", {-16, 48, 4}, 0},
        {"Line", {-8, 48, 8, 48}, 0},
        {"Line", {0, 3, 0, 93}, 0},
        {"Line", {-12, 96, -12, 140}, 0},
        {"Line", {-12, 140, -4, 140}, 0},
        {"Line", {-6, 96, -6, 132}, 0, kDot}}},
      {"vertical, pattern 31 (m 3): larger end", 0, 0, 0, 96, 2031, 0,
       {{"Circle", {-16, 48, 4}, 0},
        {"Line", {-8, 48, 8, 48}, 0},
        {"Line", {0, 3, 0, 93}, 0},
        {"Line", {12, 96, 12, 140}, 0},
        {"Line", {12, 140, 4, 140}, 0},
        {"Line", {6, 96, 6, 132}, 0, kDot}}},
      // m 1 at the end with the smaller x, B = P1 (0, 0), towards larger y: k = 4/3;
      // F = R(7.2) = 7, p = (R(-9.33), 7) = (-9, 7); Q = (R(-26.4), R(4/3 x -26)) = (-26, -35);
      // dotted ends on halves: R(-4.5) = -4, R(3.5) = 4, R(-30.5) = -30, R(-31.5) = -32.
      {"oblique, pattern 5 (m 1)", 0, 0, 60, 80, 2005, 0,
       {{"Circle", {22, 48, 4}, 0},
        {"Line", {2, 2, 58, 78}, 0},
        {"Line", {36, 35, 24, 45}, 0},
        {"Line", {-26, -35, -35, -28}, 0},
        {"Line", {-9, 7, -35, -28}, 0},
        {"Line", {-4, 4, -30, -32}, 0, kDot}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::RecordingSurface s;
    DrawSlidingDoor(s, c.x1, c.y1, c.x2, c.y2, c.code, c.field7, kH, 0);
    ExpectFigures(s, c.figures);
  }
}

struct SwingCase {
  const char* what;
  // The ten-thousands digit of the code picks the hinge: 0 the first end, 1 the second, 2 a leaf
  // at both. The thousands digit picks the side, so 11000 is hinged at the second end and opens
  // downward on a horizontal door.
  int16_t x1, y1, x2, y2, code;
  std::vector<Drawn> figures;
};

// Five decimals on purpose: the angles of the vertical swing door follow from this value.
// -1.5676340597 + 2 x 3.14159 gives the expected 4.7155459403, while a full-precision pi would
// move it by about 0.000005.
constexpr double kPi = 3.14159;

// The swing radius is the leaf's opening less three half thicknesses: 96 - 7.8 = 88.2 for a single
// leaf, and 48 - 7.8 = 40.2 for each leaf of a double door.
TEST(DrawSwingDoor, LeavesAndSwings) {
  const SwingCase cases[] = {
      {"hinge at first end, side 0: leaf above", 0, 0, 96, 0, 0,
       {{"Line", {0, 0, 96, 0}, 6, kDot},
        {"Line", {5, -91, 5, -3}, 0},
        {"Line", {6.2, -90.8, 6.2, -2.6}, 0},
        {"Arc", {6, -3, 88.2, 0, kPi / 2}, 0}}},
      {"side 1: leaf below, 3pi/2 to 2pi", 0, 0, 96, 0, 1000,
       {{"Line", {0, 0, 96, 0}, 6, kDot},
        {"Line", {5, 91, 5, 3}, 0},
        {"Line", {6.2, 90.8, 6.2, 2.6}, 0},
        {"Arc", {6, 3, 88.2, 3 * kPi / 2, 2 * kPi}, 0}}},
      {"hinge at second end", 0, 0, 96, 0, 10000,
       {{"Line", {0, 0, 96, 0}, 6, kDot},
        {"Line", {91, -91, 91, -3}, 0},
        {"Line", {89.8, -90.8, 89.8, -2.6}, 0},
        {"Arc", {90, -3, 88.2, kPi / 2, kPi}, 0}}},
      {"hinge at second end, side 1", 0, 0, 96, 0, 11000,
       {{"Line", {0, 0, 96, 0}, 6, kDot},
        {"Line", {91, 91, 91, 3}, 0},
        {"Line", {89.8, 90.8, 89.8, 2.6}, 0},
        {"Arc", {90, 3, 88.2, kPi, 3 * kPi / 2}, 0}}},
      // sigma = -1: t = Atn(-1 / Sqr(0.00001)) = -1.5676340597; start + 2 pi = 4.7155459403,
      // end = start - 3 pi / 2 = 0.0031609403.
      {"vertical", 0, 0, 0, 96, 0,
       {{"Line", {0, 0, 0, 96}, 6, kDot},
        {"Line", {91, 5, 3, 5}, 0},
        {"Line", {90.8, 6.2, 2.6, 6.2}, 0},
        {"Arc", {3, 6, 88.2, 4.7155459403, 0.0031609403}, 0}}},
      {"double door: two leaves of half the opening", 0, 0, 96, 0, 20000,
       {{"Line", {0, 0, 96, 0}, 6, kDot},
        {"Line", {5, -43, 5, -3}, 0},
        {"Line", {6.2, -42.8, 6.2, -2.6}, 0},
        {"Arc", {6, -3, 40.2, 0, kPi / 2}, 0},
        {"Line", {91, -43, 91, -3}, 0},
        {"Line", {89.8, -42.8, 89.8, -2.6}, 0},
        {"Arc", {90, -3, 40.2, kPi / 2, kPi}, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::RecordingSurface s;
    // The drawer may overwrite its first end, so it gets local copies; the row itself is const.
    int16_t x1 = c.x1, y1 = c.y1;
    DrawSwingDoor(s, x1, y1, c.x2, c.y2, c.code, kH, 0, 6);
    ExpectFigures(s, c.figures);
  }
}

// For a double door the first end comes back as the midpoint of the opening: (10 + 106) / 2 = 58
// in x, with y still 20. A caller that needs the first end afterwards must keep its own copy.
TEST(DrawSwingDoor, DoubleDoorWritesTheMidpointBack) {
  platform::RecordingSurface s;
  int16_t x1 = 10, y1 = 20;
  DrawSwingDoor(s, x1, y1, 106, 20, 20000, kH, 0, 6);
  EXPECT_EQ(x1, 58);
  EXPECT_EQ(y1, 20);
  int16_t x = 0, y = 0;
  DrawSwingDoor(s, x, y, 0, 96, 10000, kH, 0, 6);  // one leaf: ends untouched
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

struct FoldingCase {
  const char* what;
  int16_t x1, y1, x2, y2, code;
  // The two strokes of the V as coordinates only; their colour is added where the figures are
  // compared.
  std::vector<double> first, second;
};

// The V spans half the opening, shifted 2 units in from the pivot, and its tip stands a quarter of
// the opening off the axis. For 96 units that is 2 to 50 with the tip at 26, or 46 to 94 with the
// tip at 70 when the pivot is the second end.
TEST(DrawFoldingDoor, TheVOverHalfTheOpening) {
  const FoldingCase cases[] = {
      {"pivot at first end, side 0", 0, 0, 96, 0, 0, {2, 0, 26, -24}, {26, -24, 50, 0}},
      {"pivot at second end", 0, 0, 96, 0, 10000, {46, 0, 70, -24}, {70, -24, 94, 0}},
      {"side 1", 0, 0, 96, 0, 1000, {2, 0, 26, 24}, {26, 24, 50, 0}},
      {"vertical", 0, 0, 0, 96, 0, {0, 2, 24, 26}, {24, 26, 0, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::RecordingSurface s;
    // This drawer takes the module in millimetres where the other two take the half thickness.
    // Colour 6 is for the dotted opening line, 3 for the V.
    DrawFoldingDoor(s, c.x1, c.y1, c.x2, c.y2, c.code, 1820, 6, 3);
    // The factor 1.0 makes each int16_t a double first, since a braced list of doubles rejects the
    // narrowing conversion.
    ExpectFigures(s, {{"Line", {1.0 * c.x1, 1.0 * c.y1, 1.0 * c.x2, 1.0 * c.y2}, 6, kDot},
                      {"Line", c.first, 3},
                      {"Line", c.second, 3}});
  }
}

}  // namespace
}  // namespace plan
