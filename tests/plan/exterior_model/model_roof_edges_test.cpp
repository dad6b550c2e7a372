// The boards along eaves and verges: the eaves fascia with its soffit, the verge board with its
// soffit and gable face, and the searches and offsets they share.
#include "tests/plan/exterior_model/exterior_model_fixture.h"
#include "plan/exterior_model/model_roof_edges.h"

using namespace plan;
using model_test::Corner;
using model_test::Seg;
using ralvik_test::AddRoofLine;

namespace {

class RoofEdgeTest : public model_test::ModelTest {
 protected:
  // Overhang 455 mm at module 1820: 240 tenths.
  int Line(int16_t kind, int x1, int y1, int16_t z1, int x2, int y2, int16_t z2,
           int overhang = 455) {
    return AddRoofLine(P, kind, 1, 1, overhang, x1, y1, z1, x2, y2, z2, 3200);
  }
  // Face 1 with the given plan corners at height 5000.
  void FaceCorners(std::initializer_list<std::pair<int16_t, int16_t>> corners) {
    int c = 1;
    for (auto [x, y] : corners) {
      W().ExteriorFacePoints(1, 1, c) = x;
      W().ExteriorFacePoints(2, 1, c) = y;
      W().ExteriorFacePoints(3, 1, c) = 5000;
      ++c;
    }
    W().ExteriorFaceCornerCount(1) = static_cast<int16_t>(corners.size());
  }
  // The model's tables and the roof plan's lines emptied, for the next case.
  void Afresh() {
    ExteriorModelReset(W());
    P.RoofCounts(1, 1, 1) = 1;
  }
  // The roof-line pass's part for line 1 alone, its faces written behind roof face 1.
  void Boards(int firstFace = 2) {
    W().ExteriorFaceCount = static_cast<int16_t>(firstFace);
    RoofEdgeBoards(P, 1);
  }
};

TEST_F(RoofEdgeTest, AnEavesLineGetsItsFasciaAndItsMeasures) {
  Line(1, 0, 0, 5000, 960, 0, 5000);
  roof_edge::EdgeLine L;
  ASSERT_TRUE(roof_edge::MeasureEdgeLine(P, 1, L));
  EXPECT_EQ(L.H, 240);
  EXPECT_EQ(L.Ho, 240);
  EXPECT_EQ(L.so.x, 240);
  EXPECT_EQ(L.so.y, 0);

  // No face corners and no adjoining line: the fascia alone, without a soffit.
  Boards();
  const std::vector<Seg> fascia = {{10, 0, 5010, 950, 0, 5010, 1},
                                   {10, 0, 5030, 950, 0, 5030, 1},
                                   {10, 0, 5000, 10, 0, 5040, 1},
                                   {950, 0, 5000, 950, 0, 5040, 1}};
  EXPECT_EQ(Segments(), fascia);
  EXPECT_EQ(W().ExteriorFaceCount, 3);
  EXPECT_EQ(Face(2), (std::vector<Corner>{{10, 0, 5000}, {950, 0, 5000}, {950, 0, 5030},
                                          {10, 0, 5030}}));
  EXPECT_EQ(W().ExteriorFaceAttribute(2), 1);
}

TEST_F(RoofEdgeTest, OnASquareFaceWithRisingHipsTheSoffitReachesTheInnerLine) {
  // The face runs (0,0), (960,0), (960,960), (0,960): clockwise with y upward, so the edge
  // moves toward +y. Hips rise from both ends by 500 over 480: the rise over 240 is 250.
  FaceCorners({{0, 0}, {960, 0}, {960, 960}, {0, 960}});
  Line(1, 0, 0, 5000, 960, 0, 5000);
  Line(4, 0, 0, 5000, 480, 480, 4500);
  Line(4, 960, 0, 5000, 480, 480, 4500);
  Boards();
  const std::vector<Seg> all = Segments();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[4], (Seg{240, 240, 4805, 720, 240, 4805, 1}));
  EXPECT_EQ(W().ExteriorFaceCount, 4);
  EXPECT_EQ(Face(3), (std::vector<Corner>{{10, 0, 5040}, {950, 0, 5040}, {720, 240, 4790},
                                          {240, 240, 4790}}));
  // The face corner itself is untouched.
  EXPECT_EQ(W().ExteriorFacePoints(2, 1, 1), 0);
}

TEST_F(RoofEdgeTest, TheEndsOfTheInnerLineFollowTheLinesThatMeetThem) {
  struct Case {
    const char* name;
    int16_t kind;
    int x1, y1, z1, x2, y2, z2;  // the line meeting the eaves' first end
    size_t segments;
    Seg wallLine;
  };
  // The second end meets nothing: the inner line runs on by 240 to x 1200.
  const Case cases[] = {
      {"valley", 5, 0, 0, 5000, 480, 480, 4500, 5, {-240, 0, 4805, 1200, 0, 4805, 1}},
      {"rising wall", 7, 0, 0, 5000, 480, 480, 4500, 5, {0, 0, 4805, 1200, 0, 4805, 1}},
      {"falling hip", 4, 0, 0, 5000, 480, 480, 5500, 4, {}},
      {"25 off in y at its first end", 4, 0, 25, 5000, 480, 480, 4500, 4, {}},
      {"25 off in y at its second end", 4, 480, 480, 4500, 0, 25, 5000, 5,
       {240, 0, 4805, 1200, 0, 4805, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExteriorModelReset(W());
    P.RoofCounts(1, 1, 1) = 1;
    Line(1, 0, 0, 5000, 960, 0, 5000);
    Line(c.kind, c.x1, c.y1, int16_t(c.z1), c.x2, c.y2, int16_t(c.z2));
    Boards();
    const std::vector<Seg> all = Segments();
    ASSERT_EQ(all.size(), c.segments);
    if (c.segments == 5) {
      EXPECT_EQ(all[4], c.wallLine);
    }
  }
}

TEST_F(RoofEdgeTest, LinesTheBoardsCannotFollowKeepOnlyTheirOwnSegment) {
  // Without plan length, and with the line that meets the first end standing on it in plan.
  Line(1, 100, 100, 5000, 100, 100, 4000);
  Boards();
  EXPECT_TRUE(Segments().empty());
  ExteriorModelReset(W());
  P.RoofCounts(1, 1, 1) = 1;
  Line(1, 0, 0, 5000, 960, 0, 5000);
  Line(4, 0, 0, 5000, 0, 0, 4000);
  Boards();
  EXPECT_TRUE(Segments().empty());
  EXPECT_EQ(W().ExteriorFaceCount, 2);
  // The build goes on past them, and the eaves of a face whose lines meet gets its boards.
  ExteriorModelReset(W());
  P.RoofCounts(1, 1, 1) = 1;
  Line(1, 100, 100, 5000, 100, 100, 4000);
  Line(1, 0, 0, 5000, 960, 0, 5000);
  P.RoofCounts(1, 1, 3) = 2;
  ralvik_test::AddWall(P, 1, 0, 0, 960, 0);
  ExteriorModelBuild(P);
  EXPECT_EQ(P.DrawingCode, 1);
  EXPECT_EQ(WithAttribute(HandedSegments(), 1).size(), 2u + 4u);
}

TEST_F(RoofEdgeTest, AVergeGetsItsBoardSoffitAndGable) {
  Line(2, 0, 0, 5500, 0, 480, 5000);
  Boards();
  // The first end is the lower one: cut square to the slope there (a 0, b -14.43, c 14) and
  // plumb at the upper end (p 29); the lower line 40 further down.
  const std::vector<Seg> expected = {
      {0, 14, 5514, 0, 480, 5029, 1}, {0, 14, 5514, 0, 0, 5500, 1},
      {0, 480, 5000, 0, 480, 5029, 1}, {0, 57, 5528, 0, 480, 5087, 1},
      {0, 57, 5528, 0, 28, 5500, 1},  {0, 480, 5029, 0, 480, 5087, 1},
      {0, 0, 5550, 0, 480, 5050, 1}};
  EXPECT_EQ(Segments(), expected);
  ASSERT_EQ(W().ExteriorFaceCount, 5);
  EXPECT_EQ(Face(2), (std::vector<Corner>{{0, 0, 5500}, {0, 480, 5000}, {0, 480, 5087},
                                          {0, 57, 5528}}));
  EXPECT_EQ(Face(3), (std::vector<Corner>{{0, 57, 5528}, {0, 480, 5087}, {0, 480, 5050},
                                          {0, 0, 5550}}));
  // The gable triangle: the inner line, and the point under its higher end at the lower height.
  EXPECT_EQ(Face(4), (std::vector<Corner>{{0, 0, 5500}, {0, 480, 5000}, {0, 480, 5500}}));
  EXPECT_EQ(W().ExteriorFaceAttribute(4), 4);
}

TEST_F(RoofEdgeTest, TheVergeEndsFollowEavesRidgeAndHip) {
  // A level verge is offset plumb at both ends.
  Line(2, 0, 0, 5000, 0, 480, 5000);
  Boards();
  EXPECT_EQ(Segments()[0], (Seg{0, 0, 5020, 0, 480, 5020, 1}));

  // Eaves at the lower end, a ridge (shared with face 2) at the upper: only the lower end
  // moves, by 240 toward the other end, and rises by 250. Over the wall under it the gable
  // face reaches 30 below its lower end, where the wall's face ends under the roof.
  ExteriorModelReset(W());
  P.RoofCounts(1, 1, 1) = 1;
  Line(2, 0, 0, 5500, 0, 480, 5000);
  Line(1, 0, 0, 5500, 960, 0, 5500);
  Line(3, 0, 480, 5000, 960, 480, 5000);
  AddRoofLine(P, 3, 2, 1, 455, 960, 480, 5000, 0, 480, 5000, 3200);
  Boards();
  ASSERT_EQ(Segments().size(), 7u);
  EXPECT_EQ(Segments()[6], (Seg{0, 240, 5300, 0, 480, 5050, 1}));
  EXPECT_EQ(Face(4), (std::vector<Corner>{
                         {0, 240, 5250}, {0, 480, 5000}, {0, 480, 5280}, {0, 240, 5280}}));

  // A hip at the upper end: the inner line runs on to y 720 and rises there; the gable face
  // reaches the plumb line under the hip's far end (0, 960) and is a quad, not a triangle.
  ExteriorModelReset(W());
  P.RoofCounts(1, 1, 1) = 1;
  Line(2, 0, 0, 5500, 0, 480, 5000);
  Line(4, 0, 480, 5000, 240, 960, 4600);
  Boards();
  EXPECT_EQ(Segments()[6], (Seg{0, 0, 5550, 0, 720, 4800, 1}));
  ASSERT_EQ(W().ExteriorFaceCount, 5);
  const std::vector<Corner> gable = {
      {0, 720, 4750}, {0, 0, 5500}, {0, 960, 5500}, {0, 960, 4750}};
  EXPECT_EQ(Face(4), gable);
  EXPECT_EQ(W().ExteriorFaceAttribute(4), 1);  // NewFaceAttribute of the roof-line pass
}

}  // namespace

namespace {

// What closes the gable under a verge, by what its ends meet. Verges rising 480 over 960
// (or 240 over 480), overhang 240: the rise over the overhang is 120.
TEST_F(RoofEdgeTest, TheGableFaceClosesOnTheWallOrTheHipsUnderIt) {
  // A level top line no other face shares at the upper end (a shed's high edge): the roof
  // overhangs the wall there as at the eaves, so that end moves 240 back toward the lower one
  // and drops by the rise, 5020 + 120; the lower end at the eaves as always, 5500 - 120.
  Line(2, 0, 0, 5500, 0, 960, 5020);
  Line(1, 0, 0, 5500, 960, 0, 5500);
  Line(3, 0, 960, 5020, 960, 960, 5020);
  Boards();
  ASSERT_EQ(Segments().size(), 7u);
  EXPECT_EQ(Segments()[6], (Seg{0, 240, 5430, 0, 720, 5190, 1}));
  ASSERT_EQ(W().ExteriorFaceCount, 5);
  EXPECT_EQ(Face(4), (std::vector<Corner>{
                         {0, 240, 5380}, {0, 720, 5140}, {0, 720, 5410}, {0, 240, 5410}}));

  // The same verge's upper end at a ridge face 2 shares: that end stays at the ridge.
  Afresh();
  Line(2, 0, 0, 5500, 0, 960, 5020);
  Line(1, 0, 0, 5500, 960, 0, 5500);
  Line(3, 0, 960, 5020, 960, 960, 5020);
  AddRoofLine(P, 3, 2, 1, 455, 0, 960, 5020, 960, 960, 5020, 3200);
  Boards();
  EXPECT_EQ(Segments()[6], (Seg{0, 240, 5430, 0, 960, 5070, 1}));

  // The same verge's upper end at a level top line along a wall of the floor above (a lean-to
  // rising to the upper floor's wall, its top kept a ridge where no room was drawn up there): the
  // roof abuts that wall, and the end stays at the line as at a shared ridge.
  Afresh();
  Line(2, 0, 0, 5500, 0, 960, 5020);
  Line(1, 0, 0, 5500, 960, 0, 5500);
  Line(3, 0, 960, 5020, 960, 960, 5020);
  W().FloorTotal = 2;
  ralvik_test::AddWall(P, 2, 0, 960, 960, 960);
  Boards();
  EXPECT_EQ(Segments()[6], (Seg{0, 240, 5430, 0, 960, 5070, 1}));
  P.PlanElementCount(1, 2) = 1;
  W().FloorTotal = P.BuildingSettings(9);

  // The same verge's upper end at a step of the roof: face 2's top line lies on the same plan
  // line 192 lower (or higher), and the step's wall stands on that line, the roof not
  // overhanging it: that end stays at the line as at a shared ridge.
  for (const int16_t other : {int16_t{5212}, int16_t{4828}}) {
    Afresh();
    Line(2, 0, 0, 5500, 0, 960, 5020);
    Line(1, 0, 0, 5500, 960, 0, 5500);
    Line(3, 0, 960, 5020, 960, 960, 5020);
    AddRoofLine(P, 3, 2, 1, 455, 0, 960, other, 960, 960, other, 3200);
    Boards();
    EXPECT_EQ(Segments()[6], (Seg{0, 240, 5430, 0, 960, 5070, 1})) << other;
  }

  // A small gable over hips: the verge runs from the ridge end (0, 0) down to (0, 480), where
  // a hip falls away to the eaves. The face lies east of the verge, so the gable stands 240
  // back, at x 240, down to the hips' top (4740), and a level ledge at 4740 reaches from it
  // back to the verge line, where the hip faces end.
  Afresh();
  FaceCorners({{0, 0}, {960, 0}, {960, 480}, {0, 480}});
  Line(2, 0, 0, 4500, 0, 480, 4740);
  Line(4, 0, 480, 4740, -240, 720, 4980);
  Boards();
  ASSERT_EQ(W().ExteriorFaceCount, 6);
  EXPECT_EQ(Face(4), (std::vector<Corner>{{240, 0, 4500}, {240, 480, 4740}, {240, 0, 4740}}));
  EXPECT_EQ(Face(5), (std::vector<Corner>{
                         {240, 0, 4740}, {240, 480, 4740}, {0, 480, 4740}, {0, 0, 4740}}));

  // A hip that rises from the verge's lower end (a valley's line where a wing meets) leaves
  // no ledge: the triangle alone.
  Afresh();
  FaceCorners({{0, 0}, {960, 0}, {960, 480}, {0, 480}});
  Line(2, 0, 0, 4500, 0, 480, 4740);
  Line(4, 0, 480, 4740, 240, 720, 4500);
  Boards();
  EXPECT_EQ(W().ExteriorFaceCount, 5);
  EXPECT_EQ(Face(4), (std::vector<Corner>{{240, 0, 4500}, {240, 480, 4740}, {240, 0, 4740}}));
}

TEST_F(RoofEdgeTest, EdgesMoveIntoTheirFaceWhicheverWayTheyRun) {
  using roof_edge::PlanPoint;
  struct Case {
    const char* name;
    std::vector<std::pair<int16_t, int16_t>> corners;
    PlanPoint a, b, movedA, movedB;
  };
  const Case cases[] = {
      {"with the corner order", {{0, 0}, {960, 0}, {960, 960}, {0, 960}},
       {0, 0}, {960, 0}, {0, 240}, {960, 240}},
      {"against it", {{0, 0}, {960, 0}, {960, 960}, {0, 960}},
       {960, 0}, {0, 0}, {960, 240}, {0, 240}},
      {"the closing edge", {{0, 0}, {960, 0}, {960, 960}, {0, 960}},
       {0, 960}, {0, 0}, {240, 960}, {240, 0}},
      {"anticlockwise", {{0, 0}, {0, 960}, {960, 960}, {960, 0}},
       {0, 0}, {0, 960}, {240, 0}, {240, 960}},
      {"an end off the face", {{0, 0}, {960, 0}, {960, 960}, {0, 960}},
       {0, 0}, {500, 0}, {0, 0}, {500, 0}},
      {"not neighbours", {{0, 0}, {960, 0}, {960, 960}, {0, 960}},
       {0, 0}, {960, 960}, {0, 0}, {960, 960}},
      {"two corners", {{0, 0}, {960, 0}}, {0, 0}, {960, 0}, {0, 0}, {960, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExteriorModelReset(W());
    int k = 1;
    for (auto [x, y] : c.corners) {
      W().ExteriorFacePoints(1, 1, k) = x;
      W().ExteriorFacePoints(2, 1, k) = y;
      ++k;
    }
    W().ExteriorFaceCornerCount(1) = static_cast<int16_t>(c.corners.size());
    PlanPoint a = c.a, b = c.b;
    roof_edge::OffsetEdgeIntoFace(W(), a, b, 1, 240);
    EXPECT_NEAR(a.x, c.movedA.x, 0.01);
    EXPECT_NEAR(a.y, c.movedA.y, 0.01);
    EXPECT_NEAR(b.x, c.movedB.x, 0.01);
    EXPECT_NEAR(b.y, c.movedB.y, 0.01);
  }
}

TEST_F(RoofEdgeTest, OfTwoLinesMeetingAnEndTheLowerIndexWins) {
  Line(1, 0, 0, 5000, 960, 0, 5000);
  Line(5, 0, 0, 5000, 480, 480, 4500);
  Line(7, 480, 480, 4500, 0, 0, 5000);
  const roof_edge::Adjoining a = roof_edge::FindAdjoiningRoofLine(P, {0, 0, 5000}, 1, 1);
  ASSERT_TRUE(a.found);
  EXPECT_EQ(a.kind, 5);
  EXPECT_EQ(a.farEnd.x, 480);
  // A line of another face never meets it; the line itself is never its own neighbour.
  EXPECT_FALSE(roof_edge::FindAdjoiningRoofLine(P, {0, 0, 5000}, 2, 1).found);
  EXPECT_EQ(roof_edge::FindAdjoiningRoofLine(P, {960, 0, 5000}, 1, 1).found, false);
}

// A verge clicked nearer the wall than the eaves' overhang, or further out: its soffit's wall
// line and its gable face stand on the gable wall under it, at the verge's own distance from
// it. A verge from (0, 0, 4500) to (0, 480, 4740) over face 1, which lies east of it; the
// overhang 455 mm (240). The wall line runs 50 under the inner line, the gable triangle under
// the inner line at its lower end's height.
TEST_F(RoofEdgeTest, TheVergesWallLineAndGableStandOnTheGableWall) {
  struct Case {
    const char* what;
    std::vector<std::array<int, 2>> walls;  // walls along y from (x, 0) to (x, 480) on floor 1
    std::vector<std::array<int, 2>> rooms;  // rooms (x1, 0)-(x2, 480)
    int16_t x;                              // the wall line's and the gable's x
  };
  const Case cases[] = {
      {"no wall under it: the overhang", {}, {}, 240},
      {"the gable wall 120 in", {{120, 0}}, {{120, 960}}, 120},
      {"the gable wall 480 in, further than the overhang", {{480, 0}}, {{480, 960}}, 480},
      {"the gable wall 120 in, a partition at 480", {{120, 0}, {480, 0}}, {{120, 480}, {480, 960}},
       120},
      {"a wall with a room between it and the verge", {{120, 0}}, {{40, 960}}, 240},
      {"a wall further in than the overhang and half a module", {{1200, 0}}, {{1200, 1920}}, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Afresh();
    P.PlanElementCount(1, 1) = 1;
    P.PlanRoomCount(1) = 1;
    for (const auto& w : c.walls) ralvik_test::AddWall(P, 1, w[0], 0, w[0], 480);
    for (const auto& r : c.rooms) ralvik_test::AddRoom(P, 1, 3, r[0], 0, r[1], 480);
    FaceCorners({{0, 0}, {960, 0}, {960, 480}, {0, 480}});
    Line(2, 0, 0, 4500, 0, 480, 4740);
    Boards();
    ASSERT_EQ(Segments().size(), 7u);
    EXPECT_EQ(Segments()[6], (Seg{c.x, 0, 4550, c.x, 480, 4790, 1}));
    ASSERT_EQ(W().ExteriorFaceCount, 5);
    EXPECT_EQ(Face(4), (std::vector<Corner>{{c.x, 0, 4500}, {c.x, 480, 4740}, {c.x, 0, 4740}}));
  }
}

}  // namespace
