// The porch and veranda edges the set-up adds to a floor are counted against the floor's share
// of 1500 elements on the plan as drawn, not on the pieces the walls are read in.
//
// The house: the one-floor gable house (0..432 x 0..288, module 1820, foundation 500 mm) as one
// of three floors, with a veranda (48..240) and a porch (336..432) in front of its south wall,
// both to y 336. Their edges stand out from the south wall, so by hand, in tenths (the floor
// line 6150 - 500 x 960 / 1820 = 5886.26):
//   - the veranda, a waist wall, draws its coping 20 under its top, FloorLine - 528 + 20 = 5378,
//     along its front edge: 1920 long on face 1 (south); its side edges, 480 long, on face 2
//     (west: the nearest one) and on face 4 (east), where it stands above the porch;
//   - the porch draws a band from 6050 to 6150 (its foot on the ground) along its front edge,
//     960 long on face 1, and along its east edge, 480 long on face 4; from the west the veranda
//     in front of it hides it;
//   - from the north (face 3) the house hides both.
// The same house padded with what the set-up clears as inside the house (a wall through the
// 洋室 drawn whole under 100 doors, columns in the rooms) up to 470 elements as drawn, 30 under
// the floor's share of 500; its walls in pieces add 100 more. Its faces are those of the house
// without the padding.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/elevation/house_faces.h"

namespace elevation_test {
namespace {

using FourFaces = std::array<std::vector<joined_lines::Segment>, 4>;

QString PorchHouse() {
  QString house = QString::fromUtf8(authored_houses::kGableOneFloor.description);
  house.replace(QStringLiteral("roof 3000"),
                QStringLiteral("room 18 48 288 240 336\nroom 6 336 288 432 336\nroof 3000"));
  return house;
}

// The length of the level lines of the face at height y.
double LevelLength(const std::vector<joined_lines::Segment>& face, double y) {
  double length = 0;
  for (const auto& s : face)
    if (std::abs(s.y1 - y) < 1 && std::abs(s.y2 - y) < 1) length += std::abs(s.x2 - s.x1);
  return length;
}

class PorchBudget : public HouseFacesTest {};

TEST_F(PorchBudget, ThePorchAndVerandaOfAFloorWhoseWallsArePiecesPastItsShare) {
  const auto threeFloors = [](plan::PlanProgram& P) { P.BuildingSettings(9) = 3; };
  const FourFaces plain = Faces(PorchHouse(), threeFloors);
  const FourFaces padded = Faces(PorchHouse(), [&](plan::PlanProgram& P) {
    threeFloors(P);
    // A wall through the 洋室 (x 2000..4200 at y 1440) under 100 doors 10 wide.
    ralvik_test::AddWall(P, 1, 2000, 1440, 4200, 1440);
    for (int k = 0; k < 100; ++k)
      ralvik_test::AddOpening(P, 1, common::kSwingDoor, 2010 + 21 * k, 1440, 2020 + 21 * k, 1440,
                              1, 2000, 2000);
    // Columns in the 和室 up to 470 elements.
    for (int k = 0; P.PlanElementCount(1, 1) <= 470; ++k)
      ralvik_test::AddColumn(P, 1, 200 + 60 * (k % 25), 200 + 60 * (k / 25));
    EXPECT_EQ(P.PlanElementCount(1, 1), 471);
  });
  const double coping = 5378, band = 6050;
  const double want[4][2] = {{1920, 960}, {480, 0}, {0, 0}, {480, 480}};
  for (int f = 0; f < 4; ++f) {
    SCOPED_TRACE(f + 1);
    EXPECT_EQ(LevelLength(plain[f], coping), want[f][0]);
    EXPECT_EQ(LevelLength(plain[f], band), want[f][1]);
    for (const auto& d : joined_lines::Differences(plain[f], padded[f], 1, "plain", "padded"))
      ADD_FAILURE() << d;
  }
}

}  // namespace
}  // namespace elevation_test
