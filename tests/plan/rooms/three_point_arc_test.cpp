// The arc through three points: the two half circles over and under a chord, clicks in either
// order, each refusal, the ends chosen so that the stored arc passes the third point, and a
// seeded set of random triples that holds that for every arc stored.
#include <cmath>
#include <random>

#include "common/vb/tool_state.h"
#include "plan/rooms/symbol_mode.h"
#include "tests/plan/rooms/symbol_fixture.h"

using namespace plan;
using symbol_test::Item;
using symbol_test::SymbolModeTest;

namespace {

class ThreePointArc : public SymbolModeTest {
 protected:
  void SetUp() override {
    SymbolModeTest::SetUp();
    UseTool(5);
  }
  // Start, end and third point in stored units, clicked on the canvas.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3) {
    Click(x1 / 10.0f, y1 / 10.0f);
    Click(x2 / 10.0f, y2 / 10.0f);
    Click(x3 / 10.0f, y3 / 10.0f);
  }
};

TEST_F(ThreePointArc, HalfCirclesOverAndUnderAHorizontalChord) {
  // Over the chord: counter-clockwise from the end point (angle 0) to the start point (pi).
  Arc(1000, 1000, 1960, 1000, 1480, 520);
  EXPECT_EQ(Line(1), (Item{1480, 1000, 480, 0, 4145}));
  // Under it the ends change places: from pi round the bottom to 0.
  Arc(1000, 1000, 1960, 1000, 1480, 1480);
  EXPECT_EQ(Line(2), (Item{1480, 1000, 480, 3142, 1005}));
  // Clicked from right to left: the same arcs.
  Arc(1960, 1000, 1000, 1000, 1480, 520);
  Arc(1960, 1000, 1000, 1000, 1480, 1480);
  EXPECT_EQ(Line(3), Line(1));
  EXPECT_EQ(Line(4), Line(2));
  EXPECT_EQ(ui.beeps(), 0);
  EXPECT_EQ(P.CurrentTool, 5);
}

TEST_F(ThreePointArc, TheStoredArcPassesTheThirdPoint) {
  // A rising chord with the third point beyond its right end's side: the ends as the
  // angles come out would store the other arc, 873 to 4845, which misses the third point.
  Arc(1000, 1960, 1960, 1000, 2200, 1480);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Line(1)[3], 3840);
  EXPECT_EQ(Line(1)[4], 1875);
}

TEST_F(ThreePointArc, RefusalsBeepAndStoreNothing) {
  struct Case {
    const char* what;
    int x3, y3;
  };
  // The chord from (1000, 1000) to (1960, 1000).
  const Case cases[] = {
      {"on the start point, within a stored unit", 1000, 1000},
      {"behind the start point", 500, 800},
      {"on the chord line", 1500, 1000},
      {"beyond the end point", 2500, 900},
      {"a radius above 30000", 1480, 999},
  };
  int beeps = 0;
  for (const Case& c : cases) {
    Click(100, 100);
    Click(196, 100);
    // The canvas itself refuses a click on a point it has; a hair beside it is the command's.
    const float x3 = c.x3 / 10.0f + (c.x3 == 1000 && c.y3 == 1000 ? 0.04f : 0);
    Click(x3, c.y3 / 10.0f);
    EXPECT_EQ(Count(), 0) << c.what;
    EXPECT_EQ(ui.beeps(), ++beeps) << c.what;
  }
}

TEST_F(ThreePointArc, StartAndEndTooCloseEndSilently) {
  Arc(1000, 1000, 1015, 1010, 1500, 1500);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(ui.beeps(), 0);
}

// The angle of (x, y) about (cx, cy), counter-clockwise on the screen, in [0, 2 pi).
double AngleAbout(double x, double y, double cx, double cy) {
  double a = std::atan2(cy - y, x - cx);
  if (a < 0) a += 2 * M_PI;
  return a;
}

TEST_F(ThreePointArc, RandomArcsSweepOverTheirThirdPoint) {
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int> coordinate(1000, 5000);
  P.ToolPhase = common::kThreePoints;
  int stored = 0;
  for (int n = 0; n < 600; ++n) {
    const int x1 = coordinate(random), y1 = coordinate(random);
    const int x2 = coordinate(random), y2 = coordinate(random);
    const int x3 = coordinate(random), y3 = coordinate(random);
    P.ClickX(1) = x1 / 10.0f;
    P.ClickY(1) = y1 / 10.0f;
    P.ClickX(2) = x2 / 10.0f;
    P.ClickY(2) = y2 / 10.0f;
    P.CursorX = x3 / 10.0f;
    P.CursorY = y3 / 10.0f;
    const int before = Count();
    SymbolCommand(P);
    if (Count() == before) continue;
    ++stored;
    const Item arc = Line(Count());
    ASSERT_EQ(arc[4] % 10, 5);
    // The end angle is cut down to ten thousandths; the start rounded to one.
    const double from = arc[3] / 1000.0 - 0.001, to = (arc[4] - 1005) / 1000.0 + 0.011;
    const double through = AngleAbout(x3, y3, arc[0], arc[1]);
    const bool on = from <= to ? (from <= through && through <= to)
                               : (through >= from || through <= to);
    EXPECT_TRUE(on) << "P1 (" << x1 << ", " << y1 << ") P2 (" << x2 << ", " << y2 << ") P3 ("
                    << x3 << ", " << y3 << "): " << arc[3] << " to " << arc[4];
  }
  EXPECT_GT(stored, 150);
}

}  // namespace
