// The exterior wall heights under the roof faces and the wall area they give. Module 960 mm
// makes a tenth of a canvas unit a millimetre, so that 10 tenths are one centimetre; the levels
// are floor 1 at 5000, floor 2 at 4000, floor 3 at 3000.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "common/files/drawing_records.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/frame/roof/wall_steps_fixture.h"

namespace roof_lines_test {
namespace {

class WallHeights : public WallStepsTest {
 protected:
  WallHeights() { Reset(); }
  void Reset() {
    W = std::make_unique<frame::RoofLinesWork>();
    P.ModuleMm = 960;
    P.BuildingSettings(9) = 2;
    W->FloorsInPlan = 2;
    W->LevelYOffset = 0;
    W->LevelY(1) = 5000;
    W->LevelY(2) = 4000;
    W->LevelY(3) = 3000;
    W->NextFaceNumber = 1;
    for (int f = 1; f <= 5; ++f) W->FloorSegmentCount(f) = 1;
  }
  // A face of corners (x, y, height), numbered next.
  void Face(std::initializer_list<std::array<int, 3>> corners) {
    const int f = W->NextFaceNumber;
    int k = 1;
    for (const auto& c : corners) {
      for (int field = 1; field <= 3; ++field) W->RoofFaces(field, f, k) = static_cast<int16_t>(c[field - 1]);
      ++k;
    }
    W->RoofFaceVertexCount(f) = static_cast<int16_t>(k - 1);
    W->NextFaceNumber = static_cast<int16_t>(f + 1);
  }
  // A square face (0, 0)-(2000, 2000) whose height runs from h0 at y 0 to h1 at y 2000.
  void SlopingSquare(int h0, int h1) { Face({{0, 0, h0}, {2000, 0, h0}, {2000, 2000, h1}, {0, 2000, h1}}); }
  void Piece(int floor, int x1, int y1, int x2, int y2, int16_t kind = 1, int16_t below = 0, int16_t above = 0) {
    const int i = W->FloorSegmentCount(floor);
    frame::AppendSegmentPiece(*W, floor, kind, {static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                                                static_cast<int16_t>(x2), static_cast<int16_t>(y2)});
    W->SegmentStoreyMarks(floor, i, 1) = below;
    W->SegmentStoreyMarks(floor, i, 2) = above;
  }
  double Run() {
    frame::FacePlanesStep(*W);
    frame::ExteriorWallHeights(P, *W);
    return W->WallAreaSum;
  }

  std::unique_ptr<frame::RoofLinesWork> W;
};

TEST_F(WallHeights, AWallUnderOneSlopingFaceStandsOnItsFloorAndReachesTheFace) {
  // Heights 3000 at y 0 to 3800 at y 2000: over (500, 500) 3200, over (500, 1500) 3600. The
  // wall is 100 cm long, 180 and 140 cm high.
  SlopingSquare(3000, 3800);
  Piece(1, 500, 500, 500, 1500);
  EXPECT_DOUBLE_EQ(Run(), 100 * (180 + 140) / 2.0);
  EXPECT_DOUBLE_EQ(W->FirstFloorWallLength, 100);
}

TEST_F(WallHeights, StoreyMarksFixTheLevelsAndAFaceBelowGivesTheLowerHeight) {
  // A floor-2 wall (levels 4000 and 3000) under a face rising from 2200 to 2600 along it,
  // over a flat face at 3900 when there is one.
  const struct {
    const char* what;
    bool faceBelow;
    int16_t below, above;
    double area;
  } cases[] = {
      {"on a floor-1 wall: from its level", true, 1, 0, 100 * (180 + 140) / 2.0},
      {"on the face below", true, 0, 0, 100 * (170 + 130) / 2.0},
      {"under floor 3: up to its level", true, 0, 1, 100 * (90 + 90) / 2.0},
      {"both marks: no area", true, 1, 1, 0},
      // The one face is both the lower and the upper height: a wall of no height stands on its
      // floor.
      {"one face only", false, 0, 0, 100 * (180 + 140) / 2.0},
  };
  for (const auto& c : cases) {
    Reset();
    if (c.faceBelow) SlopingSquare(3900, 3900);
    SlopingSquare(2000, 2800);
    Piece(2, 500, 500, 500, 1500, 1, c.below, c.above);
    EXPECT_DOUBLE_EQ(Run(), c.area) << c.what;
    EXPECT_DOUBLE_EQ(W->FirstFloorWallLength, 0) << c.what;
  }
}

TEST_F(WallHeights, PiecesWithoutAFaceHangingAndWaistWallsAndFloorsWithoutPlan) {
  const struct {
    const char* what;
    int floor, floorsInPlan;
    int16_t kind;
    double area, floor1Length;
  } cases[] = {
      {"no face above: up to the next level", 1, 2, 1, 100 * 100, 100},
      {"a waist wall: no area, its length", 1, 2, 18, 0, 100},
      {"a hanging wall: no area, its length", 1, 2, 8, 0, 100},
      {"a floor above the plan's floors", 2, 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    Reset();
    W->FloorsInPlan = static_cast<int16_t>(c.floorsInPlan);
    Piece(c.floor, 5000, 5000, 5000, 6000, c.kind);
    EXPECT_DOUBLE_EQ(Run(), c.area) << c.what;
    EXPECT_DOUBLE_EQ(W->FirstFloorWallLength, c.floor1Length) << c.what;
  }
}

TEST_F(WallHeights, AFaceNarrowInXTakesAnEndWithin15OfBothItsLimits) {
  // A face from x 1000 to 1000 + width, rising 0.4 a tenth along y; a wall from (995, 0) away
  // from it: the end beside the face's first corner reaches 3000 when the face is narrow.
  const struct {
    int width;
    double area;
  } cases[] = {{10, 100 * (200 + 100) / 2.0}, {30, 100 * 100}, {40, 100 * 100}};
  for (const auto& c : cases) {
    Reset();
    Face({{1000, 0, 3000}, {1000 + c.width, 0, 3000}, {1000 + c.width, 2000, 3800}});
    Piece(1, 995, 0, 995, -1000);
    EXPECT_DOUBLE_EQ(Run(), c.area) << c.width;
  }
}

TEST_F(WallHeights, EndsUnderTwoFacesCutTheWallWhereItLeavesTheFirst) {
  // Two faces meeting at a ridge at y 1000 (3000), eaves at y 0 and 2000 (3800); 250 walls
  // across the ridge on one floor, each cut there into two pieces of 50 cm, from 160 to 200 cm
  // high. More pieces than the old table of 200 and, with the cuts, than the marks table.
  Face({{0, 0, 3800}, {30000, 0, 3800}, {30000, 1000, 3000}, {0, 1000, 3000}});
  Face({{0, 1000, 3000}, {30000, 1000, 3000}, {30000, 2000, 3800}, {0, 2000, 3800}});
  for (int k = 1; k <= 250; ++k) Piece(1, 100 * k, 500, 100 * k, 1500, 1, 0, 0);
  frame::FacePlanesStep(*W);
  const frame::FloorHeightWork H = FloorHeights(P, *W, 1);
  EXPECT_EQ(H.SegmentCount, 501);
  // Wall 1 ends at the ridge; its far half is piece 251 from the ridge on.
  EXPECT_EQ(H.SegmentWork(4, 1), 1000);
  EXPECT_EQ(H.SegmentWork(2, 251), 1000);
  EXPECT_EQ(H.SegmentWork(4, 251), 1500);
  EXPECT_EQ(H.SegmentWork(8, 1), 3400);
  EXPECT_EQ(H.SegmentWork(9, 1), 3000);
  EXPECT_EQ(H.SegmentWork(8, 251), 3000);
  EXPECT_EQ(H.SegmentWork(9, 251), 3400);
  EXPECT_DOUBLE_EQ(W->WallAreaSum, 250 * 2 * 50 * (160 + 200) / 2.0);
  // The step itself, which sizes the table from the floor's pieces.
  W->WallAreaSum = 0;
  frame::ExteriorWallHeights(P, *W);
  EXPECT_DOUBLE_EQ(W->WallAreaSum, 250 * 2 * 50 * (160 + 200) / 2.0);
  EXPECT_DOUBLE_EQ(W->FirstFloorWallLength, 250 * 100);
}

TEST_F(WallHeights, GableHouseWallsRiseToTheEavesAndTheGablesAreCutAtTheRidge) {
  ralvik_test::AddGableHouse(P);
  W = Storeys();
  TakeRoofLines(*W);
  W->FaceIndex = 1;
  frame::BuildRoofFaces(*W);
  W->NextFaceNumber = W->RoofPlanCounts(3);
  frame::FacePlanesStep(*W);
  const frame::FloorHeightWork H = FloorHeights(P, *W, 1);
  ShootWalls(*W, H, W->FloorSegmentCount(1), QStringLiteral("gable_house_walls"));
  // Floor level 5174 + 712, next level 3697 + 712; the faces pass 4409 over the long walls
  // and 4025 at the ridge. The east and west walls are cut at y 1960.
  ASSERT_EQ(H.SegmentCount, 7);
  const auto piece = [&](int s) {
    return std::array<int, 8>{H.SegmentWork(1, s), H.SegmentWork(2, s), H.SegmentWork(3, s), H.SegmentWork(4, s),
                              H.SegmentWork(6, s), H.SegmentWork(7, s), H.SegmentWork(8, s), H.SegmentWork(9, s)};
  };
  EXPECT_EQ(piece(1), (std::array<int, 8>{1000, 1000, 4840, 1000, 5886, 5886, 4409, 4409}));
  EXPECT_EQ(piece(2), (std::array<int, 8>{4840, 1000, 4840, 1960, 5886, 5886, 4409, 4025}));
  EXPECT_EQ(piece(3), (std::array<int, 8>{4840, 2920, 1000, 2920, 5886, 5886, 4409, 4409}));
  EXPECT_EQ(piece(4), (std::array<int, 8>{1000, 2920, 1000, 1960, 5886, 5886, 4409, 4025}));
  EXPECT_EQ(piece(5), (std::array<int, 8>{4840, 1960, 4840, 2920, 5886, 5886, 4025, 4409}));
  EXPECT_EQ(piece(6), (std::array<int, 8>{1000, 1960, 1000, 1000, 5886, 5886, 4025, 4409}));
  // Two long walls 728 cm long and 1477 tenths high, four gable pieces 182 cm long from 1477 to
  // 1861 tenths: about 638,050 cm².
  const double cm = 1820 / 9600.0;
  const double expected = 2 * (3840 * cm) * (1477 * cm) + 4 * (960 * cm) * ((1477 + 1861) * cm / 2);
  EXPECT_NEAR(W->WallAreaSum, expected, 1e-6);
  EXPECT_NEAR(W->WallAreaSum, 638050, 10);
}

TEST_F(WallHeights, GableHouseHeaderCarriesItsWallAreaWallLengthAndWindow) {
  ralvik_test::AddGableHouse(P);
  ralvik_test::WriteRoofPlan(P);
  ASSERT_TRUE(frame::GenerateRoofLines(P));
  const auto c = K7();
  // (638,045 cm² + 182 cm of hanging wall x 60 cm) / 10,000 - 4 m² of window = 60.897 m².
  EXPECT_EQ(common::RecordInt(c.header, 10), 609);
  EXPECT_EQ(common::RecordInt(c.header, 36), 609);
  // 2 x (728 + 364) cm round the house; the hanging wall is no piece.
  EXPECT_EQ(common::RecordInt(c.header, 12), 2184);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(common::RecordInt(c.header, 44 + k), k == 7 ? 1 : 0) << k;
}

}  // namespace
}  // namespace roof_lines_test
