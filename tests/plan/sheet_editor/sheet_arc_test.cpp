// The three-point arc: the stored centre, radius and angles, the rejected point sets, and arcs
// that pass through their middle point whatever their direction.
#include <cmath>

#include "plan/sheet_editor/sheet_drawing_tools.h"
#include "tests/plan/sheet_editor/drawing_tools_fixture.h"

namespace plan::drawing_tools_test {
namespace {

// Sets the first two points as finished clicks and passes the third through the cursor, which runs
// the command on all three. The results are checked as exact items for simple half circles, as a
// beep with nothing stored for unusable points, and by geometry for general arcs. A stored arc
// holds its centre and radius in tenths, its start angle in thousandths of a radian, and its end
// angle in the same unit plus 1005.
class ArcTest : public DrawingToolsTest {
 protected:
  // Start, end and middle in canvas units.
  void Arc(float x1, float y1, float x2, float y2, float x3, float y3) {
    Use(kElevArc, common::kThreePoints);
    P.ClickX(1) = x1;
    P.ClickY(1) = y1;
    P.ClickX(2) = x2;
    P.ClickY(2) = y2;
    Click(x3, y3);
  }
};

TEST_F(ArcTest, HalfCirclesOverAndUnderTheChord) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2, x3, y3;
    // The middle point picks the side, not the click order, so swapping the ends gives the same
    // item. Above the chord the arc runs from 0 to 4145 - 1005 = 3140, about π; below it runs from
    // 3142 round to 1005 - 1005 = 0.
    Item stored;
  } cases[] = {
      {"above", 0, 0, 100, 0, 50, -50, {500, 0, 500, 0, 4145}},
      {"below", 0, 0, 100, 0, 50, 50, {500, 0, 500, 3142, 1005}},
      {"end clicked first", 100, 0, 0, 0, 50, -50, {500, 0, 500, 0, 4145}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P.EntityCount2D(1) = 1;
    Arc(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    EXPECT_EQ(Items(), std::vector<Item>{c.stored});
    EXPECT_EQ(P.CurrentTool, kElevArc);
  }
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(ArcTest, PointSetsWithoutAUsableArcBeepAndStoreNothing) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2, x3, y3;
  } cases[] = {
      {"middle on the chord's line", 0, 0, 100, 0, 50, 0},
      {"middle beyond the end", 0, 0, 100, 0, 150, -10},
      {"middle beyond the start", 0, 0, 100, 0, -5, -50},
      {"middle behind the start", 0, 0, 100, 0, -50, 0},
      {"start and end together", 20, 20, 20, 20, 50, 50},
      {"nearly in a line: radius over 3000 units", 0, 0, 1000, 0, 500, -8},
  };
  int beeps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arc(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    EXPECT_TRUE(Items().empty());
    // Exactly one more beep per case. The last set has radius (500² + 8²) / (2 x 8), about 15629
    // units.
    EXPECT_EQ(ui.beeps(), ++beeps);
    EXPECT_EQ(P.CurrentTool, kElevArc);
  }
}

// The direction of (x, y) from the centre, counter-clockwise on the screen, 0 to 2π.
double Direction(double cx, double cy, double x, double y) {
  // Canvas y grows downward, so cy - y turns it upward. A point straight below gives -π/2,
  // returned as 3π/2.
  const double a = std::atan2(cy - y, x - cx);
  return a < 0 ? a + 2 * 3.14159265358979 : a;
}

TEST_F(ArcTest, StoredArcsPassNearTheirMiddlePoint) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2, x3, y3;
  } cases[] = {
      {"across angle 0 on a vertical chord", 100, 50, 100, 150, 140, 100},
      {"left of a vertical chord", 100, 50, 100, 150, 70, 100},
      {"rising chord", 10, 200, 210, 40, 80, 60},
      {"falling chord, shallow", 10, 40, 310, 140, 170, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P.EntityCount2D(1) = 1;
    Arc(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    ASSERT_EQ(Items().size(), 1u);
    const Item a = Items()[0];
    const double mx = c.x3 * 10, my = c.y3 * 10;
    const double r = std::hypot(mx - a[0], my - a[1]);
    EXPECT_NEAR(r, a[2], 0.03 * a[2]);
    const double start = a[3] / 1000.0, end = (a[4] - 1005) / 1000.0;
    const double m = Direction(a[0], a[1], mx, my);
    // An arc across angle 0 has start > end and covers both sides of it. In the first case it runs
    // from about 4.93 to 1.35, and the middle point at angle 0 passes by m <= end.
    const bool inside = start <= end ? (m >= start && m <= end) : (m >= start || m <= end);
    EXPECT_TRUE(inside) << start << " " << end << " " << m;
    // The ends lie on the circle too.
    EXPECT_NEAR(std::hypot(c.x1 * 10 - a[0], c.y1 * 10 - a[1]), a[2], 0.03 * a[2]);
  }
}

}  // namespace
}  // namespace plan::drawing_tools_test
