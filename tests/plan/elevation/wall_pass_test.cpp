// The wall pass of a face on tiny plans made in code: which elements a room hides, which walls
// become surfaces and how high, the appender, corner and edge lines, columns, hanging and
// waist walls, porch bands and the base line of the ground floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "plan/elevation/elevation_work.h"
#include "tests/plan/elevation/face_fixture.h"
#include "tests/plan/elevation/floor_fixture.h"
#include "plan/shell/program.h"
#include "tests/support/scripted_ui_fixture.h"

namespace elevation_test {
namespace {


class WallPassTest : public FloorTest {
 protected:
  void Room(std::array<int, 8> v, int floor = 1) {
    const int n = P.PlanRoomCount(floor);
    for (int k = 0; k < 8; ++k) P.PlanRooms(k + 1, floor, n) = static_cast<int16_t>(v[k]);
    P.PlanRoomCount(floor) = static_cast<int16_t>(n + 1);
  }
  // An outline at the next surface number; the roof search reaches it.
  int AddOutline(const Pts& v) {
    const int p = elevation_test::AddOutline(G, v, 0);
    G.RoofSearchEnd = static_cast<int16_t>(p);
    return p;
  }
  // A flat roof at `level` over face x -5000..15000 and depths 0..20000.
  int FlatRoof(int level) {
    return AddOutline({{-5000, 0, level}, {15000, 0, level}, {15000, 20000, level},
                       {-5000, 20000, level}});
  }
  std::vector<Seg> Segments(int from = 1) const {
    std::vector<Seg> out;
    for (int r = from; r < G.F.SegmentCount; ++r) {
      Seg s{};
      for (int f = 0; f < 7; ++f) s[f] = G.F.Segments(f + 1, r);
      out.push_back(s);
    }
    return out;
  }
  Pts Surface(int p) const {
    Pts v;
    for (int k = 1; k <= G.F.Info(1, p); ++k)
      v.push_back({G.F.Outlines(1, p, k), G.F.Outlines(2, p, k), G.F.Outlines(3, p, k)});
    return v;
  }
  void Request(float x1, float y1, float x2, float y2, float d1 = 5000, float d2 = 5000) {
    G.ReqX1 = x1, G.ReqY1 = y1, G.ReqX2 = x2, G.ReqY2 = y2, G.ReqDepth1 = d1, G.ReqDepth2 = d2;
    G.ReqClass = 10;
  }
};

// ---------------------------------------------------------------------------------------------
// The wall pass

TEST_F(WallPassTest, TheFaceTransformTurnsColumnsIntoPointsAndOrdersTheEnds) {
  struct Case {
    int face, kind;
    std::array<int16_t, 4> plan, face_;
  };
  for (const Case c : {Case{1, 1, {100, 200, 500, 900}, {100, 10800, 500, 10100}},
                       Case{2, 1, {100, 900, 500, 200}, {200, 5000, 900, 4600}},
                       Case{3, 1, {100, 200, 500, 200}, {10700, 4200, 11100, 4200}},
                       Case{4, 1, {100, 200, 100, 900}, {6600, 15900, 7300, 15900}},
                       Case{1, 14, {100, 200, 500, 900}, {100, 10800, 100, 10800}},
                       Case{2, 3, {100, 200, 500, 900}, {200, 4600, 200, 4600}}}) {
    SCOPED_TRACE(c.face * 100 + c.kind);
    G.FaceNumber = static_cast<int16_t>(c.face);
    auto v = c.plan;
    G.ToFaceFrame(v[0], v[1], v[2], v[3], c.kind);
    EXPECT_EQ(v, c.face_);
  }
}

TEST_F(WallPassTest, AWallBehindTheFrontEdgeOfARoomIsDropped) {
  // On face 1 the room (100, 200)-(500, 900) offers its edge from x 100 to 500 at 10100.
  struct Case {
    const char* name;
    int code, field8;
    int wallY;  // plan y of the level wall from x 100 to 500
    bool dropped;
  };
  for (const Case c : {Case{"on the edge", 3, 0, 900, false},
                       Case{"4 behind", 3, 0, 896, false},
                       Case{"5 behind", 3, 0, 895, true},
                       Case{"far behind", 3, 0, 200, true},
                       Case{"in front", 3, 0, 1000, false},
                       Case{"porch", 6, 0, 200, false},
                       Case{"veranda", 18, 0, 200, false},
                       Case{"four-point form", 101, 0, 200, false},
                       Case{"four-point form, negative", -101, 0, 200, false},
                       Case{"no code", 0, 0, 200, false}}) {
    SCOPED_TRACE(c.name);
    P.PlanRoomCount(1) = 1;
    P.PlanElementCount(1, 1) = 1;
    Room({100, 200, 500, 900, c.code, 0, 0, c.field8});
    Take(Element({100, c.wallY, 500, c.wallY}, 1));
    EXPECT_EQ(G.BehindARoom(), c.dropped);
  }
  // A wall that only touches the room's edge at its end does not overlap it.
  P.PlanRoomCount(1) = 1;
  Room({100, 200, 500, 900, 3, 0, 0, 0});
  Take(Element({503, 200, 900, 200}, 1));
  EXPECT_FALSE(G.BehindARoom());
  Take(Element({96, 200, 504, 200}, 1));
  EXPECT_TRUE(G.BehindARoom());
  // A wall that reaches past the edge has nothing of the room in front of its part outside:
  // it stays, and the hidden-line pass hides only what the room's walls cover.
  for (const std::array<int, 4> past : {std::array<int, 4>{50, 200, 105, 200},
                                       std::array<int, 4>{95, 200, 500, 200},
                                       std::array<int, 4>{100, 200, 505, 200},
                                       std::array<int, 4>{0, 200, 900, 200}}) {
    Take(Element(past, 1));
    EXPECT_FALSE(G.BehindARoom()) << past[0] << ".." << past[2];
  }
}

TEST_F(WallPassTest, AThreePointRoomOffersTheEdgeFromItsLeftToItsRightCorner) {
  // Corners (100, 900), (500, 900) and the third at (800, 200): from face 1 the edge runs from
  // (100, 10100) to (800, 10800); under a wall's midpoint at x 300 it lies at 10300.
  Room({100, 900, 500, 900, 3, 800, 200, 1000});
  Take(Element({200, 696, 400, 696}, 1));  // midpoint depth 10304: 4 behind
  EXPECT_FALSE(G.BehindARoom());
  Take(Element({200, 695, 400, 695}, 1));
  EXPECT_TRUE(G.BehindARoom());
}

TEST_F(WallPassTest, FrontWallsTakeWallsAndFittingsFacingTheViewerAndEveryBayElement) {
  struct Case {
    int word;
    std::array<int, 4> ends;
    bool stored;
  };
  for (const Case c : {Case{1, {0, 0, 960, 0}, true}, Case{2, {0, 0, 960, 0}, true},
                       Case{1, {0, 0, 0, 960}, false},  // seen end-on
                       Case{8, {0, 0, 960, 0}, false}, Case{18, {0, 0, 960, 0}, false},
                       Case{14, {0, 0, 960, 0}, false}, Case{19, {0, 0, 960, 0}, false},
                       Case{314, {0, 0, 960, 0}, true}, Case{318, {0, 0, 960, 0}, true},
                       Case{301, {0, 0, 0, 960}, true}}) {
    SCOPED_TRACE(c.word);
    G.FrontWallCount = 1;
    Take(Element(c.ends, c.word));
    G.StoreFrontWall(static_cast<int16_t>(c.word));
    ASSERT_EQ(G.FrontWallCount, c.stored ? 2 : 1);
    if (c.stored) {
      EXPECT_EQ(G.FrontWalls(5, 1), P.PlanElementCount(1, 1) - 1);
    }
  }
  // A full list keeps 99 rows.
  G.FrontWallCount = 99;
  Take(Element({0, 0, 960, 0}, 1));
  G.StoreFrontWall(1);
  EXPECT_EQ(G.FrontWallCount, 100);
  G.StoreFrontWall(1);
  EXPECT_EQ(G.FrontWallCount, 100);
}

TEST_F(WallPassTest, StoreyLevelsComeFromTheFoundationAndTheGirders) {
  const std::array<int16_t, 4> settings = {455, 2730, 4550, 6370};
  for (int k = 1; k <= 4; ++k) P.BuildingSettings(k) = settings[k - 1];
  struct Case {
    int floor;
    double top, bottom, line;
  };
  for (const Case c : {Case{1, 4470, 6150, 5910}, Case{2, 3510, 4470, 4470},
                       Case{3, 2550, 3510, 3510}}) {
    SCOPED_TRACE(c.floor);
    G.FloorIndex = static_cast<int16_t>(c.floor);
    G.SetFloorLevels();
    EXPECT_DOUBLE_EQ(G.FloorTop, c.top);
    EXPECT_DOUBLE_EQ(G.FloorBottom, c.bottom);
    EXPECT_DOUBLE_EQ(G.FloorLine, c.line);
    EXPECT_EQ(G.FloorLineRounded, c.line);
  }
}

TEST_F(WallPassTest, EmptyFloorsGiveOnlyTheGround) {
  G.FloorTotal = 3;
  G.BuildWalls();
  EXPECT_EQ(G.F.SegmentCount, 1);
  ASSERT_EQ(G.F.SurfaceCount, 2);
  EXPECT_EQ(Surface(1), (Pts{{-10000, 10, 6150}, {20000, 10, 6150}, {20000, 10, 8600},
                             {-10000, 10, 8600}}));
}

TEST_F(WallPassTest, AFreeWallOnTheGroundFloorGetsCornersSurfaceAndBaseLine) {
  P.BuildingSettings(9) = 1;
  G.FloorTotal = 1;
  Element({1000, 1960, 2920, 1960}, 1);
  G.BuildWalls();
  // Floor 1 of the default settings: girder 3000 + foundation 500 mm.
  const int top = 4304, line = 5886;
  EXPECT_EQ(Segments(), (std::vector<Seg>{{1000, 9040, top, 1000, 9040, 6150, 101},
                                          {2920, 9040, top, 2920, 9040, 6150, 101},
                                          {1000, 9040, line, 2920, 9040, line, 100}}));
  ASSERT_EQ(G.F.SurfaceCount, 3);
  EXPECT_EQ(Surface(1), (Pts{{1000, 9040, top}, {2920, 9040, top}, {2920, 9040, 6150},
                             {1000, 9040, 6150}}));
}

// A two-storey house (x 1000..2920, y 1000..1960) with a free-standing one-storey annex in
// front of part of its width (x 1960..2680, y 2000..2440: three walls and a room), no roof. Face 1 looks at the
// house's south wall (depth 9040) with the annex's front wall (depth 8560) before its right half.
TEST_F(WallPassTest, AWallBesideALowerAnnexShowsDownToTheGround) {
  P.BuildingSettings(9) = 2;
  G.FloorTotal = 2;
  for (int floor = 1; floor <= 2; ++floor) {
    Element({1000, 1960, 2920, 1960}, 1, 0, 0, 0, floor);
    Element({1000, 1000, 1000, 1960}, 1, 0, 0, 0, floor);
    Element({2920, 1000, 2920, 1960}, 1, 0, 0, 0, floor);
    Room({1000, 1000, 2920, 1960, 3, 0, 0, 0}, floor);
  }
  Element({1960, 2440, 2680, 2440}, 1);
  Element({1960, 2000, 1960, 2440}, 1);
  Element({2680, 2000, 2680, 2440}, 1);
  Room({1960, 2000, 2680, 2440, 2, 0, 0, 0});
  G.BuildWalls();
  G.OutlineLimit = 1;
  G.HideSegments();
  // Storey levels of the default settings: floor 1 top 6150 - (3000 + 500) / 1820 x 960 = 4304
  // and its floor line 6150 - 500 / 1820 x 960 = 5886; floor 2 top 6150 - 6500 / 1820 x 960 =
  // 2721. The house's south wall overlaps the annex room's front edge (x 1960..2680 at depth
  // 8560) but reaches past it on both sides, so it stays: its corners run from the girder line
  // to the ground on floor 1 and on up to floor 2's top; its base line shows left and right
  // of the annex, whose wall surface (1960..2680 at 8560, 4304 down to the ground) hides the
  // piece between. The annex shows its own corners and base line in front.
  // Each floor's plumb lines are stored nearest first at the floor's end.
  EXPECT_EQ(Segments(), (std::vector<Seg>{{1960, 8560, 4304, 1960, 8560, 6150, 101},
                                          {2680, 8560, 4304, 2680, 8560, 6150, 101},
                                          {1000, 9040, 4304, 1000, 9040, 6150, 101},
                                          {2920, 9040, 4304, 2920, 9040, 6150, 101},
                                          {1000, 9040, 2721, 1000, 9040, 4304, 101},
                                          {2920, 9040, 2721, 2920, 9040, 4304, 101},
                                          {2680, 9040, 5886, 2920, 9040, 5886, 100},
                                          {1960, 8560, 5886, 2680, 8560, 5886, 100},
                                          {1000, 9040, 5886, 1960, 9040, 5886, 100}}));
}

// ---------------------------------------------------------------------------------------------
// Wall surfaces

TEST_F(WallPassTest, WallTopsFollowTheRoofWithinOneModuleOfTheGirderLine) {
  struct Case {
    const char* name;
    std::vector<int> roofs;
    int top;
  };
  for (const Case& c : {Case{"no roof", {}, 3200}, Case{"roof at 3000", {3000}, 3030},
                        Case{"roof at 2000, 1200 away", {2000}, 3200},
                        Case{"roof at 4100, 900 below", {4100}, 4130},
                        Case{"roofs at 2500 and 3100", {2500, 3100}, 3130},
                        Case{"roofs at 3100 and 2500", {3100, 2500}, 3130}}) {
    SCOPED_TRACE(c.name);
    G.F = plan::FaceWork();
    G.RoofSearchEnd = 0;
    for (int level : c.roofs) FlatRoof(level);
    const int first = G.F.SurfaceCount;
    G.FrontWallCount = 1;
    Take(Element({1000, 6000, 3000, 6000}, 1));
    G.StoreFrontWall(1);
    G.BuildWallSurfaces();
    EXPECT_EQ(G.FrontWalls(6, 1), c.top);
    EXPECT_EQ(G.FrontWalls(7, 1), c.top);
    ASSERT_EQ(G.F.SurfaceCount, first + 1);
    EXPECT_EQ(Surface(first), (Pts{{1000, 5000, c.top}, {3000, 5000, c.top}, {3000, 5000, 6150},
                                   {1000, 5000, 6150}}));
    EXPECT_EQ(G.ClipTolerance, 0);
  }
}

TEST_F(WallPassTest, LevelWallsThatContinueEachOtherBecomeOneSurface) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 4>> walls;
    std::vector<std::array<int, 2>> surfaces;  // x ranges
  };
  for (const Case& c :
       {Case{"joined", {{1000, 6000, 2000, 6000}, {2010, 6000, 3000, 6000}}, {{1000, 3000}}},
        Case{"joined from the right", {{2010, 6000, 3000, 6000}, {1000, 6000, 2000, 6000}},
             {{1000, 3000}}},
        Case{"three in a row", {{1000, 6000, 2000, 6000}, {3010, 6000, 4000, 6000},
                                {2010, 6000, 3000, 6000}},
             {{1000, 4000}}},
        Case{"another depth", {{1000, 6000, 2000, 6000}, {2010, 5999, 3000, 5999}},
             {{1000, 2000}, {2010, 3000}}},
        Case{"a gap of 30", {{1000, 6000, 2000, 6000}, {2030, 6000, 3000, 6000}},
             {{1000, 2000}, {2030, 3000}}}}) {
    SCOPED_TRACE(c.name);
    G.F = plan::FaceWork();
    G.FrontWallCount = 1;
    P.PlanElementCount(1, 1) = 1;
    for (const auto& w : c.walls) {
      Take(Element(w, 1));
      G.StoreFrontWall(1);
    }
    G.BuildWallSurfaces();
    std::vector<std::array<int, 2>> got;
    for (int p = 1; p < G.F.SurfaceCount; ++p) got.push_back({G.F.Outlines(1, p, 1), G.F.Outlines(1, p, 2)});
    EXPECT_EQ(got, c.surfaces);
  }
}

// Two level walls end to end at depth 9000 (plan y 2000), x 1000..1960 and 1960..2920, under a
// roof rising steeply to the right: its plane stands at 3200 - 5 (x - 1000), the storey's top
// (3200) over x 1000, so the left wall's top there is 30 under it, 3230; further right the roof is
// more than a module of height (960) above the storey's top and the walls reach that top, 3200.
// Joined, the wall keeps the top of the end it takes from each: 3230 at x 1000 and 3200 at 2920,
// whichever of the two is listed first (listed right wall first, the joined wall took that
// wall's 3200 at both ends).
TEST_F(WallPassTest, LevelWallsJoinedKeepTheTopsOfTheirEnds) {
  for (const bool rightFirst : {false, true}) {
    SCOPED_TRACE(rightFirst ? "the right wall first" : "the left wall first");
    G.F = plan::FaceWork();
    G.FrontWallCount = 1;
    P.PlanElementCount(1, 1) = 1;
    AddOutline({{-2000, 0, 3200 + 15000}, {8000, 0, 3200 - 35000},
                {8000, 20000, 3200 - 35000}, {-2000, 20000, 3200 + 15000}});
    std::vector<std::array<int, 4>> walls{{1000, 2000, 1960, 2000}, {1960, 2000, 2920, 2000}};
    if (rightFirst) std::swap(walls[0], walls[1]);
    for (const auto& w : walls) {
      Take(Element(w, 1));
      G.StoreFrontWall(1);
    }
    const int first = G.F.SurfaceCount;
    G.BuildWallSurfaces();
    ASSERT_EQ(G.F.SurfaceCount, first + 1);
    EXPECT_EQ(Surface(first), (Pts{{1000, 9000, 3230}, {2920, 9000, 3200}, {2920, 9000, 6150},
                                   {1000, 9000, 6150}}));
  }
}

// Face 1 of a wall (plan y 2000, x 1000..1960, depth 9000) with a wall turning away north at each
// end, behind two rooms whose front edges lie nearer: a 玄関 (1000, 2000)-(1960, 2480), front at
// depth 8520, and a 洋室 (1000, 2000)-(1960, 2960), front at 8040. The roof over them rises away
// from the viewer: 3500 + 0.625 (9000 - depth), so 3500 over the wall, 3800 over the 玄関's front
// and 4100 over the 洋室's. Each room's front stands up to the roof over it. The wall's corners
// stand from the roof down to the top of the highest wall in front, the 玄関's: 3500 to 3800,
// whichever room is listed first (the 洋室 first, they ran down to its front's top, 4100).
TEST_F(WallPassTest, ACornerBehindTwoRoomsShowsAboveTheHighestWallInFront) {
  P.BuildingSettings(9) = 1;
  G.FloorTotal = 1;
  for (const bool nearerFirst : {false, true}) {
    SCOPED_TRACE(nearerFirst ? "the 洋室 first" : "the 玄関 first");
    G.F = plan::FaceWork();
    P.PlanRoomCount(1) = 1;
    P.PlanElementCount(1, 1) = 1;
    AddOutline({{-5000, 0, 3500 + 5625}, {15000, 0, 3500 + 5625}, {15000, 20000, 3500 - 6875},
                {-5000, 20000, 3500 - 6875}});
    const std::array<int, 8> hall{1000, 2000, 1960, 2480, 5, 0, 0, 0};
    const std::array<int, 8> room{1000, 2000, 1960, 2960, 12, 0, 0, 0};
    Room(nearerFirst ? room : hall);
    Room(nearerFirst ? hall : room);
    Element({1000, 2000, 1960, 2000}, 1);
    Element({1000, 1040, 1000, 2000}, 1);
    Element({1960, 1040, 1960, 2000}, 1);
    G.BuildWalls();
    std::vector<Seg> corners;
    for (const Seg& seg : Segments())
      if (seg[6] == plan::kClassUpright) corners.push_back(seg);
    std::sort(corners.begin(), corners.end());
    EXPECT_EQ(corners, (std::vector<Seg>{{1000, 9000, 3500, 1000, 9000, 3800, 101},
                                         {1960, 9000, 3500, 1960, 9000, 3800, 101}}));
  }
}

TEST_F(WallPassTest, BayElementsOtherThanWaistWallsGetNoWallSurface) {
  for (int word : {301, 302, 318}) {
    Take(Element({1000, 6000, 3000, 6000}, word));
    G.StoreFrontWall(static_cast<int16_t>(word));
  }
  G.BuildWallSurfaces();
  EXPECT_EQ(G.FrontWalls(5, 1), 0);
  EXPECT_EQ(G.FrontWalls(5, 2), 0);
  EXPECT_EQ(G.FrontWalls(5, 3), 3);
  EXPECT_EQ(G.F.SurfaceCount, 2);
}

TEST_F(WallPassTest, AddSurfaceRefusesNarrowQuadsAndAFullTable) {
  const auto quad = [&](double x2, double d1, double d2) {
    G.WorkQuad = {plan::FacePoint{1000, d1, 3000}, plan::FacePoint{x2, d2, 3000},
                  plan::FacePoint{x2, d2, 6150}, plan::FacePoint{1000, d1, 6150}};
    G.AddSurface();
  };
  quad(1019, 5000, 5000);
  EXPECT_EQ(G.F.SurfaceCount, 1);
  quad(981, 5000, 5000);
  EXPECT_EQ(G.F.SurfaceCount, 1);
  quad(1020, 5000, 4000);
  ASSERT_EQ(G.F.SurfaceCount, 2);
  EXPECT_EQ(G.F.Info(3, 1), 4000);
  G.F.SurfaceCount = 400;
  quad(3000, 5000, 5000);
  EXPECT_EQ(G.F.SurfaceCount, 401);
  EXPECT_EQ(G.F.Info(1, 400), 4);
  quad(3000, 5000, 5000);
  EXPECT_EQ(G.F.SurfaceCount, 401);
}

// ---------------------------------------------------------------------------------------------
// The appender and the dispatch

TEST_F(WallPassTest, TheAppenderOrdersDropsShortLinesAndStopsAtTheTableEnd) {
  struct Case {
    const char* name;
    std::array<float, 6> request;  // x1, y1, x2, y2, depth1, depth2
    std::vector<Seg> stored;
  };
  for (const Case& c : {Case{"short both ways", {100, 6000, 105, 6008, 5000, 5000}, {}},
                        Case{"plumb 10 high", {100, 6000, 100, 6010, 5000, 5000},
                             {{100, 5000, 6000, 100, 5000, 6010, 10}}},
                        Case{"reversed", {900, 6000, 100, 5000, 4000, 3000},
                             {{100, 3000, 5000, 900, 4000, 6000, 10}}},
                        Case{"plumb upside down", {100, 6000, 100, 5000, 4000, 3000},
                             {{100, 4000, 5000, 100, 3000, 6000, 10}}}}) {
    SCOPED_TRACE(c.name);
    G.F = plan::FaceWork();
    const auto& r = c.request;
    Request(r[0], r[1], r[2], r[3], r[4], r[5]);
    G.AddFaceSegment();
    EXPECT_EQ(Segments(), c.stored);
  }
  G.F.SegmentCount = 2499;
  Request(100, 6000, 900, 6000);
  G.AddFaceSegment();
  EXPECT_EQ(G.F.SegmentCount, 2500);
  G.AddFaceSegment();
  EXPECT_EQ(G.F.SegmentCount, 2500);
}

TEST_F(WallPassTest, OnASlantedElementTheDepthsFollowItsLine) {
  G.ElementX1 = 1000, G.ElementD1 = 5000, G.ElementX2 = 2000, G.ElementD2 = 6000;
  Request(1500, 4000, 1200, 4000, 0, 0);
  G.AddLevelSegment();
  EXPECT_EQ(Segments(), (std::vector<Seg>{{1200, 5200, 4000, 1500, 5500, 4000, 10}}));
}

TEST_F(WallPassTest, EndOnWallsAndHalfColumnsAddNothing) {
  for (const auto& [ends, word] : std::vector<std::pair<std::array<int, 4>, int>>{
           {{1000, 1000, 1000, 1960}, 1}, {{1000, 1000, 1000, 1960}, 2},
           {{1000, 1000, 1000, 1000}, 9}, {{1000, 1000, 1000, 1000}, 10}}) {
    SCOPED_TRACE(word);
    Draw(Element(ends, word));
    EXPECT_EQ(G.F.SegmentCount, 1);
    EXPECT_EQ(G.F.SurfaceCount, 1);
    EXPECT_EQ(G.BaseSegmentCount, 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Corner and edge lines

// An end gets a line where any wall or fitting touching it turns away, whatever the order they are
// listed in; else where nothing in line carries the run on past it.
TEST_F(WallPassTest, AnEndIsACornerWhereAnyTouchingNeighbourTurnsAway) {
  struct Case {
    const char* name;
    std::array<int, 4> me;
    std::vector<std::pair<std::array<int, 4>, int>> others;
    std::vector<int> lines;  // face x of the corner lines
  };
  const std::array<int, 4> wall = {1000, 1000, 1960, 1000};
  for (const Case& c : {
           Case{"free wall", wall, {}, {1000, 1960}},
           Case{"straight joint", wall, {{{1960, 1000, 2920, 1000}, 1}}, {1000}},
           Case{"joint within 44", wall, {{{2004, 1044, 2920, 1044}, 1}}, {1000}},
           Case{"45 apart", wall, {{{2005, 1000, 2920, 1000}, 1}}, {1000, 1960}},
           Case{"L corner", wall, {{{1960, 1000, 1960, 1960}, 1}}, {1000, 1960}},
           Case{"sliding door the other way", wall, {{{1960, 1000, 1960, 1960}, 2}},
                {1000, 1960}},
           Case{"sliding door in the run", wall, {{{1960, 1000, 2400, 1000}, 2}}, {1000}},
           Case{"folding door in the run", wall, {{{1960, 1000, 2400, 1000}, 11}}, {1000}},
           Case{"column only", wall, {{{1960, 1000, 1960, 1000}, 3}}, {1000, 1960}},
           Case{"hanging wall in the run", wall, {{{1960, 1000, 2400, 1000}, 8}},
                {1000, 1960}},
           Case{"bay wall in the run", wall, {{{1960, 1000, 2400, 1000}, 301}}, {1000, 1960}},
           Case{"bay waist wall in the run", wall, {{{1960, 1000, 2400, 1000}, 318}}, {1000}},
           Case{"run, then a corner last", wall,
                {{{1960, 1000, 2920, 1000}, 1}, {{1960, 1000, 1960, 1960}, 1}}, {1000, 1960}},
           // A T: the wall turning away makes the end a corner, listed before the run or after.
           Case{"corner, then the run last", wall,
                {{{1960, 1000, 1960, 1960}, 1}, {{1960, 1000, 2920, 1000}, 1}}, {1000, 1960}},
           Case{"slopes 1.00 and 1.05", {0, 0, 1000, 1000}, {{{1000, 1000, 2000, 2050}, 1}},
                {0}},
           Case{"slopes 1.00 and 1.20", {0, 0, 1000, 1000}, {{{1000, 1000, 2000, 2200}, 1}},
                {0, 1000}},
           Case{"slanted meets level", {0, 0, 1000, 1000}, {{{1000, 1000, 2000, 1000}, 1}},
                {0, 1000}},
           // An end lying on a neighbour further along its run, in line, continues it too.
           Case{"within a longer wall", wall, {{{0, 1000, 3000, 1000}, 1}}, {}},
           Case{"overlapping a wall", wall, {{{500, 1000, 1500, 1000}, 1}}, {1960}},
           Case{"within a wall 44 off", wall, {{{0, 1044, 3000, 1044}, 1}}, {}},
           Case{"within a wall 45 off", wall, {{{0, 1045, 3000, 1045}, 1}}, {1000, 1960}},
           Case{"within a sliding door", wall, {{{0, 1000, 3000, 1000}, 2}}, {}},
           Case{"ending on a wall's middle", wall, {{{1960, 0, 1960, 2000}, 1}},
                {1000, 1960}},
           Case{"within a slanted wall", {1000, 1000, 2000, 2000},
                {{{0, 0, 3000, 3030}, 1}}, {}},
           // A neighbour touching an end but lying back over this element from there (a window
           // drawn from the wall's end) runs on nowhere: it says nothing of that end.
           Case{"a window from its start over it", wall, {{{1000, 1000, 1480, 1000}, 6}},
                {1000, 1960}},
           Case{"a corner, then a window over its end last", wall,
                {{{1960, 1000, 1960, 1960}, 1}, {{1480, 1000, 1960, 1000}, 6}}, {1000, 1960}},
           Case{"a straight joint, then a window over its end last", wall,
                {{{1960, 1000, 2920, 1000}, 1}, {{1480, 1000, 1960, 1000}, 6}}, {1000}},
           // A window lying exactly over the wall (the wall drawn as the piece under it), or the
           // piece under the window seen from the window: it ends where this element ends and
           // says nothing of either end, whether the corner's other wall comes before or after.
           Case{"a window exactly over it", wall, {{wall, 6}}, {1000, 1960}},
           Case{"a window exactly over it, then a corner", wall,
                {{wall, 6}, {{1960, 1000, 1960, 1960}, 1}}, {1000, 1960}},
           Case{"a corner, then a window exactly over it", wall,
                {{{1960, 1000, 1960, 1960}, 1}, {wall, 6}}, {1000, 1960}},
           Case{"the piece under it, then a corner", wall,
                {{wall, 1}, {{1960, 1000, 1960, 1960}, 1}}, {1000, 1960}},
           Case{"a corner, a joint at its start, then the piece under it", wall,
                {{{1960, 0, 1960, 1000}, 1}, {{40, 1000, 1000, 1000}, 1}, {wall, 1}}, {1960}}}) {
    SCOPED_TRACE(c.name);
    G.F = plan::FaceWork();
    G.EdgePointCount = 1;
    P.PlanElementCount(1, 1) = 1;
    const int me = Element(c.me, 1);
    for (const auto& [ends, word] : c.others) Element(ends, word);
    Draw(me);
    std::vector<int> xs;
    for (const Seg& s : Segments())
      if (s[6] == 101) xs.push_back(s[0]);
    std::sort(xs.begin(), xs.end());
    std::vector<int> lines = c.lines;
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(xs, lines);
  }
}

TEST_F(WallPassTest, PorchEdgesAndPlainWaistWallsGetNoCornerLines) {
  for (int word : {19, 18}) {
    SCOPED_TRACE(word);
    G.F = plan::FaceWork();
    Draw(Element({1000, 1000, 1960, 1000}, word));
    for (const Seg& s : Segments()) EXPECT_FALSE(s[6] == 101 && s[0] == s[3] && s[2] == 3200);
  }
}

// The plumb lines asked for on a floor, in the order given, then stored as the floor's end stores
// them: each as its x, top and foot, in the order of their values.
std::vector<std::array<int, 3>> StoredEdges(plan::ElevationGenerator& G,
                                            const std::vector<std::array<float, 3>>& asked) {
  G.F = plan::FaceWork();
  G.EdgePointCount = 1;
  for (const auto& [x, depth, ceiling] : asked) {
    G.ReqX1 = G.ReqX2 = x, G.ReqY1 = 3200, G.ReqY2 = 6150, G.ReqDepth1 = G.ReqDepth2 = depth;
    G.ReqClass = 101;
    G.AddEdgeLine(ceiling == 0 ? plan::ElevationGenerator::kNoCeiling : ceiling);
  }
  G.StoreEdgeLines();
  std::vector<std::array<int, 3>> out;
  for (int r = 1; r < G.F.SegmentCount; ++r)
    out.push_back({G.F.Segments(1, r), std::min(G.F.Segments(3, r), G.F.Segments(6, r)),
                   std::max(G.F.Segments(3, r), G.F.Segments(6, r))});
  std::sort(out.begin(), out.end());
  return out;
}

// One line a place: of lines at one x the nearest stands, a farther or equal one not again,
// whichever was asked for first (the nearest was kept only where it came first: a farther line
// asked for before it stood as well, by the order the floor listed their elements). Lines at
// other places stand. A full list of places learns nothing more but still adds the line.
TEST_F(WallPassTest, AnEdgeLineIsAddedOncePerPlace) {
  const std::vector<std::array<float, 3>> asked{
      {500, 3000, 0}, {500, 3200, 0}, {500, 3000, 0}, {500, 2800, 0}, {501, 3200, 0}};
  const std::vector<std::array<int, 3>> once{{500, 3200, 6150}, {501, 3200, 6150}};
  EXPECT_EQ(StoredEdges(G, asked), once);
  EXPECT_EQ(StoredEdges(G, {asked.rbegin(), asked.rend()}), once);
  EXPECT_EQ(G.EdgePointCount, 3);
  G.F = plan::FaceWork();
  G.EdgePointCount = 100;
  for (int k = 0; k < 2; ++k) {
    Request(700, 3200, 700, 6150, 3000, 3000);
    G.ReqClass = 101;
    G.AddEdgeLine();
  }
  G.StoreEdgeLines();
  EXPECT_EQ(G.F.SegmentCount - 1, 2);
}

// A nearer line standing lower (a wing's corner under its lower roof) hides a farther one at its
// place only as high as it reaches itself: the farther one's part above it is added (a corner of
// the house rising behind the wing, above its roof), whichever of the two comes first; within 30
// of it nothing is. (The farther one asked for first stood whole.)
TEST_F(WallPassTest, AFartherEdgeLineStandingHigherKeepsItsPartAbove) {
  const std::vector<std::array<float, 3>> asked{{900, 3000, 4000}, {900, 3200, 0}, {900, 3400, 3980}};
  const std::vector<std::array<int, 3>> lines{{900, 3200, 4000}, {900, 4000, 6150}};
  EXPECT_EQ(StoredEdges(G, asked), lines);
  EXPECT_EQ(StoredEdges(G, {asked.rbegin(), asked.rend()}), lines);
  EXPECT_EQ(StoredEdges(G, {asked[1], asked[0], asked[2]}), lines);
}

TEST_F(WallPassTest, AnEdgeLineStartsAtTheRoofWithin1200OfTheGirder) {
  struct Case {
    int roof, top;
  };
  for (const Case c : {Case{0, 3200}, Case{2900, 2900}, Case{2000, 2000}, Case{1999, 3200},
                       Case{4400, 4400}, Case{4401, 3200}}) {
    SCOPED_TRACE(c.roof);
    G.F = plan::FaceWork();
    G.RoofSearchEnd = 0;
    G.EdgePointCount = 1;
    if (c.roof != 0) FlatRoof(c.roof);
    Request(500, 3200, 500, 6150, 3000, 3000);
    G.AddEdgeLine();
    G.StoreEdgeLines();
    ASSERT_EQ(G.F.SegmentCount, 2);
    EXPECT_EQ(G.F.Segments(3, 1), c.top);
  }
}

// ---------------------------------------------------------------------------------------------
// Columns, hanging walls, waist walls and porch bands

TEST_F(WallPassTest, ColumnsAreTwoEdgesWithASurfaceBetween) {
  struct Case {
    int face, word, f6, f7;
    int left, right, depth;
  };
  // The column stands at plan (1000, 2000).
  for (const Case c : {Case{1, 3, 0, 0, 968, 1032, 9000}, Case{1, 14, 120, 240, 968, 1032, 8937},
                       Case{3, 14, 120, 240, 10168, 10232, 5937},
                       Case{2, 14, 120, 240, 1937, 2063, 5468},
                       Case{4, 14, 120, 240, 5437, 5563, 14968}}) {
    SCOPED_TRACE(c.face * 100 + c.word);
    G.F = plan::FaceWork();
    G.EdgePointCount = 1;
    G.FaceNumber = static_cast<int16_t>(c.face);
    Draw(Element({1000, 2000, 1000, 2000}, c.word, c.f6, c.f7));
    EXPECT_EQ(Segments(), (std::vector<Seg>{{c.left, c.depth, 3200, c.left, c.depth, 6150, 101},
                                            {c.right, c.depth, 3200, c.right, c.depth, 6150, 101}}));
    ASSERT_EQ(G.F.SurfaceCount, 2);
    EXPECT_EQ(Surface(1), (Pts{{c.left, c.depth, 3200}, {c.right, c.depth, 3200},
                               {c.right, c.depth, 6150}, {c.left, c.depth, 6150}}));
  }
}

// Both columns stand up to the roof over them, whichever is drawn first (the column drawn second,
// whose shared edge is not drawn again, had its surface dropped to the girder, 3200, leaving the
// 300 under the roof over it open).
TEST_F(WallPassTest, AnEdgeSharedByTwoColumnsIsDrawnOnceAndBothReachTheRoof) {
  FlatRoof(2900);
  Draw(Element({1000, 2000, 1000, 2000}, 3));
  Draw(Element({1064, 2000, 1064, 2000}, 3));
  EXPECT_EQ(Segments(), (std::vector<Seg>{{968, 9000, 2900, 968, 9000, 6150, 101},
                                          {1032, 9000, 2900, 1032, 9000, 6150, 101},
                                          {1096, 9000, 2900, 1096, 9000, 6150, 101}}));
  ASSERT_EQ(G.F.SurfaceCount, 4);
  EXPECT_EQ(G.F.Outlines(3, 2, 1), 2900);
  EXPECT_EQ(G.F.Outlines(3, 3, 1), 2900);
}

TEST_F(WallPassTest, AHangingWallIsItsLowerEdgeWithASurfaceAbove) {
  Draw(Element({1000, 2000, 1960, 2000}, 8));
  // Its corner lines are stored at the floor's end, after it.
  const auto s = Segments();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0], (Seg{1020, 9000, 3650, 1940, 9000, 3650, 102}));
  EXPECT_EQ(Surface(1), (Pts{{1020, 9000, 3200}, {1940, 9000, 3200}, {1940, 9000, 3650},
                             {1020, 9000, 3650}}));
}

TEST_F(WallPassTest, AWaistWallIsALowParapetAndLeavesTheGirderRounded) {
  G.FloorIndex = 2;
  G.FloorBottom = G.FloorLine = 4470;
  G.FloorTop = 3200.4;
  G.ElementKindWord = 18;
  G.ElementX1 = 1000, G.ElementD1 = 9000, G.ElementX2 = 1960, G.ElementD2 = 9000;
  G.DrawElementByKind();
  const int top = 4470 - 528, bottom = 4470 + 200;
  EXPECT_EQ(Segments(), (std::vector<Seg>{{1000, 9000, top, 1960, 9000, top, 102},
                                          {1000, 9000, top + 20, 1960, 9000, top + 20, 102},
                                          {1000, 9000, bottom, 1960, 9000, bottom, 102},
                                          {1000, 9000, top, 1000, 9000, bottom, 102},
                                          {1960, 9000, top, 1960, 9000, bottom, 102}}));
  EXPECT_EQ(Surface(1), (Pts{{1000, 9000, top}, {1960, 9000, top}, {1960, 9000, 4470},
                             {1000, 9000, 4470}}));
  EXPECT_EQ(G.FloorTop, 3200);
  EXPECT_EQ(G.BaseSegmentCount, 1);  // not on the ground floor
}

TEST_F(WallPassTest, ABayWaistWallGivesOnlyItsBasePiece) {
  Take(Element({1000, 2000, 1960, 2000}, 318));
  G.ElementKindWord = 318;
  G.DrawElementByKind();
  EXPECT_EQ(G.F.SegmentCount, 1);
  EXPECT_EQ(G.F.SurfaceCount, 1);
  ASSERT_EQ(G.BaseSegmentCount, 2);
  EXPECT_EQ(G.BaseSegments(5, 1), 5886);
}

TEST_F(WallPassTest, APorchBandLiesAtTheFootOfItsStorey) {
  struct Case {
    int floor;
    double bottom;
    int upper, base;
  };
  for (const Case c : {Case{1, 6150, 6050, 6150}, Case{2, 4470.4, 4490, 4590}}) {
    SCOPED_TRACE(c.floor);
    G.F = plan::FaceWork();
    G.FloorBottom = c.bottom;
    Draw(Element({1000, 2000, 1960, 2000}, 19, 0, 0, 0, c.floor), c.floor);
    EXPECT_EQ(Segments(), (std::vector<Seg>{{1000, 9000, c.upper, 1960, 9000, c.upper, 101},
                                            {1000, 9000, c.base, 1960, 9000, c.base, 101},
                                            {1000, 9000, c.upper, 1000, 9000, c.base, 101},
                                            {1960, 9000, c.upper, 1960, 9000, c.base, 101}}));
    EXPECT_EQ(Surface(1), (Pts{{1000, 9000, c.upper}, {1960, 9000, c.upper},
                               {1960, 9000, c.base}, {1000, 9000, c.base}}));
  }
}

// ---------------------------------------------------------------------------------------------
// The base line

TEST_F(WallPassTest, BasePiecesJoinWhereTheyContinueEachOther) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 4>> pieces;
    std::vector<std::array<int, 4>> lines;
  };
  for (const Case& c : {
           Case{"a straight run", {{0, 3000, 500, 3000}, {500, 3000, 900, 3000}},
                {{0, 3000, 900, 3000}}},
           Case{"reversed order", {{500, 3000, 900, 3000}, {0, 3000, 500, 3000}},
                {{0, 3000, 900, 3000}}},
           Case{"29 apart", {{0, 3000, 500, 3000}, {529, 3000, 900, 3000}},
                {{0, 3000, 900, 3000}}},
           Case{"30 apart", {{0, 3000, 500, 3000}, {530, 3000, 900, 3000}},
                {{0, 3000, 500, 3000}, {530, 3000, 900, 3000}}},
           Case{"an L", {{0, 3000, 500, 3000}, {500, 3000, 900, 2600}},
                {{0, 3000, 500, 3000}, {500, 3000, 900, 2600}}},
           Case{"a slanted run", {{0, 3000, 500, 2500}, {500, 2500, 900, 2100}},
                {{0, 3000, 900, 2100}}},
           Case{"wall, window, wall", {{0, 3000, 200, 3000}, {200, 3000, 300, 3000},
                                       {300, 3000, 900, 3000}},
                {{0, 3000, 900, 3000}}},
           Case{"a window inside a wall", {{0, 3000, 900, 3000}, {200, 3000, 300, 3000}},
                {{0, 3000, 900, 3000}, {200, 3000, 300, 3000}}},
           // A piece touching a run's end but lying back over it adds nothing and takes
           // nothing away: a window from the wall's end, the piece drawn under a window.
           Case{"a window from the wall's start", {{0, 3000, 900, 3000}, {0, 3000, 200, 3000}},
                {{0, 3000, 900, 3000}}},
           Case{"a window over the piece under it, the pieces every other first",
                {{0, 3000, 300, 3000}, {600, 3000, 900, 3000}, {300, 3000, 600, 3000},
                 {300, 3000, 600, 3000}},
                {{0, 3000, 900, 3000}}}}) {
    SCOPED_TRACE(c.name);
    G.F = plan::FaceWork();
    G.BaseSegmentCount = 1;
    for (const auto& p : c.pieces) {
      G.ElementX1 = static_cast<int16_t>(p[0]), G.ElementD1 = static_cast<int16_t>(p[1]);
      G.ElementX2 = static_cast<int16_t>(p[2]), G.ElementD2 = static_cast<int16_t>(p[3]);
      G.RecordBaseSegment();
    }
    G.DrawBaseLine();
    std::vector<std::array<int, 4>> got;
    for (const Seg& s : Segments()) {
      EXPECT_EQ(s[6], 100);
      EXPECT_EQ(s[2], 5886);
      got.push_back({s[0], s[1], s[3], s[4]});
    }
    EXPECT_EQ(got, c.lines);
  }
}

TEST_F(WallPassTest, TheBaseLineKeepsToTheGroundFloorAndItsLimits) {
  G.ElementX1 = 0, G.ElementD1 = 3000, G.ElementX2 = 500, G.ElementD2 = 3000;
  for (int floor = 2; floor <= 5; ++floor) {
    G.FloorIndex = static_cast<int16_t>(floor);
    G.RecordBaseSegment();
  }
  EXPECT_EQ(G.BaseSegmentCount, 1);
  G.FloorIndex = 1;
  G.BaseSegmentCount = 199;
  G.RecordBaseSegment();
  EXPECT_EQ(G.BaseSegmentCount, 200);
  G.RecordBaseSegment();
  EXPECT_EQ(G.BaseSegmentCount, 200);
  G.F.SegmentCount = 2000;
  G.DrawBaseLine();
  EXPECT_EQ(G.F.SegmentCount, 2000);
  G.F.SegmentCount = 1999;
  G.DrawBaseLine();
  EXPECT_EQ(G.F.SegmentCount, 2000);
}

}  // namespace
}  // namespace elevation_test
