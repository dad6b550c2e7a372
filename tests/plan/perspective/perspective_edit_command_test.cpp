// The editor's tools on the six-row picture (horizontal, oblique, vertical, fixed, point and
// deleted rows): what each leaves in LineList, with the beeps and messages the user meets.
#include "tests/plan/perspective/perspective_fixture.h"
#include "platform/pixel_surface.h"

using namespace plan;
using persp_test::kSixRows;
using persp_test::Row;
using platform::MsgResult;

namespace {

// Each test starts with the editor open on the six rows and judges a tool by the rows left in
// LineList. Commands change that picture in place, so a test whose cases must not build on each
// other calls SetPicture before every case.
class EditCommandTest : public persp_test::PerspectiveTest {
 protected:
  void SetUp() override {
    // The base step chooses the project and sets the free pitch, so it has to run before the
    // editor opens; clicks then keep odd tenths such as 3009.
    PerspectiveTest::SetUp();
    OpenEditor(kSixRows);
  }
  // The flags of rows 1 .. LineCount - 1.
  std::vector<int16_t> Flags() {
    std::vector<int16_t> f;
    for (const Row& r : Rows()) f.push_back(r[4]);
    return f;
  }
};

// The end with the smaller x is stored first, or the smaller y when both x are equal. Whole points
// change places: (900, 100) to (100, 800) becomes 100, 800, 900, 100, whereas sorting x and y
// apart would give a different line.
TEST_F(EditCommandTest, SolidLinesAreStoredInRowOrder) {
  struct Case {
    int x1, y1, x2, y2;
    Row stored;
  } cases[] = {
      {3000, 500, 2000, 500, {2000, 500, 3000, 500, 1}},      // right to left
      {700, 900, 700, 100, {700, 100, 700, 900, 1}},          // upward
      {900, 100, 100, 800, {100, 800, 900, 100, 1}},          // both differ: points exchanged
      {105, 205, 115, 305, {105, 205, 115, 305, 1}},          // kept as clicked
  };
  // LineCount is the next free row, one past the last used, so each accepted line raises it by
  // one. The picture is not reset here and the new line is always the last row.
  int16_t count = P.LineCount;
  for (const Case& c : cases) {
    Command(kPerspSolidLine, common::kTwoPointLine, c.x1, c.y1, c.x2, c.y2);
    ASSERT_EQ(P.LineCount, ++count);
    EXPECT_EQ(Rows().back(), c.stored);
  }
}

TEST_F(EditCommandTest, ANewLineIsDrawnAtOnceWithoutRounding) {
  platform::PixelSurface& s = Canvas().Surface();
  Command(kPerspSolidLine, common::kTwoPointLine, 1005, 4005, 1805, 4005);
  // 4005 tenths is y 400.5 on the canvas, and x 140.5 is midway between the ends at 100.5 and
  // 180.5. The white point above it shows that the canvas was not simply filled.
  EXPECT_NE(s.Point(140.5, 400.5), platform::vbWhite);
  EXPECT_EQ(s.Point(140.5, 380), platform::vbWhite);
}

// LineCount stops at 5000 with row 4999 the last one used, because the redraw also reads row
// LineCount, which must therefore exist.
TEST_F(EditCommandTest, ThePictureTakesRowsUpTo4999ThenRefusesWithOneMessage) {
  P.LineCount = 4999;
  Command(kPerspSolidLine, common::kTwoPointLine, 0, 500, 100, 500);
  EXPECT_EQ(P.LineCount, 5000);
  EXPECT_EQ(P.LineList(1, 4999), 0);
  EXPECT_EQ(P.LineList(5, 4999), 1);
  ui.Answer(MsgResult::OK, persp_test::kFull, QString());
  Command(kPerspSolidLine, common::kTwoPointLine, 0, 600, 100, 600);
  EXPECT_EQ(P.LineCount, 5000);
  // The counter runs from the start of the test, so one beep in total means the accepted line made
  // none.
  EXPECT_EQ(ui.beeps(), 1);
}

// The limits are exclusive: 10 tenths around a horizontal or vertical line, 20 along y for an
// oblique one. At x 500 row 2 lies at y 50, so a click at y 69 hits and one at y 70 misses.
TEST_F(EditCommandTest, DeleteOneFindsTheLinesUnderTheClick) {
  // Flags of rows 1-6 after the click, and the beeps.
  struct Case {
    int x, y;
    std::vector<int16_t> flags;
    int beeps;
  } cases[] = {
      {3009, 1000, {0, 1, 1, 2, 1, 0}, 1},  // 9 tenths past the horizontal line's end
      {3010, 1000, {1, 1, 1, 2, 1, 0}, 0},  // 10 tenths
      {2500, 1009, {0, 1, 1, 2, 1, 0}, 1},  // 9 tenths below it
      {2500, 1010, {1, 1, 1, 2, 1, 0}, 0},
      {500, 69, {1, 0, 1, 2, 1, 0}, 1},     // oblique: 19 tenths off along y
      {500, 70, {1, 1, 1, 2, 1, 0}, 0},     // 20 tenths
      {3991, 2009, {1, 1, 0, 2, 1, 0}, 1},  // the vertical line's lower end
      {4010, 1500, {1, 1, 1, 2, 1, 0}, 0},
      {2500, 3000, {1, 1, 1, 2, 1, 0}, 0},  // the fixed row is passed over
      {5000, 3000, {1, 1, 1, 2, 0, 0}, 1},  // a point row is judged by its stored values
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    SetPicture(kSixRows);
    // Beeps add up over the cases, so each case is judged by the difference.
    const int beeps = ui.beeps();
    Command(kPerspDeleteLine, common::kSingleClick, c.x, c.y);
    EXPECT_EQ(Flags(), c.flags);
    EXPECT_EQ(ui.beeps() - beeps, c.beeps);
  }
}

// The pass does not stop at its first hit: one click clears rows 1 and 7 and beeps for each.
// Deleting only sets the flag to 0, so later rows keep their numbers.
TEST_F(EditCommandTest, DeleteOneTakesEveryLineHitAndAZeroLengthRow) {
  std::vector<Row> rows = kSixRows;
  rows.push_back({2200, 1000, 2800, 1000, 1});  // over row 1
  rows.push_back({6000, 5000, 6000, 5000, 1});  // both ends at one point
  SetPicture(rows);
  Command(kPerspDeleteLine, common::kSingleClick, 2500, 1000);
  EXPECT_EQ(Flags(), (std::vector<int16_t>{0, 1, 1, 2, 1, 0, 0, 1}));
  EXPECT_EQ(ui.beeps(), 2);
  // The zero-length row is hit within its box, and the pass and the redraw go on.
  Command(kPerspDeleteLine, common::kSingleClick, 6009, 4991);
  EXPECT_EQ(Flags(), (std::vector<int16_t>{0, 1, 1, 2, 1, 0, 0, 0}));
  EXPECT_EQ(ui.beeps(), 3);
}

// Both ends must lie within the region, whose corners are put in order first. With the left limit
// at 2000 the row starting at x 2000 goes; at 2001 it stays.
TEST_F(EditCommandTest, DeleteRegionTakesLinesWhollyInsideWhicheverWayItIsDragged) {
  struct Case {
    int x1, y1, x2, y2;
    std::vector<int16_t> flags;
  } cases[] = {
      {1990, 990, 3010, 1010, {0, 1, 1, 2, 1, 0}},   // top-left to bottom-right
      {1990, 1010, 3010, 990, {0, 1, 1, 2, 1, 0}},   // bottom-left to top-right
      {3010, 1010, 2000, 1000, {0, 1, 1, 2, 1, 0}},  // limits included
      {2001, 990, 3010, 1010, {1, 1, 1, 2, 1, 0}},   // one end outside
      {1990, 2990, 3010, 3010, {1, 1, 1, 2, 1, 0}},  // the fixed row stays
  };
  for (const Case& c : cases) {
    SetPicture(kSixRows);
    Command(kPerspDeleteRegion, common::kTwoPointRectangle, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Flags(), c.flags) << c.x1 << ", " << c.y1 << " - " << c.x2 << ", " << c.y2;
  }
}

// A crossing line keeps its part before the region in its own row, and the part beyond is appended
// at LineCount. The cut ends follow the slope: the oblique line rises 100 over 1000, so x 400
// gives y 40 and x 600 gives y 60. Fixed rows are never shortened; they go whole when their start
// is inside and otherwise stay.
TEST_F(EditCommandTest, TheFaceCutShortensSplitsAndRemoves) {
  struct Case {
    const char* what;
    Row row;
    int x1, y1, x2, y2;
    std::vector<Row> after;  // the row, then what the cut appended
  } cases[] = {
      {"crossing: its left part and a new row",
       {2000, 1000, 3000, 1000, 1}, 2400, 900, 2600, 1100,
       {{2000, 1000, 2400, 1000, 1}, {2600, 1000, 3000, 1000, 1}}},
      {"starting on the left edge: only its inner part goes",
       {2400, 1000, 3000, 1000, 1}, 2400, 900, 2600, 1100, {{2600, 1000, 3000, 1000, 1}}},
      {"oblique crossing",
       {0, 0, 1000, 100, 1}, 400, 0, 600, 200, {{0, 0, 400, 40, 1}, {600, 60, 1000, 100, 1}}},
      {"short crossing line: the part before the region",
       {2390, 1000, 2404, 1000, 1}, 2401, 900, 2402, 1100, {{2390, 1000, 2401, 1000, 1}}},
      {"long line whose left part is short: the far part stays",
       {2390, 1000, 2420, 1000, 1}, 2401, 900, 2402, 1100,
       {{2390, 1000, 2401, 1000, 1}, {2402, 1000, 2420, 1000, 1}}},
      {"inside within the 10-tenth margin", {2395, 1000, 2605, 1000, 1}, 2400, 900, 2600, 1100,
       {{2395, 1000, 2605, 1000, 0}}},
      {"one end inside", {2500, 1000, 3000, 1000, 1}, 2400, 900, 2600, 1100,
       {{2600, 1000, 3000, 1000, 1}}},
      {"vertical crossing", {2500, 500, 2500, 1500, 1}, 2400, 900, 2600, 1100,
       {{2500, 500, 2500, 900, 1}, {2500, 1100, 2500, 1500, 1}}},
      {"fixed row with its start inside", {2500, 1000, 3000, 1000, 2}, 2400, 900, 2600, 1100,
       {{2500, 1000, 3000, 1000, 0}}},
      {"fixed row with its end inside", {2000, 1000, 2500, 1000, 2}, 2400, 900, 2600, 1100,
       {{2000, 1000, 2500, 1000, 2}}},
      {"stored right to left: removed whole, never cut", {3000, 1000, 2000, 1000, 1}, 2400, 900,
       2600, 1100, {{3000, 1000, 2000, 1000, 0}}},
      {"above the region", {2000, 800, 3000, 800, 1}, 2400, 900, 2600, 1100,
       {{2000, 800, 3000, 800, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPicture({c.row});
    Command(kPerspCutOut, common::kTwoPointRectangle, c.x1, c.y1, c.x2, c.y2);
    // Comparing the whole list also catches a stray appended row, such as a part of zero length.
    EXPECT_EQ(Rows(), c.after);
  }
}

// The region is dragged from bottom right to top left and must cut as in the other direction. Row
// 6 has the same coordinates as row 1 but is deleted, so it is neither split nor revived.
TEST_F(EditCommandTest, TheFaceCutLeavesTheSixRowsItDoesNotReach) {
  Command(kPerspCutOut, common::kTwoPointRectangle, 2600, 1100, 2400, 900);
  std::vector<Row> expected = kSixRows;
  expected[0] = {2000, 1000, 2400, 1000, 1};
  expected.push_back({2600, 1000, 3000, 1000, 1});
  EXPECT_EQ(Rows(), expected);
}

// Splitting needs a free row, so room has to be checked before the row is shortened. Otherwise x2
// of row 1 would already be 2400 and the part from 2600 to 3000 would be lost.
TEST_F(EditCommandTest, AFullPictureStopsTheFaceCutWithTheRowWhole) {
  SetPicture({{2000, 1000, 3000, 1000, 1}, {2000, 1050, 3000, 1050, 1}});
  P.LineCount = 5000;
  ui.Answer(MsgResult::OK, persp_test::kFull, QString());
  Command(kPerspCutOut, common::kTwoPointRectangle, 2400, 900, 2600, 1100);
  EXPECT_EQ(P.LineCount, 5000);
  // Nothing beyond the region is lost, and the pass ended at the first row.
  EXPECT_EQ(P.LineList(3, 1), 3000);
  // Row 2 crosses the region as well; its unchanged end shows that it was not cut after the
  // refusal.
  EXPECT_EQ(P.LineList(3, 2), 3000);
}

// One row out of range refuses the whole move: x 4000 + 21001 is 25001, while y 3000 + 22000 is
// exactly 25000 and passes. A point row shifts only its first two fields, since 7 and 30000 are
// not an end point. If it leaves its own range, as 5000 + 5801 = 10801 does, it is deleted with
// its old position and the other rows still move.
TEST_F(EditCommandTest, TheMoveShiftsRowsAndPointsOrIsRefused) {
  struct Case {
    const char* what;
    int dx, dy;
    std::vector<Row> after;
  } cases[] = {
      {"a small move", 100, -50,
       {{2100, 950, 3100, 950, 1}, {100, -50, 1100, 50, 1}, {4100, 950, 4100, 1950, 1},
        {2100, 2950, 3100, 2950, 2}, {5100, 2950, 7, 30000, 1}, {2000, 1000, 3000, 1000, 0}}},
      {"the point row past x 10800", 5801, 0,
       {{7801, 1000, 8801, 1000, 1}, {5801, 0, 6801, 100, 1}, {9801, 1000, 9801, 2000, 1},
        {7801, 3000, 8801, 3000, 2}, {5000, 3000, 7, 30000, 0}, {2000, 1000, 3000, 1000, 0}}},
      {"past 25000: refused", 21001, 0, kSixRows},
      {"up to 25000", 0, 22000,
       {{2000, 23000, 3000, 23000, 1}, {0, 22000, 1000, 22100, 1}, {4000, 23000, 4000, 24000, 1},
        {2000, 25000, 3000, 25000, 2}, {5000, 3000, 7, 30000, 0}, {2000, 1000, 3000, 1000, 0}}},
      {"past 25000 upward: refused", 0, -25001, kSixRows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Moves would add up without this reset, and the range limits are worked out from the original
    // rows.
    SetPicture(kSixRows);
    Command(kPerspMove, common::kTwoPointLine, 1000, 1000, 1000 + c.dx, 1000 + c.dy);
    EXPECT_EQ(Rows(), c.after);
  }
}

}  // namespace
