// The pieces of the elevation generation on tiny faces made in code: the clip of a segment by
// a surface, the planes and bounds, the roof end marks and the face assembly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "plan/elevation/elevation_work.h"
#include "tests/plan/elevation/face_fixture.h"
#include "plan/shell/program.h"
#include "tests/support/scripted_ui_fixture.h"

namespace elevation_test {
namespace {


class GenerationKernelTest : public ralvik_test::ScriptedUiTest {
 protected:
  GenerationKernelTest() {
    plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
    P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
    P.EntityCount2D.ReDim(1, 4);
  }

  int AddSegment(const Seg& s) {
    const int r = G.F.SegmentCount;
    for (int f = 0; f < 7; ++f) G.F.Segments(f + 1, r) = static_cast<int16_t>(s[f]);
    G.F.SegmentCount = static_cast<int16_t>(r + 1);
    return r;
  }
  Seg Row(int r) const {
    Seg s{};
    for (int f = 0; f < 7; ++f) s[f] = G.F.Segments(f + 1, r);
    return s;
  }
  int AddOutline(const Pts& v, double tol = 13) { return elevation_test::AddOutline(G, v, tol); }
  // The square wall x 1000..3000, heights 3000..5000 at depth 5000.
  int Wall() {
    return AddOutline({{1000, 5000, 3000}, {3000, 5000, 3000}, {3000, 5000, 5000},
                       {1000, 5000, 5000}});
  }
  void Clip(int segment, int surface) {
    G.SegmentIndex = static_cast<int16_t>(segment);
    G.SurfaceIndex = static_cast<int16_t>(surface);
    G.TestSegmentDepth();
  }

  plan::PlanProgram P{ui};
  plan::ElevationGenerator G{P};
};

std::array<int, 6> Rounded(const plan::FacePiece& p) {
  return {static_cast<int>(std::lround(p.start.x)), static_cast<int>(std::lround(p.start.depth)),
          static_cast<int>(std::lround(p.start.height)), static_cast<int>(std::lround(p.end.x)),
          static_cast<int>(std::lround(p.end.depth)),
          static_cast<int>(std::lround(p.end.height))};
}

TEST_F(GenerationKernelTest, ClipsSegmentsAgainstASquareWallAtDepth5000) {
  struct Case {
    const char* name;
    Seg segment;
    int clipResult;  // 0 clipped, 2 not hidden by it
    int pieces;
    std::array<int, 6> row;              // the segment's row afterwards
    std::vector<std::array<int, 6>> rest;  // pieces 1 .. count - 1
  };
  const std::vector<Case> cases = {
      {"in front", {500, 4000, 4000, 3500, 4000, 4000, 1}, 2, 0,
       {500, 4000, 4000, 3500, 4000, 4000}, {}},
      {"behind, across", {500, 6000, 4000, 3500, 6000, 4000, 1}, 0, 2,
       {3000, 6000, 4000, 3500, 6000, 4000}, {{500, 6000, 4000, 1000, 6000, 4000}}},
      {"behind, end 2 inside", {500, 6000, 4000, 2000, 7500, 4000, 1}, 0, 1,
       {500, 6000, 4000, 1000, 6500, 4000}, {}},
      {"behind, both ends inside", {1500, 6000, 3500, 2500, 6000, 4500, 1}, 0, 0,
       {1500, 6000, 3500, 2500, 6000, 4500}, {}},
      // Pierces the plane at x 800 left of the wall; the part behind runs into it at 1000.
      {"piercing, front part merged", {0, 4000, 4000, 1600, 6000, 4000, 1}, 0, 1,
       {0, 4000, 4000, 1000, 5250, 4000}, {}},
      // Pierces the plane inside the outline: only the front part shows.
      {"piercing inside", {1500, 4000, 3500, 2500, 6000, 4500, 1}, 0, 1,
       {1500, 4000, 3500, 2000, 5000, 4000}, {}},
      {"along the bottom edge", {500, 6000, 3000, 3500, 6000, 3000, 1}, 0, 2,
       {3000, 6000, 3000, 3500, 6000, 3000}, {{500, 6000, 3000, 1000, 6000, 3000}}},
      // Runs into the wall through its corner (1000, 3000): the crossing there counts, the part
      // inside is hidden (it stayed whole: within 13 of a vertex no crossing was taken, and with
      // end 2 inside and no crossing the segment was left visible behind the wall).
      {"into it through a vertex", {500, 6000, 2500, 1500, 6000, 3500, 1}, 0, 1,
       {500, 6000, 2500, 1000, 6000, 3000}, {}},
      // Out of it across the top edge 8 from the vertex (3000, 3000), at x 2992.1: hidden up to
      // there.
      {"out of it near a vertex", {2500, 6000, 3500, 3500, 6000, 2484, 1}, 0, 1,
       {2992, 6000, 3000, 3500, 6000, 2484}, {}},
      // Passes by the corner (1000, 3000) outside the wall: no crossing, it stays whole.
      {"by a vertex", {500, 6000, 3500, 1500, 6000, 2500, 1}, 0, 1,
       {500, 6000, 3500, 1500, 6000, 2500}, {}},
      // Runs on past the corner (1000, 3000) along the top edge 9 under it, within 13 of it: on
      // the outline, no clear way in there, it stays whole.
      {"along an edge within the tolerance", {500, 6000, 3009, 1500, 6000, 3009, 1}, 0, 1,
       {500, 6000, 3009, 1500, 6000, 3009}, {}},
      {"a point inside", {2000, 6000, 4000, 2005, 7000, 4005, 1}, 0, 0,
       {2000, 6000, 4000, 2005, 7000, 4005}, {}},
      {"in the depth band", {1500, 5010, 3500, 2500, 4990, 4500, 1}, 2, 0,
       {1500, 5010, 3500, 2500, 4990, 4500}, {}},
      {"left of the box", {100, 6000, 4000, 985, 6000, 4000, 1}, 2, 0,
       {100, 6000, 4000, 985, 6000, 4000}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G.F = plan::FaceWork();
    const int p = Wall();
    const int r = AddSegment(c.segment);
    Clip(r, p);
    EXPECT_EQ(G.ClipResult, c.clipResult);
    if (c.clipResult == 0) {
      EXPECT_EQ(G.PieceCount, c.pieces);
    }
    const Seg row = Row(r);
    EXPECT_EQ((std::array<int, 6>{row[0], row[1], row[2], row[3], row[4], row[5]}), c.row);
    for (size_t j = 0; j < c.rest.size(); ++j) EXPECT_EQ(Rounded(G.VisiblePieces[j + 1]), c.rest[j]);
  }
}

TEST_F(GenerationKernelTest, CrossingsOfAThinSpikeLeaveTheSegmentWhole) {
  // The wall with a spike 12 wide rising from its top edge (level 3000) to level 2500.
  const int p = AddOutline({{1000, 5000, 5000}, {3000, 5000, 5000}, {3000, 5000, 3000},
                            {2006, 5000, 3000}, {2006, 5000, 2500}, {1994, 5000, 2500},
                            {1994, 5000, 3000}, {1000, 5000, 3000}});
  const Seg through{500, 6000, 2700, 3500, 6000, 2700, 1};
  const int r = AddSegment(through);
  Clip(r, p);
  EXPECT_EQ(G.ClipResult, 0);
  EXPECT_EQ(G.PieceCount, 1);
  EXPECT_EQ(Row(r), through);
}

TEST_F(GenerationKernelTest, EdgeOnSurfacesAndSegmentsInThePlaneAreNotHidden) {
  for (const double b : {13.0, 14.0}) {
    G.F = plan::FaceWork();
    const int p = Wall();
    G.F.A[p] = 0;
    G.F.B[p] = b;
    G.F.C[p] = 0;
    G.F.D[p] = b * 5000;
    Clip(AddSegment({1500, 6000, 3500, 2500, 6000, 4500, 1}), p);
    EXPECT_EQ(G.ClipResult, b == 13.0 ? 1 : 0) << b;
    if (b == 14.0) {
      EXPECT_EQ(G.PieceCount, 0);
    }
  }
  // A roof face rising away from the viewer and a line drawn on it.
  G.F = plan::FaceWork();
  const int roof = AddOutline({{1000, 5000, 4000}, {3000, 5000, 4000}, {3000, 6000, 3000},
                               {1000, 6000, 3000}});
  Clip(AddSegment({1500, 5500, 3500, 2500, 5500, 3500, 1}), roof);
  EXPECT_EQ(G.ClipResult, 2);
}

TEST_F(GenerationKernelTest, PointInTheViewCountsTheEdgesAboveAndBelow) {
  const int p = Wall();
  G.SurfaceIndex = static_cast<int16_t>(p);
  G.ClipTolerance = 13;
  struct Case {
    double x, h;
    int inside;
  };
  for (const Case c : {Case{2000, 4000, 1}, Case{2000, 2000, 0}, Case{2000, 6000, 0},
                       Case{500, 4000, 0}, Case{1005, 3010, 1}, Case{2000, 5010, 1},
                       Case{1000, 4000, 1}}) {
    EXPECT_EQ(G.PointInSurfaceView(c.x, c.h), c.inside) << c.x << "," << c.h;
  }
  // In plan: the square (0, 0)-(1000, 1000) seen from above.
  const int q = AddOutline({{0, 0, 3000}, {1000, 0, 3000}, {1000, 1000, 4000}, {0, 1000, 4000}});
  EXPECT_EQ(G.PointInSurface(500, 500, q), 1);
  EXPECT_EQ(G.PointInSurface(500, 1500, q), 0);
  EXPECT_EQ(G.PointInSurface(998, 2, q), 1);     // on a corner
  EXPECT_EQ(G.PointInSurface(500, 1002, q), 1);  // on an edge
  // Under the apex of a triangle: one crossing there, not two.
  const int t = AddOutline({{0, 0, 3000}, {1000, 500, 3000}, {0, 1000, 4000}});
  EXPECT_EQ(G.PointInSurface(500, 500, t), 1);
  EXPECT_EQ(G.PointInSurface(1000, 200, t), 0);
}

TEST_F(GenerationKernelTest, PlanesAndBoundsOfOutlines) {
  // A wall: A = C = 0 and B x 5000 = D.
  const int wall = AddOutline({{1000, 5000, 3030}, {3000, 5000, 3030}, {3000, 5000, 6150},
                               {1000, 5000, 6150}});
  EXPECT_EQ(G.F.A[wall], 0);
  EXPECT_EQ(G.F.C[wall], 0);
  EXPECT_NE(G.F.B[wall], 0);
  EXPECT_EQ(G.F.B[wall] * 5000, G.F.D[wall]);
  EXPECT_EQ(G.F.Outlines(1, wall, 5), 1000);
  EXPECT_EQ(G.F.Info(1, wall), 4);
  // A roof face whose first three vertices lie in line keeps the plane of the face.
  const int plain = AddOutline({{1000, 5000, 4000}, {3000, 6000, 3000}, {1000, 6000, 3000}});
  const int mid = AddOutline({{1000, 5000, 4000}, {2000, 5000, 4000}, {3000, 5000, 4000},
                              {3000, 6000, 3000}, {1000, 6000, 3000}});
  EXPECT_EQ(G.F.Info(1, mid), 5);
  // The same plane: A, C and D in the same proportion to B.
  EXPECT_GT(G.F.B[mid] * G.F.C[mid], 0);
  EXPECT_EQ(G.F.A[mid] * G.F.B[plain], G.F.A[plain] * G.F.B[mid]);
  EXPECT_EQ(G.F.C[mid] * G.F.B[plain], G.F.C[plain] * G.F.B[mid]);
  EXPECT_EQ(G.F.D[mid] / G.F.B[mid], G.F.D[plain] / G.F.B[plain]);
  // All in line, or through the origin: dropped.
  const int line = AddOutline({{1000, 5000, 4000}, {2000, 5000, 4000}, {3000, 5000, 4000}});
  EXPECT_EQ(G.F.Info(1, line), 0);
  const int origin = AddOutline({{0, 0, 0}, {1000, 0, 0}, {0, 1000, 1000}});
  EXPECT_EQ(G.F.Info(1, origin), 0);
  // Bounds: with 13 a vertex within 13 of the bound does not move it.
  struct Case {
    std::vector<int> xs;
    double tol;
    int maxX;
  };
  for (const Case& c : {Case{{100, 110, 120}, 13, 120}, Case{{100, 110, 120}, 0, 120},
                        Case{{100, 110}, 13, 100}, Case{{100, 110}, 0, 110}}) {
    Pts v;
    for (size_t i = 0; i < c.xs.size(); ++i)
      v.push_back({c.xs[i], 5000 + 100 * static_cast<int>(i), 3000 + 500 * static_cast<int>(i % 2)});
    v.push_back({100, 7000, 2000});
    const int p = AddOutline(v, c.tol);
    EXPECT_EQ(G.F.MaxX[p], c.maxX) << c.xs.size() << " " << c.tol;
  }
  // Ten vertices are read as nine: the tenth is overwritten by the first.
  Pts ten;
  for (int i = 0; i < 9; ++i) ten.push_back({1000 + 100 * i, 5000 + 10 * i * i, 3000 + 50 * i});
  ten.push_back({9000, 5000, 3000});
  const int p10 = AddOutline(ten);
  EXPECT_EQ(G.F.Info(1, p10), 10);
  EXPECT_EQ(G.F.Outlines(1, p10, 10), 1000);
  EXPECT_EQ(G.F.MaxX[p10], 1800);
}

TEST_F(GenerationKernelTest, RoofEndMarks) {
  struct Case {
    const char* name;
    Seg segment;
    std::vector<Seg> marks;
  };
  const std::vector<Case> cases = {
      {"ridge end seen end-on", {1000, 5000, 3000, 1010, 6000, 3000, 2},
       {{960, 5000, 3115, 980, 5000, 3000, 1},
        {980, 5000, 3000, 1020, 5000, 3000, 1},
        {1040, 5000, 3115, 1020, 5000, 3000, 1}}},
      {"ridge end across the face", {1000, 5000, 3000, 2000, 5200, 3000, 2},
       {{1000, 5000, 3000, 1000, 5000, 3100, 1}, {2000, 5200, 3000, 2000, 5200, 3100, 1}}},
      {"level hip end", {1000, 5000, 3000, 1200, 5000, 3000, 3},
       {{1040, 5000, 3000, 1000, 5000, 3000, 1}, {1240, 5000, 3000, 1200, 5000, 3000, 1}}},
      {"upright hip end", {1000, 5000, 3000, 1000, 5000, 3200, 3},
       {{1000, 5000, 3115, 1000, 5000, 3000, 1}, {1000, 5000, 3315, 1000, 5000, 3200, 1}}},
      {"hip end of no length", {1000, 5000, 3000, 1000, 6000, 3000, 3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G.F = plan::FaceWork();
    G.SegmentIndex = static_cast<int16_t>(AddSegment(c.segment));
    G.AddRoofEndMarks();
    ASSERT_EQ(G.F.SegmentCount, 2 + static_cast<int>(c.marks.size()));
    for (size_t k = 0; k < c.marks.size(); ++k) EXPECT_EQ(Row(2 + static_cast<int>(k)), c.marks[k]);
  }
}

class AssemblyTest : public GenerationKernelTest {
 protected:
  std::vector<std::array<int, 5>> Entities(int face = 1) const {
    std::vector<std::array<int, 5>> e;
    for (int j = 1; j < P.EntityCount2D(face); ++j)
      e.push_back({P.Entities2D(face, 1, j), P.Entities2D(face, 2, j), P.Entities2D(face, 3, j),
                   P.Entities2D(face, 4, j), P.Entities2D(face, 5, j)});
    return e;
  }
  static std::vector<std::array<int, 5>> Band(int x1, int x2) {
    std::vector<std::array<int, 5>> b;
    for (int k = 0; k < 7; ++k) b.push_back({x1, 6150 + 10 * k, x2, 6150 + 10 * k, 1});
    return b;
  }
};

TEST_F(AssemblyTest, SegmentsBecomeLinesOverTheGroundBandInTheMiddle) {
  AddSegment({100, 5000, 6000, 103, 5000, 6004, 1});  // too short
  AddSegment({2000, 5000, 6000, 2005, 5000, 6000, 10});
  AddSegment({3000, 5000, 4000, 3000, 5000, 5000, 101});
  AddSegment({4000, 5000, 3000, 9000, 5000, 3500, 102});
  AddSegment({5000, 5000, 3000, 6000, 5000, 3000, 0});  // deleted
  AddSegment({6000, 5000, 2500, 7000, 5000, 2600, 100});
  G.AssembleFace();
  std::vector<std::array<int, 5>> want = {{2100, 6000, 2105, 6000, 10},
                                          {3100, 4000, 3100, 5000, 1},
                                          {4100, 3000, 9100, 3500, 1},
                                          {6100, 2500, 7100, 2600, 1}};
  for (const auto& b : Band(2000, 9200)) want.push_back(b);
  EXPECT_EQ(Entities(), want);
  EXPECT_EQ(G.F.TopLevel, -2970);  // a level above -2970 is not a top
}

TEST_F(AssemblyTest, CornersAtTheEndsOfTheBaseLineAreSetIn) {
  AddSegment({2000, 5000, 5800, 9000, 5000, 5800, 100});
  AddSegment({9000, 5000, 6150, 9000, 5000, 4000, 101});
  AddSegment({2000, 5000, 4000, 2000, 5000, 6150, 101});
  AddSegment({5000, 5000, 4000, 5000, 5000, 6150, 101});
  G.F.TopLevel = -2970;
  AddSegment({5000, 5000, -3000, 5010, 5000, -3000, 1});
  G.AssembleFace();
  std::vector<std::array<int, 5>> want = {{2100, 5800, 9100, 5800, 1},
                                          {9100, 4000, 9100, 5800, 1},
                                          {2100, 4000, 2100, 5800, 1},
                                          {5100, 4000, 5100, 6150, 1},
                                          {5100, -3000, 5110, -3000, 1},
                                          {9075, 5800, 9075, 6150, 1},
                                          {2125, 5800, 2125, 6150, 1}};
  for (const auto& b : Band(2000, 9200)) want.push_back(b);
  EXPECT_EQ(Entities(), want);
  EXPECT_EQ(G.F.TopLevel, -3000);
}

TEST_F(AssemblyTest, AnEmptyFaceKeepsItsBandWhereItIs) {
  G.AssembleFace();
  EXPECT_EQ(Entities(), Band(29900, -29900));
}

TEST_F(AssemblyTest, AFullFaceDropsTheRestSilently) {
  // 1495 lines stored, then one inset line and four of the seven band lines.
  AddSegment({0, 5000, 4000, 0, 5000, 6150, 101});
  for (int i = 1; i < 1600; ++i) AddSegment({i, 5000, 4000, i, 5000, 5000, 101});
  AddSegment({0, 5000, 6000, 2000, 5000, 6000, 100});
  G.AssembleFace();
  EXPECT_EQ(P.EntityCount2D(1), 1501);
  EXPECT_EQ(P.Entities2D(1, 4, 1), 6000);
  // The 1495 kept are the least by their values: the corner at x 0, the base line (x 0 to
  // 2000, so the span is 0..2000 and the face moves by 5600 - 1000) and the plumbs at 1..1493.
  EXPECT_EQ(P.Entities2D(1, 1, 1495), 0 + 4600);
  EXPECT_EQ(P.Entities2D(1, 3, 1495), 2000 + 4600);
  EXPECT_EQ(P.Entities2D(1, 1, 1494), 1493 + 4600);
  EXPECT_EQ(P.Entities2D(1, 1, 1496), 25 + 4600);
  EXPECT_EQ(P.Entities2D(1, 2, 1500), 6180);
}

// A face with more lines than its table holds keeps the same lines in any listing: the least
// by their values (x first), whatever order the pass made them in. Lines too short to draw and
// deleted rows take no place.
TEST_F(AssemblyTest, AFullFaceKeepsTheSameLinesInAnyListing) {
  // 1600 plumbs 3 apart at x 0..4797, at depths that fall as x grows.
  std::vector<Seg> rows;
  for (int i = 0; i < 1600; ++i) rows.push_back({3 * i, 9000 - i, 4000, 3 * i, 9000 - i, 5000, 101});
  for (int i = 0; i < 20; ++i) {
    rows.push_back({-100 - i, 5000, 4000, -98 - i, 5000, 4003, 1});  // too short
    rows.push_back({-300 - i, 5000, 4000, -300 - i, 5000, 5000, 0});  // deleted
  }
  // The 1495 least: x 0..4482, span 0..4482, the face moved by CInt(5600 - 2241) = 3359.
  std::vector<std::array<int, 5>> want;
  for (int i = 0; i < 1495; ++i) want.push_back({3 * i + 3359, 4000, 3 * i + 3359, 5000, 1});
  const auto run = [&](const std::vector<Seg>& listed) {
    G.F = plan::FaceWork();
    for (const Seg& s : listed) AddSegment(s);
    G.AssembleFace();
    std::vector<std::array<int, 5>> e = Entities();
    EXPECT_EQ(e.size(), 1500u);  // and five of the band's seven lines
    e.resize(std::min<size_t>(e.size(), 1495));
    std::sort(e.begin(), e.end());
    return e;
  };
  EXPECT_EQ(run(rows), want);
  std::vector<Seg> reversed(rows.rbegin(), rows.rend());
  EXPECT_EQ(run(reversed), want);
  std::vector<Seg> dealt;  // every third row first, then the others
  for (int k = 0; k < 3; ++k)
    for (size_t i = size_t(k); i < rows.size(); i += 3) dealt.push_back(rows[i]);
  EXPECT_EQ(run(dealt), want);
}

TEST_F(GenerationKernelTest, RoofFacesTurnedAwayLoseTheirTileLines) {
  struct Case {
    const char* name;
    Pts outline;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"rising away", {{1000, 5000, 4000}, {3000, 5000, 4000}, {1000, 6000, 3000}}, true},
      {"falling away", {{1000, 5000, 3000}, {3000, 5000, 3000}, {1000, 6000, 4000}}, false},
      {"first three in line",
       {{1000, 5000, 4000}, {2000, 5000, 4000}, {3000, 5000, 4000}, {3000, 6000, 3000},
        {1000, 6000, 3000}},
       true},
      {"all in line", {{1000, 5000, 4000}, {2000, 5000, 4000}, {3000, 5000, 4000}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G.F = plan::FaceWork();
    G.RoofFaceCount = 1;
    G.FirstTileRow = 2;
    AddSegment({1000, 5000, 4000, 3000, 5000, 4000, 1});
    const int tile = AddSegment({1500, 5500, 3500, 1600, 5500, 3500, 109});
    G.F.LoadedRoofEnd = G.F.SegmentCount;
    const int p = G.F.SurfaceCount;
    for (size_t k = 0; k < c.outline.size(); ++k)
      for (int m = 0; m < 3; ++m)
        G.F.Outlines(m + 1, p, k + 1) = static_cast<int16_t>(c.outline[k][m]);
    G.F.Info(1, p) = static_cast<int16_t>(c.outline.size());
    G.F.Info(2, p) = static_cast<int16_t>(p);
    G.F.SurfaceCount = static_cast<int16_t>(p + 1);
    G.DrawSurfacePlanes(1);
    EXPECT_EQ(G.F.Segments(7, tile), c.kept ? 109 : 0);
    EXPECT_EQ(G.F.Segments(7, 1), 1);
    EXPECT_EQ(G.F.D[2], plan::kPlaneNotComputed);
  }
}

TEST_F(GenerationKernelTest, ThePassCutsAppendedPiecesToo) {
  // Two walls side by side in front of one long line; a tile line of roof face 3 on top.
  G.OutlineLimit = 1;
  G.RoofFaceCount = 3;
  AddSegment({0, 6000, 4000, 5000, 6000, 4000, 1});
  AddSegment({0, 6000, 2000, 5000, 6000, 2000, 309});
  G.F.LoadedRoofEnd = G.F.SegmentCount;
  AddOutline({{1000, 5000, 3000}, {2000, 5000, 3000}, {2000, 5000, 5000}, {1000, 5000, 5000}});
  AddOutline({{3000, 5000, 3000}, {4000, 5000, 3000}, {4000, 5000, 5000}, {3000, 5000, 5000}});
  G.HideSegments();
  ASSERT_EQ(G.F.SegmentCount, 5);
  EXPECT_EQ(Row(1), (Seg{4000, 6000, 4000, 5000, 6000, 4000, 1}));
  EXPECT_EQ(Row(2), (Seg{0, 6000, 2000, 5000, 6000, 2000, 102}));
  EXPECT_EQ(Row(3), (Seg{0, 6000, 4000, 1000, 6000, 4000, 1}));
  EXPECT_EQ(Row(4), (Seg{2000, 6000, 4000, 3000, 6000, 4000, 1}));
  EXPECT_EQ(G.ClipTolerance, 13);
  // A line wholly behind a wall is deleted.
  G.F = plan::FaceWork();
  AddSegment({1200, 6000, 4000, 1800, 6000, 4000, 1});
  AddOutline({{1000, 5000, 3000}, {2000, 5000, 3000}, {2000, 5000, 5000}, {1000, 5000, 5000}});
  G.HideSegments();
  EXPECT_EQ(G.F.Segments(7, 1), 0);
  // Nothing at all: row 1 is looked at and the pass ends.
  G.F = plan::FaceWork();
  G.HideSegments();
  EXPECT_EQ(G.F.SegmentCount, 1);
}

// A line sloping from (796, 4482) to (2950, 3836) (depth 7990) behind a column (x 1000..1060,
// from 4391 down) and a hanging wall's band beside it (x 1050..6770, 4391..4841), both at depth
// 7270. The line runs under the column from its left edge (x 1000, at 4420.8) and out of the
// band's top at 1099.4 (4391): the pieces (796, 4482)-(1000, 4421) and (1099, 4391)-(2950, 3836)
// stay, whichever surface cuts it first. (Cut by the column first, the line left the column 11.8
// under its corner, no crossing was taken there, and everything right of the column was lost.)
TEST_F(GenerationKernelTest, ALineBehindTwoSurfacesKeepsThePiecesOfEitherOrder) {
  const Pts column{{1000, 7270, 4391}, {1060, 7270, 4391}, {1060, 7270, 6150}, {1000, 7270, 6150}};
  const Pts band{{1050, 7270, 4391}, {6770, 7270, 4391}, {6770, 7270, 4841}, {1050, 7270, 4841}};
  for (const bool columnFirst : {true, false}) {
    SCOPED_TRACE(columnFirst ? "the column first" : "the band first");
    G.F = plan::FaceWork();
    G.OutlineLimit = 1;
    AddSegment({796, 7990, 4482, 2950, 7990, 3836, 1});
    AddOutline(columnFirst ? column : band);
    AddOutline(columnFirst ? band : column);
    G.HideSegments();
    std::vector<std::array<int, 4>> kept;
    for (int r = 1; r < G.F.SegmentCount; ++r)
      if (G.F.Segments(7, r) != 0) kept.push_back({Row(r)[0], Row(r)[2], Row(r)[3], Row(r)[5]});
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::array<int, 4>>{{796, 4482, 1000, 4421},
                                                     {1099, 4391, 2950, 3836}}));
  }
}

// Two walls the wall pass laid in front of a line seen end-on (x 7440), rising from depth 5000 at
// 4364 to depth 4767 at 4306: the nearer (depth 1400) topped at 4304 at x 5760 and 4334 at 7680,
// so 4304 + 30 x 1680 / 1920 = 4330.25 over the line; the farther (depth 4760) topped at 4334,
// in front of the line's upper end. Above both the line shows from 4330 up, its end at depth
// 5000 - 233 x 33.75 / 58 = 4864; whichever wall the plan lists first, the surfaces are put in
// the order of their values (the nearer first) and the line cut by them in that order. (Cut by
// the farther first, its end stood within the tolerance of the nearer wall's top and stayed at
// 4334.)
TEST_F(GenerationKernelTest, TheWallPassSurfacesCutInTheOrderOfTheirValues) {
  const Pts nearer{{5760, 1400, 4304}, {7680, 1400, 4334}, {7680, 1400, 6150}, {5760, 1400, 6150}};
  const Pts farther{{5760, 4760, 4334}, {7680, 4760, 4334}, {7680, 4760, 6150}, {5760, 4760, 6150}};
  for (const bool nearerFirst : {true, false}) {
    SCOPED_TRACE(nearerFirst ? "the nearer first" : "the farther first");
    G.F = plan::FaceWork();
    G.OutlineLimit = 1;
    G.RoofSearchEnd = 0;
    AddSegment({7440, 5000, 4364, 7440, 4767, 4306, 1});
    for (const Pts& wall : nearerFirst ? std::vector<Pts>{nearer, farther}
                                       : std::vector<Pts>{farther, nearer}) {
      for (size_t k = 0; k < wall.size(); ++k)
        G.WorkQuad[k] = plan::FacePoint{double(wall[k][0]), double(wall[k][1]), double(wall[k][2])};
      G.AddSurface();
    }
    G.OrderWallPassSurfaces();
    EXPECT_EQ(G.F.Outlines(2, 1, 1), 1400);
    EXPECT_EQ(G.F.Outlines(2, 2, 1), 4760);
    G.HideSegments();
    EXPECT_EQ(Row(1), (Seg{7440, 4864, 4330, 7440, 4767, 4306, 1}));
  }
}

TEST_F(GenerationKernelTest, RoofRowsAndOutlinesAreProjectedOntoEachFace) {
  P.Elevation.Shape();
  const std::vector<Seg> rows = {
      {1000, 2000, 4000, 1020, 2000, 4010, 1},  // short: dropped
      {1000, 2000, 4000, 1020, 2000, 4010, 2},  // a ridge end is kept however short
      {1000, 2000, 4000, 1030, 2030, 4000, 1},
      {3000, 2000, 4000, 1000, 2500, 4100, 1},  // ends exchanged
      {500, 500, 4000, 900, 900, 4000, 0},      // the free row
      {500, 500, 4000, 900, 900, 4000, 109},    // beyond the free row: not read
  };
  for (size_t r = 0; r < rows.size(); ++r)
    for (int f = 0; f < 7; ++f) P.Elevation.Segments(f + 1, r + 1) = static_cast<int16_t>(rows[r][f]);
  P.RoofCounts(1, 1, 1) = 5;
  const Pts outline = {{3000, 2000, 4000}, {3500, 2000, 4000}, {3000, 2500, 3000}};
  for (int v = 0; v < 3; ++v)
    for (int c = 0; c < 3; ++c)
      P.Elevation.Polygons(c + 1, 1, v + 1) = static_cast<int16_t>(outline[v][c]);
  P.Elevation.PolygonCount(2, 1) = 3;
  G.OutlineLimit = 3;  // polygon 2 has no vertices
  struct Case {
    int face;
    std::array<int, 3> vertex1;  // x, depth, level
    int nearest;
  };
  for (const Case c : {Case{1, {3000, 9000, 4000}, 8500}, Case{2, {2000, 7500, 4000}, 7500},
                       Case{3, {8200, 6000, 4000}, 6000}, Case{4, {5500, 13000, 4000}, 12500}}) {
    SCOPED_TRACE(c.face);
    G.FaceNumber = static_cast<int16_t>(c.face);
    G.F = plan::FaceWork();
    G.LoadRoofRows();
    G.LoadSurfaces();
    EXPECT_EQ(G.F.SegmentCount, 4);
    EXPECT_EQ(G.F.LoadedRoofEnd, 4);
    EXPECT_EQ(G.F.DroppedRoofRows, 2);
    EXPECT_EQ(G.F.SurfaceCount, 3);
    EXPECT_EQ((std::array<int, 3>{G.F.Outlines(1, 1, 1), G.F.Outlines(2, 1, 1),
                                  G.F.Outlines(3, 1, 1)}),
              c.vertex1);
    EXPECT_EQ(G.F.Info(1, 1), 3);
    EXPECT_EQ(G.F.Info(3, 1), c.nearest);
    EXPECT_EQ(G.F.Info(1, 2), 0);
    EXPECT_LE(G.F.Segments(1, 3), G.F.Segments(4, 3));
  }
  G.FaceNumber = 1;
  G.F = plan::FaceWork();
  G.LoadRoofRows();
  EXPECT_EQ(Row(1), (Seg{1000, 9000, 4000, 1020, 9000, 4010, 2}));
  EXPECT_EQ(Row(3), (Seg{1000, 8500, 4100, 3000, 9000, 4000, 1}));
}

TEST_F(GenerationKernelTest, OnlyATopAboveTheDrawingMovesAllFacesDown) {
  for (const int top : {-3000, -2970}) {
    for (int f = 1; f <= 4; ++f) {
      P.EntityCount2D(f) = 3;
      for (int k = 1; k <= 4; ++k) P.Entities2D(f, k, 1) = 100;
      P.Entities2D(f, 5, 1) = 1;
      for (int k = 1; k <= 4; ++k) P.Entities2D(f, k, 2) = 200;
      P.Entities2D(f, 5, 2) = 0;
    }
    G.F.TopLevel = static_cast<int16_t>(top);
    G.ApplyTopMargin();
    const int moved = top == -3000 ? 510 : 0;
    for (int f = 1; f <= 4; ++f) {
      EXPECT_EQ(P.Entities2D(f, 1, 1), 100);
      EXPECT_EQ(P.Entities2D(f, 2, 1), 100 + moved);
      EXPECT_EQ(P.Entities2D(f, 4, 1), 100 + moved);
      EXPECT_EQ(P.Entities2D(f, 2, 2), 200);
    }
  }
}

}  // namespace
}  // namespace elevation_test
