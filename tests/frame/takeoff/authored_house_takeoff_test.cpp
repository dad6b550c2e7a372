// The take-off of the small authored houses of every common roof (tests/fixtures/
// authored_houses.h), each drawn and saved as RalvikPlan saves it, its roof-framing plan made
// new in RalvikFrame (保存して作図終了) and "数量自動集計" run through the menu: the exterior
// wall area and the perimeter lines, the ridge, hip and valley members and coverings, the roof
// struts and the rafter spacing against values worked out here from each house's geometry.
//
// Every house stands on a 500 mm foundation with its floors 3000 mm apart; a roof is 4 寸
// (0.4) and meets its girder height over the wall line below its eaves, so an eaves wall is
// 3000 mm high and a wall under a slope rises by 0.4 of its run from that line. Canvas units:
// 96 to the module (1820 mm unless said), so a unit is 18.958 mm and a tenth of one 1.8958 mm.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "common/files/drawing_records.h"
#include "frame/files/structural_files.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/roof/roof_lines.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/takeoff/fork_ygsu.h"
#include "frame/takeoff/takeoff_files.h"
#include "frame/takeoff/takeoff_windows.h"
#include "plan/shell/program.h"
#include "platform/text_codec.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/roof_edge_houses.h"
#include "tests/frame/shell/frame_fixture.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"
#include "tests/support/temp_folder_test.h"

namespace {

using authored_houses::House;
using namespace house_takeoff;

// A roof face as the house describes it: its outline in canvas units and the click on its
// eaves line.
struct DescribedFace {
  std::vector<std::pair<double, double>> outline;
  double eavesX = 0, eavesY = 0;
};

std::vector<DescribedFace> FacesOf(const QString& description) {
  std::vector<DescribedFace> faces;
  for (const QString& line : description.split('\n')) {
    const QStringList w = line.split(' ', Qt::SkipEmptyParts);
    if (w.isEmpty() || w[0] != "roofface") continue;
    DescribedFace f;
    for (int i = 1; i + 1 < w.size() - 2; i += 2) f.outline.emplace_back(w[i].toDouble(), w[i + 1].toDouble());
    f.outline.pop_back();  // closed on its first point
    f.eavesX = w[w.size() - 2].toDouble();
    f.eavesY = w[w.size() - 1].toDouble();
    faces.push_back(f);
  }
  return faces;
}

// Even-odd test of a point against an outline.
bool InOutline(const std::vector<std::pair<double, double>>& o, double x, double y) {
  bool inside = false;
  for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
    const auto [xi, yi] = o[i];
    const auto [xj, yj] = o[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// What one house should give, worked out from its geometry.
struct Expected {
  const House* house;
  int moduleMm;
  // The walls' area less the openings' (each opening once), m²; the floor-1 walls' length, cm.
  double wallArea;
  double perimeterCm;
  // Member piece lines ("stock m × count") and coverings (m, -1: no line).
  const char* ridgeBeams;
  double ridgeTiles;
  const char* hipRafters;
  double hipCovers;
  const char* valleyRafters;
  double valleyFlashing;
  // The wall abutment (壁のし瓦, m; -1: no line).
  double wallAbutment;
  // The struts: their lengths added up (cm) and the piece lines.
  double strutTotalCm;
  const char* struts;
  // Every strut point within the floor's walls (x0, y0, x1, y1 in canvas units).
  double wallsX0, wallsY0, wallsX1, wallsY1;
};

// Strut points: `points` struts under lines `riseMm` above the wall line's height, each 12 cm
// more for its joints.
double Struts(int points, double riseMm) { return points * (riseMm / 10 + 12); }

// Rises above the girder level (mm) at 1820: 0.4 of a run of 910 (half a module), 1820, 2730.
constexpr double kRise910 = 364, kRise1820 = 728, kRise2730 = 1092;

// The walls of one storey (cm²) under a gable over 432 × 288 units (8190 × 5460): eaves walls
// 3000 high, the two gable walls rising 0.4 x 2730 to the ridge at their middle.
double GableStorey(double cmPerUnit) {
  const double rise = 0.4 * 144 * cmPerUnit;
  return 2 * 432 * cmPerUnit * 300 + 2 * 288 * cmPerUnit * (300 + 300 + rise) / 2;
}

std::vector<Expected> Houses() {
  using namespace authored_houses;
  const double u = 1820 / 960.0;  // cm a unit
  // The outline of 432 × 288 units: 2 × (8.19 + 5.46) = 27.30 m.
  const double box = 2 * (432 + 288) * u;
  // Opening areas, each in whole m² (widths 1.82 and 0.91 m): a floor of four 1.82 × 1.8
  // windows (3.276: 3 each), a 1.82 × 0.9 window (1.638: 2) and a 0.91 × 2.0 door (1.82: 2)
  // gives 16; the upper floor's four more 28.
  const double groundOpenings = 16, bothOpenings = 28;
  // The shed: the north wall meets the face 0.4 × 5460 higher than the south wall.
  const double shedStorey = 432 * u * 300 + 432 * u * (300 + 0.4 * 288 * u) + 2 * 288 * u * (300 + 300 + 0.4 * 288 * u) / 2;
  // The L-house: flat walls north (432), south of the main block (240), the wing's east (192)
  // and the west wall beside the wing (192); the main gable's end walls (west and east, 288
  // each, rising 0.4 × 144 units to the ridge); the wing's gable end (192, rising 0.4 × 96).
  // Openings: 3, 6, 9, 10.638 → 11, 14, 15.638 → 16, 17.82 → 18.
  const auto lHouse = [](double cmPerUnit) {
    const double mainGable = 288 * cmPerUnit * (300 + 300 + 0.4 * 144 * cmPerUnit) / 2;
    const double wingGable = 192 * cmPerUnit * (300 + 300 + 0.4 * 96 * cmPerUnit) / 2;
    return (1056 * cmPerUnit * 300 + 2 * mainGable + wingGable) / 10000 - 18;
  };
  // The lean-to house: the ground floor 432 × 384 with the upper floor over its north 288; the
  // ground floor's walls 3000 high but where the lean-to's verges rise over them (96 units each
  // side, from 3000 to 0.4 × 1820 higher); the upper floor's south wall starts on the lean-to's
  // high edge (0.4 × 1820 up), the rest of it under its gable as above. Openings: 3, 6, 9, 11 on
  // the ground floor, 14, 17 upstairs.
  const double leanToGround = (2 * 432 + 2 * 288) * u * 300 + 2 * 96 * u * (300 + 300 + kRise1820 / 10) / 2;
  const double leanToUpper = GableStorey(u) - 432 * u * kRise1820 / 10;
  // The L-house on a module of 1910 mm with its eaves half a module (955 mm) out.
  const double u1910 = 1910 / 960.0;
  return {
      // Gable on two floors: 81.9 + 87.862 - 28 = 141.762 m². Ridge 528 units = 1001 cm, cut
      // with 2 × 20 allowance as 1041 = 2 × 4 m + 1 × 3 m. Struts: the four purlins and the
      // ridge beam, each inset 910 at the verges to run 0..432, take 6 struts every module:
      // 12 under the purlins 910 in from the eaves walls, 12 under those 1820 in, 6 under the
      // ridge; 2325.6 cm = 5 × 4 m + 325 → 6 × 4 m.
      {&kGableTwoFloors, 1820, (box * 300 + GableStorey(u)) / 10000 - bothOpenings, box, "4m×2 3m×1", 10.0, "", -1,
       "", -1, -1, Struts(12, kRise910) + Struts(12, kRise1820) + Struts(6, kRise2730), "4m×6", 0, 0, 432, 288},
      {&kGableOneFloor, 1820, GableStorey(u) / 10000 - groundOpenings, box, "4m×2 3m×1", 10.0, "", -1, "", -1, -1,
       Struts(12, kRise910) + Struts(12, kRise1820) + Struts(6, kRise2730), "4m×6", 0, 0, 432, 288},
      // Shed: no ridge beam, no ridge tile; six purlins 910 apart up the face, the last one
      // over the north wall, 6 struts each: 5018.4 cm = 12 × 4 m + 218 → 1 × 3 m.
      {&kShed, 1820, shedStorey / 10000 - groundOpenings, box, "", -1, "", -1, "", -1, -1,
       Struts(6, kRise910) + Struts(6, kRise1820) + Struts(6, 3 * kRise910) + Struts(6, 4 * kRise910) +
           Struts(6, 5 * kRise910) + Struts(6, 6 * kRise910),
       "4m×12 3m×1", 0, 0, 432, 288},
      {&kShedTwoFloors, 1820, (box * 300 + shedStorey) / 10000 - bothOpenings, box, "", -1, "", -1, "", -1, -1,
       Struts(6, kRise910) + Struts(6, kRise1820) + Struts(6, 3 * kRise910) + Struts(6, 4 * kRise910) +
           Struts(6, 5 * kRise910) + Struts(6, 6 * kRise910),
       "4m×12 3m×1", 0, 0, 432, 288},
      // L-house: outline 1824 units = 34.58 m. Ridges 1001 cm (as the gable) and 637 cm (+20:
      // 657 = 1 × 3 m + 357 → 1 × 4 m), together 3 × 4 m + 2 × 3 m, 16.38 m of ridge tiles.
      // Two valleys of plan length 144√2 units (386.07 cm) and rise 0.4 × 144 units (109.2 cm):
      // 401.22 cm each, cut as 421.22 = 1 × 4 m + 1 × 1 m; 8.02 m of valley flashing; no hip.
      // Struts: 18 under the purlins 910 in (the main faces' and the wing's), 15 under those
      // 1820 in and the wing's ridge beam, 6 under the main ridge: 2870.4 cm = 7 × 4 m + 70 →
      // 1 × 1 m.
      {&kLHouse, 1820, lHouse(u), 1824 * u, "4m×3 3m×2", CutToTenth((528 + 336) * u), "", -1, "4m×2 1m×2",
       CutToTenth(2 * std::hypot(144 * std::sqrt(2.0) * u, 0.4 * 144 * u)), -1,
       Struts(18, kRise910) + Struts(15, kRise1820) + Struts(6, kRise2730), "4m×7 1m×1", 0, 0, 432, 480},
      // Hip-and-gable: every wall an eaves wall, 81.9 - 16 = 65.9 m². One ridge of 288 units
      // (546 cm, +20: 566 → 2 × 3 m), 5.46 m of ridge tiles: the small gables' feet (2 × 273
      // cm) are wall abutments. Four hips of plan 96√2 units (257.37 cm), rise 0.4 × 96 units
      // (72.8): 267.47 cm each, one 3 m piece each, 10.69 m of hip covers. Struts: 12 under the
      // purlins 910 in from the eaves walls (5 on each long face, 1 more on each hip end), 8
      // under those 1820 in (4 a side, inset 455 at the small gables), 4 under the ridge beam:
      // 1744 cm = 5 × 3 m + 244 → 6 × 3 m.
      {&kHipAndGable, 1820, box * 300 / 10000 - groundOpenings, box, "3m×2", CutToTenth(288 * u), "3m×4",
       CutToTenth(4 * std::hypot(96 * std::sqrt(2.0) * u, 0.4 * 96 * u)), "", -1, CutToTenth(2 * 144 * u),
       Struts(12, kRise910) + Struts(8, kRise1820) + Struts(4, kRise2730), "3m×6", 0, 0, 432, 288},
      // Lean-to: outline 2 × (432 + 384) units = 30.94 m; the gable above as in the gable house,
      // the lean-to's one purlin (6 struts at 910 in): 2616 cm = 6 × 4 m + 216 → 1 × 3 m. The
      // lean-to's top abuts the upper wall along its 432 units (8.19 m); past the wall's ends it
      // runs on under its verges' overhang, where no wall stands.
      {&kLeanTo, 1820, (leanToGround + leanToUpper) / 10000 - 17, 2 * (432 + 384) * u, "4m×2 3m×1", 10.0, "", -1, "",
       -1, CutToTenth(432 * u), Struts(18, kRise910) + Struts(12, kRise1820) + Struts(6, kRise2730), "4m×6 3m×1", 0, 0, 432, 384},
      // The L-house on 1910: a unit is 1.98958 cm. Ridges 1050.5 cm (+40: 1090.5 = 2 × 4 m +
      // 290.5 → 1 × 3 m) and 668.5 (+20: 688.5 = 1 × 3 m + 388.5 → 1 × 4 m), 17.19 m of tiles;
      // valleys 421.07 cm each (+20: 1 × 4 m + 1 × 1 m), 8.42 m; the struts stand where they
      // did (every length in tenths the same), their rises 0.4 × 955, 1910 and 2865 mm: 2989.2
      // cm = 9 × 3 m + 289 → 10 × 3 m.
      {&kLHouse, 1910, lHouse(u1910), 1824 * u1910, "4m×3 3m×2", CutToTenth((528 + 336) * u1910), "", -1,
       "4m×2 1m×2", CutToTenth(2 * std::hypot(144 * std::sqrt(2.0) * u1910, 0.4 * 144 * u1910)), -1,
       Struts(18, 0.4 * 955) + Struts(15, 0.4 * 1910) + Struts(6, 0.4 * 2865), "3m×10", 0, 0, 432, 480},
  };
}

class HouseTakeoffTable : public HouseTakeoff, public ::testing::WithParamInterface<size_t> {};

TEST_P(HouseTakeoffTable, TheTakeoffAgreesWithTheHousesGeometry) {
  {
    const Expected x = Houses()[GetParam()];
    const std::string name = std::string(x.house->name) + " on " + std::to_string(x.moduleMm);
    SCOPED_TRACE(name);
    QString description = authored_houses::WithModule(*x.house, x.moduleMm);
    // The eaves half a module out on any module, as the faces are drawn.
    description.replace(QRegularExpression(QStringLiteral("^roof (\\d+) 910 "), QRegularExpression::MultilineOption),
                        QStringLiteral("roof \\1 %1 ").arg(x.moduleMm / 2));
    const std::vector<ResultLine> lines = CategorySeven(TakeOff(description, x.house->name));

    // The walls' area less the openings': the header keeps tenths of m² and the levels and the
    // roof's heights are whole tenths of a canvas unit, so the line lies within 0.1 of it.
    EXPECT_NEAR(Quantity(lines, "外壁面積"), x.wallArea, 0.1);
    // The perimeter in metres cut to 0.1, times the 0.5 m foundation; the apron 3 m shorter.
    const double perimeter = CutToTenth(x.perimeterCm);
    EXPECT_NEAR(Quantity(lines, "基礎巾木"), perimeter * 0.5, 1e-9);
    EXPECT_NEAR(Quantity(lines, "犬走り"), perimeter - 3, 1e-9);

    EXPECT_EQ(Pieces(lines, "棟木"), QString::fromUtf8(x.ridgeBeams));
    EXPECT_NEAR(Quantity(lines, "棟瓦"), x.ridgeTiles, 1e-9);
    EXPECT_EQ(Pieces(lines, "隅木"), QString::fromUtf8(x.hipRafters));
    EXPECT_NEAR(Quantity(lines, "隅棟"), x.hipCovers, 1e-9);
    EXPECT_EQ(Pieces(lines, "入隅木"), QString::fromUtf8(x.valleyRafters));
    EXPECT_NEAR(Quantity(lines, "谷板金"), x.valleyFlashing, 1e-9);
    EXPECT_NEAR(Quantity(lines, "壁のし瓦"), x.wallAbutment, 1e-9);

    // The struts of the roof-line file: their lengths (the height from the line they stand on
    // down to the wall line's, on the project's module, and 12 cm) add up to the total worked
    // out above, every one stands within the walls, and the take-off cuts them as above.
    const std::vector<frame::RoofLinesEntry> roofLines = RoofLines(x.house->name);
    const double tenthCm = x.moduleMm / 9600.0;
    double strutTotal = 0;
    for (const auto& e : roofLines) {
      if (e[6] != frame::kStrutPoint) continue;
      strutTotal += std::abs(e[2] - e[3]) * tenthCm + 12;
      EXPECT_TRUE(e[0] >= x.wallsX0 * 10 && e[0] <= x.wallsX1 * 10 && e[1] >= x.wallsY0 * 10 && e[1] <= x.wallsY1 * 10)
          << "a strut at (" << e[0] << ", " << e[1] << ") outside the walls";
    }
    EXPECT_NEAR(strutTotal, x.strutTotalCm, 0.5);
    EXPECT_EQ(Pieces(lines, "小屋束"), QString::fromUtf8(x.struts));

    // The rafters of every face one pitch (455 mm) apart all along it, at right angles to its
    // eaves: the rafter lines whose middle lies on the face, by their place along the eaves.
    const double pitch = 455 * 960.0 / x.moduleMm;  // tenths
    for (const DescribedFace& face : FacesOf(description)) {
      std::vector<std::pair<double, double>> outline;
      for (const auto& [px, py] : face.outline) outline.emplace_back(px * 10, py * 10);
      // The eaves edge is the outline edge the click lies on; its direction (ex, ey).
      double ex = 0, ey = 0;
      for (size_t i = 0; i < outline.size(); ++i) {
        const auto [ax, ay] = outline[i];
        const auto [bx, by] = outline[(i + 1) % outline.size()];
        const double cx = face.eavesX * 10, cy = face.eavesY * 10;
        if (std::abs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) < 1 && std::min(ax, bx) <= cx &&
            cx <= std::max(ax, bx) && std::min(ay, by) <= cy && cy <= std::max(ay, by)) {
          const double len = std::hypot(bx - ax, by - ay);
          ex = (bx - ax) / len;
          ey = (by - ay) / len;
        }
      }
      ASSERT_NE(ex * ex + ey * ey, 0);
      std::vector<double> along;
      for (const auto& e : roofLines) {
        if (e[6] != frame::kRafterLine) continue;
        const double dx = e[3] - e[0], dy = e[4] - e[1];
        if (std::abs(dx * ex + dy * ey) > 1 || !InOutline(outline, (e[0] + e[3]) / 2.0, (e[1] + e[4]) / 2.0)) continue;
        along.push_back(e[0] * ex + e[1] * ey);
      }
      std::sort(along.begin(), along.end());
      along.erase(std::unique(along.begin(), along.end(), [](double a, double b) { return std::abs(a - b) < 1; }),
                  along.end());
      ASSERT_GE(along.size(), 2u);
      for (size_t i = 1; i < along.size(); ++i)
        EXPECT_NEAR(along[i] - along[i - 1], pitch, 1) << "face at (" << face.eavesX << ", " << face.eavesY
                                                       << "): rafters at " << along[i - 1] << " and " << along[i];
    }
  }
}

// The stepped roof: two shed faces rise to one line at y 120, the south face 0.4 × 168 units
// above its wall line there, the north face 0.4 × 120 above its own; the step between their
// edges, 0.4 × 48 units (364 mm) high, is walled over the 432 units between the end walls.
// The eaves walls are 3000 mm high; each end wall rises under the north face from 3000 to
// 3000 + 0.4 × 120 units at the step and under the south face from 3000 + 0.4 × 168 units at
// the step down to 3000 at the south wall. Openings: 16 m² as on the gable's floor.
TEST_F(HouseTakeoff, AStepInTheRoofIsWalledAndEachEndWallRisesToItsOwnFace) {
  const double u = 1820 / 960.0;  // cm a unit
  const double eavesWalls = 2 * 432 * u * 300;
  const double endUnderNorth = 120 * u * (300 + 300 + 0.4 * 120 * u) / 2;
  const double endUnderSouth = 168 * u * (300 + 0.4 * 168 * u + 300) / 2;
  const double step = 432 * u * 0.4 * 48 * u;
  const double area = (eavesWalls + 2 * (endUnderNorth + endUnderSouth) + step) / 10000 - 16;
  EXPECT_NEAR(area, 75.01, 0.01);  // 49.14 + 38.89 + 2.98 - 16
  const std::vector<ResultLine> lines =
      CategorySeven(TakeOff(QString::fromUtf8(authored_houses::kStepped.description), authored_houses::kStepped.name));
  EXPECT_NEAR(Quantity(lines, "外壁面積"), area, 0.1);
}

INSTANTIATE_TEST_SUITE_P(EveryRoofShape, HouseTakeoffTable, ::testing::Range<size_t>(0, Houses().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                           const Expected x = Houses()[i.param];
                           return std::string(x.house->name) + "_" + std::to_string(x.moduleMm);
                         });

}  // namespace

namespace {

// The description with every x of the plan and the roof faces moved `dx` canvas units right.
QString MovedRight(const QString& description, int dx) {
  QStringList out;
  for (const QString& line : description.split('\n')) {
    QStringList w = line.split(' ', Qt::SkipEmptyParts);
    const QString what = w.isEmpty() ? QString() : w[0];
    QList<int> xs;
    if (what == "wall" || what == "sliding" || what == "door" || what == "single" || what == "window") xs = {1, 3};
    else if (what == "column") xs = {1};
    else if (what == "room") xs = {2, 4};
    else if (what == "roofface")
      for (int k = 1; k < w.size(); k += 2) xs << k;
    if (xs.isEmpty()) {
      out << line;
      continue;
    }
    for (int k : xs) w[k] = QString::number(w[k].toInt() + dx);
    out << w.join(' ');
  }
  return out.join('\n');
}

// The lines of categories 3 and 4 (the fittings), as written.
QStringList FittingLines(const QString& result) {
  QStringList lines;
  for (const QString& text : result.split(QStringLiteral("\r\n")))
    if (text.startsWith("3,") || text.startsWith("4,")) lines << text;
  return lines;
}

// The one-floor gable house 1730 units right of the origin: its west columns stand 1730 units
// (32.8 m) from it, and a column read as a fitting would be 1730 × 1820 / 96 = 32798 mm wide,
// past 16 bits. The columns give no line and the take-off runs to its end; the fittings are
// those of the house at the origin: on module 1820 a window of 96 units is 1820 mm wide, the
// door of 48 units 910 mm; the fusuma (shape 55, "襖2枚" and blanks to 8 bytes) is interior.
// A gable box of 384 x 288 units on the 1820 module, a partition from the north wall at x 192
// (a T) and a column 2 units beside the T at (194, 0): the save cuts the north wall there into a
// level piece of 20 tenths, which is an outer wall like the rest of it, as drawn and turned a
// quarter (where the piece stands upright). Eaves walls 2 x 384 units at 300 cm, 43.68 m²; the
// gable ends 2 x 288 units at 300 cm, 32.76 m², and their triangles 288 units wide and 0.4 x 144
// units high, 5.96 m²: 82.40 m². The perimeter 25.48 m, cut to 25.4: 基礎巾木 25.4 x 0.5 = 12.7
// m², 犬走り 25.4 - 3 = 22.4 m.
TEST_F(HouseTakeoff, ALevelPieceBesideAColumnAtATIsAnOuterWallWhicheverWayTheHouseFaces) {
  const double u = 1820 / 960.0;  // cm a unit
  const double area = (2 * 384 * u * 300 + 2 * 288 * u * 300 + 288 * u * 0.4 * 144 * u) / 10000;
  EXPECT_NEAR(area, 82.40, 0.005);
  QString house = QStringLiteral(
      "project K17S0\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
      "area 1 33.12\nzoom 1.0\nfloor 1\n"
      "wall 0 0 384 0\nwall 384 0 384 288\nwall 384 288 0 288\nwall 0 288 0 0\nwall 192 0 192 288\n"
      "room 3 0 0 192 288\nroom 3 192 0 384 288\n"
      "column 0 0\ncolumn 194 0\ncolumn 384 0\ncolumn 0 288\ncolumn 192 288\ncolumn 384 288\n"
      "roof 3000 455 4.0 0\n"
      "roofface -24 -24 408 -24 408 144 -24 144 -24 -24   192 -24\n"
      "roofface -24 144 408 144 408 312 -24 312 -24 144   192 312\n");
  for (const char* name : {"K17S0", "K17S1"}) {
    SCOPED_TRACE(name);
    house.replace(QRegularExpression(QStringLiteral("^project \\w+$"), QRegularExpression::MultilineOption),
                  QStringLiteral("project ") + name);
    const std::vector<ResultLine> lines = CategorySeven(TakeOff(house, name));
    EXPECT_NEAR(Quantity(lines, "外壁面積"), 82.40, 1e-9);
    EXPECT_NEAR(Quantity(lines, "基礎巾木"), 12.7, 1e-9);
    EXPECT_NEAR(Quantity(lines, "犬走り"), 22.4, 1e-9);
    house = authored_houses::Turned(house);
  }
}

TEST_F(HouseTakeoff, ColumnsFarRightOfTheOriginGiveNoLineAndTheFittingsTheirs) {
  const QString atOrigin = TakeOff(QString::fromUtf8(authored_houses::kGableOneFloor.description), "GABLE1");
  QString moved = MovedRight(QString::fromUtf8(authored_houses::kGableOneFloor.description), 1730);
  moved.replace(QStringLiteral("project GABLE1"), QStringLiteral("project FARGAB"));
  const QString farOut = TakeOff(moved, "FARGAB");
  const QStringList expected{
      QStringLiteral("3,\"内部建具1F:引違2枚(襖2枚   )\",\"\",\" 1820× 1800\",1,\"本\""),
      QStringLiteral("4,\"外部建具1F:引違2枚 網戸付\",\"\",\" 1820× 1800\",1,\"本\""),
      QStringLiteral("4,\"外部建具1F:引違2枚 網戸付\",\"\",\" 1820× 1800\",1,\"本\""),
      QStringLiteral("4,\"外部建具1F:引違2枚 網戸付\",\"\",\" 1820× 1800\",1,\"本\""),
      QStringLiteral("4,\"外部建具1F:引違2枚 網戸付\",\"\",\" 1820× 1800\",1,\"本\""),
      QStringLiteral("4,\"外部建具1F:フィックス\",\"\",\" 1820× 900\",1,\"本\""),
      QStringLiteral("4,\"外部建具1F:玄関･勝手(玄関ﾄﾞｱ )\",\"\",\" 910× 2000\",1,\"本\""),
  };
  EXPECT_EQ(FittingLines(farOut), expected);
  EXPECT_EQ(FittingLines(atOrigin), expected);
  // The rest of the take-off does not depend on where the house stands.
  EXPECT_EQ(farOut, atOrigin);
  EXPECT_FALSE(QFile::exists(frame::TakeoffWorkPath(P)));
}

// A 14.90 × 10.92 m gable (786 × 576 units) at pitch 10 (45°), eaves and verges 910 mm (48)
// out: five purlins 910 mm apart up each face (rises of 91, 182, 273, 364 and 455 cm over the
// wall line) and the ridge beam (546 cm), inset 910 mm at the verges to 0..786, take a strut
// every module and one at the end, 10 to a line: 10 × (2 × (1365 + 5 × 12) + 546 + 12) = 34080
// cm of struts, past the 327.67 m a 16-bit count of cm holds; 34080 = 85 × 4 m + 80 cm: 85 4 m
// pieces and a 1 m one.
// The purlins and the ridge beam themselves run verge to verge, 882 units (1672.1875 cm), with
// 4 × 20 allowance 1752 cm: six 3 m pieces each (5 and a rest of 252 over 225), 60 for the ten
// purlins; 16.7 m of ridge tiles.
TEST_F(HouseTakeoff, ALargeSteepGableIsTakenOffWithItsStruts) {
  const QString description = QStringLiteral(
      "project STEEP\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
      "area 1 162.7\nzoom 1.0\nfloor 1\n"
      "wall 0 0 786 0\nwall 786 0 786 576\nwall 786 576 0 576\nwall 0 576 0 0\n"
      "column 0 0\ncolumn 786 0\ncolumn 786 576\ncolumn 0 576\n"
      "sliding 48 0 144 0 2102 1800 2000\n"
      "room 3 0 0 786 576\n"
      "roof 3000 910 10.0 0\n"
      "roofface -48 624 834 624 834 288 -48 288 -48 624  393 624\n"
      "roofface -48 -48 834 -48 834 288 -48 288 -48 -48  393 -48\n");
  const QString result = TakeOff(description, "STEEP");
  const std::vector<ResultLine> lines = CategorySeven(result);
  double strutTotal = 0;
  int struts = 0;
  for (const auto& e : RoofLines("STEEP")) {
    if (e[6] != frame::kStrutPoint) continue;
    strutTotal += std::abs(e[2] - e[3]) * 1820 / 9600.0 + 12;
    ++struts;
  }
  EXPECT_EQ(struts, 110);
  EXPECT_NEAR(strutTotal, 34080, 1e-6);
  EXPECT_EQ(Pieces(lines, "小屋束"), QStringLiteral("4m×85 1m×1"));
  EXPECT_EQ(Pieces(lines, "母屋"), QStringLiteral("3m×60"));
  EXPECT_EQ(Pieces(lines, "棟木"), QStringLiteral("3m×6"));
  EXPECT_NEAR(Quantity(lines, "棟瓦"), 16.7, 1e-9);
  // The interior stage ran after the roof: the window's line is there.
  EXPECT_TRUE(result.contains(QStringLiteral("4,\"外部建具1F:引違2枚 網戸付\",\"\",\" 1820× 1800\",1,\"本\"")));
  EXPECT_FALSE(QFile::exists(frame::TakeoffWorkPath(P)));
}

// A 和室 with the inner shoji of its windows (authored_houses::kInnerShojis), its walls drawn
// whole or in pieces up to the openings: each shoji stands in its sash's opening, so it is no
// piece of the exterior wall outline and no opening of it, gives no footing and no window sill
// of its own, and its sash keeps its own. The exterior and foundation lines and the window
// sills are those of the same house without the shoji, in the same drawing form, and those
// worked out here.
TEST_F(HouseTakeoff, InnerShojisAddNoOuterWallNoFootingAndNoSillOfTheirOwn) {
  const double u = 1820 / 960.0;  // cm a unit
  // The gable house's walls, 87.862 m², less the openings, whole m² after each in plan order:
  // the 和室's north window 1.82 × 1.8 → 3, the 洋室's → 6, the 和室's south one → 9, the 洋室's
  // → 12, the east window 1.82 × 0.9 → 14, the door 0.91 × 2.0 → 16, the 和室's west window →
  // 19. The inner window stands between the rooms.
  const double wallArea = GableStorey(u) / 10000 - 19;
  // The outline 2 × (432 + 288) units, 27.30 m: the 0.5 m foundation's skirting, the apron
  // 3 m shorter.
  const double perimeter = CutToTenth(2 * (432 + 288) * u);
  // Window sills, by trim class and stock length: beside the 和室 (class 2) its three windows of
  // 182 cm, 1800 high, one piece each, two of which do not fit 3 m: three 2 m pieces; and the
  // inner window of 91 cm, 900 high, two pieces, two of which do not fit 1 m: two 1 m pieces.
  // Beside the 洋室 alone (class 5) its two windows (two 2 m pieces) and the entrance door,
  // whose fitting shape takes it as a window of 91 cm, 2000 high (one 1 m piece).
  const std::string sills = "2m×3 1m×2 2m×2 1m×1";
  struct Form {
    const char* what;
    QString (*draw)(const QString&);
    const char* suffix;  // added to the project's name
    double footingM;     // the continuous footings, metres to a tenth as the plan keeps them
  } forms[] = {
      // Under the four outer walls and the partition: 432 + 288 + 432 + 288 + 288 = 1728
      // units, 48 to 0.91 m: 32.76 m.
      {"walls drawn whole", [](const QString& d) { return d; }, "", 32.8},
      // The entrance door leaves its gap of 48 units, and the fusuma (no height, shorter than
      // 1400 tenths) its 96; the windows close theirs: 1584 units, 30.03 m.
      {"walls drawn in pieces", authored_houses::WithWallsSplitAtOpenings, "P", 30.0},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.what);
    std::vector<QString> results;
    for (const House* house : {&authored_houses::kInnerShojis, &authored_houses::kWithoutInnerShojis}) {
      const std::string name = std::string(house->name) + form.suffix;
      QString description = form.draw(QString::fromUtf8(house->description));
      description.replace(QStringLiteral("project %1\n").arg(house->name),
                          QStringLiteral("project %1\n").arg(QString::fromStdString(name)));
      results.push_back(TakeOff(description, name.c_str(), true));
    }
    const std::vector<ResultLine> exterior = CategorySeven(results[0]);
    EXPECT_NEAR(Quantity(exterior, "外壁面積"), wallArea, 0.1);
    // The wall finish: the main wall area, the eaves' soffit listed on its own (軒天).
    EXPECT_NEAR(Quantity(exterior, "外壁材"), Quantity(exterior, "外壁面積"), 1e-9);
    EXPECT_NEAR(Quantity(exterior, "基礎巾木"), perimeter * 0.5, 1e-9);
    EXPECT_NEAR(Quantity(exterior, "犬走り"), perimeter - 3, 1e-9);
    EXPECT_NEAR(Quantity(CategoryLines(results[0], 6), "布基礎"), form.footingM, 1e-9);
    // Line for line the house without the shoji: the foundation, the roof and exterior, and
    // the window sills.
    for (int category : {6, 7}) {
      std::vector<std::vector<std::string>> lines;
      for (const QString& result : results) {
        lines.emplace_back();
        for (const ResultLine& l : CategoryLines(result, category))
          lines.back().push_back(QStringLiteral("%1 %2 %3").arg(l.name, l.size).arg(l.quantity).toStdString());
      }
      EXPECT_EQ(lines[0], lines[1]) << "category " << category;
    }
    for (const QString& result : results) EXPECT_EQ(Pieces(CategoryLines(result, 5), "窓台").toStdString(), sills);
  }
}

}  // namespace

// Roof edges on one plan line at different heights, whichever way the house faces: each house
// taken off as described and turned a quarter (north to east). The roof-line file's edges and
// ridge beams are the same entries turned, and the lines of the roof and exterior take-off are
// the same, and both are those worked out here from the roof plan.
namespace {
namespace turned {

using Entry = std::array<int, 9>;

// An entry with its ends ordered as the file orders them: by x, then by y.
Entry Ordered(Entry e) {
  if (e[0] > e[3] || (e[0] == e[3] && e[1] > e[4]))
    for (int i = 0; i < 3; ++i) std::swap(e[i], e[i + 3]);
  return e;
}

// The edges (kinds 1-7) and ridge beams of a roof-line file, sorted.
std::vector<Entry> EdgesOf(const std::vector<frame::RoofLinesEntry>& lines) {
  std::vector<Entry> out;
  for (const auto& l : lines) {
    if (!((l[6] >= 1 && l[6] <= 7) || l[6] == frame::kRidgeBeamLine)) continue;
    Entry e;
    for (int i = 0; i < 9; ++i) e[i] = l[i];
    out.push_back(Ordered(e));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The entries of one kind of a roof-line file, sorted.
std::vector<Entry> EntriesOf(const std::vector<frame::RoofLinesEntry>& lines, int kind) {
  std::vector<Entry> out;
  for (const auto& l : lines) {
    if (l[6] != kind) continue;
    Entry e;
    for (int i = 0; i < 9; ++i) e[i] = l[i];
    out.push_back(Ordered(e));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The strut points of a roof-line file, sorted: x, y, the height of their line and of its wall
// line (fields 3 and 4), the floor.
std::vector<std::array<int, 5>> StrutPoints(const std::vector<frame::RoofLinesEntry>& lines) {
  std::vector<std::array<int, 5>> out;
  for (const auto& l : lines)
    if (l[6] == frame::kStrutPoint) out.push_back({l[0], l[1], l[2], l[3], l[7] % 10});
  std::sort(out.begin(), out.end());
  return out;
}

// The entries turned as the description is: (x, y) to (D - y, x), D in tenths.
std::vector<Entry> TurnedEdges(std::vector<Entry> edges, int depthTenths) {
  for (Entry& e : edges) {
    for (int at : {0, 3}) {
      const int x = e[at], y = e[at + 1];
      e[at] = depthTenths - y;
      e[at + 1] = x;
    }
    e = Ordered(e);
  }
  std::sort(edges.begin(), edges.end());
  return edges;
}

// A roof edge worked out from the roof plan: kind, its ends in canvas units with their heights
// in mm above the ground, and the floor with the eaves overhang in mm.
struct PlanEdge {
  int kind;
  double x1, y1, h1, x2, y2, h2;
  int floor, overhangMm;
};

// A height in mm over the foundation (500 mm) as the roof plan holds it: the canvas y of an
// elevation, in tenths.
int HeightValue(double mm) { return static_cast<int>(std::lround(6150 - (500 + mm) * 960 / 1820)); }

// A purlin line worked out from the roof plan: its plan ends in canvas units, its height and
// that of its face's first line, over the wall line, in mm over the foundation, and the floor.
struct PlanPurlin {
  double x1, y1, x2, y2, h, wallH;
  int floor;
};

// The strut points standing on one purlin or ridge beam (canvas units), with its height and the
// wall line's height in mm over the foundation, and the floor.
struct StrutsOn {
  double h, wallH;
  int floor;
  std::vector<std::pair<double, double>> at;
};

struct TurnedExpected {
  const House* house;
  const char* turnedName;
  int depth;  // the ground floor's depth in canvas units (the largest y of its walls)
  std::vector<PlanEdge> edges;
  // Member piece lines ("stock m × count"; "" none) and lengths (m), as the take-off lists them.
  const char *hipRafters, *ridgeBeams, *fascia, *verges, *abutmentStrips;
  double hipCovers, ridgeTiles, abutment, gutter, soffit;  // -1: no line
  // The roof framing: the purlin lines and the strut points of the roof-line file and the
  // take-off's purlin and strut pieces; the valley rafters and flashing (m). Not asked of where
  // the pieces are left null.
  std::vector<PlanPurlin> purlins = {};
  std::vector<StrutsOn> struts = {};
  const char *purlinPieces = nullptr, *strutPieces = nullptr, *valleyRafters = nullptr;
  double valleyFlashing = -1;
};

// A length as the take-off lists it: the quantity cut down to hundredths (a gutter of 37.3 m,
// 3729.99... hundredths in binary, is listed as 37.29).
double AsListed(double quantity) { return quantity < 0 ? quantity : std::floor(quantity * 100) / 100; }

// Lengths in cm on the 1820 module: a canvas unit is 1820 / 960 mm.
constexpr double kCmPerUnit = 182.0 / 96;
double SlopeCm(double planUnits, double riseMm) { return std::hypot(planUnits * kCmPerUnit, riseMm / 10); }

// Strut points along a line of y (x, y) or of x (x, y), in canvas units.
std::vector<std::pair<double, double>> Along(double y, const std::vector<double>& xs) {
  std::vector<std::pair<double, double>> at;
  for (double x : xs) at.emplace_back(x, y);
  return at;
}
std::vector<std::pair<double, double>> Down(double x, const std::vector<double>& ys) {
  std::vector<std::pair<double, double>> at;
  for (double y : ys) at.emplace_back(x, y);
  return at;
}
std::vector<std::pair<double, double>> Joined(std::initializer_list<std::vector<std::pair<double, double>>> rows) {
  std::vector<std::pair<double, double>> at;
  for (const auto& row : rows) at.insert(at.end(), row.begin(), row.end());
  return at;
}

std::vector<TurnedExpected> Houses() {
  using namespace authored_houses;
  constexpr int kHip = 4, kRidge = 3, kEaves = 1, kVerge = 2, kValley = 5, kAbutment = 6, kRisingAbutment = 7,
                kBeam = frame::kRidgeBeamLine;
  const double r2 = std::sqrt(2.0);
  // Purlins and struts (every house on a 1820 module): a face's purlins run parallel to its
  // eaves half a module (480 tenths) apart, from the wall line (not listed itself: its height,
  // the girder's, goes into each purlin's field 9) up to the first that lies less than 1200 mm
  // from the face's far corner; each is cut where it leaves the face. Its struts stand at both
  // its ends, a verge's overhang in from a verge, and every module from its first end while more
  // than a module is left; a point already standing there is not added again. A strut is its
  // line's height over the wall line and 12 cm: 0.4 × 910 = 364 mm under a purlin 48 units in
  // from the wall line (48.4 cm), 728 mm 96 in (84.8), 1092 mm 144 in (121.2) and so on.
  // Purlins are cut with 20 cm for every whole 4 m; the short pieces pooled, and one more 4 m
  // piece where the pool leaves a short piece.
  const std::vector<double> x6{0, 96, 192, 288, 384, 432};  // 432 units inset 48 at both verges
  // The hip house with lean-tos: eaves 455 mm out, 0.4 × 455 = 182 mm below the girder (5818
  // upstairs, 2818 on the lean-tos); the upper ridge 0.4 × 2730 over its girder (7092), the
  // lean-tos' high edges 0.4 × 1820 over theirs (3728), along the upper walls.
  // Hips: four upper ones of plan 168√2 units and rise 0.4 × 168 units (1274 mm), 468.09 cm
  // each (+20: 488 = 1 × 4 m + 1 × 1 m), and the lean-tos' one of plan 120√2 units and rise
  // 910 mm, 334.35 cm (1 × 4 m): 22.067 m of hip cover; the upper south-east hip whole,
  // though the lean-tos' hip lies on its plan line from (336, 288) on.
  // Eaves: 480 (910 cm, +40: 1 × 4 m + 2 × 3 m), 432 (819, +40: 3 × 3 m), 2 × 384 (728, +20:
  // 2 × 4 m each), 2 × 336 (637, +20: 1 × 4 m + 1 × 3 m each) units: 2352 units, 44.59 m of
  // gutter, 7 × 4 m + 7 × 3 m of fascia. Verges: the lean-tos' two, plan 120 units, rise 910
  // mm, 245.03 cm each (1 × 3 m). The high edges against the upper walls where those stand:
  // 336 and 288 units, 11.83 m (1183 cm, a rest of 383 over 4 m: 3 × 4 m); past the walls'
  // west and north ends, 24 units each under the upper eaves, they are the lean-tos' top edges,
  // finished as verges (45.5 cm: no board piece, a soffit under their overhang). Ridge 48
  // units, 91 cm (1 × 1 m). Soffit: 455 mm under the eaves and the verges.
  const double hipLeanToHips = 4 * SlopeCm(168 * r2, 1274) + SlopeCm(120 * r2, 910);
  const double hipLeanToVerges = 2 * SlopeCm(120, 910) + 2 * 24 * kCmPerUnit;
  const double hipLeanToEaves = 2352 * kCmPerUnit;
  // The gable house with its lean-to: eaves 910 mm out (5636 upstairs, 2636 on the lean-to);
  // the ridge at 7092, the lean-to's high edge at 3728 along the upper south wall. Verges: the
  // lean-to's two, plan 144 units, rise 1092 mm, 294.03 cm (1 × 3 m), and the gable's four,
  // plan 192 units, rise 1456 mm, 392.04 cm (1 × 4 m), the south ones whole though the
  // lean-to's verges lie on their plan lines from y 288 on. Eaves: three of 528 units (1001
  // cm, +40: 2 × 4 m + 1 × 3 m each), 30.03 m. The high edge abuts the upper wall along its 432
  // units (819 cm: 2 × 4 m and a 1 m rest, taken as one more 4 m); past the wall's ends, 48
  // units each under the verges' overhang, it is the lean-to's top edge, finished as a verge
  // (91 cm: 1 m each, pooled: one 2 m). The ridge 528 units (4m×2 3m×1 as the gable house).
  // Soffit 910 mm under eaves and verges.
  const double leanToVerges = 2 * SlopeCm(144, 1092) + 4 * SlopeCm(192, 1456) + 2 * 48 * kCmPerUnit;
  const double leanToEaves = 3 * 528 * kCmPerUnit;
  // The hip house on one floor: eaves 2818, ridge 4092; four hips as upstairs above, each the
  // edge of two faces and listed once: 18.72 m; eaves 2 × 480 and 2 × 336 units (1632 units,
  // 30.94 m; 4 × 4 m + 6 × 3 m); ridge 144 units, 273 cm (1 × 3 m).
  const double hipOneHips = 4 * SlopeCm(168 * r2, 1274);
  // The upper gable over the lean-tos that run past its walls: eaves 455 mm out (5818) along x
  // -24 and 216, the ridge along x 96 (6728), verges along y -24 and 216; and the lean-tos'
  // edges before it.
  const auto withUpperGable = [&](std::vector<PlanEdge> edges) {
    edges.insert(edges.end(), {{kVerge, -24, -24, 5818, 96, -24, 6728, 2, 455},
                               {kEaves, -24, -24, 5818, -24, 216, 5818, 2, 455},
                               {kVerge, -24, 216, 5818, 96, 216, 6728, 2, 455},
                               {kRidge, 96, -24, 6728, 96, 216, 6728, 2, 455},
                               {kBeam, 96, -24, 6728, 96, 216, 6728, 2, 0},
                               {kVerge, 96, -24, 6728, 216, -24, 5818, 2, 455},
                               {kVerge, 96, 216, 6728, 216, 216, 5818, 2, 455},
                               {kEaves, 216, -24, 5818, 216, 216, 5818, 2, 455}});
    return edges;
  };
  const double hipOneEaves = 1632 * kCmPerUnit;
  return {
      {&kHipLeanTo,
       "HIPLET",
       384,
       {
           // The lean-tos, first in face order: their high edges, eaves and verges, the hip once.
           {kVerge, -24, 288, 3728, 0, 288, 3728, 1, 455},
           {kAbutment, 0, 288, 3728, 336, 288, 3728, 1, 455},
           {kHip, 336, 288, 3728, 456, 408, 2818, 1, 455},
           {kEaves, -24, 408, 2818, 456, 408, 2818, 1, 455},
           {kVerge, -24, 288, 3728, -24, 408, 2818, 1, 455},
           {kVerge, 336, -24, 3728, 456, -24, 2818, 1, 455},
           {kEaves, 456, -24, 2818, 456, 408, 2818, 1, 455},
           {kVerge, 336, -24, 3728, 336, 0, 3728, 1, 455},
           {kAbutment, 336, 0, 3728, 336, 288, 3728, 1, 455},
           // The upper hip roof: eaves, four whole hips, the ridge and its beam.
           {kEaves, -24, 312, 5818, 360, 312, 5818, 2, 455},
           {kHip, 192, 144, 7092, 360, 312, 5818, 2, 455},
           {kRidge, 144, 144, 7092, 192, 144, 7092, 2, 455},
           {kBeam, 144, 144, 7092, 192, 144, 7092, 2, 0},
           {kHip, -24, 312, 5818, 144, 144, 7092, 2, 455},
           {kEaves, -24, -24, 5818, 360, -24, 5818, 2, 455},
           {kHip, 192, 144, 7092, 360, -24, 5818, 2, 455},
           {kHip, -24, -24, 5818, 144, 144, 7092, 2, 455},
           {kEaves, -24, -24, 5818, -24, 312, 5818, 2, 455},
           {kEaves, 360, -24, 5818, 360, 312, 5818, 2, 455},
       },
       "4m×5 1m×4",
       "1m×1",
       "4m×7 3m×7",
       "3m×2",
       "4m×3",
       CutToTenth(hipLeanToHips),
       CutToTenth(48 * kCmPerUnit),
       CutToTenth((336 + 288) * kCmPerUnit),
       CutToTenth(hipLeanToEaves),
       455 * (hipLeanToEaves + hipLeanToVerges) / 100000,
       // The lean-tos' purlins 48 units out of the upper walls (y 336 to the hip at x 384, x
       // 384 from the verge y -24), 3364 mm; the upper faces' 24 and 72 units in from their wall
       // lines, between the hips (6364 and 6728 mm). Pieces: the lean-tos' 408 units (773.5 cm,
       // +20: 2 × 4 m) and 360 (682.5, +20: 2 × 4 m); upstairs 2 × 240 (455, +20: 4 m + 1 m),
       // 2 × 192 (364: 4 m), 2 × 144 (273: 3 m), 2 × 96 (182: 2 m); the 2 m and 1 m pooled
       // (600 cm: 2 × 3 m): 8 × 4 m, 4 × 3 m. Struts: 9 on the lean-tos (48.4 cm), 10 under the
       // upper purlins 24 in (48.4), 6 under those 72 in (84.8), 2 under the ridge beam (121.2):
       // 1670.8 cm = 4 × 4 m + 71 → 1 × 1 m.
       {{-24, 336, 384, 336, 3364, 3000, 1},
        {384, -24, 384, 336, 3364, 3000, 1},
        {48, 240, 288, 240, 6364, 6000, 2},
        {96, 192, 240, 192, 6728, 6000, 2},
        {48, 48, 288, 48, 6364, 6000, 2},
        {96, 96, 240, 96, 6728, 6000, 2},
        {48, 48, 48, 240, 6364, 6000, 2},
        {96, 96, 96, 192, 6728, 6000, 2},
        {288, 48, 288, 240, 6364, 6000, 2},
        {240, 96, 240, 192, 6728, 6000, 2}},
       {{3364, 3000, 1, Joined({Along(336, {0, 96, 192, 288, 384}), Down(384, {0, 96, 192, 288})})},
        {6364, 6000, 2, Joined({Along(240, {48, 144, 240, 288}), Along(48, {48, 144, 240, 288}), {{48, 144}, {288, 144}}})},
        {6728, 6000, 2, Joined({Along(192, {96, 192, 240}), Along(96, {96, 192, 240})})},
        {7092, 6000, 2, Along(144, {144, 192})}},
       "4m×8 3m×4",
       "4m×4 1m×1",
       "",
       -1},
      {&kLeanTo,
       "LEANTT",
       384,
       {
           {kVerge, -48, 288, 3728, 0, 288, 3728, 1, 910},
           {kAbutment, 0, 288, 3728, 432, 288, 3728, 1, 910},
           {kVerge, 432, 288, 3728, 480, 288, 3728, 1, 910},
           {kVerge, 480, 288, 3728, 480, 432, 2636, 1, 910},
           {kEaves, -48, 432, 2636, 480, 432, 2636, 1, 910},
           {kVerge, -48, 288, 3728, -48, 432, 2636, 1, 910},
           {kEaves, -48, 336, 5636, 480, 336, 5636, 2, 910},
           {kVerge, 480, 144, 7092, 480, 336, 5636, 2, 910},
           {kRidge, -48, 144, 7092, 480, 144, 7092, 2, 910},
           {kBeam, -48, 144, 7092, 480, 144, 7092, 2, 0},
           {kVerge, -48, 144, 7092, -48, 336, 5636, 2, 910},
           {kEaves, -48, -48, 5636, 480, -48, 5636, 2, 910},
           {kVerge, 480, -48, 5636, 480, 144, 7092, 2, 910},
           {kVerge, -48, -48, 5636, -48, 144, 7092, 2, 910},
       },
       "",
       "4m×2 3m×1",
       "4m×6 3m×3",
       "4m×4 3m×2 2m×1",
       "4m×3",
       -1,
       CutToTenth(528 * kCmPerUnit),
       CutToTenth(432 * kCmPerUnit),
       CutToTenth(leanToEaves),
       910 * (leanToEaves + leanToVerges) / 100000,
       // The lean-to's purlin 48 units in from its wall line (3364 mm); the gable's 48 and 96
       // units in from its wall lines (6364, 6728 mm): five of 528 units (1001 cm, +40: 2 × 4 m
       // + 1 × 3 m). Six struts on each and on the ridge beam, inset 48 at the verges: 2616 cm.
       {{-48, 336, 480, 336, 3364, 3000, 1},
        {-48, 240, 480, 240, 6364, 6000, 2},
        {-48, 192, 480, 192, 6728, 6000, 2},
        {-48, 48, 480, 48, 6364, 6000, 2},
        {-48, 96, 480, 96, 6728, 6000, 2}},
       {{3364, 3000, 1, Along(336, x6)},
        {6364, 6000, 2, Joined({Along(240, x6), Along(48, x6)})},
        {6728, 6000, 2, Joined({Along(192, x6), Along(96, x6)})},
        {7092, 6000, 2, Along(144, x6)}},
       "4m×10 3m×5",
       "4m×6 3m×1",
       "",
       -1},
      {&kHipOneFloor,
       "HIP1T",
       288,
       {
           {kEaves, -24, 312, 2818, 456, 312, 2818, 1, 455},
           {kHip, 288, 144, 4092, 456, 312, 2818, 1, 455},
           {kRidge, 144, 144, 4092, 288, 144, 4092, 1, 455},
           {kBeam, 144, 144, 4092, 288, 144, 4092, 1, 0},
           {kHip, -24, 312, 2818, 144, 144, 4092, 1, 455},
           {kEaves, -24, -24, 2818, 456, -24, 2818, 1, 455},
           {kHip, 288, 144, 4092, 456, -24, 2818, 1, 455},
           {kHip, -24, -24, 2818, 144, 144, 4092, 1, 455},
           {kEaves, -24, -24, 2818, -24, 312, 2818, 1, 455},
           {kEaves, 456, -24, 2818, 456, 312, 2818, 1, 455},
       },
       "4m×4 1m×4",
       "3m×1",
       "4m×4 3m×6",
       "",
       "",
       CutToTenth(hipOneHips),
       CutToTenth(144 * kCmPerUnit),
       -1,
       CutToTenth(hipOneEaves),
       455 * hipOneEaves / 100000},
      // The bay house: the gable's eaves 455 mm out (2818), its ridge 120 units in (+910:
      // 3728); the bay's shed on girder 2000, its eaves 455 mm out of the bay (1818) rising 72
      // units to the house's wall (+546: 2364). The north eaves pass over the bay's room, the
      // shed under them: eaves like the south ones. Eaves: 2 × 240 units (455 cm, +20: 4 m + 1
      // m) and the shed's 144 (273: 3 m), 624 units, 11.83 m of gutter; the two 1 m pooled
      // (200: 2 m). Verges: the gable's four, plan 120 units, rise 910 mm, 245.03 cm (3 m), the
      // shed's two, plan 72, rise 546, 147.01 (2 m, pooled: 4 m). The shed's top 144 units
      // (273 cm: 3 m) against the wall. Ridge 240 units (455, +20: 4 m + 1 m).
      // Purlins 48 units in from each wall line, 240 units long (+20: 4 m + 1 m each; the two
      // 1 m pooled to 2 m, and one more 4 m): 3 struts on each and on the ridge beam, inset 24
      // at the verges: 6 × 48.4 + 3 × 84.8 = 544.8 cm (2 × 3 m). The shed has no purlin: its
      // first line over the bay's wall lies within 1200 mm of its top.
      {&kBayGable,
       "BAYGBT",
       240,
       {
           {kEaves, -24, 264, 2818, 216, 264, 2818, 1, 455},
           {kVerge, 216, 144, 3728, 216, 264, 2818, 1, 455},
           {kRidge, -24, 144, 3728, 216, 144, 3728, 1, 455},
           {kBeam, -24, 144, 3728, 216, 144, 3728, 1, 0},
           {kVerge, -24, 144, 3728, -24, 264, 2818, 1, 455},
           {kEaves, -24, 24, 2818, 216, 24, 2818, 1, 455},
           {kVerge, 216, 24, 2818, 216, 144, 3728, 1, 455},
           {kVerge, -24, 24, 2818, -24, 144, 3728, 1, 455},
           {kAbutment, 24, 48, 2364, 168, 48, 2364, 1, 455},
           {kVerge, 168, -24, 1818, 168, 48, 2364, 1, 455},
           {kEaves, 24, -24, 1818, 168, -24, 1818, 1, 455},
           {kVerge, 24, -24, 1818, 24, 48, 2364, 1, 455},
       },
       "",
       "4m×1 1m×1",
       "4m×2 3m×1 2m×1",
       "4m×1 3m×4",
       "3m×1",
       -1,
       CutToTenth(240 * kCmPerUnit),
       CutToTenth(144 * kCmPerUnit),
       CutToTenth(624 * kCmPerUnit),
       455 * (624 * kCmPerUnit + 4 * SlopeCm(120, 910) + 2 * SlopeCm(72, 546)) / 100000,
       {{-24, 192, 216, 192, 3364, 3000, 1}, {-24, 96, 216, 96, 3364, 3000, 1}},
       {{3364, 3000, 1, Joined({Along(192, {0, 96, 192}), Along(96, {0, 96, 192})})},
        {3728, 3000, 1, Along(144, {0, 96, 192})}},
       "4m×3 2m×1",
       "3m×2",
       "",
       -1},
      // The box with its bay: the gable's eaves 910 mm out (2636), its ridge 144 units in
      // (+1092: 3728); the bay's lean-to 2364 at the wall, 1818 at its eaves. The south eaves
      // stand over the bay's front wall, the lean-to under them: eaves. Eaves: 2 × 384 units
      // (728 cm, +20: 2 × 4 m) and 144 (3 m): 912 units, 17.29 m. Verges: the gable's four,
      // plan 144, rise 1092, 294.03 cm (3 m); the lean-to's two (2 m, pooled: 4 m). Ridge 384
      // (728, +20: 2 × 4 m). Purlins 48 units in from the wall lines, 384 units (2 × 4 m each);
      // 4 struts on each and on the ridge beam: 8 × 48.4 + 4 × 84.8 = 726.4 cm (2 × 4 m).
      {&kGableBoxBay,
       "BAYBXT",
       240,
       {
           {kEaves, -48, 240, 2636, 336, 240, 2636, 1, 910},
           {kVerge, 336, 96, 3728, 336, 240, 2636, 1, 910},
           {kRidge, -48, 96, 3728, 336, 96, 3728, 1, 910},
           {kBeam, -48, 96, 3728, 336, 96, 3728, 1, 0},
           {kVerge, -48, 96, 3728, -48, 240, 2636, 1, 910},
           {kEaves, -48, -48, 2636, 336, -48, 2636, 1, 910},
           {kVerge, 336, -48, 2636, 336, 96, 3728, 1, 910},
           {kVerge, -48, -48, 2636, -48, 96, 3728, 1, 910},
           {kAbutment, 72, 192, 2364, 216, 192, 2364, 1, 455},
           {kVerge, 216, 192, 2364, 216, 264, 1818, 1, 455},
           {kEaves, 72, 264, 1818, 216, 264, 1818, 1, 455},
           {kVerge, 72, 192, 2364, 72, 264, 1818, 1, 455},
       },
       "",
       "4m×2",
       "4m×4 3m×1",
       "4m×1 3m×4",
       "3m×1",
       -1,
       CutToTenth(384 * kCmPerUnit),
       CutToTenth(144 * kCmPerUnit),
       CutToTenth(912 * kCmPerUnit),
       (910 * (768 * kCmPerUnit + 4 * SlopeCm(144, 1092)) + 455 * (144 * kCmPerUnit + 2 * SlopeCm(72, 546))) / 100000,
       {{-48, 144, 336, 144, 3364, 3000, 1}, {-48, 48, 336, 48, 3364, 3000, 1}},
       {{3364, 3000, 1, Joined({Along(144, {0, 96, 192, 288}), Along(48, {0, 96, 192, 288})})},
        {3728, 3000, 1, Along(96, {0, 96, 192, 288})}},
       "4m×4",
       "4m×2",
       "",
       -1},
      // The hip-and-gable with its bay: eaves 2818, the hips 96 units in to the small gables'
      // feet (+728: 3546), the ridge 168 units in (+1274: 4092); the bay's hipped roof 1818 at
      // its eaves, 2364 along the wall. The east eaves pass over the bay's room: eaves. Hips:
      // four of plan 96√2 units, rise 728 mm (267.47 cm: 3 m) and the bay's two of plan 72√2,
      // rise 546 (200.60: 3 m). Eaves: 2 × 480 (4 m + 2 × 3 m each), 2 × 336 (4 m + 3 m each),
      // the bay's front 192 (364: 4 m) and sides 2 × 72 (2 m each, pooled: 4 m): 1968 units,
      // 37.31 m. Verges: the small gables' four, plan 72, rise 546 (2 m, pooled: 2 × 4 m); the
      // bay's side faces rise along the wall (昇壁付, no board). Against walls: the small
      // gables' feet 2 × 144 units and the bay's top 48: 637 cm (3 m + 3 m + a 1 m rest, taken
      // as one more 4 m). Ridge 288 (546, +20: 2 × 3 m).
      // Purlins: 24 units in from the eaves walls between the hips (336 units north and south,
      // 192 west and east), 72 in between the small gables (288); the bay's faces have none.
      // Struts: 12 at 48.4, 8 at 84.8 (inset 24 at the small gables), 4 on the ridge beam
      // (121.2): 1744 cm (6 × 3 m).
      {&kBayHipAndGable,
       "IRIBYT",
       288,
       {
           {kEaves, -24, 312, 2818, 456, 312, 2818, 1, 455},
           {kHip, -24, 312, 2818, 72, 216, 3546, 1, 455},
           {kVerge, 72, 144, 4092, 72, 216, 3546, 1, 455},
           {kRidge, 72, 144, 4092, 360, 144, 4092, 1, 455},
           {kBeam, 72, 144, 4092, 360, 144, 4092, 1, 0},
           {kVerge, 360, 144, 4092, 360, 216, 3546, 1, 455},
           {kHip, 360, 216, 3546, 456, 312, 2818, 1, 455},
           {kEaves, -24, -24, 2818, 456, -24, 2818, 1, 455},
           {kHip, -24, -24, 2818, 72, 72, 3546, 1, 455},
           {kVerge, 72, 72, 3546, 72, 144, 4092, 1, 455},
           {kVerge, 360, 72, 3546, 360, 144, 4092, 1, 455},
           {kHip, 360, 72, 3546, 456, -24, 2818, 1, 455},
           {kEaves, -24, -24, 2818, -24, 312, 2818, 1, 455},
           {kAbutment, 72, 72, 3546, 72, 216, 3546, 1, 455},
           {kEaves, 456, -24, 2818, 456, 312, 2818, 1, 455},
           {kAbutment, 360, 72, 3546, 360, 216, 3546, 1, 455},
           {kEaves, 504, 48, 1818, 504, 240, 1818, 1, 455},
           {kHip, 432, 120, 2364, 504, 48, 1818, 1, 455},
           {kAbutment, 432, 120, 2364, 432, 168, 2364, 1, 455},
           {kHip, 432, 168, 2364, 504, 240, 1818, 1, 455},
           {kRisingAbutment, 432, 48, 1818, 432, 120, 2364, 1, 455},
           {kEaves, 432, 48, 1818, 504, 48, 1818, 1, 455},
           {kEaves, 432, 240, 1818, 504, 240, 1818, 1, 455},
           {kRisingAbutment, 432, 168, 2364, 432, 240, 1818, 1, 455},
       },
       "3m×6",
       "3m×2",
       "4m×6 3m×6",
       "4m×2",
       "4m×1 3m×2",
       CutToTenth(4 * SlopeCm(96 * r2, 728) + 2 * SlopeCm(72 * r2, 546)),
       CutToTenth(288 * kCmPerUnit),
       CutToTenth(336 * kCmPerUnit),
       CutToTenth(1968 * kCmPerUnit),
       455 * (1968 * kCmPerUnit + 4 * SlopeCm(72, 546)) / 100000,
       {{48, 240, 384, 240, 3364, 3000, 1},
        {72, 192, 360, 192, 3728, 3000, 1},
        {48, 48, 384, 48, 3364, 3000, 1},
        {72, 96, 360, 96, 3728, 3000, 1},
        {48, 48, 48, 240, 3364, 3000, 1},
        {384, 48, 384, 240, 3364, 3000, 1}},
       {{3364, 3000, 1,
         Joined({Along(240, {48, 144, 240, 336, 384}), Along(48, {48, 144, 240, 336, 384}), {{48, 144}, {384, 144}}})},
        {3728, 3000, 1, Joined({Along(192, {96, 192, 288, 336}), Along(96, {96, 192, 288, 336})})},
        {4092, 3000, 1, Along(144, {96, 192, 288, 336})}},
       "4m×4 3m×6",
       "3m×6",
       "",
       -1},
      // The hipped house with a bay on its north and its east wall: eaves 2818, the ridge 168
      // units in (4092); the bays' sheds 1818 at their eaves, 2364 along the walls. Both eaves
      // over the bays' rooms: eaves. Hips: four of plan 168√2, rise 1274 (468.07 cm, +20: 4 m
      // + 1 m). Eaves: 2 × 432 (819, +40: 3 × 3 m), 2 × 336 (4 m + 3 m) and the sheds' 2 × 144
      // (3 m): 1824 units, 34.58 m. Verges: the sheds' four (2 m, pooled: 2 × 4 m). The sheds'
      // tops 2 × 144 units against the walls (546 cm: 2 × 3 m). Ridge 96 (182: 2 m).
      // Purlins between the hips, 48 and 96 units in from the wall lines: 288 and 192 units
      // north and south, 192 and 96 west and east (2 × 2 × 3 m, 4 × 4 m, 2 × 2 m pooled to
      // 4 m). Struts: 10 at 48.4, 6 at 84.8, 2 on the ridge beam (121.2): 1235.2 cm (4 × 3 m,
      // 1 m).
      {&kHipTwoBays,
       "HIPBYT",
       336,
       {
           {kEaves, -24, 24, 2818, 408, 24, 2818, 1, 455},
           {kHip, -24, 24, 2818, 144, 192, 4092, 1, 455},
           {kRidge, 144, 192, 4092, 240, 192, 4092, 1, 455},
           {kBeam, 144, 192, 4092, 240, 192, 4092, 1, 0},
           {kHip, 240, 192, 4092, 408, 24, 2818, 1, 455},
           {kEaves, -24, 360, 2818, 408, 360, 2818, 1, 455},
           {kHip, -24, 360, 2818, 144, 192, 4092, 1, 455},
           {kHip, 240, 192, 4092, 408, 360, 2818, 1, 455},
           {kEaves, -24, 24, 2818, -24, 360, 2818, 1, 455},
           {kEaves, 408, 24, 2818, 408, 360, 2818, 1, 455},
           {kAbutment, 120, 48, 2364, 264, 48, 2364, 1, 455},
           {kVerge, 120, -24, 1818, 120, 48, 2364, 1, 455},
           {kEaves, 120, -24, 1818, 264, -24, 1818, 1, 455},
           {kVerge, 264, -24, 1818, 264, 48, 2364, 1, 455},
           {kVerge, 384, 120, 2364, 456, 120, 1818, 1, 455},
           {kAbutment, 384, 120, 2364, 384, 264, 2364, 1, 455},
           {kVerge, 384, 264, 2364, 456, 264, 1818, 1, 455},
           {kEaves, 456, 120, 1818, 456, 264, 1818, 1, 455},
       },
       "4m×4 1m×4",
       "2m×1",
       "4m×2 3m×10",
       "4m×2",
       "3m×2",
       CutToTenth(4 * SlopeCm(168 * r2, 1274)),
       CutToTenth(96 * kCmPerUnit),
       CutToTenth(288 * kCmPerUnit),
       CutToTenth(1824 * kCmPerUnit),
       455 * (1824 * kCmPerUnit + 4 * SlopeCm(72, 546)) / 100000,
       {{48, 96, 336, 96, 3364, 3000, 1},
        {96, 144, 288, 144, 3728, 3000, 1},
        {48, 288, 336, 288, 3364, 3000, 1},
        {96, 240, 288, 240, 3728, 3000, 1},
        {48, 96, 48, 288, 3364, 3000, 1},
        {96, 144, 96, 240, 3728, 3000, 1},
        {336, 96, 336, 288, 3364, 3000, 1},
        {288, 144, 288, 240, 3728, 3000, 1}},
       {{3364, 3000, 1, Joined({Along(96, {48, 144, 240, 336}), Along(288, {48, 144, 240, 336}), {{48, 192}, {336, 192}}})},
        {3728, 3000, 1, Joined({Along(144, {96, 192, 288}), Along(240, {96, 192, 288})})},
        {4092, 3000, 1, Along(192, {144, 240})}},
       "4m×5 3m×4",
       "3m×4 1m×1",
       "",
       -1},
      // The L with its wing under the main eaves: the main gable's eaves 2818, its ridge 168
      // units in (4092); the wing's gable on girder 2000, eaves 1818, its ridge 120 units in
      // (+910: 2728). The main south eaves pass over the wing's room: eaves; the wing's ridge
      // over its room: a ridge; its faces' edges along the main block's wall rise along it
      // (昇壁付: no board, no abutment line). Ridges 432 (819, +40: 3 × 3 m) and 216 (409.5,
      // +20: 4 m + 1 m), 12.28 m. Eaves: 2 × 432 (3 × 3 m each), the wing's 2 × 216 (4 m + 1 m
      // each, the 1 m pooled: 2 m): 1296 units, 24.57 m. Verges: the main gable's four, plan
      // 168, rise 1274 (343.03 cm: 4 m), the wing's gable end's two, plan 120, rise 910 (3 m).
      // Purlins: the main faces' 48 and 96 units in (432 units: 3 × 3 m each), the wing's 48 in
      // from its eaves walls (216 units: 4 m + 1 m each; the 1 m pooled to 2 m, one more 4 m).
      // Struts: the main purlins' 5 each (inset 24), the main ridge beam's 5; the wing's purlins
      // and ridge beam 3 each, inset 24 at its gable end: 16 × 48.4 + 13 × 84.8 + 5 × 121.2 =
      // 2482.8 cm (7 × 3 m and a rest over 340 cm: one 4 m).
      {&kLWingUnderEaves,
       "LWINGT",
       480,
       {
           {kEaves, -24, 312, 2818, 408, 312, 2818, 1, 455},
           {kVerge, -24, 144, 4092, -24, 312, 2818, 1, 455},
           {kRidge, -24, 144, 4092, 408, 144, 4092, 1, 455},
           {kBeam, -24, 144, 4092, 408, 144, 4092, 1, 0},
           {kVerge, 408, 144, 4092, 408, 312, 2818, 1, 455},
           {kEaves, -24, -24, 2818, 408, -24, 2818, 1, 455},
           {kVerge, -24, -24, 2818, -24, 144, 4092, 1, 455},
           {kVerge, 408, -24, 2818, 408, 144, 4092, 1, 455},
           {kRisingAbutment, 72, 288, 1818, 192, 288, 2728, 1, 455},
           {kEaves, 72, 288, 1818, 72, 504, 1818, 1, 455},
           {kVerge, 72, 504, 1818, 192, 504, 2728, 1, 455},
           {kRidge, 192, 288, 2728, 192, 504, 2728, 1, 455},
           {kBeam, 192, 288, 2728, 192, 504, 2728, 1, 0},
           {kRisingAbutment, 192, 288, 2728, 312, 288, 1818, 1, 455},
           {kVerge, 192, 504, 2728, 312, 504, 1818, 1, 455},
           {kEaves, 312, 288, 1818, 312, 504, 1818, 1, 455},
       },
       "",
       "4m×1 3m×3 1m×1",
       "4m×2 3m×6 2m×1",
       "4m×4 3m×2",
       "",
       -1,
       CutToTenth(648 * kCmPerUnit),
       -1,
       CutToTenth(1296 * kCmPerUnit),
       455 * (1296 * kCmPerUnit + 4 * SlopeCm(168, 1274) + 2 * SlopeCm(120, 910)) / 100000,
       {{-24, 240, 408, 240, 3364, 3000, 1},
        {-24, 192, 408, 192, 3728, 3000, 1},
        {-24, 48, 408, 48, 3364, 3000, 1},
        {-24, 96, 408, 96, 3728, 3000, 1},
        {144, 288, 144, 504, 2364, 2000, 1},
        {240, 288, 240, 504, 2364, 2000, 1}},
       {{3364, 3000, 1, Joined({Along(240, {0, 96, 192, 288, 384}), Along(48, {0, 96, 192, 288, 384})})},
        {3728, 3000, 1, Joined({Along(192, {0, 96, 192, 288, 384}), Along(96, {0, 96, 192, 288, 384})})},
        {4092, 3000, 1, Along(144, {0, 96, 192, 288, 384})},
        {2364, 2000, 1, Joined({Down(144, {288, 384, 480}), Down(240, {288, 384, 480})})},
        {2728, 2000, 1, Down(192, {288, 384, 480})}},
       "4m×3 3m×12 2m×1",
       "4m×1 3m×7",
       "",
       -1},
      // The L-house with a bay on its north wall: kLHouse's roof a module further south (eaves
      // 910 mm out, 2636; the main ridge 192 units in, 4092; the wing's 144 in, 3728), the
      // bay's shed 2364 at the wall, 1818 at its eaves. The north eaves stand over the bay's
      // front wall, the shed under them: eaves. Ridges 528 (1001, +40: 2 × 4 m + 3 m) and 336
      // (637, +20: 4 m + 3 m), 16.38 m. Valleys: two of plan 144√2, rise 1092 (401.22 cm, +20:
      // 4 m + 1 m), 8.02 m. Eaves: 528 (2 × 4 m + 3 m), 240 (455, +20: 4 m + 1 m), the wing's
      // 2 × 192 (364: 4 m) and the shed's 144 (3 m): 1296 units, 24.57 m. Verges: the main
      // gable's four, plan 192, rise 1456 (392.04 cm: 4 m), the wing's two, plan 144, rise 1092
      // (294.03: 3 m), the shed's two (2 m, pooled: 4 m). The shed's top 144 units (3 m).
      // Purlins: the north face's 48 and 96 units in (528 units: 2 × 4 m + 3 m each); the south
      // face's cut at the valleys: 48 in, 96 (2 m) and 336 (637: 4 m + 3 m), 96 in, 144 (3 m)
      // and 384 (728, +20: 2 × 4 m); the wing's 48 in, 288 (546, +20: 2 × 3 m each); the 2 m
      // pooled, and one more 4 m. Struts: 18 at 48.4, 15 at 84.8 (the wing's ridge beam's 3
      // among them), 6 on the main ridge beam at 121.2: 2870.4 cm (7 × 4 m, 1 m).
      {&kLHouseBay,
       "LBAYT",
       528,
       {
           {kEaves, -48, 0, 2636, 480, 0, 2636, 1, 910},
           {kVerge, -48, 0, 2636, -48, 192, 4092, 1, 910},
           {kRidge, -48, 192, 4092, 480, 192, 4092, 1, 910},
           {kBeam, -48, 192, 4092, 480, 192, 4092, 1, 0},
           {kVerge, 480, 0, 2636, 480, 192, 4092, 1, 910},
           {kVerge, -48, 192, 4092, -48, 384, 2636, 1, 910},
           {kValley, -48, 384, 2636, 96, 240, 3728, 1, 910},
           {kValley, 96, 240, 3728, 240, 384, 2636, 1, 910},
           {kEaves, 240, 384, 2636, 480, 384, 2636, 1, 910},
           {kVerge, 480, 192, 4092, 480, 384, 2636, 1, 910},
           {kEaves, -48, 384, 2636, -48, 576, 2636, 1, 910},
           {kVerge, -48, 576, 2636, 96, 576, 3728, 1, 910},
           {kRidge, 96, 240, 3728, 96, 576, 3728, 1, 910},
           {kBeam, 96, 240, 3728, 96, 576, 3728, 1, 0},
           {kEaves, 240, 384, 2636, 240, 576, 2636, 1, 910},
           {kVerge, 96, 576, 3728, 240, 576, 2636, 1, 910},
           {kAbutment, 144, 48, 2364, 288, 48, 2364, 1, 455},
           {kVerge, 144, -24, 1818, 144, 48, 2364, 1, 455},
           {kEaves, 144, -24, 1818, 288, -24, 1818, 1, 455},
           {kVerge, 288, -24, 1818, 288, 48, 2364, 1, 455},
       },
       "",
       "4m×3 3m×2",
       "4m×5 3m×2 1m×1",
       "4m×5 3m×2",
       "3m×1",
       -1,
       CutToTenth(864 * kCmPerUnit),
       CutToTenth(144 * kCmPerUnit),
       CutToTenth(1296 * kCmPerUnit),
       (910 * (1152 * kCmPerUnit + 4 * SlopeCm(192, 1456) + 2 * SlopeCm(144, 1092)) +
        455 * (144 * kCmPerUnit + 2 * SlopeCm(72, 546))) /
           100000,
       {{-48, 96, 480, 96, 3364, 3000, 1},
        {-48, 144, 480, 144, 3728, 3000, 1},
        {-48, 288, 48, 288, 3364, 3000, 1},
        {144, 288, 480, 288, 3364, 3000, 1},
        {-48, 240, 96, 240, 3728, 3000, 1},
        {96, 240, 480, 240, 3728, 3000, 1},
        {48, 288, 48, 576, 3364, 3000, 1},
        {144, 288, 144, 576, 3364, 3000, 1}},
       {{3364, 3000, 1,
         Joined({Along(96, x6), Along(288, {0, 48, 144, 240, 336, 432}), Down(48, {384, 480, 528}),
                 Down(144, {384, 480, 528})})},
        {3728, 3000, 1, Joined({Along(144, x6), Along(240, x6), Down(96, {336, 432, 528})})},
        {4092, 3000, 1, Along(192, x6)}},
       "4m×8 3m×8 2m×1",
       "4m×7 1m×1",
       "4m×2 1m×2",
       CutToTenth(2 * SlopeCm(144 * r2, 1092))},
      // The lean-to house on one floor: the gable's eaves 910 mm out (2636), its ridge 192
      // units in (+1456: 4092); the lean-to on girder 2000 from 2728 along the wall y 288 to
      // 1636 at its eaves. The south eaves pass over the lean-to's room: eaves; the lean-to's
      // top abuts the wall along its 432 units (819 cm: 2 × 4 m and a 1 m rest, taken as one
      // more 4 m); past the wall's ends, 48 units each under the gable's eaves, it is the
      // lean-to's top edge, finished as a verge (91 cm: 1 m each, pooled: one 2 m). Eaves:
      // three of 528 (2 × 4 m + 3 m each), 30.03 m. Verges: the gable's four (392.04 cm: 4 m),
      // the lean-to's two, plan 144, rise 1092 (3 m). Ridge 528 (2 × 4 m + 3 m).
      // Purlins: the gable's 48 and 96 units in, the lean-to's 48 in (five of 528 units: 2 ×
      // 4 m + 3 m each); 6 struts on each and on the ridge beam: 2611.2 cm (6 × 4 m, 3 m).
      {&kLeanToOneFloor,
       "LEAN1T",
       384,
       {
           {kEaves, -48, 336, 2636, 480, 336, 2636, 1, 910},
           {kVerge, 480, 144, 4092, 480, 336, 2636, 1, 910},
           {kRidge, -48, 144, 4092, 480, 144, 4092, 1, 910},
           {kBeam, -48, 144, 4092, 480, 144, 4092, 1, 0},
           {kVerge, -48, 144, 4092, -48, 336, 2636, 1, 910},
           {kEaves, -48, -48, 2636, 480, -48, 2636, 1, 910},
           {kVerge, 480, -48, 2636, 480, 144, 4092, 1, 910},
           {kVerge, -48, -48, 2636, -48, 144, 4092, 1, 910},
           {kVerge, -48, 288, 2728, 0, 288, 2728, 1, 910},
           {kAbutment, 0, 288, 2728, 432, 288, 2728, 1, 910},
           {kVerge, 432, 288, 2728, 480, 288, 2728, 1, 910},
           {kVerge, 480, 288, 2728, 480, 432, 1636, 1, 910},
           {kEaves, -48, 432, 1636, 480, 432, 1636, 1, 910},
           {kVerge, -48, 288, 2728, -48, 432, 1636, 1, 910},
       },
       "",
       "4m×2 3m×1",
       "4m×6 3m×3",
       "4m×4 3m×2 2m×1",
       "4m×3",
       -1,
       CutToTenth(528 * kCmPerUnit),
       CutToTenth(432 * kCmPerUnit),
       CutToTenth(1584 * kCmPerUnit),
       910 * (1584 * kCmPerUnit + 4 * SlopeCm(192, 1456) + 2 * SlopeCm(144, 1092) + 96 * kCmPerUnit) / 100000,
       {{-48, 240, 480, 240, 3364, 3000, 1},
        {-48, 192, 480, 192, 3728, 3000, 1},
        {-48, 48, 480, 48, 3364, 3000, 1},
        {-48, 96, 480, 96, 3728, 3000, 1},
        {-48, 336, 480, 336, 2364, 2000, 1}},
       {{3364, 3000, 1, Joined({Along(240, x6), Along(48, x6)})},
        {3728, 3000, 1, Joined({Along(192, x6), Along(96, x6)})},
        {4092, 3000, 1, Along(144, x6)},
        {2364, 2000, 1, Along(336, x6)}},
       "4m×10 3m×5",
       "4m×6 3m×1",
       "",
       -1},
      // The stepped L: the main shed's eaves 910 mm out (2636) and its high edge 384 units up
      // (+2912: 5548), a verge where nothing lies beyond it; the wing's shed 1636 at its eaves,
      // 2364 along the step (y 336). Eaves: 528 (2 × 4 m + 3 m) and the wing's 288 (546, +20:
      // 2 × 3 m): 816 units, 15.47 m. Verges: the high edge 528 (1001: 2 × 4 m + 3 m), the
      // main shed's two, plan 384, rise 2912 (784.08 cm, +20: 2 × 4 m + 1 m), the wing's two,
      // plan 96, rise 728 (196.02: 2 m). The step abuts the main shed's eaves over the wing's
      // room, 192 units (364 cm, a rest over 3 m: 4 m); past the wing's walls, 48 units each
      // under the main eaves, the wing's top edge is finished as a verge (91 cm: 1 m each). The
      // short verge pieces pooled (800 cm: 2 × 4 m). Purlins: six up the main shed, 48 to 288 units in (528 units:
      // 2 × 4 m + 3 m each), 6 struts on each at 48.4, 84.8, 121.2, 157.6, 194.0 and 230.4 cm:
      // 5018.4 cm (12 × 4 m, 3 m); none on the wing (its wall line lies 96 units from its top).
      {&kSteppedL,
       "STEPLT",
       384,
       {
           {kVerge, -48, -48, 5548, 480, -48, 5548, 1, 910},
           {kVerge, -48, -48, 5548, -48, 336, 2636, 1, 910},
           {kEaves, -48, 336, 2636, 480, 336, 2636, 1, 910},
           {kVerge, 480, -48, 5548, 480, 336, 2636, 1, 910},
           {kVerge, -48, 336, 2364, 0, 336, 2364, 1, 910},
           {kAbutment, 0, 336, 2364, 192, 336, 2364, 1, 910},
           {kVerge, 192, 336, 2364, 240, 336, 2364, 1, 910},
           {kVerge, -48, 336, 2364, -48, 432, 1636, 1, 910},
           {kEaves, -48, 432, 1636, 240, 432, 1636, 1, 910},
           {kVerge, 240, 336, 2364, 240, 432, 1636, 1, 910},
       },
       "",
       "",
       "4m×2 3m×3",
       "4m×8 3m×1",
       "4m×1",
       -1,
       -1,
       CutToTenth(192 * kCmPerUnit),
       CutToTenth(816 * kCmPerUnit),
       910 * (816 * kCmPerUnit + 528 * kCmPerUnit + 2 * SlopeCm(384, 2912) + 2 * SlopeCm(96, 728) + 96 * kCmPerUnit) /
           100000,
       {{-48, 240, 480, 240, 3364, 3000, 1},
        {-48, 192, 480, 192, 3728, 3000, 1},
        {-48, 144, 480, 144, 4092, 3000, 1},
        {-48, 96, 480, 96, 4456, 3000, 1},
        {-48, 48, 480, 48, 4820, 3000, 1},
        {-48, 0, 480, 0, 5184, 3000, 1}},
       {{3364, 3000, 1, Along(240, x6)},
        {3728, 3000, 1, Along(192, x6)},
        {4092, 3000, 1, Along(144, x6)},
        {4456, 3000, 1, Along(96, x6)},
        {4820, 3000, 1, Along(48, x6)},
        {5184, 3000, 1, Along(0, x6)}},
       "4m×12 3m×6",
       "4m×12 3m×1",
       "",
       -1},
      // Lean-tos whose top edges run on past the upper wall they rise to
      // (tests/fixtures/roof_edge_houses.h). The upper gables: eaves 455 mm out (5818), the
      // ridge 96 units in (+728: 6728), verges of plan 120 units and rise 910 mm (245.03 cm:
      // 3 m), eaves of 240 units (455 cm, +20: 4 m + 1 m), the ridge 240 units (4 m + 1 m).
      // A top edge abuts the upper wall where the wall stands; past its ends it is the lean-to's
      // top edge, finished as a verge (no board under 60 cm, a soffit under its overhang), out
      // of the gutter.
      //
      // The east lean-to of 3 寸: 2863.5 at its eaves (x 312), 3546 along the wall x 192 (0.3 x
      // 96 units over its wall line); its verges plan 120, rise 682.5 (237.52 cm: 3 m). The top
      // edge abuts the wall along y 0..192 (364 cm: 4 m), 24 units past each end under the upper
      // eaves. Eaves 3 x 240 units, 13.65 m of gutter; the three 1 m pooled (3 m).
      {&roof_edge_houses::kLeanToPastWall,
       "LEANPT",
       192,
       withUpperGable({
           {kVerge, 192, -24, 3546, 312, -24, 2863.5, 1, 455},
           {kVerge, 192, -24, 3546, 192, 0, 3546, 1, 455},
           {kAbutment, 192, 0, 3546, 192, 192, 3546, 1, 455},
           {kVerge, 192, 192, 3546, 192, 216, 3546, 1, 455},
           {kVerge, 192, 216, 3546, 312, 216, 2863.5, 1, 455},
           {kEaves, 312, -24, 2863.5, 312, 216, 2863.5, 1, 455},
       }),
       "",
       "4m×1 1m×1",
       "4m×3 3m×1",
       "3m×6",
       "4m×1",
       -1,
       CutToTenth(240 * kCmPerUnit),
       CutToTenth(192 * kCmPerUnit),
       CutToTenth(720 * kCmPerUnit),
       455 * (768 * kCmPerUnit + 2 * SlopeCm(120, 682.5) + 4 * SlopeCm(120, 910)) / 100000},
      // Two lean-tos of 4 寸 under the upper gable, meeting at the south-east corner in a hip:
      // 2818 at their eaves (x 312, y 312), 3728 along the upper walls x 192 and y 192. Each top
      // edge abuts its wall along 192 units, 24 units past the wall's far end under the upper
      // eaves: 384 units, 7.28 m (a rest of 328 over 4 m: 2 × 4 m). The hip of plan 120√2 units,
      // rise 910 (334.35 cm: 4 m). Eaves: the lean-tos' 2 × 336 units (637 cm, +20: 4 m + 3 m)
      // and the gable's 2 × 240, 21.84 m; the 1 m pooled (2 m). Verges: the lean-tos' outer two
      // and the gable's four, 245.03 cm each (3 m).
      {&roof_edge_houses::kHippedLeanToCorner,
       "LT2HT",
       288,
       withUpperGable({
           {kVerge, 192, -24, 3728, 312, -24, 2818, 1, 455},
           {kEaves, 312, -24, 2818, 312, 312, 2818, 1, 455},
           {kHip, 192, 192, 3728, 312, 312, 2818, 1, 455},
           {kVerge, 192, -24, 3728, 192, 0, 3728, 1, 455},
           {kAbutment, 192, 0, 3728, 192, 192, 3728, 1, 455},
           {kVerge, -24, 192, 3728, 0, 192, 3728, 1, 455},
           {kAbutment, 0, 192, 3728, 192, 192, 3728, 1, 455},
           {kEaves, -24, 312, 2818, 312, 312, 2818, 1, 455},
           {kVerge, -24, 192, 3728, -24, 312, 2818, 1, 455},
       }),
       "4m×1",
       "4m×1 1m×1",
       "4m×4 3m×2 2m×1",
       "3m×6",
       "4m×2",
       CutToTenth(SlopeCm(120 * r2, 910)),
       CutToTenth(240 * kCmPerUnit),
       CutToTenth(384 * kCmPerUnit),
       CutToTenth(1152 * kCmPerUnit),
       455 * (1200 * kCmPerUnit + 6 * SlopeCm(120, 910)) / 100000},
      // The same lean-tos meeting at a plain corner: the east one over y -24..312, its south edge
      // a verge falling from its top to its eaves; the south one over x -24..192, its east verge
      // under the east one's top edge, which runs on 120 units past the upper wall's south end
      // over it: a verge there (227.5 cm: 3 m), with no room of the upper floor beside it. The
      // abutments as at the hipped corner. Eaves: the east lean-to's 336 units (4 m + 3 m), the
      // south one's 216 (409.5 cm, +20: 4 m + 1 m) and the gable's 2 × 240: 19.57 m; the three
      // 1 m pooled (3 m). Verges: the lean-tos' four falling ones and the gable's four, 245.03
      // cm each, and the top edge's stretch over the corner: nine of 3 m.
      {&roof_edge_houses::kPlainLeanToCorner,
       "LT2PT",
       288,
       withUpperGable({
           {kVerge, 192, -24, 3728, 312, -24, 2818, 1, 455},
           {kEaves, 312, -24, 2818, 312, 312, 2818, 1, 455},
           {kVerge, 192, 312, 3728, 312, 312, 2818, 1, 455},
           {kVerge, 192, -24, 3728, 192, 0, 3728, 1, 455},
           {kAbutment, 192, 0, 3728, 192, 192, 3728, 1, 455},
           {kVerge, 192, 192, 3728, 192, 312, 3728, 1, 455},
           {kVerge, -24, 192, 3728, 0, 192, 3728, 1, 455},
           {kAbutment, 0, 192, 3728, 192, 192, 3728, 1, 455},
           {kVerge, 192, 192, 3728, 192, 312, 2818, 1, 455},
           {kEaves, -24, 312, 2818, 192, 312, 2818, 1, 455},
           {kVerge, -24, 192, 3728, -24, 312, 2818, 1, 455},
       }),
       "",
       "4m×1 1m×1",
       "4m×4 3m×2",
       "3m×9",
       "4m×2",
       -1,
       CutToTenth(240 * kCmPerUnit),
       CutToTenth(384 * kCmPerUnit),
       CutToTenth(1032 * kCmPerUnit),
       455 * (1200 * kCmPerUnit + 8 * SlopeCm(120, 910)) / 100000},
  };
}

class TurnedHouseTakeoff : public HouseTakeoff, public ::testing::WithParamInterface<size_t> {};

TEST_P(TurnedHouseTakeoff, EdgesAndTakeoffAreTheRoofPlansWhicheverWayTheHouseFaces) {
  const TurnedExpected x = Houses()[GetParam()];
  const QString facing = QString::fromUtf8(x.house->description);
  QString turned = authored_houses::Turned(facing);
  turned.replace(QStringLiteral("project %1").arg(x.house->name), QStringLiteral("project %1").arg(x.turnedName));

  const std::vector<ResultLine> facingLines = CategorySeven(TakeOff(facing, x.house->name));
  const std::vector<frame::RoofLinesEntry> facingRoofLines = RoofLines(x.house->name);
  const std::vector<Entry> facingEdges = EdgesOf(facingRoofLines);
  const std::vector<ResultLine> turnedLines = CategorySeven(TakeOff(turned, x.turnedName));
  const std::vector<frame::RoofLinesEntry> turnedRoofLines = RoofLines(x.turnedName);
  const std::vector<Entry> turnedEdges = EdgesOf(turnedRoofLines);

  // The edges of the roof plan, each stretch once, with its own heights.
  std::vector<Entry> worked;
  for (const PlanEdge& p : x.edges) {
    const int field8 = p.kind == frame::kRidgeBeamLine ? p.floor : p.floor + 10 * p.overhangMm;
    worked.push_back(Ordered({static_cast<int>(p.x1 * 10), static_cast<int>(p.y1 * 10), HeightValue(p.h1),
                              static_cast<int>(p.x2 * 10), static_cast<int>(p.y2 * 10), HeightValue(p.h2), p.kind,
                              field8, 0}));
  }
  std::sort(worked.begin(), worked.end());
  ASSERT_EQ(facingEdges.size(), worked.size());
  for (size_t i = 0; i < worked.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "edge " << i << " kind " << worked[i][6] << " (" << worked[i][0] << ", "
                                    << worked[i][1] << ")-(" << worked[i][3] << ", " << worked[i][4] << ")");
    for (int f : {0, 1, 3, 4, 6, 7}) EXPECT_EQ(facingEdges[i][f], worked[i][f]) << "field " << f + 1;
    // The roof plan keeps its heights to the nearest tenth of a unit as it works them out.
    for (int f : {2, 5}) EXPECT_NEAR(facingEdges[i][f], worked[i][f], 1) << "field " << f + 1;
  }
  EXPECT_EQ(TurnedEdges(facingEdges, x.depth * 10), turnedEdges);

  // The whole roof and exterior take-off the same, line for line: from its first line, the
  // purlins, on. (The members of the roof-framing plan before it, its beams and joists, are
  // laid out along the plan's axes and not asked of here.)
  const auto roofAndExterior = [](const std::vector<ResultLine>& lines) {
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const ResultLine& l) { return l.name.startsWith(QString::fromUtf8("母屋")); });
    EXPECT_NE(first, lines.end());
    return std::vector<ResultLine>(first, lines.end());
  };
  // The rafters too: a rafter line along a small gable's edge (the main faces' rafters one pitch
  // apart from their west ends fall right on x 360 in the bay house) is cut at the hip point
  // whichever way the house faces.
  const std::vector<ResultLine> facingStage = roofAndExterior(facingLines), turnedStage = roofAndExterior(turnedLines);
  ASSERT_EQ(facingStage.size(), turnedStage.size());
  for (size_t i = 0; i < facingStage.size(); ++i) {
    EXPECT_EQ(facingStage[i].name, turnedStage[i].name);
    EXPECT_EQ(facingStage[i].size, turnedStage[i].size) << facingStage[i].name.toStdString();
    EXPECT_EQ(facingStage[i].quantity, turnedStage[i].quantity) << facingStage[i].name.toStdString();
  }
  for (const auto* lines : {&facingLines, &turnedLines}) {
    SCOPED_TRACE(lines == &facingLines ? "facing" : "turned");
    EXPECT_EQ(Pieces(*lines, "隅木"), QString::fromUtf8(x.hipRafters));
    EXPECT_NEAR(Quantity(*lines, "隅棟"), AsListed(x.hipCovers), 1e-9);
    EXPECT_EQ(Pieces(*lines, "棟木"), QString::fromUtf8(x.ridgeBeams));
    EXPECT_NEAR(Quantity(*lines, "棟瓦"), AsListed(x.ridgeTiles), 1e-9);
    EXPECT_EQ(Pieces(*lines, "鼻隠し"), QString::fromUtf8(x.fascia));
    EXPECT_EQ(Pieces(*lines, "広小舞"), QString::fromUtf8(x.fascia));
    EXPECT_NEAR(Quantity(*lines, "軒樋"), AsListed(x.gutter), 1e-9);
    EXPECT_EQ(Pieces(*lines, "破風板"), QString::fromUtf8(x.verges));
    EXPECT_EQ(Pieces(*lines, "昇り淀"), QString::fromUtf8(x.verges));
    EXPECT_EQ(Pieces(*lines, "雨切ぬき"), QString::fromUtf8(x.abutmentStrips));
    EXPECT_NEAR(Quantity(*lines, "壁のし瓦"), AsListed(x.abutment), 1e-9);
    EXPECT_NEAR(Quantity(*lines, "水切板金"), AsListed(x.abutment), 1e-9);
    // The soffit as the result lists it, to 0.01 m².
    EXPECT_NEAR(Quantity(*lines, "軒天"), x.soffit, 0.01);
    if (x.purlinPieces == nullptr) continue;
    EXPECT_EQ(Pieces(*lines, "母屋"), QString::fromUtf8(x.purlinPieces));
    EXPECT_EQ(Pieces(*lines, "小屋束"), QString::fromUtf8(x.strutPieces));
    EXPECT_EQ(Pieces(*lines, "入隅木"), QString::fromUtf8(x.valleyRafters));
    EXPECT_NEAR(Quantity(*lines, "谷板金"), AsListed(x.valleyFlashing), 1e-9);
  }
  if (x.purlinPieces == nullptr) return;

  // The purlin lines: each face's lines parallel to its eaves, half a module apart up from the
  // wall line, cut where they leave the face.
  std::vector<Entry> purlins;
  for (const PlanPurlin& p : x.purlins)
    purlins.push_back(Ordered({static_cast<int>(p.x1 * 10), static_cast<int>(p.y1 * 10), HeightValue(p.h),
                               static_cast<int>(p.x2 * 10), static_cast<int>(p.y2 * 10), HeightValue(p.h),
                               frame::kPurlinLine, p.floor, HeightValue(p.wallH)}));
  std::sort(purlins.begin(), purlins.end());
  const std::vector<Entry> facingPurlins = EntriesOf(facingRoofLines, frame::kPurlinLine);
  ASSERT_EQ(facingPurlins.size(), purlins.size());
  for (size_t i = 0; i < purlins.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "purlin (" << purlins[i][0] << ", " << purlins[i][1] << ")-(" << purlins[i][3]
                                    << ", " << purlins[i][4] << ")");
    for (int f : {0, 1, 3, 4, 6, 7}) EXPECT_EQ(facingPurlins[i][f], purlins[i][f]) << "field " << f + 1;
    for (int f : {2, 5, 8}) EXPECT_NEAR(facingPurlins[i][f], purlins[i][f], 1) << "field " << f + 1;
  }
  EXPECT_EQ(TurnedEdges(facingPurlins, x.depth * 10), EntriesOf(turnedRoofLines, frame::kPurlinLine));

  // The struts: a point at each end of every purlin and ridge beam (a verge's overhang in from
  // it) and one every module between, each once, with the heights of its line and of the wall
  // line that give its length.
  std::vector<std::array<int, 5>> struts;
  for (const StrutsOn& on : x.struts)
    for (const auto& [px, py] : on.at)
      struts.push_back({static_cast<int>(px * 10), static_cast<int>(py * 10), HeightValue(on.h), HeightValue(on.wallH),
                        on.floor});
  std::sort(struts.begin(), struts.end());
  const std::vector<std::array<int, 5>> facingStruts = StrutPoints(facingRoofLines);
  ASSERT_EQ(facingStruts.size(), struts.size());
  for (size_t i = 0; i < struts.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "strut (" << struts[i][0] << ", " << struts[i][1] << ")");
    for (int f : {0, 1, 4}) EXPECT_EQ(facingStruts[i][f], struts[i][f]);
    for (int f : {2, 3}) EXPECT_NEAR(facingStruts[i][f], struts[i][f], 1) << "field " << (f == 2 ? 3 : 4);
  }
  // Turned, a line's struts are laid from its other end (a line's first end is its left or
  // upper one): as many of them, and the same pieces (above).
  EXPECT_EQ(StrutPoints(turnedRoofLines).size(), facingStruts.size());
}

INSTANTIATE_TEST_SUITE_P(OnePlanLineTwoHeights, TurnedHouseTakeoff, ::testing::Range<size_t>(0, Houses().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                           return std::string(Houses()[i.param].house->name);
                         });

}  // namespace turned
}  // namespace

namespace {

// A house with three-point rooms under a gable whose ends stand over its walls, turned a
// quarter at a time: the roof-line header (its areas, the floor-1 wall length, the windows by
// width) and the exterior wall area of the take-off are the same whichever way it faces.
struct TurnedHeaderCase {
  const House* house;
  double wallLengthCm;  // floor 1's walls, worked out from the plan
  double wallArea;      // m², -1: not worked out here
};

class TurnedHouseHeader : public HouseTakeoff, public ::testing::WithParamInterface<TurnedHeaderCase> {};

TEST_P(TurnedHouseHeader, TheHeaderAndTheExteriorWallAreaStayWhicheverWayTheHouseFaces) {
  const TurnedHeaderCase c = GetParam();
  QString description = QString::fromUtf8(c.house->description);
  platform::Record first{};
  double firstWall = 0;
  for (int quarter = 0; quarter < 4; ++quarter) {
    SCOPED_TRACE(testing::Message() << "turned " << 90 * quarter << " degrees");
    const QString name = QString::fromLatin1(c.house->name).left(5) + QString::number(quarter);
    QString text = description;
    text.replace(QStringLiteral("project %1").arg(c.house->name), QStringLiteral("project %1").arg(name));
    const std::vector<ResultLine> lines = CategorySeven(TakeOff(text, name.toLatin1().constData()));
    common::Guard g = P.MakeGuard();
    const auto file = frame::ReadRoofLinesFile(g, P.Folders(1) + name + ".K7");
    ASSERT_TRUE(file.has_value());
    const double wall = Quantity(lines, "外壁面積");
    EXPECT_NEAR(common::RecordInt(file->header, frame::kHeaderFirstFloorWallLength), c.wallLengthCm, 0.5);
    if (c.wallArea >= 0) {
      EXPECT_NEAR(wall, c.wallArea, 0.1);
    }
    if (quarter == 0) {
      first = file->header;
      firstWall = wall;
    } else {
      for (int k = 0; k < 126; ++k)
        EXPECT_EQ(common::RecordInt(file->header, k), common::RecordInt(first, k)) << "header position " << k;
      EXPECT_EQ(wall, firstWall);
    }
    description = authored_houses::Turned(description);
  }
}

std::vector<TurnedHeaderCase> TurnedHeaderCases() {
  using namespace authored_houses;
  const double u = 1820 / 960.0;  // cm a unit
  return {
      // The wall of 240 units (455 cm) under the gable's end: 3000 mm at its ends, over the
      // lines where the faces reach their girder height (910 mm in from the eaves), rising 0.4
      // × 120 units to the ridge at its middle; nothing else stands on the floor.
      {&kGableEndWall, 240 * u, 240 * u * (300 + 0.4 * 120 * u / 2) / 10000},
      // Walls 2 × (288 + 192) units round; the slanting partition has a room on both sides. The
      // eaves walls (192 units) 3000 mm high, the gable walls (288) rising 0.4 × 144 units to
      // the ridge; openings 1.82 × 0.9 → 2 and 1.82 × 2.0 → 5.64 → 6 m².
      {&kSlantedPartition, 2 * (288 + 192) * u,
       (2 * 192 * u * 300 + 2 * 288 * u * (300 + 0.4 * 144 * u / 2)) / 10000 - 6},
      // Walls 2 × (240 + 192) units round (16.38 m); the slanting partition, 307 units long,
      // has a room on both sides however the house faces. The eaves walls (192 units) 3000 mm
      // high, the gable walls (240) rising 0.4 × 120 units to the ridge; no openings.
      {&kSlantedRooms, 2 * (240 + 192) * u, (2 * 192 * u * 300 + 2 * 240 * u * (300 + 0.4 * 120 * u / 2)) / 10000},
      // Walls 288 + 144 + 96√2 + 192 + 240 units round; both partitions have rooms either side.
      // The eaves walls north (288 units) and south (192) 3000 mm high; the west gable wall
      // rising 0.4 × 120 units to the ridge at its middle; the east one rising so over its 120
      // units to the ridge, then falling to 0.4 × 96 over the last 24; the slanting wall, 96√2
      // long, under the south face from 0.4 × 96 units down to 3000 mm. The window 1.82 × 1.8
      // → 3 m².
      {&kCornerCut, (288 + 144 + 96 * std::sqrt(2.0) + 192 + 240) * u,
       (288 * u * 300 + 240 * u * (300 + 0.2 * 120 * u) + 120 * u * (300 + 0.2 * 120 * u) +
        24 * u * (300 + 0.2 * (120 + 96) * u) + 96 * std::sqrt(2.0) * u * (300 + 0.2 * 96 * u) + 192 * u * 300) /
               10000 -
           3},
      // The wall of 240 units: its 48 under the west face rising from 3000 mm by 0.4 × 48 units,
      // its 192 under the east face falling from 0.4 × 336 units above 3000 mm to 0.4 × 144. The
      // step where the faces meet at x 48 stands over no closed floor: it adds no wall.
      {&kUnevenGable, 240 * u, (48 * u * (300 + 0.2 * 48 * u) + 192 * u * (300 + 0.2 * (336 + 144) * u)) / 10000},
  };
}

void PrintTo(const TurnedHeaderCase& c, std::ostream* os) { *os << c.house->name; }

INSTANTIATE_TEST_SUITE_P(ThreePointRoomsAndGableEnds, TurnedHouseHeader, ::testing::ValuesIn(TurnedHeaderCases()),
                         [](const ::testing::TestParamInfo<TurnedHeaderCase>& i) {
                           return std::string(i.param.house->name);
                         });

}  // namespace
