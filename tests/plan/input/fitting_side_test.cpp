// The side of an exterior fitting on which the rooms lie, and the stored shutter-box digit.
#include "plan/input/fitting_side.h"

#include <gtest/gtest.h>

#include "plan/shell/program.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

namespace plan {
namespace {

using ralvik_test::AddElement;
using ralvik_test::AddRoom;
using ralvik_test::AddThreePointRoom;

// The program runs on its startup values without a project. Element() empties floor 2 before
// adding to it, so the room of one case cannot decide the answer of the next.
class FittingSideTest : public ralvik_test::ScriptedUiTest {
 protected:
  FittingSideTest() { SetStartupValues(P, "/tmp/"); }
  // A fresh floor 2 with one element on it.
  int Element(int16_t kind, int x1, int y1, int x2, int y2) {
    // Rows start at 1 and a count is one more than the rows in use, so 1 means an empty table.
    P.PlanElementCount(1, 2) = 1;
    P.PlanRoomCount(2) = 1;
    // FindInteriorSide takes no floor, so the current floor must be the one the element is added
    // to.
    P.CurrentFloor = 2;
    return AddElement(P, 2, kind, x1, y1, x2, y2);
  }
  PlanProgram P{ui};
};

TEST_F(FittingSideTest, TheTwoRoomFloorHasRoomsInsideTheUpperAndRightWallsOnly) {
  ralvik_test::AddTwoRoomFloor(P, 1);
  EXPECT_EQ(FindInteriorSide(P, 2), 1);  // sliding door, upper wall: rooms below
  EXPECT_EQ(FindInteriorSide(P, 5), 1);  // window, right wall: a room on its left
  EXPECT_EQ(FindInteriorSide(P, 8), 0);  // swing door, lower wall: nothing below
}

TEST_F(FittingSideTest, RectangleRoomsCountWithTheirBorderAndNotAsPorchOrVeranda) {
  struct Case {
    const char* what;
    int16_t kind;
    int x1, y1, x2, y2;       // the element
    int16_t code;
    int r1, s1, r2, s2;       // the room
    int16_t want;
  };
  // Coordinates are tenths of a canvas unit. The point looked at lies 100 from the element's
  // midpoint: for (0, 0)-(960, 0) it is (480, 100), so a room starting at y = 100 counts and one
  // at y = 101 does not. Kind 302 looks 340 out, beyond the room at 50-150 and inside the one at
  // 300-400.
  const Case cases[] = {
      {"test point on the border", 2, 0, 0, 960, 0, 3, 0, 100, 960, 500, 1},
      {"one tenth beyond it", 2, 0, 0, 960, 0, 3, 0, 101, 960, 500, 0},
      {"porch", 2, 0, 0, 960, 0, 6, 0, 0, 960, 500, 0},
      {"veranda", 2, 0, 0, 960, 0, 18, 0, 0, 960, 500, 0},
      {"deleted room", 2, 0, 0, 960, 0, 0, 0, 0, 960, 500, 0},
      {"outline", 2, 0, 0, 960, 0, 101, 0, 0, 960, 500, 0},
      {"bay window: 34 units out", 302, 0, 0, 960, 0, 3, 0, 300, 960, 400, 1},
      {"bay window misses the near room", 302, 0, 0, 960, 0, 3, 0, 50, 960, 150, 0},
      {"ordinary misses the far room", 2, 0, 0, 960, 0, 3, 0, 300, 960, 400, 0},
      {"vertical: left side", 6, 1000, 0, 1000, 960, 3, 800, 0, 900, 960, 1},
      {"vertical: right side is not it", 6, 1000, 0, 1000, 960, 3, 1000, 0, 1200, 960, 0},
      {"zero length: vertical rule", 6, 500, 500, 500, 500, 3, 400, 500, 450, 600, 1},
      // Slope 1 from (0, 0): midpoint (500, 500), ty = 500 + 100 / √2 → 571, tx = 429.
      {"slanted: toward larger y", 6, 0, 0, 1000, 1000, 3, 429, 571, 600, 700, 1},
      {"slanted: a tenth past it", 6, 0, 0, 1000, 1000, 3, 430, 571, 600, 700, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int i = Element(c.kind, c.x1, c.y1, c.x2, c.y2);
    // The room has to be added after Element(), which sets the room count back to 1.
    AddRoom(P, 2, c.code, c.r1, c.s1, c.r2, c.s2);
    EXPECT_EQ(FindInteriorSide(P, i), c.want);
  }
  // No rooms at all.
  EXPECT_EQ(FindInteriorSide(P, Element(2, 0, 0, 960, 0)), 0);
}

TEST_F(FittingSideTest, ThreePointRoomsCountBetweenTheirBaseAndApex) {
  // A horizontal fitting (0, 0)-(200, 0): the test point is (100, 100).
  struct Case {
    const char* what;
    int x1, y1, x2, y2, x3, y3;
    int16_t want;
  };
  // The first two points are the base, the third is the apex. In "outside" the edge from (0, 200)
  // to (300, 0) is at x = 150 when y = 100, so the test point at x = 100 lies left of the
  // triangle.
  const Case cases[] = {
      {"inside", 0, 200, 200, 200, 100, 0, 1},
      {"the apex is the test point", 0, 200, 200, 200, 100, 100, 0},
      {"base parallel to the line to the apex", 50, 0, 50, 400, 100, 300, 0},
      {"outside", 0, 200, 200, 200, 300, 0, 0},
      {"on the base", 0, 100, 200, 100, 100, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int i = Element(2, 0, 0, 200, 0);
    AddThreePointRoom(P, 2, 3, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    EXPECT_EQ(FindInteriorSide(P, i), c.want);
  }
}

TEST(ShutterBoxDigit, HandedShuttersTurnWithTheSideFlag) {
  // Rows are the digit, columns the flag: 3 becomes 1 with flag 0 and stays 3 with flag 1, while 4
  // stays 4 with flag 0 and becomes 2 with flag 1. Rows 1 and 2 are there so that the digit can
  // serve as the index; the loop does not visit them.
  const int16_t want[7][2] = {{0, 0}, {1, 1}, {2, 2}, {1, 3}, {4, 2}, {5, 5}, {6, 6}};
  for (int16_t digit : {0, 3, 4, 5, 6})
    for (int16_t flag : {0, 1})
      EXPECT_EQ(ShutterBoxDigit(digit, flag), want[digit][flag]) << digit << "," << flag;
}

}  // namespace
}  // namespace plan
