// A wall's top under roofs of two heights: where a lower roof begins along the wall (a wing whose
// roof starts at the main eaves line, a bay's side wall passing under the main eaves), the wall
// steps down with it instead of running straight from its one end to the other; a board of the
// roof is no roof a wall runs up to; a wall right under the eaves running along it reaches the
// roof's edge. On small faces made in code, and on houses drawn every way a newcomer draws them,
// moved and turned: one elevation, the wing's ridge from where its roof begins.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plan/elevation/elevation_work.h"
#include "tests/fixtures/roof_corner_houses.h"
#include "tests/plan/elevation/face_fixture.h"
#include "tests/plan/elevation/floor_fixture.h"
#include "tests/plan/elevation/house_faces.h"

namespace elevation_test {
namespace {

// ---------------------------------------------------------------------------------------------
// The wall surfaces of face 1, the storey's top at 3200 (FloorTest), a wall from x 1000 to 3000
// at depth 5000.

class SteppedTopTest : public FloorTest {
 protected:
  // A roof surface through the corners (x, depth, level); the roof search reaches it.
  int Roof(const Pts& corners) {
    const int p = AddOutline(G, corners, 0);
    G.RoofSearchEnd = static_cast<int16_t>(p);
    return p;
  }
  // The wall (x1, x2 at depth 5000) drawn as the element `plan` (its ends in either order) and
  // its surfaces: each one's x range and the tops at its two ends.
  std::vector<std::array<int, 4>> Surfaces(std::array<int, 4> plan) {
    const int first = G.F.SurfaceCount;
    G.FrontWallCount = 1;
    Take(Element(plan, 1));
    G.StoreFrontWall(1);
    G.BuildWallSurfaces();
    std::vector<std::array<int, 4>> out;
    for (int p = first; p < G.F.SurfaceCount; ++p)
      out.push_back({G.F.Outlines(1, p, 1), G.F.Outlines(1, p, 2), G.F.Outlines(3, p, 1),
                     G.F.Outlines(3, p, 2)});
    return out;
  }
};

// A flat roof at 3000 over the face from x -5000 to 2000 and a lower one at 3500 from x 2000 on
// (both within a module of the storey's top, 3200): the wall's end under the higher one tops at
// 3030, its end under the lower one at 3530. A straight top would stand at 3280 over x 2000,
// 250 above the lower roof's 3530 beside it: the top steps at x 2000. Drawn from either end, the
// same two surfaces; and the higher roof over the right part instead, mirrored.
TEST_F(SteppedTopTest, AWallStepsDownWhereALowerRoofBeginsAlongIt) {
  Roof({{-5000, 0, 3000}, {2000, 0, 3000}, {2000, 20000, 3000}, {-5000, 20000, 3000}});
  Roof({{2000, 0, 3500}, {15000, 0, 3500}, {15000, 20000, 3500}, {2000, 20000, 3500}});
  const std::vector<std::array<int, 4>> stepped{{1000, 2000, 3030, 3030},
                                                {2000, 3000, 3530, 3530}};
  EXPECT_EQ(Surfaces({1000, 6000, 3000, 6000}), stepped);
  EXPECT_EQ(Surfaces({3000, 6000, 1000, 6000}), stepped);
  G.F = plan::FaceWork();
  Roof({{-5000, 0, 3500}, {2000, 0, 3500}, {2000, 20000, 3500}, {-5000, 20000, 3500}});
  Roof({{2000, 0, 3000}, {15000, 0, 3000}, {15000, 20000, 3000}, {2000, 20000, 3000}});
  EXPECT_EQ(Surfaces({1000, 6000, 3000, 6000}),
            (std::vector<std::array<int, 4>>{{1000, 2000, 3530, 3530}, {2000, 3000, 3030, 3030}}));
}

// Where the roof over the wall only bends (a ridge over a gable wall: 3200 at x 1000 rising to
// 3000 over x 2000 and falling to 3200 at x 3000) or the straight top stands under the roof all
// along, the wall keeps one surface, straight from end to end.
TEST_F(SteppedTopTest, UnderABendingRoofTheWallKeepsOneStraightTop) {
  Roof({{-5000, 0, 4400}, {2000, 0, 3000}, {2000, 20000, 3000}, {-5000, 20000, 4400}});
  Roof({{2000, 0, 3000}, {9000, 0, 4400}, {9000, 20000, 4400}, {2000, 20000, 3000}});
  EXPECT_EQ(Surfaces({1000, 6000, 3000, 6000}),
            (std::vector<std::array<int, 4>>{{1000, 3000, 3230, 3230}}));
}

// An upright surface among the roof's outlines over the wall's line (a board along an eaves,
// seen edge-on from above: in plan the line it stands on) is no roof: the wall tops at the
// roof's 3030 at both ends, drawn from either end and with the board over the whole wall or over
// either end only. (Taken as a roof it gave the wall's first end the storey's top, 3200 + 30,
// and the top sloped from there to the roof's.)
TEST_F(SteppedTopTest, ABoardOverAWallsLineIsNoRoof) {
  for (const auto& [from, to] : {std::pair<int, int>{-5000, 15000}, std::pair<int, int>{0, 1500},
                                 std::pair<int, int>{2500, 4000}}) {
    G.F = plan::FaceWork();
    Roof({{-5000, 0, 3000}, {15000, 0, 3000}, {15000, 20000, 3000}, {-5000, 20000, 3000}});
    Roof({{from, 5000, 2900}, {to, 5000, 2900}, {to, 5000, 2940}, {from, 5000, 2940}});
    for (const auto& plan : {std::array<int, 4>{1000, 6000, 3000, 6000},
                             std::array<int, 4>{3000, 6000, 1000, 6000}}) {
      SCOPED_TRACE(std::to_string(from) + " from " + std::to_string(plan[0]));
      EXPECT_EQ(Surfaces(plan), (std::vector<std::array<int, 4>>{{1000, 3000, 3030, 3030}}));
    }
  }
}

// A wall standing right under a roof's eaves (the outline's edge running along the wall's line,
// depth 5000) has no overhang in front of the gap under the roof: it runs up to the roof's edge,
// 3000. Under the roof's inside it stays 30 below, 3030.
TEST_F(SteppedTopTest, AWallUnderTheEavesRunningAlongItReachesTheRoofsEdge) {
  Roof({{-5000, 5000, 3000}, {15000, 5000, 3000}, {15000, 20000, 3000}, {-5000, 20000, 3000}});
  EXPECT_EQ(Surfaces({1000, 6000, 3000, 6000}),
            (std::vector<std::array<int, 4>>{{1000, 3000, 3000, 3000}}));
  G.F = plan::FaceWork();
  Roof({{-5000, 4000, 3000}, {15000, 4000, 3000}, {15000, 20000, 3000}, {-5000, 20000, 3000}});
  EXPECT_EQ(Surfaces({1000, 6000, 3000, 6000}),
            (std::vector<std::array<int, 4>>{{1000, 3000, 3030, 3030}}));
}

// ---------------------------------------------------------------------------------------------
// Houses drawn every way.

using FourFaces = std::array<std::vector<joined_lines::Segment>, 4>;

class SteppedWallHouseTest : public HouseFacesTest {
 protected:
  // The house drawn every way a newcomer draws its walls and listed every way, then the last
  // drawing moved left of and above the origin, moved right and down, and turned a quarter
  // (face f seen as face f + 1): every drawing shows the first one's faces. The first one's.
  FourFaces OneElevationEveryWay(const authored_houses::House& house);
};

FourFaces SteppedWallHouseTest::OneElevationEveryWay(const authored_houses::House& house) {
  const QString plain = QString::fromUtf8(house.description);
  FourFaces reference;
  const auto check = [&](const FourFaces& faces, const std::string& what, int turns) {
    for (int f = 0; f < 4; ++f) {
      SCOPED_TRACE(f + 1);
      const auto& face = faces[size_t((f + turns) % 4)];
      EXPECT_GT(face.size(), 20u);
      for (const auto& d :
           joined_lines::Differences(reference[size_t(f)], face, 3, "first", what.c_str()))
        ADD_FAILURE() << d;
    }
  };
  const QString last = ForEveryDrawing(plain, [&](const std::string& what, const QString& drawn) {
    const FourFaces faces = Faces(drawn);
    if (reference[0].empty()) {
      reference = faces;
      Shoot(faces, QString::fromUtf8(house.name));
    } else {
      check(faces, what, 0);
    }
  });
  for (const auto& [right, down] : {std::pair<int, int>{-6, -5}, std::pair<int, int>{7, 5}}) {
    SCOPED_TRACE("moved " + std::to_string(right) + ", " + std::to_string(down));
    check(Faces(authored_houses::Moved(last, right, down)), "moved", 0);
  }
  SCOPED_TRACE("turned");
  check(Faces(authored_houses::Turned(last)), "turned", 1);
  return reference;
}

// The ground floor's base line (500 mm up: 6150 - 500 x 960 / 1820): its stretch across a face,
// from the house's first corner to its last.
std::pair<double, double> BaseLine(const std::vector<joined_lines::Segment>& face) {
  for (const auto& line : joined_lines::Join(face, 3))
    if (line.angle < 1e-3 && std::fabs(line.offset - 5886) < 1 && line.stretches.size() == 1)
      return line.stretches.front();
  return {0, 0};
}

// The level lines across a face that reach `end` (within 15), as stretches, topmost first.
std::vector<std::pair<double, double>> LevelLinesReaching(
    const std::vector<joined_lines::Segment>& face, double end) {
  std::vector<std::pair<double, std::pair<double, double>>> found;
  for (const auto& line : joined_lines::Join(face, 3)) {
    if (line.angle > 1e-3) continue;
    for (const auto& s : line.stretches)
      if (s.second - s.first > 1000 &&
          (std::fabs(s.first - end) <= 15 || std::fabs(s.second - end) <= 15))
        found.push_back({line.offset, s});
  }
  std::sort(found.begin(), found.end());
  std::vector<std::pair<double, double>> out;
  for (const auto& f : found) out.push_back(f.second);
  return out;
}

// The L whose wing roof starts at the main south eaves line y 312, its wing's side walls one line
// each, and the same L with a bay on the wing's west wall. Seen from the west (face 2: across the
// face x' = y) and from the east (face 4: x' = 7500 - y), the wing's ridge and its cap lines, the
// three topmost level lines reaching the wing's far verge (y 552), run from where its roof
// begins, the main eaves line (y 312), to that verge: 2400 tenths, placed by the base line, which
// runs from the house's north wall (y 0) to the wing's south wall (y 528). Without the bay, the
// wing's tile lines between them all run the whole slope. (Drawn as one line, the wing's side
// walls stood straight from the main block's roof to the wing's and hid 450 tenths of the ridge
// and the tiles beside the main block.)
TEST_F(SteppedWallHouseTest, TheWingsRidgeRunsFromWhereItsRoofBeginsEveryWayTheLIsDrawn) {
  for (const authored_houses::House* house :
       {&roof_corner_houses::kWingUnderEavesLine, &roof_corner_houses::kWingUnderEavesLineBay}) {
    SCOPED_TRACE(house->name);
    const FourFaces faces = OneElevationEveryWay(*house);
    for (const int f : {2, 4}) {
      SCOPED_TRACE(f);
      const auto& face = faces[size_t(f - 1)];
      const auto [left, right] = BaseLine(face);
      ASSERT_NEAR(right - left, 5280, 1);
      // Where y lies across the face: from the west y 0 is on the left, from the east y 528.
      const auto across = [&, left = left](double y) {
        return f == 2 ? left + 10 * y : left + 10 * (528 - y);
      };
      const auto ridge = LevelLinesReaching(face, across(552));
      ASSERT_GE(ridge.size(), 3u);
      for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(std::min(ridge[k].first, ridge[k].second), std::min(across(312), across(552)),
                    15);
        EXPECT_NEAR(std::max(ridge[k].first, ridge[k].second), std::max(across(312), across(552)),
                    15);
      }
      if (house != &roof_corner_houses::kWingUnderEavesLine) continue;
      // The tile lines: plumb lines between the wing's verges, above its walls' tops.
      std::set<std::pair<int, int>> tiles;
      for (const auto& line : joined_lines::Join(face, 3)) {
        if (std::fabs(line.angle - joined_lines::kPi / 2) > 1e-3) continue;
        const double x = -line.offset;
        if (x <= std::min(across(312), across(552)) + 60 ||
            x >= std::max(across(312), across(552)) - 60)
          continue;
        for (const auto& [top, foot] : line.stretches)
          if (foot < 5000) tiles.insert({int(std::lround(top)), int(std::lround(foot))});
      }
      EXPECT_EQ(tiles.size(), 1u) << tiles.begin()->first << ".." << tiles.begin()->second << ", "
                                  << tiles.rbegin()->first << ".." << tiles.rbegin()->second;
    }
  }
}

// The gable box with a bay under a lean-to (authored_houses::kGableBoxBay): the bay's front wall
// (y 240) stands right under the main roof's south eaves, at 4304 + 0.4 x 480 = 4496 (girder
// 3000, 910 mm out). It runs up to that edge, so every tile line of the main south face runs
// down to the eaves, over the bay as beside it, however the walls are drawn and listed. (The
// eaves' board, an upright surface, gave the wall's first end the storey's top: the wall's top
// sloped from there to the eaves, and each piece of it drawn in pieces sloped on its own.)
TEST_F(SteppedWallHouseTest, TheGableBoxWithABayShowsOneElevationEveryWay) {
  const FourFaces faces = OneElevationEveryWay(authored_houses::kGableBoxBay);
  // The tile lines: plumb lines from the ridge down.
  // The main ridge at y 96, 0.4 x 960 over the wall line: 4304 - 384 = 3920.
  std::set<int> feet;
  int tiles = 0;
  for (const auto& l : faces[0])
    if (l.x1 == l.x2 && std::min(l.y1, l.y2) == 3920) ++tiles, feet.insert(int(std::max(l.y1, l.y2)));
  EXPECT_GT(tiles, 20);
  EXPECT_EQ(feet, std::set<int>{4496});
}

}  // namespace
}  // namespace elevation_test
