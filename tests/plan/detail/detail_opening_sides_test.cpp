// Openings drawn a few tenths beside their wall's line, and sashes clicked either way: the
// detailed plan draws each as if it stood on the line and was clicked with the outside on its
// left. Houses are drawn as users draw them and made into a new detailed plan through the menu.
//
// Module 1820, wall 105 mm: m = 96 / 1820 = 0.052747 canvas units a mm, H = 2.769231 units
// (27.69 tenths), 10 mm = 5.27, 37 mm = 19.52, 40 mm = 21.10 tenths. Coordinates are tenths,
// rounded half to even.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "tests/plan/detail/detail_wall_forms_fixture.h"

namespace plan::detail_test {
namespace {

// With RALVIK_INPUT_SHOTS naming a folder, the rows in the box (canvas units) as a picture there,
// ten pixels a unit.
void ShootRows(const std::vector<Item>& rows, const std::string& name, double left, double top,
               double width, double height) {
  const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
  if (folder.isEmpty()) return;
  platform::PixelSurface s(static_cast<int>(10 * width), static_cast<int>(10 * height));
  s.SetBackColor(platform::QBColor(15));
  s.Scale(left, top, left + width, top + height);
  s.Cls();
  for (const Item& r : rows) {
    s.SetDrawStyle(r[4] == 2 ? platform::vbDot : platform::vbSolid);
    s.Line(r[0] / 10.0, r[1] / 10.0, r[2] / 10.0, r[3] / 10.0, platform::QBColor(0));
  }
  s.Image().save(QString::fromLocal8Bit(folder) + "/detail_opening_sides_" +
                 QString::fromStdString(name) + ".png");
}

// A box 1184..1472 x 471..663 with a partition at x 1328 meeting the north and south walls
// without posts (two Ts), a 和室 west of it and a closet east; `opening` stands on the north
// wall ending at the north T.
QString BoxWithPartition(const char* project, const char* opening) {
  return QString::fromUtf8(
             "project %1\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\n"
             "floors 1\narea 1 20.0\nzoom 1.0\nfloor 1\n"
             "wall 1184 471 1472 471\nwall 1472 471 1472 663\nwall 1472 663 1184 663\n"
             "wall 1184 663 1184 471\nwall 1328 471 1328 663\n"
             "column 1184 471\ncolumn 1472 471\ncolumn 1472 663\ncolumn 1184 663\n"
             "%2\nroom 2 1184 471 1328 663\nroom 3 1328 471 1472 663\n")
      .arg(QString::fromUtf8(project), QString::fromUtf8(opening));
}

using DetailOpeningSidesTest = DetailWallFormsTest;

// A door (a window) on the north wall ending at the T, drawn on the line and 1 tenth south of it:
// one drawing. The north wall's outside face lies at 4710 - 27.69 = 4682.3; the outside finish
// line 37 mm beyond it, at 4662.8 (4663), runs from 47 tenths past the west corner (11793) to the
// opening and on from it to 47 past the east corner (14767), stopping where the wall's pieces
// stop: at the door's 45 mm jambs, H + 45 mm = 51.43 tenths into it (13280 + 51.43: 13331, 13760
// - 51.43: 13709), H into the window (12320 + 27.69: 12348, 13280 - 27.69: 13252). Nothing of the
// partition (its faces, layers and finish lines, within 6 units of x 13280, running into the
// house) reaches north of the outside face.
TEST_F(DetailOpeningSidesTest, AnOpeningBesideItsLineAtATIsDrawnAsOnIt) {
  struct Case {
    const char* name;
    const char* onLine;
    const char* beside;
    Stretches outside;
  };
  const Case cases[] = {
      {"door", "door 1328 471 1376 471 0 2000 2000", "door 1328 471.1 1376 471.1 0 2000 2000",
       {{11793, 13331}, {13709, 14767}}},
      {"window", "window 1232 471 1328 471 101 900 2000",
       "window 1232 471.1 1328 471.1 101 900 2000", {{11793, 12348}, {13252, 14767}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Floors onLine = Make(BoxWithPartition("ONLINE", c.onLine));
    const Floors beside = Make(BoxWithPartition("BESIDE", c.beside));
    ShootRows(onLine[0], std::string(c.name) + "_on_line", 1210, 455, 180, 40);
    ShootRows(beside[0], std::string(c.name) + "_beside", 1210, 455, 180, 40);
    ExpectSameDrawing(onLine, beside);
    for (const Floors* form : {&onLine, &beside}) {
      SCOPED_TRACE(form == &onLine ? "on the line" : "beside it");
      const std::vector<Item>& rows = (*form)[0];
      EXPECT_EQ(AlongY(rows, 4663), c.outside);
      for (const Item& r : rows) {
        if (r[4] != 1 || r[0] != r[2] || std::abs(r[0] - 13280) > 60) continue;
        if (std::max(r[1], r[3]) < 4800) continue;  // the opening's own jamb or frame
        EXPECT_GE(std::min(r[1], r[3]), 4682) << r[0] << " " << r[1] << " " << r[2] << " " << r[3];
      }
    }
  }
}

// A 腰壁 over the end of a door whose end lies 5 tenths off the wall's line: listed before or
// after the wall and the door, one drawing, the wall's faces straight along its line (y -2970
// -+ 27.69: -2998 and -2942, from -7600 to -5440 less the door) and the door's end on it.
TEST_F(DetailOpeningSidesTest, AWaistWallOverADoorsEndBesideTheLineIsOneDrawingInAnyListing) {
  const QString head = QString::fromUtf8(
      "project WAISTD\nmodule 2000\nbuilding 600 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
      "area 1 109.000\nzoom 1.0\nfloor 1\n");
  const QString wall = QString::fromUtf8("wall -760 -297 -544 -297\n");
  const QString door = QString::fromUtf8("door -592 -297 -664 -297.5 46 -2000 -2000\n");
  const QString waist = QString::fromUtf8("el -652 -297 -664 -297 18 0 0 0\n");
  const QString roof = QString::fromUtf8("roof 3000 1000 3.0 0\n");
  const Floors first = Make(head + wall + door + waist + roof);
  const Floors last = Make(head + waist + door + wall + roof);
  ShootRows(first[0], "waist_over_door", -770, -320, 240, 50);
  ExpectSameDrawing(first, last);
  for (const Item& r : first[0])
    if (r[4] == 1 && r[1] != r[3] && r[0] != r[2] && std::abs(r[1] - r[3]) < 10)
      ADD_FAILURE() << "a line along the wall off its line: " << r[0] << " " << r[1] << " " << r[2]
                    << " " << r[3];
}

// One sash on the south wall of a box 0..384 x 0..240, x 96 to 192, clicked west to east (the
// outside on its right) and east to west (on its left): both stand outside, as the east to west
// one does. Turned to run east to west, from (1920, 2400) to (960, 2400), with a 45 mm jamb at
// each end (the opening preparation moves its ends 23.74 tenths in: 1896, 984); the sash moves
// them 10 mm further in and H + 10 mm out (1896 - 5.27: 1891, 984 + 5.27: 989; 2400 + 32.97:
// 2433); the frame, 80 mm deep round that axis, spans along H - 10 mm .. L - H + 10 mm (L =
// 90.2: 1891 - 22.42 = 1868.58, 1869; 1891 - 879.58 = 1011.42, 1011), its long sides at 2433 -+
// 21.10: 2412 and 2454, outside the wall's outside face (2427.69).
TEST_F(DetailOpeningSidesTest, ASashStandsOutsideWhicheverWayItWasClicked) {
  const auto house = [](const char* sash) {
    return QString::fromUtf8(
               "project SASHCD\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\n"
               "floors 1\narea 1 30.0\nzoom 1.0\nfloor 1\n"
               "wall 0 0 384 0\nwall 384 0 384 240\nwall 384 240 0 240\nwall 0 240 0 0\n"
               "column 0 0\ncolumn 384 0\ncolumn 384 240\ncolumn 0 240\n%1\n"
               "room 3 0 0 384 240\n")
        .arg(QString::fromUtf8(sash));
  };
  const Floors eastward = Make(house("sliding 96 240 192 240 2102 1800 2000"));
  const Floors westward = Make(house("sliding 192 240 96 240 2102 1800 2000"));
  ShootRows(eastward[0], "sash_eastward", 80, 220, 130, 50);
  ExpectSameDrawing(eastward, westward);
  for (const Floors* form : {&eastward, &westward}) {
    SCOPED_TRACE(form == &eastward ? "clicked eastward" : "clicked westward");
    EXPECT_TRUE(Has((*form)[0], {1011, 2412, 1869, 2412, 1}));
    EXPECT_TRUE(Has((*form)[0], {1011, 2454, 1869, 2454, 1}));
  }
}

}  // namespace
}  // namespace plan::detail_test
