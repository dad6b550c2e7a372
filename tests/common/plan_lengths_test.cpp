// Lengths read off the plan: a fitting's drawn width, the stretch of an element that bounds a
// rectangle or a three-point room, and the length stretches cover together.
#include "common/files/plan_lengths.h"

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

TEST(PlanLengths, AnElementBoundsARectangleInsideItOrAlongItsSides) {
  // The room (0, 0)-(4800, 2880).
  struct Case {
    const char* what;
    WallStretch element;
    std::optional<WallStretch> stretch;
  } cases[] = {
      {"on the top side", {960, 0, 2880, 0}, WallStretch{960, 0, 2880, 0}},
      {"inside, slanting, kept as drawn", {4800, 0, 0, 2880}, WallStretch{4800, 0, 0, 2880}},
      {"along the top side past both corners", {-960, 0, 5760, 0}, WallStretch{0, 0, 4800, 0}},
      {"along the bottom past the right corner, drawn leftwards", {9600, 2880, 3840, 2880},
       WallStretch{3840, 2880, 4800, 2880}},
      {"along the left side from above", {0, -960, 0, 960}, WallStretch{0, 0, 0, 960}},
      {"along the right side past both ends", {4800, -100, 4800, 3000}, WallStretch{4800, 0, 4800, 2880}},
      {"on the top side's line beyond the room", {5760, 0, 7680, 0}, std::nullopt},
      {"meeting the bottom right corner", {4800, 2880, 5760, 2880}, std::nullopt},
      {"crossing the room", {-960, 960, 5760, 960}, std::nullopt},
      {"from outside to the border", {960, -100, 1920, 960}, std::nullopt},
      {"beside the room", {0, -10, 4800, -10}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<WallStretch> s = RectangleRoomStretch(0, 0, 4800, 2880, c.element);
    ASSERT_EQ(s.has_value(), c.stretch.has_value()) << c.what;
    if (!s) continue;
    EXPECT_EQ(std::vector<int>({s->x1, s->y1, s->x2, s->y2}),
              std::vector<int>({c.stretch->x1, c.stretch->y1, c.stretch->x2, c.stretch->y2}))
        << c.what;
  }
}

// The stretch's two ends, the lesser first: which way a stretch runs is no part of its length.
std::vector<int> Ends(const WallStretch& s) {
  std::array<int, 2> p{s.x1, s.y1}, q{s.x2, s.y2};
  if (q < p) std::swap(p, q);
  return {p[0], p[1], q[0], q[1]};
}

TEST(PlanLengths, AnElementBoundsATriangleInsideItOrAlongItsEdges) {
  // The room A (0, 0), B (3840, 0), C (0, 2880): 4 by 3 modules, its slanting edge B-C 5
  // modules long; a point (x, y) lies on B-C when 3x + 4y = 11520, and B-C's whole points are
  // (3840 - 4k, 3k).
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
      {"inside", {960, 960, 1920, 960}, WallStretch{960, 960, 1920, 960}},
      {"inside, slanting", {480, 480, 960, 1440}, WallStretch{480, 480, 960, 1440}},
      {"across, from edge to edge", {0, 960, 2560, 960}, WallStretch{0, 960, 2560, 960}},
      // 3x + 4y = 11516 at both ends: a tenth inside; 11524: a tenth outside.
      {"a tenth inside the slanting edge", {3072, 575, 2304, 1151}, WallStretch{3072, 575, 2304, 1151}},
      {"a tenth outside the slanting edge", {3072, 577, 2304, 1153}, std::nullopt},
      {"on A-B's line beyond the room", {4800, 0, 5760, 0}, std::nullopt},
      {"on the slanting edge's line beyond C", {-768, 3456, -1536, 4032}, std::nullopt},
      {"meeting B along A-B's line", {3840, 0, 4800, 0}, std::nullopt},
      {"meeting B from outside", {3840, 0, 4800, 960}, std::nullopt},
      {"meeting C along the slanting edge's line", {0, 2880, -768, 3456}, std::nullopt},
      {"through C from outside to outside", {-960, 2880, 960, 2880}, std::nullopt},
      {"from outside across A-B into the room", {960, -960, 960, 960}, std::nullopt},
      {"crossing the room", {-960, 960, 3840, 960}, std::nullopt},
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

}  // namespace
}  // namespace common
