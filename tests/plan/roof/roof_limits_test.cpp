// The roof tables' capacities: the face check, the 500 roof lines and the 1499 tile lines,
// each refused with the capacity message, keeping what was stored before.
#include <gtest/gtest.h>

#include "tests/plan/roof/roof_fixture.h"

namespace ralvik_test {
namespace {

using plan::kFlatRoofTool;
using plan::kRoofEavesReference;

class RoofLimits : public RoofModeTest {
 protected:
  // A face of `edges` edges (9 or 10): the eaves along the bottom and a zigzag on top.
  void ZigzagFace(int edges) {
    if (edges == 10) {
      Face(kRoofEavesReference,
           {{100, 148},
            {196, 148},
            {196, 100},
            {184, 110},
            {172, 100},
            {160, 110},
            {148, 100},
            {136, 110},
            {124, 100},
            {100, 100},
            {100, 148}},
           {150, 148});
    } else {
      Face(kRoofEavesReference,
           {{100, 148},
            {196, 148},
            {196, 100},
            {184, 110},
            {172, 100},
            {160, 110},
            {148, 100},
            {124, 100},
            {100, 100},
            {100, 148}},
           {150, 148});
    }
  }
};

TEST_F(RoofLimits, FaceCheckCountsTheLinesOfTheWholeFace) {
  P.RoofCounts(1, 1, 1) = 291;
  ExpectFullMessage();
  ZigzagFace(10);
  EXPECT_EQ(Counts(), (std::array<int, 3>{291, 1, 1}));
  EXPECT_EQ(ui.beeps(), 4);  // outline, corners, eaves, refusal

  ZigzagFace(9);
  EXPECT_EQ(P.RoofCounts(1, 1, 1), 300);
  EXPECT_EQ(P.RoofCounts(1, 1, 3), 2);
}

TEST_F(RoofLimits, HundredFacesAtMost) {
  P.RoofCounts(1, 1, 3) = 100;
  Face(kRoofEavesReference, Rectangle(), {150, 148});
  EXPECT_EQ(P.RoofCounts(1, 1, 3), 101);
  ExpectFullMessage();
  Face(kRoofEavesReference, Rectangle(), {150, 148});
  EXPECT_EQ(Counts(), (std::array<int, 3>{5, 10, 101}));
  // The flat roof has no face check.
  Face(kFlatRoofTool, Rectangle());
  EXPECT_EQ(Counts(), (std::array<int, 3>{9, 10, 102}));
}

// Line 500 is stored, 501 refused; the face keeps its number, so the next face gets its own.
TEST_F(RoofLimits, FiveHundredRoofLines) {
  P.RoofCounts(1, 1, 1) = 498;
  P.RoofCounts(1, 1, 3) = 7;
  ExpectFullMessage();
  Face(kFlatRoofTool, Rectangle());
  EXPECT_EQ(Counts(), (std::array<int, 3>{501, 1, 8}));
  EXPECT_EQ(P.RoofLines(1, 7, 500), 701);
  EXPECT_EQ(ui.boxes().size(), 1u);
}

TEST_F(RoofLimits, TileLinesStopAt1499AndTheFaceKeepsItsNumber) {
  P.RoofCounts(1, 1, 2) = 1495;
  ExpectFullMessage();
  Face(kRoofEavesReference, Rectangle(), {150, 148});
  EXPECT_EQ(Counts(), (std::array<int, 3>{5, 1500, 2}));
  EXPECT_EQ(P.RoofTileLines(1, 1, 1499), 1480);  // the fifth of nine
  EXPECT_EQ(P.RoofTileLines(1, 7, 1499), 1);
  EXPECT_EQ(P.RoofTileLines(1, 7, 1500), 0);
  // The command ended in the middle of the face: the canvas waits for a new outline.
  EXPECT_EQ(P.ToolPhase, common::kPolygon);
}

}  // namespace
}  // namespace ralvik_test
