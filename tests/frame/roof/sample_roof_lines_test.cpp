// The sample house through a whole roof-line run, as the roof-framing plan's start makes it:
// the project copied from the built data, loaded for a new roof-framing plan, no KSIZE.K.
// With RALVIK_FRAME_SHOTS set to a folder, each floor's members over the face outlines are
// written there as roof_members_<floor>.png.
#include <gtest/gtest.h>

#include <QDir>

#include "common/files/drawing_records.h"
#include "common/files/project_index.h"
#include "frame/files/structural_files.h"
#include "platform/pixel_surface.h"
#include "tests/frame/roof/wall_steps_fixture.h"

namespace roof_lines_test {
namespace {

class SampleRoofLines : public WallStepsTest {
 protected:
  bool ChooseSample() { return ChooseSampleProject(); }
  // The face outlines as the run chains them.
  frame::RoofLinesWork Faces() { return FacesOfRoofPlan(); }
  void Shoot(const frame::RoofLinesWork& W, int floor) {
    ShootOverFaces(W, QStringLiteral("roof_members_%1.png").arg(floor), [&](platform::PixelSurface& s) {
      for (int m = 1; m < P.RoofFramingCount(floor); ++m) {
        const int kind = P.RoofFramingMembers(floor, 5, m);
        s.Line(P.RoofFramingMembers(floor, 1, m), P.RoofFramingMembers(floor, 2, m),
               P.RoofFramingMembers(floor, 3, m), P.RoofFramingMembers(floor, 4, m),
               kind == 1 ? platform::RGB(200, 0, 0) : platform::RGB(0, 0, 200));
      }
    });
  }
};

TEST_F(SampleRoofLines, TheSampleHouseGetsFourFacesItsRoofAreaAndItsFirstMembers) {
  if (!ChooseSample()) GTEST_SKIP() << "the sample project was not built";
  P.DrawingCode = 5;
  ASSERT_TRUE(frame::LoadStructuralDrawing(P));
  ASSERT_EQ(P.DrawingCode, 0);
  ASSERT_TRUE(frame::GenerateRoofLines(P));
  EXPECT_EQ(P.DrawingCode, 3);

  const frame::RoofLinesWork W = Faces();
  std::vector<int> vertices;
  for (int f = 1; f < W.NextFaceNumber; ++f) vertices.push_back(W.RoofFaceVertexCount(f));
  EXPECT_EQ(vertices, (std::vector<int>{4, 4, 3, 3}));
  // 9.1 x 7.28 m in plan, every face at a rise of 0.4: x sqrt(1.16).
  const int16_t area = common::RecordInt(K7().header, 9);
  EXPECT_EQ(area, 714);  // 71.3506 m²
  // Floor 1: 24 edge beams of its rooms and 20 of the rooms above, 3 cross beams (the one
  // under room 13 on its far side), 49 joists at 158; floor 2: its 20 edge beams.
  EXPECT_EQ(P.RoofFramingCount(1), 97);
  EXPECT_EQ(P.RoofFramingCount(2), 21);
  EXPECT_EQ(P.RoofFramingCount(3), 1);
  int beams = 0, joists = 0;
  for (int m = 1; m < P.RoofFramingCount(1); ++m) {
    if (P.RoofFramingMembers(1, 5, m) == 1) ++beams;
    if (P.RoofFramingMembers(1, 5, m) == 4) ++joists;
  }
  EXPECT_EQ(beams, 47);
  EXPECT_EQ(joists, 49);
  Shoot(W, 1);
  Shoot(W, 2);
}

// Both floors have the same outline, so every outer piece of floor 2 stands on floor 1 and every
// one of floor 1 is covered. The sample draws its walls in pieces between the junctions and
// runs each outer wall through its openings, so the openings are part of their walls and no
// pieces of their own: each floor has the 2 x (384 + 288) = 1344 units = 2548 cm of its walls.
// Levels: floor 1 at 5886, floor 2 at 4304, the girder of floor 2 at 2721, where the faces (0.4
// down from the ridge at 2145 to the eaves at 2913, 480 outside the walls) pass over the walls:
// 1582 tenths (299.925 cm) on floor 1, 1583 (300.110 cm) on floor 2. Openings: 20 m² (3 + 3 +
// 1 + 3 + 2 on floor 1, 3 + 3 + 2 on floor 2, each sum made whole), taken off once; so
// (764,208.9 + 764,681.4) / 10,000 - 20 = 132.889 m².
TEST_F(SampleRoofLines, TheSampleHouseWallsStandOnEachOtherUnderTheHippedRoof) {
  if (!ChooseSample()) GTEST_SKIP() << "the sample project was not built";
  P.DrawingCode = 5;
  ASSERT_TRUE(frame::LoadStructuralDrawing(P));
  auto W = Storeys();
  for (int f = 1; f <= 2; ++f) {
    for (const MarkedPiece& p : Pieces(*W, f)) {
      EXPECT_EQ(p.below, f == 2 ? 1 : 0) << f << " " << p;
      EXPECT_EQ(p.above, f == 1 ? 1 : 0) << f << " " << p;
    }
  }
  const frame::RoofLinesWork faces = Faces();
  W->RoofFaces = faces.RoofFaces;
  W->RoofFaceVertexCount = faces.RoofFaceVertexCount;
  W->NextFaceNumber = faces.NextFaceNumber;
  frame::FacePlanesStep(*W);
  const double cm = 1820 / 9600.0;
  const double floorArea[3] = {0, 2548 * 1582 * cm, 2548 * 1583 * cm};
  for (int f = 1; f <= 2; ++f) {
    const double before = W->WallAreaSum;
    const frame::FloorHeightWork H = FloorHeights(P, *W, f);
    EXPECT_EQ(H.SegmentCount, W->FloorSegmentCount(f)) << "no cuts on floor " << f;
    EXPECT_NEAR(W->WallAreaSum - before, floorArea[f], 1e-6) << f;
    ShootWalls(*W, H, W->FloorSegmentCount(f), QStringLiteral("sample_walls_%1").arg(f));
  }

  for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
  P.DrawingCode = 5;
  ASSERT_TRUE(frame::LoadStructuralDrawing(P));
  ASSERT_TRUE(frame::GenerateRoofLines(P));
  const auto c = K7();
  EXPECT_EQ(common::RecordInt(c.header, 12), 2548);
  EXPECT_EQ(common::RecordInt(c.header, 10), 1329);
  EXPECT_EQ(common::RecordInt(c.header, 36), 1329);
  const int classes[9] = {0, 1, 0, 6, 0, 0, 0, 0, 0};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(common::RecordInt(c.header, 44 + k), classes[k - 1]) << k;
}

}  // namespace
}  // namespace roof_lines_test
