// The one-point and the range delete of line items: what a click hits, what lies inside a
// rectangle, and the redraws and beeps of each.

#include "plan/rooms/symbol_delete.h"
#include "platform/pixel_surface.h"
#include "tests/plan/rooms/rooms_fixture.h"

using namespace plan;
using rooms_test::LineRow;
using rooms_test::RoomsTest;

namespace {

// Works on floor 1: Add returns the row of the item it stores, and the table tests pass that row
// to LineItemHitAt and LineItemInside.
class SymbolDelete : public RoomsTest {
 protected:
  // The kind ends up in field 5, read back as Line(row)[4]; a delete sets it to 0. x2 and y2 are
  // not a second point for every kind: a circle has its radius in x2.
  int Add(int16_t kind, int x1, int y1, int x2, int y2) {
    return ralvik_test::AddLine(P, 1, kind, x1, y1, x2, y2);
  }
};

TEST_F(SymbolDelete, WhatAClickHits) {
  struct Case {
    const char* what;
    int16_t kind;
    int x1, y1, x2, y2;  // fields 1-4
    std::vector<std::pair<int, int>> hits, misses;
  };
  // Pairs of hits and misses pin each limit. The oblique line is at y = 300 for x = 600, so 286
  // (14 off) hits and 285 (15 off) misses. The arc's chord is at y = 250 for x = 350: 264 hits,
  // 265 misses, while (371, 229) on the curve is too far from the chord. Figures exclude the
  // limits along their length, 800 and 1200, but include those across it, 1840 and 2000. A full
  // circle has no hits at all, so a click cannot delete it.
  const Case cases[] = {
      {"level line, 5 units of x slack", 1, 100, 300, 900, 300,
       {{500, 300}, {95, 300}, {905, 300}}, {{500, 301}, {94, 300}, {906, 300}}},
      {"vertical line", 1, 400, 100, 400, 900, {{395, 500}, {405, 500}, {400, 100}, {400, 900}},
       {{406, 500}, {394, 500}, {400, 901}}},
      {"oblique line", 1, 0, 0, 1000, 500, {{600, 310}, {600, 286}}, {{600, 315}, {600, 285}}},
      // A steep line's y-range is not tested: the extended line is hit.
      {"steep line", 1, 0, 0, 100, 1000, {{100, 1100}, {50, 500}}, {{100, 1200}, {66, 500}}},
      {"text character", 9, 1000, 2000, 0, 0x41, {{1000, 1850}, {1150, 2000}},
       {{1151, 2000}, {1000, 1849}, {999, 2000}, {1000, 2001}}},
      {"first-point item, strict", 8, 300, 300, 900, 900, {{329, 300}, {300, 271}},
       {{330, 300}, {300, 270}, {600, 600}}},
      {"level figure", 10, 1000, 2000, 0, 182, {{801, 1840}, {1199, 2000}},
       {{800, 1900}, {1200, 1900}, {1000, 1839}, {1000, 2001}}},
      {"turned figure", 10, 1000, 2000, 10, 182, {{840, 1801}, {1000, 2199}},
       {{839, 2000}, {1001, 2000}, {1000, 1800}, {1000, 2200}}},
      {"full circle", 7284, 300, 300, 100, 0, {}, {{400, 300}, {300, 300}, {300, 200}}},
      // A quarter arc from (400, 300) to (300, 200): hit near its chord, not near its curve.
      {"quarter arc", 1005 + 1570, 300, 300, 100, 0, {{350, 250}, {300, 200}, {350, 264}},
       {{350, 265}, {371, 229}, {299, 200}}},
  };
  for (const Case& c : cases) {
    ClearFloor();
    const int row = Add(c.kind, c.x1, c.y1, c.x2, c.y2);
    for (auto [x, y] : c.hits) {
      EXPECT_TRUE(LineItemHitAt(P, row, int16_t(x), int16_t(y))) << c.what << " " << x << "," << y;
    }
    for (auto [x, y] : c.misses) {
      EXPECT_FALSE(LineItemHitAt(P, row, int16_t(x), int16_t(y))) << c.what << " " << x << "," << y;
    }
  }
}

TEST_F(SymbolDelete, AClickDeletesEveryItemItHitsEachWithARedrawAndABeep) {
  Add(1, 0, 300, 600, 300);
  Add(1, 300, 0, 300, 600);
  Add(1, 0, 900, 600, 900);
  platform::Surface& canvas = Canvas().Surface();
  // A marker pixel: a redraw paints over it, so its colour afterwards tells whether one took
  // place.
  canvas.PSet(13.3, 17.7, 0x123456);
  DeleteLineItemsAt(P, 300, 300);
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_NE(canvas.Point(13.3, 17.7), 0x123456) << "redrawn";
  // Only field 5 is cleared. The coordinates and the row count stay, so later rows keep their
  // numbers.
  EXPECT_EQ(Line(1), LineRow(0, 300, 600, 300, 0));
  EXPECT_EQ(Line(2), LineRow(300, 0, 300, 600, 0));
  EXPECT_EQ(Line(3)[4], 1);
  EXPECT_EQ(Lines(), 3);

  canvas.PSet(13.3, 17.7, 0x123456);
  DeleteLineItemsAt(P, 300, 300);  // nothing left there
  // The beep count runs on from the first click; still 2 means that rows with field 5 at 0 are not
  // hit again.
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_EQ(canvas.Point(13.3, 17.7), 0x123456) << "no redraw";
}

TEST_F(SymbolDelete, WhatLiesInsideARectangle) {
  struct Case {
    const char* what;
    int16_t kind;
    int x1, y1, x2, y2;
    CutArea inside, outside;
  };
  // Edges count as inside, and each outside area fails by a single limit or point. A character
  // needs 150 on every side of its corner, more than its click box, which extends only up and to
  // the right: left edge 850 passes, 851 fails. The arc's outside area holds the drawn quarter but
  // not the whole circle, 200 to 400 on both axes.
  const Case cases[] = {
      {"segment", 1, 100, 100, 400, 300, {100, 100, 400, 300}, {101, 100, 400, 300}},
      {"first-point item as a segment", 8, 300, 300, 900, 900, {0, 0, 1000, 1000},
       {0, 0, 500, 500}},
      {"text character", 9, 1000, 2000, 0, 0x41, {850, 1850, 1150, 2150},
       {851, 1850, 1150, 2150}},
      {"level figure", 10, 1000, 2000, 0, 182, {800, 1840, 1200, 2000}, {800, 1840, 1200, 1999}},
      {"turned figure", 10, 1000, 2000, 10, 182, {840, 1800, 1000, 2200},
       {840, 1801, 1000, 2200}},
      {"full circle", 7284, 300, 300, 100, 0, {200, 200, 400, 400}, {200, 200, 399, 400}},
      {"arc by its whole circle", 1005 + 1570, 300, 300, 100, 0, {200, 200, 400, 400},
       {300, 200, 400, 300}},
  };
  for (const Case& c : cases) {
    ClearFloor();
    const int row = Add(c.kind, c.x1, c.y1, c.x2, c.y2);
    EXPECT_TRUE(LineItemInside(P, row, c.inside)) << c.what;
    EXPECT_FALSE(LineItemInside(P, row, c.outside)) << c.what;
  }
}

TEST_F(SymbolDelete, ARangeDeleteBeepsPerItemAndRedrawsOnce) {
  Add(1, 100, 100, 200, 200);
  Add(14, 150, 150, 250, 250);  // a furniture box
  // Starts inside the area but ends at 900, beyond 500, so it must survive.
  Add(1, 100, 100, 900, 900);
  ralvik_test::AddRoom(P, 1, 3, 100, 100, 200, 200);
  platform::Surface& canvas = Canvas().Surface();
  canvas.PSet(13.3, 17.7, 0x123456);
  DeleteLineItemsIn(P, CutArea{0, 0, 500, 500});
  EXPECT_EQ(ui.beeps(), 2);
  EXPECT_EQ(Line(1), LineRow(100, 100, 200, 200, 0));
  EXPECT_EQ(Line(2), LineRow(150, 150, 250, 250, 0));
  EXPECT_EQ(Line(3)[4], 1);
  EXPECT_EQ(Room(1)[4], 3) << "rooms are never touched";
  EXPECT_EQ(Lines(), 3);
  EXPECT_NE(canvas.Point(13.3, 17.7), 0x123456);

  canvas.PSet(13.3, 17.7, 0x123456);
  // Unlike a click that misses, an empty range still redraws.
  DeleteLineItemsIn(P, CutArea{2000, 2000, 3000, 3000});
  EXPECT_EQ(ui.beeps(), 2) << "silent";
  EXPECT_NE(canvas.Point(13.3, 17.7), 0x123456) << "but redrawn";
}

}  // namespace
