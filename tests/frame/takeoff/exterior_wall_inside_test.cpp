// The exterior wall area (外壁面積) of walls whose inside the rooms beside them do not tell at
// once: a bay drawn with walls but no room of its own, a stretch of wall beside a space left
// without a room under a lean-to with the main roof's eaves above it, and an upper wall beside a
// porch, a space without a room and a bay's room over a lower roof. Each house drawn as a newcomer
// draws it (each wall clicked either way, whole, in pieces, module by module, listed in several
// orders), as drawn and turned a quarter, up and left of the origin and at the lower right of
// the canvas: one figure, the one worked out here from the plan and the roof.
//
// A wall counts from its floor (or the roof it stands on) up to the roof over its inside: the
// side its rooms lie on, or beside no room the side the floor's walls stand round. A stretch
// takes its own inside, however the walls were joined. Module 1820: a canvas unit is 18.958 mm,
// heights below in mm over the foundation; openings come off in whole m², each made whole.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

// A 4 x 3 module box (1104..1488 x 960..1248) under a gable along x (ridge y 1104, girder 3000,
// pitch 4, eaves 455 mm = 24 units out), a bay 1200..1296 x 1248..1272 on its south wall under a
// shed of its own (girder 2400 over the bay's front, pitch 3, eaves y 1296), the bay's front a
// window; %1 the bay's room, where it is drawn as one.
const char* const kBayBox =
    "project BAYB\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
    "area 1 13.66\nzoom 1.0\nfloor 1\n"
    "wall 1104 960 1488 960\nwall 1488 960 1488 1248\nwall 1488 1248 1296 1248\nwall 1296 1248 1296 1272\n"
    "wall 1296 1272 1200 1272\nwall 1200 1272 1200 1248\nwall 1200 1248 1104 1248\nwall 1104 1248 1104 960\n"
    "window 1296 1272 1200 1272 1 900 2000\ndoor 1392 960 1440 960 81 2000 2000\n"
    "room 3 1104 960 1488 1248\n%1"
    "roof 3000 455 4.0 0\n"
    "roofface 1080 936 1512 936 1512 1104 1080 1104 1080 936   1296 936\n"
    "roofface 1080 1104 1512 1104 1512 1272 1080 1272 1080 1104   1296 1272\n"
    "roof 2400 455 3.0 0\n"
    "roofface 1176 1248 1320 1248 1320 1296 1176 1296 1176 1248   1248 1296\n";

// A box 224..512 x 135..327, a partition x 320 between the main room (east) and a lean-to strip
// (west): in the strip a room at its south (y 231..327), a room 224..272 at its north-west and
// no room at 272..320 x 135..231. The main gable (girder 3000 over x 320 and x 512, pitch 2.5,
// ridge x 416) has its west eaves at x 272, over the lean-to (girder 2000 over x 224, pitch
// 2.5) rising to the partition.
const char* const kLeanToNoRoom =
    "project LEANW\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
    "area 1 19.872\nzoom 1.0\nfloor 1\n"
    "wall 224 135 512 135\nwall 512 135 512 327\nwall 512 327 224 327\nwall 224 327 224 135\n"
    "wall 320 135 320 327\nwall 224 231 320 231\nwall 272 135 272 231\n"
    "column 224 135\ncolumn 512 135\ncolumn 512 327\ncolumn 224 327\ncolumn 320 135\ncolumn 320 327\n"
    "room 1 320 135 512 327\nroom 13 224 231 320 327\nroom 14 224 135 272 231\n"
    "roof 3000 910 2.5 1\n"
    "roofface 272 87 416 87 416 375 272 375 272 87  272 231\n"
    "roofface 560 87 416 87 416 375 560 375 560 87  560 231\n"
    "roof 2000 910 2.5 1\n"
    "roofface 320 87 176 87 176 375 320 375 320 87  176 231\n";

// Two floors. Floor 1: rooms from x -928 to -256 and one short wall at y 15 beside a bay's room;
// a roof of its own (girder 3000, pitch 4) whose face east of x -352 is a shed rising west to its
// top edge along x -352, 728 mm over floor 2's level. Floor 2: only its north wall (y -441, x
// -928..-352) and its east wall (x -352, y -441..-57) drawn, the east wall beside a room
// (-441..-345), a ポーチ (-345..-153: a space without a room) and a room (-153..-57) on its west,
// and on its east a 出窓 room (-297..-153, 12 units deep) closed by two 出窓壁; a gable (girder
// 6000 over y -441 and -57, pitch 4, its faces meeting at y -321). %1 floor 2's walls.
const char* const kPorchWall =
    "project PWALL\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 2\n"
    "area 1 115.934\narea 2 79.498\nzoom 1.0\nfloor 1\n"
    "wall -928 15 -952 15\n"
    "room 5 -928 -57 -832 39\nroom 14 -832 -249 -544 39\nroom 11 -544 -57 -256 39\nroom 2 -928 -249 -832 -57\n"
    "room 13 -544 -153 -256 -57\nroom 16 -544 -249 -256 -153\nroom 3 -928 -441 -256 -249\n"
    "room 19 -952 -33 -928 15\n"
    "roof 3000 455 4.0 1\n"
    "roofface -952 63 -232 63 -352 -57 -952 -57 -952 63  -592 63\n"
    "roofface -232 63 -232 -465 -352 -465 -352 -57 -232 63  -232 -201\n"
    "floor 2\n%1"
    "room 19 -928 -153 -832 -57\nroom 13 -832 -153 -640 -57\nroom 11 -640 -249 -544 -57\n"
    "room 8 -544 -153 -352 -57\nroom 3 -928 -249 -640 -153\nroom 6 -544 -345 -352 -153\n"
    "room 21 -928 -345 -832 -249\nroom 17 -832 -441 -544 -249\nroom 16 -928 -441 -832 -345\n"
    "room 12 -544 -441 -352 -345\nroom 19 -352 -297 -340 -153\n"
    "roof 6000 455 4.0 1\n"
    "roofface -952 -465 -328 -465 -328 -321 -952 -321 -952 -465  -640 -465\n"
    "roofface -952 -33 -328 -33 -328 -321 -952 -321 -952 -33  -640 -33\n";

// Two floors, 4 x 4 modules (0..384 x 0..384). Floor 1: a partition x 288 between a room (east)
// and a space without a room (west), all along the depth; a lean-to over y -24..96 (girder 3000
// over y 0, pitch 4) rising from its eaves to 3728 at floor 2's north wall y 96. Floor 2 over
// y 96..384: a partition x 192 with a room west of it and east of it %1 (a space without a
// room where it is empty); a gable along x (girder 6000 over y 96 and y 384, pitch 5, ridge
// y 240).
const char* const kUpperSpaceOverPartition =
    "project UPNR\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 2\n"
    "area 1 52.998\narea 2 39.749\nzoom 1.0\nfloor 1\n"
    "wall 0 0 384 0\nwall 384 0 384 384\nwall 384 384 0 384\nwall 0 384 0 0\nwall 288 0 288 384\n"
    "room 3 288 0 384 384\n"
    "roof 3000 455 4.0 0\n"
    "roofface -24 -24 408 -24 408 96 -24 96 -24 -24   192 -24\n"
    "floor 2\n"
    "wall 0 96 384 96\nwall 384 96 384 384\nwall 384 384 0 384\nwall 0 384 0 96\nwall 192 96 192 384\n"
    "room 2 0 96 192 384\n%1"
    "roof 6000 455 5.0 0\n"
    "roofface -24 72 408 72 408 240 -24 240 -24 72   192 72\n"
    "roofface -24 240 408 240 408 408 -24 408 -24 240   192 408\n";

const char* const kBayWallSouth = "wall -352 -153 -340 -153 # element 301\n";
const char* const kBayWallNorth = "wall -340 -297 -352 -297 # element 301\n";

// Floor 2's walls drawn whole, the bay's walls after them.
QString PorchWallsWhole() {
  return QStringLiteral("wall -352 -441 -928 -441\nwall -352 -441 -352 -57\n") + kBayWallSouth + kBayWallNorth;
}

// Floor 2's walls clicked module by module from the north-east corner, some pieces the other
// way, the bay's walls listed among them.
QString PorchWallsByModule() {
  return QStringLiteral(
             "wall -352 -249 -352 -153\nwall -352 -441 -352 -345\nwall -544 -441 -640 -441\n"
             "wall -832 -441 -736 -441\nwall -352 -441 -448 -441\n") +
         kBayWallNorth +
         QStringLiteral("wall -448 -441 -544 -441\nwall -352 -345 -352 -249\nwall -928 -441 -832 -441\n") +
         kBayWallSouth + QStringLiteral("wall -736 -441 -640 -441\nwall -352 -153 -352 -57\n");
}

// The description with wall `which` (counting from 0 in the listing; -1 every wall) clicked from
// its other end.
QString WallClickedBack(const QString& description, int which) {
  QStringList lines = description.split('\n');
  int wall = 0;
  for (QString& line : lines) {
    const QStringList w = line.split(' ', Qt::SkipEmptyParts);
    if (w.size() != 5 || w[0] != QLatin1String("wall")) continue;
    if (which < 0 || wall == which) line = QStringList{w[0], w[3], w[4], w[1], w[2]}.join(' ');
    ++wall;
  }
  return lines.join('\n');
}

// Where the houses are drawn: as described and up and left of the origin; the lean-to and the
// porch house also at the lower right of the canvas (the bay box stands there as described).
const std::vector<house_takeoff::CanvasPlace>& Places(bool lowerRight) {
  static const std::vector<house_takeoff::CanvasPlace> all = house_takeoff::CanvasPlaces();
  static const std::vector<house_takeoff::CanvasPlace> bay{{"as described", 0, 0}, {"up left", -20, -16}};
  return lowerRight ? all : bay;
}

class ExteriorWallInside : public house_takeoff::HouseTakeoff {
 protected:
  // 外壁面積 of the description drawn at the k-th of the places, turned a quarter every other
  // round of them, under a project name of its own.
  double WallArea(const QString& description, int k, bool lowerRight = true) {
    const std::vector<house_takeoff::CanvasPlace>& places = Places(lowerRight);
    const house_takeoff::CanvasPlace& at = places[size_t(k) % places.size()];
    const bool turned = (k / int(places.size())) % 2 == 1;
    const QString name = QStringLiteral("EWI%1").arg(n_++);
    SCOPED_TRACE(testing::Message() << at.name << (turned ? ", turned" : ""));
    const QString drawn = house_takeoff::Placed(description, at, turned, name);
    return house_takeoff::Quantity(house_takeoff::CategorySeven(TakeOff(drawn, name.toLatin1().constData())),
                                   "外壁面積");
  }
  int n_ = 0;
};

// The bay's front and sides stand under the bay's own shed, and the house's wall over the bay's
// mouth from the shed's top up to the main roof counts once, whether the bay is drawn as a room
// or not. Without a room the bay's walls took the main roof over them as their top and the wall
// over the bay's shed was added as well: the bay clad twice (81.5).
//
// By hand: the north wall 384 units (7.28 m) by 3.0 m, 21.84 m²; the south wall beside the bay
// (96 + 192 units, 5.46 m) by 3.0, 16.38; the gable walls 288 units (5.46 m) by 3.0 with a
// triangle rising 0.4 x 2730 = 1092 to the ridge, 19.361 each; the bay's front 96 units (1.82 m)
// by 2.4, 4.368; its sides 24 units (0.455 m) from 2.4 at the front up the shed (0.3 x 455) to
// 2.5365 at the house's wall, 1.123 each; over the bay's mouth the house's wall from 2.5365 up to
// 3.0, 1.82 x 0.4635 = 0.844: 84.40 m². Openings: the bay's window 1.638 m² (2), the door 0.91 m
// by 2.0 (4): 80.4.
TEST_F(ExteriorWallInside, ABayCountsUnderItsOwnRoofWithOrWithoutItsRoom) {
  int k = 0;
  for (const bool room : {true, false}) {
    const QString house = QString::fromUtf8(kBayBox).arg(room ? QStringLiteral("room 3 1200 1248 1296 1272\n") : "");
    for (const authored_houses::WallForm& form : authored_houses::WallForms())
      for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << (room ? "the bay a room, " : "the bay no room, ") << form.name);
        EXPECT_NEAR(WallArea(form.draw(house), k++, false), 80.4, 0.05);
      }
  }
}

// The north wall's stretch 272..320 beside the space without a room ends under the lean-to's
// roof, which covers that space, whichever way the wall was clicked; clicked east to west it took
// the main roof's eaves above the lean-to as its top (61.9).
//
// By hand (the lean-to 2000 at x 224, 2227.5 at x 272, 2455 at the partition; the main roof 3000
// at x 320 and x 512, 3455 at its ridge x 416):
// - the north and south walls east of the partition, 192 units (3.64 m) under the gable, 3.0
//   rising to 3.455 at the ridge: 11.748 m² each;
// - the north wall under the lean-to: 224..272 beside the north-west room, 0.91 m from 2.0 to
//   2.2275, 1.924; 272..320 beside the space without a room, 0.91 m from 2.2275 to 2.455, 2.131;
//   the south wall under the lean-to, 1.82 m from 2.0 to 2.455, 4.054;
// - the west wall (3.64 m) at 2.0, 7.28; the east wall at 3.0, 10.92;
// - beside the space without a room: the partition's stretch 135..231 (1.82 m), its inside the
//   main room, up to the main roof at 3.0, 5.46; the wall x 272 (1.82 m) under the lean-to at
//   2.2275, 4.054; the wall y 231 from 272 to 320 (0.91 m), 2.2275 to 2.455, 2.131;
// - over the south room the partition between the lean-to's top edge (2.455) and the main roof
//   running on over it (3.0), 1.82 x 0.545 = 0.992, as every wall standing on a lower roof up to
//   a higher one counts: the walls round the space without a room made the outline's ray test
//   miss it (61.4);
// 62.44 m², no openings. The perimeter: the box 960 units, the partition's stretch and the walls
// x 272 and y 231 round the space without a room 96 + 96 + 48: 1200 units, 22.75 m cut to 22.7,
// 基礎巾木 11.35, 犬走り 19.7.
TEST_F(ExteriorWallInside, AStretchBesideASpaceWithoutARoomEndsUnderItsRoofWhicheverWayItsWallWasClicked) {
  const QString house = QString::fromUtf8(kLeanToNoRoom);
  // As written, each wall clicked the other way by itself, every wall the other way.
  std::vector<int> clickedBack{-2, 0, 1, 2, 3, 4, 5, 6, -1};
  int k = 0;
  for (const int which : clickedBack)
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(testing::Message() << "clicked back: " << which);
      const QString drawn = which == -2 ? house : WallClickedBack(house, which);
      EXPECT_NEAR(WallArea(drawn, k++), 62.4, 0.05);
    }
  const std::vector<house_takeoff::ResultLine> lines =
      house_takeoff::CategorySeven(TakeOff(WallClickedBack(house, -1), "LEANW"));
  EXPECT_NEAR(house_takeoff::Quantity(lines, "基礎巾木"), 11.35, 1e-4);
  EXPECT_NEAR(house_takeoff::Quantity(lines, "犬走り"), 19.7, 1e-4);
}

// Floor 2's east wall stands on the floor-1 shed's top edge all along (728 mm over the floor)
// and rises to the floor-2 gable over every stretch: beside the room and the room to its north
// and south, beside the porch (no room either side, the roof nearest the next floor's level over
// it), and beside the bay's room on its east, which the gable covers; the shed, a lower floor's
// roof, is what the wall stands on, not its top. The north wall only touches the shed at its
// east end and stands on its floor all along. Whole, the wall's outline piece ended at the
// bay's joint by the listing and took the shed beside the bay as its top (39.0); module by
// module it took it all along (35.5).
//
// By hand (the gable 6000 over y -441 and y -57, 6910 at its north face's top y -321, 8002 at
// its south face's; the shed's top 3728):
// - north wall, 576 units (10.92 m), 3.0 high: 32.76 m²;
// - east wall: -441..-345 (1.82 m) from 3728 to 6000..6728, 4.798; beside the porch -345..-321
//   (0.455) 6728..6910, 1.406, and -321..-297 8002..7820, 1.903; beside the bay -297..-153 (2.73)
//   7820..6728, 9.681; -153..-57 (1.82) 6728..6000, 4.798;
// - floor 1's wall, 24 units (0.455 m) beside the bay's room under the floor-1 roof, 3182 high:
//   1.448;
// 56.79 m², no openings. Floor 2's outline does not close, so no wall is counted at its roof's
// step along y -321.
TEST_F(ExteriorWallInside, AnUpperWallBesideAPorchAndABayOverALowerRoofCountsTheSameInEveryForm) {
  const QString whole = QString::fromUtf8(kPorchWall).arg(PorchWallsWhole());
  const std::vector<QString> drawings{
      whole,
      QString::fromUtf8(kPorchWall).arg(PorchWallsByModule()),
      authored_houses::WithWallsByModule(whole, authored_houses::PieceOrder::kAlong),
      authored_houses::WithWallsByModule(whole, authored_houses::PieceOrder::kAlternate),
  };
  int k = 0;
  for (size_t d = 0; d < drawings.size(); ++d)
    for (const authored_houses::Listing listing : authored_houses::Listings()) {
      SCOPED_TRACE(testing::Message() << "drawing " << d << ", " << authored_houses::ListingName(listing));
      EXPECT_NEAR(WallArea(authored_houses::Listed(drawings[d], listing), k++), 56.8, 0.05);
    }
}

// A floor-1 wall beside a room ends at floor 2's level where floor 2 stands over the room,
// whether floor 2 has a room there or leaves that space without one, and where floor 2 does not
// reach it rises to the roof over the room, stretch by stretch. Under floor 2's space without a
// room the partition had no wall of floor 2 along it and no room of floor 2 over its middle, and
// rose through floor 2 to floor 2's gable (230.0); with a room of floor 2 over its middle it was
// held at floor 2's level all along, its stretch under the lean-to too (189.1).
//
// By hand (heights over the foundation; the lean-to 3000 at y 0, 3728 at y 96; the gable 6000 at
// y 96 and y 384, 6000 + 0.5 x 2730 = 7365 at its ridge):
// - floor 1: the north wall 384 units (7.28 m) under the lean-to's girder, 3.0: 21.84 m²; the
//   west and east walls and the partition, each 1.82 m under the lean-to from 3.0 to 3.728,
//   6.122, and 5.46 m under floor 2 at 3.0, 16.38; the south wall at 3.0, 21.84: 111.187;
// - floor 2: the north wall 7.28 m standing on the lean-to's top edge (3.728) up to 6.0, 16.540;
//   the west and east walls 5.46 m from 3.0 with the gable's triangle over them, 16.38 + 5.46 x
//   1.365 / 2 = 20.106 each; the south wall 7.28 m by 3.0, 21.84; the partition x 192, beside the
//   room on its west and the space without a room on its east, a gable wall of 20.106: 98.700;
// 209.89 m², no openings. With a room east of floor 2's partition too the partition is between
// two rooms and has no area: 189.78.
TEST_F(ExteriorWallInside, ALowerWallEndsAtTheUpperFloorOverItsRoomWithOrWithoutAnUpperRoomThere) {
  int k = 0;
  for (const bool room : {false, true}) {
    const QString house =
        QString::fromUtf8(kUpperSpaceOverPartition).arg(room ? QStringLiteral("room 3 192 96 384 384\n") : "");
    const double area = room ? 189.8 : 209.9;
    for (const authored_houses::WallForm& form : authored_houses::WallForms())
      for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << (room ? "a room over it, " : "no room over it, ") << form.name);
        EXPECT_NEAR(WallArea(form.draw(house), k++), area, 0.05);
      }
    SCOPED_TRACE("every wall clicked the other way");
    EXPECT_NEAR(WallArea(WallClickedBack(house, -1), k++), area, 0.05);
  }
}

}  // namespace
