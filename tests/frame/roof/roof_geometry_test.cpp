// The plane routines of the roof-line run: ray and segment crossings, point in face, angle.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "frame/roof/roof_lines.h"

namespace {

struct Crossing {
  const char* what;
  double ax, ay, bx, by, eax, eay, ebx, eby;
  int16_t mode;
  int16_t result;
};

void SetPoints(frame::RoofLinesWork& W, const Crossing& c) {
  W.SegAX = c.ax, W.SegAY = c.ay, W.SegBX = c.bx, W.SegBY = c.by;
  W.EdgeAX = c.eax, W.EdgeAY = c.eay, W.EdgeBX = c.ebx, W.EdgeBY = c.eby;
  W.CrossMode = c.mode;
  W.MatchTolerance = 0;
}

TEST(RoofGeometry, RayEdgeCrossingCases) {
  const Crossing cases[] = {
      {"parallel", 0, 0, 100, 0, 0, 50, 100, 50, 0, 0},
      {"meets at A", 0, 0, 100, 0, 0, -50, 0, 50, 0, 2},
      {"edge through B", 0, 0, 100, 0, 100, -50, 100, 50, 0, 1},
      {"beyond B", 0, 0, 100, 0, 300, -50, 300, 50, 0, 1},
      {"beyond B, leftwards", 100, 0, 0, 0, -300, -50, -300, 50, 0, 1},
      {"beyond B along y", 0, 0, 0, 100, -50, 300, 50, 300, 0, 1},
      {"between A and B", 0, 0, 100, 0, 50, -50, 50, 50, 0, 0},
      {"behind A", 0, 0, 100, 0, -200, -50, -200, 50, 0, 0},
      {"past the edge's span", 0, 0, 100, 0, 300, 10, 300, 50, 0, 0},
      {"coefficients only", 0, 0, 100, 0, 300, -50, 300, 50, 3, 0},
  };
  for (const auto& c : cases) {
    frame::RoofLinesWork W;
    SetPoints(W, c);
    frame::RayEdgeCrossing(W);
    EXPECT_EQ(W.CrossResult, c.result) << c.what;
    EXPECT_EQ(W.MatchTolerance, 15) << c.what;
  }
  // Coefficient mode leaves the lines' coefficients for the caller.
  frame::RoofLinesWork W;
  SetPoints(W, cases[9]);
  frame::RayEdgeCrossing(W);
  EXPECT_EQ(W.Line1DX, 100);
  EXPECT_EQ(W.Line2DY, 100);
  EXPECT_EQ(W.Line2C, 100 * 300);
  EXPECT_EQ(W.CrossDet, 100 * 100);
  EXPECT_EQ(W.CrossNumX, 100 * 30000);
  EXPECT_EQ(W.CrossNumY, 0);
  EXPECT_EQ(W.CrossX, 0);  // not worked out
}

TEST(RoofGeometry, SegmentCrossingCases) {
  const Crossing cases[] = {
      {"coincident lines", 0, 0, 100, 0, 200, 0, 300, 0, 1, 2},
      {"parallel lines", 0, 0, 100, 0, 0, 50, 100, 50, 2, 0},
      {"mode 1 between A and B", 0, 0, 100, 0, 50, -50, 50, 50, 1, 1},
      {"mode 1 past B by x", 0, 0, 100, 0, 200, -50, 200, 50, 1, 3},
      {"mode 1 past B by y", 0, 0, 0, 100, -50, 200, 50, 200, 1, 4},
      {"mode 1 at B", 0, 0, 100, 0, 100, -50, 100, 50, 1, 5},
      {"mode 1 past the edge", 0, 0, 100, 0, 200, 10, 200, 50, 1, 0},
      {"mode 2 cut", 0, 0, 100, 0, 50, -50, 50, 50, 2, 1},
      {"mode 2 touch near A", 0, 0, 100, 0, 10, -50, 10, 50, 2, 0},
      {"mode 2 touch near B", 0, 0, 100, 0, 90, -50, 90, 50, 2, 0},
      {"mode 2 past B", 0, 0, 100, 0, 200, -50, 200, 50, 2, 0},
      {"mode 2 past the edge", 0, 0, 100, 0, 50, 10, 50, 50, 2, 0},
  };
  for (const auto& c : cases) {
    frame::RoofLinesWork W;
    SetPoints(W, c);
    frame::SegmentCrossing(W);
    EXPECT_EQ(W.CrossResult, c.result) << c.what;
    EXPECT_EQ(W.MatchTolerance, 15) << c.what;
  }
}

class PointInFace : public ::testing::Test {
 protected:
  PointInFace() {
    Outline({{0, 0}, {960, 0}, {960, 960}, {0, 960}});
    W.FaceIndex = 1;
  }
  // Face 1's outline, vertex n + 1 the copy of vertex 1 that the plane step leaves.
  void Outline(const std::vector<std::array<int16_t, 2>>& v) {
    const int n = static_cast<int>(v.size());
    for (int k = 1; k <= n + 1; ++k) {
      W.RoofFaces(1, 1, k) = v[static_cast<size_t>((k - 1) % n)][0];
      W.RoofFaces(2, 1, k) = v[static_cast<size_t>((k - 1) % n)][1];
    }
    W.RoofFaceVertexCount(1) = static_cast<int16_t>(n);
  }
  int16_t Inside(double x, double y, double tolerance, int16_t crossingTolerance = 0) {
    W.SegBX = x, W.SegBY = y;
    W.MatchTolerance = tolerance;
    W.CrossingTolerance = crossingTolerance;
    frame::PointInRoofFace(W);
    return W.InsideFace;
  }
  frame::RoofLinesWork W;
};

TEST_F(PointInFace, PointsOnTheOutlineCountAsInsideAndTheHalfLineDecidesTheRest) {
  const struct {
    const char* what;
    double x, y, tolerance;
    int16_t inside, crossings;
  } cases[] = {
      {"vertex 1", 0, 0, 0, 1, 0},
      {"vertex 3", 960, 960, 0, 1, 0},
      {"on an edge", 960, 480, 0, 1, 0},
      {"inside: one crossing, met twice at a vertex", 480, 480, 0, 1, 1},
      {"inside, off the diagonal", 700, 200, 0, 1, 1},
      {"outside to the right", 1200, 480, 0, 0, 0},
      {"outside below", 480, 1200, 0, 0, 0},
      {"behind vertex 1, within the tolerance", -10, -10, 15, 1, 0},
      {"behind vertex 1, no tolerance", -10, -10, 0, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Inside(c.x, c.y, c.tolerance), c.inside) << c.what;
    EXPECT_EQ(W.CrossingCount, c.crossings) << c.what;
    EXPECT_EQ(W.CurrentFaceVertices, 4) << c.what;
    EXPECT_EQ(W.SegAX, 0) << c.what;
  }
  // Side effects the callers read: the last edge, the mode, the tolerance once an edge ran.
  Inside(1200, 480, 0);
  EXPECT_EQ(W.EdgeAX, 960);
  EXPECT_EQ(W.EdgeAY, 960);
  EXPECT_EQ(W.EdgeBX, 0);
  EXPECT_EQ(W.CrossMode, 1);
  EXPECT_EQ(W.MatchTolerance, 15);
}

// The main face of an L-house: the wing's notch reaches into it from the south, its apex at
// (960, 1920) where the two valleys meet. The half-line from vertex 1 (4800, 1440) through a
// point west of the apex may pass by the apex, where the outline turns back: it crosses both
// valleys there (or touches the apex), which is two crossings, not one met on both edges.
TEST_F(PointInFace, AHalfLineByAVertexWhereTheOutlineTurnsBackCrossesTwice) {
  Outline({{4800, 1440}, {-480, 1440}, {-480, 3360}, {960, 1920}, {2400, 3360}, {4800, 3360}});
  const struct {
    const char* what;
    double x, y;
    int16_t inside, crossings;
  } cases[] = {
      // Towards (955, 1925) and (964, 1924) on the two valleys, 9 apart, then the west verge.
      {"passing 4 below the apex", 1350, 1875, 1, 3},
      {"passing through the apex", 2880, 1680, 1, 3},
      {"passing above the apex", 2880, 1600, 1, 1},
      {"in the notch", 960, 2400, 0, 2},
      {"beside the notch", 240, 2400, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Inside(c.x, c.y, 0, 10), c.inside) << c.what;
    EXPECT_EQ(W.CrossingCount, c.crossings) << c.what;
  }
}

// The north face of a 入母屋 listed from the top of its west gable's edge: vertex 1 (480, 960),
// then down that edge to the hip point (480, 480), the hip, the eaves, the east hip and gable
// edge, and the ridge back to vertex 1. A point on the gable's edge or on the ridge, the two
// edges at vertex 1, lies on the outline: inside. (The half-line from vertex 1 through it runs
// on along the edge and crosses the hip's foot and the eaves: two crossings.)
TEST_F(PointInFace, APointOnAnEdgeAtTheFirstVertexLiesOnTheOutline) {
  Outline({{480, 960}, {480, 480}, {-240, -240}, {3120, -240}, {2400, 480}, {2400, 960}});
  const struct {
    const char* what;
    double x, y;
    int16_t inside;
  } cases[] = {
      {"on the gable's edge", 480, 720, 1},
      {"on the ridge", 1440, 960, 1},
      {"10 off the gable's edge, outside", 470, 720, 1},
      {"20 off the gable's edge, outside", 460, 720, 0},
      {"beyond the ridge's end", 2640, 960, 0},
      {"on the east gable's edge", 2400, 720, 1},
      {"inside", 1440, 480, 1},
  };
  for (const auto& c : cases)
    for (const double tolerance : {0.0, 15.0}) EXPECT_EQ(Inside(c.x, c.y, tolerance, 10), c.inside) << c.what;
}

TEST_F(PointInFace, AFaceOfTwoVerticesHoldsOnlyItsFirstVertex) {
  W.RoofFaceVertexCount(1) = 2;
  EXPECT_EQ(Inside(0, 0, 0), 1);
  EXPECT_EQ(Inside(480, 0, 0), 0);
  EXPECT_EQ(W.MatchTolerance, 0);
}

TEST(RoofGeometry, VectorAngleLiesInZeroToTwoPi) {
  const double pi = 3.14159;
  const struct {
    int16_t dx, dy;
    double angle;
  } cases[] = {{5, 0, 0},          {0, 3, pi / 2},   {-1, 0, pi},
               {0, -3, 1.5 * pi},  {0, 0, 1.5 * pi}, {1, -1, 2 * pi + std::atan(-1.0)},
               {-1, -1, pi + std::atan(1.0)}, {1, 1, std::atan(1.0)}};
  for (const auto& c : cases) {
    frame::RoofLinesWork W;
    W.AngleDX = c.dx, W.AngleDY = c.dy;
    frame::VectorAngle(W);
    EXPECT_DOUBLE_EQ(W.VectorAngleValue, c.angle) << c.dx << "," << c.dy;
  }
  frame::RoofLinesWork W;
  W.AngleDX = 1, W.AngleDY = -1;
  frame::VectorAngle(W);
  EXPECT_NEAR(W.VectorAngleValue, 5.4978, 1e-4);
}

}  // namespace
