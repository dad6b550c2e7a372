// Deleting items of a face by a click and by a rectangle: what each kind answers to each.
#include <gtest/gtest.h>

#include "plan/sheet_editor/sheet_erase.h"
#include "plan/shell/form_sakuz.h"
#include "platform/picture_box.h"
#include "tests/plan/sheet_editor/sheet_tool_fixture.h"

namespace plan::elevation_test {
namespace {

class ElevationErase : public ElevationToolTest {};

// An arc of a quarter circle, centre (2000, 2000), radius 500, from angle 0 (right of the
// centre) to 1.570 (above it): its chord runs from (2000, 1500) to (2500, 2000).
constexpr Item kArc = {2000, 2000, 500, 0, 2575};

TEST_F(ElevationErase, ClickHitsAndMissesByKind) {
  struct Case {
    const char* what;
    Item item;
    int px, py;
    bool removed, beep;
  };
  const Case cases[] = {
      {"vertical line 1 unit beside", {1000, 1000, 1000, 2000, 1}, 1010, 1500, true, true},
      {"vertical line 1.5 units beside", {1000, 1000, 1000, 2000, 1}, 1015, 1500, false, false},
      {"vertical line just past its end", {1000, 1000, 1000, 2000, 2}, 1000, 2010, true, true},
      {"horizontal line 1 unit above", {1000, 1000, 2000, 1000, 3}, 1500, 990, true, true},
      {"horizontal line 1.1 units below", {1000, 1000, 2000, 1000, 4}, 1500, 1011, false, false},
      {"flat slanting line on it", {1000, 1000, 2000, 1500, 5}, 1500, 1260, true, true},
      {"flat slanting line 2 units off", {1000, 1000, 2000, 1500, 1}, 1500, 1270, false, false},
      {"slanting line beyond its end", {1000, 1000, 2000, 1500, 1}, 2200, 1600, false, false},
      {"steep slanting line", {1000, 2000, 1200, 1000, 10}, 1110, 1500, true, true},
      {"arc on its chord", kArc, 2250, 1750, true, false},
      {"arc on its curve, off the chord", kArc, 2354, 1646, false, false},
      {"full circle on its perimeter", {2000, 2000, 500, 0, 7284}, 2500, 2000, false, false},
      {"tick at its centre", {2000, 2000, 10, 0, 7284}, 2000, 2000, false, false},
      {"rectangle outline inside", {1000, 1000, 2000, 2000, 6}, 1500, 1500, true, false},
      {"rectangle outline 1.6 units out", {1000, 1000, 2000, 2000, 6}, 2016, 1500, false, false},
      {"tiles", {1000, 1000, 2000, 2000, 7}, 1000, 1500, false, false},
      {"protected line 8", {1000, 1000, 2000, 1000, 8}, 1500, 1000, false, false},
      {"protected line 9", {1000, 1000, 2000, 1000, 9}, 1500, 1000, false, false},
      {"text in its cell", {1000, 2000, 0, 65, 11}, 1150, 1850, true, false},
      {"text under its baseline", {1000, 2000, 0, 65, 11}, 1050, 2001, false, false},
      // A label kept as one point with the cell counted: the click meets the drawn character.
      {"third cell of a label", {1000, 2000, 2, 65, 11}, 1400, 1950, true, false},
      {"third cell of a label, clicked on its first", {1000, 2000, 2, 65, 11}, 1050, 1950, false,
       false},
      {"horizontal figure", {1500, 2000, 20, 182, 12}, 1699, 1840, true, true},
      {"horizontal figure 20 units aside", {1500, 2000, 20, 182, 12}, 1700, 1900, false, false},
      {"vertical figure", {1500, 2000, 15, 189, 12}, 1340, 1801, true, true},
      {"vertical figure right of its anchor", {1500, 2000, 15, 189, 12}, 1501, 2000, false,
       false},
  };
  OpenEditor();
  Tool(kElevDeleteAtPoint, common::kSingleClick);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P.EntityCount2D(1) = 1;
    Put(c.item);
    const int beeps = ui.beeps();
    ClickAt(c.px, c.py);
    Item expected = c.item;
    if (c.removed) expected[4] = 0;
    EXPECT_EQ(std::vector<Item>{expected}, Items());
    EXPECT_EQ(ui.beeps() - beeps, c.beep ? 1 : 0);
  }
}

TEST_F(ElevationErase, ClickRemovesEveryLineCrossingThereAndOneCharacter) {
  OpenEditor();
  Put({{1000, 1000, 2000, 2000, 1}, {1000, 2000, 2000, 1000, 1}, {1000, 3000, 0, 65, 11},
       {1075, 3000, 0, 66, 11}, {500, 500, 900, 500, 1}});
  Tool(kElevDeleteAtPoint, common::kSingleClick);
  ClickAt(1500, 1500);
  ClickAt(1050, 2950);
  EXPECT_EQ((std::vector<int16_t>{0, 0, 0, 11, 1}), Kinds());
  EXPECT_EQ(P.EntityCount2D(1), 6);
  EXPECT_EQ(ui.beeps(), 2);
  // The face is redrawn: the crossing is gone from the canvas, the line left is still there.
  const auto& canvas = P.FormSakuz().Surface();
  EXPECT_NE(canvas.Point(150, 150), platform::QBColor(0));
  EXPECT_EQ(canvas.Point(70, 50), platform::QBColor(0));
}

TEST_F(ElevationErase, RectangleRemovesWhatLiesWhollyInsideFromAnyCorner) {
  const std::vector<Item> items = {
      {2000, 2000, 100, 0, 7284},     // circle inside
      {2000, 2000, 10, 0, 7284},      // tick inside
      {1600, 1600, 2400, 1600, 8},    // protected lines inside
      {1600, 1700, 2400, 1700, 9},
      {1800, 2000, 0, 65, 11},        // text whose reach lies inside
      {2200, 2000, 3, 65, 11},        // a fourth cell: drawn past the right side
      {2000, 2300, 20, 182, 12},      // horizontal figure
      {1500, 1600, 15, 189, 12},      // vertical figure reaching out to the left
      {1600, 2350, 2400, 2450, 7},    // tiles
      {1400, 2000, 2000, 2000, 1},    // line crossing the border
      {2400, 2400, 200, 0, 7284},     // circle crossing the border
      {1500, 1500, 2500, 2500, 6},    // rectangle outline on the border
  };
  const std::vector<int16_t> kinds = {0, 0, 0, 0, 0, 11, 0, 12, 0, 1, 7284, 0};
  const int corners[4][4] = {{1500, 1500, 2500, 2500},
                             {2500, 2500, 1500, 1500},
                             {2500, 1500, 1500, 2500},
                             {1500, 2500, 2500, 1500}};
  OpenEditor();
  Tool(kElevDeleteInRange, common::kTwoPointRectangle);
  for (const auto& c : corners) {
    SCOPED_TRACE(c[0] * 10000 + c[1]);
    P.EntityCount2D(1) = 1;
    Put(items);
    const int beeps = ui.beeps();
    TwoClicks(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(kinds, Kinds());
    EXPECT_EQ(ui.beeps() - beeps, 8);
  }
}

TEST(ElevationArcChord, EndsComeOutAsADecorativeLine) {
  struct Case {
    Item arc;
    ArcChord chord;
  };
  // Start and end angle in thousandths; kind = end + 1005.
  const Case cases[] = {
      {kArc, {2000, 1500, 2500, 2000}},
      {{0, 0, 100, 1571, 4147}, {-100, 0, 0, -100}},  // from above to the left
      {{0, 0, 100, 3142, 5717}, {-100, 0, 0, 100}},   // from the left to below
      {{0, 0, 100, 0, 4147}, {-100, 0, 100, 0}},      // the upper half: a level chord
  };
  for (const Case& c : cases) {
    const ArcChord a = ArcChordOf(c.arc[0], c.arc[1], c.arc[2], c.arc[3], c.arc[4]);
    EXPECT_EQ((Item{a.sx, a.sy, a.ex, a.ey, 0}),
              (Item{c.chord.sx, c.chord.sy, c.chord.ex, c.chord.ey, 0}))
        << c.arc[3] << " " << c.arc[4];
  }
}

}  // namespace
}  // namespace plan::elevation_test
