// The model's stages one by one, on small plans: roof faces, duplicate roof lines, exterior
// sides, corner edges, element kinds, porches and verandas, and the foundation band.
#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plan/exterior_model/model_roof_edges.h"
#include "tests/plan/exterior_model/exterior_model_fixture.h"

using namespace plan;
using model_test::Corner;
using model_test::Seg;
using ralvik_test::AddColumn;
using ralvik_test::AddElement;
using ralvik_test::AddRoofLine;
using ralvik_test::AddRoom;
using ralvik_test::AddWall;

namespace {

class ModelStagesTest : public model_test::ModelTest {
 protected:
  void Line(int face, int x1, int y1, int x2, int y2, int16_t h = 4000, int16_t kind = 4) {
    AddRoofLine(P, kind, face, 1, 0, x1, y1, h, x2, y2, h, 3200);
  }
  // The wall pass of floor 1 after the exterior sides, as the build runs them.
  void Walls() {
    ExteriorSides(P);
    W().FloorIndex = 1;
    WallPass(P);
  }
};

TEST_F(ModelStagesTest, RoofFacesAreTracedFromTheirLowestLineEndTwoFirst) {
  // Face 1: a square given out of order, two lines reversed; face 2 open; face 3 has no lines.
  Line(1, 0, 100, 0, 0);
  Line(1, 100, 100, 0, 100);
  Line(1, 0, 0, 100, 0);
  Line(1, 100, 100, 100, 0);
  Line(2, 500, 0, 600, 0);
  Line(2, 600, 0, 600, 100);
  P.RoofCounts(1, 1, 3) = 4;
  RoofFaceTrace(P);
  EXPECT_EQ(Face(1), (std::vector<Corner>{{0, 0, 4000}, {0, 100, 4000}, {100, 100, 4000},
                                          {100, 0, 4000}}));
  EXPECT_EQ(Face(2), (std::vector<Corner>{{600, 0, 4000}, {500, 0, 4000}}));
  // The walk from (500, 0) finds nothing: line 6 meets only the start.
  EXPECT_TRUE(Face(3).empty());
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(W().ExteriorFaceAttribute(k), k);
  EXPECT_EQ(W().ExteriorFaceCount, 4);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(P.RoofLines(1, 9, i), 10) << i;
  EXPECT_EQ(P.RoofLines(1, 9, 6), 3200);
}

TEST_F(ModelStagesTest, OfTwoLinesAtTheCurrentPointTheLowerIndexAndItsEndTwoWin) {
  Line(1, 0, 0, 100, 0);
  Line(1, 0, 0, 0, 100);    // end 1 at the current point
  Line(1, 0, 50, 0, 0);     // end 2 at the current point, but a higher index
  P.RoofCounts(1, 1, 3) = 2;
  RoofFaceTrace(P);
  EXPECT_EQ(Face(1)[2], (Corner{0, 100, 4000}));
  // With a face number and no roof plan, face 1 is still visited.
  ExteriorModelReset(W());
  P.RoofCounts(1, 1, 1) = 1;
  P.RoofCounts(1, 1, 3) = 1;
  RoofFaceTrace(P);
  EXPECT_EQ(W().ExteriorFaceAttribute(1), 1);
  EXPECT_EQ(W().ExteriorFaceCount, 1);
}

TEST_F(ModelStagesTest, DuplicateRoofLinesGiveOneSegment) {
  struct Case {
    const char* name;
    int dx, dy, dz;
    bool reversed;
    int16_t field9;
    size_t segments;
  };
  const Case cases[] = {
      {"within 39 and 9", 39, -39, 9, false, 3200, 1},
      {"40 in x", 40, 0, 0, false, 3200, 2},
      {"10 in height", 0, 0, 10, false, 3200, 2},
      {"reversed copy", 0, 0, 0, true, 3200, 2},
      {"first one switched off", 0, 0, 0, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExteriorModelReset(W());
    P.RoofCounts(1, 1, 1) = 1;
    Line(0, 0, 0, 900, 0, 4000, 3);
    if (c.reversed)
      AddRoofLine(P, 3, 0, 1, 0, 900, 0, 4000, 0, 0, 4000, 3200);
    else
      AddRoofLine(P, 3, 0, 1, 0, c.dx, c.dy, static_cast<int16_t>(4000 + c.dz), 900 + c.dx,
                  c.dy, static_cast<int16_t>(4000 + c.dz), 3200);
    P.RoofLines(1, 9, 1) = c.field9;
    P.RoofCounts(1, 1, 3) = 1;
    ralvik_test::AddWall(P, 1, 0, 0, 10, 0);
    ExteriorModelBuild(P);
    EXPECT_EQ(WithAttribute(HandedSegments(), 3).size(), c.segments);
    P.PlanElementCount(1, 1) = 1;
    P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 500);
    P.PlanElements.ReDim(1, 9, 1, 5, 1, 3000);
  }
}

// The tile lines, and they alone: a hanging wall and a free-standing column with no room beside
// them (a terrace's 垂壁 and its post, whose side is none) carry the band's kind on their foot
// and base, or the view would leave them out with the tile lines.
TEST_F(ModelStagesTest, TileLinesBecomeSegmentsOfAttributeFifteen) {
  Line(1, 0, 0, 100, 0);
  ralvik_test::AddTileLine(P, 1, 10, 20, 30, 40);
  ralvik_test::AddTileLine(P, 1, 50, 60, 70, 80);
  P.RoofTileLines(1, 7, 2) = 0;
  P.RoofCounts(1, 1, 3) = 2;
  AddWall(P, 1, 0, 0, 10, 0);
  AddElement(P, 1, 8, 0, 960, 960, 960);
  AddElement(P, 1, 12, 960, 960, 0, 0, 210, 210);
  ExteriorModelBuild(P);
  const auto tiles = WithAttribute(HandedSegments(), 15);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0][0], 10);
  EXPECT_EQ(tiles[0][3], 30);
}

// Where a lower roof meets the house: its wall abutments (kinds 6 and 7) cut to the stretches
// whose rooms lie 80 beside them off their roof face, kept with the face on their left. Rooms:
// 0..4000 x 0..3000 and 0..2000 x 3000..4000 (floor 1), a 5000.. room of code 6 (not inside).
// Face 1, south of y 3000 (y 3000..4500): its abutment from x -500 to 2500 at 4600 has rooms 80
// north of it from x 0 to 2500 (the two rooms' stretch is joined): (0, 3000)-(2500, 3000). Face
// 2, east of x 4000: its rising abutment from (4000, -1000, 4800) to (4000, 2000, 4500) has the
// room 80 west of it from y 0 to 2000, and runs south, the face on its right: kept reversed,
// (4000, 2000, 4500) to (4000, 0, 4800 - 300 x 1000 / 3000 = 4700). Face 3 (y -1500..-500):
// off its abutment at y -500 (80 south, y -420) lies only the room of code 6, which is not
// inside the house. Face 4's eaves along the wing's room (y 4000) is no abutment.
TEST_F(ModelStagesTest, WallAbutmentsAlongTheHouseAreKeptWhereItsRoomsLieBesideThem) {
  AddRoom(P, 1, 3, 0, 0, 4000, 3000);
  AddRoom(P, 1, 3, 0, 3000, 2000, 4000);
  AddRoom(P, 1, 6, 5000, -600, 6000, 0);
  auto square = [&](int face, int x1, int y1, int x2, int y2, int16_t k1, int16_t h1, int16_t h2) {
    AddRoofLine(P, k1, face, 1, 0, x1, y1, h1, x2, y1, h2, 3200);
    AddRoofLine(P, common::kVerge, face, 1, 0, x2, y1, h2, x2, y2, 4900, 3200);
    AddRoofLine(P, common::kEavesFascia, face, 1, 0, x2, y2, 4900, x1, y2, 4900, 3200);
    AddRoofLine(P, common::kVerge, face, 1, 0, x1, y2, 4900, x1, y1, h1, 3200);
  };
  square(1, -500, 3000, 2500, 4500, common::kWallAbutment, 4600, 4600);
  AddRoofLine(P, common::kRisingWallAbutment, 2, 1, 0, 4000, -1000, 4800, 4000, 2000, 4500, 3200);
  AddRoofLine(P, common::kEavesFascia, 2, 1, 0, 4000, 2000, 4500, 5000, 2000, 4900, 3200);
  AddRoofLine(P, common::kHip, 2, 1, 0, 5000, 2000, 4900, 4000, -1000, 4800, 3200);
  square(3, 4500, -500, 6500, -1500, common::kWallAbutment, 4600, 4600);
  AddRoofLine(P, common::kEavesFascia, 4, 1, 0, 0, 4000, 4600, 2000, 4000, 4600, 3200);
  AddRoofLine(P, common::kVerge, 4, 1, 0, 2000, 4000, 4600, 1000, 4500, 4400, 3200);
  AddRoofLine(P, common::kVerge, 4, 1, 0, 1000, 4500, 4400, 0, 4000, 4600, 3200);
  P.RoofCounts(1, 1, 3) = 5;
  RoofFaceTrace(P);
  HouseAbutments(P);
  ASSERT_EQ(W().HouseAbutmentCount, 3);
  auto row = [&](int r) {
    std::array<int16_t, 6> out{};
    for (int f = 0; f < 6; ++f) out[f] = W().HouseAbutments(f + 1, r);
    return out;
  };
  EXPECT_EQ(row(1), (std::array<int16_t, 6>{0, 3000, 4600, 2500, 3000, 4600}));
  EXPECT_EQ(row(2), (std::array<int16_t, 6>{4000, 2000, 4500, 4000, 0, 4700}));
}

// Two lower roofs meeting the house on one wall line, the one above the other where both run (a
// porch roof under the eaves of a wing's roof): a step of the roof, whose own face closes the gap
// between them there. Above the upper one the house is closed all along its abutment, above the
// lower one only past the step. Room 0..4000 x 0..3000, both roofs south of y 3000: face 1 (the
// porch roof) abuts from x 500 to 2500 at 4700, stored from its east end; face 2 (the wing's) from
// 2000 to 4000 at 4600, 100 higher; the step from x 2000 to 2500. Each is kept with its face on
// the left: face 1 from (500, 3000) to the step, (2000, 3000); face 2 whole. (Both used to be left
// out as a step's, and neither was closed above.)
TEST_F(ModelStagesTest, OfTwoLowerRoofsSteppingOnOneWallBothAreClosedAboveButAtTheStep) {
  AddRoom(P, 1, 3, 0, 0, 4000, 3000);
  auto square = [&](int face, int x1, int x2, int16_t h, bool fromEast) {
    if (fromEast) {
      AddRoofLine(P, common::kWallAbutment, face, 1, 0, x2, 3000, h, x1, 3000, h, 3200);
    } else {
      AddRoofLine(P, common::kWallAbutment, face, 1, 0, x1, 3000, h, x2, 3000, h, 3200);
    }
    AddRoofLine(P, common::kVerge, face, 1, 0, x2, 3000, h, x2, 4500, 4900, 3200);
    AddRoofLine(P, common::kEavesFascia, face, 1, 0, x2, 4500, 4900, x1, 4500, 4900, 3200);
    AddRoofLine(P, common::kVerge, face, 1, 0, x1, 4500, 4900, x1, 3000, h, 3200);
  };
  square(1, 500, 2500, 4700, true);
  square(2, 2000, 4000, 4600, false);
  P.RoofCounts(1, 1, 3) = 3;
  RoofFaceTrace(P);
  HouseAbutments(P);
  ASSERT_EQ(W().HouseAbutmentCount, 3);
  std::set<std::array<int16_t, 7>> rows;
  for (int r = 1; r <= 2; ++r) {
    std::array<int16_t, 7> row{};
    for (int f = 0; f < 7; ++f) row[size_t(f)] = W().HouseAbutments(f + 1, r);
    rows.insert(row);
  }
  EXPECT_EQ(rows, (std::set<std::array<int16_t, 7>>{{500, 3000, 4700, 2000, 3000, 4700, 1},
                                                    {2000, 3000, 4600, 4000, 3000, 4600, 1}}));
}

// Two faces' lines on one plan line of one floor, the one above the other: a step of the roof,
// closed by a face from the lower line up to the higher with a plumb line at each end, over the
// stretch they share. An eaves counts when it stands over another face's edge (a lower roof
// running up under it); two lines that close their own edges, an eaves under the other face's
// edge or a verge, and lines of two floors, make no step. Pairs along y 3000 .. 13000 (x 0..2000
// unless said), the upper first:
//   y 3000: face 1's eaves from x 0 to 3000 at 4500 over face 2's wall abutment from x -500 to
//     2000 at 4640: their shared stretch, x 0 to 2000, closed from 4640 up to 4500;
//   y 5000: face 4's abutment at 4500 over face 3's eaves at 4700: none;
//   y 7000: face 5's verge at 4500 over face 6's abutment at 4640: none;
//   y 9000: face 7's eaves at 4500 over face 8's eaves at 4640: none;
//   y 11000: face 9's eaves (floor 2) at 4500 over face 10's abutment (floor 1) at 4640: none;
//   y 13000: face 11's ridge at 4500 over face 12's abutment at 4640: closed, x 0 to 2000.
TEST_F(ModelStagesTest, AnEavesOverAnotherFacesEdgeOnItsLineIsAStepOfTheRoof) {
  auto pair = [&](int y, int upperFace, int16_t upperKind, int upperFloor, int lowerFace,
                  int16_t lowerKind, int16_t upperZ, int16_t lowerZ) {
    AddRoofLine(P, upperKind, upperFace, upperFloor, 0, 0, y, upperZ, y == 3000 ? 3000 : 2000, y,
                upperZ, 3200);
    AddRoofLine(P, lowerKind, lowerFace, 1, 0, y == 3000 ? -500 : 0, y, lowerZ, 2000, y, lowerZ,
                3200);
  };
  pair(3000, 1, common::kEavesFascia, 1, 2, common::kWallAbutment, 4500, 4640);
  pair(5000, 4, common::kWallAbutment, 1, 3, common::kEavesFascia, 4500, 4700);
  pair(7000, 5, common::kVerge, 1, 6, common::kWallAbutment, 4500, 4640);
  pair(9000, 7, common::kEavesFascia, 1, 8, common::kEavesFascia, 4500, 4640);
  pair(11000, 9, common::kEavesFascia, 2, 10, common::kWallAbutment, 4500, 4640);
  pair(13000, 11, common::kRidge, 1, 12, common::kWallAbutment, 4500, 4640);
  RoofStepFaces(P);
  ASSERT_EQ(W().ExteriorFaceCount, 3);
  EXPECT_EQ(Face(1), (std::vector<Corner>{
                         {0, 3000, 4640}, {2000, 3000, 4640}, {2000, 3000, 4500}, {0, 3000, 4500}}));
  EXPECT_EQ(Face(2), (std::vector<Corner>{{0, 13000, 4640},
                                          {2000, 13000, 4640},
                                          {2000, 13000, 4500},
                                          {0, 13000, 4500}}));
  const std::vector<Seg> plumb = Segments();
  EXPECT_EQ(std::count(plumb.begin(), plumb.end(), Seg{0, 3000, 4500, 0, 3000, 4640, 1}) +
                std::count(plumb.begin(), plumb.end(), Seg{0, 3000, 4640, 0, 3000, 4500, 1}),
            1);
  EXPECT_EQ(std::count(plumb.begin(), plumb.end(), Seg{2000, 3000, 4500, 2000, 3000, 4640, 1}) +
                std::count(plumb.begin(), plumb.end(), Seg{2000, 3000, 4640, 2000, 3000, 4500, 1}),
            1);
  // The abutment under the eaves is closed by the step, not as a house abutment; the one over
  // the eaves is not a step's.
  EXPECT_TRUE(roof_edge::StepsWithAnotherFace(P, 2));
  EXPECT_FALSE(roof_edge::StepsWithAnotherFace(P, 3));
}

// An opening in a wall between two rooms over a stretch where a lower roof meets the house
// (HouseAbutments) stays in the model when it stands wholly above that roof's top there, an
// outside one facing the lower roof, listed with the stretch (AbutmentOpenings); every other
// element between the rooms leaves with the wall. Rooms (floor 1): A 0..2000 x 0..1000, B
// 0..2000 x 1000..2000, C 2000..3000 x 0..2000. Stretches: 1 on floor 2 along y 1000 (none of
// floor 1's), 2 along y 1000 from x 0 to 2000, the lower roof south of it (on its left) at 4500;
// 3 along x 2000 from y 2000 to 0, the lower roof east of it, at 4500. The floor stands 500 mm up
// (6150 - 500 x 960 / 1820 = 5886.3, 5886); an opening of height h under a head of H mm has its
// sill at 5886 - (H + 120 - h) x 960 / 1820.
TEST_F(ModelStagesTest, AnOpeningBetweenRoomsOverALowerRoofStaysAnOutsideOne) {
  AddRoom(P, 1, 1, 0, 0, 2000, 1000);
  AddRoom(P, 1, 1, 0, 1000, 2000, 2000);
  AddRoom(P, 1, 1, 2000, 0, 3000, 2000);
  const int16_t rows[3][7] = {{0, 1000, 4500, 2000, 1000, 4500, 2},
                              {0, 1000, 4500, 2000, 1000, 4500, 1},
                              {2000, 2000, 4500, 2000, 0, 4500, 1}};
  for (int r = 0; r < 3; ++r)
    for (int f = 0; f < 7; ++f) W().HouseAbutments(f + 1, r + 1) = rows[r][f];
  W().HouseAbutmentCount = 4;
  struct Case {
    const char* name;
    int16_t kind;
    int x1, y1, x2, y2;
    int16_t height, head;
    int16_t side;  // -1: leaves the model
    int16_t stretch;
  };
  const Case cases[] = {
      // Sill 5886 - 3120 x 960 / 1820 = 4240.3, over 4500.
      {"a high window", common::kFixedWindow, 200, 1000, 600, 1000, 600, 3600, kSideLargerY, 2},
      {"a high window on the other wall", common::kFixedWindow, 2000, 200, 2000, 600, 600, 3600,
       kSideLargerX, 3},
      {"drawn the other way", common::kSlidingDoor, 1800, 1000, 1400, 1000, 600, 3600,
       kSideLargerY, 2},
      // Sill 5886 - 1120 x 960 / 1820 = 5295, under 4500.
      {"a window of the usual height", common::kFixedWindow, 800, 1000, 1200, 1000, 1000, 2000,
       -1, 0},
      {"a door", common::kSwingDoor, 200, 1000, 600, 1000, 2000, 2000, -1, 0},
      // Sill 5886 - 2220 x 960 / 1820 = 4715, its head over the roof's top but not its sill.
      {"a window across the roof's top", common::kFixedWindow, 800, 1000, 1200, 1000, 1000, 3100,
       -1, 0},
      {"a high window 100 off the stretch", common::kFixedWindow, 200, 1100, 600, 1100, 600, 3600,
       -1, 0},
      {"the wall", common::kWall, 0, 1000, 2000, 1000, 0, 0, -1, 0},
  };
  for (const Case& c : cases)
    ralvik_test::AddOpening(P, 1, c.kind, c.x1, c.y1, c.x2, c.y2, 1, c.height, c.head);
  ExteriorSides(P);
  std::vector<std::array<int16_t, 7>> kept;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int e = static_cast<int>(i) + 1;
    SCOPED_TRACE(cases[i].name);
    if (cases[i].side < 0) {
      EXPECT_EQ(P.PlanElements(5, 1, e), 0);
      continue;
    }
    EXPECT_EQ(P.PlanElements(5, 1, e), cases[i].kind);
    EXPECT_EQ(W().ElementSide(1, e), cases[i].side);
    EXPECT_TRUE(AboveLowerRoof(W(), 1, e));
    kept.push_back({cases[i].stretch, 1, static_cast<int16_t>(e), static_cast<int16_t>(cases[i].x1),
                    static_cast<int16_t>(cases[i].y1), static_cast<int16_t>(cases[i].x2),
                    static_cast<int16_t>(cases[i].y2)});
  }
  std::vector<std::array<int16_t, 7>> listed;
  for (int r = 1; r < W().AbutmentOpeningCount; ++r) {
    std::array<int16_t, 7> row{};
    for (int f = 0; f < 7; ++f) row[size_t(f)] = W().AbutmentOpenings(f + 1, r);
    listed.push_back(row);
  }
  EXPECT_EQ(listed, kept);
}

TEST_F(ModelStagesTest, ExteriorSidesByTheRoomsBesideEachElement) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    int16_t kind;
    int16_t side;  // -1: deleted
  };
  // Room (0,0)-(960,960), a porch (960,0)-(1920,960) and a three-point room beyond.
  const Case cases[] = {
      {"along x, room on larger y", 0, 0, 960, 0, 1, 3},
      {"along x, room on smaller y", 0, 960, 960, 960, 1, 1},
      {"along y, room on larger x", 0, 0, 0, 960, 1, 2},
      {"along y beside a porch", 960, 0, 960, 960, 1, 4},
      {"a garden wall", 3000, 3000, 4000, 3000, 1, 0},
      {"slanted on the outline", -100, 480, 0, 580, 1, 0},
      {"between two rooms", 480, 0, 480, 960, 1, -1},
      {"a column 70 from the room", 1030, 480, 1030, 480, 3, -1},
      {"a column 90 from the room", 1050, 480, 1050, 480, 3, 0},
      {"a free-standing column inside the room", 480, 480, 480, 480, 12, -1},
      {"inside the three-point room", 1920, 2100, 2200, 2100, 1, -1},
  };
  AddRoom(P, 1, 1, 0, 0, 960, 960);
  AddRoom(P, 1, 6, 960, 0, 1920, 960);
  ralvik_test::AddThreePointRoom(P, 1, 1, 1920, 2000, 2600, 2000, 1920, 2600);
  for (const Case& c : cases) AddElement(P, 1, c.kind, c.x1, c.y1, c.x2, c.y2);
  ExteriorSides(P);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int e = static_cast<int>(i) + 1;
    SCOPED_TRACE(cases[i].name);
    if (cases[i].side < 0) {
      EXPECT_EQ(P.PlanElements(5, 1, e), 0);
    } else {
      EXPECT_NE(P.PlanElements(5, 1, e), 0);
      EXPECT_EQ(W().ElementSide(1, e), cases[i].side);
    }
  }
}

// A slanting partition between two three-point rooms has a room on both sides and leaves the
// model whichever way the house faces and wherever it stands. (A probe's crossing with a room
// side along an axis came out a hair off the side in some orientations and places, and the
// partition stood in the model as an outside wall.)
TEST_F(ModelStagesTest, ASlantingPartitionBetweenThreePointRoomsLeavesTheModelWhicheverWayItFaces) {
  ralvik_test::ForEachSlantedPartitionHouse(P, [&](const std::string& name) {
    SCOPED_TRACE(name);
    ExteriorSides(P);
    EXPECT_EQ(P.PlanElements(5, 1, 1), 0);
  });
}

TEST_F(ModelStagesTest, MarkedSlidingDoorsSnapToNeighboursAndLoseTheirCopies) {
  AddWall(P, 1, 1050, 1050, 2000, 1050);                                   // 1
  AddElement(P, 1, 2, 0, 1000, 1000, 1000, 10000, 1800);                  // 2 snaps
  AddElement(P, 1, 2, 0, 3000, 1000, 3000, 10000, 1800);                  // 3 alone
  AddElement(P, 1, 2, 0, 3010, 1000, 3010, 10000, -1);                    // 4 copy of 3
  AddElement(P, 1, 2, 5000, 0, 6000, 0, 10000, 0);                        // 5
  AddElement(P, 1, 2, 5000, 0, 6000, 0, 10000, 0);                        // 6 copy of 5
  AddWall(P, 1, 3050, 3000, 3050, 4000);  // 7: 60 from door 3's first end in y? no: x only
  ExteriorSides(P);
  EXPECT_EQ(P.PlanElements(3, 1, 2), 1050);
  EXPECT_EQ(P.PlanElements(4, 1, 2), 1050);
  EXPECT_EQ(P.PlanElements(5, 1, 4), 0);   // the outline-drawn copy goes
  EXPECT_NE(P.PlanElements(5, 1, 3), 0);
  EXPECT_NE(P.PlanElements(5, 1, 5), 0);   // of two plain copies the later goes
  EXPECT_EQ(P.PlanElements(5, 1, 6), 0);
}

// A sash drawn from its inner jamb (960, 0) to a corner (0, 0) where a column and the north wall
// stand, beside a piece of the west wall from (0, 40) to the corner (as an earlier save cut the
// wall at an inner shoji's end): its end at the corner meets the column's point and the wall's
// end, and stays there whichever is listed last. (The piece, listed after the column, pulled
// the end onto (0, 40), 60 being the reach of the tidy, and the sash stood slanting off its
// wall.) Its other end, on the wall's middle, meets no end and is left alone.
TEST_F(ModelStagesTest, AMarkedSashEndThatMeetsAnEndAlreadyStaysThere) {
  for (const bool pieceLast : {false, true}) {
    SCOPED_TRACE(pieceLast ? "the piece listed last" : "the column listed last");
    P.PlanElements.Fill(0);
    P.PlanElementCount(1, 1) = 1;
    AddWall(P, 1, 0, 0, 1920, 0);
    if (!pieceLast) AddWall(P, 1, 0, 40, 0, 0);
    AddColumn(P, 1, 0, 0);
    if (pieceLast) AddWall(P, 1, 0, 40, 0, 0);
    const int sash = AddElement(P, 1, common::kSlidingDoor, 960, 0, 0, 0, 12102, 1800, 1800);
    ExteriorSides(P);
    EXPECT_EQ(P.PlanElements(1, 1, sash), 960);
    EXPECT_EQ(P.PlanElements(2, 1, sash), 0);
    EXPECT_EQ(P.PlanElements(3, 1, sash), 0);
    EXPECT_EQ(P.PlanElements(4, 1, sash), 0);
  }
}

// A corner window without a post at the north-east corner of a room 0..3840 x 0..2880, its walls
// drawn up to it (the north wall to x 2880, the east wall from y 960): a sash on each wall from
// the corner, each with its inner shoji 40 inside the room, the pair code on all four (the north
// sash's shoji and the east sash 2, the others 1). The shoji leave the model, and each sash keeps
// its ends, on its wall's line and at the corner, whichever way the four were drawn. (The north
// sash's end was pulled onto the east shoji's, (3800, 0), and the east sash's onto that: the
// corner moved 40 inside and the east sash stood skewed.)
TEST_F(ModelStagesTest, AnInnerShojiLeavesTheModelAndPullsNoSashOffItsWall) {
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "each drawn from its other end" : "drawn as placed");
    P.PlanElements.Fill(0);
    P.PlanElementCount(1, 1) = 1;
    P.PlanRoomCount(1) = 1;
    AddRoom(P, 1, 2, 0, 0, 3840, 2880);
    AddWall(P, 1, 0, 0, 2880, 0);
    AddWall(P, 1, 3840, 960, 3840, 2880);
    auto door = [&](int x1, int y1, int x2, int y2, int16_t code, int16_t height) {
      return reversed ? AddElement(P, 1, common::kSlidingDoor, x2, y2, x1, y1, code, height, 2000)
                      : AddElement(P, 1, common::kSlidingDoor, x1, y1, x2, y2, code, height, 2000);
    };
    const int north = door(2880, 0, 3840, 0, 12102, 1800);
    const int northShoji = door(2880, 40, 3840, 40, 22102, 0);
    const int east = door(3840, 0, 3840, 960, 22102, 1800);
    const int eastShoji = door(3800, 0, 3800, 960, 12102, 0);
    LeaveOutInnerShojis(P, 1);
    ExteriorSides(P);
    EXPECT_EQ(P.PlanElements(5, 1, northShoji), 0);
    EXPECT_EQ(P.PlanElements(5, 1, eastShoji), 0);
    auto ends = [&](int e) {
      return std::array<int, 4>{P.PlanElements(1, 1, e), P.PlanElements(2, 1, e),
                                P.PlanElements(3, 1, e), P.PlanElements(4, 1, e)};
    };
    EXPECT_EQ(ends(north), reversed ? (std::array<int, 4>{3840, 0, 2880, 0})
                                    : (std::array<int, 4>{2880, 0, 3840, 0}));
    EXPECT_EQ(ends(east), reversed ? (std::array<int, 4>{3840, 960, 3840, 0})
                                   : (std::array<int, 4>{3840, 0, 3840, 960}));
  }
}

// A sash flush at the corner (1280, 5190) of a room 320..1280 x 4230..5190, clicked again after
// its shoji was put 40 inside: the shoji keeps its pair code (22002), the sash has none. The
// wall beside the sash as the model takes it, up to the sash's far jamb (1040, 5190), runs
// towards the jamb or away from it; the side wall ends at the corner. The shoji leaves the model
// and nothing else moves, whichever way the sash and its shoji were drawn and whichever was
// listed first. (The shoji stayed as a marked door of its own: where the piece ran towards it,
// its end (1040, 5150) was pulled onto the piece's, and it stood skewed from the wall's line.)
TEST_F(ModelStagesTest, AShojiBesideItsSashClickedAgainLeavesTheModel) {
  using Ends = std::array<int, 5>;
  for (const bool towardsJamb : {true, false})
    for (const bool fromJamb : {false, true})
      for (const bool shojiFirst : {false, true}) {
        SCOPED_TRACE(std::string(towardsJamb ? "piece towards the jamb" : "piece from the jamb") +
                     (fromJamb ? ", drawn from the jamb" : ", drawn from the corner") +
                     (shojiFirst ? ", the shoji first" : ", the sash first"));
        P.PlanElements.Fill(0);
        P.PlanElementCount(1, 1) = 1;
        P.PlanRoomCount(1) = 1;
        AddRoom(P, 1, 2, 320, 4230, 1280, 5190);
        const int piece = towardsJamb ? AddWall(P, 1, 320, 5190, 1040, 5190)
                                      : AddWall(P, 1, 1040, 5190, 320, 5190);
        const int side = AddWall(P, 1, 1280, 4230, 1280, 5190);
        auto door = [&](int y, int16_t code, int16_t height, int16_t head) {
          return fromJamb ? AddElement(P, 1, common::kSlidingDoor, 1040, y, 1280, y, code, height, head)
                          : AddElement(P, 1, common::kSlidingDoor, 1280, y, 1040, y, code, height, head);
        };
        const int shoji = shojiFirst ? door(5150, 22002, 0, 0) : 0;
        const int sash = door(5190, 2105, 1800, 2000);
        const int shojiAfter = shojiFirst ? shoji : door(5150, 22002, 0, 0);
        auto ends = [&](int e) {
          return Ends{P.PlanElements(1, 1, e), P.PlanElements(2, 1, e), P.PlanElements(3, 1, e),
                      P.PlanElements(4, 1, e), P.PlanElements(5, 1, e)};
        };
        const Ends pieceAsDrawn = ends(piece), sideAsDrawn = ends(side), sashAsDrawn = ends(sash);
        LeaveOutInnerShojis(P, 1);
        ExteriorSides(P);
        EXPECT_EQ(P.PlanElements(5, 1, shojiAfter), 0);
        EXPECT_EQ(ends(piece), pieceAsDrawn);
        EXPECT_EQ(ends(side), sideAsDrawn);
        EXPECT_EQ(ends(sash), sashAsDrawn);
      }
}

TEST_F(ModelStagesTest, CornerEdgesStandWhereElementsMeetAtAnAngleOrEndFreely) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;  // the second element
    size_t edges;
    int16_t kind = common::kWall;
  };
  // The first element: a wall (0, 0)-(960, 0).
  const Case cases[] = {
      {"at right angles at the second end", 960, 0, 960, 960, 4},
      {"in line at the second end", 960, 0, 1920, 0, 2},
      {"second end met within 39", 999, 39, 1920, 39, 2},
      // The other wall's first end is met within 42 from its side: one edge fewer.
      {"second end 40 away", 1000, 0, 1920, 0, 3},
      {"first end met within 41", -1000, 41, -41, 41, 3},
      {"first end 42 away", -1000, 0, -42, 0, 4},
      // An end lying on the wall further along, in line, continues it (within 41 for a
      // first end, 39 for a second, as ends meet); at an angle it is a T and keeps its edge.
      {"a sliding window laid over it", 240, 0, 720, 0, 2, common::kSlidingDoor},
      // Its second end meets the wall's, lying back over the wall: nothing runs on past that
      // end, so the run ends there freely and both stand an edge there (one from each, as at a
      // corner), besides the wall's first end.
      {"a window over its second end", 480, 0, 960, 0, 3, common::kFixedWindow},
      {"a window from its first end over it", 0, 0, 480, 0, 3, common::kFixedWindow},
      {"a wall overlapping it in line", 480, 0, 1920, 0, 2},
      {"a wall within it in line 39 off", 240, 39, 720, 39, 2},
      {"a wall within it in line 40 off", 240, 40, 720, 40, 3},
      {"a wall within it in line 42 off", 240, 42, 720, 42, 4},
      {"a wall standing on its middle", 480, 0, 480, 960, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExteriorModelReset(W());
    P.PlanElements.Fill(0);
    P.PlanElementCount(1, 1) = 1;
    AddWall(P, 1, 0, 0, 960, 0);
    AddElement(P, 1, c.kind, c.x1, c.y1, c.x2, c.y2);
    W().FloorTotal = 1;
    Walls();
    EXPECT_EQ(WithAttribute(Segments(), 101).size(), c.edges);
  }
}

// An end stands a corner edge where any wall or fitting touching it turns away, whatever order
// the elements are listed in; otherwise where nothing in line carries the run on past it. A
// piece lying exactly under an opening, or the opening over it, says nothing of their ends. Each
// case is listed in every order, as drawn, moved away from the origin and turned a quarter: the
// edges (the plan points of the segments of attribute 101, counted) are the same each time.
// Worked from the plan, the run along y 0 drawn module by module: A (0, 0)-(480, 0), B (480, 0)-
// (960, 0); W a window exactly over B; C the wall turning at (960, 0) to (960, 960).
//   A: its start free (an edge at (0, 0)); at (480, 0) B and W run on past it (none).
//   B, W: at (480, 0) A runs on past them (none); at (960, 0) C turns away (one each), though
//     each lies exactly over the other there; without C nothing runs on past (one each still).
//   C: at (960, 0) B and W turn away (one); its far end free (one at (960, 960)).
// (The last element touching an end used to decide it, and B and W each dropped the other's
// edge there: both listed after C, both lost their edges at the corner, C's alone standing;
// with no C the free end lost both in every order.)
TEST_F(ModelStagesTest, AnEndIsACornerWhereAnyTouchingNeighbourTurnsAwayWhateverTheOrder) {
  struct Element {
    int16_t kind;
    int x1, y1, x2, y2;
  };
  using Point = std::pair<int, int>;
  struct Case {
    const char* name;
    std::vector<Element> elements;
    std::multiset<Point> edges;
  };
  const Element a{common::kWall, 0, 0, 480, 0}, b{common::kWall, 480, 0, 960, 0},
      w{common::kFixedWindow, 480, 0, 960, 0}, c{common::kWall, 960, 0, 960, 960};
  const Case cases[] = {
      {"a corner window over the piece under it", {a, b, w, c},
       {{0, 0}, {960, 0}, {960, 0}, {960, 0}, {960, 960}}},
      {"the window drawn from the corner", {a, b, {common::kFixedWindow, 960, 0, 480, 0}, c},
       {{0, 0}, {960, 0}, {960, 0}, {960, 0}, {960, 960}}},
      {"a window over the piece under it at a free end", {a, b, w}, {{0, 0}, {960, 0}, {960, 0}}},
      // Both walls with a window flush at the corner over a piece under it (C up to 480, its
      // window over it, and on to (960, 960)): the four meet at (960, 0), each turning there.
      {"corner windows on both walls",
       {a, b, w, {common::kWall, 960, 0, 960, 480}, {common::kFixedWindow, 960, 0, 960, 480},
        {common::kWall, 960, 480, 960, 960}},
       {{0, 0}, {960, 0}, {960, 0}, {960, 0}, {960, 0}, {960, 960}}},
      // A run on past a corner (a T at the end of the first wall): the turning wall makes it a
      // corner for the two in line as well, listed before the run or after it.
      {"a wall running on past a corner", {{common::kWall, 0, 0, 960, 0},
                                            {common::kWall, 960, 0, 1920, 0}, c},
       {{0, 0}, {960, 0}, {960, 0}, {960, 0}, {1920, 0}, {960, 960}}},
      // A column at the corner (orientation of a point: up, in line with C, across from the
      // run): its first end meets the run turning away, its second end always stands; its box
      // stands four edges half a wall (28) off its point. The column says nothing of the walls.
      {"a column at the corner", {{common::kWall, 0, 0, 960, 0}, c,
                                  {common::kColumn, 960, 0, 960, 0}},
       {{0, 0}, {960, 0}, {960, 0}, {960, 0}, {960, 0}, {960, 960},
        {932, -28}, {932, 28}, {988, 28}, {988, -28}}},
  };
  // Where the plan is drawn: as given, 5 modules right and 3 down, and turned a quarter
  // ((x, y) to (1440 - y, x)); a column's box turns with it.
  struct Placement {
    const char* name;
    std::function<Point(Point)> to;
  };
  const Placement placements[] = {
      {"as drawn", [](Point p) { return p; }},
      {"moved", [](Point p) { return Point{p.first + 4800, p.second + 2880}; }},
      {"turned", [](Point p) { return Point{1440 - p.second, p.first}; }},
  };
  for (const Case& k : cases)
    for (const Placement& at : placements) {
      SCOPED_TRACE(std::string(k.name) + ", " + at.name);
      std::multiset<Point> expected;
      for (const Point& p : k.edges) expected.insert(at.to(p));
      std::vector<size_t> order(k.elements.size());
      for (size_t i = 0; i < order.size(); ++i) order[i] = i;
      do {
        ExteriorModelReset(W());
        P.PlanElements.Fill(0);
        P.PlanElementCount(1, 1) = 1;
        // The last pass left its wall rows where the rooms were: no rooms.
        P.PlanRooms.Fill(0);
        for (int f = 1; f <= common::kFloors; ++f) P.PlanRoomCount(f) = 1;
        std::string listed;
        for (const size_t i : order) {
          const Element& e = k.elements[i];
          const Point p1 = at.to({e.x1, e.y1}), p2 = at.to({e.x2, e.y2});
          AddElement(P, 1, e.kind, p1.first, p1.second, p2.first, p2.second);
          listed += std::to_string(i);
        }
        W().FloorTotal = 1;
        Walls();
        std::multiset<Point> edges;
        for (const Seg& e : WithAttribute(Segments(), 101)) edges.insert({e[0], e[1]});
        EXPECT_EQ(edges, expected) << "listed " << listed;
      } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST_F(ModelStagesTest, FloorHeightsAndThickness) {
  AddWall(P, 1, 0, 0, 960, 0);
  WallPass(P);
  EXPECT_EQ(W().FloorLevelZ, 5886);
  EXPECT_EQ(W().WallBottomZ, 6150);
  EXPECT_EQ(W().WallThickness, 55);
  EXPECT_EQ(W().HalfWallThickness, 28);
  P.BuildingSettings(1) = 0;
  ExteriorModelReset(W());
  WallPass(P);
  EXPECT_EQ(W().FloorLevelZ, 6150);
  P.BuildingSettings(9) = 9;
  WallPass(P);
  EXPECT_EQ(P.BuildingSettings(9), 3);
}

TEST_F(ModelStagesTest, EachElementKindAddsItsOwnEdgesAndFaces) {
  struct Case {
    const char* name;
    int16_t kind;
    int x1, y1, x2, y2;
    int16_t p6, p7;
    int floor;
    size_t segments, faces, wallRows, foundationRows;
  };
  // Lone elements: all but waist walls and bands stand on two corner edges at their ends (a
  // point's two coincide); a column's point and its two diagonals are wall rows. A waist wall on
  // the ground floor stands on the foundation as a wall does, the foundation band running on
  // under it: a row of its own, a plain one (a counter in an outer wall) as a bay's.
  const Case cases[] = {
      {"wall", 1, 0, 0, 960, 0, 0, 0, 1, 2, 0, 1, 1},
      {"wall on floor 2", 1, 0, 0, 960, 0, 0, 0, 2, 2, 0, 1, 0},
      {"column", 3, 480, 480, 0, 0, 0, 0, 1, 6, 0, 3, 0},
      {"half column", 9, 480, 480, 0, 0, 0, 0, 1, 2, 0, 1, 0},
      {"hanging wall", 8, 0, 0, 960, 0, 0, 0, 1, 3, 1, 0, 0},
      {"free-standing column", 12, 480, 480, 0, 0, 210, 210, 1, 10, 0, 3, 0},
      {"free-standing column on floor 2", 12, 480, 480, 0, 0, 210, 210, 2, 6, 0, 3, 0},
      {"waist wall", 18, 0, 0, 960, 0, 0, 0, 1, 5, 1, 0, 1},
      {"waist wall on floor 2", 18, 0, 0, 960, 0, 0, 0, 2, 5, 1, 0, 0},
      {"waist wall of a bay window", 318, 0, 0, 960, 0, 0, 0, 1, 2, 0, 1, 1},
      {"band", 19, 0, 0, 960, 0, 0, 0, 1, 4, 1, 0, 0},
      {"kind 25", 25, 0, 0, 960, 0, 0, 0, 1, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExteriorModelReset(W());
    P.BuildingSettings(9) = 2;
    P.BuildingSettings(3) = 5400;
    P.PlanElements.Fill(0);
    for (int f = 1; f <= 2; ++f) P.PlanElementCount(1, f) = 1;
    AddElement(P, c.floor, c.kind, c.x1, c.y1, c.x2, c.y2, c.p6, c.p7);
    WallPass(P);
    EXPECT_EQ(Segments().size(), c.segments);
    EXPECT_EQ(W().ExteriorFaceCount - 1, static_cast<int>(c.faces));
    EXPECT_EQ(P.PlanRoomCount(c.floor) - 1, static_cast<int>(c.wallRows));
    EXPECT_EQ(W().FoundationOutlineCount - 1, static_cast<int>(c.foundationRows));
  }
}

TEST_F(ModelStagesTest, HeightsOfHangingWallsWaistWallsAndBands) {
  P.BuildingSettings(9) = 2;
  P.BuildingSettings(3) = 5400;
  AddElement(P, 1, 19, 0, 0, 960, 0);      // band on the ground
  AddElement(P, 2, 18, 0, 0, 960, 0);      // waist wall: the wall top becomes whole
  AddElement(P, 2, 8, 0, 0, 0, 0);         // zero-length hanging wall
  AddElement(P, 2, 19, 0, 0, 960, 0);      // band under the upper floor
  WallPass(P);
  const auto all = Segments();
  // Floor 1's band: 6050 to 6150.
  EXPECT_EQ(all[0][2], 6050);
  EXPECT_EQ(all[1][2], 6150);
  // Floor 2: walls end at z(5900) = 3038.0, floor level z(3200) = 4462.
  const std::vector<Seg> waist = {all.begin() + 4, all.begin() + 9};
  EXPECT_EQ(waist[0][2], 4462 - 528);
  EXPECT_EQ(waist[1][2], 4462 - 508);
  EXPECT_EQ(waist[2][2], 4462);
  // The hanging wall's point has its two corner edges, then the lower edge from (t, t) to
  // (-t, -t), 450 below the rounded wall top: a band's edge, not a tile line's 15, which the view
  // leaves out with the tile lines (the wall has no outside here: no side adds to the kind).
  EXPECT_EQ(all[9], (Seg{0, 0, 3038, 0, 0, 4462, 101}));
  EXPECT_EQ(all[11], (Seg{-28, -28, 3488, 28, 28, 3488, 100}));
  // The upper band hangs 100 below the wall bottom: 4462 to 4562.
  EXPECT_EQ(all[12][2], 4462);
  EXPECT_EQ(all[13][2], 4562);
}

TEST_F(ModelStagesTest, PorchesAndVerandasBecomeOutlineElements) {
  AddRoom(P, 1, 6, 100, 200, 580, 680);
  ralvik_test::AddThreePointRoom(P, 1, 6, 0, 0, 100, 0, 0, 100);
  P.PlanRooms(8, 1, 2) = 1000;
  P.BuildingSettings(9) = 2;
  P.BuildingSettings(3) = 5400;
  AddRoom(P, 2, 18, 0, 0, 960, 960);
  AddRoom(P, 2, 6, 0, 0, 10, 10);
  P.PlanRooms(8, 2, 2) = 999;  // a rectangle still
  P.PlanElementCount(1, 2) = 1500;
  W().FloorTotal = 2;
  W().ExteriorFaceCount = 2;
  W().NewFaceAttribute = 0;
  PorchVerandaOutlines(P);
  EXPECT_EQ(W().FloorIndex, 1);
  EXPECT_EQ(P.PlanElementCount(1, 1), 8);
  const int16_t first[4][5] = {
      {100, 200, 580, 200, 19}, {580, 200, 580, 680, 19}, {100, 680, 580, 680, 19},
      {100, 200, 100, 680, 19}};
  for (int e = 1; e <= 4; ++e)
    for (int f = 1; f <= 5; ++f) EXPECT_EQ(P.PlanElements(f, 1, e), first[e - 1][f - 1]);
  EXPECT_EQ(P.PlanElements(3, 1, 7), 0);  // three-cornered: (x1, y1)-(x3, y3) last
  EXPECT_EQ(P.PlanElements(4, 1, 7), 100);
  EXPECT_EQ(Face(2), (std::vector<Corner>{{100, 200, 6050}, {580, 200, 6050},
                                          {580, 680, 6050}, {100, 680, 6050}}));
  EXPECT_EQ(W().ExteriorFaceAttribute(2), 0);
  EXPECT_EQ(W().ExteriorFaceCornerCount(3), 3);
  EXPECT_EQ(W().ExteriorFaceAttribute(3), 3);
  // Floor 2 held 1500: one more element, then none; the porch floor face is still added.
  EXPECT_EQ(P.PlanElementCount(1, 2), 1501);
  EXPECT_EQ(P.PlanElements(5, 2, 1500), 18);
  EXPECT_EQ(W().ExteriorFaceCount, 5);
  EXPECT_EQ(W().ExteriorFacePoints(3, 4, 1), 4462);  // the floor level's picture height
}

// Lines on one line that meet end to end, or overlap, are joined whichever way each was drawn
// and whatever their slope; lines beside each other (a shutter's line 40 in front of its wall's,
// two upright lines 30 apart) are not, however near their ends.
TEST_F(ModelStagesTest, FoundationLinesThatContinueOneAnotherAreJoined) {
  struct Case {
    const char* name;
    int a[4], b[4];
    size_t segments;
  };
  const Case cases[] = {
      {"in line", {0, 0, 500, 0}, {510, 0, 900, 0}, 2},
      {"head to head", {0, 0, 500, 0}, {900, 0, 510, 0}, 2},
      {"tail to tail", {500, 0, 0, 0}, {510, 0, 900, 0}, 2},
      {"overlapping", {0, 0, 500, 0}, {900, 0, 300, 0}, 2},
      {"gap of 45", {0, 0, 500, 0}, {545, 0, 900, 0}, 4},
      {"gap of 44", {0, 0, 500, 0}, {544, 0, 900, 0}, 2},
      {"vertical, 30 apart", {0, 0, 0, 500}, {30, 510, 30, 900}, 4},
      {"a shutter 40 in front", {0, 0, 500, 0}, {100, 40, 400, 40}, 4},
      {"slope a third", {0, 0, 300, 100}, {300, 100, 600, 200}, 2},
      {"slope one", {0, 0, 300, 300}, {300, 300, 600, 600}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExteriorModelReset(W());
    for (const int* r : {c.a, c.b}) {
      for (int f = 0; f < 4; ++f)
        W().FoundationOutline(f + 1, W().FoundationOutlineCount) = static_cast<int16_t>(r[f]);
      W().FoundationOutline(5, W().FoundationOutlineCount++) = 5886;
    }
    FoundationOutlineStage(P);
    EXPECT_EQ(Segments().size(), c.segments);
    EXPECT_EQ(Segments()[0][6], 100);
  }
  // The joined line runs from the farthest end to the farthest end, on both heights.
  EXPECT_EQ(Segments()[0], (Seg{0, 0, 5886, 600, 600, 5886, 100}));
  EXPECT_EQ(Segments()[1], (Seg{0, 0, 6150, 600, 600, 6150, 100}));
}

}  // namespace
