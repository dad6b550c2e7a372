// The outer wall rows of the take-off (外壁面積, 基礎巾木, 犬走り) of houses whose hanging and waist
// walls stand where no wall does: a deck's 腰壁 parapets on the ground floor and a veranda's on
// floor 2, three of them meeting the house wall at both ends or the middle one standing free;
// and a U's covered terrace open to the south between its wings, a 垂壁 or a 腰壁 across its
// mouth from one wing's south wall to the other's, in their line. Each house's walls drawn
// whole, in pieces up to each opening and module by module in both orders, the part walls added
// after them; as written, and with every opening and part wall drawn from its other end and the
// elements listed backwards; as described, up and left of the origin and at the lower right of
// the canvas, and turned a quarter.
//
// A part wall has no height of its own in the wall area: a 腰壁 none at all, a 垂壁 60 cm; a 腰壁
// on the ground floor counts in the floor's length (the perimeter), a 垂壁 does not. Between two
// joints they stood for a storey-high wall, as openings drawn from one wall to the next do: the
// deck's parapets added 21.7 m² (102.1), the veranda's 21.7 (175.6), the terrace's mouth 10.9 m²
// (128.4 under the 垂壁, 126.2 under the 腰壁) and, as a wall, its length to the perimeter under
// the 垂壁 (21.8 and 40.59 for 20.0 and 37.0). A parapet standing free was right.
//
// Module 1820: a canvas unit is 18.958 mm; foundation 500 mm, so 基礎巾木 is the perimeter in m
// cut to a tenth times 0.5 and 犬走り that perimeter less 3 (worked in single precision and cut to
// hundredths, so it may be written a hundredth short: 40.6 as 40.59). The openings come off in
// whole m², each its own area made whole.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

// One floor, a box 0..384 x 0..288 under a gable along x (girder 3000, pitch 4, ridge y 144,
// eaves 24 out), a partition x 192, an entrance door south; a ground-floor ベランダ 96..288 x
// 288..384 beyond the south wall, no roof of its own.
// - Walls: north and south 7.28 m by 3.0, 21.84 m² each; the gables 5.46 m by 3.0 with a triangle
//   rising 0.4 x 2730 = 1092 mm to the ridge, 16.38 + 2.981 = 19.361 each: 82.402 m²; the door
//   0.91 m by 2.0 (2): 80.4.
// - Perimeter 2 x (384 + 288) = 1344 units, 25.48 m; the three parapets 96 + 192 + 96 = 384 units
//   (7.28 m) more, 32.76 m; the middle one alone 192 (3.64 m), 29.12 m.
const char* const kDeck =
    "project DECK\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
    "area 1 33.12\nzoom 1.0\nfloor 1\n"
    "wall 0 0 384 0\nwall 384 0 384 288\nwall 384 288 0 288\nwall 0 288 0 0\nwall 192 0 192 288\n"
    "door 216 288 264 288 81 2000 2000\n"
    "room 3 0 0 192 288\nroom 3 192 0 384 288\nroom 18 96 288 288 384\n"
    "column 0 0\ncolumn 192 0\ncolumn 384 0\ncolumn 0 288\ncolumn 192 288\ncolumn 384 288\n"
    "column 96 288\ncolumn 288 288\n"
    "roof 3000 455 4.0 0\n"
    "roofface -24 -24 408 -24 408 144 -24 144 -24 -24   192 -24\n"
    "roofface -24 144 408 144 408 312 -24 312 -24 144   192 312\n";

// Two floors, both 0..384 x 0..288 with a partition x 192, the upper one under a gable along x
// (girder 6000, pitch 4, ridge y 144, eaves 24 out); a ベランダ 96..288 x 288..384 on floor 2
// beyond its south wall, no roof of its own, a sliding window out to it.
// - The storeys' heights as the plan's levels give them, in whole tenths of a canvas unit (6150 -
//   h x 960 / 1820): the foundation's top 5886, floor 2's level 4304, its eaves 2721, so floor 1's
//   walls stand 1582 tenths (299.93 cm) and floor 2's 1583 (300.11 cm); the ridge 576 tenths
//   (109.2 cm) over the eaves. Floor 1, under floor 2 all round: 25.48 m by 2.9993, 76.422 m²;
//   floor 2: 25.48 m by 3.0011 and the two gables' triangles, 5.46 m by 1.092 / 2 each, 82.430:
//   158.853 m². Openings: the entrance door 1.82 m² (2), the north window 1.638 (4), the
//   veranda's window 0.819 (5): 153.853, kept as 153.9 (written 153.89, through single precision).
// - Perimeter: floor 1 alone, 25.48 m; the parapets stand on floor 2.
const char* const kVeranda =
    "project VERAN\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 2\n"
    "area 1 39.75\narea 2 39.75\nzoom 1.0\nfloor 1\n"
    "wall 0 0 384 0\nwall 384 0 384 288\nwall 384 288 0 288\nwall 0 288 0 0\nwall 192 0 192 288\n"
    "door 216 288 264 288 81 2000 2000\nwindow 48 0 144 0 1 900 2000\n"
    "room 3 0 0 192 288\nroom 2 192 0 384 288\n"
    "column 0 0\ncolumn 384 0\ncolumn 0 288\ncolumn 384 288\n"
    "floor 2\n"
    "wall 0 0 384 0\nwall 384 0 384 288\nwall 384 288 0 288\nwall 0 288 0 0\nwall 192 0 192 288\n"
    "sliding 216 288 264 288 2102 900 2000\n"
    "room 3 0 0 192 288\nroom 3 192 0 384 288\nroom 18 96 288 288 384\n"
    "column 0 0\ncolumn 384 0\ncolumn 0 288\ncolumn 384 288\ncolumn 96 288\ncolumn 288 288\n"
    "roof 6000 455 4.0 0\n"
    "roofface -24 -24 408 -24 408 144 -24 144 -24 -24   192 -24\n"
    "roofface -24 144 408 144 408 312 -24 312 -24 144   192 312\n";

// One floor on a U: a base block 0..480 x 0..192, a west wing 0..144 x 192..384 and an east wing
// 336..480 x 192..384, one gable over everything (girder 3000, pitch 4, ridge y 192, eaves 24
// out); between the wings 144..336 x 192..384 no room and no wall on its south side: a covered
// terrace open to the south.
// - Walls: north 9.1 m by 3.0, 27.3; the end walls 7.28 m by 3.0 with a triangle rising
//   0.4 x 3640 = 1456 mm to the ridge, 27.140 each; the wings' south walls 2.73 m by 3.0, 8.19
//   each; the terrace's back wall (y 192) 3.64 m under the ridge, 4.456 high, 16.220; the wings'
//   walls along the terrace 3.64 m from 4.456 down to 3.0, 13.570 each: 141.319 m². Openings in
//   the order drawn, each total made whole: 2.457 (2), 4.914 (7), 1.638 (9), 0.819 (10), 0.819
//   (11), 0.819 (12), the door into the east wing 1.82 (14), the terrace's sliding window 4.914
//   (19), 1.638 (21), 0.819 (22), the west door 1.82 (24), 1.638 (26); the inner ones none: 115.3.
// - Perimeter 480 + 384 + 144 + 192 + 192 + 192 + 144 + 384 = 2112 units, 40.04 m.
// The 垂壁 across the mouth adds its 3.64 m at 60 cm, 2.184 m²: 117.5, the perimeter as it is;
// the 腰壁 adds no area and its 3.64 m to the perimeter, 43.68 m.
const char* const kTerrace =
    "project TERRA\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
    "area 1 49.69\nzoom 1.0\nfloor 1\n"
    "wall 0 0 480 0\nwall 480 0 480 384\nwall 480 384 336 384\nwall 336 384 336 192\n"
    "wall 336 192 144 192\nwall 144 192 144 384\nwall 144 384 0 384\nwall 0 384 0 0\n"
    "wall 0 192 144 192\nwall 336 192 480 192\nwall 240 0 240 192\nwall 336 288 480 288\n"
    "window 48 0 192 0 1 900 2000\nsliding 288 0 432 0 2105 1800 2000\nwindow 480 48 480 144 1 900 2000\n"
    "window 480 216 480 264 1 900 2000\nwindow 480 312 480 360 1 900 2000\nwindow 384 384 432 384 1 900 2000\n"
    "door 336 216 336 264 81 2000 2000\nsliding 168 192 312 192 2105 1800 2000\n"
    "window 144 240 144 336 1 900 2000\nwindow 48 384 96 384 1 900 2000\ndoor 0 48 0 96 81 2000 2000\n"
    "window 0 240 0 336 1 900 2000\nsliding 240 48 240 144 2055 -1800 -1800\n"
    "door 48 192 96 192 46 -2000 -2000\ndoor 384 192 432 192 46 -2000 -2000\ndoor 384 288 432 288 46 -2000 -2000\n"
    "room 3 0 0 240 192\nroom 2 240 0 480 192\nroom 3 0 192 144 384\nroom 8 336 192 480 288\n"
    "room 9 336 288 480 384\n"
    "column 0 0\ncolumn 240 0\ncolumn 480 0\ncolumn 0 192\ncolumn 144 192\ncolumn 240 192\n"
    "column 336 192\ncolumn 480 192\ncolumn 336 288\ncolumn 480 288\ncolumn 0 384\ncolumn 144 384\n"
    "column 336 384\ncolumn 480 384\n"
    "roof 3000 455 4.0 0\n"
    "roofface -24 -24 504 -24 504 192 -24 192 -24 -24   240 -24\n"
    "roofface -24 192 504 192 504 408 -24 408 -24 192   240 408\n";

// A part wall of kind `kind` on floor `floor` from (x1, y1) to (x2, y2), drawn from its other end
// when `reversed`: a line the house takes as that kind, with no fields of its own.
QString PartWall(int kind, int x1, int y1, int x2, int y2, bool reversed) {
  if (reversed) std::swap(x1, x2), std::swap(y1, y2);
  return QStringLiteral("window %1 %2 %3 %4 0 0 0 # element %5\n").arg(x1).arg(y1).arg(x2).arg(y2).arg(kind);
}

// The description with `lines` added after the last element line of floor `floor` (before the
// line that starts the next floor or the roof).
QString WithLines(const QString& description, int floor, const QString& lines) {
  QStringList out = description.split('\n');
  int at = -1, current = 0;
  for (int i = 0; i < out.size(); ++i) {
    const QString word = out[i].section(' ', 0, 0);
    if (word == QLatin1String("floor")) current = out[i].section(' ', 1, 1).toInt();
    if (current != floor) continue;
    if (word == QLatin1String("wall") || word == QLatin1String("window") || word == QLatin1String("door") ||
        word == QLatin1String("sliding") || word == QLatin1String("single") || word == QLatin1String("column"))
      at = i;
  }
  out.insert(at + 1, lines.chopped(1));
  return out.join('\n');
}

struct Case {
  const char* what;
  const char* house;
  int floor;
  int kind;
  std::vector<std::array<int, 4>> partWalls;
  double area, skirting, apron;  // 外壁面積 m², 基礎巾木 m², 犬走り m
};

class PartWallsWithoutWalls : public house_takeoff::HouseTakeoff {};

TEST_F(PartWallsWithoutWalls, ParapetsAndAnOpenFrontUnderAPartWallStandForNoWallInEveryDrawing) {
  // Perimeters in metres cut to a tenth.
  const double deck = 25.4, deckParapets = 32.7, deckMiddle = 29.1, terrace = 40.0, terraceWaist = 43.6;
  const std::vector<Case> cases{
      {"deck, three parapets", kDeck, 1, 18, {{96, 288, 96, 384}, {96, 384, 288, 384}, {288, 384, 288, 288}},
       80.4, deckParapets * 0.5, deckParapets - 3},
      {"deck, the middle parapet free", kDeck, 1, 18, {{96, 384, 288, 384}}, 80.4, deckMiddle * 0.5, deckMiddle - 3},
      {"veranda, three parapets", kVeranda, 2, 18, {{96, 288, 96, 384}, {96, 384, 288, 384}, {288, 384, 288, 288}},
       153.9, deck * 0.5, deck - 3},
      {"veranda, the middle parapet free", kVeranda, 2, 18, {{96, 384, 288, 384}}, 153.9, deck * 0.5, deck - 3},
      {"terrace under a 垂壁", kTerrace, 1, 8, {{144, 384, 336, 384}}, 117.5, terrace * 0.5, terrace - 3},
      {"terrace under a 腰壁", kTerrace, 1, 18, {{144, 384, 336, 384}}, 115.3, terraceWaist * 0.5, terraceWaist - 3},
  };
  const std::vector<house_takeoff::CanvasPlace>& places = house_takeoff::CanvasPlaces();
  int k = 0;
  for (const Case& c : cases)
    for (const authored_houses::WallForm& form : authored_houses::WallForms())
      for (const bool reversed : {false, true}) {
        // Every canvas place and both ways round, taken in turn.
        const house_takeoff::CanvasPlace& at = places[size_t(k) % places.size()];
        const bool turned = (k / int(places.size())) % 2 == 1;
        ++k;
        SCOPED_TRACE(testing::Message() << c.what << ", " << form.name
                                        << (reversed ? ", drawn back, listed backwards" : "") << ", " << at.name
                                        << (turned ? ", turned" : ""));
        QString lines;
        for (const auto& p : c.partWalls) lines += PartWall(c.kind, p[0], p[1], p[2], p[3], reversed);
        QString walls = form.draw(QString::fromUtf8(c.house));
        if (reversed)
          walls = authored_houses::Listed(authored_houses::WithOpeningsReversed(walls),
                                          authored_houses::Listing::kBackwards);
        QString drawn = authored_houses::Moved(WithLines(walls, c.floor, lines), at.right, at.down);
        if (turned) drawn = authored_houses::Turned(drawn);
        const std::vector<house_takeoff::ResultLine> result = CategorySevenNamed(drawn, "PWW");
        // The roof-line file keeps the area to a tenth of a m².
        EXPECT_NEAR(house_takeoff::Quantity(result, "外壁面積"), c.area, 0.05);
        EXPECT_NEAR(house_takeoff::Quantity(result, "基礎巾木"), c.skirting, 1e-4);
        EXPECT_NEAR(house_takeoff::Quantity(result, "犬走り"), c.apron, 0.0101);
      }
}

}  // namespace
