// The exterior wall area (外壁面積) of houses whose walls meet the roof or the rooms differently
// along their length (tests/fixtures/roof_edge_houses.h, authored_houses.h), drawn as a newcomer
// draws them (whole under their openings, in pieces up to each opening, module by module in two
// orders) and turned; the houses under a lower roof also drawn up and left of the origin and at
// the lower right of the canvas: one figure, the one worked out here from the plan and the roof.
//
// A wall counts from the floor (or the roof below it) up to the floor above or the roof over its
// room; a wall with a room on both sides is inner and does not count, stretch by stretch, but
// where a lower roof covers the room on one side and a higher roof runs on over the wall to the
// other side, the wall between the two roofs stands outside and counts. The openings come off in
// whole m², each its own area made whole. Module 1820: a canvas unit is 1.8958 cm; heights below in cm.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/fixtures/roof_edge_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

using authored_houses::House;

constexpr double kFormsCmPerUnit = 182.0 / 96;

struct WallAreaCase {
  const House* house;
  double area;  // m²
  int quarterTurns;
  bool everywhere = false;  // also drawn up and left of the origin and at the lower right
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
  // The wing under the main shed's overhang: the main shed 300 over the north wall, rising 0.4
  // a unit, 445.6 over the south wall (y 192); the wing's shed 240 over its south wall, rising
  // 0.3 a unit north, 294.6 at y 192 (the wing 96 deep) or 349.2 (192 deep). North wall 288
  // units, 300; the main block's west and east walls 192 units, 300 to 445.6; its south wall
  // beyond the wing (96 to 288) up to the main shed, 445.6, also where the wing's verge runs on
  // over it (96 to 120); the wing's west and east walls under its shed and its south wall, 240;
  // and over the wing's width the south wall between the rooms, from the wing's shed up to the
  // main shed. Openings: the north window 1.638 m² (2), the wing's door 1.82 (4), the sliding
  // window 3.276 (7); the door between the rooms is inner.
  const auto wing = [&](double depth) {
    const double top = 240 + 0.3 * depth * u;
    return (288 * 300 + 2 * 192 * (300 + 445.6) / 2 + 192 * 445.6 + 2 * depth * (top + 240) / 2 + 96 * 240 +
            96 * (445.6 - top)) *
               u / 10000 -
           7;
  };
  // The lean-to on one floor (authored_houses::kLeanToOneFloor): the gable's eaves walls 300,
  // its end walls 288 units, 300 and a triangle rising 109.2 to the ridge; the lean-to 200 over
  // the south wall, rising 0.4 a unit to 272.8 at the wall y 288 between the rooms, where the
  // gable stands 300 over it: its side walls 96 units, 272.8 to 200, also where the gable's
  // eaves run on over them (288 to 336); the south wall 432 units, 200; the wall y 288 from the
  // lean-to up to the gable, 27.2. Openings: the north windows 3.276 each (3, 6), the south one
  // 2.73 (9), the door 1.638 (11), the east window 1.638 (13).
  const double leanTo = (432 * 300 + 2 * (288 * 300 + 288 * 109.2 / 2) + 2 * 96 * (272.8 + 200) / 2 + 432 * 200 +
                         432 * 27.2) *
                            u / 10000 -
                        13;
  // The gable box with a bay under a lean-to (authored_houses::kGableBoxBay): the gable 300 over
  // its eaves wall lines, 72.8 more at the ridge; the bay's lean-to 200 over the bay's front (y
  // 240, under the gable's eaves line), 236.4 at the house's wall (y 192). North wall 288 units,
  // 300; end walls 192 units, 300 and a triangle of 72.8; the south wall beside the bay (0 to 96,
  // 192 to 288) up to the gable, 300, also where the lean-to's verges run on over it; the bay's
  // side walls 48 units under its lean-to, 236.4 to 200, and its front 96 units, 200, though the
  // gable's eaves run on over them; over the bay's mouth the house's wall from the lean-to up to
  // the gable, 63.6. Openings: 3.276 (3), 1.638 (5), 1.638 (7), the bay's 1.365 (8), the door
  // 1.82 (10).
  const double bayBox = (288 * 300 + 2 * (192 * 300 + 192 * 72.8 / 2) + 2 * 96 * 300 + 2 * 48 * (236.4 + 200) / 2 +
                         96 * 200 + 96 * 63.6) *
                            u / 10000 -
                        10;
  return {
      {&roof_edge_houses::kHippedLeanToCorner, hippedCorner, 4},
      {&roof_edge_houses::kVerandaBox, veranda, 2},
      {&roof_edge_houses::kPartitionBesideNoRoom, noRoom, 2},
      {&roof_edge_houses::kWingUnderOverhang, wing(96), 2, true},
      {&roof_edge_houses::kDeepWingUnderOverhang, wing(192), 2, true},
      {&authored_houses::kLeanToOneFloor, leanTo, 2, true},
      {&authored_houses::kGableBoxBay, bayBox, 2, true},
  };
}

class ExteriorWallForms : public house_takeoff::HouseTakeoff, public ::testing::WithParamInterface<size_t> {};

TEST_P(ExteriorWallForms, EveryDrawingFormAndOrientationGivesTheAreaWorkedOut) {
  const WallAreaCase c = WallAreaCases()[GetParam()];
  const std::vector<authored_houses::WallForm>& forms = authored_houses::WallForms();
  const std::vector<house_takeoff::CanvasPlace>& places = house_takeoff::CanvasPlaces();
  const size_t placements = c.everywhere ? places.size() : 1;
  for (size_t form = 0; form < forms.size(); ++form) {
    for (size_t at = 0; at < placements; ++at) {
      QString description = forms[form].draw(
          authored_houses::Moved(QString::fromUtf8(c.house->description), places[at].right, places[at].down));
      for (int quarter = 0; quarter < c.quarterTurns; ++quarter) {
        SCOPED_TRACE(testing::Message() << forms[form].name << ", " << places[at].name << ", turned "
                                        << 90 * quarter << " degrees");
        const QString name = QString::fromLatin1(c.house->name).left(3) + QString::number(form) +
                             QString::number(at) + QString::number(quarter);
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
}

INSTANTIATE_TEST_SUITE_P(PartlyInnerOrUnderTwoRoofs, ExteriorWallForms,
                         ::testing::Range<size_t>(0, WallAreaCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                           return std::string(WallAreaCases()[i.param].house->name);
                         });

// What stands in an outer wall's line and is no opening of the wall area (a folding door, a
// hanging or a waist wall) leaves the wall under it clad as the wall drawn whole there, and a
// sash comes off the wall as its own area, whether the wall was drawn whole under it, in pieces
// up to it or module by module, listed in any order, turned.
//
// A closed box of 3 x 2 modules (0..288 x 0..192) under a gable along x, the element on the south
// wall from 96 to 192: the box's walls 57.25 m² as in WallAreaCases (its eaves walls 288 units by
// 300 cm, its gable walls 192 units by 300 with a triangle 72.8 high); a hanging wall adds its
// length at 60 cm (182 cm: 1.092 m²); the sash (1.82 m wide, 180 high: 3.276 m²) comes off in
// whole m², 3.
class ExteriorWallFormsOfElements : public house_takeoff::HouseTakeoff {};

// The description with every other wall clicked from its other end, as pieces clicked module by
// module come out when a newcomer clicks some of them back towards a corner.
QString EveryOtherWallTurnedRound(const QString& description) {
  QStringList lines = description.split('\n');
  bool turn = false;
  for (QString& line : lines) {
    const QStringList w = line.split(' ', Qt::SkipEmptyParts);
    if (w.size() != 5 || w[0] != QLatin1String("wall")) continue;
    if (turn) line = QStringList{w[0], w[3], w[4], w[1], w[2]}.join(' ');
    turn = !turn;
  }
  return lines.join('\n');
}

TEST_F(ExteriorWallFormsOfElements, AWallUnderAFoldingDoorAHangingOrAWaistWallCountsInEveryForm) {
  const double box = (2 * 288 * 300 + 2 * (192 * 300 + 96 * 72.8)) * kFormsCmPerUnit / 10000;
  struct Case {
    const char* what;
    const char* element;  // on the south wall from 96 to 192
    double area;
  } cases[] = {
      {"folding door", "window 96 192 192 192 1000 2000 2000 # element 11", box},
      {"hanging wall", "window 96 192 192 192 0 0 0 # element 8", box + 182 * 60 / 10000.0},
      {"waist wall", "window 96 192 192 192 0 0 0 # element 18", box},
      {"sash", "sliding 96 192 192 192 2102 1800 2000", box - 3},
  };
  const QString house = QStringLiteral(
      "project BXEL\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
      "area 1 19.87\nzoom 1.0\nfloor 1\n"
      "wall 0 0 288 0\nwall 288 0 288 192\nwall 288 192 0 192\nwall 0 192 0 0\n"
      "column 0 0\ncolumn 288 0\ncolumn 288 192\ncolumn 0 192\n%1\nroom 3 0 0 288 192\n"
      "roof 3000 455 4.0 0\n"
      "roofface -24 -24 312 -24 312 96 -24 96 -24 -24   144 -24\n"
      "roofface -24 96 312 96 312 216 -24 216 -24 96   144 216\n");
  int n = 0;
  for (const Case& c : cases) {
    const QString drawn = house.arg(QString::fromUtf8(c.element));
    for (const authored_houses::WallForm& form : authored_houses::WallForms())
      for (const authored_houses::Listing listing : {authored_houses::Listing::kAsWritten,
                                                     authored_houses::Listing::kOpeningsFirstBackwards}) {
        QString description = authored_houses::Listed(form.draw(drawn), listing);
        for (int quarter = 0; quarter < 2; ++quarter) {
          SCOPED_TRACE(testing::Message() << c.what << ", " << form.name << ", "
                                          << authored_houses::ListingName(listing) << ", turned " << 90 * quarter);
          const QString name = QStringLiteral("BXE%1").arg(n++);
          QString text = description;
          text.replace(QRegularExpression(QStringLiteral("^project \\S+$"), QRegularExpression::MultilineOption),
                       QStringLiteral("project ") + name);
          QString error;
          ASSERT_TRUE(bay_and_part_wall_houses::DescribeAndSave(ui, text, dir.path() + "/", &error))
              << error.toStdString();
          const auto lines = house_takeoff::CategorySeven(TakeOffSaved(name.toLatin1().constData()));
          EXPECT_NEAR(house_takeoff::Quantity(lines, "外壁面積"), c.area, 0.1);
          description = authored_houses::Turned(description);
        }
      }
  }
}

// Ordinary houses of the fixtures, their walls drawn whole, in pieces, module by module and
// module by module listed in shuffled orders, as drawn and turned: the figure of the walls drawn
// whole. Drawn module by module in a shuffled order, houses lost or gained whole m² of wall
// where a piece under an opening or a sash at a wall's end was read by the order of the pieces.
TEST_F(ExteriorWallFormsOfElements, OrdinaryHousesGiveOneFigureInEveryFormAndOrder) {
  int n = 0;
  for (const House* house : {&authored_houses::kGableOneFloor, &authored_houses::kLHouse,
                             &authored_houses::kHipAndGable, &authored_houses::kInnerShojis,
                             &authored_houses::kTatamiCorner, &authored_houses::kCornerShojiRoofed}) {
    const QString whole = QString::fromUtf8(house->description);
    std::vector<QString> drawn;
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) drawn.push_back(form.draw(whole));
    const QString byModule = authored_houses::WallForms().back().draw(whole);
    for (const unsigned seed : {3u, 7u, 11u}) {
      drawn.push_back(authored_houses::Shuffled(byModule, seed));
      drawn.push_back(authored_houses::Shuffled(EveryOtherWallTurnedRound(byModule), seed));
    }
    double first = -1;
    for (size_t d = 0; d < drawn.size(); ++d)
      for (int quarter = 0; quarter < 2; ++quarter) {
        SCOPED_TRACE(testing::Message() << house->name << ", drawing " << d << ", turned " << 90 * quarter);
        const QString name = QStringLiteral("ORD%1").arg(n++);
        QString text = quarter == 0 ? drawn[d] : authored_houses::Turned(drawn[d]);
        text.replace(QRegularExpression(QStringLiteral("^project \\S+$"), QRegularExpression::MultilineOption),
                     QStringLiteral("project ") + name);
        const double area = house_takeoff::Quantity(
            house_takeoff::CategorySeven(TakeOff(text, name.toLatin1().constData())), "外壁面積");
        if (first < 0) first = area;
        EXPECT_GT(area, 0);
        EXPECT_NEAR(area, first, 0.05);
      }
  }
}

// A wall with a sash flush at its east end and the sash's inner shoji 4 units inside (drawn from
// the other end), under a steep gable, clicked whole and module by module in the orders newcomers
// click it, as drawn and turned: one figure, that of the wall drawn whole, the wall under the
// sash clad. The gable wall y 1287 from x -928 to -736 stands 300 high at its ends, under the
// verge (pitch 10: a unit up a unit in), the west face over it up to the ridge line x -796 (132
// units, up to 550.25 cm) and the east face beyond (60 units, 413.75 cm at the ridge line):
// 250.25 x 425.13 + 113.75 x 356.88 cm = 14.70 m²; the sash's area, 0.455 m by 2.182, comes off
// as 1 m²: 13.7. The shoji stands inside the house in the sash's opening and adds nothing.
// (Drawn from the other end than its sash, it was taken for no shoji, and its 24 units were
// counted as a wall of their own, 40 tenths inside: 15.2.)
TEST_F(ExteriorWallFormsOfElements, AWallWithASashFlushAtItsEndAndItsShojiCountsTheSameHoweverClicked) {
  const QString head = QStringLiteral(
      "project %1\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 120\nfloors 1\n"
      "area 1 39.749\nzoom 1.0\nfloor 1\n%2"
      "sliding -760 1287 -736 1287 12002 2182 2000\nsliding -736 1283 -760 1283 22002 0 -1800\n"
      "roof 3000 455 10.0 0\n"
      "roofface -952 687 -952 1311 -796 1311 -796 687 -952 687  -952 999\n"
      "roofface -712 687 -712 1311 -796 1311 -796 687 -712 687  -712 999\n");
  const char* const walls[] = {
      "wall -736 1287 -928 1287\n",
      "wall -832 1287 -928 1287\nwall -832 1287 -760 1287\nwall -736 1287 -760 1287\n",
      "wall -736 1287 -760 1287\nwall -760 1287 -832 1287\nwall -928 1287 -832 1287\n",
  };
  double first = -1;
  int n = 0;
  for (const char* w : walls) {
    QString description = head.arg(QStringLiteral("SHJ%1").arg(n++), QString::fromUtf8(w));
    for (int quarter = 0; quarter < 2; ++quarter) {
      SCOPED_TRACE(testing::Message() << w << "turned " << 90 * quarter);
      const QString name = QStringLiteral("SHT%1").arg(n++);
      description.replace(QRegularExpression(QStringLiteral("^project \\S+$"), QRegularExpression::MultilineOption),
                          QStringLiteral("project ") + name);
      const double area = house_takeoff::Quantity(
          house_takeoff::CategorySeven(TakeOff(description, name.toLatin1().constData())), "外壁面積");
      if (first < 0) first = area;
      EXPECT_NEAR(area, first, 0.05);
      description = authored_houses::Turned(description);
    }
  }
  EXPECT_NEAR(first, 13.7, 0.05);
}

}  // namespace
