// The outer wall rows of the take-off (外壁面積, 基礎巾木, 犬走り) of a wall whose line runs on into a
// room: the stretch of it inside the room stands between rooms and is no outer wall, and neither
// is the stretch of a fusuma in the wall's line running on into the room. The rows hold with the
// wall clicked either way, the elements listed backwards or in every order of the openings, the
// wall whole, in pieces up to each opening or module by module, moved and turned a quarter.
//
// Module 2000 (48 units a metre), foundation 400 mm, the storey 3000 mm, no roof face: every outer
// wall stands 3 m. A wall on y 711 from x 128 to -928 (22 m) crosses a WC drawn across it from
// x -928 to -832 (2 m); a fusuma (no fitting height, no opening of the wall area) in the wall's line
// from x -736 to -880, 48 units of it (1 m) inside the WC, with its inner shoji 3.9 units beside
// it. The outer wall: x -832 to 128, 20 m: 60 m². The perimeter 20 m: 基礎巾木 20 x 0.4 = 8 m²,
// 犬走り 20 - 3 = 17 m. (The fusuma's stretch in the WC was a piece of the outline of its own, and
// with the wall's further pieces listed after the fusuma the fusuma was taken for the shoji: 63 or
// 69 m², 21 or 23 m.)
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "tests/fixtures/authored_houses.h"
#include "tests/frame/takeoff/house_takeoff_fixture.h"

namespace {

const char* const kWallIntoAWC =
    "project OTR\nmodule 2000\nbuilding 400 3000 6000 9000 12000 15000 1 120\nfloors 1\n"
    "area 1 40.000\nzoom 1.0\nfloor 1\n"
    "wall 128 711 -928 711\n%1"
    "sliding -736 711 -880 711 12055 -1800 -1800\n"
    "sliding -736 707.1 -880 707.1 22055 0 0\n"
    "room 10 -928 423 -832 807\n"
    "roof 3000 500 4.0 1\n";

struct OuterRows {
  double area, skirting, apron;
};

// The same with an upright wall on x -736 from y 615 to 1287 (14 m) crossing the first where the
// fusuma ends: the first wall is then two lines, cut at the crossing, and the outer wall 34 m:
// 102 m², 基礎巾木 34 x 0.4 = 13.6 m², 犬走り 31 m. (The line east of the crossing, which the
// outline took into the piece of the fusuma's line, was joined again into the piece of the line
// west of it: 55 m, 165 m².)
const char* const kCrossingWall = "wall -736 615 -736 1287\n";

class OutlineThroughARoom : public house_takeoff::HouseTakeoff {
 protected:
  OuterRows Rows(const QString& description) {
    const std::vector<house_takeoff::ResultLine> lines = CategorySevenNamed(description, "OTR");
    return {house_takeoff::Quantity(lines, "外壁面積"), house_takeoff::Quantity(lines, "基礎巾木"),
            house_takeoff::Quantity(lines, "犬走り")};
  }
  void Expect(const QString& house, const OuterRows& rows, const std::string& what) {
    const OuterRows got = Rows(house);
    EXPECT_NEAR(got.area, rows.area, 0.05) << what;
    EXPECT_NEAR(got.skirting, rows.skirting, 0.015) << what;
    EXPECT_NEAR(got.apron, rows.apron, 0.015) << what;
  }
  void ExpectInEveryDrawing(const QString& house, const OuterRows& rows) {
    QString turned = house;
    turned.replace(QStringLiteral("wall 128 711 -928 711"), QStringLiteral("wall -928 711 128 711"));
    for (const QString& h : {house, turned}) {
      const std::string clicked = h == house ? "as clicked" : "clicked the other way";
      for (const authored_houses::Listing l : authored_houses::Listings())
        Expect(authored_houses::Listed(h, l), rows, clicked + ", " + authored_houses::ListingName(l));
      for (const house_takeoff::Drawing& d : house_takeoff::EveryDrawing(h, round_)) Expect(d.description, rows, clicked + ", " + d.what);
    }
  }
  int round_ = 0;
};

TEST_F(OutlineThroughARoom, AWallAndItsFusumaInsideARoomAreNoOuterWall) {
  ExpectInEveryDrawing(QString::fromLatin1(kWallIntoAWC).arg(QString()), {60, 8, 17});
}

TEST_F(OutlineThroughARoom, AWallCutAtACrossingCountsEachSideOnce) {
  ExpectInEveryDrawing(QString::fromLatin1(kWallIntoAWC).arg(QString::fromLatin1(kCrossingWall)), {102, 13.6, 31});
}

}  // namespace
