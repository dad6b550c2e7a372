// The bird's-eye model where a wall meets a slanting wall not at 45 degrees: a stem ending on
// the middle of a 1:4 slanting wall (a T), and a level wall crossing a 1:4 slanting wall with a
// 垂壁 on the level wall's line from the crossing. Each wall clicked either way: one model.
//
// Module 2000, wall 120 mm: T = 57, t = 38, w = 38.
#include <QString>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/plan/birds_eye/birds_eye_visibility_fixture.h"

using namespace plan;
using namespace birds_eye_test;

namespace {

class BirdsEyeSlantJoint : public BirdsEyeVisibility {
 protected:
  // The model's edges with an end within 300 of (x, y), each x1 h1 y1 x2 h2 y2, sorted.
  std::vector<std::array<int, 6>> EdgesNear(int x, int y) const {
    std::vector<std::array<int, 6>> out;
    for (int r = 1; r < P.ViewSettings(1, 1); ++r) {
      auto e = [&](int k) { return int(P.Entities2D(1, k, r)); };
      if (std::min(std::abs(e(1) - x), std::abs(e(4) - x)) > 300 ||
          std::min(std::abs(e(3) - y), std::abs(e(6) - y)) > 300)
        continue;
      out.push_back({e(1), e(2), e(3), e(4), e(5), e(6)});
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

QString House(const char* walls) {
  return QStringLiteral(
             "project SLANT\nmodule 2000\nbuilding 400 3000 6000 9000 12000 15000 1 120\nfloors 1\n"
             "area 1 46.0\nzoom 1.0\nfloor 1\n") +
         QString::fromUtf8(walls);
}

// The slanting wall from (15200, 9990) to (13280, 10470) tenths, the stem from (14240, 9990) down
// to the T at (14240, 10230) on it. Offset points of the slanting wall (nearer level: 37 across y,
// 9.25 across x made whole): at the T (14231, 10193) north and (14249, 10267) south; its north
// face is the line through (15191, 9953) and (13271, 10433), y = 9953 + (15191 - x) / 4, which the
// stem's faces x 14202 and 14278 cross at y 10200.25 and 10181.25 (made whole 10200, 10181): the
// T's two corners, storey-high (-1440). The south face runs on through the T from the west end's
// corner (13252, 10516) to the east end's (15246, 10018) with no corner; the stem's sides run from
// its free end, pushed 38 beyond it (9952), to the corners.
TEST_F(BirdsEyeSlantJoint, AStemOnASlantingWallNotAt45DegreesMeetsItAtTwoCornersEitherWayClicked) {
  std::vector<std::array<int, 6>> expected = {
      {13234, -1440, 10442, 14202, -1440, 10200}, {13234, 0, 10442, 14202, 0, 10200},
      {13252, -1440, 10516, 14249, -1440, 10267}, {13252, 0, 10516, 14249, 0, 10267},
      {14202, -1440, 10200, 14202, 0, 10200},     {14202, -1440, 9952, 14202, -1440, 10200},
      {14202, -1440, 9952, 14202, 0, 9952},       {14202, -1440, 9952, 14278, -1440, 9952},
      {14202, 0, 9952, 14202, 0, 10200},          {14202, 0, 9952, 14278, 0, 9952},
      {14249, -1440, 10267, 15246, -1440, 10018}, {14249, 0, 10267, 15246, 0, 10018},
      {14278, -1440, 10181, 14278, 0, 10181},     {14278, -1440, 10181, 15228, -1440, 9944},
      {14278, -1440, 9952, 14278, -1440, 10181},  {14278, -1440, 9952, 14278, 0, 9952},
      {14278, 0, 10181, 15228, 0, 9944},          {14278, 0, 9952, 14278, 0, 10181},
  };
  std::sort(expected.begin(), expected.end());
  for (const char* stem : {"wall 1424 999 1424 1023\n", "wall 1424 1023 1424 999\n"})
    for (const char* slant : {"wall 1520 999 1328 1047\n", "wall 1328 1047 1520 999\n"}) {
      SCOPED_TRACE(std::string(stem) + slant);
      ShowSaved(House(stem) + QString::fromUtf8(slant));
      EXPECT_EQ(EdgesNear(14240, 10230), expected);
    }
}

// A level wall from (1280, 135) to (15680, 1350) crossed by a 1:4 slanting wall from (10880, 7110)
// to (12800, -570) at (12320, 1350), where a 垂壁 runs on the level wall's line to (13280, 1350):
// the same model every way the three are clicked.
TEST_F(BirdsEyeSlantJoint, ALevelWallCrossingASlantingWallNotAt45DegreesIsOneModelEitherWayClicked) {
  std::vector<std::array<int, 6>> first;
  for (const char* level : {"wall 128 135 1568 135\n", "wall 1568 135 128 135\n"})
    for (const char* slant : {"wall 1088 711 1280 -57\n", "wall 1280 -57 1088 711\n"})
      for (const char* hanging : {"el 1232 135 1328 135 8 0 0 0\n", "el 1328 135 1232 135 8 0 0 0\n"}) {
        SCOPED_TRACE(std::string(level) + slant + hanging);
        ShowSaved(House(level) + QString::fromUtf8(slant) + QString::fromUtf8(hanging));
        const std::vector<std::array<int, 6>> edges = EdgesNear(12320, 1350);
        if (first.empty()) first = edges;
        EXPECT_EQ(edges, first);
      }
  EXPECT_FALSE(first.empty());
}

}  // namespace
