// The bird's-eye view where a door, window or counter ends at a joint without a post: a window
// ending at a T whose stem meets the top square or at a slant, and the corners of a room whose
// one leg is a 腰壁 (waist wall), the other a window or a door. Worked out by hand from the
// walls as solids, every way the walls are drawn.
//
// Module 1820, wall 105 mm: the doubled offset 73, the half-width w 36.5 (corners made whole,
// halves to the even tenth); the storey's top -1582, a 2000 mm head raised 30 mm -1071, a 900 mm
// sill under it -596, the counter's top -528 (levels in tenths, negative up).
#include <QString>
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

QString JointEndsHouse(const char* project, const QString& body) {
  return QStringLiteral(
             "project %1\nmodule 1820\nbuilding 500 3000 6000 9000 12000 15000 1 105\nfloors 1\n"
             "area 1 20.0\nzoom 1.0\nfloor 1\n")
             .arg(QString::fromUtf8(project)) +
         body;
}

class BirdsEyeJointEnds : public BirdsEyeVisibility {
 protected:
  // Whether the model has the level edge from (x1, y1) to (x2, y2) at level h, either way.
  bool HasFlat(int x1, int y1, int x2, int y2, int h) const {
    for (int r = 1; r < P.ViewSettings(1, 1); ++r) {
      auto e = [&](int k) { return int(P.Entities2D(1, k, r)); };
      if (e(2) != h || e(5) != h) continue;
      if ((e(1) == x1 && e(3) == y1 && e(4) == x2 && e(6) == y2) ||
          (e(1) == x2 && e(3) == y2 && e(4) == x1 && e(6) == y1))
        return true;
    }
    return false;
  }
  // The upright edges within `reach` of (x, y), each as its point and levels, sorted; those on
  // the walls' centre lines through (x, y) (a fitting's frame) left out.
  std::vector<std::array<int, 4>> UprightsNear(int x, int y, int reach) const {
    std::vector<std::array<int, 4>> out;
    for (int r = 1; r < P.ViewSettings(1, 1); ++r) {
      auto e = [&](int k) { return int(P.Entities2D(1, k, r)); };
      if (e(1) != e(4) || e(3) != e(6) || e(2) == e(5)) continue;
      if (std::abs(e(1) - x) > reach || std::abs(e(3) - y) > reach) continue;
      if (e(1) == x || e(3) == y) continue;
      out.push_back({e(1), e(3), std::min(e(2), e(5)), std::max(e(2), e(5))});
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

// A box 32..320 x 423..615 (canvas units), posts at its corners, a wall from a T on the south
// wall at (176, 615), no post there, to a free end, and a window 900 / 2000 on the south wall
// from (80, 615) up to the T. The view's wall faces are the lines through its offset points,
// made whole: the south wall's at y 6114 and 6186 (6150 -+ 36.5, halves to the even tenth).
// Where the window is open (-1071 to -596) the south wall east of the T runs on through the T
// to the window's jamb, w west of it (1723.5, made 1724), square across the wall; the stem meets
// the wall's inner face (y 6114) on either side as at a T, at every height, where its faces'
// lines (through its offset points at both ends, a slant stem's offset made whole along its
// steeper axis first) cross it:
//  - square (up to (176, 519)): the faces x 1724 and 1796; the west one runs on into the jamb,
//    no edge there while the window is open.
//  - 45 degrees (to (272, 519)): offset (-26, -26) and (26, 26): x + y = 7858 and 7962,
//    crossing at 1744 and 1848.
//  - 1:2 (to (272, 567)): offset 33 across y, 16.5 across x made whole at each end: the faces
//    through (1744, 6117), (2704, 5637) and (1776, 6183), (2736, 5703), x + 2y = 13978 and
//    14142, crossing at 1750 and 1914.
// The far corner of the stem's face with the wall's outer face (1672 at 45 degrees, 1606 at
// 1:2) lies inside the window's opening: no edge stands there.
struct StemCase {
  const char* name;
  const char* stemEnd;
  std::vector<std::array<int, 4>> uprights;  // within 200 of the T: x, y, top, bottom
};

const StemCase kStems[] = {
    {"square", "176 519",
     {{1724, 6114, -1582, -1071}, {1724, 6114, -596, 0}, {1724, 6186, -1071, -596}, {1796, 6114, -1582, 0}}},
    {"45 degrees", "272 519",
     {{1724, 6114, -1071, -596}, {1724, 6186, -1071, -596}, {1744, 6114, -1582, 0}, {1848, 6114, -1582, 0}}},
    {"1:2", "272 567",
     {{1724, 6114, -1071, -596}, {1724, 6186, -1071, -596}, {1750, 6114, -1582, 0}, {1914, 6114, -1582, 0}}},
};

TEST_F(BirdsEyeJointEnds, AWindowEndingAtAPostlessTeeEndsTheWallOnItsJambWhateverTheStemsAngle) {
  for (const StemCase& c : kStems)
    for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
      SCOPED_TRACE(std::string(c.name) + ", " + form.name);
      const QString body = QStringLiteral(
                               "wall 32 423 320 423\nwall 320 423 320 615\nwall 320 615 32 615\n"
                               "wall 32 615 32 423\nwall 176 615 %1\ncolumn 32 423\ncolumn 320 423\n"
                               "column 320 615\ncolumn 32 615\nwindow 80 615 176 615 101 900 2000\n"
                               "room 2 32 423 320 615\n")
                               .arg(QString::fromUtf8(c.stemEnd));
      ShowSaved(form.draw(JointEndsHouse("STEM", body)));
      EXPECT_EQ(UprightsNear(1760, 6150, 200), c.uprights);
    }
}

// A room 1136..1424 x 1047..1239 (canvas units), no post at any corner, its walls drawn whole.
// North-west: a 腰壁 on the north leg from the corner to (1184, 1047), a window 900 / 2000 on
// the west leg from the corner to (1136, 1095). South-east: a door 2000 on the south leg from
// (1376, 1239) to the corner, a 腰壁 on the east leg from (1424, 1191) to it.
//  - North-west: above the counter's top the north leg is open, so the window's sill (-596) and
//    head (-1071) run on through the corner to the north wall's outer face (y 10433.5, 10434
//    made whole), on both faces of the west wall (x 11323.5 and 11396.5), and close across it
//    there; the counter's top ends against the west wall's inner face (x 11396.5): its edge
//    across there, from 10434 to 10506.
//  - South-east: the door is open from the floor to its head, so the counter's top runs on
//    through the corner to the south wall's outer face (y 12426.5) and ends there, no edge across
//    it at the south wall's inner face (12353.5); above the counter the east leg is open, so the
//    door's head runs on through the corner to the east wall's outer face (x 14276.5) and closes
//    across it there.
TEST_F(BirdsEyeJointEnds, AtACornerWithACounterLegTheOpeningsAndTheCounterRunOnWhereTheOtherLegIsOpen) {
  const QString body = QStringLiteral(
      "wall 1136 1047 1424 1047\nwall 1424 1047 1424 1239\nwall 1424 1239 1136 1239\n"
      "wall 1136 1239 1136 1047\nwindow 1136 1047 1136 1095 101 900 2000\n"
      "door 1376 1239 1424 1239 0 2000 2000\nroom 2 1136 1047 1424 1239\n"
      "window 1136 1047 1184 1047 0 0 0 # element 18\nwindow 1424 1191 1424 1239 0 0 0 # element 18\n");
  for (const authored_houses::WallForm& form : authored_houses::WallForms()) {
    SCOPED_TRACE(form.name);
    ShowSaved(form.draw(JointEndsHouse("WLEG", body)));
    for (const int h : {-596, -1071}) {
      SCOPED_TRACE(h);
      EXPECT_TRUE(HasFlat(11324, 10434, 11324, 10913, h));
      EXPECT_TRUE(HasFlat(11396, 10434, 11396, 10913, h));
      EXPECT_TRUE(HasFlat(11324, 10434, 11396, 10434, h));
    }
    EXPECT_TRUE(HasFlat(11397, 10434, 11397, 10506, -528));
    EXPECT_TRUE(HasFlat(13797, 12354, 14276, 12354, -1071));
    EXPECT_TRUE(HasFlat(13797, 12426, 14276, 12426, -1071));
    EXPECT_TRUE(HasFlat(14276, 12354, 14276, 12426, -1071));
    EXPECT_TRUE(HasFlat(14204, 11947, 14204, 12426, -528));
    EXPECT_TRUE(HasFlat(14276, 11947, 14276, 12426, -528));
    EXPECT_TRUE(HasFlat(14204, 12426, 14276, 12426, -528));
    EXPECT_FALSE(HasFlat(14204, 12353, 14276, 12353, -528));
    // The corners' upright edges: where the solids stand at each corner point.
    EXPECT_EQ(UprightsNear(11360, 10470, 40),
              (std::vector<std::array<int, 4>>{{11324, 10434, -1582, -1071}, {11324, 10434, -596, 0},
                                               {11396, 10434, -1582, -1071}, {11396, 10434, -596, -528},
                                               {11396, 10506, -528, 0}}));
    EXPECT_EQ(UprightsNear(14240, 12390, 40),
              (std::vector<std::array<int, 4>>{{14204, 12426, -528, 0}, {14276, 12354, -1582, -1071},
                                               {14276, 12426, -1582, -1071}, {14276, 12426, -528, 0}}));
  }
}

}  // namespace
