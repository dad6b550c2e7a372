// Roof faces chained from the roof plan's lines, and their planes and extents.
#include <gtest/gtest.h>

#include <vector>

#include "tests/frame/roof/roof_lines_fixture.h"

namespace roof_lines_test {
namespace {

using Line = std::array<int16_t, 9>;

class RoofFaces : public RoofLinesTest {
 protected:
  void SetLines(const std::vector<Line>& lines, int16_t faces) {
    for (size_t n = 0; n < lines.size(); ++n)
      for (int f = 1; f <= 9; ++f) W.PlanRoofLines(f, static_cast<int>(n + 1)) = lines[n][static_cast<size_t>(f - 1)];
    W.RoofPlanCounts(1) = static_cast<int16_t>(lines.size() + 1);
    W.RoofPlanCounts(3) = faces;
  }
  std::vector<std::array<int16_t, 6>> Outline(int face) const {
    std::vector<std::array<int16_t, 6>> v;
    for (int k = 1; k <= W.RoofFaceVertexCount(face); ++k)
      v.push_back({W.RoofFaces(1, face, k), W.RoofFaces(2, face, k), W.RoofFaces(3, face, k),
                   W.RoofFaces(4, face, k), W.RoofFaces(5, face, k), W.RoofFaces(6, face, k)});
    return v;
  }
  frame::RoofLinesWork W;
};

TEST_F(RoofFaces, LinesChainIntoOutlinesWhereTheirEndsMatchExactly) {
  // Face 1: a square drawn in no order and both directions; face 2: a gap; face 3: heights
  // differing by 1 at a common point; a line of no face; face 4 has no line.
  SetLines({{960, 0, 4000, 960, 960, 4000, 102, 4551, 3300},    // 1: right side, downwards
            {0, 0, 4000, 960, 0, 4000, 101, 4551, 3300},        // 2: top
            {0, 960, 4000, 0, 0, 4000, 104, 4551, 3300},        // 3: left side, upwards
            {0, 960, 4000, 960, 960, 4000, 103, 4551, 3300},    // 4: bottom
            {0, 0, 4000, 500, 0, 4000, 201, 1, 3000},           // face 2
            {700, 0, 4000, 700, 500, 4000, 202, 1, 3000},       // face 2, not touching
            {0, 0, 4000, 500, 0, 4000, 301, 1, 3000},           // face 3
            {500, 0, 4001, 500, 500, 4000, 302, 1, 3000},       // face 3, one higher
            {0, 0, 4000, 100, 100, 4000, 7, 1, 3000}},          // no face
           5);
  frame::BuildRoofFaces(W);
  // Vertex 1 is the second end of the first line found; each vertex carries the edge to the
  // next one.
  EXPECT_EQ(Outline(1), (std::vector<std::array<int16_t, 6>>{{960, 960, 4000, 2, 4551, 3300},
                                                              {960, 0, 4000, 1, 4551, 3300},
                                                              {0, 0, 4000, 4, 4551, 3300},
                                                              {0, 960, 4000, 3, 4551, 3300}}));
  EXPECT_EQ(Outline(2), (std::vector<std::array<int16_t, 6>>{{500, 0, 4000, 1, 1, 3000}, {0, 0, 4000, 0, 0, 0}}));
  EXPECT_EQ(W.RoofFaceVertexCount(3), 2);
  EXPECT_EQ(W.RoofFaceVertexCount(4), 0);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(W.RoofLineUsed(n), 0);
}

TEST_F(RoofFaces, AnEmptyRoofPlanLooksAtFace1Only) {
  SetLines({}, 0);
  frame::BuildRoofFaces(W);
  EXPECT_EQ(W.RoofFaceVertexCount(1), 0);
}

TEST_F(RoofFaces, PlanesComeFromTheFirstThreeVerticesNotOnOneLine) {
  struct Case {
    const char* what;
    std::vector<std::array<int16_t, 3>> v;
    double A, B, C, D;
    int16_t count;
  };
  const Case cases[] = {
      // Horizontal at 4000: A = B = 0; h = D / C everywhere.
      {"flat", {{0, 0, 4000}, {960, 0, 4000}, {960, 960, 4000}}, 0, 0, 921600, 3686400000.0, 3},
      // Starting with three vertices in line along the eaves: the plane of 1, 2 and 4.
      {"eaves run",
       {{100, 100, 4000}, {500, 100, 4000}, {1060, 100, 4000}, {1060, 1060, 3520}, {100, 1060, 3520}},
       0, 960 * 480, 960 * 960, 0, 5},
      // Every vertex on one line: dropped.
      {"line", {{0, 0, 4000}, {100, 100, 4000}, {200, 200, 4000}}, 0, 0, 0, 0, 0},
      // A vertical face through the origin's axis: C = 0 and D = 0, dropped.
      {"origin", {{0, 0, 4000}, {960, 0, 4000}, {960, 0, 3000}}, 0, 960000, 0, 0, 0},
  };
  for (const auto& c : cases) {
    W = frame::RoofLinesWork{};
    const int n = static_cast<int>(c.v.size());
    for (int k = 1; k <= n; ++k)
      for (int f = 1; f <= 3; ++f) W.RoofFaces(f, 1, k) = c.v[static_cast<size_t>(k - 1)][static_cast<size_t>(f - 1)];
    W.RoofFaceVertexCount(1) = static_cast<int16_t>(n);
    W.FaceIndex = 1;
    W.MatchTolerance = 15;
    frame::PrepareFacePlane(W);
    EXPECT_EQ(W.RoofFaceVertexCount(1), c.count) << c.what;
    EXPECT_EQ(W.MatchTolerance, 0) << c.what;
    EXPECT_EQ(W.RoofFaces(1, 1, n + 1), c.v[0][0]) << c.what;
    EXPECT_EQ(W.RoofFaces(3, 1, n + 1), c.v[0][2]) << c.what;
    if (c.count == 0) {
      EXPECT_LT(std::abs(W.FacePlaneD(1)), 1) << c.what;
      continue;
    }
    // The plane holds every vertex; its normal is the cross product's.
    const double scale = c.C != 0 ? W.FacePlaneC(1) / c.C : W.FacePlaneB(1) / c.B;
    EXPECT_DOUBLE_EQ(W.FacePlaneA(1), c.A * scale) << c.what;
    EXPECT_DOUBLE_EQ(W.FacePlaneB(1), c.B * scale) << c.what;
    for (const auto& p : c.v)
      EXPECT_DOUBLE_EQ(W.FacePlaneA(1) * p[0] + W.FacePlaneB(1) * p[1] + W.FacePlaneC(1) * p[2], W.FacePlaneD(1)) << c.what;
  }
  // The extent covers every vertex, also of a dropped face.
  EXPECT_EQ(W.FaceMinX(1), 0);
  EXPECT_EQ(W.FaceMaxX(1), 960);
  EXPECT_EQ(W.FaceMinH(1), 3000);
  EXPECT_EQ(W.FaceMaxH(1), 4000);
}

TEST_F(RoofFaces, TheFaceLoopMarksNumbersWithoutAFaceAndSetsTheAreaRange) {
  ralvik_test::AddGableHouse(P);
  TakeRoofLines(W);
  frame::BuildRoofFaces(W);
  W.NextFaceNumber = 5;
  frame::FacePlanesStep(W);
  EXPECT_EQ(W.FirstAreaFace, 1);
  EXPECT_EQ(W.LastAreaFace, 5);
  for (int f = 5; f <= 200; ++f) EXPECT_EQ(W.FacePlaneD(f), -30000) << f;
  EXPECT_EQ(W.FacePlaneD(201), 0);
  EXPECT_EQ(W.FacePlaneD(3), 0);  // no outline: untouched
  EXPECT_EQ(W.RoofFaceVertexCount(1), 4);
  EXPECT_EQ(W.RoofFaceVertexCount(2), 4);
  // Face 1 falls to the north: height value grows towards smaller y.
  EXPECT_EQ(W.FacePlaneA(1), 0);
  const double h = (W.FacePlaneD(1) - W.FacePlaneB(1) * 1360) / W.FacePlaneC(1);
  EXPECT_DOUBLE_EQ(h, 4265);
  EXPECT_EQ(W.FaceMinY(2), 1960);
  EXPECT_EQ(W.FaceMaxY(2), 3160);
}

}  // namespace
}  // namespace roof_lines_test
