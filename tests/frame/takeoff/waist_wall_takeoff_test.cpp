// The outer wall rows of the take-off (外壁面積, 基礎巾木, 犬走り) of a box with a 腰壁 counter drawn
// over its outer south wall: the counter listed first on the floor, just before its wall, just
// after it and last; the walls drawn whole, in pieces up to each opening and the counter, and
// module by module; as drawn, up and left of the origin and at the lower right of the canvas, and
// turned a quarter. The counter is no opening of the wall area and no wall of its own: the wall
// under it is clad and the perimeter runs through it once. Listed first it used to take the
// place of the wall's run (5.46 m² of wall lost); listed before its wall behind the others, or
// lying inside a run, its length was added to the perimeter a second time.
//
// Module 1820 (a canvas unit is 18.958 mm), foundation 500 mm. The box 0..384 x 0..192 under a
// gable along x (girder 3000, pitch 4, ridge y 96), a partition x 192 between two rooms (inner:
// no area, no perimeter), a column on the south wall at x 96.
// - Walls: the eaves walls 384 units (7.28 m) by 3.0 m, 21.84 m² each; the gable walls 192 units
//   (3.64 m) by 3.0 m with a triangle rising 0.4 x 1820 = 728 mm to the ridge, 10.92 + 1.325 =
//   12.245 m² each: 68.17 m². Each window 96 units by 900 mm, 1.638 m², comes off in whole m²,
//   its own area made whole: 2 each, 6. With the south window 62.17 (62.2), without it
//   64.17 (64.2).
// - Perimeter: 2 x (384 + 192) = 1152 units = 21.84 m, cut to 21.8: 基礎巾木 21.8 x 0.5 = 10.9 m²,
//   犬走り 21.8 - 3 = 18.8 m, which the take-off works in single precision and writes as 18.79.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

const char* const kWaistBox =
    "project WAISTB\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
    "area 1 26.5\nzoom 1.0\nfloor 1\n"
    "wall 0 0 384 0\nwall 0 192 0 0\nwall 384 192 0 192\nwall 384 0 384 192\nwall 192 0 192 192\n"
    "window 0 48 0 144 1 900 2000\nwindow 240 0 336 0 1 900 2000\n%1"
    "column 0 0\ncolumn 96 192\ncolumn 192 0\ncolumn 384 0\ncolumn 0 192\ncolumn 192 192\ncolumn 384 192\n"
    "room 3 0 0 192 192\nroom 2 192 0 384 192\n"
    "roof 3000 455 4.0 0\n"
    "roofface -24 -24 408 -24 408 96 -24 96 -24 -24   192 -24\n"
    "roofface -24 96 408 96 408 216 -24 216 -24 96   192 216\n";

const QString kSouthWall = QStringLiteral("wall 384 192 0 192\n");
const QString kSouthWindow = QStringLiteral("window 240 192 336 192 1 900 2000\n");

// Where the counter's line stands among the floor's elements.
enum class Place { kFirst, kBeforeItsWall, kAfterItsWall, kLast };
const char* PlaceName(Place p) {
  switch (p) {
    case Place::kFirst: return "first";
    case Place::kBeforeItsWall: return "before its wall";
    case Place::kAfterItsWall: return "after its wall";
    case Place::kLast: return "last";
  }
  return "";
}

// The box with the counter (a "window" line, stored as kind 18) placed as asked, with or
// without the south window.
QString Box(const QString& counter, Place place, bool southWindow) {
  QString text = QString::fromUtf8(kWaistBox).arg(southWindow ? kSouthWindow : QString());
  const QString line = counter + QStringLiteral(" 0 0 0 # element 18\n");
  switch (place) {
    case Place::kFirst: text.replace(QStringLiteral("floor 1\n"), QStringLiteral("floor 1\n") + line); break;
    case Place::kBeforeItsWall: text.replace(kSouthWall, line + kSouthWall); break;
    case Place::kAfterItsWall: text.replace(kSouthWall, kSouthWall + line); break;
    case Place::kLast: text.replace(QStringLiteral("room 3 "), line + QStringLiteral("room 3 ")); break;
  }
  return text;
}

class WaistWallTakeoff : public house_takeoff::HouseTakeoff {
 protected:
  // The take-off of the description under a project name of its own: its category-7 lines.
  std::vector<house_takeoff::ResultLine> Lines(const QString& description) {
    return CategorySevenNamed(description, "WST");
  }
};

TEST_F(WaistWallTakeoff, ACounterOverAnOuterWallLeavesTheWallAndThePerimeterAsTheyAreHoweverListedAndDrawn) {
  struct Case {
    const char* what;
    const char* counter;  // its ends, clicked east to west like the south wall
    bool southWindow;
    double area;
  } cases[] = {
      // From the corner to the column: its ends are the ends of a run of the wall.
      {"from the corner to the column", "window 96 192 0 192", true, 62.2},
      // Inside the run from the column to the corner, and from the partition's T to the column.
      {"inside a run", "window 72 192 24 192", false, 64.2},
      {"from the T", "window 288 192 192 192", false, 64.2},
  };
  const std::vector<house_takeoff::CanvasPlace>& places = house_takeoff::CanvasPlaces();
  int k = 0;
  for (const Case& c : cases) {
    for (const Place place : {Place::kFirst, Place::kBeforeItsWall, Place::kAfterItsWall, Place::kLast}) {
      const QString box = Box(QString::fromUtf8(c.counter), place, c.southWindow);
      for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
        // Every canvas place and both ways round, taken in turn.
        const house_takeoff::CanvasPlace& at = places[size_t(k) % places.size()];
        const bool turned = (k / int(places.size())) % 2 == 1;
        ++k;
        SCOPED_TRACE(testing::Message() << c.what << ", listed " << PlaceName(place) << ", " << form.name << ", "
                                        << at.name << (turned ? ", turned" : ""));
        QString drawn = authored_houses::Moved(form.draw(box), at.right, at.down);
        if (turned) drawn = authored_houses::Turned(drawn);
        const std::vector<house_takeoff::ResultLine> lines = Lines(drawn);
        // The roof-line file keeps the area to a tenth of a m².
        EXPECT_NEAR(house_takeoff::Quantity(lines, "外壁面積"), c.area, 0.05);
        EXPECT_NEAR(house_takeoff::Quantity(lines, "基礎巾木"), 10.9, 1e-4);
        EXPECT_NEAR(house_takeoff::Quantity(lines, "犬走り"), 18.79, 1e-4);
      }
    }
  }
}

}  // namespace
