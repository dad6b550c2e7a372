// The kinds the roof plan gives the lines of a roof whose eaves stand over a bay without a roof
// of its own (tests/fixtures/roof_edge_houses.h): the bay's room lies beside the eaves' middle,
// under the eaves' own roof, and the eaves stand out beyond it (the fascia 455 mm out of the
// house's wall, the bay 12 to 24 units deep), or the bay reaches out past them (36 and 48 units
// deep), its room on both sides of them: no wall rises past them, so they stay eaves, with the
// bay's room a 洋室, a 出窓 or no room of its own. Each house as described, two modules further
// right and one further down, up and left of the origin, at the lower right of the canvas and
// turned a quarter: the same kinds on the same lines.
//
// The main roofs lie on girder 3000: the eaves 0.4 x 24 units (182 mm) below it, 3318 mm above
// the ground, on floor 1 (1000 to 3500 mm), where rooms are looked for beside them; the ridges,
// the hips' upper ends and the verges' middles lie above 3500 mm.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/shell/program.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/roof_edge_houses.h"
#include "tests/support/scripted_ui_fixture.h"

namespace ralvik_test {
namespace {

constexpr int kBayEaves = common::kEavesFascia, kBayVerge = common::kVerge, kBayRidge = common::kRidge,
              kBayHip = common::kHip;

// A roof line in canvas units and its kind.
struct BayLine {
  double x1, y1, x2, y2;
  int kind;
};

// A line in tenths, its ends in the table's order (x, then y), and its kind.
using StoredLine = std::array<int, 5>;

StoredLine InTableOrder(double x1, double y1, double x2, double y2, int kind) {
  std::array<int, 4> e{int(x1 * 10), int(y1 * 10), int(x2 * 10), int(y2 * 10)};
  if (e[0] > e[2] || (e[0] == e[2] && e[1] > e[3])) e = {e[2], e[3], e[0], e[1]};
  return {e[0], e[1], e[2], e[3], kind};
}

struct BayHouse {
  const char* name;
  QString (*describe)(int depth, int bayRoomCode);
  double groundDepth;  // the largest y of a wall on floor 1, which a quarter turn turns about
  std::vector<BayLine> lines;
};

const std::vector<BayHouse>& BayHouses() {
  static const std::vector<BayHouse> houses{
      // The gable: two faces, each with its eaves, its two verges and the ridge.
      {"gable",
       roof_edge_houses::GableBayUnderEaves,
       192,
       {{-24, -24, 216, -24, kBayEaves},
        {216, -24, 216, 96, kBayVerge},
        {-24, 96, 216, 96, kBayRidge},
        {-24, -24, -24, 96, kBayVerge},
        {-24, 96, 216, 96, kBayRidge},
        {216, 96, 216, 216, kBayVerge},
        {-24, 216, 216, 216, kBayEaves},
        {-24, 96, -24, 216, kBayVerge}}},
      // The hip roof: the long faces with their eaves, hips and the ridge, the end faces with
      // their eaves and hips; every hip rises at 45 degrees in plan from a convex eaves corner.
      {"hip",
       roof_edge_houses::HipBayUnderEaves,
       288,
       {{-24, 312, 456, 312, kBayEaves},
        {288, 144, 456, 312, kBayHip},
        {144, 144, 288, 144, kBayRidge},
        {-24, 312, 144, 144, kBayHip},
        {-24, -24, 456, -24, kBayEaves},
        {288, 144, 456, -24, kBayHip},
        {144, 144, 288, 144, kBayRidge},
        {-24, -24, 144, 144, kBayHip},
        {-24, -24, 144, 144, kBayHip},
        {-24, 312, 144, 144, kBayHip},
        {-24, -24, -24, 312, kBayEaves},
        {456, -24, 456, 312, kBayEaves},
        {288, 144, 456, 312, kBayHip},
        {288, 144, 456, -24, kBayHip}}},
  };
  return houses;
}

struct BayWay {
  const char* name;
  QString (*draw)(const QString&);
  void (*map)(double& x, double& y, double groundDepth);
};

const BayWay kBayWays[] = {
    {"as described", [](const QString& d) { return d; }, [](double&, double&, double) {}},
    {"moved", [](const QString& d) { return authored_houses::Moved(d, 2, 1); },
     [](double& x, double& y, double) {
       x += 192;
       y += 96;
     }},
    {"up left", [](const QString& d) { return authored_houses::Moved(d, -12, -10); },
     [](double& x, double& y, double) {
       x -= 1152;
       y -= 960;
     }},
    {"lower right", [](const QString& d) { return authored_houses::Moved(d, 14, 12); },
     [](double& x, double& y, double) {
       x += 1344;
       y += 1152;
     }},
    {"turned", authored_houses::Turned,
     [](double& x, double& y, double groundDepth) {
       const double turnedX = groundDepth - y;
       y = x;
       x = turnedX;
     }},
};

class BayUnderEavesKinds : public ScriptedUiTest {};

TEST_F(BayUnderEavesKinds, TheEavesOverABayUnderTheirOwnRoofStayEaves) {
  for (const BayHouse& house : BayHouses()) {
    for (const int depth : {12, 16, 18, 20, 24, 36, 48}) {
      for (const int code : {3, 19, 0}) {
        for (const BayWay& way : kBayWays) {
          SCOPED_TRACE(testing::Message() << house.name << ", the bay " << depth << " deep, room code " << code << ", "
                                          << way.name);
          QTemporaryDir dir;
          plan::PlanProgram P{ui};
          QString error;
          ASSERT_TRUE(authored_houses::Describe(P, way.draw(house.describe(depth, code)), dir.path() + "/", &error))
              << error.toStdString();
          std::vector<StoredLine> stored, expected;
          const auto& R = P.RoofLines;
          for (int i = 1; i < P.RoofCounts(1, 1, 1); ++i)
            if (R(1, 7, i) != 0)
              stored.push_back(InTableOrder(R(1, 1, i) / 10.0, R(1, 2, i) / 10.0, R(1, 4, i) / 10.0,
                                            R(1, 5, i) / 10.0, R(1, 7, i) % 100));
          for (BayLine l : house.lines) {
            way.map(l.x1, l.y1, house.groundDepth);
            way.map(l.x2, l.y2, house.groundDepth);
            expected.push_back(InTableOrder(l.x1, l.y1, l.x2, l.y2, l.kind));
          }
          std::sort(stored.begin(), stored.end());
          std::sort(expected.begin(), expected.end());
          EXPECT_EQ(stored, expected);
        }
      }
    }
  }
}

}  // namespace
}  // namespace ralvik_test
