// The roof-line file and the abutment take-off of the one-floor L whose wing's lower shed rises to
// the main block's wall under the main shed's overhang (tests/fixtures/roof_edge_houses.h): the
// wing's top edge abuts the wall where the wall stands, from x 0 to 120 (the wall between the
// rooms, then the main block's south wall on past the wing), and past the wall's west end (x -24
// to 0) it is the shed's top edge, finished as a verge; so also when the wing is 192 deep and its
// top edge stands 3492 mm over the floor, above the floor's girders, where no floor above stands
// beside it. Each house as described, up and left of the origin and at the lower right of the
// canvas, each as described and turned a quarter.
//
// Heights in mm over the foundation, module 1820 (18.958 mm a unit): the main shed 3000 over
// the north wall, its eaves 455 mm (24) out 0.4 x 455 lower (2818), its top edge at y 216 0.4 x
// 216 units higher (4638), verges along x -24 and 312, the top edge a verge (nothing beyond);
// the wing's shed 2400 over its south wall, its eaves 0.3 x 455 lower (2263.5), its top edge at y
// 192 0.3 x 96 units (2946) or 0.3 x 192 (3492) higher. Take-off: the abutment 120 units, 227.5
// cm (壁のし瓦 and 水切板金 2.2 m); the gutter along the main eaves (336 units) and the wing's
// (144), 9.10 m.
#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/roof_edge_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

using house_takeoff::WorkedRoofLine;

constexpr double kWingCmPerUnit = 182.0 / 96;

struct WingCase {
  const authored_houses::House* house;
  double wingEaves, wingTop;  // y of the wing's eaves; the height of its top edge (mm)
  int depth;                  // the largest y of the floor's walls, which a quarter turn turns about
};

void PrintTo(const WingCase& c, std::ostream* os) { *os << c.house->name; }

class WingTopEdgeTakeoff : public house_takeoff::HouseTakeoff, public ::testing::WithParamInterface<WingCase> {};

TEST_P(WingTopEdgeTakeoff, TheTopEdgeAbutsTheWallWhereItStandsAndIsAVergePastItsEnd) {
  const WingCase c = GetParam();
  constexpr int kEaves = 1, kVerge = 2, kAbutment = 6;
  const double e = c.wingEaves, top = c.wingTop;
  const std::vector<WorkedRoofLine> edges{
      {kEaves, -24, -24, 2818, 312, -24, 2818},  {kVerge, -24, -24, 2818, -24, 216, 4638},
      {kVerge, 312, -24, 2818, 312, 216, 4638},  {kVerge, -24, 216, 4638, 312, 216, 4638},
      {kVerge, -24, 192, top, 0, 192, top},      {kAbutment, 0, 192, top, 120, 192, top},
      {kVerge, -24, 192, top, -24, e, 2263.5},   {kVerge, 120, 192, top, 120, e, 2263.5},
      {kEaves, -24, e, 2263.5, 120, e, 2263.5},
  };
  int n = 0;
  for (const house_takeoff::CanvasPlace& place : house_takeoff::CanvasPlaces()) {
    for (const bool turned : {false, true}) {
      SCOPED_TRACE(testing::Message() << place.name << (turned ? ", turned" : ""));
      const QString name = QString::fromLatin1(c.house->name).left(4) + QString::number(n++);
      const QString drawn = house_takeoff::Placed(QString::fromUtf8(c.house->description), place, turned, name);
      const std::vector<WorkedRoofLine> placed = house_takeoff::PlacedLines(edges, place, turned, c.depth);
      const std::vector<house_takeoff::ResultLine> lines =
          house_takeoff::CategorySeven(TakeOff(drawn, name.toLatin1().constData()));
      house_takeoff::ExpectSameRoofEntries(
          house_takeoff::RoofEntriesOf(RoofLines(name.toLatin1().constData()), {1, 2, 3, 4, 5, 6, 7}),
          house_takeoff::WorkedRoofEntries(placed));
      EXPECT_NEAR(house_takeoff::Quantity(lines, "壁のし瓦"), house_takeoff::CutToTenth(120 * kWingCmPerUnit), 1e-9);
      EXPECT_NEAR(house_takeoff::Quantity(lines, "水切板金"), house_takeoff::CutToTenth(120 * kWingCmPerUnit), 1e-9);
      EXPECT_NEAR(house_takeoff::Quantity(lines, "軒樋"), house_takeoff::CutToTenth(480 * kWingCmPerUnit), 1e-9);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LowAndHigh, WingTopEdgeTakeoff,
                         ::testing::Values(WingCase{&roof_edge_houses::kWingUnderOverhang, 312, 2946, 288},
                                           WingCase{&roof_edge_houses::kDeepWingUnderOverhang, 408, 3492, 384}),
                         [](const ::testing::TestParamInfo<WingCase>& i) { return std::string(i.param.house->name); });

}  // namespace
