// What stands on a wall drawn whole opens it in the detailed plan as it opens the wall drawn in
// pieces up to it: a hanging wall (垂壁) over a passage and a waist wall (腰壁) under a counter
// leave no wall running through them, and a bay window's front drawn whole under its fitting
// keeps the fitting in the bay's outline. The houses (bay_and_part_wall_houses.h) are drawn as
// users draw them, placed as written, left of and above the origin, to the lower right and
// turned a quarter, and each form is made through the menu and compared as joined lines.
//
// Module 1820, wall 105 mm: m = 96 / 1820 = 0.0527473 canvas units a mm, H = 2.769231 units
// (27.69 tenths); 10 mm = 5.275, 20 mm = 10.549, 30 mm = 15.824, 35 mm = 18.462, 45 mm = 23.736,
// 50 mm = 26.374, 60 mm = 31.648, 70 mm = 36.923, 133 mm = 70.154 tenths. Rows are tenths,
// rounded half to even, each line from its left (upper) end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/bay_and_part_wall_houses.h"
#include "tests/plan/detail/detail_wall_forms_fixture.h"

namespace plan::detail_test {
namespace {

namespace houses = bay_and_part_wall_houses;

// Where a house is put: its description moved or turned, and the move of a row in tenths (a
// turned house's rows are held against the forms alone, and against its items within a tenth).
struct Placement {
  const char* name;
  QString (*place)(const QString&);
  int dx = 0, dy = 0;
  bool turned = false;
};

QString AsWritten(const QString& d) { return d; }
QString UpLeft(const QString& d) { return authored_houses::Moved(d, -6, -4); }
QString LowerRight(const QString& d) { return authored_houses::Moved(d, 8, 6); }

const Placement kPlacements[] = {
    {"as written", AsWritten},
    {"left of and above the origin", UpLeft, -5760, -3840},
    {"lower right", LowerRight, 7680, 5760},
    {"turned a quarter", authored_houses::Turned, 0, 0, true},
};

class DetailPartWallsTest : public DetailWallFormsTest {
 protected:
  // Stretches along a line across the axes come back a hair off whole tenths.
  static Stretches Rounded(Stretches s) {
    for (auto& [from, to] : s) from = std::round(from), to = std::round(to);
    return s;
  }
  // The rows expected of the house as written, where the placement puts them.
  static std::vector<Item> Placed(const std::vector<Item>& rows, const Placement& at, int depth) {
    std::vector<Item> out;
    for (Item r : rows) {
      if (at.turned) {
        // (x, y) to (depth - y, x), the line again from its left (upper) end.
        Item t = {int16_t(depth - r[1]), r[0], int16_t(depth - r[3]), r[2], r[4]};
        if (t[0] > t[2] || (t[0] == t[2] && t[1] > t[3])) t = {t[2], t[3], t[0], t[1], t[4]};
        r = t;
      } else {
        r = {int16_t(r[0] + at.dx), int16_t(r[1] + at.dy), int16_t(r[2] + at.dx),
             int16_t(r[3] + at.dy), r[4]};
      }
      out.push_back(r);
    }
    return out;
  }
  static std::vector<Item> Sorted(std::vector<Item> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  // Each expected row among the rows; a turned house's within a tenth (its frames measure from
  // other ends).
  static void ExpectRows(const std::vector<Item>& rows, const std::vector<Item>& want,
                         bool nearEnough) {
    for (const Item& w : want) {
      const bool found = std::any_of(rows.begin(), rows.end(), [&](const Item& r) {
        if (r[4] != w[4]) return false;
        for (size_t k = 0; k < 4; ++k)
          if (std::abs(r[k] - w[k]) > (nearEnough ? 1 : 0)) return false;
        return true;
      });
      EXPECT_TRUE(found) << w[0] << ", " << w[1] << ", " << w[2] << ", " << w[3] << " kind "
                         << w[4];
    }
  }
  // kBayNorth with the fitting of `kind` (field 6 as given, 900 high under an 1800 head) on its
  // front, the front and the house's north wall drawn whole and in pieces, in every placement:
  // one drawing, holding the bay's items as written where the placement puts them.
  void ExpectBayFrontEveryWay(int kind, int field6, const std::vector<Item>& items) {
    const QString bay = QString::fromUtf8(houses::kBayNorth);
    const int depth = 2400;  // the turn: the largest y of a ground-floor wall, in tenths
    for (const Placement& at : kPlacements) {
      SCOPED_TRACE(at.name);
      const Floors whole = Make(at.place(bay + houses::BayFront(kind, field6, 900, 1800, true)));
      const Floors pieces = Make(authored_houses::WithWallsSplitAtOpenings(
          at.place(bay + houses::BayFront(kind, field6, 900, 1800, false))));
      ExpectSameDrawing(whole, pieces);
      for (const Floors* form : {&whole, &pieces}) {
        SCOPED_TRACE(form == &whole ? "whole" : "in pieces");
        ExpectRows((*form)[0], Placed(items, at, depth), at.turned);
      }
    }
  }
  // The solid rows that lie across x from x0 to x1 and reach into y between y0 and y1 (open),
  // or, for a turned house, the same box turned.
  static std::vector<Item> SolidIn(const std::vector<Item>& rows, int x0, int x1, int y0, int y1,
                                   const Placement& at, int depth) {
    const Item b =
        Placed({{int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1), 1}}, at, depth).front();
    const bool turned = at.turned;
    std::vector<Item> out;
    for (const Item& r : rows) {
      if (r[4] != 1) continue;
      // Across the strip (x for the house as written, y turned) and along it.
      const int a1 = turned ? r[1] : r[0], a2 = turned ? r[3] : r[2];
      const int l1 = turned ? r[0] : r[1], l2 = turned ? r[2] : r[3];
      const int lo = turned ? std::min(b[1], b[3]) : std::min(b[0], b[2]);
      const int hi = turned ? std::max(b[1], b[3]) : std::max(b[0], b[2]);
      const int from = turned ? std::min(b[0], b[2]) : std::min(b[1], b[3]);
      const int to = turned ? std::max(b[0], b[2]) : std::max(b[1], b[3]);
      if (std::min(a1, a2) < lo || std::max(a1, a2) > hi) continue;
      if (std::max(l1, l2) <= from || std::min(l1, l2) >= to) continue;
      out.push_back(r);
    }
    return out;
  }
};

// Three rooms in a row, both partitions drawn whole (and in pieces, and module by module, listed
// along each wall and every other piece first), the 垂壁 over the passage at x 192 from y 48 to
// 144 and the 腰壁 at x 384 from y 24 to 120. Drawn whole, the partitions' faces and studs ran on
// through both (their faces from y 0 to 1920).
//  - The passage: the partition's pieces end at the 垂壁's ends: their LDK face (1920 + H =
//    1948) runs from 0 to 480 and from 1440 to 1920. The 垂壁 is its two faces, dotted, H short
//    of its ends: x 1892 and 1948 from 480 + 27.69 to 1440 - 27.69. No solid line in the passage
//    from the 和室's tatami (its edge H inside the room, x 1893) to the LDK's face (x 1900..1960,
//    y 520..1400): drawn whole, the partition's face, its 和室 layers (1904, 1908) and studs
//    stood there.
//  - The counter, an ordinary room on each side, meets a wall piece at each end: a 45 mm jamb at
//    each end (its lines on the faces 3812 and 3868 from H to H + 45 mm: 268 to 291, and 1149
//    to 1172, each with its diagonal), the counter's ends moved 45 mm in (240 + 23.74 = 264,
//    1200 - 23.74 = 1176), and its outline H inside them (292 to 1148). Between its caps, within
//    its finish lines 22 mm outside its faces (3801, 3879), nothing solid but its two faces: no
//    stud.
TEST_F(DetailPartWallsTest, AHangingWallPassageAndAWaistWallCounterOnWallsDrawnEveryWay) {
  const QString house = QString::fromUtf8(houses::kPassage);
  const int depth = 1920;  // the turn: the largest y of a ground-floor wall, in tenths
  const std::vector<Item> items = {
      {1892, 508, 1892, 1412, 2},   {1948, 508, 1948, 1412, 2},
      {3812, 268, 3812, 291, 1},    {3868, 268, 3868, 291, 1},  {3812, 268, 3868, 291, 1},
      {3812, 1149, 3812, 1172, 1},  {3868, 1149, 3868, 1172, 1}, {3812, 1149, 3868, 1172, 1},
      {3812, 292, 3812, 1148, 1},   {3868, 292, 3868, 1148, 1},
      {3812, 292, 3868, 292, 1},    {3812, 1148, 3868, 1148, 1}};
  for (const Placement& at : kPlacements) {
    SCOPED_TRACE(at.name);
    const QString placed = at.place(house);
    std::vector<Floors> forms;
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      SCOPED_TRACE(form.name);
      forms.push_back(Make(form.draw(placed)));
      const std::vector<Item>& rows = forms.back()[0];
      if (forms.size() > 1) ExpectSameDrawing(forms.front(), forms.back());
      ExpectRows(rows, Placed(items, at, depth), at.turned);
      EXPECT_EQ(SolidIn(rows, 1900, 1960, 520, 1400, at, depth), std::vector<Item>{});
      EXPECT_EQ(Sorted(SolidIn(rows, 3805, 3875, 300, 1140, at, depth)),
                Sorted(Placed({{3812, 292, 3812, 1148, 1}, {3868, 292, 3868, 1148, 1}}, at, depth)));
      if (!at.turned && at.dx == 0) {
        EXPECT_EQ(Rounded(AlongX(rows, 1948)), (Stretches{{0, 480}, {1440, 1920}}));
      }
    }
  }
}

// The bay's outline (kBayNorth) runs from its waist wall, which has the bay's room on its left
// and is turned round by the preparation: (960, 480) -> (1920, 480), then the east wall up, the
// front westward and the west wall down. Moved H - 35 mm (9.23 tenths) into the bay and pulled in
// 70 mm at the mouth's ends, cut at its corners, the front's fitting item runs from (1680, 9) to
// (1200, 9): band line 70 mm to its left (y 46), ticks 20 mm inside its ends (x 1669 and 1211),
// its fitting segment from (1669.45, 27.46) to (1210.55, 27.46), L = 45.890.
//
// The fixed window is one leaf on the segment: stiles 60 mm long and 20 mm thick (y 22 to 33) at
// both ends, the line between them at y 27. Drawn whole, the front ran from corner to corner and
// the outline never took the window: none of it was drawn.
TEST_F(DetailPartWallsTest, ABayFrontDrawnWholeUnderItsFixedWindow) {
  const QString bay = QString::fromUtf8(houses::kBayNorth);
  const std::vector<Item> items = {
      {1200, 9, 1680, 9, 1},     {1200, 46, 1680, 46, 1},  {1669, 9, 1669, 46, 1},
      {1211, 9, 1211, 46, 1},    {1638, 33, 1669, 33, 1},  {1638, 22, 1638, 33, 1},
      {1638, 22, 1669, 22, 1},   {1669, 22, 1669, 33, 1},  {1211, 33, 1242, 33, 1},
      {1211, 22, 1211, 33, 1},   {1211, 22, 1242, 22, 1},  {1242, 22, 1242, 33, 1},
      {1242, 27, 1638, 27, 1}};
  ExpectBayFrontEveryWay(306, 0, items);
  // The house's north wall drawn module by module, listed every other piece first, under a whole
  // front: the same drawing again.
  const Floors byModule = Make(authored_houses::WithWallsByModule(
      bay + houses::BayFront(306, 0, 900, 1800, true), authored_houses::PieceOrder::kAlternate));
  ExpectSameDrawing(byModule, Make(authored_houses::WithWallsSplitAtOpenings(
                                  bay + houses::BayFront(306, 0, 900, 1800, false))));
  ExpectRows(byModule[0], items, false);
}

// The same bay with a 出窓2枚戸 of pattern 6 on its front, a fitting height of 900: two leaves on
// tracks 10 mm either side of the segment, overlapping 60 mm at L/2 (the middle lines y 33 from
// 1456 to 1638 and y 22 from 1242 to 1424), the 600 mm tick at L/2 (x 1440, y -131 to 186), and
// the shutter box of pattern 6 (右雨戸 as the fitting setting stores it here, the bay's room
// beside the front: the box outside, north of the front, at its west end, the right one seen
// from outside). The item runs from the window's second end (the outline's way round), from
// 1669.45 to 1210.55 on its segment (y 9 + 35 mm = 27.46), so the box stands behind the item's
// end, on its right: line 7 runs 50 mm right of the segment (y 1.09) from 30 mm before the start
// (1685.27) to 48 canvas units past the end (730.55), line 3 133 mm right of it (y -42.69) from
// 8 mm past the end (1206.33) to 8 mm short of the box's end (734.77).
TEST_F(DetailPartWallsTest, ABayFrontDrawnWholeUnderItsSlidingSash) {
  const std::vector<Item> items = {
      {1200, 9, 1680, 9, 1},   {1638, 38, 1669, 38, 1},  {1456, 33, 1638, 33, 1},
      {1242, 22, 1424, 22, 1}, {1440, -131, 1440, 186, 1}, {731, 1, 1685, 1, 1},
      {735, -43, 1206, -43, 1}};
  ExpectBayFrontEveryWay(302, 6, items);
}

}  // namespace
}  // namespace plan::detail_test
