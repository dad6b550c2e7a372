// A wall with doors and windows standing on it is detailed as the same wall drawn in pieces up to
// each opening: its faces, finish layers, studs and finish lines stop at the openings' ends and
// each opening's handler draws the opening. The houses are drawn as users draw them (walls whole
// with the openings laid over them, and in pieces up to each opening) and made into a new
// detailed plan through the menu.
//
// Module 1820, wall 105 mm: m = 96 / 1820 = 0.052747 canvas units a mm, H = 2.769231 units
// (27.69 tenths), 22 mm = 1.160440, 30 mm = 1.582418, 37 mm = 1.951648, 45 mm = 2.373626, 22.5 mm
// = 1.186813 units. Coordinates are tenths, rounded half to even.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/detail/detail_wall_forms_fixture.h"

namespace plan::detail_test {
namespace {

// A box of 3 x 2 modules (0..288 x 0..192 canvas units), one 洋室, a fixed window on the north
// wall from 96 to 192 and the entrance door on the south wall from 48 to 96, drawn against the
// wall's direction.
const char* const kBoxWithTwoOpenings =
    "project PIECES\n"
    "module 1820\n"
    "building 500 3000 6000 9000 12000 15000 1 105\n"
    "floors 1\n"
    "area 1 19.874\n"
    "zoom 1.0\n"
    "floor 1\n"
    "wall 0 0 288 0\nwall 288 0 288 192\nwall 288 192 0 192\nwall 0 192 0 0\n"
    "window 96 0 192 0 101 900 2000\n"
    "door 48 192 96 192 81 2000 2000\n"
    "room 3 0 0 288 192\n";

class DetailWallPiecesTest : public DetailWallFormsTest {
 protected:
  // The partition at x 960's finish layers (x 972 and 976) run whole from 28 to 1892. Joined
  // lines are measured along their direction: whole tenths within a hair.
  static void ExpectThePartitionsLayersRunWhole(const std::vector<Item>& rows) {
    const auto rounded = [](Stretches s) {
      for (auto& [a, b] : s) a = std::round(a), b = std::round(b);
      return s;
    };
    EXPECT_EQ(rounded(AlongX(rows, 976)), (Stretches{{28, 1892}}));
    EXPECT_EQ(rounded(AlongX(rows, 972)), (Stretches{{28, 1892}}));
  }
};

// The box drawn whole and in pieces, as drawn, moved away from the origin, turned a quarter,
// and listed as written and with the openings first, backwards: one drawing each time. Drawn
// whole, the north wall's faces used to run on over the window (y -28 and 28 from 0 to 2880).
TEST_F(DetailWallPiecesTest, ABoxWithAWindowAndADoorDrawsTheSameWallsWholeOrInPieces) {
  const QString box = QString::fromUtf8(kBoxWithTwoOpenings);
  const std::pair<const char*, QString> placements[] = {
      {"as drawn", box},
      {"moved", authored_houses::Moved(box, 5, 3)},
      {"turned", authored_houses::Turned(box)},
  };
  using authored_houses::Listing;
  for (const auto& [where, drawn] : placements) {
    for (const Listing listing : {Listing::kAsWritten, Listing::kOpeningsFirstBackwards}) {
      SCOPED_TRACE(std::string(where) + ", " + authored_houses::ListingName(listing));
      const Floors whole = Make(authored_houses::Listed(drawn, listing));
      const Floors pieces =
          Make(authored_houses::Listed(authored_houses::WithWallsSplitAtOpenings(drawn), listing));
      EXPECT_GT(whole[0].size(), 100u);
      ExpectSameDrawing(whole, pieces);
    }
  }
  // As drawn: the north wall's faces stop at the window's ends (960 and 1920), with the jambs
  // the window gets where each piece meets it (45 mm from H on: 988-1011, 1869-1892).
  const Floors whole = Make(box);
  const Stretches north = {{0, 960}, {988, 1011}, {1869, 1892}, {1920, 2880}};
  EXPECT_EQ(AlongY(whole[0], 28), north);
  EXPECT_EQ(AlongY(whole[0], -28), north);
}

// A 和室 of 2 x 3 modules with a window flush at each of two corners and their inner shoji 40
// tenths inside (authored_houses::kCornerShoji), whole and in pieces. The south wall runs from
// (1920, 2880) to (0, 2880) under the south window (0 to 960): its piece from 1920 to 960 has the
// outside on its left (class 0) and the 和室 on its right (class 2), finish code 2.
//  - faces at 2880 -+ 27.69: 2852 and 2908, from 960 to 1920;
//  - the 和室's layers 22 and 30 mm inside the right face (2880 - 16.09: 2864, - 11.87: 2868),
//    from along H to L - H: 1892 to 988;
//  - end studs at along H and H + 45 mm (1892, 1869) and L - H - 45 mm and L - H (1011, 988),
//    from the left face (2908) to the 30 mm layer (2868), each pair with its diagonal;
//  - studs every quarter module from the piece's start (1680, 1440, 1200; none past L - H),
//    45 mm wide (-+ 11.87: 1692 and 1668 ...) between the same lines;
//  - the outside finish lines 37 and 45 mm beyond the left face (2927, 2931), running on past
//    the corner (bestS 3 pi / 2: 47 and 51 past 1920) and ending H into the window, whose end
//    continues the face's line (932).
// The plan's save splits a wall where another element's end touches it along its length: the
// west wall at 2840 (the south shoji's end), the north wall at 40 (the west shoji's). The shoji,
// 40 tenths off the walls' lines, stand on no wall: the north wall's outside face runs from 0 to
// 1920 (its two pieces), the west wall's from the window's end, 960, to 2880. The first end
// stud of the west wall's corner piece (2880 to 2840) lies on the south face's inner line, within
// the west wall (-28 to 12, from its outside face to the 和室's 30 mm layer), and so does the
// last of the east wall's (1908 to 1948), which joins the south face's line from 960 to 1920.
TEST_F(DetailWallPiecesTest, AJapaneseRoomWithInnerShojiAndCornerWindows) {
  const QString house = QString::fromUtf8(authored_houses::kCornerShoji.description);
  // Made standing on the plan's grid, read back from (0, 0).
  const Floors whole = MakeOnGrid(house);
  const Floors pieces = MakeOnGrid(authored_houses::WithWallsSplitAtOpenings(house));
  ExpectSameDrawing(whole, pieces);
  const std::vector<Item> expected = {
      {960, 2852, 1920, 2852, 1}, {960, 2908, 1920, 2908, 1},
      {988, 2864, 1892, 2864, 1}, {988, 2868, 1892, 2868, 1},
      {1892, 2868, 1892, 2908, 1}, {1869, 2868, 1869, 2908, 1}, {1869, 2908, 1892, 2868, 1},
      {1011, 2868, 1011, 2908, 1}, {988, 2868, 988, 2908, 1}, {988, 2908, 1011, 2868, 1},
      {1692, 2868, 1692, 2908, 1}, {1668, 2868, 1668, 2908, 1}, {1668, 2908, 1692, 2868, 1},
      {1452, 2868, 1452, 2908, 1}, {1428, 2868, 1428, 2908, 1}, {1428, 2908, 1452, 2868, 1},
      {1212, 2868, 1212, 2908, 1}, {1188, 2868, 1188, 2908, 1}, {1188, 2908, 1212, 2868, 1},
      {932, 2927, 1967, 2927, 1}, {932, 2931, 1971, 2931, 1}};
  for (const auto* form : {&whole, &pieces}) {
    SCOPED_TRACE(form == &whole ? "whole" : "in pieces");
    const std::vector<Item>& rows = (*form)[0];
    for (const Item& row : expected)
      EXPECT_TRUE(Has(rows, row)) << row[0] << ", " << row[1] << ", " << row[2] << ", " << row[3];
    // Nothing of the south wall over the window: its faces from 960 on, its studs and layers
    // within the piece. Over the window the sash's own lines: each sash has the 和室 on its left
    // as clicked (the south one runs east, the west one south) and is turned round to stand
    // outside, the 和室 then on its right: a line on its inside face from along H to L - H (28
    // to 932), and its frame's outer side on the outside face (2908, x -28), over along H - 10
    // mm .. L - H + 10 mm of its axis moved 20 mm out at each end: from 0 - 10.55 (-11) + 22.42
    // = 11.42 (11) to 960 + 10.55 (971) - 22.42 = 948.58 (949).
    EXPECT_EQ(AlongY(rows, 2852), (Stretches{{-28, 12}, {28, 932}, {960, 1948}}));
    EXPECT_EQ(AlongY(rows, 2908), (Stretches{{11, 949}, {960, 1920}}));
    EXPECT_EQ(AlongY(rows, 2864), (Stretches{{988, 1892}}));
    // (Joined along x the stretches' ends come out within a rounding of whole tenths.)
    Stretches west = AlongX(rows, -28);
    for (auto& [a, b] : west) a = std::round(a), b = std::round(b);
    EXPECT_EQ(west, (Stretches{{11, 949}, {960, 2880}}));
    EXPECT_EQ(AlongY(rows, -28), (Stretches{{0, 1920}}));
    for (const Item& r : rows) {
      if (r[4] == 1 && r[0] == r[2] && r[1] == 2868 && r[3] == 2908) {
        EXPECT_GE(r[0], 988) << "a stud over the window at x " << r[0];
      }
    }
  }
}

// The two-floor house (authored_houses::kGableTwoFloors), whole and in pieces: the north wall
// (0, 0) to (4320, 0) of each floor has its sliding windows from 480 to 1440 and from 2400 to
// 3360, so its pieces run 0-480, 1440-2400 and 3360-4320, faces at y -+ 28.
// The plan's save splits the middle piece where the partition meets it (1920).
//  - Upper floor (two 洋室): each window has an ordinary room and the outside beside it and a
//    piece at each end: jambs at both ends, their lines on the faces from along H to H + 45 mm
//    (508-531, 1389-1412; 2428-2451, 3309-3332). Its sash stands 10 mm outside the face, off
//    both face lines. Code 0: studs from face to face every quarter module from each piece's
//    start while within L - H: 240; 1680; 2160; 3600, 3840, 4080 (-+ 11.87 tenths).
//  - Ground floor: the first window has the 和室 inside: no jambs (no wall leaves its ends
//    toward the outside), a line on its right face (28) from along H to L - H (508-1412), and
//    its sash, moved 20 mm out along and H + 40 mm across (469 to 1451 at y -49), a frame 40 mm
//    either side whose inner line lies on the outside face (-28) from 491 to 1429. The second
//    window has the 洋室 inside and gets the jambs as upstairs. On the inside face (28) the
//    和室's tatami outline, H inside its walls (28 to 1893), and the west wall's last end stud
//    (-28 to 12) join the first piece and the window's face line up to the middle piece.
TEST_F(DetailWallPiecesTest, ATwoFloorHouse) {
  const QString house = QString::fromUtf8(authored_houses::kGableTwoFloors.description);
  // Made standing on the plan's grid, read back from (0, 0).
  const Floors whole = MakeOnGrid(house);
  const Floors pieces = MakeOnGrid(authored_houses::WithWallsSplitAtOpenings(house));
  ExpectSameDrawing(whole, pieces);
  for (const auto* form : {&whole, &pieces}) {
    SCOPED_TRACE(form == &whole ? "whole" : "in pieces");
    const std::vector<Item>& ground = (*form)[0];
    const std::vector<Item>& upper = (*form)[1];
    const Stretches upstairs = {{0, 480},     {508, 531},   {1389, 1412}, {1440, 2400},
                                {2428, 2451}, {3309, 3332}, {3360, 4320}};
    EXPECT_EQ(AlongY(upper, 28), upstairs);
    EXPECT_EQ(AlongY(upper, -28), upstairs);
    EXPECT_EQ(AlongY(ground, 28),
              (Stretches{{-28, 2400}, {2428, 2451}, {3309, 3332}, {3360, 4320}}));
    EXPECT_EQ(AlongY(ground, -28), (Stretches{{0, 480}, {491, 1429}, {1440, 2400}, {2428, 2451},
                                              {3309, 3332}, {3360, 4320}}));
    std::vector<int> studs;
    for (const Item& r : upper)
      if (r[4] == 1 && r[0] == r[2] && r[1] == -28 && r[3] == 28) studs.push_back(r[0]);
    std::sort(studs.begin(), studs.end());
    std::vector<int> expected;
    for (const int at : {240, 1680, 2160, 3600, 3840, 4080})
      expected.insert(expected.end(), {at - 12, at + 12});
    EXPECT_EQ(studs, expected);
  }
}

// Walls drawn module by module, end to end, listed along each wall and every other piece first,
// are the walls drawn whole: where nothing else meets a joint the pieces are one wall, with its
// studs every quarter module from its start and its 和室 layers and end studs at its ends only.
// Drawn so, a wall had end studs and broken layers at every module line and lost the stud there
// (kGableTwoFloors' 和室, its west wall: its layers 22 and 30 mm in, x 16 and 12, broken from
// y 934 to 986 and end studs at 909..932 and 988..1011 in place of the stud at 948..972).
TEST_F(DetailWallPiecesTest, HousesDrawnModuleByModule) {
  for (const authored_houses::House* house :
       {&authored_houses::kGableTwoFloors, &authored_houses::kTatamiCorner}) {
    SCOPED_TRACE(house->name);
    const QString drawn = QString::fromUtf8(house->description);
    const Floors whole = Make(drawn);
    for (const authored_houses::PieceOrder order :
         {authored_houses::PieceOrder::kAlong, authored_houses::PieceOrder::kAlternate}) {
      ExpectSameDrawing(whole, Make(authored_houses::WithWallsByModule(drawn, order)));
    }
  }
}

// A box of 2 x 2 modules cut by a partition at x 96 with no column at its T's, a 洋室 west of it
// and a 和室 east: the partition clicked in two one-module clicks is the partition clicked whole,
// however the walls are listed. The save cuts the box's walls at the partition's ends; joining
// the partition's two pieces once took the box's south pieces on across the T there, which the
// joined piece's old box no longer reached, and the 和室 lost its side of the partition.
// On the partition's 和室 side its layers 22 and 30 mm inside the face (976, 972) run from along
// H to L - H (28 to 1892), with an end stud at each end (28..51 and 1869..1892) from its west
// face (932) to the 30 mm layer.
TEST_F(DetailWallPiecesTest, APartitionClickedInTwoAtItsTsIsThePartitionClickedWhole) {
  const QString box = QStringLiteral(
      "project TJ%1\n"
      "module 1820\n"
      "building 500 3000 6000 9000 12000 15000 1 105\n"
      "floors 1\n"
      "area 1 13.2\n"
      "zoom 1.0\n"
      "floor 1\n"
      "wall 0 0 192 0\nwall 192 0 192 192\nwall 0 192 192 192\nwall 0 0 0 192\n"
      "%2"
      "column 0 0\ncolumn 192 0\ncolumn 192 192\ncolumn 0 192\n"
      "room 3 0 0 96 192\nroom 2 96 0 192 192\n");
  const Floors whole = Make(box.arg(QStringLiteral("W"), QStringLiteral("wall 96 0 96 192\n")));
  for (const char* partition : {"wall 96 0 96 96\nwall 96 96 96 192\n", "wall 96 192 96 96\nwall 96 0 96 96\n"})
    for (const authored_houses::Listing listing : authored_houses::Listings()) {
      SCOPED_TRACE(std::string(partition) + authored_houses::ListingName(listing));
      const Floors twoClicks =
          Make(authored_houses::Listed(box.arg(QStringLiteral("P"), QString::fromUtf8(partition)), listing));
      ExpectSameDrawing(whole, twoClicks);
    }
  const std::vector<Item>& rows = whole[0];
  ExpectThePartitionsLayersRunWhole(rows);
  for (const int16_t y : std::initializer_list<int16_t>{28, 51, 1869, 1892})
    EXPECT_TRUE(Has(rows, Item{932, y, 972, y, 1}) || Has(rows, Item{972, y, 932, y, 1})) << y;
}

// The same box with the partition drawn whole and two columns a few tenths apart beside its
// north T, at (95.8, 0) and (96, 0) (the save keeps the one at 958 tenths). The north wall drawn
// whole is cut by the save at that column, 2 tenths short of the T, and the T is left uncut;
// drawn in pieces at the T, or module by module, it is cut at the T and the column stands 2
// tenths beside the joint. Each form draws one detailed plan: the wall parted at the T, where
// the partition meets it, and the partition's 和室-side layers (976, 972) running as without the
// second column, from along H to L - H (28 to 1892).
TEST_F(DetailWallPiecesTest, AWallCutBesideTwoColumnsAFewTenthsApartIsOneWallHoweverDrawn) {
  const QString box = QStringLiteral(
      "project TC%1\n"
      "module 1820\n"
      "building 500 3000 6000 9000 12000 15000 1 105\n"
      "floors 1\n"
      "area 1 13.2\n"
      "zoom 1.0\n"
      "floor 1\n"
      "%2"
      "wall 192 0 192 192\nwall 0 192 192 192\nwall 0 0 0 192\nwall 96 0 96 192\n"
      "column 0 0\ncolumn 192 0\ncolumn 192 192\ncolumn 0 192\ncolumn 96 0\ncolumn 95.8 0\n"
      "room 3 0 0 96 192\nroom 2 96 0 192 192\n");
  const Floors whole = Make(box.arg(QStringLiteral("W"), QStringLiteral("wall 0 0 192 0\n")));
  const std::pair<const char*, const char*> forms[] = {
      {"P", "wall 0 0 96 0\nwall 96 0 192 0\n"},
      {"Q", "wall 192 0 96 0\nwall 96 0 0 0\n"},
      {"M", "wall 0 0 48 0\nwall 48 0 96 0\nwall 96 0 144 0\nwall 144 0 192 0\n"},
  };
  for (const auto& [name, north] : forms) {
    SCOPED_TRACE(north);
    ExpectSameDrawing(whole, Make(box.arg(QString::fromUtf8(name), QString::fromUtf8(north))));
  }
  const std::vector<Item>& rows = whole[0];
  ExpectThePartitionsLayersRunWhole(rows);
}

}  // namespace
}  // namespace plan::detail_test
