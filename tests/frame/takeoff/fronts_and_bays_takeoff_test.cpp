// The outer wall rows of the take-off (外壁面積, 基礎巾木, 犬走り) and the rooms' wall rows of houses
// with a sash and its inner shoji listed either way, a bay (出窓) on a wall drawn on through its
// mouth, a porch whose open sides a 垂壁 or a 腰壁 closes from a 袖壁's post, and a passage under a
// 垂壁 in a gable wall beside a counter (tests/fixtures/listing_order_houses.h). Each house with
// its walls whole, in pieces up to each opening and module by module in both orders; as written,
// and with every opening and part wall drawn from its other end and the elements listed
// backwards; as written, up and left of the origin and at the lower right of the canvas, and
// turned a quarter: one set of figures, worked out here.
//
// What they were: the sash and shoji listed shoji first made the sash the shoji (143.89, 23.95,
// 44.90 for 138.89, 23.45, 43.90) and the 和室 crossed by their wall 39.31 m² of wall for 21.84; the
// bay's room was taken for a room of the house, which put the wall across the mouth between two
// rooms (71.90, 11.80, 20.60); the part walls from the 袖壁's post stood for a storey-high wall
// (85.70, 14.55, 26.10 with the 垂壁, 82.90 with the 腰壁); the passage's gable wall above the
// storey was lost with the passage (70.9).
//
// A wall counts from its floor up to the roof over its inside; openings come off in whole m², made
// whole after each in the order drawn; a 垂壁 adds 60 cm of its length, a 腰壁 nothing, but its
// length stands on the foundation (the perimeter, cut to a tenth of a metre: 基礎巾木 that times
// the foundation's 0.5 m, 犬走り less 3 m, worked in single precision and cut to hundredths, so a
// figure may be written a hundredth short). A room's wall area is the run of its walls, fittings
// and part walls along its sides or standing in it (each face it has), 2.4 m high, less its
// openings (a fitting's height, 1.8 m for one without; under a 垂壁 1.8 m, over a 腰壁 1.4 m).
#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/listing_order_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

using listing_order_houses::PorchBox;

struct FrontCase {
  const char* what;
  QString house;
  double area, skirting, apron;              // 外壁面積 m², 基礎巾木 m², 犬走り m
  std::map<std::string, double> roomWalls;  // the rooms' 壁 rows
};

std::vector<FrontCase> FrontCases() {
  return {
      // Module 2000 (a canvas unit 2.0833 cm), no roof face: every wall 3.0 m from the
      // foundation's top (5910) to the girder (4470). Walls 2 + 7 + 2 + 12 + 2.5 + 3 + 8 + 6 m and
      // the slanting one, 4.472 m (the 12-unit wall on x -448 lies within the wall there): 46.972
      // m, 140.916 m²; no room, so each stands outside. The sash stands in its wall's line, its
      // shoji 4.1 units beside it in none: the shoji is no wall and no opening, the sash 1.0 m by
      // 1.8 (2). 138.916, kept as 138.9 (written 138.89). Perimeter 46.97 m, cut to 46.9.
      {"sash and shoji, the shoji after the sash", listing_order_houses::kSashAndShojiL, 138.9, 23.45, 43.9, {}},
      {"sash and shoji, the shoji first", listing_order_houses::SashAndShojiShojiFirst(), 138.9, 23.45, 43.9, {}},
      // Module 1820, no roof face: walls 3.0 m. Three walls of 1632 units (30.94 m); the 和室
      // lies on both sides of the wall y 519 from -256 to 128 (7.28 m): 85.54 m outside, 256.62 m²;
      // the sash lies between rooms. Perimeter 85.54 m. The 和室: the wall y 519 through it (7.28
      // m) on both its faces, 14.56 m by 2.4, 34.944 m²; the sash 3.64 m, 1.8 m high, on both
      // faces: 13.104; the shoji beside it is left out: 21.84.
      {"a room crossed by a wall with a sash and its shoji", listing_order_houses::kRoomAcrossWall, 256.6, 42.75,
       82.5, {{"和室 (1階)壁", 21.84}}},
      {"the same, the shoji listed first", listing_order_houses::RoomAcrossWallShojiFirst(), 256.6, 42.75, 82.5,
       {{"和室 (1階)壁", 21.84}}},
      // Module 1820 (18.958 mm a unit): walls 7.28 m by 3.0, 21.84 m² north and south; the gables
      // 5.46 m by 3.0 and a triangle rising 0.4 x 2730 = 1092 mm to the ridge, 19.361 each: 82.402
      // m². Openings: the window 1.638 (2), the door 1.82 (4), the bay's front 1.365 m by 0.9,
      // 1.229 (5). The bay's walls are no piece of the outline and stand on no foundation; the
      // house wall across the mouth stands as it is drawn, its inside the 洋室, the bay's room
      // beyond it no room of the house: 77.402, kept as 77.4. Perimeter 25.48 m, cut to 25.4. The
      // 洋室: its four walls 25.48 m by 2.4, 61.152; the window 1.638, the door 1.82; the bay's
      // 腰壁 along its side opens nothing: 57.694.
      {"a bay on a wall drawn through its mouth", listing_order_houses::kBayBox, 77.4, 12.7, 22.4,
       {{"洋室 (1階)壁", 57.69}}},
      {"the box without the bay", listing_order_houses::kBayBoxWithoutBay, 78.4, 12.7, 22.4,
       {{"洋室 (1階)壁", 57.69}}},
      // Module 1820, the gable along x as the bay box's. Walls: north 7.28 m by 3.0, 21.84; west
      // 5.46 m under the gable, 19.361; east 0..192 (3.64 m), 3.0 plus the gable rising to 1.092
      // at y 144 and falling to 0.728 at 192, 13.239; the porch's back wall y 192 (3.64 m) 3.728
      // high, 13.570; its west wall 192..288 (1.82 m) 3.728 down to 3.0, 6.122; the south wall
      // 0..240 (4.55 m, the 袖壁 192..240 among them) by 3.0, 13.65: 87.782 m². The partition x
      // 192 between the rooms is inner. Openings: 1.638 (2), 1.638 (4), the sliding window 4.914
      // (9), the porch's door 1.82 (11), 1.638 (13). The part walls over the porch's open sides
      // stand for no wall: the 垂壁s' 4.55 m at 60 cm, 2.73: 77.512, kept as 77.5; the 腰壁s none,
      // 74.782, kept as 74.8. Perimeter: the walls' 26.39 m; the 腰壁s' 4.55 m stand on the
      // foundation as well, 30.94. Without the 袖壁 the south wall ends at the porch's west wall:
      // 2.73 m² and 0.91 m less, the part walls 0.91 m longer (5.46 m): 85.052 m² of walls, the
      // 垂壁s' 3.276, 75.328; with the 腰壁s 72.052, which the plan's levels in whole tenths of a
      // canvas unit (the foundation's top 5886, the girder 4304: a storey of 299.93 cm) make
      // 72.032: kept as 72.0.
      // The LDK (0..192 x 0..288): 18.2 m by 2.4, 43.68; the north window 1.638, the sliding
      // window 4.914, the west window 1.638, the porch's door 1.82: 33.67 (written 33.66). The 和室
      // (192..384 x 0..192): 14.56 m by 2.4, 34.944, less its window 1.638: 33.306.
      {"a porch under 垂壁s from a 袖壁's post", PorchBox(8, true), 77.5, 13.15, 23.3,
       {{"洋室 (1階)壁", 33.66}, {"和室 (1階)壁", 33.3}}},
      {"a porch under 腰壁s from a 袖壁's post", PorchBox(18, true), 74.8, 15.45, 27.9,
       {{"洋室 (1階)壁", 33.66}, {"和室 (1階)壁", 33.3}}},
      {"a porch under 垂壁s, no 袖壁", PorchBox(8, false), 75.3, 12.7, 22.4,
       {{"洋室 (1階)壁", 33.66}, {"和室 (1階)壁", 33.3}}},
      {"a porch under 腰壁s, no 袖壁", PorchBox(18, false), 72.0, 15.45, 27.9,
       {{"洋室 (1階)壁", 33.66}, {"和室 (1階)壁", 33.3}}},
      // Module 1910 (19.896 mm a unit), the ridge along y at x 192, the walls' tops 3.0 m on the
      // eaves walls x 0 and 384, the gables rising 0.4 x 3820 = 1528 mm to the ridge: the west and
      // east walls 5.73 m by 3.0, 17.19 each; the north and south gables 7.64 m by 3.0 and their
      // triangles, 28.757 each: 91.894 m². The counter over the north wall, drawn whole, from the
      // corner post to the column at 96, stands over that wall (a counter against the kitchen's
      // outer wall): the wall counts as drawn. The passage under the 垂壁 in the south wall, drawn
      // whole from the T at 240 to the T at 336, is open from the floor to the storey's top, 1.91 m
      // by 3.0 (5.73); above it the gable's triangle runs on over it (0.4 x 144 and 0.4 x 48 units
      // over the wall's top at its ends, 1.146 and 0.382 m: 1.459); the 垂壁 adds its 1.91 m at 60
      // cm, 1.146. Openings: the sliding window 6.876 (7), the east one 3.438 (10), the shutter
      // 1.719 (12), the three windows 0.860 each (13, 14, 15); the folding door none, the inner
      // fittings none. 91.894 - 5.73 + 1.146 - 15 = 72.31, kept as 72.3. Perimeter 26.74 m less
      // the passage, 24.83, cut to 24.8.
      // The rooms (2.4 m high): 台所 9.55 m, 22.92, less the counter's 1.4 m over 1.91 m (2.674),
      // the west window 0.860 and the door 1.91: 17.476; 洗面 7.64 m, 18.336, less the window
      // 0.860 and the folding door 1.719: 15.757; the LDK 17.19 m, 41.256, less the door 1.91,
      // the folding doors 1.719 and 1.91, the window 0.860, the sliding windows 6.876 and 3.438,
      // the door 1.91: 22.634; 和室 13.37 m, 32.088, less the shutter 1.719, the sliding windows
      // 3.438 and 3.438, the door 1.91: 21.583; 玄関 7.64 m, 18.336, less the passage under the
      // 垂壁 (1.8 m over 1.91 m, 3.438), the doors 1.91 and 1.91 and the folding door 1.719:
      // 9.359; 押入 5.73 m, 13.752, less the folding door 1.719: 12.033.
      {"a passage under a 垂壁 in a gable and a counter over a wall", listing_order_houses::kModule1910, 72.3, 12.4,
       21.8,
       {{"台所 (1階)壁", 17.47},
        {"洗面所 (1階)壁", 15.75},
        {"洋室 (1階)壁", 22.63},
        {"和室 (1階)壁", 21.58},
        {"玄関 (1階)壁", 9.35},
        {"押入 (1階)壁", 12.03}}},
  };
}

class FrontsAndBaysTakeoff : public house_takeoff::HouseTakeoff {};

TEST_F(FrontsAndBaysTakeoff, OneSetOfFiguresForEveryListingFormPlaceAndTurn) {
  int round = 0;
  for (const FrontCase& c : FrontCases())
    for (house_takeoff::Drawing& d : house_takeoff::EveryDrawing(c.house, round)) {
      SCOPED_TRACE(c.what + std::string(", ") + d.what);
      const QString name = QStringLiteral("FBT") + QString::number(named_++);
      d.description.replace(QRegularExpression(QStringLiteral("^project \\S+$"), QRegularExpression::MultilineOption),
                            QStringLiteral("project ") + name);
      const QString result = TakeOff(d.description, name.toLatin1().constData());
      const std::vector<house_takeoff::ResultLine> outer = house_takeoff::CategorySeven(result);
      // The roof-line file keeps the area to a tenth of a m².
      EXPECT_NEAR(house_takeoff::Quantity(outer, "外壁面積"), c.area, 0.05);
      EXPECT_NEAR(house_takeoff::Quantity(outer, "基礎巾木"), c.skirting, 1e-4);
      EXPECT_NEAR(house_takeoff::Quantity(outer, "犬走り"), c.apron, 0.0101);
      std::map<std::string, double> walls;
      for (const house_takeoff::ResultLine& l : house_takeoff::CategoryLines(result, 1))
        if (l.name.endsWith(QStringLiteral("壁"))) walls[l.name.toStdString()] = l.quantity;
      EXPECT_EQ(walls, c.roomWalls);
    }
}

}  // namespace
