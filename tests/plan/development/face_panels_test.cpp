/*
 * Checks the two steps that prepare a face's panels: AppendPanel, which filters, rounds and stores
 * four vertices, and ComputePanelPlane, which derives a plane, a bounding box and a closing vertex
 * from a stored row. PanelCount is the next free index, so a test reads it before appending to
 * know where the panel lands. The append tests pass through that filter; the plane and box tests
 * write rows directly, so they can use shapes it would refuse.
 */
#include "plan/development/face_panels.h"

#include <gtest/gtest.h>

#include "tests/plan/development/face_fixture.h"

using namespace plan;

namespace {

class FacePanelsTest : public ralvik_test::FaceTest {
 protected:
  // Writes panel p's first four vertices directly, as (x, y, z).
  void SetPanel(int p, const std::array<std::array<int, 3>, 4>& v) {
    for (int k = 1; k <= 4; ++k) {
      B.PanelX(p, k) = static_cast<int16_t>(v[k - 1][0]);
      B.PanelY(p, k) = static_cast<int16_t>(v[k - 1][1]);
      B.PanelZ(p, k) = static_cast<int16_t>(v[k - 1][2]);
    }
    // ComputePanelPlane can set this count to 0, so it has to be written again whenever a row is
    // reused. PanelCount is left alone.
    B.PanelInfo(1, p) = 4;
  }
  // The coefficients satisfy A·x + B·y + C·z = D, with y the depth.
  std::array<double, 4> Plane(int p) const {
    return {B.PanelPlaneA(p), B.PanelPlaneB(p), B.PanelPlaneC(p), B.PanelPlaneD(p)};
  }
};

TEST_F(FacePanelsTest, TheTableTakes400Panels) {
  B.PanelCount = 400;
  AppendPanel(B, {0, 5, 0}, {100, 5, 0}, {100, 5, 50}, {0, 5, 50});
  EXPECT_EQ(B.PanelCount, 401);
  EXPECT_EQ(B.PanelInfo(1, 400), 4);
  EXPECT_EQ(B.PanelInfo(2, 400), 400);
  // With the count at 401 the table is full: this append is dropped without an error and the count
  // stays.
  AppendPanel(B, {0, 5, 0}, {100, 5, 0}, {100, 5, 50}, {0, 5, 50});
  EXPECT_EQ(B.PanelCount, 401);
}

TEST_F(FacePanelsTest, OnlyTheTopEdgeDecidesAndNearestDepth) {
  struct Case {
    double x1, x2;
    bool stored;
  };
  // The top edge must span at least 20 in x, in either direction. The width is taken before
  // rounding: 119.9 would round to 120 and pass, yet 19.9 is refused.
  for (const Case c : {Case{100, 119, false}, Case{100, 120, true}, Case{120, 100, true},
                       Case{100, 100, false}, Case{100, 119.9, false}}) {
    SCOPED_TRACE(testing::Message() << c.x1 << " " << c.x2);
    const int before = B.PanelCount;
    // The lower edge is edge-on and deeper than the top: it decides nothing.
    AppendPanel(B, {c.x1, 40, 0}, {c.x2, 30, 0}, {500, 5, 900}, {500, 2, 900});
    EXPECT_EQ(B.PanelCount - before, c.stored ? 1 : 0);
    if (c.stored) {
      EXPECT_EQ(B.PanelInfo(3, before), 30);
    }
  }
}

TEST_F(FacePanelsTest, VerticesAreStoredToTheNearestEvenHalf) {
  AppendPanel(B, {100.5, 10.5, -0.5}, {201.5, 11.5, 0.4}, {201.5, 11.5, 300.6}, {100.5, 10.5, 300});
  EXPECT_EQ(B.PanelX(1, 1), 100);
  EXPECT_EQ(B.PanelX(1, 2), 202);
  EXPECT_EQ(B.PanelY(1, 1), 10);
  EXPECT_EQ(B.PanelY(1, 2), 12);
  EXPECT_EQ(B.PanelZ(1, 1), 0);
  EXPECT_EQ(B.PanelZ(1, 3), 301);
  EXPECT_EQ(B.PanelInfo(3, 1), 10);
}

TEST_F(FacePanelsTest, PlanesExactAndWide) {
  // The wall at depth 100: −500000 · y = −50 000 000.
  SetPanel(1, {{{0, 100, 0}, {1000, 100, 0}, {1000, 100, 500}, {0, 100, 500}}});
  // The floor panel at depth 20000: D far beyond 32 bits, still exact.
  SetPanel(2, {{{-10000, 20000, 4230}, {20000, 20000, 4230}, {20000, 20000, 8600}, {-10000, 20000, 8600}}});
  // The same wall with vertices 2 and 3 exchanged.
  SetPanel(3, {{{0, 100, 0}, {1000, 100, 500}, {1000, 100, 0}, {0, 100, 500}}});
  // An oblique panel, and the same with vertices 2 and 3 exchanged.
  SetPanel(4, {{{10, 20, 30}, {200, 50, 40}, {180, 90, 300}, {0, 0, 0}}});
  // Exchanging two vertices reverses the normal, so all four signs flip while the plane stays the
  // same.
  SetPanel(5, {{{10, 20, 30}, {180, 90, 300}, {200, 50, 40}, {0, 0, 0}}});
  for (int p = 1; p <= 5; ++p) ComputePanelPlane(B, p, 4);
  EXPECT_EQ(Plane(1), (std::array<double, 4>{0, -500000, 0, -50000000}));
  EXPECT_EQ(Plane(2), (std::array<double, 4>{0, -131100000, 0, -2622000000000.0}));
  EXPECT_EQ(Plane(3), (std::array<double, 4>{0, 500000, 0, 50000000}));
  // A = 30·270 − 70·10, B = 10·170 − 190·270, C = 190·70 − 30·170, D = A·10 + B·20 + C·30.
  EXPECT_EQ(Plane(4), (std::array<double, 4>{7400, -49600, 8200, -672000}));
  EXPECT_EQ(Plane(5), (std::array<double, 4>{-7400, 49600, -8200, 672000}));
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(B.PanelInfo(1, p), 4);
}

TEST_F(FacePanelsTest, APlaneThroughOrBesideTheOriginIsDropped) {
  struct Case {
    std::array<std::array<int, 3>, 4> v;
    double d;
    int count;
  };
  // Only the first three vertices fix the plane; the fourth may lie off it. A D of -1, 0 or 1
  // clears the vertex count, while 2 keeps it at 4.
  const Case cases[] = {
      {{{{0, 0, 0}, {50, 0, 0}, {100, 0, 0}, {0, 0, 9}}}, 0, 0},  // three on a line: all zero
      {{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {9, 9, 9}}}, 1, 0},
      {{{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {9, 9, 9}}}, -1, 0},
      {{{{0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {9, 9, 9}}}, 0, 0},  // normal not zero
      {{{{2, 0, 0}, {0, 1, 0}, {0, 0, 1}, {9, 9, 9}}}, 2, 4},
  };
  for (const Case& c : cases) {
    SetPanel(1, c.v);
    ComputePanelPlane(B, 1, 4);
    EXPECT_EQ(B.PanelPlaneD(1), c.d);
    EXPECT_EQ(B.PanelInfo(1, 1), c.count);
  }
  SetPanel(1, cases[0].v);
  ComputePanelPlane(B, 1, 4);
  EXPECT_EQ(Plane(1), (std::array<double, 4>{0, 0, 0, 0}));
}

TEST_F(FacePanelsTest, TheBoxMovesOnlyBeyondTheTolerance) {
  struct Case {
    std::array<int, 4> x;
    int least, largest;
  };
  // A bound starts at vertex 1 and moves only for a difference above 13: 113 leaves the largest at
  // 100, 114 moves it.
  const Case cases[] = {
      {{100, 110, 120, 112}, 100, 120},
      {{100, 110, 105, 113}, 100, 100},
      {{100, 90, 80, 88}, 80, 100},
      {{100, 114, 86, 100}, 86, 114},
  };
  for (const Case& c : cases) {
    // The same values in x, in depth and in z.
    SetPanel(1, {{{c.x[0], c.x[0], c.x[0]}, {c.x[1], c.x[1], c.x[1]}, {c.x[2], c.x[2], c.x[2]},
                  {c.x[3], c.x[3], c.x[3]}}});
    // A stale value here shows that the call itself writes vertex 5 as a copy of vertex 1, closing
    // the outline. These vertices are collinear, so D is 0, yet box and closing vertex are still
    // filled in.
    B.PanelX(1, 5) = 7777;
    ComputePanelPlane(B, 1, 4);
    for (int e = 1; e <= 5; e += 2) {
      EXPECT_EQ(B.PanelBounds(e, 1), c.least) << e;
      EXPECT_EQ(B.PanelBounds(e + 1, 1), c.largest) << e;
    }
    EXPECT_EQ(B.PanelX(1, 5), c.x[0]);
    EXPECT_EQ(B.PanelY(1, 5), c.x[0]);
    EXPECT_EQ(B.PanelZ(1, 5), c.x[0]);
  }
}

}  // namespace
