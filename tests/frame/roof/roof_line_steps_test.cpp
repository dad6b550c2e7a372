// The line steps of a roof-line run, one by one on small roofs: the choice of the eaves edge,
// purlins, rafters, roof edges with ridge beams, and strut points.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "frame/roof/roof_line_steps.h"
#include "platform/runtime_error.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/frame/roof/roof_lines_fixture.h"

namespace roof_lines_test {
namespace {

using Entry = frame::RoofLinesEntry;
using V = ralvik_test::OutlineVertex;
constexpr int16_t kEaves = common::kEavesFascia, kVerge = common::kVerge, kRidge = common::kRidge;

class RoofLineSteps : public RoofLinesTest {
 protected:
  // The work as the frame hands it to the line steps: faces chained from the plan's roof
  // tables, planes prepared.
  void PrepareFaces() { PrepareFaces(W); }
  void PrepareFaces(frame::RoofLinesWork& w) const {
    TakeRoofLines(w);
    frame::BuildRoofFaces(w);
    w.NextFaceNumber = w.RoofPlanCounts(3);
    frame::FacePlanesStep(w);
  }
  Entry At(int e) const {
    Entry r{};
    for (int i = 1; i <= 9; ++i) r[static_cast<size_t>(i - 1)] = W.RoofLinesTable(i, e);
    return r;
  }
  std::vector<Entry> Range(int from, int to) const {
    std::vector<Entry> r;
    for (int e = from; e <= to; ++e) r.push_back(At(e));
    return r;
  }
  std::vector<Entry> OfKind(int kind, int to) const {
    std::vector<Entry> r;
    for (int e = 1; e <= to; ++e)
      if (W.RoofLinesTable(7, e) == kind) r.push_back(At(e));
    return r;
  }
  void SetEntry(int e, const Entry& v) {
    for (int i = 1; i <= 9; ++i) W.RoofLinesTable(i, e) = v[static_cast<size_t>(i - 1)];
  }

  frame::RoofLinesWork W;
};

// ---- the eaves edge ----

TEST_F(RoofLineSteps, TheLowestEavesEdgeLeadsTheEarlierOnATie) {
  // Edges 1, 3 and 5 of a hexagon can be eaves; each gets its larger height value at its
  // start vertex and its overhang (100 x its number) in field 5.
  const struct {
    std::vector<int16_t> eaves;  // larger height value of each eaves edge, in order found
    int count, leader;           // edges found, start vertex of the chosen one
  } cases[] = {
      {{5500}, 1, 1},
      {{5500, 5000}, 2, 1},  // the first one is lower: it stays first
      {{5000, 5500, 5200}, 3, 3},
      {{5000, 5000}, 2, 1},
      {{}, 0, 0},
  };
  for (const auto& c : cases) {
    frame::RoofLinesWork w;
    for (int k = 1; k <= 6; ++k) {
      w.RoofFaces(3, 1, k) = 4000;
      w.RoofFaces(4, 1, k) = kVerge;
    }
    for (size_t i = 0; i < c.eaves.size(); ++i) {
      const int k = static_cast<int>(2 * i + 1);
      w.RoofFaces(3, 1, k) = c.eaves[i];
      w.RoofFaces(4, 1, k) = kEaves;
      w.RoofFaces(5, 1, k) = static_cast<int16_t>(1000 * k + 1);
    }
    ASSERT_EQ(frame::ChooseEavesEdge(w, 1, 6), c.count) << c.eaves.size();
    if (c.count == 0) continue;
    EXPECT_EQ(w.EavesEdgeVertex(1), c.leader) << c.eaves.size() << " " << c.eaves[0];
    EXPECT_EQ(w.EavesEdgeOverhang(1), 100 * c.leader);
  }
  // A face without eaves gets no purlin and no rafter.
  ralvik_test::AddRoofFaceOutline(P, 1, 1, 455, 3300,
                                  {{0, 0, 4505, kVerge}, {960, 0, 4505, kVerge}, {960, 960, 4025, kVerge}});
  PrepareFaces();
  frame::PurlinLinesStep(P, W);
  W.PitchLengthUnits = 240;
  frame::RafterLinesStep(P, W);
  EXPECT_EQ(W.RoofLinesCount, 0);
}

TEST_F(RoofLineSteps, PurlinsOfASteppedEavesStartFromTheLowerEaves) {
  // The face falls towards y = 0; its eaves step: the western part ends at y = 0 (height
  // value 4592), found first, the eastern at y = 480 (4400). The lines start from the lower
  // eaves: at its overhang (240; the height there goes to field 9), then 720, 1200 and 1680,
  // the first less than 1200 mm from the ridge.
  ralvik_test::AddRoofFaceOutline(P, 1, 1, 455, 3300,
                                  {{0, 0, 4592, kEaves}, {960, 0, 4592, kVerge}, {960, 480, 4400, kEaves},
                                   {1920, 480, 4400, kVerge}, {1920, 1920, 3824, kRidge}, {0, 1920, 3824, kVerge}});
  PrepareFaces();
  ASSERT_EQ(frame::ChooseEavesEdge(W, 1, 6), 2);
  EXPECT_EQ(W.EavesEdgeVertex(1), 1);
  frame::PurlinLinesStep(P, W);
  EXPECT_EQ(Range(1, W.RoofLinesCount), (std::vector<Entry>{{0, 720, 4304, 1920, 720, 4304, 11, 1, 4496},
                                                            {0, 1200, 4112, 1920, 1200, 4112, 11, 1, 4496},
                                                            {0, 1680, 3920, 1920, 1680, 3920, 11, 1, 4496}}));
}

TEST_F(RoofLineSteps, AFaceTooNarrowAtItsEavesTakesItsFirstPieceFromALaterLine) {
  // Eaves 8 long, the face widening by 2 a step up the slope (z = 5000 - 0.4 y), no overhang:
  // the line on the eaves meets the sides within 10 (one crossing, no piece); the line at 480
  // gives the first piece (field 9: 4808); 960 and 1440 are stored.
  ralvik_test::AddRoofFaceOutline(P, 1, 1, 0, 3300,
                                  {{8, 0, 5000, kEaves}, {0, 0, 5000, kVerge}, {-1920, 1920, 4232, kRidge},
                                   {1928, 1920, 4232, kVerge}});
  PrepareFaces();
  frame::PurlinLinesStep(P, W);
  EXPECT_EQ(Range(1, W.RoofLinesCount), (std::vector<Entry>{{-960, 960, 4616, 968, 960, 4616, 11, 1, 4808},
                                                            {-1440, 1440, 4424, 1448, 1440, 4424, 11, 1, 4808}}));
}

TEST_F(RoofLineSteps, RaftersCoverAFaceWiderAboveItsEaves) {
  // Eaves (480, 0)-(1440, 0) under a ridge (0, 960)-(1920, 960): the lines start at the foot of
  // the ridge's west end, x = 0, every 240; the ones through the upper corners meet the
  // outline once and give nothing.
  ralvik_test::AddRoofFaceOutline(P, 1, 1, 0, 3300,
                                  {{1440, 0, 5000, kEaves}, {480, 0, 5000, kVerge}, {0, 960, 4616, kRidge},
                                   {1920, 960, 4616, kVerge}});
  PrepareFaces();
  W.PitchLengthUnits = 240;
  frame::RafterLinesStep(P, W);
  std::vector<Entry> expected = {{240, 480, 4808, 240, 960, 4616, 13, 1, 0}};
  for (const int16_t x : {480, 720, 960, 1200, 1440}) expected.push_back({x, 0, 5000, x, 960, 4616, 13, 1, 0});
  expected.push_back({1680, 480, 4808, 1680, 960, 4616, 13, 1, 0});
  EXPECT_EQ(Range(1, W.RoofLinesCount), expected);
}

// A long face of a 入母屋 (the north face of a box 0..2880 x 0..1920 under eaves 240 out): the
// eaves (-240, -240)-(3120, -240), hips up to the small gables' feet (480, 480) and (2400, 480),
// the gables' edges up to the ridge (480, 960)-(2400, 960). Rafters every 240 from the west end
// of the eaves meet the gables' edges at x 480 and 2400, where each line is cut at the hip point
// into a piece of 720 from the eaves and one of 480 along the gable's edge: 15 pieces, the lines
// at the eaves' ends touching the face at a corner only. The same face turned each quarter, its
// outline listed from each vertex either way round, gives the same pieces turned: the place of a
// line along the eaves comes out a hair off its vertex once the eaves run along y, and the piece
// along an edge at the outline's first vertex lies on the face as much as one along any other.
TEST_F(RoofLineSteps, RaftersAlongASmallGablesEdgeAreCutAtTheHipPointHoweverTheFaceLies) {
  constexpr int16_t kHip = common::kHip;
  struct Point {
    int x, y;
  };
  const V drawn[6] = {{-240, -240, 4568, kEaves}, {3120, -240, 4568, kHip}, {2400, 480, 4280, kVerge},
                      {2400, 960, 4088, kRidge},  {480, 960, 4088, kVerge},  {480, 480, 4280, kHip}};
  // The pieces by hand, from the eaves up: (x, from y, to y); heights 4568 at the eaves rising
  // 0.4 a tenth.
  std::vector<std::array<int, 3>> pieces = {{0, -240, 0},     {240, -240, 240},   {480, -240, 480},
                                            {480, 480, 960},  {2400, -240, 480},  {2400, 480, 960},
                                            {2640, -240, 240}, {2880, -240, 0}};
  for (int x = 720; x <= 2160; x += 240) pieces.push_back({x, -240, 960});
  ASSERT_EQ(pieces.size(), 15u);
  const auto height = [](int y) { return static_cast<int16_t>(4568 - 2 * (y + 240) / 5); };

  // Face i: turned `quarters` quarters about the origin ((x, y) -> (-y, x)), listed from vertex
  // `start` forwards or backwards, and moved to a cell of its own.
  struct Placing {
    int quarters, start;
    bool backwards;
    Point cell;
  };
  std::vector<Placing> placings;
  for (int quarters = 0; quarters < 4; ++quarters)
    for (int start = 0; start < 6; ++start)
      for (const bool backwards : {false, true}) {
        const int i = static_cast<int>(placings.size());
        placings.push_back({quarters, start, backwards, {(i % 9 - 4) * 7000, (i / 9 - 2) * 7000}});
      }
  const auto place = [](const Placing& p, Point a) {
    for (int q = 0; q < p.quarters; ++q) a = {-a.y, a.x};
    return Point{a.x + p.cell.x, a.y + p.cell.y};
  };
  for (size_t i = 0; i < placings.size(); ++i) {
    const Placing& p = placings[i];
    std::vector<V> outline;
    for (int k = 0; k < 6; ++k) {
      // Backwards, each vertex takes the kind of the edge that now leaves it.
      const int at = p.backwards ? (p.start - k + 6) % 6 : (p.start + k) % 6;
      const V& v = drawn[at];
      const Point q = place(p, {v.x, v.y});
      outline.push_back({q.x, q.y, v.h, p.backwards ? drawn[(at + 5) % 6].kind : v.kind});
    }
    ralvik_test::AddRoofFaceOutline(P, static_cast<int>(i) + 1, 1, 455, 3000,
                                    {outline[0], outline[1], outline[2], outline[3], outline[4], outline[5]});
  }
  PrepareFaces();
  W.PitchLengthUnits = 455.0 * 960 / 1820;
  frame::RafterLinesStep(P, W);
  const std::vector<Entry> got = Range(1, W.RoofLinesCount);
  for (const Placing& p : placings) {
    SCOPED_TRACE(testing::Message() << "turned " << p.quarters << ", from vertex " << p.start
                                    << (p.backwards ? " backwards" : " forwards"));
    std::vector<Entry> want, found;
    for (const auto& [x, y1, y2] : pieces) {
      const Point a = place(p, {x, y1}), b = place(p, {x, y2});
      Entry e{static_cast<int16_t>(a.x), static_cast<int16_t>(a.y), height(y1), static_cast<int16_t>(b.x),
              static_cast<int16_t>(b.y), height(y2), 13, 1, 0};
      if (e[0] > e[3] || (e[0] == e[3] && e[1] > e[4])) {
        std::swap(e[0], e[3]);
        std::swap(e[1], e[4]);
        std::swap(e[2], e[5]);
      }
      want.push_back(e);
    }
    for (const Entry& e : got)
      if (std::abs(e[0] - p.cell.x) < 3500 && std::abs(e[1] - p.cell.y) < 3500)
        found.push_back(e);
    std::sort(want.begin(), want.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, want);
  }
}

// ---- GableHouse, step by step ----

TEST_F(RoofLineSteps, GableHouseGetsItsPurlinsRaftersEdgesAndStruts) {
  ralvik_test::AddGableHouse(P);
  PrepareFaces();

  // One purlin a face, 720 from the eaves (the line at the overhang, 240, gives field 9 the
  // height at the wall line: 4505 - 0.4 x 240 = 4409); verge to verge.
  frame::PurlinLinesStep(P, W);
  ASSERT_EQ(W.RoofLinesCount, 2);
  EXPECT_EQ(Range(1, 2), (std::vector<Entry>{{760, 1480, 4217, 5080, 1480, 4217, 11, 1, 4409},
                                             {760, 2440, 4217, 5080, 2440, 4217, 11, 1, 4409}}));

  // Rafters every 455 mm (240 tenths) from verge to verge: 19 a face.
  W.PitchLengthUnits = 455.0 * 960 / 1820;
  frame::RafterLinesStep(P, W);
  ASSERT_EQ(W.RoofLinesCount, 40);
  for (int i = 0; i < 19; ++i) {
    const int16_t x = static_cast<int16_t>(760 + 240 * i);
    EXPECT_EQ(At(3 + i), (Entry{x, 760, 4505, x, 1960, 4025, 13, 1, 0})) << i;
    EXPECT_EQ(At(22 + i), (Entry{x, 1960, 4025, x, 3160, 4505, 13, 1, 0})) << i;
  }

  // Face 1's four edges as its outline runs (chained from the eaves line's second end:
  // eaves, west verge, ridge, east verge) and the ridge beam after its ridge; face 2's ridge
  // is face 1's.
  frame::RoofEdgeLinesStep(P, W);
  ASSERT_EQ(W.RoofLinesCount, 48);
  EXPECT_EQ(Range(41, 48), (std::vector<Entry>{
                               {760, 760, 4505, 5080, 760, 4505, 1, 4551, 4409},
                               {760, 760, 4505, 760, 1960, 4025, 2, 4551, 4409},
                               {760, 1960, 4025, 5080, 1960, 4025, 3, 4551, 4409},
                               {760, 1960, 4025, 5080, 1960, 4025, 12, 1, 4409},
                               {5080, 760, 4505, 5080, 1960, 4025, 2, 4551, 4409},
                               {760, 1960, 4025, 760, 3160, 4505, 2, 4551, 4409},
                               {760, 3160, 4505, 5080, 3160, 4505, 1, 4551, 4409},
                               {5080, 1960, 4025, 5080, 3160, 4505, 2, 4551, 4409},
                           }));

  // Five struts on each purlin and on the ridge beam, the verges' 455 mm (240) in from the
  // ends, end 2 first.
  frame::StrutPointsStep(P, W);
  ASSERT_EQ(W.RoofLinesCount, 64);
  std::vector<Entry> expected;
  for (const auto& [y, line] : {std::pair{1480, 1}, {2440, 2}, {1960, 44}})
    for (const int16_t x : {4840, 1000, 1960, 2920, 3880})
      expected.push_back({x, static_cast<int16_t>(y), W.RoofLinesTable(3, line), W.RoofLinesTable(9, line), 0, 0, 14, 1, 0});
  EXPECT_EQ(Range(49, 63), expected);
}

// ---- roof edges ----

// The kind of a roof edge is settled by the faces on both of its sides, whatever the roof plan
// stored: a ridge with a face on one side only ends the roof (a verge where nothing lies beyond,
// a wall abutment at the foot of a higher face beyond); between two faces that both fall towards
// an edge it is a valley, away from it a hip. Heights fall 0.4 from the ridges (height values
// grow downwards).
TEST_F(RoofLineSteps, EdgeKindsFollowTheFacesOnBothSides) {
  constexpr int16_t kHip = common::kHip, kValley = common::kValley, kWall = common::kWallAbutment;
  struct Face {
    std::vector<V> outline;
  };
  struct Edge {
    int face, x1, y1, x2, y2;
    int16_t kind;
  };
  const struct {
    const char* what;
    std::vector<Face> faces;
    std::vector<Edge> kinds;
  } cases[] = {
      {"a shed's high edge, nothing beyond",
       {{{{0, 0, 3616, kRidge}, {960, 0, 3616, kVerge}, {960, 960, 4000, kEaves}, {0, 960, 4000, kVerge}}}},
       {{1, 0, 0, 960, 0, kVerge}, {1, 960, 960, 0, 960, kEaves}}},
      {"a gable's ridge",
       {{{{0, 0, 4000, kEaves}, {960, 0, 4000, kVerge}, {960, 480, 3808, kRidge}, {0, 480, 3808, kVerge}}},
        {{{0, 480, 3808, kRidge}, {960, 480, 3808, kVerge}, {960, 960, 4000, kEaves}, {0, 960, 4000, kVerge}}}},
       {{1, 960, 480, 0, 480, kRidge}, {2, 0, 480, 960, 480, kRidge}}},
      {"a high edge at the foot of a higher face beyond",
       {{{{0, 480, 3808, kRidge}, {960, 480, 3808, kVerge}, {960, 960, 4000, kEaves}, {0, 960, 4000, kVerge}}},
        {{{0, 0, 3500, kVerge}, {960, 0, 3500, kVerge}, {960, 480, 3700, kEaves}, {0, 480, 3700, kVerge}}}},
       {{1, 0, 480, 960, 480, kWall}, {2, 960, 480, 0, 480, kEaves}}},
      // The L-house: the main block's south face, notched by the wing whose two faces meet it
      // in valleys; the roof plan called the west valley a hip on the main face, whose neighbour
      // at the valley's foot is a verge.
      {"an L-house's valleys",
       {{{{-480, 1440, 3728, kRidge}, {4800, 1440, 3728, kVerge}, {4800, 3360, 4496, kEaves}, {2400, 3360, 4496, kValley},
          {960, 1920, 3920, kHip}, {-480, 3360, 4496, kVerge}}},
        {{{-480, 3360, 4496, kValley}, {960, 1920, 3920, kRidge}, {960, 5280, 3920, kVerge}, {-480, 5280, 4496, kEaves}}},
        {{{2400, 3360, 4496, kEaves}, {2400, 5280, 4496, kVerge}, {960, 5280, 3920, kRidge}, {960, 1920, 3920, kValley}}},
        {{{-480, -480, 4496, kEaves}, {4800, -480, 4496, kVerge}, {4800, 1440, 3728, kRidge}, {-480, 1440, 3728, kVerge}}}},
       {{1, 960, 1920, -480, 3360, kValley}, {1, 2400, 3360, 960, 1920, kValley}, {2, -480, 3360, 960, 1920, kValley},
        {3, 960, 1920, 2400, 3360, kValley}, {2, 960, 1920, 960, 5280, kRidge}, {1, -480, 1440, 4800, 1440, kRidge}}},
      {"a pyramid's hip called a valley on one face",
       {{{{0, 960, 4000, kEaves}, {960, 960, 4000, kValley}, {480, 480, 3808, kHip}}},
        {{{960, 960, 4000, kEaves}, {960, 0, 4000, kHip}, {480, 480, 3808, kHip}}}},
       {{1, 960, 960, 480, 480, kHip}, {2, 480, 480, 960, 960, kHip}}},
      {"a hip with no face beside it",
       {{{{0, 960, 4000, kEaves}, {960, 960, 4000, kValley}, {480, 480, 3808, kHip}}}},
       {{1, 960, 960, 480, 480, kValley}, {1, 480, 480, 0, 960, kHip}}},
  };
  for (const auto& c : cases) {
    P.RoofCounts(1, 1, 1) = 1;
    P.RoofCounts(1, 1, 3) = 1;
    int face = 0;
    for (const Face& f : c.faces) {
      ++face;
      ralvik_test::AddRoofFaceOutline(P, face, 1, 910, 3500, {});
      for (size_t k = 0; k < f.outline.size(); ++k) {
        const V& a = f.outline[k];
        const V& b = f.outline[(k + 1) % f.outline.size()];
        ralvik_test::AddRoofLine(P, a.kind, face, 1, 910, a.x, a.y, a.h, b.x, b.y, b.h, 3500);
      }
    }
    frame::RoofLinesWork w;
    PrepareFaces(w);
    frame::EdgeKindsFromFaces(w);
    for (const Edge& e : c.kinds) {
      const int n = w.RoofFaceVertexCount(e.face);
      int16_t kind = -1;
      for (int k = 1; k <= n; ++k) {
        const int k1 = frame::NextVertex(k, n);
        const int ax = w.RoofFaces(1, e.face, k), ay = w.RoofFaces(2, e.face, k);
        const int bx = w.RoofFaces(1, e.face, k1), by = w.RoofFaces(2, e.face, k1);
        if ((ax == e.x1 && ay == e.y1 && bx == e.x2 && by == e.y2) || (ax == e.x2 && ay == e.y2 && bx == e.x1 && by == e.y1))
          kind = w.RoofFaces(4, e.face, k);
      }
      EXPECT_EQ(kind, e.kind) << c.what << ": face " << e.face << " (" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", "
                              << e.y2 << ")";
    }
  }
}

TEST_F(RoofLineSteps, EdgeOverlapOfTwoEdgesOnOneLine) {
  // E and O along y = 0 (one along x = 0 as well), by their x ranges as given (E's ends as
  // they come out: forwards along the compared axis).
  const struct {
    int caseNo;
    frame::EdgeLine E, O;
    int result;
    frame::EdgeLine E2, piece;
  } cases[] = {
      {1, {0, 0, 0, 1000, 0, 0}, {5, 0, 0, 500, 0, 0}, 1, {500, 0, 0, 1000, 0, 0}, {}},
      {1, {0, 0, 0, 1000, 0, 0}, {0, 0, 0, 1200, 0, 0}, 0, {0, 0, 0, 1000, 0, 0}, {}},
      {2, {1000, 0, 0, 2000, 0, 0}, {0, 0, 0, 1005, 0, 0}, 1, {1000, 0, 0, 2000, 0, 0}, {}},
      {2, {2000, 0, 0, 1000, 0, 0}, {1000, 0, 0, 0, 0, 0}, 1, {1000, 0, 0, 2000, 0, 0}, {}},
      {3, {1000, 0, 7, 0, 0, 9}, {2000, 0, 0, 1000, 0, 0}, 1, {0, 0, 7, 1000, 0, 9}, {}},
      {4, {0, 0, 0, 1000, 0, 0}, {500, 0, 0, 991, 0, 0}, 1, {0, 0, 0, 500, 0, 0}, {}},
      {4, {0, 0, 0, 1000, 0, 0}, {-500, 0, 0, 1000, 0, 0}, 0, {0, 0, 0, 1000, 0, 0}, {}},
      {5, {1000, 0, 0, 2000, 0, 0}, {0, 0, 0, 500, 0, 0}, 1, {1000, 0, 0, 2000, 0, 0}, {}},
      {6, {500, 0, 0, 1500, 0, 0}, {1000, 0, 0, 0, 0, 0}, 1, {1000, 0, 0, 1500, 0, 0}, {}},
      {7, {200, 0, 0, 800, 0, 0}, {0, 0, 0, 1000, 0, 0}, 0, {200, 0, 0, 800, 0, 0}, {}},
      {8, {0, 0, 0, 1000, 0, 0}, {300, 0, 0, 600, 0, 0}, 2, {0, 0, 0, 300, 0, 0}, {600, 0, 0, 1000, 0, 0}},
      {8, {0, 1000, 7, 0, 0, 9}, {0, 300, 0, 0, 600, 0}, 2, {0, 0, 7, 0, 300, 9}, {0, 600, 0, 0, 1000, 0}},
      {9, {0, 0, 0, 1000, 0, 0}, {500, 0, 0, 1500, 0, 0}, 1, {0, 0, 0, 500, 0, 0}, {}},
      {10, {0, 0, 0, 500, 0, 0}, {1000, 0, 0, 2000, 0, 0}, 1, {0, 0, 0, 500, 0, 0}, {}},
      // Not one plan line: crossing lines, and parallel ones 10 apart without a common end.
      {0, {0, 0, 0, 1000, 0, 0}, {500, -500, 0, 500, 500, 0}, 3, {0, 0, 0, 1000, 0, 0}, {}},
      {0, {0, 0, 0, 1000, 0, 0}, {100, 10, 0, 900, 10, 0}, 3, {0, 0, 0, 1000, 0, 0}, {}},
  };
  // Case 11 ("anything else") cannot arise: once both ranges run forwards, every order of
  // their ends is one of cases 1-10.
  for (const auto& c : cases) {
    frame::EdgeLine E = c.E, piece{};
    EXPECT_EQ(frame::EdgeOverlap(E, c.O, piece), c.result) << "case " << c.caseNo << " O " << c.O.x1;
    const auto ends = [](const frame::EdgeLine& e) { return std::array{e.x1, e.y1, e.z1, e.x2, e.y2, e.z2}; };
    EXPECT_EQ(ends(E), ends(c.E2)) << "case " << c.caseNo;
    EXPECT_EQ(ends(piece), ends(c.piece)) << "case " << c.caseNo;
  }
}

TEST_F(RoofLineSteps, ALaterFacesEdgeIsTrimmedSplitOrKeptAgainstTheEarlierOnes) {
  const auto run = [&](const std::function<void()>& roof) {
    P.RoofCounts(1, 1, 1) = 1;
    P.RoofCounts(1, 1, 3) = 1;
    W = frame::RoofLinesWork{};
    roof();
    PrepareFaces();
    frame::RoofEdgeLinesStep(P, W);
    return OfKind(kEaves, W.RoofLinesCount);
  };
  // A long valley (kind 5) of face 2 over face 1's shorter one at its start: trimmed, the
  // moved end's height from face 2's plane (5000 - 0.2 x).
  run([&] {
    ralvik_test::AddRoofFaceOutline(P, 1, 1, 0, 3300,
                                    {{0, 0, 5000, 5}, {960, 0, 4808, kVerge}, {960, -960, 4328, kVerge}});
    ralvik_test::AddRoofFaceOutline(P, 2, 1, 0, 3300,
                                    {{0, 0, 5000, 5}, {1920, 0, 4616, kVerge}, {1920, 960, 4136, kVerge}});
  });
  EXPECT_EQ(OfKind(5, W.RoofLinesCount),
            (std::vector<Entry>{{0, 0, 5000, 960, 0, 4808, 5, 1, 4409}, {960, 0, 4808, 1920, 0, 4616, 5, 1, 4409}}));

  // An earlier eaves lying inside a later, longer one: the later one written before and
  // after it.
  EXPECT_EQ(run([&] {
              ralvik_test::AddRoofFaceOutline(P, 1, 1, 0, 3300,
                                              {{480, 0, 5000, kEaves}, {960, 0, 5000, kVerge},
                                               {960, -480, 4808, kRidge}, {480, -480, 4808, kVerge}});
              ralvik_test::AddRoofFaceOutline(P, 2, 1, 0, 3300,
                                              {{0, 0, 5000, kEaves}, {1920, 0, 5000, kVerge},
                                               {1920, 960, 4616, kRidge}, {0, 960, 4616, kVerge}});
            }),
            (std::vector<Entry>{{480, 0, 5000, 960, 0, 5000, 1, 1, 4409},
                                {0, 0, 5000, 480, 0, 5000, 1, 1, 4409},
                                {960, 0, 5000, 1920, 0, 5000, 1, 1, 4409}}));

  // Eaves of one height on parallel lines 10 apart, no ends within 20: both written.
  EXPECT_EQ(run([&] {
              ralvik_test::AddRoofFaceOutline(P, 1, 1, 0, 3300,
                                              {{0, 0, 5000, kEaves}, {960, 0, 5000, kVerge},
                                               {960, -960, 4616, kRidge}, {0, -960, 4616, kVerge}});
              ralvik_test::AddRoofFaceOutline(P, 2, 1, 0, 3300,
                                              {{100, 10, 5000, kEaves}, {1060, 10, 5000, kVerge},
                                               {1060, 970, 4616, kRidge}, {100, 970, 4616, kVerge}});
            }).size(),
            2u);

  // Sloped verges along y on one 3-D line (z = 5000 - 0.4 y): the later one keeps the part
  // beyond the earlier one; the parallel verges beside them stay.
  run([&] {
    ralvik_test::AddRoofFaceOutline(P, 1, 1, 0, 3300,
                                    {{0, 0, 5000, kVerge}, {0, 960, 4616, kRidge}, {960, 960, 4616, kVerge},
                                     {960, 0, 5000, kEaves}});
    ralvik_test::AddRoofFaceOutline(P, 2, 1, 0, 3300,
                                    {{0, 480, 4808, kVerge}, {0, 1440, 4424, kRidge}, {-960, 1440, 4424, kVerge},
                                     {-960, 480, 4808, kEaves}});
  });
  EXPECT_EQ(OfKind(kVerge, W.RoofLinesCount),
            (std::vector<Entry>{{0, 0, 5000, 0, 960, 4616, 2, 1, 4409},
                                {960, 0, 5000, 960, 960, 4616, 2, 1, 4409},
                                {0, 960, 4616, 0, 1440, 4424, 2, 1, 4409},
                                {-960, 480, 4808, -960, 1440, 4424, 2, 1, 4409}}));
  // Two ridges, each with its ridge beam (floor digit only in field 8).
  EXPECT_EQ(OfKind(12, W.RoofLinesCount).size(), 2u);
  EXPECT_EQ(OfKind(12, W.RoofLinesCount)[0], (Entry{0, 960, 4616, 960, 960, 4616, 12, 1, 4409}));
}

// Two hips on one plan line with one slope, in every direction of the plan: one edge only when
// they are one line in space. Face 1's hip runs from A (5000) one module along the line (4616);
// face 2's from half a module along it (4808 on that line, or 1200 lower) one module further on.
// On the line the later hip keeps the part beyond the earlier one, with its own face's heights;
// lower it is written whole. The faces' other edges lie on the far sides of the line.
TEST_F(RoofLineSteps, HipsOnOnePlanLineAreOneEdgeOnlyAtOneHeight) {
  constexpr int16_t kHip = common::kHip;
  struct Direction {
    const char* name;
    int16_t dx, dy;  // one module along the line
  };
  for (const Direction d : {Direction{"along x", 960, 0}, Direction{"along y", 0, 960},
                            Direction{"diagonal", 960, 960}, Direction{"diagonal falling", 960, -960}}) {
    for (const int16_t lower : {int16_t{0}, int16_t{1200}}) {
      SCOPED_TRACE(testing::Message() << d.name << ", the later hip " << lower << " lower");
      P.RoofCounts(1, 1, 1) = 1;
      P.RoofCounts(1, 1, 3) = 1;
      W = frame::RoofLinesWork{};
      const int16_t ax = 2000, ay = 2000, nx = static_cast<int16_t>(-d.dy), ny = d.dx;  // n: across the line
      const auto at = [&](double along, double across) {
        return std::pair<int16_t, int16_t>{static_cast<int16_t>(ax + along * d.dx + across * nx),
                                           static_cast<int16_t>(ay + along * d.dy + across * ny)};
      };
      const auto [a1x, a1y] = at(0, 0);
      const auto [a2x, a2y] = at(1, 0);
      const auto [a3x, a3y] = at(1, 1);
      ralvik_test::AddRoofFaceOutline(P, 1, 1, 0, 3300,
                                      {{a1x, a1y, 5000, kHip}, {a2x, a2y, 4616, kEaves}, {a3x, a3y, 4616, kEaves}});
      const auto [b1x, b1y] = at(0.5, 0);
      const auto [b2x, b2y] = at(1.5, 0);
      const auto [b3x, b3y] = at(1.5, -1);
      ralvik_test::AddRoofFaceOutline(P, 2, 1, 0, 3300,
                                      {{b1x, b1y, static_cast<int16_t>(4808 + lower), kHip},
                                       {b2x, b2y, static_cast<int16_t>(4424 + lower), kRidge},
                                       {b3x, b3y, static_cast<int16_t>(4424 + lower), kRidge}});
      PrepareFaces();
      frame::RoofEdgeLinesStep(P, W);
      std::vector<Entry> hips;
      for (Entry e : OfKind(kHip, W.RoofLinesCount)) {
        e[8] = 0;
        hips.push_back(e);
      }
      // Each hip as the file orders its ends (by x, then by y).
      const auto entry = [](std::pair<int16_t, int16_t> p, int16_t hp, std::pair<int16_t, int16_t> q, int16_t hq) {
        if (p.first > q.first || (p.first == q.first && p.second > q.second)) {
          std::swap(p, q);
          std::swap(hp, hq);
        }
        return Entry{p.first, p.second, hp, q.first, q.second, hq, kHip, 1, 0};
      };
      const Entry earlier = entry(at(0, 0), 5000, at(1, 0), 4616);
      const Entry later = lower == 0 ? entry(at(1, 0), 4616, at(1.5, 0), 4424)
                                     : entry(at(0.5, 0), static_cast<int16_t>(4808 + lower), at(1.5, 0),
                                             static_cast<int16_t>(4424 + lower));
      EXPECT_EQ(hips, (std::vector<Entry>{earlier, later}));
    }
  }
}

TEST_F(RoofLineSteps, AVerticalFaceOrAVerticalEdgeEndsTheStepWithADivisionByZero) {
  const auto error = [](const std::function<void()>& step) {
    try {
      step();
    } catch (const platform::RuntimeError& e) {
      return e.number;
    }
    return 0;
  };
  // The first three vertices of the chained outline, (0, 100), (960, 100), (480, 100), lie on
  // one plan line: the plane has C = 0.
  ralvik_test::AddRoofFaceOutline(P, 1, 1, 0, 3300,
                                  {{960, 100, 5000, kEaves}, {0, 100, 5000, kVerge}, {480, 600, 4000, kVerge},
                                   {480, 100, 4000, kVerge}});
  PrepareFaces();
  ASSERT_EQ(W.FacePlaneC(1), 0);
  EXPECT_EQ(error([&] { frame::PurlinLinesStep(P, W); }), platform::err::DivisionByZero);
  W.PitchLengthUnits = 240;
  W.RoofLinesCount = 0;
  EXPECT_EQ(error([&] { frame::RafterLinesStep(P, W); }), platform::err::DivisionByZero);

  // A later sloped verge along y with both ends at one plan point.
  frame::RoofLinesWork w;
  const int16_t face1[3][4] = {{0, 0, 5000, kVerge}, {0, 960, 4616, kRidge}, {960, 960, 4616, kVerge}};
  for (int k = 1; k <= 3; ++k)
    for (int c = 1; c <= 4; ++c) w.RoofFaces(c, 1, k) = face1[k - 1][c - 1];
  w.RoofFaceVertexCount(1) = 3;
  frame::EdgeLine E{0, 500, 5000, 0, 500, 4800};
  int edges = 3;
  EXPECT_EQ(error([&] { frame::EdgeAlreadyListed(w, 2, E, kVerge, 1, 3300, edges); }),
            platform::err::DivisionByZero);
}

// ---- strut points ----

TEST_F(RoofLineSteps, StrutPointsAlongPurlinsAndRidgeBeams) {
  struct Verge {
    int16_t x1, y1, z1, x2, y2, z2;
  };
  struct Point {
    int16_t x, y;
    int line;  // the entry it stands on
  };
  const struct {
    const char* what;
    std::vector<Verge> verges;  // overhang 455 mm (240 tenths at module 1820)
    std::vector<Entry> lines;
    std::vector<Point> points;
  } cases[] = {
      {"a 3-module purlin between two verges",
       {{0, -480, 5000, 0, 480, 4616}, {2880, -480, 5000, 2880, 480, 4616}},
       {{0, 0, 4808, 2880, 0, 4808, 11, 1, 4409}},
       {{2640, 0, 1}, {240, 0, 1}, {1200, 0, 1}, {2160, 0, 1}}},
      {"ridge beams between hips: no inset, every module",
       {},
       {{1440, 1440, 4000, 2400, 1440, 4000, 12, 2, 4409}, {0, 0, 4000, 2000, 0, 4000, 12, 2, 4409}},
       {{2400, 1440, 1}, {1440, 1440, 1}, {2000, 0, 2}, {0, 0, 2}, {960, 0, 2}, {1920, 0, 2}}},
      {"a point of a purlin and a ridge beam once, as the purlin's",
       {},
       {{0, 0, 4808, 960, 0, 4808, 11, 1, 4409}, {960, 0, 4000, 960, 960, 4000, 12, 2, 4000}},
       {{960, 0, 1}, {0, 0, 1}, {960, 960, 2}}},
      {"a purlin 21 outside the verge's height range: not inset",
       {{0, -480, 4807, 0, 480, 4900}},
       {{0, 0, 4786, 1200, 0, 4786, 11, 1, 4409}},
       {{1200, 0, 1}, {0, 0, 1}, {960, 0, 1}}},
      {"a purlin 20 outside: inset",
       {{0, -480, 4807, 0, 480, 4900}},
       {{0, 0, 4787, 1200, 0, 4787, 11, 1, 4409}},
       {{1200, 0, 1}, {240, 0, 1}}},
      {"a verge drawn upwards (B.y < A.y), and one on a slant",
       {{0, 480, 4616, 0, -480, 5000}, {1960, 960, 4616, 1000, 0, 5000}},
       {{0, 0, 4808, 1000, 0, 4808, 11, 1, 4409}},
       {{760, 0, 1}, {240, 0, 1}}},
      {"inset to under 480: no strut",
       {{0, -480, 5000, 0, 480, 4616}, {900, -480, 5000, 900, 480, 4616}},
       {{0, 0, 4808, 900, 0, 4808, 11, 1, 4409}},
       {}},
  };
  for (const auto& c : cases) {
    W = frame::RoofLinesWork{};
    int n = 0;
    for (const Verge& v : c.verges) {
      ++n;
      const int16_t line[9] = {v.x1, v.y1, v.z1, v.x2, v.y2, v.z2, 102, 4551, 3300};
      for (int f = 1; f <= 9; ++f) W.PlanRoofLines(f, n) = line[f - 1];
    }
    // A hip after the verges, through every point: a line of another kind is no verge.
    const int16_t hip[9] = {-9000, -9000, 4800, 9000, 9000, 4800, 104, 4551, 3300};
    for (int f = 1; f <= 9; ++f) W.PlanRoofLines(f, n + 1) = hip[f - 1];
    W.RoofPlanCounts(1) = static_cast<int16_t>(n + 2);
    const int N = static_cast<int>(c.lines.size());
    for (int e = 1; e <= N; ++e) SetEntry(e, c.lines[static_cast<size_t>(e - 1)]);
    W.RoofLinesCount = static_cast<int16_t>(N);
    frame::StrutPointsStep(P, W);
    ASSERT_EQ(W.RoofLinesCount, N + 1 + static_cast<int>(c.points.size())) << c.what;
    for (size_t i = 0; i < c.points.size(); ++i) {
      const Point& p = c.points[i];
      const Entry& line = c.lines[static_cast<size_t>(p.line - 1)];
      EXPECT_EQ(At(N + 1 + static_cast<int>(i)),
                (Entry{p.x, p.y, line[2], line[8], 0, 0, 14, static_cast<int16_t>(line[7] % 10), 0}))
          << c.what << " " << i;
    }
  }
}

}  // namespace
}  // namespace roof_lines_test
