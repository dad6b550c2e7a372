// The storm-shutter pocket of a sash on a wall cut across a corner at 45°, in both elevations that
// see the wall: at the end of the sash where the plan puts the box, as each face shows that end.
//
// cut_corner_houses' box (0..576 x 0..384, its north-west and south-east corners cut at 45°) under
// a flat roof, two 雨戸 sashes on each cut wall (codes as the fitting
// setting stores them): on the south-east wall C (544,224)-(496,272), pattern 8, box at its
// larger-x (north-east) end, and D (464,304)-(416,352), pattern 5, box at its smaller-x
// (south-west) end; on the north-west wall E (48,144)-(96,96), pattern 7, box at its north-east
// end, and F (112,80)-(160,32), pattern 6, box at its south-west end. Faces 1 to 4 look from the
// south, west, north and east; a plan point (X, Y) in tenths lies at x = X, Y, 11200 - X and
// 7500 - Y on them. The south-east wall is seen by faces 1 and 4, the north-west one by 2 and 3.
// By hand, the box's end lies on face 1 at C's right and D's left, on face 4 (south on its left)
// at C's right (x 5260 against 4780) and D's left (3980 against 4460); on face 2 at E's left (960
// against 1440) and F's right (800 against 320), on face 3 (east on its left) at E's left (10240
// against 10720) and F's right (10080 against 9600). (The elevation sets each face off by a
// margin of its own: the spans are compared with each other.)
//
// On a face the sash is its frame, 40 tenths narrower than the span it covers there (440 for
// these), and the pocket beside it 460 wide, its slats 380 long between its frames.
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/cut_corner_houses.h"
#include "tests/plan/elevation/house_faces.h"

namespace elevation_test {
namespace {

using ObliquePocketTest = HouseFacesTest;

// The house with each sash clicked from its first end (or from its other end).
QString CutCornerHouse(bool reversed) {
  const auto sash = [&](int x1, int y1, int x2, int y2, int code) {
    if (reversed) std::swap(x1, x2), std::swap(y1, y2);
    return QStringLiteral("sliding %1 %2 %3 %4 %5 1800 2000\n").arg(x1).arg(y1).arg(x2).arg(y2).arg(code);
  };
  return cut_corner_houses::CutCornerHouse(
      QStringLiteral("OBLQ"),
      sash(544, 224, 496, 272, 2008) + sash(464, 304, 416, 352, 2005) +
          sash(48, 144, 96, 96, 2107) + sash(112, 80, 160, 32, 2106),
      true);
}

bool LevelLine(const joined_lines::Segment& s, double length) {
  return s.y1 == s.y2 && std::abs(std::abs(s.x2 - s.x1) - length) < 0.5;
}

TEST_F(ObliquePocketTest, ThePocketStandsAtThePlansEndInBothFacesThatSeeTheWall) {
  // On each face that sees a cut wall, its two sashes from the left, how far apart their spans
  // start (tenths), and on which side of each the pocket stands.
  struct Expected {
    int face;
    const char* sashes;
    double apart;
    bool firstLeft, secondLeft;
  };
  const Expected expected[] = {
      {1, "D, C", 800, true, false},  // D 4160..4640, C 4960..5440
      {4, "D, C", 800, true, false},  // D 3980..4460, C 4780..5260
      {2, "F, E", 640, false, true},  // F 320..800, E 960..1440
      {3, "F, E", 640, false, true},  // F 9600..10080, E 10240..10720
  };
  for (const bool reversed : {false, true}) {
    for (const auto& [where, right, down] :
         {std::tuple{"as drawn", 0, 0}, std::tuple{"moved left of and above the origin", -9, -4},
          std::tuple{"moved to the lower right", 9, 8}}) {
      SCOPED_TRACE(std::string(where) +
                   (reversed ? ", the sashes clicked from their other ends" : ""));
      const auto faces = Faces(authored_houses::Moved(CutCornerHouse(reversed), right, down));
      for (const Expected& e : expected) {
        SCOPED_TRACE("face " + std::to_string(e.face) + ", sashes " + e.sashes);
        const auto& lines = faces[size_t(e.face - 1)];
        // The frames, 440 wide (the span of 480 a sash covers on the face, less 20 at each
        // side): their left edges and tops.
        std::vector<std::pair<double, double>> frames;
        for (const auto& s : lines) {
          if (!LevelLine(s, 440)) continue;
          const double left = std::min(s.x1, s.x2);
          auto it = std::find_if(frames.begin(), frames.end(),
                                 [&](const auto& f) { return std::abs(f.first - left) < 0.5; });
          if (it == frames.end()) frames.push_back({left, s.y1});
          else it->second = std::min(it->second, s.y1);
        }
        std::sort(frames.begin(), frames.end());
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[1].first - frames[0].first, e.apart);
        for (size_t n = 0; n < 2; ++n) {
          const bool left = n == 0 ? e.firstLeft : e.secondLeft;
          const double l = frames[n].first, r = l + 440, top = frames[n].second;
          const auto [slatsLeft, slatsRight] = PocketSlats(lines, l, r, top);
          SCOPED_TRACE(n == 0 ? "the first sash" : "the second sash");
          EXPECT_GT(left ? slatsLeft : slatsRight, 5);
          EXPECT_EQ(left ? slatsRight : slatsLeft, 0);
        }
      }
    }
  }
}

}  // namespace
}  // namespace elevation_test
