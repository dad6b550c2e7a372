// The outer wall rows of the take-off (外壁面積, 基礎巾木, 犬走り) of two houses drawn at random,
// each in the forms its drawer drew it (tests/regression/houses/random_*.txt: walls whole, module
// by module listed in a shuffled order, in pieces up to each opening) and in every form a newcomer
// draws the whole one in, up and left of the origin, at the lower right of the canvas and turned
// a quarter: one figure, worked out here from the plan and the roof.
//
// Both have a bay (出窓) on a wall of the house, so that the bay's 腰壁 across the mouth is an
// outer piece of the outline, standing for the house's wall there from the floor to the roof,
// once: where the house's wall was drawn on across the mouth too, both were taken, and the
// outline's joins of two pieces lying over each other made of them one piece too short and one
// too long (the two-floor house 249.6 whole, 257.0 module by module; the one-floor house 94.5
// and 98.7). A room drawn in a bay (a 出窓 room) is the bay's, none of the house's: the wall
// across the mouth faces out of the house beside it all the same (with that room taken for one
// of the house's, the two-floor house's wall across its ground-floor bay's mouth lay between two
// rooms, and the house lost it: 242.5, 21.35 and 39.7). The one-floor house also has a wall drawn wholly under a door and a 垂壁 with free
// ends, which its drawer drew in pieces as no wall at all: read as the walls drawn in pieces up
// to everything standing in their lines, it is none in every form (92.6 in pieces).
//
// A wall counts from its floor (or the roof it stands on) up to the floor above or the roof over
// its inside, stretch by stretch where it has a room on one side only or none; one between rooms
// does not count. An opening standing by itself in the outline counts as a piece of it, judged at
// its middle. Hanging walls along the outline add 60 cm of their length; openings come off in
// whole m², each its own area made whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

QString GuardHouse(const char* name) {
  QFile f(QStringLiteral(RALVIK_SOURCE_DIR "/tests/regression/houses/") + name + ".txt");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(f.readAll());
}

struct Figures {
  double area, skirting, apron;  // 外壁面積 m², 基礎巾木 m², 犬走り m
};

class RandomHouseTakeoff : public house_takeoff::HouseTakeoff {
 protected:
  // The house's drawings as its drawer drew them, then the first of them (walls whole) in every
  // form, each at a place of the canvas or turned in turn: the figures in each.
  void ExpectEverywhere(const std::vector<const char*>& drawings, const Figures& want) {
    std::vector<std::pair<std::string, QString>> drawn;
    for (const char* d : drawings) drawn.push_back({d, GuardHouse(d)});
    const QString whole = drawn.front().second;
    const std::vector<house_takeoff::CanvasPlace>& places = house_takeoff::CanvasPlaces();
    int k = 0;
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      const house_takeoff::CanvasPlace& at = places[size_t(k) % places.size()];
      const bool turned = k % 2 == 1;
      ++k;
      QString d = authored_houses::Moved(form.draw(whole), at.right, at.down);
      if (turned) d = authored_houses::Turned(d);
      drawn.push_back({std::string(drawings.front()) + ", " + form.name + ", " + at.name + (turned ? ", turned" : ""),
                       d});
    }
    for (const auto& [what, description] : drawn) {
      SCOPED_TRACE(what);
      const std::vector<house_takeoff::ResultLine> lines = CategorySevenNamed(description, "RND");
      // The roof-line file keeps the area to a tenth of a m²; the apron is worked in single
      // precision and cut to hundredths.
      EXPECT_NEAR(house_takeoff::Quantity(lines, "外壁面積"), want.area, 0.05);
      EXPECT_NEAR(house_takeoff::Quantity(lines, "基礎巾木"), want.skirting, 1e-4);
      EXPECT_NEAR(house_takeoff::Quantity(lines, "犬走り"), want.apron, 0.0101);
    }
  }
};

// Two floors, module 1820 (a canvas unit 1.8958 cm), foundation 500. Heights in m over floor 1
// (the foundation's top); floor 2 stands at 3.0. Floor 1 (x -928..-256, y -441..39) under its
// own roof, pitch 4, eaves 24 out: a face rising north from its eaves over the south wall (3.0 at
// y 39) to its top edge along y -57 (3.728), and a shed rising west from its eaves over the east
// wall (3.0 at x -256) to its top edge along x -352 (3.728). Floor 2 (x -928..-352, y -441..-57)
// under a gable on girder 6000 whose faces meet at y -321: the north one 6.0 over y -441 rising
// to 6.910 there, the south one 6.0 over y -57 rising to 8.002.
// Floor 1:
// - south wall 672 units (12.74 m) by 3.0: 38.22; east wall 480 (9.1 m) by 3.0: 27.3;
// - north wall -928..-352 (10.92 m) under floor 2, 3.0: 32.76; -352..-256 (1.82 m) under the
//   shed, 3.0 to 3.728: 6.122;
// - west wall -441..-57 (7.28 m) under floor 2, 3.0: 21.84; beside the hall and across the
//   bay's mouth under the south face, -57..39 (1.82 m) 3.728 down to 3.0: 6.122 (the mouth,
//   -33..15, 3.546 to 3.182: 3.061, its 腰壁 between the hall and the bay's room, which is no
//   room of the house);
// - the inner walls lie between rooms: 132.365 m².
// Floor 2:
// - south wall 576 units (10.92 m) standing on floor 1's top edge (3.728) up to 6.0: 24.810;
//   north wall 10.92 m from its floor, 3.0: 32.76;
// - west wall -441..-321 (2.275 m) from 3.0 to 6.0..6.910: 7.860; -321..-57 (5.005 m) 8.002 down
//   to 6.0: 20.025;
// - east wall, standing on floor 1's shed's top edge (3.728) all along, beside a room, the
//   ポーチ (no room), the bay's room across the bay's mouth, and a room: -441..-321 (2.275 m) up to
//   6.0..6.910, 6.204; -321..-297 (0.455 m) 8.002..7.820, 1.903; -297..-153 (2.73 m), the bay's
//   mouth, 7.820..6.728, 9.681; -153..-57 (1.82 m) 6.728..6.0, 4.798;
// - the walls in the ポーチ and round it: y -249 (-544..-352, 3.64 m) with the ポーチ on both
//   sides, from 3.0 to the south face at 7.456: 16.220; y -345 (-448..-352, 1.82 m) under the
//   north face at 6.728: 6.785; y -153 (-544..-352, 3.64 m) under the south face at 6.728: 13.570;
//   the other inner walls lie between rooms;
// - the step of the gable along y -321, 8.002 - 6.910 = 1.092 over the floor's 10.92 m: 11.925:
//   156.540 m².
// Hanging walls: the 垂壁 on floor 2's south wall, 144 units (2.73 m) at 60 cm: 1.638 m²; the
// others lie between rooms. Openings in the order drawn (m², the total made whole): floor 1's
// entrance door 3.64 x 2.2 (8), the shutter 2.73 x 1.8 (13), 0.91 (14), the south window 4.004
// (18), the east shutter 0.91 (19), the north sash 3.971 (23), the north shutter 3.276 (26), 0.91
// (27), the bay's sash 0.410 (27); floor 2's 0.501 (28), 1.82 (30), 1.638 (32), the shutter 2.457
// (34), the north door 2.73 (37), 0.819 (38), 0.91 (39), the east shutter 1.82 (41), the bay's
// window 2.048 (43), the west shutter 1.638 (45); the folding door none, the inner doors and
// shoji none: 45. 外壁面積 288.905 + 1.638 - 45 = 245.54; the walls' heights as the plan's levels
// give them, in whole tenths of a canvas unit (the foundation's top 5886, floor 2's level 4304:
// 299.93 cm to a storey, the faces' heights likewise), come to 288.92: kept as 245.6.
// Perimeter: floor 1's walls, the bay's mouth among them, 672 + 480 + 672 + 480 = 2304 units,
// 43.68 m: 基礎巾木 43.6 x 0.5 = 21.8, 犬走り 40.6 (worked in single precision: 40.59).
TEST_F(RandomHouseTakeoff, TwoFloorsWithAPorchAndABayOverALowerRoofGiveOneFigureInEveryForm) {
  ExpectEverywhere({"random_two_floors_porch_bay_whole", "random_two_floors_porch_bay_by_module"},
                   {245.6, 21.8, 40.59});
}

// One floor, module 2000 (a canvas unit 2.0833 cm), foundation 500, a gable along x on girder
// 3000, pitch 4: 3.0 m over y 1023 and y 1287 rising 0.4 to the ridge along y 1155 at 4.1; heights
// in m over the floor, 0.5 a module of 48 units. The walls:
// - south wall 360 units (7.5 m) by 3.0: 22.5; north-east wall y 1023 (5.5 m) by 3.0: 16.5;
// - east wall 1023..1287 (5.5 m), 3.0 at its ends, 4.1 at the ridge: 19.525;
// - north-west wall y 999 (2.0 m) by 2.8, across the bay's mouth too, where the bay's 腰壁 stands
//   with no room inside: 5.6; the step x 1280 999..1023 (0.5 m) 2.8..3.0: 1.45;
// - west wall 1215..1287 (1.5 m) 3.6..3.0: 4.95; 999..1191 (4.0 m) 2.8 up to 4.1 and down to
//   3.8: 11.213 + 2.963 = 14.175;
// - beside spaces without a room, stretch by stretch: x 1256 999..1047 (1.0 m) 2.8..3.2: 3.0;
//   x 1376 1143..1155 (0.25 m) 4.0..4.1 and 1191..1263 (1.5 m) 3.8..3.2: 1.013 + 5.25; x 1448
//   1143..1155 and 1155..1215 (1.25 m) 4.1..3.6: 1.013 + 4.813; the slanting wall from (1328, 1095)
//   to the door's line at (1340, 1119) (0.559 m) 3.6..3.8: 2.068;
// - the door along y 1119 (1304..1376, 1.5 m, no heights) standing by itself, no wall left in its
//   line once the door and the 垂壁 beside it are taken away, a room on one side at its middle:
//   3.8 high, 5.7; the 垂壁 lies between two rooms;
// - the other walls lie between rooms: 107.556 m².
// Openings in the order drawn: the south window 1.1 (1), the east sash 8.728 (10), the bay's
// window 0.9 (11), the north window 1.8 (13), the north door 2.0 (15): 92.556, kept as 92.6.
// Perimeter: 360 + 264 + 96 + 264 + 72 + 192 + 24 + 84 + 72 + 48 + 26.83 + 72 = 1574.83 units,
// 32.81 m: 基礎巾木 32.8 x 0.5 = 16.4, 犬走り 29.8.
TEST_F(RandomHouseTakeoff, OneFloorWithABayAndAHangingWallGivesOneFigureInEveryForm) {
  ExpectEverywhere({"random_bay_hanging_wall_whole", "random_bay_hanging_wall_by_module",
                    "random_bay_hanging_wall_in_pieces"},
                   {92.6, 16.4, 29.8});
}

}  // namespace
