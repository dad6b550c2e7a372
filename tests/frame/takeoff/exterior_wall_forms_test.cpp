// The exterior wall area (外壁面積) of houses whose walls meet the roof or the rooms differently
// along their length (tests/fixtures/roof_edge_houses.h), drawn as a newcomer draws them (whole
// under their openings, in pieces up to each opening, module by module in two orders) and
// turned: one figure, the one worked out here from the plan and the roof.
//
// A wall counts from the floor (or the roof below it) up to the floor above or the roof over it;
// a wall with a room on both sides is inner and does not count, stretch by stretch. The openings
// come off in whole m², made whole after each. Module 1820: a canvas unit is 1.8958 cm; heights
// below in cm.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/roof_edge_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

using authored_houses::House;

constexpr double kFormsCmPerUnit = 182.0 / 96;

struct WallAreaCase {
  const House* house;
  double area;  // m²
  int quarterTurns;
};

std::vector<WallAreaCase> WallAreaCases() {
  const double u = kFormsCmPerUnit;
  // The two-floor house over two lean-tos meeting in a hip at its south-east corner (eaves
  // walls 300 high, the lean-tos' tops 372.8 along the upper walls, the upper gable's ridge
  // 672.8 over the foundation, 72.8 over its eaves walls):
  // - floor 1: the outer walls 300 high where the upper walls stand on them (north and west, 0
  //   to 192) and under the lean-tos' feet (east and south, 288 each); north and west on from
  //   192 to 288 under a lean-to rising to its top at the upper wall's line: 336.4 on average;
  // - floor 2: the north gable wall on the ground floor's wall, 300 at its ends and 372.8 at the
  //   ridge (336.4 on average); the west wall 300; the east wall from the east lean-to's top up
  //   to the eaves, 227.2; the south gable wall from the lean-tos' tops, 227.2 at its ends and
  //   300 at the ridge: 263.6 on average, cut at the ridge whichever lean-to its ends stand on;
  // - openings: the ground floor's east window (1.638 m²: 2) and west door (1.82: 4), the upper
  //   south and west windows (6, 8).
  const double hippedCorner =
      ((960 * 300 + 192 * 336.4) * u + 192 * u * (336.4 + 300 + 227.2 + 263.6)) / 10000 - 8;
  // The one-floor boxes under their gable along x: the eaves walls 288 units, 300 high; the
  // gable walls 192 units, 300 and a triangle rising 72.8 to the ridge; a partition's stretch
  // between an eaves wall line and the ridge 336.4 on average.
  const double box = 2 * 288 * 300 + 2 * (192 * 300 + 96 * 72.8);
  // The veranda box: x 96 and x 192 beside the veranda, from the north wall to the ridge, the
  // rest of them between rooms; the windows 0.819 (1) and 1.638 m² (3).
  const double veranda = (box + 2 * 96 * 336.4) * u / 10000 - 3;
  // The partition x 96 beside the space without a room from the ridge to the south wall, the
  // rest of it between the 洋室 and the 台所; the windows 1.638 (2) and 0.819 m² (3).
  const double noRoom = (box + 96 * 336.4) * u / 10000 - 3;
  return {
      {&roof_edge_houses::kHippedLeanToCorner, hippedCorner, 4},
      {&roof_edge_houses::kVerandaBox, veranda, 2},
      {&roof_edge_houses::kPartitionBesideNoRoom, noRoom, 2},
  };
}

class ExteriorWallForms : public house_takeoff::HouseTakeoff, public ::testing::WithParamInterface<size_t> {};

TEST_P(ExteriorWallForms, EveryDrawingFormAndOrientationGivesTheAreaWorkedOut) {
  const WallAreaCase c = WallAreaCases()[GetParam()];
  const std::vector<authored_houses::WallForm>& forms = authored_houses::WallForms();
  for (size_t form = 0; form < forms.size(); ++form) {
    QString description = forms[form].draw(QString::fromUtf8(c.house->description));
    for (int quarter = 0; quarter < c.quarterTurns; ++quarter) {
      SCOPED_TRACE(testing::Message() << forms[form].name << ", turned " << 90 * quarter << " degrees");
      const QString name = QString::fromLatin1(c.house->name).left(4) + QString::number(form) + QString::number(quarter);
      QString text = description;
      text.replace(QRegularExpression(QStringLiteral("^project \\S+$"), QRegularExpression::MultilineOption),
                   QStringLiteral("project ") + name);
      const auto lines = house_takeoff::CategorySeven(TakeOff(text, name.toLatin1().constData()));
      // The roof-line file keeps the area to a tenth of a m².
      EXPECT_NEAR(house_takeoff::Quantity(lines, "外壁面積"), c.area, 0.1);
      description = authored_houses::Turned(description);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PartlyInnerOrUnderTwoRoofs, ExteriorWallForms,
                         ::testing::Range<size_t>(0, WallAreaCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                           return std::string(WallAreaCases()[i.param].house->name);
                         });

}  // namespace
