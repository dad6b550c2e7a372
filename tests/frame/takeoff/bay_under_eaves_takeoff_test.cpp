// The roof-line file and the roof take-off of houses whose eaves stand over a bay without a roof
// of its own (tests/fixtures/roof_edge_houses.h), the bay 12, 20 and 24 units deep and 48, past
// the eaves' overhang of 24, its room a 洋室 or a 出窓: the bay changes nothing of the roof. Its
// eaves are eaves, with their fascia, eaves board, soffit and gutter, and the purlins and struts
// of their face; nothing abuts a wall. Worked out here from each roof (module 1820: 18.958 mm a canvas unit; foundation 500,
// heights below in mm over it; a roof of 4 寸 meets its girder, 3000, over the wall line).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "frame/roof/roof_lines.h"
#include "frame/roof/roof_lines_file.h"
#include "plan/shell/program.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/roof_edge_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

using house_takeoff::CutToTenth;
using house_takeoff::ExpectSameRoofEntries;
using house_takeoff::Pieces;
using house_takeoff::Quantity;
using house_takeoff::RoofEntriesOf;
using house_takeoff::WorkedRoofEntries;
using house_takeoff::WorkedRoofLine;

constexpr double kBayCmPerUnit = 182.0 / 96;

struct BayTakeoff {
  const char* name;
  QString (*describe)(int depth, int bayRoomCode);
  std::vector<WorkedRoofLine> edges;    // kinds 1-7 and the ridge beams (12)
  std::vector<WorkedRoofLine> purlins;  // kind 11
  int struts;
  // Piece lines ("stock m × count", "" none) and lengths (m, -1 no line).
  const char *fascia, *verges, *ridgeBeams, *hipRafters, *purlinPieces, *strutPieces;
  double gutter, soffit, ridgeTiles, hipCovers;
};

double BaySlopeCm(double planUnits, double riseMm) { return std::hypot(planUnits * kBayCmPerUnit, riseMm / 10); }

std::vector<BayTakeoff> BayTakeoffs() {
  constexpr int kEaves = 1, kVerge = 2, kRidge = 3, kHip = 4, kBeam = frame::kRidgeBeamLine;
  const double r2 = std::sqrt(2.0);
  return {
      // The gable: eaves 455 mm out, 0.4 x 455 = 182 below the girder (2818), the ridge 96
      // units in from the wall lines (+728: 3728). Eaves 2 x 240 units (455 cm, +20: 4 m + 1
      // m each; the two 1 m pooled: 2 m), 9.10 m of gutter. Verges: four of plan 120 units,
      // rise 910 (245.03 cm: 3 m). Ridge 240 units (4.55 m; 4 m + 1 m). Purlins 48 units in
      // from each wall line (3364), 240 units long (4 m + 1 m each; the 1 m pooled to 2 m, and
      // one more 4 m). Struts at 0, 96 and 192 on each purlin and the ridge beam (inset 24 at
      // the verges): 6 x 48.4 + 3 x 84.8 = 544.8 cm (2 x 3 m). Soffit 455 mm under the eaves
      // and the verges.
      {"gable",
       roof_edge_houses::GableBayUnderEaves,
       {{kEaves, -24, -24, 2818, 216, -24, 2818},
        {kVerge, 216, -24, 2818, 216, 96, 3728},
        {kRidge, -24, 96, 3728, 216, 96, 3728},
        {kBeam, -24, 96, 3728, 216, 96, 3728},
        {kVerge, -24, -24, 2818, -24, 96, 3728},
        {kVerge, 216, 96, 3728, 216, 216, 2818},
        {kEaves, -24, 216, 2818, 216, 216, 2818},
        {kVerge, -24, 96, 3728, -24, 216, 2818}},
       {{11, -24, 48, 3364, 216, 48, 3364}, {11, -24, 144, 3364, 216, 144, 3364}},
       9,
       "4m×2 2m×1",
       "3m×4",
       "4m×1 1m×1",
       "",
       "4m×3 2m×1",
       "3m×2",
       CutToTenth(480 * kBayCmPerUnit),
       455 * (480 * kBayCmPerUnit + 4 * BaySlopeCm(120, 910)) / 100000,
       CutToTenth(240 * kBayCmPerUnit),
       -1},
      // The hip roof: eaves 2818, the ridge 168 units in from the eaves (4092). Hips: four of
      // plan 168√2 units, rise 1274 (468.09 cm, +20: 4 m + 1 m), 18.72 m of hip cover. Eaves: 2
      // x 480 (910 cm, +40: 4 m + 2 x 3 m), 2 x 336 (637, +20: 4 m + 3 m), 30.94 m of gutter.
      // Ridge 144 units (273 cm: 3 m). Purlins parallel to each face's eaves 48 and 96 units in
      // from its wall line, cut at the hips: 2 x 336 units (4 m + 3 m) and 2 x 192 (364: 4 m)
      // at 3364, 2 x 240 (4 m + 1 m) and 2 x 96 (182: 2 m) at 3728; the short ones pooled (600
      // cm: 2 x 3 m). Struts at both ends of each purlin and every module from its first end,
      // each point once: 12 under the purlins 48 in (48.4 cm), 8 under those 96 in (84.8), 3
      // under the ridge beam (121.2): 1622.8 cm (4 x 4 m and a 1 m rest).
      {"hip",
       roof_edge_houses::HipBayUnderEaves,
       {{kEaves, -24, 312, 2818, 456, 312, 2818},
        {kHip, 288, 144, 4092, 456, 312, 2818},
        {kRidge, 144, 144, 4092, 288, 144, 4092},
        {kBeam, 144, 144, 4092, 288, 144, 4092},
        {kHip, -24, 312, 2818, 144, 144, 4092},
        {kEaves, -24, -24, 2818, 456, -24, 2818},
        {kHip, 288, 144, 4092, 456, -24, 2818},
        {kHip, -24, -24, 2818, 144, 144, 4092},
        {kEaves, -24, -24, 2818, -24, 312, 2818},
        {kEaves, 456, -24, 2818, 456, 312, 2818}},
       {{11, 48, 240, 3364, 384, 240, 3364},
        {11, 48, 48, 3364, 384, 48, 3364},
        {11, 48, 48, 3364, 48, 240, 3364},
        {11, 384, 48, 3364, 384, 240, 3364},
        {11, 96, 192, 3728, 336, 192, 3728},
        {11, 96, 96, 3728, 336, 96, 3728},
        {11, 96, 96, 3728, 96, 192, 3728},
        {11, 336, 96, 3728, 336, 192, 3728}},
       23,
       "4m×4 3m×6",
       "",
       "3m×1",
       "4m×4 1m×4",
       "4m×6 3m×4",
       "4m×4 1m×1",
       CutToTenth(1632 * kBayCmPerUnit),
       455 * 1632 * kBayCmPerUnit / 100000,
       CutToTenth(144 * kBayCmPerUnit),
       CutToTenth(4 * BaySlopeCm(168 * r2, 1274))},
  };
}

// A quantity as the take-off lists it: cut down to hundredths.
double ListedAs(double quantity) { return quantity < 0 ? quantity : std::floor(quantity * 100) / 100; }

class BayUnderEavesTakeoff : public house_takeoff::HouseTakeoff {};

TEST_F(BayUnderEavesTakeoff, TheEavesOverTheBayAreEavesAndNothingAbutsAWall) {
  for (const BayTakeoff& x : BayTakeoffs()) {
    for (const int depth : {12, 20, 24, 48}) {
      for (const int code : {3, 19}) {
        SCOPED_TRACE(testing::Message() << x.name << ", the bay " << depth << " deep, room code " << code);
        const QString description = x.describe(depth, code);
        const QString name = description.section('\n', 0, 0).mid(8);
        const std::vector<house_takeoff::ResultLine> lines =
            house_takeoff::CategorySeven(TakeOff(description, name.toLatin1().constData()));
        const std::vector<frame::RoofLinesEntry> roofLines = RoofLines(name.toLatin1().constData());

        ExpectSameRoofEntries(RoofEntriesOf(roofLines, {1, 2, 3, 4, 5, 6, 7, frame::kRidgeBeamLine}), WorkedRoofEntries(x.edges));
        ExpectSameRoofEntries(RoofEntriesOf(roofLines, {frame::kPurlinLine}), WorkedRoofEntries(x.purlins));
        EXPECT_EQ(std::count_if(roofLines.begin(), roofLines.end(),
                                [](const frame::RoofLinesEntry& e) { return e[6] == frame::kStrutPoint; }),
                  x.struts);

        EXPECT_EQ(Pieces(lines, "鼻隠し"), QString::fromUtf8(x.fascia));
        EXPECT_EQ(Pieces(lines, "広小舞"), QString::fromUtf8(x.fascia));
        EXPECT_EQ(Pieces(lines, "破風板"), QString::fromUtf8(x.verges));
        EXPECT_EQ(Pieces(lines, "昇り淀"), QString::fromUtf8(x.verges));
        EXPECT_EQ(Pieces(lines, "棟木"), QString::fromUtf8(x.ridgeBeams));
        EXPECT_EQ(Pieces(lines, "隅木"), QString::fromUtf8(x.hipRafters));
        EXPECT_EQ(Pieces(lines, "母屋"), QString::fromUtf8(x.purlinPieces));
        EXPECT_EQ(Pieces(lines, "小屋束"), QString::fromUtf8(x.strutPieces));
        EXPECT_NEAR(Quantity(lines, "軒樋"), ListedAs(x.gutter), 1e-9);
        EXPECT_NEAR(Quantity(lines, "軒天"), ListedAs(x.soffit), 1e-9);
        EXPECT_NEAR(Quantity(lines, "棟瓦"), ListedAs(x.ridgeTiles), 1e-9);
        EXPECT_NEAR(Quantity(lines, "隅棟"), ListedAs(x.hipCovers), 1e-9);
        // Nothing abuts a wall: no abutment strip, no wall flashing.
        EXPECT_EQ(Pieces(lines, "雨切ぬき"), QString());
        EXPECT_EQ(Quantity(lines, "壁のし瓦"), -1);
        EXPECT_EQ(Quantity(lines, "水切板金"), -1);
      }
    }
  }
}

// A roof plan stored before the eaves over a bay were known for eaves, its north eaves kept as a
// wall abutment (壁付): the roof-line run finds no wall beside them, only the bay's room under
// their own roof, and writes them as the eaves the roof plan's next pass makes of them.
TEST_F(BayUnderEavesTakeoff, EavesStoredAsAnAbutmentOverTheBayAreTakenOffAsEaves) {
  const QString description = roof_edge_houses::GableBayUnderEaves(20, 3);
  const QString name = description.section('\n', 0, 0).mid(8);
  const auto storedAsAbutment = [](plan::PlanProgram& plan) {
    for (int i = 1; i < plan.RoofCounts(1, 1, 1); ++i)
      if (plan.RoofLines(1, 2, i) == -240 && plan.RoofLines(1, 5, i) == -240)
        plan.RoofLines(1, 7, i) = static_cast<int16_t>(plan.RoofLines(1, 7, i) / 100 * 100 + 6);
  };
  const std::vector<house_takeoff::ResultLine> lines =
      house_takeoff::CategorySeven(TakeOff(description, name.toLatin1().constData(), false, storedAsAbutment));
  const BayTakeoff gable = BayTakeoffs().front();
  ExpectSameRoofEntries(RoofEntriesOf(RoofLines(name.toLatin1().constData()), {1, 2, 3, 4, 5, 6, 7, frame::kRidgeBeamLine}),
                  WorkedRoofEntries(gable.edges));
  EXPECT_NEAR(Quantity(lines, "軒樋"), ListedAs(gable.gutter), 1e-9);
  EXPECT_EQ(Pieces(lines, "鼻隠し"), QString::fromUtf8(gable.fascia));
  EXPECT_EQ(Quantity(lines, "壁のし瓦"), -1);
}

// A bay window (出窓) 48 units deep on the west wall of the hip-and-gable house
// (authored_houses::kHipAndGable, eaves 455 mm (24) out), built as the bay tool builds one: its
// waist wall across the mouth (x 0, y 96..192) over the house's wall, its three walls, a 出窓2枚戸
// in its front, its columns at the mouth and a 出窓 room. It reaches past the west eaves (x -24)
// under no roof of its own: the eaves run over its room, which lies on both sides of them, and no
// wall of it stands along them. They stay eaves end to end, the roof as without the bay: eaves
// 2818 mm over the foundation all round, the hips rising 0.4 x 96 units (728) to the small
// gables' feet along x 72 and 360 (3546), abutting the walls under the small gables; the rakes of
// the small gables (verges) rising 0.4 x 72 units (546) to the ridge along y 144 (4092). Take-off:
// the gutter 2 x (480 + 336) units, 30.94 m; fascia and eaves board, 2 x 480 units (910 cm, +40:
// 4 m + 2 x 3 m) and 2 x 336 (637 cm, +20: 4 m + 3 m); the abutments 2 x 144 units, 5.46 m.
// As described, up and left of the origin and at the lower right of the canvas, each as described
// and turned a quarter.
TEST_F(BayUnderEavesTakeoff, ABayWindowPastTheEavesOfAHipAndGableLeavesThemEaves) {
  constexpr int kEaves = 1, kVerge = 2, kRidge = 3, kHip = 4, kAbutment = 6, kBeam = frame::kRidgeBeamLine;
  QString house = QString::fromUtf8(authored_houses::kHipAndGable.description);
  house.replace(QStringLiteral("roof 3000"), QStringLiteral("window 0 96 0 192 0 0 0 # element 318\n"
                                                             "wall 0 96 -48 96 # element 301\n"
                                                             "wall -48 96 -48 192 # element 301\n"
                                                             "wall -48 192 0 192 # element 301\n"
                                                             "window -48 120 -48 168 6 900 1800 # element 302\n"
                                                             "column 0 96 # element 303\n"
                                                             "column 0 192 # element 303\n"
                                                             "room 19 -48 96 0 192\n"
                                                             "roof 3000"));
  const std::vector<WorkedRoofLine> edges{
      {kEaves, -24, -24, 2818, 456, -24, 2818},    {kEaves, -24, 312, 2818, 456, 312, 2818},
      {kEaves, -24, -24, 2818, -24, 312, 2818},    {kEaves, 456, -24, 2818, 456, 312, 2818},
      {kHip, -24, -24, 2818, 72, 72, 3546},        {kHip, -24, 312, 2818, 72, 216, 3546},
      {kHip, 456, -24, 2818, 360, 72, 3546},       {kHip, 456, 312, 2818, 360, 216, 3546},
      {kVerge, 72, 72, 3546, 72, 144, 4092},       {kVerge, 72, 144, 4092, 72, 216, 3546},
      {kVerge, 360, 72, 3546, 360, 144, 4092},     {kVerge, 360, 144, 4092, 360, 216, 3546},
      {kRidge, 72, 144, 4092, 360, 144, 4092},     {kBeam, 72, 144, 4092, 360, 144, 4092},
      {kAbutment, 72, 72, 3546, 72, 216, 3546},    {kAbutment, 360, 72, 3546, 360, 216, 3546},
  };
  int n = 0;
  for (const house_takeoff::CanvasPlace& place : house_takeoff::CanvasPlaces()) {
    for (const bool turned : {false, true}) {
      SCOPED_TRACE(testing::Message() << place.name << (turned ? ", turned" : ""));
      const QString name = QStringLiteral("IRBW%1").arg(n++);
      const QString drawn = house_takeoff::Placed(house, place, turned, name);
      const std::vector<WorkedRoofLine> placed = house_takeoff::PlacedLines(edges, place, turned, 288);
      const std::vector<house_takeoff::ResultLine> lines =
          house_takeoff::CategorySeven(TakeOff(drawn, name.toLatin1().constData()));
      ExpectSameRoofEntries(RoofEntriesOf(RoofLines(name.toLatin1().constData()), {1, 2, 3, 4, 5, 6, 7, kBeam}),
                      WorkedRoofEntries(placed));
      EXPECT_NEAR(Quantity(lines, "軒樋"), CutToTenth(1632 * kBayCmPerUnit), 1e-9);
      EXPECT_EQ(Pieces(lines, "鼻隠し"), QStringLiteral("4m×4 3m×6"));
      EXPECT_EQ(Pieces(lines, "広小舞"), QStringLiteral("4m×4 3m×6"));
      EXPECT_NEAR(Quantity(lines, "壁のし瓦"), CutToTenth(288 * kBayCmPerUnit), 1e-9);
      EXPECT_NEAR(Quantity(lines, "水切板金"), CutToTenth(288 * kBayCmPerUnit), 1e-9);
    }
  }
}

}  // namespace
