// The site plan's picture: boundary, orientation marks and building, as recorded calls.
#include <cmath>

#include "plan/site/site_redraw.h"
#include "plan/site/site_tables.h"
#include "platform/recording_surface.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace site_test {
namespace {

using Lines = std::vector<std::vector<double>>;

// Draws hand-filled tables onto a recording surface, so no project or window is needed. Tables
// hold tenths while the recorded calls are in canvas units, hence the factor of ten in the
// expected numbers.
class RedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plan::ShapeSiteTables(S);
    S.VertexPickTolerance() = 40;
  }
  void Boundary(std::vector<std::pair<int16_t, int16_t>> v, bool fixed) {
    int n = 0;
    for (auto [x, y] : v) {
      ++n;
      S.BoundaryVertices(1, n) = x;
      S.BoundaryVertices(2, n) = y;
    }
    S.BoundaryVertices(1, n + 1) = v[0].first;
    S.BoundaryVertices(2, n + 1) = v[0].second;
    S.BoundaryVertexCount() = static_cast<int16_t>(n);
    S.SiteShapeFixed() = fixed ? 1 : 0;
  }
  void Mark(int16_t tx, int16_t ty, int16_t hx, int16_t hy) {
    // The count is raised first because the marks are numbered from 1. Fields 5 and 6 are the tail
    // as x, y, but the head is stored with y in 3 and x in 4; fields 1 and 2 are the midpoint.
    const int m = ++S.OrientationMarkCount();
    S.OrientationMarks(5, m) = tx, S.OrientationMarks(6, m) = ty;
    S.OrientationMarks(4, m) = hx, S.OrientationMarks(3, m) = hy;
    S.OrientationMarks(1, m) = static_cast<int16_t>((tx + hx) / 2);
    S.OrientationMarks(2, m) = static_cast<int16_t>((ty + hy) / 2);
  }
  Lines Drawn(const char* what = "Line") {
    // Each call draws on a fresh surface, so a test can change the tables and compare the
    // pictures.
    platform::RecordingSurface s;
    plan::DrawSitePlan(S, s);
    Lines out;
    for (const auto& c : s.Calls(what)) out.push_back(c.args);
    return out;
  }
  plan::SiteTables S;
};

TEST_F(RedrawTest, NoBoundaryDrawsNoSide) { EXPECT_TRUE(Drawn().empty()); }

TEST_F(RedrawTest, AFixedBoundaryIsBlackAndClosedAnOpenOneLightMagenta) {
  Boundary({{1000, 1000}, {2000, 1000}, {2000, 2000}}, true);
  const double black = platform::QBColor(0), magenta = platform::QBColor(13);
  EXPECT_EQ(Drawn(), (Lines{{100, 100, 200, 100, black},
                            {200, 100, 200, 200, black},
                            {200, 200, 100, 100, black}}));
  S.SiteShapeFixed() = 0;
  for (const auto& l : Drawn()) EXPECT_EQ(l[4], magenta);
}

TEST_F(RedrawTest, AnUprightMark) {
  Mark(3000, 3900, 3000, 3000);  // tail below, head above, centre (3000, 3450)
  const double k = platform::QBColor(0);
  // The line, the horizontal bar of 600, the head's two lines from Q = (3000, 3225).
  EXPECT_EQ(Drawn(), (Lines{{300, 390, 300, 300, k},
                            {330, 345, 270, 345, k},
                            {300, 300, 290, 322.5, k},
                            {290, 322.5, 310, 322.5, k}}));
}

TEST_F(RedrawTest, AMarkRisingByTheToleranceCountsAsLevel) {
  Mark(2000, 3080, 4000, 3000);  // centre (3000, 3040): H - M = (1000, -40)
  const Lines l = Drawn();
  ASSERT_EQ(l.size(), 4u);
  // A rise equal to the tolerance still counts as level, so the bar is exactly upright: 3040 + 300
  // and 3040 - 300 at x = 3000.
  EXPECT_EQ(l[1], (std::vector<double>{300, 334, 300, 274, double(platform::QBColor(0))}));
  S.VertexPickTolerance() = 39;  // now it is a slanting mark: the bar is square to it
  const Lines slant = Drawn();
  const double dx = slant[1][2] - slant[1][0], dy = slant[1][3] - slant[1][1];
  // A zero dot product with centre-to-head (1000, -40) proves the right angle; the bar keeps its
  // length of 600 tenths.
  EXPECT_NEAR(dx * 1000 + dy * -40, 0, 1e-6);
  EXPECT_NEAR(std::hypot(dx, dy), 60, 1e-6);
}

TEST_F(RedrawTest, TheBuildingsLinesAndCirclesButNoRoofLines) {
  // Field 5 is the kind: 1 is a line between two points, 2 a circle with its radius in field 3 (79
  // tenths, drawn as 7.9). Kinds 3 and 0 draw nothing.
  const int16_t items[][5] = {{100, 200, 300, 400, 1}, {500, 600, 79, 0, 2}, {1, 2, 3, 4, 3}, {7, 7, 7, 7, 0}};
  for (int b = 1; b <= 4; ++b)
    for (int f = 1; f <= 5; ++f) S.BuildingItems(f, b) = items[b - 1][f - 1];
  S.BuildingItemCount() = 4;
  const double brown = platform::QBColor(6);
  EXPECT_EQ(Drawn(), (Lines{{10, 20, 30, 40, brown}}));
  EXPECT_EQ(Drawn("Circle"), (Lines{{50, 60, 7.9, brown}}));
}

}  // namespace
}  // namespace site_test
