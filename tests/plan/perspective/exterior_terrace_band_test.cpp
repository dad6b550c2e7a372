// The exterior perspective draws a terrace's 垂壁 standing with no wall under it (a band from the
// storey's top down 450, terrace_band_houses.h): its foot, its free ends and the post it ends at,
// whether or not the roof's tile lines are shown. The 垂壁's foot carried the tile lines' mark
// wherever no room lay beside it, and the view left it out with them while its face still hid the
// windows and the corner behind it. Each picture is held against the closed house's own edges
// with the bands and posts (house_outlines::BandEdges) seen by exact rays, and against what the
// closed house hides; every way the walls are drawn, moved left of and above the origin and to
// the lower right, and turned a quarter.
#include <QString>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/fixtures/terrace_band_houses.h"
#include "tests/plan/perspective/house_edges_fixture.h"

namespace house_edges_test {
namespace {

const ClosedAtOrigin kTraced{{}, {}, true};

// Eyes on the L's terrace (its south-east corner): from the south-west, the south-east, the
// north-east and the east-south-east (case 111's four).
const std::vector<Eye> kOnTheL{{45, 20, 60}, {315, 20, 60}, {225, 20, 60}, {300, 20, 60}};
// Eyes on the U's terrace (its mouth to the south): from the south-west, south-east, south and
// south-south-west, low and higher.
const std::vector<Eye> kOnTheU{{45, 20, 60}, {315, 20, 60}, {360, 20, 60}, {30, 25, 60}};

class TerraceBandTest : public HouseEdgesTest {
 protected:
  // `text` every way its walls are drawn and put, without the tile lines; drawn whole at the
  // origin, with them too.
  void ExpectTheBand(const QString& text, const std::vector<Eye>& eyes) {
    tileLines = false;
    ExpectEveryEdge(text, kTraced, eyes);
    SCOPED_TRACE("with the tile lines");
    tileLines = true;
    Open(text, kAtTheOrigin, kTraced);
    for (const Eye& eye : eyes)
      for (const std::string& wrong : Wrong(eye, Look(eye))) ADD_FAILURE() << wrong;
  }

  // The model's segments from plan point (x1, y1) to (x2, y2) at height value z: their attribute.
  std::vector<int> LevelSegments(int x1, int y1, int x2, int y2, int z) {
    std::vector<int> out;
    for (int s = 1; s < P.ViewSettings(1, 1); ++s)
      if (P.PlanLines(1, 1, s) == x1 && P.PlanLines(2, 1, s) == y1 && P.PlanLines(3, 1, s) == z &&
          P.PlanLines(4, 1, s) == x2 && P.PlanLines(5, 1, s) == y2 && P.PlanLines(6, 1, s) == z)
        out.push_back(P.PlanLines(7, 1, s));
    return out;
  }
};

// Case 111's house: the block's two floors under a hip, the wing's terrace in the L's corner
// with a 垂壁 from the block's corner and one from the wing's corner to the free post. Without
// the tile lines the bands' foot was left out at every eye: 786, 1280, 534 and 1093 tenths at
// 45:20:60, 315:20:60, 225:20:60 and 300:20:60, in every form and place.
TEST_F(TerraceBandTest, ATerraceInTheCornerOfATwoFloorL) {
  const QString text = QString::fromUtf8(terrace_band_houses::kTwoFloorLTerrace.description);
  ExpectTheBand(text, kOnTheL);
  // The feet by hand: 450 under the storey's top (4304 + 450 = 4754), in by the wall's half
  // thickness (28) at each end, band edges with no outside side (no room beside them).
  Open(text, kAtTheOrigin, kTraced);
  Look(kOnTheL[0]);
  EXPECT_EQ(LevelSegments(2428, 2880, 3812, 2880, 4754), std::vector<int>{100});
  EXPECT_EQ(LevelSegments(3840, 1948, 3840, 2852, 4754), std::vector<int>{100});
}

// One floor on an L, the terrace in its corner, under a hip, a gable and a shed.
TEST_F(TerraceBandTest, ATerraceInTheCornerOfAnL) {
  for (const char roof : {'H', 'G', 'S'}) {
    SCOPED_TRACE(std::string("roof ") + roof);
    ExpectTheBand(terrace_band_houses::TerraceL(roof), kOnTheL);
  }
}

// One floor on a U, the terrace in its mouth, the 垂壁 between the two wings' wall ends, under a
// hip, a gable and a shed.
TEST_F(TerraceBandTest, ATerraceInTheMouthOfAU) {
  for (const char roof : {'H', 'G', 'S'}) {
    SCOPED_TRACE(std::string("roof ") + roof);
    ExpectTheBand(terrace_band_houses::TerraceU(roof), kOnTheU);
  }
}

}  // namespace
}  // namespace house_edges_test
