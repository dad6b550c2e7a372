// The sample house through a whole roof-line run, as the roof-framing plan's start makes it:
// the project copied from the built data, loaded for a new roof-framing plan, no KSIZE.K.
// With RALVIK_FRAME_SHOTS set to a folder, each floor's members over the face outlines are
// written there as roof_members_<floor>.png.
#include <gtest/gtest.h>

#include <QDir>

#include "common/drawing_records.h"
#include "common/project_index.h"
#include "frame/files/structural_files.h"
#include "platform/pixel_surface.h"
#include "tests/frame/roof/roof_lines_fixture.h"

namespace roof_lines_test {
namespace {

class SampleRoofLines : public RoofLinesTest {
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

}  // namespace
}  // namespace roof_lines_test
