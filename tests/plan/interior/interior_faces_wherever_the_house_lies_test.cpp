// The interior's hidden lines give one picture wherever the house lies on the plan, and work
// out their faces' planes without leaving the numbers they hold: a hanging wall (垂壁) across a
// room's open side hides the room beyond at every placement of the house, and a low eye beside
// furniture at the smallest 倍率 meets faces whose planes reach far beyond an int, under the
// sanitizers without a report. Held against rays on the model (interior_sight_check.h).
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "tests/plan/interior/interior_looks.h"

// A namespace of its own: the test programs build their files together.
namespace faces_wherever_the_house_lies {

using namespace interior_looks;

class InteriorFacesWhereverTheHouseLies : public LooksTest {};

// Room P (x 560..752, y 231..423) open on three sides, only its south wall standing, with its
// neighbours; across its north side a hanging wall from (752, 231) to (560, 231), 450 below the
// storey's top. Module 1820, walls 105 mm.
const char* const kOpenOnThreeSides =
    "project OPN3H\n"
    "module 1820\n"
    "building 500 3000 6000 9000 12000 15000 1 105\n"
    "floors 1\n"
    "area 1 40.0\n"
    "zoom 1.0\n"
    "floor 1\n"
    "wall 944 423 368 423\nwall 368 423 368 39\nwall 368 39 944 39\nwall 944 39 944 423\n"
    "wall 944 231 752 231\nwall 752 423 752 231\nwall 560 423 560 231\nwall 560 231 368 231\n"
    "wall 464 423 464 231\n"
    "column 944 423\ncolumn 368 423\ncolumn 368 39\ncolumn 944 39\ncolumn 944 231\n"
    "column 752 423\ncolumn 752 231\ncolumn 560 423\ncolumn 560 231\ncolumn 464 423\n"
    "column 464 231\ncolumn 368 231\ncolumn 656 39\ncolumn 560 39\n"
    "door 848 423 896 423 81 2000 2000\n"
    "sliding 704 423 608 423 2002 1100 1800\n"
    "sliding 368 375 368 279 2002 1100 1800\n"
    "sliding 944 183 944 87 12002 1100 1800\n"
    "sliding 940 183 940 87 22002 1100 1800\n"
    "door 872 231 824 231 46 -2000 -2000\n"
    "sliding 752 39 656 39 2005 1800 2000\n"
    "sliding 368 183 368 87 2002 1100 1800\n"
    "sliding 512 39 416 39 2002 1100 1800\n"
    "room 8 752 231 944 423\nroom 3 560 231 752 423\nroom 1 464 231 560 423\n"
    "room 8 368 231 464 423\nroom 3 560 39 752 231\nroom 4 752 39 944 231\n"
    "room 4 368 39 560 231\n"
    "window 752 231 560 231 0 0 0 # element 8\n";

// The description placed `dy` canvas units further down the plan (any number, not only whole
// modules), and the look with it.
QString Down(const QString& description, int dy) {
  QString placed = description;
  placed.replace(QStringLiteral("floor 1\n"), QStringLiteral("origin 0 %1\nfloor 1\n").arg(dy));
  return placed;
}

// From the room north of P (656, 45) looking south through the band at P's far wall, the eye
// and 倍率 sliders at 75: the band hides P's ceiling corners, its far wall's top and the band's
// end verticals above its underside. The house as written and turned a quarter, placed every 6
// canvas units from a module up to two modules down, its walls whole and in pieces up to its
// openings; each picture, measured from the eye, is the picture of the house as written moved
// half a module down, and the rays confirm it. As written the band's face stood at the picture's
// depth value 0, where its plane was taken for none: 12373 projected units of P seen through it.
TEST_F(InteriorFacesWhereverTheHouseLies, AHangingWallAcrossAnOpenSideHidesTheRoomBeyondWhereverTheHouseLies) {
  const QString written = QString::fromUtf8(kOpenOnThreeSides);
  const Look look{1, 656, 45, 656, 423, 75, 75};
  const double depth = authored_houses::TurnDepth(written);
  struct Form {
    const char* name;
    QString house;
    bool turned;
  };
  const std::vector<Form> forms = {
      {"walls whole", written, false},
      {"walls in pieces", authored_houses::WithWallsSplitAtOpenings(written), false},
      {"turned a quarter", authored_houses::Turned(written), true},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    const Look at = form.turned ? TurnedLook(look, depth) : look;
    const auto placed = [&](int dy) {
      return Look{at.floor, at.x, at.y + float(dy), at.tx, at.ty + float(dy), at.eyeSlider,
                  at.magnification};
    };
    const std::vector<joined_lines::Segment> moved = Views(Down(form.house, 48), {placed(48)})[0].picture;
    for (int dy = -96; dy <= 192; dy += 6) {
      SCOPED_TRACE("placed " + std::to_string(dy) + " down");
      const bool judged = dy % 48 == 0;
      const View v = Views(Down(form.house, dy), {placed(dy)}, judged ? 1 : 0)[0];
      if (judged) HeldByRays(v.sight);
      if (dy == 48) continue;
      for (const std::string& d :
           joined_lines::Differences(moved, v.picture, 3, "half a module down only", "here only"))
        ADD_FAILURE() << d;
    }
  }
}

// The roofs, posts and a sash of a lean-to house (shrunk from a larger one), a fitting, two
// waist walls and a hanging wall, and five furniture boxes, module 1910. From (129.5, 207)
// looking at (128, 159) at 倍率 11, the eye at 99 and at 50: a face's plane meets the picture
// far beyond what an int holds, and the picture is taken without a sanitizer's report (the
// plane's depth coefficient went through an int's absolute value: undefined beyond its range,
// and cut to whole units within it, so that 20.9 passed a tolerance of 20). Held against rays,
// and the same moved a module each way.
TEST_F(InteriorFacesWhereverTheHouseLies, ALowEyeBesideFurnitureAtTheSmallestMagnificationIsTakenWithinTheNumbers) {
  const QString house = QStringLiteral(
      "project UBSABS\n"
      "module 1910\n"
      "building 400 3000 6000 9000 12000 15000 1 105\n"
      "floors 1\n"
      "area 1 13.680\n"
      "zoom 1.0\n"
      "floor 1\n"
      "column 128 135\ncolumn 104 39\ncolumn 32 39\n"
      "sliding 36 39 36 63 22002 0 0\n"
      "roof 3000 955 2.5 0\n"
      "roofface -16 -9 -16 279 104 159 104 111 -16 -9  -16 135\n"
      "roofface 224 -9 224 279 104 159 104 111 224 -9  224 135\n"
      "roofface 224 -9 -16 -9 104 111 224 -9  104 -9\n"
      "roofface 224 279 -16 279 104 159 224 279  104 279\n"
      "roof 2000 955 2.5 0\n"
      "roofface 224 255 -16 255 -16 327 224 327 224 255  104 327\n"
      "window 176 87 176 63 0 1800 2000 # element 7\n"
      "window 104 63 176 63 0 0 0 # element 18\n"
      "window 104 63 32 63 0 0 0 # element 18\n"
      "window 104 63 104 231 0 0 0 # element 8\n");
  const std::vector<FurniturePiece> furniture = {{920, 1370, 1040, 1730, 200, 0},
                                                 {800, 1410, 1280, 1650, 90, 45},
                                                 {1160, 930, 1280, 1050, 300, 150},
                                                 {320, 510, 800, 990, 40, 30},
                                                 {680, 510, 1160, 630, 240, 120}};
  const std::vector<Look> looks = {{1, 129.5f, 207, 128, 159, 99, 11}, {1, 129.5f, 207, 128, 159, 50, 11}};
  const std::vector<View> asWritten = Views(house, looks, looks.size(), furniture);
  for (const View& v : asWritten) HeldByRays(v.sight);
  for (const auto& [right, down] : {std::pair{1, 1}, std::pair{-1, -1}}) {
    SCOPED_TRACE("moved " + std::to_string(right) + ", " + std::to_string(down));
    std::vector<FurniturePiece> moved = furniture;
    for (FurniturePiece& f : moved) {
      f.x1 += 960 * right, f.x2 += 960 * right;
      f.y1 += 960 * down, f.y2 += 960 * down;
    }
    std::vector<Look> movedLooks;
    for (const Look& l : looks) movedLooks.push_back(MovedLook(l, right, down));
    const std::vector<View> there =
        Views(authored_houses::Moved(house, right, down), movedLooks, 0, moved);
    for (size_t k = 0; k < looks.size(); ++k)
      for (const std::string& d : joined_lines::Differences(asWritten[k].picture, there[k].picture,
                                                            3, "as written only", "moved only"))
        ADD_FAILURE() << d;
  }
}

}  // namespace faces_wherever_the_house_lies
