// The outside wall area (外壁面積) of houses whose figure the order of their lines used to move,
// in every listing of their lines (elements, rooms and roof faces backwards, shuffled, openings
// first) and, where openings stand on walls, in every form of drawing the walls, moved and
// turned: the figure worked out here from the plan and the roof.
//
// Module 2000: a canvas unit is 2000 / 96 mm, 48 units a metre; the storey 3000 mm high. The
// openings come off in whole m², each its own area made whole (halves to the even neighbour).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/shell/program.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/listing_order_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

// A box 384 x 288 (8 x 6 m) under a gable along x: its ridge on y 144, 3 m from the eaves walls,
// pitch 4 (0.4), the faces 24 units (0.5 m) out, the roof on the walls' lines at the storey's
// top. Eaves walls 2 x 8 x 3 = 48 m², gable walls 2 x 6 x 3 = 36 m² and their triangles rising
// 3 x 0.4 = 1.2 m, 2 x 6 x 1.2 / 2 = 7.2 m²: 91.2 m². The north window `%1`, the west one `%2`.
const char* const kGableBox =
    "project GBX\nmodule 2000\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
    "area 1 48.0\nzoom 1.0\nfloor 1\n"
    "wall 0 0 384 0\nwall 384 0 384 288\nwall 384 288 0 288\nwall 0 288 0 0\n"
    "window %1\nwindow %2\nroom 3 0 0 384 288\n"
    "column 0 0\ncolumn 384 0\ncolumn 384 288\ncolumn 0 288\n"
    "roof 3000 500 4.0 0\n"
    "roofface -24 -24 408 -24 408 144 -24 144 -24 -24   192 -24\n"
    "roofface -24 144 408 144 408 312 -24 312 -24 144   192 312\n";
constexpr double kGableBoxWalls = 48 + 36 + 7.2;

QString GableBox(const char* north, const char* west) {
  return QString::fromLatin1(kGableBox).arg(QString::fromLatin1(north), QString::fromLatin1(west));
}

// Four walls without rooms, a slanting one starting at a T of another: x 704 from y 87 to
// 567 (480 units, 10 m), y 471 and y -9 from x 704 to 32 (672 units, 14 m each), and the
// slanting wall from the T at (704, 375) to (608, 183) (96 x 192 units: 4.4721 m), each taken
// whole at 3 m: 30 + 2 x 42 + 13.416 = 127.416 m². The hipped face over y 279..519 meets the wall
// x 704 only between y 471 and 519, off its ends: a wall's heights are read at its ends, which
// lie beyond the face, so the wall stands at the storey's height all along. (Listed before the
// slanting wall, the wall y 471 left the wall x 704 in two pieces at its T, one ending under
// the face: 126.8.)
const char* const kSlantAtT =
    "project SLT\nmodule 2000\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
    "area 1 140.000\nzoom 1.0\nfloor 1\n"
    "wall 704 87 704 567\nwall 704 471 32 471\nwall 704 375 608 183\nwall 704 -9 32 -9\n"
    "roof 3000 1000 6.0 1\n"
    "roofface 752 519 -16 519 224 279 512 279 752 519  368 519\n"
    "roof 1500 1000 2.0 1\n";
constexpr double kSlantAtTArea = 30 + 2 * 42 + 3 * 4.47214;

// A room (32..704 x -9..471) with one wall, x 704 from y -9 to 471 (10 m), under a hipped roof
// of pitch 6 whose eaves stand 2.4 m over the floor (0.6 m under the storey's top), 48 units (1 m)
// out from x 704 and y 87: the north slope's eaves on y 39, the east slope's on x 752, their hip
// from (752, 39) to the ridge (512, 279) crossing the wall at y 87, the east and the south
// slopes' hip ending at the wall's end (704, 471). From y -9 to 39 the wall stands beyond the
// eaves, over no roof on the room's side, 3 m high: 3 m²; from 39 to 87 under the north slope,
// rising from 2.4 m to 3 m: 2.7 m²; from 87 to 471 under the east slope, 1 m in from its eaves,
// at the storey's top: 8 x 3 = 24 m²: 29.7 m². The end on the hip lies on the east and the south
// slope at one height; the east slope runs on over the wall from there. (Where the roof plan
// listed the south slope first, the wall was read under it alone, 3 m all along: 30.)
const char* const kWallToAHip =
    "project HIP\nmodule 2000\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
    "area 1 140.000\nzoom 1.0\nfloor 1\n"
    "wall 704 -9 704 471\nroom 3 32 -9 704 471\n"
    "roof 3000 1000 6.0 1\n"
    "roofface 752 519 -16 519 224 279 512 279 752 519  368 519\n"
    "roofface 752 39 -16 39 224 279 512 279 752 39  368 39\n"
    "roofface 752 39 512 279 752 519 752 39  752 279\n"
    "roofface -16 39 -16 519 224 279 -16 39  -16 279\n";
constexpr double kWallToAHipArea = 3 + 2.7 + 24;

// A sliding sash (field 6 12002, 2182 under 2000) from x 1328 to 1472 on y -441 and its inner
// shoji (22002, no fitting height) 4.1 units inside it, with no wall and no room: the sash stands
// in the outline as a piece of its own, 144 units (3 m) by 3 m, 9 m², and comes off as an opening
// of 3 x 2.182 = 6.546 m², 7: 2 m². The shoji is its inner leaf, no piece and no opening. (Listed
// before its sash, the shoji was taken for the sash: 9.)
const char* const kSashAndShoji =
    "project SSJ\nmodule 2000\nbuilding 400 3000 6000 9000 12000 15000 1 120\nfloors 2\n"
    "area 1 19.000\narea 2 20.000\nzoom 1.0\nfloor 1\n"
    "sliding 1328 -441 1472 -441 12002 2182 2000\n"
    "sliding 1328 -436.9 1472 -436.9 22002 0 -1800\n"
    "floor 2\nroof 6000 1000 6.0 1\n";
constexpr double kSashAndShojiArea = 9 - 7;

class WallAreaEveryListing : public house_takeoff::HouseTakeoff {
 protected:
  double WallArea(QString description, const std::function<void(plan::PlanProgram&)>& beforeSave = {}) {
    const QString name = QStringLiteral("WAL") + QString::number(named_++);
    description.replace(QRegularExpression(QStringLiteral("^project \\S+$"), QRegularExpression::MultilineOption),
                        QStringLiteral("project ") + name);
    return house_takeoff::Quantity(house_takeoff::CategorySeven(TakeOff(description, name.toLatin1().constData(),
                                                                        false, beforeSave)),
                                   "外壁面積");
  }
  // The house as described and in the listings, against `area` (the file keeps a tenth of a m²).
  void ExpectInEveryListing(const QString& house, double area, bool drawings) {
    EXPECT_NEAR(WallArea(house), area, 0.05) << "as described";
    static const std::vector<std::string> kTried{"elements backwards", "elements shuffled 7", "openings first",
                                                 "roof faces backwards", "roof faces shuffled 5",
                                                 "everything shuffled 13"};
    for (const authored_houses::Relisting& r : listing_order_houses::EveryListing()) {
      if (std::find(kTried.begin(), kTried.end(), r.name) == kTried.end()) continue;
      EXPECT_NEAR(WallArea(r.relist(house)), area, 0.05) << r.name;
    }
    if (!drawings) return;
    for (const house_takeoff::Drawing& d : house_takeoff::EveryDrawing(house, round_))
      EXPECT_NEAR(WallArea(d.description), area, 0.05) << d.what;
  }
  int round_ = 0;
};

// Each window comes off in whole m² whatever order the windows were drawn in: a half-module
// window 1000 mm high is 1.0 m² (1), a quarter-module one 0.5 m² (0, the even neighbour), a
// three-quarter one 1.5 m² (2). (Made whole after every addition, 1.0 then 0.5 took 2 m² off and
// 0.5 then 1.0 took 1; 1.5 then 1.0 took 3 and 1.0 then 1.5 took 2.)
TEST_F(WallAreaEveryListing, EachWindowComesOffInWholeSquareMetresInEveryListingAndForm) {
  ExpectInEveryListing(GableBox("48 0 96 0 1 1000 2000", "0 96 0 120 1 1000 2000"), kGableBoxWalls - (1 + 0),
                       true);
  ExpectInEveryListing(GableBox("48 0 96 0 1 1000 2000", "0 96 0 168 1 1000 2000"), kGableBoxWalls - (1 + 2),
                       false);
}

// The gable box of two storeys, the same four walls on both floors, the window 1.0 m² north on
// the ground floor, the roof on the upper floor's walls: the ground floor's walls 84 m² (up to
// the upper floor), the upper floor's 91.2: 175.2 - 1 = 174.2 m².
const char* const kTwoStoreyBox =
    "project TSB\nmodule 2000\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 2\n"
    "area 1 48.0\narea 2 48.0\nzoom 1.0\nfloor 1\n"
    "wall 0 0 384 0\nwall 384 0 384 288\nwall 384 288 0 288\nwall 0 288 0 0\n"
    "window 48 0 96 0 1 1000 2000\nroom 3 0 0 384 288\n"
    "column 0 0\ncolumn 384 0\ncolumn 384 288\ncolumn 0 288\n"
    "floor 2\n"
    "wall 0 0 384 0\nwall 384 0 384 288\nwall 384 288 0 288\nwall 0 288 0 0\nroom 3 0 0 384 288\n"
    "roof 6000 500 4.0 0\n"
    "roofface -24 -24 408 -24 408 144 -24 144 -24 -24   192 -24\n"
    "roofface -24 144 408 144 408 312 -24 312 -24 144   192 312\n";
constexpr double kTwoStoreyBoxArea = 84 + 91.2 - 1;

// A wall of no length an older plan stored counts as nothing, wherever it stands (on a wall's
// line, at a corner, inside the room; on either floor), listed first or last of its floor's
// elements, the rest as drawn or backwards.
TEST_F(WallAreaEveryListing, AWallOfNoLengthCountsAsNothing) {
  const QString box = QString::fromLatin1(kTwoStoreyBox);
  EXPECT_NEAR(WallArea(box), kTwoStoreyBoxArea, 0.05) << "without";
  const int points[][2] = {{1920, 0}, {3840, 2880}, {2000, 1500}, {0, 1440}};
  for (const int floor : {1, 2})
    for (const auto& point : points)
      for (const bool first : {false, true}) {
        // Stored as an older plan input stored it (the input refuses it now): a wall from a point
        // to itself, first or last of the floor's elements.
        const auto withPointWall = [&](plan::PlanProgram& P) {
          const int count = P.PlanElementCount(1, floor);
          const int at = first ? 1 : count;
          for (int e = count - 1; first && e >= 1; --e)
            for (int k = 1; k <= common::kPlanElementFields; ++k)
              P.PlanElements(k, floor, e + 1) = P.PlanElements(k, floor, e);
          for (int k = 1; k <= common::kPlanElementFields; ++k) P.PlanElements(k, floor, at) = 0;
          P.PlanElements(1, floor, at) = P.PlanElements(3, floor, at) = static_cast<int16_t>(point[0]);
          P.PlanElements(2, floor, at) = P.PlanElements(4, floor, at) = static_cast<int16_t>(point[1]);
          P.PlanElements(5, floor, at) = common::kWall;
          P.PlanElementCount(1, floor) = static_cast<int16_t>(count + 1);
        };
        SCOPED_TRACE(testing::Message() << "floor " << floor << " at (" << point[0] << ", " << point[1] << "), "
                                        << (first ? "first" : "last"));
        EXPECT_NEAR(WallArea(box, withPointWall), kTwoStoreyBoxArea, 0.05);
        EXPECT_NEAR(WallArea(listing_order_houses::Relisted(box, true, false, false, 0), withPointWall),
                    kTwoStoreyBoxArea, 0.05)
            << "the rest backwards";
      }
}

TEST_F(WallAreaEveryListing, AWallInPiecesAtItsTsIsOneWallInEveryListing) {
  ExpectInEveryListing(QString::fromLatin1(kSlantAtT), kSlantAtTArea, false);
}

TEST_F(WallAreaEveryListing, AWallEndingOnAHipIsReadUnderTheSlopeRunningOnOverItInEveryListing) {
  ExpectInEveryListing(QString::fromLatin1(kWallToAHip), kWallToAHipArea, false);
  // The wall clicked from its other end.
  QString turned = QString::fromLatin1(kWallToAHip);
  turned.replace(QStringLiteral("wall 704 -9 704 471"), QStringLiteral("wall 704 471 704 -9"));
  ExpectInEveryListing(turned, kWallToAHipArea, false);
}

TEST_F(WallAreaEveryListing, ASashWithoutAWallComesOffItsOwnPieceAndItsShojiIsNoneInEveryListing) {
  ExpectInEveryListing(QString::fromLatin1(kSashAndShoji), kSashAndShojiArea, false);
  // Both drawn from their other ends.
  QString turned = QString::fromLatin1(kSashAndShoji);
  turned.replace(QStringLiteral("sliding 1328 -441 1472 -441"), QStringLiteral("sliding 1472 -441 1328 -441"));
  turned.replace(QStringLiteral("sliding 1328 -436.9 1472 -436.9"), QStringLiteral("sliding 1472 -436.9 1328 -436.9"));
  ExpectInEveryListing(turned, kSashAndShojiArea, false);
  // The shoji on the sash's other side (the input's other answer), with no height or with an
  // inside fitting's negated one: the sash, the one with the fitting height, keeps its opening.
  for (const char* shoji : {"sliding 1328 -445.1 1472 -445.1 22002 0 -1800",
                            "sliding 1472 -445.1 1328 -445.1 22002 -1800 0"}) {
    QString otherSide = QString::fromLatin1(kSashAndShoji);
    otherSide.replace(QStringLiteral("sliding 1328 -436.9 1472 -436.9 22002 0 -1800"), QString::fromLatin1(shoji));
    ExpectInEveryListing(otherSide, kSashAndShojiArea, false);
  }
}

// The gable box with a partition meeting its north wall at a T at x 96, a sliding sash on the
// north wall from the corner to the T (2 m, 1800 mm high) and a shutter (雨戸) over it drawn 4
// units (83 mm) outside the wall's line: the shutter lies beside the wall's piece from the corner
// to the T, each end within the repeat tolerance of the piece's. The wall's piece stays in the
// outline, under the roof at the storey's top; the shutter is no wall, and the partition inside
// the room none either. Both come off as openings, 2 x 1.8 = 3.6 m², 4 each: 91.2 - 8 = 83.2 m²,
// the house turned each quarter. (Of the two the one lying first by its ends stayed: drawn so the
// shutter north of the wall, its piece 33 mm lower under the slope, 83.1; turned a quarter, the
// wall.)
TEST_F(WallAreaEveryListing, AShutterBesideItsWallsPieceLeavesTheWallInTheOutlineTurnedAnyWay) {
  QString house = GableBox("0 96 0 120 1 1000 2000", "0 168 0 192 1 1000 2000");
  house.remove(QRegularExpression(QStringLiteral("window [^\\n]*\\n")));
  house.replace(QStringLiteral("wall 0 288 0 0\n"),
                QStringLiteral("wall 0 288 0 0\nwall 96 0 96 288\nsliding 0 0 96 0 12105 1800 2000\n"));
  int x1 = 0, y1 = -4, x2 = 96, y2 = -4;
  // The shutter is stored as its kind ("# element"); the description's turn leaves such lines
  // alone, so it is turned here as the walls are, about the largest y of the ground floor's walls.
  for (int quarters = 0; quarters < 4; ++quarters) {
    const QString shutter = QStringLiteral("# element\nel %1 %2 %3 %4 7 14 1800 2000\nroom 3")
                                .arg(x1).arg(y1).arg(x2).arg(y2);
    EXPECT_NEAR(WallArea(QString(house).replace(QStringLiteral("room 3"), shutter)), kGableBoxWalls - 8, 0.05)
        << "turned " << quarters;
    int depth = 0;
    for (const QString& line : house.split('\n')) {
      if (line.startsWith(QStringLiteral("floor 2"))) break;
      const QStringList w = line.split(' ');
      if (w.size() >= 5 && w[0] == QStringLiteral("wall")) depth = std::max({depth, w[2].toInt(), w[4].toInt()});
    }
    std::tie(x1, y1, x2, y2) = std::tuple(depth - y1, x1, depth - y2, x2);
    house = authored_houses::Turned(house);
  }
}

}  // namespace
