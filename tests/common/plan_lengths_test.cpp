// Lengths read off the plan: a fitting's drawn width, the stretch of an element that bounds a
// rectangle or a three-point room, and the length stretches cover together.
#include "common/files/plan_lengths.h"
#include "common/plan_geometry/inner_shoji.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace common {
namespace {

TEST(PlanLengths, AFittingIsAsWideAsDrawn) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2, module;
    int16_t mm;
  } cases[] = {
      {"one module level", 0, 0, 960, 0, 1820, 1820},
      {"half a module upright, drawn upwards", 0, 480, 0, 0, 1820, 910},
      {"36 units: 682.5 to the even 682", 1920, 1500, 1920, 1860, 1820, 682},
      {"two modules of 2000 mm", 100, 100, 2020, 100, 2000, 4000},
      // 67.88 units made 68, at 1820 / 96: 1289.17.
      {"slanting 480 by 480", 0, 0, 480, 480, 1820, 1289},
      {"no length", 5, 5, 5, 5, 1820, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FittingWidthMm(c.x1, c.y1, c.x2, c.y2, c.module), c.mm) << c.what;
}

// An element running into a room past its border: its part within, cut at the border, both
// faces, taken along the element's own line.
WallStretch Cut(int x1, int y1, int x2, int y2, const WallStretch& element) {
  return {x1, y1, x2, y2, PlanLine{element.x1, element.y1, element.x2, element.y2}, 2};
}

TEST(PlanLengths, AnElementBoundsARectangleInsideItAlongItsSidesOrWithItsPartWithin) {
  // The room (0, 0)-(4800, 2880).
  const WallStretch across{-960, 960, 5760, 960}, rising{960, -100, 1920, 960}, corner{3840, -480, 5280, 960},
      through{-70, 10, 4930, 1310};
  struct Case {
    const char* what;
    WallStretch element;
    std::optional<WallStretch> stretch;
  } cases[] = {
      {"on the top side", {960, 0, 2880, 0}, WallStretch{960, 0, 2880, 0}},
      {"on the left side, drawn upwards", {0, 2880, 0, 960}, WallStretch{0, 2880, 0, 960}},
      {"inside, slanting, kept as drawn, both faces", {4800, 0, 0, 2880}, WallStretch{4800, 0, 0, 2880, {}, 2}},
      {"a wing wall from the top side, both faces", {1920, 0, 1920, 480}, WallStretch{1920, 0, 1920, 480, {}, 2}},
      {"across the room from side to side, both faces", {0, 960, 4800, 960}, WallStretch{0, 960, 4800, 960, {}, 2}},
      {"standing free inside, both faces", {960, 1440, 1920, 1440}, WallStretch{960, 1440, 1920, 1440, {}, 2}},
      {"an inner shoji 40 inside the top side, both faces", {960, 40, 2880, 40}, WallStretch{960, 40, 2880, 40, {}, 2}},
      {"along the top side past both corners", {-960, 0, 5760, 0}, WallStretch{0, 0, 4800, 0}},
      {"along the bottom past the right corner, drawn leftwards", {9600, 2880, 3840, 2880},
       WallStretch{3840, 2880, 4800, 2880}},
      {"along the left side from above", {0, -960, 0, 960}, WallStretch{0, 0, 0, 960}},
      {"along the right side past both ends", {4800, -100, 4800, 3000}, WallStretch{4800, 0, 4800, 2880}},
      {"on the top side's line beyond the room", {5760, 0, 7680, 0}, std::nullopt},
      {"meeting the bottom right corner", {4800, 2880, 5760, 2880}, std::nullopt},
      {"crossing the room from side to side past both", across, Cut(0, 960, 4800, 960, across)},
      {"from outside to the border", {960, -100, 1920, 0}, std::nullopt},
      // Across the top side where 100 of its 1060 down are done: x 960 + 960 × 100 / 1060 =
      // 1050.57, made whole.
      {"rising from above into the room", rising, Cut(1051, 0, 1920, 960, rising)},
      {"out past the right side, drawn leftwards", {5760, 1440, 2880, 1440}, Cut(4800, 1440, 2880, 1440, {5760, 1440, 2880, 1440})},
      // y = x − 4320: in across the top side at x 4320, out across the right side at y 480.
      {"cutting across the top right corner", corner, Cut(4320, 0, 4800, 480, corner)},
      // y = 10 + 0.26 (x + 70): 28.2 at the left side, 1276.2 at the right.
      {"through the room slanting, its cut ends made whole", through, Cut(0, 28, 4800, 1276, through)},
      {"through the top left corner only", {-960, 960, 960, -960}, std::nullopt},
      {"beside the room", {0, -10, 4800, -10}, std::nullopt},
      // The elements of the rooms round about meet the room's box at its border only.
      {"the room below's wall, down from the bottom left corner", {0, 2880, 0, 3840}, std::nullopt},
      {"a wall on from the right side's middle", {4800, 1440, 5760, 1440}, std::nullopt},
      {"slanting away from the top right corner", {4800, 0, 5760, -960}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<WallStretch> s = RectangleRoomStretch(0, 0, 4800, 2880, c.element);
    ASSERT_EQ(s.has_value(), c.stretch.has_value()) << c.what;
    if (!s) continue;
    EXPECT_EQ(std::vector<int>({s->x1, s->y1, s->x2, s->y2}),
              std::vector<int>({c.stretch->x1, c.stretch->y1, c.stretch->x2, c.stretch->y2}))
        << c.what;
    EXPECT_EQ(s->faces, c.stretch->faces) << c.what;
    ASSERT_EQ(s->along.has_value(), c.stretch->along.has_value()) << c.what;
    if (s->along) {
      EXPECT_EQ(std::vector<int>({s->along->x1, s->along->y1, s->along->x2, s->along->y2}),
                std::vector<int>({c.element.x1, c.element.y1, c.element.x2, c.element.y2}))
          << c.what;
    }
  }
  // A room stored with its corners the other way round holds nothing.
  EXPECT_FALSE(RectangleRoomStretch(4800, 2880, 0, 0, across));
  // A whole element and the same drawn in two pieces split at the border bound the room alike.
  const WallStretch pieces[] = {{-960, 960, 0, 960}, {0, 960, 5760, 960}};
  EXPECT_FALSE(RectangleRoomStretch(0, 0, 4800, 2880, pieces[0]));
  const std::optional<WallStretch> inner = RectangleRoomStretch(0, 0, 4800, 2880, pieces[1]);
  ASSERT_TRUE(inner);
  EXPECT_EQ(CoveredLength({*inner}), CoveredLength({*RectangleRoomStretch(0, 0, 4800, 2880, across)}));
  EXPECT_EQ(CoveredLength({*inner}), 2 * 4800);
}

// The stretch's two ends, the lesser first: which way a stretch runs is no part of its length.
std::vector<int> Ends(const WallStretch& s) {
  std::array<int, 2> p{s.x1, s.y1}, q{s.x2, s.y2};
  if (q < p) std::swap(p, q);
  return {p[0], p[1], q[0], q[1]};
}

// An element standing inside the room: its stretch on both faces.
WallStretch Inside(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, std::nullopt, 2}; }

TEST(PlanLengths, AnElementBoundsATriangleInsideItAlongItsEdgesOrWithItsPartWithin) {
  // The room A (0, 0), B (3840, 0), C (0, 2880): 4 by 3 modules, its slanting edge B-C 5
  // modules long; a point (x, y) lies on B-C when 3x + 4y = 11520, and B-C's whole points are
  // (3840 - 4k, 3k). An element runs along an edge when both its ends lie less than 30 tenths
  // off the edge's line.
  struct Case {
    const char* what;
    WallStretch element;
    std::optional<WallStretch> stretch;
  } cases[] = {
      {"along A-B", {960, 0, 2880, 0}, WallStretch{960, 0, 2880, 0}},
      {"along C-A, drawn upwards", {0, 2880, 0, 960}, WallStretch{0, 2880, 0, 960}},
      {"along the slanting edge, k 192 to 384", {3072, 576, 2304, 1152}, WallStretch{3072, 576, 2304, 1152}},
      {"along A-B past B", {1920, 0, 5760, 0}, WallStretch{1920, 0, 3840, 0}},
      {"along A-B past both corners, drawn leftwards", {4800, 0, -960, 0}, WallStretch{0, 0, 3840, 0}},
      {"along C-A past C", {0, 960, 0, 3840}, WallStretch{0, 960, 0, 2880}},
      {"along the slanting edge past B, k -192 to 192", {4608, -576, 3072, 576}, WallStretch{3840, 0, 3072, 576}},
      {"along the slanting edge past both corners, k -192 to 1152", {4608, -576, -768, 3456},
       WallStretch{3840, 0, 0, 2880}},
      {"inside, both faces", {960, 960, 1920, 960}, Inside(960, 960, 1920, 960)},
      {"inside, slanting, both faces", {480, 480, 960, 1440}, Inside(480, 480, 960, 1440)},
      {"across, from edge to edge, both faces", {0, 960, 2560, 960}, Inside(0, 960, 2560, 960)},
      {"a wing wall from the slanting edge, both faces", {2560, 960, 1600, 960}, Inside(2560, 960, 1600, 960)},
      // 3x + 4y = 11516 at both ends: a tenth inside; 11524: a tenth outside. Off the edge by
      // |3x + 4y − 11520| / 5.
      {"a tenth inside the slanting edge", {3072, 575, 2304, 1151}, WallStretch{3072, 575, 2304, 1151}},
      {"a tenth outside the slanting edge", {3072, 577, 2304, 1153}, WallStretch{3072, 577, 2304, 1153}},
      // Grid clicks on the slanting edge: (2560, 960) on it, (1840, 1520) 16 tenths outside.
      {"a door drawn with grid clicks, one end 16 outside", {1840, 1520, 2560, 960}, WallStretch{1840, 1520, 2560, 960}},
      {"both ends 16 inside", {1760, 1540, 2528, 964}, WallStretch{1760, 1540, 2528, 964}},
      // (4164, -240) 2.4 tenths outside, past B; (3072, 590) 11.2 outside.
      {"near the slanting edge on past B, cut at B", {4164, -240, 3072, 590}, WallStretch{3840, 0, 3072, 590}},
      // (3072, 606) 24 outside, (2304, 1189) 29.6, (2306, 1188) 30.
      {"24 and 29.6 outside: still along", {3072, 606, 2304, 1189}, WallStretch{3072, 606, 2304, 1189}},
      {"30 outside at one end: beside the room", {3072, 606, 2306, 1188}, std::nullopt},
      {"32 inside: standing in the room, both faces", {1760, 1520, 2528, 944}, Inside(1760, 1520, 2528, 944)},
      // The window (2304, 1152)-(1536, 1728) on the edge, its shoji moved (-24, -32).
      {"an inner shoji 40 inside the slanting edge, both faces", {2280, 1120, 1512, 1696},
       Inside(2280, 1120, 1512, 1696)},
      {"a wall 10 below A-B, outside", {960, -10, 1920, -10}, WallStretch{960, -10, 1920, -10}},
      {"on A-B's line beyond the room", {4800, 0, 5760, 0}, std::nullopt},
      {"on the slanting edge's line beyond C", {-768, 3456, -1536, 4032}, std::nullopt},
      {"meeting B along A-B's line", {3840, 0, 4800, 0}, std::nullopt},
      {"meeting B from outside", {3840, 0, 4800, 960}, std::nullopt},
      {"meeting C along the slanting edge's line", {0, 2880, -768, 3456}, std::nullopt},
      {"through C from outside to outside", {-960, 2880, 960, 2880}, std::nullopt},
      {"from outside to the slanting edge", {3840, 960, 2560, 960}, std::nullopt},
      // 3x + 4y > 11520 at both ends: outside, though within the box of the corners.
      {"beyond the slanting edge, within the corners' box", {2880, 1920, 3360, 2400}, std::nullopt},
      {"from outside across A-B into the room", {960, -960, 960, 960}, Cut(960, 0, 960, 960, {960, -960, 960, 960})},
      // y 960 meets the slanting edge at x 2560.
      {"crossing the room", {-960, 960, 3840, 960}, Cut(0, 960, 2560, 960, {-960, 960, 3840, 960})},
      // 3x + 4y − 11520 goes from 5760 to −6720: in at 5760 / 12480 of the way, (2510.77,
      // 996.92), made whole.
      {"from outside across the slanting edge, slanting", {3840, 1440, 960, 480},
       Cut(2511, 997, 960, 480, {3840, 1440, 960, 480})},
  };
  // The corners in each of their six orders bound the same room.
  std::array<std::array<int, 2>, 3> corners{{{0, 0}, {3840, 0}, {0, 2880}}};
  std::sort(corners.begin(), corners.end());
  do {
    const auto& [a, b, c] = corners;
    for (const Case& k : cases) {
      const std::optional<WallStretch> s = TriangleRoomStretch(a[0], a[1], b[0], b[1], c[0], c[1], k.element);
      ASSERT_EQ(s.has_value(), k.stretch.has_value()) << k.what;
      if (!s) continue;
      EXPECT_EQ(Ends(*s), Ends(*k.stretch)) << k.what;
      EXPECT_EQ(s->faces, k.stretch->faces) << k.what;
      // Along an edge: taken along that edge's line; wholly inside: along its own; cut at the
      // border: along the element's line.
      ASSERT_EQ(s->along.has_value(), k.stretch->faces == 1 || k.stretch->along.has_value()) << k.what;
      if (k.stretch->faces == 2 && s->along) {
        EXPECT_EQ(Ends(WallStretch{s->along->x1, s->along->y1, s->along->x2, s->along->y2}), Ends(k.element))
            << k.what;
      } else if (s->along) {
        const std::array<int, 2> p{s->along->x1, s->along->y1}, q{s->along->x2, s->along->y2};
        EXPECT_NE(p, q) << k.what;
        EXPECT_NE(std::find(corners.begin(), corners.end(), p), corners.end()) << k.what;
        EXPECT_NE(std::find(corners.begin(), corners.end(), q), corners.end()) << k.what;
      }
    }
  } while (std::next_permutation(corners.begin(), corners.end()));
  // Corners on one line, or on one point, enclose no room: nothing bounds it.
  EXPECT_FALSE(TriangleRoomStretch(0, 0, 1920, 0, 3840, 0, {960, 0, 2880, 0}));
  EXPECT_FALSE(TriangleRoomStretch(0, 0, 0, 960, 0, 1920, {0, 0, 0, 1920}));
  EXPECT_FALSE(TriangleRoomStretch(480, 480, 480, 480, 480, 480, {480, 480, 480, 480}));
}

TEST(PlanLengths, StretchesOnOneLineCountTheirCommonLengthOnce) {
  struct Case {
    const char* what;
    std::vector<WallStretch> stretches;
    int32_t length;
  } cases[] = {
      {"none", {}, 0},
      {"a wall and the window on it", {{0, 0, 3840, 0}, {960, 0, 2880, 0}}, 3840},
      {"the wall stopped at the window", {{0, 0, 960, 0}, {960, 0, 2880, 0}, {2880, 0, 3840, 0}}, 3840},
      {"drawn either way", {{3840, 0, 0, 0}, {2880, 0, 960, 0}}, 3840},
      {"overlapping pieces", {{0, 0, 2000, 0}, {1500, 0, 3000, 0}, {2500, 0, 2600, 0}}, 3000},
      {"a gap stays a gap", {{0, 0, 960, 0}, {2880, 0, 3840, 0}}, 1920},
      {"parallel lines apart", {{0, 0, 960, 0}, {0, 960, 960, 960}}, 1920},
      {"four sides of a square", {{0, 0, 960, 0}, {960, 0, 960, 960}, {960, 960, 0, 960}, {0, 960, 0, 0}}, 3840},
      // 3 × 4 steps of 300 and 400: 500 each; the two overlap over 1 to 2 of them.
      {"slanting, overlapping", {{0, 0, 600, 800}, {300, 400, 900, 1200}}, 1500},
      {"slanting in opposite directions", {{0, 0, 300, 400}, {600, 800, 300, 400}}, 1000},
      {"a point adds nothing", {{5, 5, 5, 5}, {0, 0, 100, 0}}, 100},
      // 339.41 each, whole after the union: 678.82 → 679.
      {"slanting, each line made whole once", {{0, 0, 240, 240}, {240, 240, 480, 480}}, 679},
  };
  for (const Case& c : cases) EXPECT_EQ(CoveredLength(c.stretches), c.length) << c.what;
  EXPECT_EQ(StretchLength({0, 0, 240, 240}), 339);
  EXPECT_EQ(StretchLength({960, 0, 0, 0}), 960);
}

// A stretch taken along a room's side counts where its ends project onto the side's line; one
// standing inside the room counts on both its faces.
TEST(PlanLengths, StretchesAlongASideCountOnItsLineAndThoseInsideOnBothFaces) {
  // The slanting side (3840, 0)-(0, 2880); the door (1840, 1520)-(2560, 960) has one end 16
  // tenths off it, and projects onto 912 tenths of it ((720 × 4 + 560 × 3) / 5).
  const PlanLine slant{3840, 0, 0, 2880}, reversed{0, 2880, 3840, 0};
  const WallStretch wall{3840, 0, 0, 2880, slant}, door{1840, 1520, 2560, 960, slant};
  struct Case {
    const char* what;
    std::vector<WallStretch> stretches;
    int32_t length;
  } cases[] = {
      {"a door drawn off the side, taken along it, within its wall", {wall, door}, 4800},
      {"the side given either way round", {wall, {1840, 1520, 2560, 960, reversed}}, 4800},
      // 912.14 made whole on its own line.
      {"the same door on its own line counts apart", {wall, {1840, 1520, 2560, 960}}, 5712},
      {"a wing wall on both faces, beside a side", {{0, 0, 3840, 0}, {1920, 0, 1920, 480, {}, 2}}, 4800},
      {"a wall across the room and a door on it, on both faces",
       {{0, 960, 3840, 960, {}, 2}, {960, 960, 1920, 960, {}, 2}}, 7680},
      // The wall (-70, 10)-(4930, 1310) cut at the sides of the room (0, 0)-(4800, 2880): 4800 of
      // its 5000 across, 4959.59 tenths; a door (930, 270)-(1930, 530) on its line lies within.
      {"a wall cut at the room's border, a door on its line within it",
       {{0, 28, 4800, 1276, PlanLine{-70, 10, 4930, 1310}, 2}, {930, 270, 1930, 530, {}, 2}}, 2 * 4960},
  };
  for (const Case& c : cases) EXPECT_EQ(CoveredLength(c.stretches), c.length) << c.what;
  EXPECT_EQ(StretchLength(door), 912);
  EXPECT_EQ(StretchLength({1840, 1520, 2560, 960}), 912);
  // Across the side, within its tolerance: it covers nothing of it.
  EXPECT_EQ(StretchLength({0, -20, 0, 20, PlanLine{0, 0, 3840, 0}}), 0);
  EXPECT_EQ(StretchLength({0, -20, 0, 20}), 40);
  // One face's length, whatever faces it bounds.
  EXPECT_EQ(StretchLength({1920, 0, 1920, 480, {}, 2}), 480);
}

// The plan input stores an inner shoji as a sliding door of its own 40 tenths beside its sash,
// both with a pair code (field 6 of 10000 or more): it adds nothing to the room it stands in. A
// sash clicked again after its shoji was put beside it has no code; its shoji keeps one.
TEST(PlanLengths, AnInnerShojiBesideItsSashIsLeftOut) {
  struct Element {
    int16_t f5, f6;
    WallStretch stretch;  // the element whole, with the faces it bounds of the room
  };
  struct Case {
    const char* what;
    std::vector<Element> elements;  // elements 1, 2 … of floor 1, all bounding the room
    std::vector<int> kept;
  } cases[] = {
      {"a window on the side, its shoji 40 inside", {{2, 12002, {960, 0, 1920, 0}}, {2, 22002, {960, 40, 1920, 40, {}, 2}}}, {1}},
      {"the shoji stored first", {{2, 22002, {960, 40, 1920, 40, {}, 2}}, {2, 12002, {960, 0, 1920, 0}}}, {2}},
      {"upright, the shoji left of its sliding door", {{2, 12055, {2880, 960, 2880, 1920}}, {2, 22055, {2840, 960, 2840, 1920, {}, 2}}}, {1}},
      // Slope 1/2: the shift across, 40 tenths long, made whole: (-18, 36).
      {"slanting, the shift made whole", {{2, 22002, {0, 0, 960, 480}}, {2, 12002, {-18, 36, 942, 516, {}, 2}}}, {1}},
      // Standing alike, no height on either: the one lying after the other by its ends.
      {"both along the side: the one lying after", {{2, 12002, {960, 0, 1920, 0}}, {2, 22002, {960, -40, 1920, -40}}}, {2}},
      {"both along the side, listed the other way", {{2, 22002, {960, -40, 1920, -40}}, {2, 12002, {960, 0, 1920, 0}}}, {1}},
      {"both inside: the one lying after", {{2, 12002, {960, 480, 1920, 480, {}, 2}}, {2, 22002, {960, 520, 1920, 520, {}, 2}}}, {1}},
      {"both inside, listed the other way", {{2, 22002, {960, 520, 1920, 520, {}, 2}}, {2, 12002, {960, 480, 1920, 480, {}, 2}}}, {2}},
      {"two windows without a pair code", {{2, 2002, {960, 0, 1920, 0}}, {2, 2002, {960, 40, 1920, 40, {}, 2}}}, {1, 2}},
      {"paired, but 80 apart", {{2, 12002, {960, 0, 1920, 0}}, {2, 22002, {960, 80, 1920, 80, {}, 2}}}, {1, 2}},
      {"paired, but moved along as well", {{2, 12002, {960, 0, 1920, 0}}, {2, 22002, {962, 40, 1922, 40, {}, 2}}}, {1, 2}},
      {"a wall 40 beside a paired window", {{2, 12002, {960, 0, 1920, 0}}, {1, 0, {960, 40, 1920, 40, {}, 2}}}, {1, 2}},
      {"a single sliding door with a pair-like code", {{2, 12002, {960, 0, 1920, 0}}, {5, 12000, {960, 40, 1920, 40, {}, 2}}}, {1, 2}},
      {"the sash clicked again, without the code", {{2, 2002, {960, 0, 1920, 0}}, {2, 22002, {960, 40, 1920, 40, {}, 2}}}, {1}},
      {"the sash clicked again from its other end, after its shoji", {{2, 22002, {960, 40, 1920, 40, {}, 2}}, {2, 2105, {1920, 0, 960, 0}}}, {2}},
      {"both along the side: the one with the code beside one without", {{2, 22002, {960, 0, 1920, 0}}, {2, 2002, {960, -40, 1920, -40}}}, {2}},
      {"a window without the code inside one with it", {{2, 12002, {960, 0, 1920, 0}}, {2, 2002, {960, 40, 1920, 40, {}, 2}}}, {1, 2}},
      {"a pair among the room's walls and windows",
       {{1, 0, {0, 0, 4800, 0}}, {2, 12002, {960, 0, 1920, 0}}, {2, 2002, {2880, 0, 3840, 0}}, {1, 0, {4800, 0, 4800, 2880}},
        {2, 22002, {960, 40, 1920, 40, {}, 2}}, {6, 0, {4800, 960, 4800, 1920}}},
       {1, 2, 3, 4, 6}},
  };
  for (const Case& c : cases) {
    PlanTables T;
    ShapePlanTables(T);
    ResetPlanCounts(T);
    std::vector<RoomStretch> stretches;
    for (const Element& e : c.elements) {
      const int n = T.PlanElementCount(1, 1)++;
      const int values[] = {e.stretch.x1, e.stretch.y1, e.stretch.x2, e.stretch.y2, e.f5, e.f6};
      for (int k = 1; k <= 6; ++k) T.PlanElements(k, 1, n) = static_cast<int16_t>(values[k - 1]);
      stretches.push_back({n, e.stretch});
    }
    DropInnerShojis(T, 1, stretches);
    std::vector<int> kept;
    for (const RoomStretch& s : stretches) kept.push_back(s.element);
    EXPECT_EQ(kept, c.kept) << c.what;
  }
}

// Of a sash and its inner shoji, the shoji is the one standing off every room's sides (the
// sash stands on its wall, along a side), whichever of the two was stored first; of two that
// stand alike with no wall and no height to tell them apart, the one lying after the other by
// its ends, whichever was stored first. Only a door with the pair code is a shoji: beside a sash
// clicked again without the code, it is the shoji however the two stand. A shoji stands 40
// beside its sash along it, from end to end or stopping short of an end by its own 40 at most
// (at a corner window without a post, where the other leg's shoji stands), or, at the inner
// corner of an L, running on past it by as much to meet the other leg's shoji.
TEST(PlanLengths, TheInnerShojiIsTheOneOffTheRoomsSides) {
  struct Room {
    int16_t code;
    int x1, y1, x2, y2;
    std::optional<std::array<int, 2>> apex;  // a three-point room's third corner
  };
  struct Element {
    int16_t f5, f6;
    int x1, y1, x2, y2;
  };
  const Room washitsu{2, 0, 0, 2880, 2880, {}}, youshitsu{3, 2880, 0, 5760, 2880, {}};
  // The three-point 和室 (0, 0), (3840, 0), (0, 2880): its slanting side 3x + 4y = 11520.
  const Room triangle{2, 0, 0, 3840, 0, std::array{0, 2880}};
  struct Case {
    const char* what;
    std::vector<Room> rooms;
    std::vector<Element> elements;  // elements 1, 2 … of floor 1
    std::vector<int> shoji;
  } cases[] = {
      {"a window on the outer wall, its shoji 40 inside",
       {washitsu}, {{2, 12002, 960, 0, 1920, 0}, {2, 22002, 960, 40, 1920, 40}}, {2}},
      {"the shoji stored before its sash",
       {washitsu}, {{2, 22002, 960, 40, 1920, 40}, {2, 12002, 960, 0, 1920, 0}}, {1}},
      {"the shoji put outside the house",
       {washitsu}, {{2, 22002, 960, 0, 1920, 0}, {2, 12002, 960, -40, 1920, -40}}, {2}},
      {"the fusuma between two rooms, its shoji in the 和室",
       {washitsu, youshitsu}, {{2, 12055, 2880, 960, 2880, 1920}, {2, 22055, 2840, 960, 2840, 1920}}, {2}},
      // The shoji 40 inside the slanting side: moved (-24, -32) at both ends.
      {"a window on a three-point room's slanting side",
       {triangle}, {{2, 12002, 2304, 1152, 1536, 1728}, {2, 22002, 2280, 1120, 1512, 1696}}, {2}},
      // Standing alike with no wall and no height on either: the one lying after the other by
      // its ends, whichever was stored first.
      {"both standing in the room: the one lying after",
       {washitsu}, {{2, 12002, 960, 480, 1920, 480}, {2, 22002, 960, 520, 1920, 520}}, {2}},
      {"both standing in the room, the later stored first",
       {washitsu}, {{2, 22002, 960, 520, 1920, 520}, {2, 12002, 960, 480, 1920, 480}}, {1}},
      {"no room drawn: the one lying after, wherever it stands",
       {}, {{2, 22002, 960, 40, 1920, 40}, {2, 12002, 960, 0, 1920, 0}}, {1}},
      {"no room drawn, the one lying after stored last",
       {}, {{2, 12002, 960, 0, 1920, 0}, {2, 22002, 960, 40, 1920, 40}}, {2}},
      {"a room deleted, or a four-point outline, is no room",
       {{0, 0, 0, 2880, 2880, {}}, {101, 0, 0, 2880, 2880, {}}},
       {{2, 22002, 960, 40, 1920, 40}, {2, 12002, 960, 0, 1920, 0}}, {1}},
      {"no pair: 80 apart", {washitsu}, {{2, 12002, 960, 0, 1920, 0}, {2, 22002, 960, 80, 1920, 80}}, {}},
      {"the sash clicked again without the code, after its shoji",
       {washitsu}, {{2, 22002, 960, 40, 1920, 40}, {2, 2105, 960, 0, 1920, 0}}, {1}},
      {"the sash clicked again from its other end",
       {washitsu}, {{2, 2105, 1920, 0, 960, 0}, {2, 22002, 960, 40, 1920, 40}}, {2}},
      {"no room drawn: the one with the code beside the one without",
       {}, {{2, 22002, 960, 40, 1920, 40}, {2, 2105, 960, 0, 1920, 0}}, {1}},
      {"the shoji drawn the other way beside its paired sash",
       {washitsu}, {{2, 12002, 960, 0, 1920, 0}, {2, 22002, 1920, 40, 960, 40}}, {2}},
      {"no shoji: a window without the code 40 inside one with it",
       {washitsu}, {{2, 12002, 960, 0, 1920, 0}, {2, 2002, 960, 40, 1920, 40}}, {}},
      {"no shoji: two windows without the code", {washitsu}, {{2, 2002, 960, 0, 1920, 0}, {2, 2002, 960, 40, 1920, 40}}, {}},
      // A corner window without a post at (0, 0): each leg's shoji stops 40 short of the corner,
      // where the other leg's stands, whichever way the sash runs.
      {"a corner window's shoji stopping short of the corner",
       {washitsu}, {{2, 2102, 0, 0, 960, 0}, {2, 22102, 40, 40, 960, 40}}, {2}},
      {"the other leg's, its sash drawn to the corner",
       {washitsu}, {{2, 2102, 0, 960, 0, 0}, {2, 22102, 40, 40, 40, 960}}, {2}},
      {"stopping short of both ends", {washitsu}, {{2, 12002, 0, 0, 960, 0}, {2, 22002, 40, 40, 920, 40}}, {2}},
      {"no shoji: 42 short of the corner",
       {washitsu}, {{2, 12002, 0, 0, 960, 0}, {2, 22002, 82, 40, 960, 40}}, {}},
      {"no shoji: running past its sash's end", {washitsu}, {{2, 12002, 0, 0, 960, 0}, {2, 22002, 0, 40, 1000, 40}}, {}},
      // A corner window without a post at the inner corner (1920, 1440) of an L, 洋室 north of the
      // wing wall's line and 和室 south of it: each leg's shoji runs on 40 past its sash's end
      // at the corner, to meet the other leg's at (1880, 1480), whichever way each was clicked.
      {"an inner corner's shoji, running on to the other leg's",
       {{3, 0, 0, 1920, 1440, {}}, {2, 0, 1440, 3840, 2880, {}}},
       {{2, 2102, 1920, 1440, 1920, 480}, {2, 22102, 1880, 1480, 1880, 480},
        {2, 2102, 1920, 1440, 2880, 1440}, {2, 22102, 2880, 1480, 1880, 1480}}, {2, 4}},
      {"no shoji: an inner corner's shoji without the other leg's",
       {{3, 0, 0, 1920, 1440, {}}, {2, 0, 1440, 3840, 2880, {}}},
       {{2, 2102, 1920, 1440, 1920, 480}, {2, 22102, 1880, 1480, 1880, 480}}, {}},
  };
  for (const Case& c : cases) {
    PlanTables T;
    ShapePlanTables(T);
    ResetPlanCounts(T);
    for (const Room& r : c.rooms) {
      const int n = T.PlanRoomCount(1)++;
      const int values[] = {r.x1, r.y1, r.x2, r.y2, r.code, r.apex ? (*r.apex)[0] : 0, r.apex ? (*r.apex)[1] : 0,
                            r.apex ? 10000 : 0};
      for (int k = 1; k <= 8; ++k) T.PlanRooms(k, 1, n) = static_cast<int16_t>(values[k - 1]);
    }
    for (const Element& e : c.elements) {
      const int n = T.PlanElementCount(1, 1)++;
      const int values[] = {e.x1, e.y1, e.x2, e.y2, e.f5, e.f6};
      for (int k = 1; k <= 6; ++k) T.PlanElements(k, 1, n) = static_cast<int16_t>(values[k - 1]);
    }
    std::vector<int> shoji;
    for (int e = 1; e < T.PlanElementCount(1, 1); ++e)
      if (IsInnerShoji(T, 1, e)) shoji.push_back(e);
    EXPECT_EQ(shoji, c.shoji) << c.what;
  }
}

// Of a sash and its inner shoji that stand alike beside the rooms (a room drawn across their
// wall, both inside it; or no room at all), the sash is the one in its wall's line, however the
// wall was drawn (whole through it, in pieces up to its ends, module by module with a piece under
// it, in pieces up to the openings standing on from its end: a counter's waist wall, a window,
// with no wall at its other end) and whichever of the two, and of the walls, the user listed
// first; where no wall tells them apart, the one with a fitting height beside the one without
// (the input puts the shoji there with none), and of two alike the one lying after the other by
// its ends. The shoji, 40 tenths beside its sash, is left out of the room as well.
TEST(PlanLengths, OfASashAndItsShojiStandingAlikeTheOneInAWallIsTheSashHoweverListed) {
  struct Element {
    int16_t f5, f6, f7;
    int x1, y1, x2, y2;
  };
  const Element sash{2, 12002, 1800, 960, 0, 1920, 0}, shoji{2, 22002, -1800, 960, 40, 1920, 40};
  const std::vector<std::vector<Element>> wallForms{
      {{1, 0, 0, 0, 0, 2880, 0}},
      {{1, 0, 0, 0, 0, 960, 0}, {1, 0, 0, 2880, 0, 1920, 0}},
      {{1, 0, 0, 0, 0, 960, 0}, {1, 0, 0, 960, 0, 1920, 0}, {1, 0, 0, 1920, 0, 2880, 0}},
      {{18, 0, 0, 2400, 0, 1920, 0}, {1, 0, 0, 2400, 0, 2880, 0}},
      {{1, 0, 0, 960, 0, 0, 0}, {6, 101, 900, 1920, 0, 2160, 0}, {18, 0, 0, 2160, 0, 2400, 0},
       {1, 0, 0, 2880, 0, 2400, 0}},
  };
  struct Plan {
    PlanTables T;
    Plan(const std::vector<Element>& elements, bool roomAcross) {
      ShapePlanTables(T);
      ResetPlanCounts(T);
      if (roomAcross) {
        const int values[] = {0, -480, 2880, 480, 2, 0, 0, 0};
        for (int k = 1; k <= 8; ++k) T.PlanRooms(k, 1, 1) = static_cast<int16_t>(values[k - 1]);
        T.PlanRoomCount(1) = 2;
      }
      for (const Element& e : elements) {
        const int n = T.PlanElementCount(1, 1)++;
        const int values[] = {e.x1, e.y1, e.x2, e.y2, e.f5, e.f6, e.f7};
        for (int k = 1; k <= 7; ++k) T.PlanElements(k, 1, n) = static_cast<int16_t>(values[k - 1]);
      }
    }
    // The inner shoji found, by the y they stand at.
    std::vector<int> Shoji() const {
      std::vector<int> out;
      for (int e = 1; e < T.PlanElementCount(1, 1); ++e)
        if (IsInnerShoji(T, 1, e)) out.push_back(T.PlanElements(2, 1, e));
      return out;
    }
    // The room's stretches left once its inner shoji are dropped, by the y they stand at.
    std::vector<int> KeptInRoom() const {
      std::vector<RoomStretch> stretches;
      for (int e = 1; e < T.PlanElementCount(1, 1); ++e) {
        if (T.PlanElements(5, 1, e) % 100 != kSlidingDoor) continue;
        const auto s = RectangleRoomStretch(0, -480, 2880, 480, ElementStretch(T, 1, e));
        if (s) stretches.push_back({e, *s});
      }
      DropInnerShojis(T, 1, stretches);
      std::vector<int> out;
      for (const RoomStretch& s : stretches) out.push_back(s.stretch.y1);
      return out;
    }
  };
  for (const bool roomAcross : {false, true})
    for (const auto& walls : wallForms)
      for (const bool shojiFirst : {false, true})
        for (const bool wallsFirst : {false, true}) {
          std::vector<Element> doors = shojiFirst ? std::vector<Element>{shoji, sash} : std::vector<Element>{sash, shoji};
          std::vector<Element> elements = wallsFirst ? walls : doors;
          const std::vector<Element>& rest = wallsFirst ? doors : walls;
          elements.insert(elements.end(), rest.begin(), rest.end());
          SCOPED_TRACE(testing::Message() << (roomAcross ? "a room across the wall, " : "no room, ") << walls.size()
                                          << " wall pieces, " << (shojiFirst ? "the shoji" : "the sash")
                                          << " listed first, the walls " << (wallsFirst ? "first" : "last"));
          const Plan plan(elements, roomAcross);
          EXPECT_EQ(plan.Shoji(), std::vector<int>{40});
          if (roomAcross) {
            EXPECT_EQ(plan.KeptInRoom(), std::vector<int>{0});
          }
        }
  // No wall and no room: the sash is the one with the fitting height, whichever was listed
  // first (the shoji as the input puts it, with no height, or drawn from its outline, with a
  // negative one; either drawn the other way); with a height on both or on neither, the one
  // lying after by its ends (y 40) is the shoji.
  Element placed = shoji, turned = shoji, turnedSash = sash, raised = shoji, bare = sash;
  placed.f7 = 0;
  std::swap(turned.x1, turned.x2);
  std::swap(turnedSash.x1, turnedSash.x2);
  raised.f7 = 1800;
  bare.f7 = 0;
  const struct {
    const char* what;
    Element a, b;
    int shoji;  // its y
  } alone[] = {
      {"the shoji as placed", sash, placed, 40},
      {"the shoji from its outline", sash, shoji, 40},
      {"the shoji drawn the other way", sash, turned, 40},
      {"the sash drawn the other way", turnedSash, placed, 40},
      {"a height on both", sash, raised, 40},
      {"a height on neither", bare, placed, 40},
      // The input put the shoji outside (its digit 1, the sash's 2): the sash at y 40 keeps its
      // height, the shoji at y 0 has none.
      {"the shoji outside, without a height", Element{2, 22002, 1800, 960, 40, 1920, 40}, Element{2, 12002, 0, 960, 0, 1920, 0}, 0},
  };
  for (const auto& c : alone) {
    EXPECT_EQ(Plan({c.a, c.b}, false).Shoji(), std::vector<int>{c.shoji}) << c.what;
    EXPECT_EQ(Plan({c.b, c.a}, false).Shoji(), std::vector<int>{c.shoji}) << c.what << ", listed the other way";
  }
  // Nor does a wall beyond a gap past the waist wall beside the sash: it meets neither of them,
  // and the height tells them apart.
  const Element waist{18, 0, 0, 1920, 0, 2400, 0}, beyond{1, 0, 0, 2440, 0, 2880, 0};
  EXPECT_EQ(Plan({waist, beyond, sash, shoji}, false).Shoji(), std::vector<int>{40});
  EXPECT_EQ(Plan({waist, beyond, shoji, sash}, false).Shoji(), std::vector<int>{40});
}

}  // namespace
}  // namespace common
