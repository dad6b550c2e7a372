// The site shape solver: which figures determine the polygon, and the polygon recomputed from
// them, kept at vertex 1 and the direction of side 1, centred on the canvas.
#include <cmath>

#include "plan/site/site_command.h"
#include "tests/plan/site/site_fixture.h"

namespace site_test {
namespace {

using platform::MsgResult;
using Points = std::vector<std::pair<int, int>>;

using site_test::Tenths;

// Vertices hold whole units, so a length measured between two of them misses the exact figure
// slightly; the checks below allow 1 to 2 units for it.
double Distance(std::pair<int, int> a, std::pair<int, int> b) {
  return std::hypot(a.first - b.first, a.second - b.second);
}
// The cosine of the angle at b.
double CosineAt(std::pair<int, int> a, std::pair<int, int> b, std::pair<int, int> c) {
  // The dot product of the two arms over both their lengths: 0 for a right angle, -1 for a
  // straight one. Neither a nor c may coincide with b, or the division is by zero.
  const double ux = a.first - b.first, uy = a.second - b.second;
  const double vx = c.first - b.first, vy = c.second - b.second;
  return (ux * vx + uy * vy) / std::hypot(ux, uy) / std::hypot(vx, vy);
}

// Tests reach the solver in two ways: by typed lengths and clicks on the canvas, or by filling the
// tables with SetBoundary and AddDivisionLine and then calling Solve. SetUp opens the site plan
// first, as both ways work on its tables.
class SolverTest : public SiteTest {
 protected:
  void SetUp() override {
    SiteTest::SetUp();
    OpenSite();
  }
  // A division line as the division-line tool lists it.
  void AddDivisionLine(int a, int b, double mm) {
    // Columns count from 1, so the raised count is also the number of the new line.
    const int m = ++S().DivisionLineCount();
    S().DivisionLines(1, m) = static_cast<int16_t>(a);
    S().DivisionLines(2, m) = static_cast<int16_t>(b);
    S().SiteLengths(2, m) = Tenths(mm);
    // Row 4 is indexed by vertex, not by line: it counts the lines meeting at v, and
    // VertexLines(v, k) names the k-th of them. Both ends must be entered for the line to be found
    // from either vertex.
    for (int v : {a, b}) {
      const int k = ++S().DivisionLines(4, v);
      S().VertexLines(v, k) = static_cast<int16_t>(m);
    }
  }
  std::pair<double, double> BoxCentre() {
    // The limits start at the opposite ends of the 16-bit range, so the first vertex replaces them
    // all.
    int minX = 32767, maxX = -32768, minY = 32767, maxY = -32768;
    for (const auto& [x, y] : Vertices()) {
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    return {(minX + maxX) / 2.0, (minY + maxY) / 2.0};
  }
  bool Solve() {
    plan::SiteCall c;
    return plan::ComputeSiteShape(P, c);
  }
};

TEST_F(SolverTest, ATriangleIsFixedFromItsSidesThroughTheCanvas) {
  // The answers are queued before the clicks, because the lengths are asked for while the polygon
  // is being clicked.
  TypeAll({"3000", "4000", "5000"});
  ClickPolygon({{96, 96}, {576, 96}, {96, 480}});  // clockwise on the canvas
  ASSERT_EQ(S().SiteShapeFixed(), 1);
  const Points v = Vertices(true);
  // Vertices(true) also returns the closing vertex, which must follow vertex 1 when the shape is
  // moved.
  EXPECT_EQ(v[3], v[0]);
  EXPECT_NEAR(CosineAt(v[0], v[1], v[2]), 0.0, 0.002);  // the right angle between 3000 and 4000
  EXPECT_NEAR(Distance(v[0], v[1]), Tenths(3000), 1.0);
  EXPECT_NEAR(Distance(v[1], v[2]), Tenths(4000), 1.0);
  EXPECT_NEAR(Distance(v[2], v[0]), Tenths(5000), 1.5);
  // Side 1 keeps its drawn direction (to the right).
  EXPECT_EQ(v[0].second, v[1].second);
  EXPECT_GT(v[1].first, v[0].first);
  const auto [cx, cy] = BoxCentre();
  EXPECT_NEAR(cx, 5360, 0.5);
  EXPECT_NEAR(cy, 3510, 0.5);
  // Half of 3 m x 4 m is 6 square metres.
  EXPECT_NEAR(S().SiteFigures(2), 6.0f, 0.01f);
  const double shown = AreaShown().toDouble();
  // The label cuts to hundredths instead of rounding, so an area just under 6 shows as 5.99; hence
  // the tolerance of a little over 0.01.
  EXPECT_NEAR(shown, 6.0, 0.011);
  // The sides joined the division lines, once at each end.
  EXPECT_EQ(S().DivisionLineCount(), 6);
}

TEST_F(SolverTest, ACrookedSquareWithItsDiagonalComesOutSquare) {
  SetBoundary({{1000, 1000}, {2000, 1100}, {2050, 2100}, {950, 2000}}, {1820, 1820, 1820, 1820});
  // Four sides alone leave the square free to lean; the diagonal from 1 to 3, about 2574 mm,
  // splits it into two triangles and fixes it.
  AddDivisionLine(1, 3, 1820 * std::sqrt(2.0));
  ASSERT_EQ(plan::CountDeterminedVertices(S()), 4);
  const double d1 = std::atan2(100.0, 1000.0);
  ASSERT_TRUE(Solve());
  const Points v = Vertices();
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Distance(v[static_cast<size_t>(i)], v[static_cast<size_t>((i + 1) % 4)]), 960, 1.5) << i;
    // (i + 3) % 4 is the vertex before i, without a negative index at i = 0.
    EXPECT_NEAR(CosineAt(v[static_cast<size_t>((i + 3) % 4)], v[static_cast<size_t>(i)],
                         v[static_cast<size_t>((i + 1) % 4)]),
                0.0, 0.003)
        << i;
  }
  EXPECT_NEAR(std::atan2(v[1].second - v[0].second, v[1].first - v[0].first), d1, 0.002);
  const auto [cx, cy] = BoxCentre();
  EXPECT_NEAR(cx, 5360, 0.5);
  EXPECT_NEAR(cy, 3510, 0.5);
  EXPECT_EQ(S().SiteShapeFixed(), 1);
}

TEST_F(SolverTest, DeterminedVertices) {
  const Points pentagon{{1000, 1000}, {2000, 900}, {2600, 1800}, {1800, 2600}, {900, 2000}};
  const std::vector<double> sides{1900, 1900, 1900, 1900, 1900};
  struct Case {
    std::vector<std::pair<int, int>> lines;
    int count;
    const char* what;
  };
  // A pentagon needs two diagonals. With 1-3 alone, triangle 1-2-3 is fixed but the quadrilateral
  // 1-3-4-5 can still shift.
  const Case cases[] = {
      {{}, 0, "no division line"},
      {{{1, 3}}, 3, "1-3 alone is not enough"},
      {{{1, 3}, {1, 4}}, 5, "1-3 and 1-4"},
      {{{2, 5}, {2, 4}}, 5, "a fan from 2"},
      {{{1, 3}, {3, 5}}, 5, "1-3 and 3-5"},
  };
  for (const Case& c : cases) {
    // AddDivisionLine counts on from what the tables hold, so each case has to start with fresh
    // tables and a line count of 0.
    plan::ShapeDimensionTables(S());
    S().DivisionLineCount() = 0;
    SetBoundary(pentagon, sides);
    for (const auto& [a, b] : c.lines) AddDivisionLine(a, b, 3000);
    const int count = plan::CountDeterminedVertices(S());
    if (c.count == 5) {
      EXPECT_EQ(count, 5) << c.what;
    } else {
      // For an undetermined figure any count below 5 passes; the 0 and 3 in the table are not
      // compared exactly.
      EXPECT_LT(count, 5) << c.what;
    }
  }
  // A vertex reached by all n - 3 possible lines counts without the covering walk: the
  // hexagon's fan from vertex 1.
  plan::ShapeDimensionTables(S());
  S().DivisionLineCount() = 0;
  SetBoundary({{0, 0}, {1000, 0}, {1500, 800}, {1000, 1600}, {0, 1600}, {-500, 800}},
              {1000, 1000, 1000, 1000, 1000, 1000});
  for (int b : {3, 4, 5}) AddDivisionLine(1, b, 1500);
  EXPECT_EQ(plan::CountDeterminedVertices(S()), 6);
}

TEST_F(SolverTest, APentagonWithTwoDiagonalsIsSolved) {
  // A regular-ish pentagon: sides 1820, diagonals 1820 x golden ratio.
  const double side = 1820, diagonal = 1820 * (1 + std::sqrt(5.0)) / 2;
  SetBoundary({{1000, 1000}, {2000, 1000}, {2300, 2000}, {1500, 2600}, {700, 2000}},
              {side, side, side, side, side});
  // The two diagonals from vertex 1, about 2945 mm each, cut the pentagon into triangles 1-2-3,
  // 1-3-4 and 1-4-5.
  AddDivisionLine(1, 3, diagonal);
  AddDivisionLine(1, 4, diagonal);
  ASSERT_EQ(plan::CountDeterminedVertices(S()), 5);
  ASSERT_TRUE(Solve());
  const Points v = Vertices();
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(Distance(v[static_cast<size_t>(i)], v[static_cast<size_t>((i + 1) % 5)]), 960, 2.0) << i;
  // Points count from 0 and table vertices from 1, so v[0] to v[2] is the diagonal 1-3.
  EXPECT_NEAR(Distance(v[0], v[2]), Tenths(diagonal), 2.0);
}

TEST_F(SolverTest, ThreePointsInALineGivePi) {
  // c = a + b: the angle opposite the longest side is a straight one.
  SetBoundary({{1000, 1000}, {2000, 1000}, {1000, 1100}}, {1000, 1000, 2000});
  ASSERT_TRUE(Solve());
  const Points v = Vertices();
  // Vertex 3 lies on the line of side 1, beyond vertex 2.
  EXPECT_NEAR(v[2].second, v[0].second, 1);
  EXPECT_NEAR(Distance(v[0], v[2]), Tenths(2000), 1.5);
}

TEST_F(SolverTest, ACounterClockwiseBoundaryComesOutMirrored) {
  // Drawn counter-clockwise on the canvas (vertex 3 above side 1); every turn is clockwise,
  // so vertex 3 comes out below.
  SetBoundary({{1000, 2000}, {2000, 2000}, {1000, 1000}}, {3000, 4000, 5000});
  ASSERT_TRUE(Solve());
  const Points v = Vertices();
  // Canvas y grows downwards, so the larger y is the lower point.
  EXPECT_GT(v[2].second, v[0].second);
}

TEST_F(SolverTest, AnImpossibleFigureChangesNothing) {
  // 1000 + 1000 is less than 5000, so the sides cannot meet.
  SetBoundary({{1000, 1000}, {2000, 1000}, {1000, 2000}}, {1000, 1000, 5000});
  const Points before = Vertices(true);
  EXPECT_FALSE(Solve());
  EXPECT_EQ(Vertices(true), before);
  // A successful solve adds the sides to the division lines; a failed one must leave neither
  // entries nor counts at the vertices.
  EXPECT_EQ(S().DivisionLineCount(), 0);
  EXPECT_EQ(S().DivisionLines(4, 1), 0);
  EXPECT_EQ(S().SiteShapeFixed(), 0);
}

TEST_F(SolverTest, ATriangleThatCannotCloseIsAskedAgainFromSide1) {
  // The script is used in order: three lengths that cannot close, the message box, then three
  // lengths that can.
  TypeAll({"1000", "1000", "5000"});
  ui.Answer(MsgResult::OK, QStringLiteral("※寸法が合わないため敷地の形が決まりません｡"),
            QStringLiteral("敷地図"));
  TypeAll({"3000", "4000", "5000"});
  ClickPolygon({{96, 96}, {576, 96}, {96, 480}});
  EXPECT_EQ(S().SiteShapeFixed(), 1);
  EXPECT_EQ(ui.beeps(), 1);
  EXPECT_FLOAT_EQ(S().SiteLengths(1, 3), Tenths(5000));
  // Six entries, as after a single solve: the refused try left none behind.
  EXPECT_EQ(S().DivisionLineCount(), 6);
}

TEST(AngleFromSides, Cases) {
  // 7 lies outside 0 to pi, so an angle left unwritten can be told from a result.
  double angle = 7;
  EXPECT_TRUE(plan::AngleFromSides(1000, 1000, 1000, angle));
  EXPECT_NEAR(angle, plan::kSitePi / 3, 1e-5);
  EXPECT_TRUE(plan::AngleFromSides(3, 4, 5, angle));
  EXPECT_NEAR(angle, plan::kSitePi / 2, 1e-9);
  angle = 7;
  EXPECT_FALSE(plan::AngleFromSides(1, 1, 3, angle));
  EXPECT_EQ(angle, 7);
  // The angle lies opposite the third side: a third side of 0 closes it to 0, and one equal to the
  // sum of the others opens it to pi.
  EXPECT_TRUE(plan::AngleFromSides(1, 1, 0, angle));
  EXPECT_EQ(angle, 0);
  EXPECT_TRUE(plan::AngleFromSides(1, 1, 2, angle));
  EXPECT_EQ(angle, plan::kSitePi);
}

TEST(DirectionAngle, Cases) {
  EXPECT_EQ(plan::DirectionAngle(0, 0, 10, 0), 0);
  EXPECT_NEAR(plan::DirectionAngle(0, 0, -10, 0), plan::kSitePi, 1e-12);
  EXPECT_NEAR(plan::DirectionAngle(0, 0, 0, 10), plan::kSitePi / 2, 1e-12);
  EXPECT_NEAR(plan::DirectionAngle(0, 0, 0, -10), 3 * plan::kSitePi / 2, 1e-12);
  // Two coincident points have no direction; the result is then the same as for straight up the
  // canvas, 3 pi / 2.
  EXPECT_NEAR(plan::DirectionAngle(0, 0, 0, 0), 3 * plan::kSitePi / 2, 1e-12);
  // Both differences are negative, so the angle lies in the third quadrant: pi / 4 + pi, about
  // 3.927.
  EXPECT_NEAR(plan::DirectionAngle(0, 0, -10, -10), std::atan(1.0) + plan::kSitePi, 1e-12);
}

}  // namespace
}  // namespace site_test
