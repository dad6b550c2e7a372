// A floor's walls at their openings: the runs between joints and what stands in them, and the
// walls taken in pieces up to each opening or whole, the same however the walls were drawn.
#include "common/plan_geometry/wall_runs.h"
#include "common/plan_geometry/inner_shoji.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace common {
namespace {

struct Item {
  int16_t word, x1, y1, x2, y2, f6 = 0, f7 = 0, f8 = 0;
};

// A wall with its ends as an unordered pair, for comparing walls however they run.
using Segment = std::tuple<int, int, int, int>;
Segment Unordered(int x1, int y1, int x2, int y2) {
  return std::tie(x1, y1) <= std::tie(x2, y2) ? Segment{x1, y1, x2, y2} : Segment{x2, y2, x1, y1};
}

constexpr int kFloor = 1;

// A plan of one floor holding the items in the order given, with rooms as (code, x1, y1, x2, y2).
struct Plan {
  PlanTables T;
  explicit Plan(const std::vector<Item>& items, const std::vector<std::array<int16_t, 5>>& rooms = {}) {
    int i = 1;
    for (const Item& it : items) {
      const int16_t f[] = {it.x1, it.y1, it.x2, it.y2, it.word, it.f6, it.f7, it.f8, 0};
      for (int k = 0; k < 9; ++k) T.PlanElements(k + 1, kFloor, i) = f[k];
      ++i;
    }
    T.PlanElementCount(1, kFloor) = static_cast<int16_t>(i);
    int r = 1;
    for (const auto& room : rooms) {
      T.PlanRooms(5, kFloor, r) = room[0];
      for (int k = 0; k < 4; ++k) T.PlanRooms(k + 1, kFloor, r) = room[size_t(k) + 1];
      ++r;
    }
    T.PlanRoomCount(kFloor) = static_cast<int16_t>(r);
  }
  int Count() const { return T.PlanElementCount(1, kFloor); }
  std::vector<WallRun> Runs(WallOpenings list = WallOpenings::kFittings) const {
    return FloorWallRuns(T, T.PlanElements, kFloor, Count(), list);
  }
  // The walls left in the table after a rewrite, unordered, with their kind words.
  std::multiset<std::tuple<Segment, int16_t>> Walls(int count) const {
    std::multiset<std::tuple<Segment, int16_t>> walls;
    for (int i = 1; i < count; ++i) {
      const auto e = [&](int f) { return T.PlanElements(f, kFloor, i); };
      if (e(5) > 0 && e(5) % 100 == kWall) walls.insert({Unordered(e(1), e(2), e(3), e(4)), e(5)});
    }
    return walls;
  }
  std::multiset<std::tuple<Segment, int16_t>> InPieces(WallOpenings list = WallOpenings::kFittings) {
    return Walls(TakeWallsInPieces(T, T.PlanElements, kFloor, Count(), list));
  }
  // Every element after the openings are taken onto their walls' lines, with its kind word.
  std::multiset<std::tuple<Segment, int16_t>> OntoTheLines() {
    TakeOpeningsOntoWallLines(T, T.PlanElements, kFloor, Count());
    std::multiset<std::tuple<Segment, int16_t>> out;
    for (int i = 1; i < Count(); ++i) {
      const auto e = [&](int f) { return T.PlanElements(f, kFloor, i); };
      out.insert({Unordered(e(1), e(2), e(3), e(4)), e(5)});
    }
    return out;
  }
  std::multiset<std::tuple<Segment, int16_t>> Whole(WallOpenings list = WallOpenings::kFittings) {
    return Walls(TakeWallsWhole(T, T.PlanElements, kFloor, Count(), list));
  }
};

Item Wall(int x1, int y1, int x2, int y2) {
  return {kWall, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
}
Item Element(int word, int x1, int y1, int x2, int y2, int f6 = 0, int f7 = 0, int f8 = 0) {
  return {int16_t(word), int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), int16_t(f6), int16_t(f7), int16_t(f8)};
}
Item Column(int x, int y) { return Element(kColumn, x, y, x, y); }
Item Door(int x1, int y1, int x2, int y2) { return Element(kSlidingDoor, x1, y1, x2, y2, 2102, 1800, 2000); }

// Every way of listing: as given, reversed, and each wall drawn from its other end.
std::vector<std::vector<Item>> Listings(std::vector<Item> items) {
  std::vector<std::vector<Item>> out{items};
  std::reverse(items.begin(), items.end());
  out.push_back(items);
  for (Item& it : items)
    if (it.word % 100 == kWall) std::swap(it.x1, it.x2), std::swap(it.y1, it.y2);
  out.push_back(items);
  return out;
}

// The item turned a quarter about the origin: (x, y) to (-y, x).
Item Turned(Item it) {
  return {it.word, int16_t(-it.y1), it.x1, int16_t(-it.y2), it.x2, it.f6, it.f7, it.f8};
}
Segment Turned(const Segment& s) {
  const auto [x1, y1, x2, y2] = s;
  return Unordered(-y1, x1, -y2, x2);
}

// A box of two modules by one, (0, 0)-(1920, 960), posts at its corners, a sliding door in its
// south wall from 480 to 1440.
std::vector<Item> BoxWith(std::vector<Item> south) {
  std::vector<Item> items{Wall(0, 0, 1920, 0), Wall(1920, 0, 1920, 960), Wall(0, 960, 0, 0),
                          Column(0, 0), Column(1920, 0), Column(1920, 960), Column(0, 960),
                          Door(480, 960, 1440, 960)};
  items.insert(items.end(), south.begin(), south.end());
  return items;
}
const std::vector<std::vector<Item>> kSouthWallForms = {
    {Wall(0, 960, 1920, 960)},                                             // whole
    {Wall(0, 960, 480, 960), Wall(1440, 960, 1920, 960)},                  // in pieces up to it
    {Wall(0, 960, 480, 960), Wall(480, 960, 960, 960), Wall(960, 960, 1440, 960),
     Wall(1440, 960, 1920, 960)},                                          // module by module
    {Wall(1920, 960, 960, 960), Wall(960, 960, 0, 960)},                   // whole in two clicks
};

TEST(WallRuns, AWallUnderItsDoorIsOneRunWithTheDoorInItHoweverDrawn) {
  for (const auto& form : kSouthWallForms)
    for (const auto& listing : Listings(BoxWith(form))) {
      const Plan plan(listing);
      const std::vector<WallRun> runs = plan.Runs();
      ASSERT_EQ(runs.size(), 4u);
      const auto south = std::find_if(runs.begin(), runs.end(), [](const WallRun& r) {
        return r.y1 == 960 && r.y2 == 960;
      });
      ASSERT_NE(south, runs.end());
      EXPECT_EQ(Unordered(south->x1, south->y1, south->x2, south->y2), Unordered(0, 960, 1920, 960));
      EXPECT_TRUE(south->jointAtStart && south->jointAtEnd);
      ASSERT_EQ(south->openings.size(), 1u);
      const RunOpening& door = south->openings[0];
      // Measured from the run's first end, whichever way its first wall runs: the door stands
      // in the middle, 480 from either end.
      EXPECT_DOUBLE_EQ(door.from, 480);
      EXPECT_DOUBLE_EQ(door.to, 1440);
    }
}

TEST(WallRuns, WallsTakenInPiecesOrWholeAreTheSameForEveryFormAndListingAndTurn) {
  const std::multiset<std::tuple<Segment, int16_t>> pieces{
      {Unordered(0, 0, 1920, 0), kWall},     {Unordered(1920, 0, 1920, 960), kWall},
      {Unordered(0, 960, 0, 0), kWall},      {Unordered(0, 960, 480, 960), kWall},
      {Unordered(1440, 960, 1920, 960), kWall}};
  const std::multiset<std::tuple<Segment, int16_t>> whole{
      {Unordered(0, 0, 1920, 0), kWall}, {Unordered(1920, 0, 1920, 960), kWall},
      {Unordered(0, 960, 0, 0), kWall}, {Unordered(0, 960, 1920, 960), kWall}};
  const auto turned = [](const std::multiset<std::tuple<Segment, int16_t>>& walls) {
    std::multiset<std::tuple<Segment, int16_t>> out;
    for (const auto& [s, word] : walls) out.insert({Turned(s), word});
    return out;
  };
  for (const auto& form : kSouthWallForms)
    for (auto listing : Listings(BoxWith(form))) {
      EXPECT_EQ(Plan(listing).InPieces(), pieces);
      EXPECT_EQ(Plan(listing).Whole(), whole);
      for (Item& it : listing) it = Turned(it);
      EXPECT_EQ(Plan(listing).InPieces(), turned(pieces));
      EXPECT_EQ(Plan(listing).Whole(), turned(whole));
    }
}

// A line cut at its joints the same however it was drawn: whole between its joints, in pieces up
// to its door, module by module, each piece drawn either way, listed forwards, backwards and
// shuffled, moved about the canvas and turned; each piece taken in pieces keeps the way the wall
// under it was drawn (a view reads a wall's faces from its first end).
TEST(WallRuns, ALineIsCutAtTheSamePlacesHoweverItWasDrawnListedMovedAndTurned) {
  struct Case {
    const char* what;
    std::vector<Item> frame;  // what meets the line: its ends' walls, the T, the door
    std::vector<std::vector<Item>> forms;  // the line's walls, each form of drawing it
    std::vector<Segment> runs;  // the line's runs, by hand
    std::vector<Segment> pieces;  // the line's walls in pieces up to the door
    std::vector<Segment> whole;  // the line's walls taken whole
  };
  // A box (0, 0)-(1920, 960) whose south wall y 960 is met by a wall at a T at x 1440, a door in
  // it from 480 to 960: runs 0-1440 (with the door) and 1440-1920.
  const std::vector<Item> box{Wall(0, 0, 1920, 0), Wall(1920, 0, 1920, 960), Wall(0, 960, 0, 0),
                              Wall(1440, 960, 1440, 1920), Door(480, 960, 960, 960)};
  // A wall at a slope of one in three from (0, 0) to (2880, 960) met at (1500, 500) by a wall
  // from below; drawn in two, the piece beyond the T clicked a tenth short of it (1499, 500),
  // within the rounding of the slanting line: the end lying on the line stands for both.
  const std::vector<Item> slant{Wall(1500, 500, 1500, 1500), Wall(0, 0, 0, 960), Wall(2880, 960, 2880, 0)};
  const std::vector<Case> cases{
      {"a box's wall met at a T",
       box,
       {{Wall(1440, 960, 0, 960), Wall(1440, 960, 1920, 960)},  // whole from the T both ways
        {Wall(0, 960, 1440, 960), Wall(1440, 960, 1920, 960)},  // whole, rightwards
        {Wall(0, 960, 480, 960), Wall(1440, 960, 960, 960), Wall(1920, 960, 1440, 960)},  // in pieces
        {Wall(0, 960, 480, 960), Wall(960, 960, 480, 960), Wall(960, 960, 1440, 960),
         Wall(1920, 960, 1440, 960)}},  // module by module, some drawn backwards
       {Unordered(0, 960, 1440, 960), Unordered(1440, 960, 1920, 960)},
       {Unordered(0, 960, 480, 960), Unordered(960, 960, 1440, 960), Unordered(1440, 960, 1920, 960)},
       {Unordered(0, 960, 1440, 960), Unordered(1440, 960, 1920, 960)}},
      {"a slanting wall met at a T",
       slant,
       {{Wall(0, 0, 1500, 500), Wall(1499, 500, 2880, 960)},
        {Wall(0, 0, 1500, 500), Wall(2880, 960, 1499, 500)},
        {Wall(1500, 500, 0, 0), Wall(2880, 960, 1499, 500)}},
       {Unordered(0, 0, 1500, 500), Unordered(1500, 500, 2880, 960)},
       {Unordered(0, 0, 1500, 500), Unordered(1500, 500, 2880, 960)},
       {Unordered(0, 0, 1500, 500), Unordered(1500, 500, 2880, 960)}},
  };
  using Walls = std::multiset<std::tuple<Segment, int16_t>>;
  // Moved by (dx, dy), then turned a quarter `turns` times.
  const auto placed = [](Item it, int dx, int dy, int turns) {
    it.x1 = int16_t(it.x1 + dx), it.y1 = int16_t(it.y1 + dy), it.x2 = int16_t(it.x2 + dx), it.y2 = int16_t(it.y2 + dy);
    for (int t = 0; t < turns; ++t) it = Turned(it);
    return it;
  };
  const auto placedSegment = [&](const Segment& s, int dx, int dy, int turns) {
    const auto [x1, y1, x2, y2] = s;
    const Item it = placed(Wall(x1, y1, x2, y2), dx, dy, turns);
    return Unordered(it.x1, it.y1, it.x2, it.y2);
  };
  for (const Case& c : cases)
    for (size_t f = 0; f < c.forms.size(); ++f)
      for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{-6000, 4000}})
        for (int turns = 0; turns < 4; ++turns) {
          std::vector<Item> drawn = c.forms[f];
          drawn.insert(drawn.end(), c.frame.begin(), c.frame.end());
          for (Item& it : drawn) it = placed(it, dx, dy, turns);
          std::vector<std::vector<Item>> listings{drawn, {drawn.rbegin(), drawn.rend()}};
          std::vector<Item> shuffled = drawn;
          std::mt19937 random(7);
          std::shuffle(shuffled.begin(), shuffled.end(), random);
          listings.push_back(shuffled);
          std::set<Segment> lineRuns, linePieces, lineWhole;
          for (const Segment& s : c.runs) lineRuns.insert(placedSegment(s, dx, dy, turns));
          for (const Segment& s : c.pieces) linePieces.insert(placedSegment(s, dx, dy, turns));
          for (const Segment& s : c.whole) lineWhole.insert(placedSegment(s, dx, dy, turns));
          // The frame's own walls, placed, taken out of what is compared.
          std::set<Segment> frame;
          for (const Item& it : c.frame)
            if (it.word == kWall) {
              const Item p = placed(it, dx, dy, turns);
              frame.insert(Unordered(p.x1, p.y1, p.x2, p.y2));
            }
          const auto line = [&](const Walls& walls) {
            std::set<Segment> out;
            for (const auto& [s, word] : walls)
              if (frame.count(s) == 0) out.insert(s);
            return out;
          };
          for (size_t l = 0; l < listings.size(); ++l) {
            const std::string where = std::string(c.what) + ", form " + std::to_string(f) + ", moved " +
                                      std::to_string(dx) + "," + std::to_string(dy) + ", turned " +
                                      std::to_string(turns) + ", listing " + std::to_string(l);
            const std::vector<Item>& items = listings[l];
            std::set<Segment> runs;
            for (const WallRun& r : Plan(items).Runs()) {
              const Segment s = Unordered(r.x1, r.y1, r.x2, r.y2);
              if (frame.count(s) == 0) runs.insert(s);
            }
            EXPECT_EQ(runs, lineRuns) << where;
            Plan inPieces(items);
            const int count = TakeWallsInPieces(inPieces.T, inPieces.T.PlanElements, kFloor, inPieces.Count(),
                                                WallOpenings::kFittings);
            EXPECT_EQ(line(inPieces.Walls(count)), linePieces) << where;
            EXPECT_EQ(line(Plan(items).Whole()), lineWhole) << where;
            // Each piece runs the way the wall drawn over its middle ran.
            for (int i = 1; i < count; ++i) {
              const auto field = [&](int k) { return inPieces.T.PlanElements(k, kFloor, i); };
              const auto e = [&](int k) { return double(field(k)); };
              if (field(5) != kWall || frame.count(Unordered(field(1), field(2), field(3), field(4))) != 0) continue;
              const double mx = (e(1) + e(3)) / 2, my = (e(2) + e(4)) / 2;
              const auto under = std::find_if(items.begin(), items.end(), [&](const Item& w) {
                if (w.word != kWall) return false;
                const double wx = w.x2 - w.x1, wy = w.y2 - w.y1, len = std::hypot(wx, wy);
                const double along = ((mx - w.x1) * wx + (my - w.y1) * wy) / len;
                return std::fabs(((my - w.y1) * wx - (mx - w.x1) * wy) / len) < 2 && along > 0 && along < len;
              });
              ASSERT_NE(under, items.end()) << where;
              EXPECT_GT((e(3) - e(1)) * (under->x2 - under->x1) + (e(4) - e(2)) * (under->y2 - under->y1), 0)
                  << where << ": the piece at item " << i;
            }
          }
        }
}

TEST(WallRuns, TheRewriteKeepsTheFirstWallsPlaceAndEveryOtherElement) {
  // Module by module: the first piece in the place of the run's first wall, the second after
  // the floor's last item, the other pieces deleted; the door and the columns as they were.
  Plan plan(BoxWith(kSouthWallForms[2]));
  const int before = plan.Count();  // 13: items 1-12
  const int count = TakeWallsInPieces(plan.T, plan.T.PlanElements, kFloor, before, WallOpenings::kFittings);
  EXPECT_EQ(count, before + 1);
  const auto at = [&](int i) {
    const auto e = [&](int f) { return plan.T.PlanElements(f, kFloor, i); };
    return std::tuple{e(1), e(2), e(3), e(4), e(5)};
  };
  using P = std::tuple<int16_t, int16_t, int16_t, int16_t, int16_t>;
  EXPECT_EQ(at(9), (P{0, 960, 480, 960, kWall}));
  EXPECT_EQ(at(10), (P{480, 960, 960, 960, 0}));
  EXPECT_EQ(at(11), (P{960, 960, 1440, 960, 0}));
  EXPECT_EQ(at(12), (P{1440, 960, 1920, 960, 0}));
  EXPECT_EQ(at(13), (P{1440, 960, 1920, 960, kWall}));
  EXPECT_EQ(at(8), (P{480, 960, 1440, 960, kSlidingDoor}));
  EXPECT_EQ(plan.T.PlanElements(6, kFloor, 8), 2102);
  EXPECT_EQ(at(4), (P{0, 0, 0, 0, kColumn}));
}

TEST(WallRuns, ARunEndsWhereSomethingOutOfItsLineMeetsItAndNowhereElse) {
  struct Case {
    const char* what;
    std::vector<Item> items;
    size_t runs;  // along y = 0
  } cases[] = {
      {"two clicks end to end, nothing at the joint", {Wall(0, 0, 960, 0), Wall(960, 0, 1920, 0)}, 1},
      {"a T at the joint", {Wall(0, 0, 960, 0), Wall(960, 0, 1920, 0), Wall(960, 0, 960, 960)}, 2},
      {"a T drawn from below, ending at the joint", {Wall(960, 0, 1920, 0), Wall(0, 0, 960, 0), Wall(960, -960, 960, 0)}, 2},
      {"a column at the joint", {Wall(0, 0, 960, 0), Wall(960, 0, 1920, 0), Column(960, 0)}, 2},
      {"a wall crossing at the joint", {Wall(0, 0, 960, 0), Wall(960, 0, 1920, 0), Wall(960, -480, 960, 480)}, 2},
      {"a door turning away at the joint", {Wall(0, 0, 960, 0), Wall(960, 0, 1920, 0), Door(960, 0, 960, 480)}, 2},
      {"a wall in line lying over the joint", {Wall(0, 0, 960, 0), Wall(960, 0, 1920, 0), Wall(480, 0, 1440, 0)}, 1},
      // A hanging or waist wall stops short of the ceiling or the floor: the wall it meets from out
      // of its line stands on behind its end, from floor to ceiling.
      {"a 垂壁 at a T at the joint", {Wall(0, 0, 960, 0), Wall(960, 0, 1920, 0), Element(kHangingWall, 960, 0, 960, 960)}, 1},
      {"a 腰壁 crossing at the joint", {Wall(960, 0, 0, 0), Wall(960, 0, 1920, 0), Element(kWaistWall, 960, 480, 960, -480)}, 1},
      {"a 垂壁 at a T with a wall beyond", {Wall(0, 0, 960, 0), Wall(960, 0, 1920, 0), Element(kHangingWall, 960, 0, 960, 960), Wall(960, 0, 960, -960)}, 2},
      {"a T into a wall drawn whole: the save cuts the wall there", {Wall(0, 0, 1920, 0), Wall(960, 0, 960, 960)}, 1},
      // A door on a T's stem clicked 2 tenths off straight, its end beside the T: it meets the
      // top where it would drawn straight, at the T. The top cut at the T, or 2 tenths beside it
      // (where the save cuts the top drawn whole, at the door's end, the first of the two), is
      // parted at the T: the same top however it was cut.
      {"a door off straight ending beside a joint at a T", {Wall(0, 0, 960, 0), Wall(960, 0, 1920, 0), Wall(960, 0, 960, 960), Door(960, 480, 958, 0)}, 2},
      {"a door off straight ending at a cut beside a T", {Wall(0, 0, 958, 0), Wall(958, 0, 1920, 0), Wall(960, 0, 960, 960), Door(960, 480, 958, 0)}, 2},
      {"a cut 2 tenths beside a T", {Wall(0, 0, 962, 0), Wall(962, 0, 1920, 0), Wall(960, 0, 960, 960)}, 2},
      {"a gap of a tenth", {Wall(0, 0, 960, 0), Wall(961, 0, 1920, 0)}, 2},
      {"a bend of two tenths", {Wall(0, 0, 960, 0), Wall(960, 0, 1920, 2)}, 2},
  };
  for (const Case& c : cases) {
    const std::vector<WallRun> runs = Plan(c.items).Runs();
    EXPECT_EQ(std::count_if(runs.begin(), runs.end(), [](const WallRun& r) { return r.y1 == 0 && r.x1 != r.x2; }),
              long(c.runs))
        << c.what;
  }
}

// A wall met by a partition at a T at x 960 with a post 2 tenths beside the T (two posts a few
// tenths apart, which the save merges into the one at 958): drawn whole the save cuts the wall at
// the post, the first of the two places, and leaves the T uncut; drawn in pieces or module by
// module it is cut at the T and the post is left standing 2 tenths off its joint. A member ending
// less than kJointNear short of where something out of the line meets it ends at that joint, so
// each form is parted at the T alone: runs (0, 0)-(960, 0) and (960, 0)-(1920, 0), a column at
// the T's side. A cut farther off than kJointNear is a joint only where something meets it.
TEST(WallRuns, AWallCutAFewTenthsBesideAJointIsPartedAtTheJoint) {
  const std::vector<Item> frame{Wall(0, 0, 0, 960), Wall(1920, 0, 1920, 960), Wall(960, 0, 960, 960),
                                Column(958, 0)};
  struct Case {
    const char* what;
    std::vector<Item> line;
    std::vector<Segment> runs;  // along y = 0, by hand
  };
  const std::vector<Segment> atTheT{Unordered(0, 0, 960, 0), Unordered(960, 0, 1920, 0)};
  const std::vector<Case> cases{
      {"drawn whole, cut at the post by the save", {Wall(0, 0, 958, 0), Wall(958, 0, 1920, 0)}, atTheT},
      {"drawn in pieces at the T", {Wall(0, 0, 960, 0), Wall(960, 0, 1920, 0)}, atTheT},
      {"module by module", {Wall(0, 0, 480, 0), Wall(480, 0, 960, 0), Wall(960, 0, 1440, 0), Wall(1440, 0, 1920, 0)}, atTheT},
      {"cut 19 tenths past the T", {Wall(0, 0, 979, 0), Wall(979, 0, 1920, 0)}, atTheT},
      // 30 tenths short of the T, beyond the reach: the cut is only how the wall was clicked
      // (the save would cut the wall at the T as well, 30 tenths from its piece's end).
      {"cut 30 tenths short of the T", {Wall(0, 0, 930, 0), Wall(930, 0, 1920, 0)}, {Unordered(0, 0, 1920, 0)}},
  };
  for (const Case& c : cases)
    for (std::vector<Item> items : Listings([&] {
           std::vector<Item> all = frame;
           all.insert(all.end(), c.line.begin(), c.line.end());
           return all;
         }())) {
      SCOPED_TRACE(c.what);
      Plan plan(items);
      std::vector<Segment> runs;
      for (const WallRun& r : plan.Runs())
        if (r.y1 == 0 && r.y2 == 0) runs.push_back(Unordered(r.x1, r.y1, r.x2, r.y2));
      std::sort(runs.begin(), runs.end());
      EXPECT_EQ(runs, c.runs);
      // Taken in pieces, the wall is the runs themselves, nothing opening it.
      std::vector<Segment> walls;
      for (const auto& [segment, word] : plan.InPieces())
        if (std::get<1>(segment) == 0 && std::get<3>(segment) == 0) walls.push_back(segment);
      EXPECT_EQ(walls, c.runs);
    }
}

TEST(WallRuns, APartitionClickedInTwoAtATIsThePartitionClickedWhole) {
  // A box of two modules square cut in two by a partition at x 960, the box's walls cut at the
  // partition's ends as the save cuts them, no column at the T's.
  const std::vector<Item> box{Wall(0, 0, 960, 0),       Wall(960, 0, 1920, 0),   Wall(1920, 0, 1920, 1920),
                              Wall(0, 1920, 960, 1920), Wall(960, 1920, 1920, 1920), Wall(0, 0, 0, 1920)};
  std::vector<Item> whole = box, twoClicks = box;
  whole.push_back(Wall(960, 0, 960, 1920));
  twoClicks.push_back(Wall(960, 0, 960, 960));
  twoClicks.push_back(Wall(960, 960, 960, 1920));
  const auto expected = Plan(whole).InPieces();
  EXPECT_EQ(expected.count({Unordered(960, 0, 960, 1920), kWall}), 1u);
  EXPECT_EQ(expected.size(), 7u);
  for (const auto& listing : Listings(twoClicks)) {
    Plan plan(listing);
    const std::vector<WallRun> runs = plan.Runs();
    ASSERT_EQ(runs.size(), 7u);
    for (const WallRun& r : runs) EXPECT_TRUE(r.jointAtStart && r.jointAtEnd);
    EXPECT_EQ(plan.InPieces(), expected);
  }
}

TEST(WallRuns, WhatOpensAWallFollowsTheListAViewTakes) {
  struct Case {
    const char* what;
    int word;
    bool opens[4];  // kFittings, kFittingsAndPartWalls, kFootingOpenings, kWallAreaOpenings
  } cases[] = {
      {"sliding door", 2, {true, true, true, true}},
      {"swing door", 4, {true, true, true, true}},
      {"shutter", 7, {true, true, false, true}},
      {"folding door", 11, {true, true, true, false}},
      {"hanging wall", 8, {false, true, false, false}},
      {"waist wall", 18, {false, true, false, false}},
      {"column", 3, {false, false, false, false}},
      {"wall", 1, {false, false, false, false}},
  };
  const WallOpenings lists[] = {WallOpenings::kFittings, WallOpenings::kFittingsAndPartWalls,
                                WallOpenings::kFootingOpenings, WallOpenings::kWallAreaOpenings};
  for (const Case& c : cases)
    for (int l = 0; l < 4; ++l) {
      EXPECT_EQ(OpensWall(int16_t(c.word), kWall, lists[l]), c.opens[l]) << c.what << " list " << l;
      // Of a bay window, the same kinds open the bay's own walls and no wall of the house.
      EXPECT_EQ(OpensWall(int16_t(300 + c.word), 301, lists[l]), c.opens[l] && c.word != 18) << c.what;
      EXPECT_FALSE(OpensWall(int16_t(c.word), 301, lists[l])) << c.what;
    }
  // The bay's waist wall across its mouth opens the house wall for every view; the footings run on.
  for (int l = 0; l < 4; ++l) {
    EXPECT_EQ(OpensWall(318, kWall, lists[l]), lists[l] != WallOpenings::kFootingOpenings);
    EXPECT_FALSE(OpensWall(318, 301, lists[l]));
  }
}

// A hanging wall over a passage in the south wall: the wall is open under it for a view that
// takes part walls for openings, and one wall for the others, however it was drawn.
TEST(WallRuns, AHangingWallOpensTheWallOnlyForTheViewsThatTakeIt) {
  const Item hanging = Element(kHangingWall, 480, 960, 1440, 960);
  const std::vector<std::vector<Item>> forms = {
      {Wall(0, 960, 1920, 960), hanging},
      {Wall(0, 960, 480, 960), Wall(1440, 960, 1920, 960), hanging},
      {Wall(1920, 960, 1440, 960), hanging, Wall(1440, 960, 480, 960), Wall(480, 960, 0, 960)},
  };
  for (const auto& form : forms) {
    std::vector<Item> items{Wall(0, 0, 1920, 0), Wall(1920, 0, 1920, 960), Wall(0, 960, 0, 0)};
    items.insert(items.end(), form.begin(), form.end());
    const auto south = [](const std::multiset<std::tuple<Segment, int16_t>>& walls) {
      std::set<Segment> out;
      for (const auto& [s, word] : walls)
        if (std::get<1>(s) == 960 && std::get<3>(s) == 960) out.insert(s);
      return out;
    };
    EXPECT_EQ(south(Plan(items).InPieces(WallOpenings::kFittings)), (std::set<Segment>{Unordered(0, 960, 1920, 960)}));
    EXPECT_EQ(south(Plan(items).InPieces(WallOpenings::kWallAreaOpenings)),
              (std::set<Segment>{Unordered(0, 960, 1920, 960)}));
    EXPECT_EQ(south(Plan(items).InPieces(WallOpenings::kFittingsAndPartWalls)),
              (std::set<Segment>{Unordered(0, 960, 480, 960), Unordered(1440, 960, 1920, 960)}));
    EXPECT_EQ(south(Plan(items).Whole(WallOpenings::kFittingsAndPartWalls)),
              (std::set<Segment>{Unordered(0, 960, 1920, 960)}));
  }
}

// The bay of the west wall at x 6080: its front at x 5600 with a two-leaf sash from y -2250 to
// -1770, its waist wall across the mouth on the house wall, posts at the mouth's corners.
std::vector<Item> BayHouse(std::vector<Item> front) {
  std::vector<Item> items{Wall(6080, -3930, 6080, -2490), Wall(6080, -2490, 6080, -1530),
                          Wall(6080, -1530, 6080, -90), Element(318, 6080, -2490, 6080, -1530),
                          Element(301, 6080, -2490, 5600, -2490), Element(301, 5600, -1530, 6080, -1530),
                          Element(302, 5600, -2250, 5600, -1770, 6, 900, 1800),
                          Element(303, 6080, -2490, 6080, -2490), Element(303, 6080, -1530, 6080, -1530)};
  items.insert(items.end(), front.begin(), front.end());
  return items;
}

TEST(WallRuns, ABaysFrontStandsInPiecesAtItsOwnSashAndItsMouthIsOpen) {
  const std::vector<std::vector<Item>> fronts = {
      {Element(301, 5600, -2490, 5600, -1530)},
      {Element(301, 5600, -2490, 5600, -2250), Element(301, 5600, -1770, 5600, -1530)},
      {Element(301, 5600, -1530, 5600, -1770), Element(301, 5600, -1770, 5600, -2250),
       Element(301, 5600, -2250, 5600, -2490)},
  };
  for (const auto& front : fronts)
    for (const auto& listing : Listings(BayHouse(front))) {
      const auto walls = Plan(listing).InPieces();
      const std::multiset<std::tuple<Segment, int16_t>> expected{
          {Unordered(6080, -3930, 6080, -2490), kWall},
          {Unordered(6080, -1530, 6080, -90), kWall},
          {Unordered(6080, -2490, 5600, -2490), 301},
          {Unordered(5600, -1530, 6080, -1530), 301},
          {Unordered(5600, -2490, 5600, -2250), 301},
          {Unordered(5600, -1770, 5600, -1530), 301}};
      EXPECT_EQ(walls, expected);
      // The footings run on under the bay's waist wall.
      EXPECT_EQ(Plan(listing).InPieces(WallOpenings::kFootingOpenings).count({Unordered(6080, -2490, 6080, -1530), kWall}),
                1u);
    }
}

// The bay's walls as the rewrite leaves them with its front drawn whole under the sash: the house
// wall beside the mouth, the side walls, the front's pieces beside the sash.
const std::multiset<std::tuple<Segment, int16_t>> kBayWallsInPieces{
    {Unordered(6080, -3930, 6080, -2490), kWall}, {Unordered(6080, -1530, 6080, -90), kWall},
    {Unordered(6080, -2490, 5600, -2490), 301},   {Unordered(5600, -1530, 6080, -1530), 301},
    {Unordered(5600, -2490, 5600, -2250), 301},   {Unordered(5600, -1770, 5600, -1530), 301}};

// A bay wall clicked in two pieces meeting end to end, nothing else at the joint, is the wall
// clicked whole: one wall in the first piece's place, wherever the joint lies, whichever way each
// piece was clicked and listed, and turned a quarter. Taken each apart, as two bays' walls are,
// the pieces left a joint in the bay's side, which every view drew as a plumb line.
TEST(WallRuns, ABaysWallClickedInTwoIsTheWallClickedWhole) {
  const Item front = Element(301, 5600, -2490, 5600, -1530);
  struct Case {
    const char* what;
    Item whole;
    int jointX, jointY;
  } cases[] = {
      {"north side near the mouth", Element(301, 6080, -2490, 5600, -2490), 6000, -2490},
      {"north side in the middle", Element(301, 6080, -2490, 5600, -2490), 5840, -2490},
      {"north side near the front", Element(301, 6080, -2490, 5600, -2490), 5610, -2490},
      {"south side near the front", Element(301, 5600, -1530, 6080, -1530), 5680, -1530},
      {"front beside the sash", front, 5600, -2400},
      {"front under the sash", front, 5600, -2000},
  };
  const auto turned = [](const std::multiset<std::tuple<Segment, int16_t>>& walls) {
    std::multiset<std::tuple<Segment, int16_t>> out;
    for (const auto& [s, word] : walls) out.insert({Turned(s), word});
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The house with the wall whole, and with it in two pieces in its place.
    std::vector<Item> whole = BayHouse({front});
    std::vector<Item>::iterator at = std::find_if(whole.begin(), whole.end(), [&](const Item& it) {
      return it.x1 == c.whole.x1 && it.y1 == c.whole.y1 && it.x2 == c.whole.x2 &&
             it.y2 == c.whole.y2;
    });
    ASSERT_NE(at, whole.end());
    *at = c.whole;
    const Item a = Element(301, c.whole.x1, c.whole.y1, c.jointX, c.jointY);
    const Item b = Element(301, c.jointX, c.jointY, c.whole.x2, c.whole.y2);
    for (const bool secondFirst : {false, true}) {
      std::vector<Item> pieces = whole;
      const size_t place = size_t(std::distance(whole.begin(), at));
      pieces[place] = secondFirst ? b : a;
      pieces.insert(pieces.begin() + std::ptrdiff_t(place) + 1, secondFirst ? a : b);
      for (auto listing : Listings(pieces)) {
        Plan plan(listing);
        const int before = plan.Count();
        const int count =
            TakeWallsInPieces(plan.T, plan.T.PlanElements, kFloor, before, WallOpenings::kFittings);
        EXPECT_EQ(plan.Walls(count), kBayWallsInPieces);
        // The wall in its first piece's place, the other deleted: only the front's piece beyond
        // the sash goes to the table's end.
        EXPECT_EQ(count, before + 1);
        EXPECT_EQ(Plan(listing).Whole(), Plan(whole).Whole());
        for (Item& it : listing) it = Turned(it);
        EXPECT_EQ(Plan(listing).InPieces(), turned(kBayWallsInPieces));
      }
    }
  }
}

// Two bays side by side on the west wall sharing a side line at y -1530: bay A from -2490 to
// -1530, bay B from -1530 to -570, each with its sash in its front. Each bay's side drawn over
// the shared stretch stays its own (two walls there); drawn once between them, one; a side of
// either drawn in two pieces joins into its whole.
TEST(WallRuns, TwoBaysSharingASideKeepEachTheirOwnSide) {
  const Item shared = Element(301, 5600, -1530, 6080, -1530);
  const Item sharedBack = Element(301, 6080, -1530, 5600, -1530);
  const auto bays = [](std::vector<Item> sides, std::vector<Item> fronts) {
    std::vector<Item> items{Wall(6080, -3930, 6080, -90),
                            Element(318, 6080, -2490, 6080, -1530),
                            Element(318, 6080, -1530, 6080, -570),
                            Element(303, 6080, -2490, 6080, -2490),
                            Element(303, 6080, -1530, 6080, -1530),
                            Element(303, 6080, -570, 6080, -570),
                            Element(301, 6080, -2490, 5600, -2490),
                            Element(301, 5600, -570, 6080, -570),
                            Element(302, 5600, -2250, 5600, -1770, 6, 900, 1800),
                            Element(306, 5600, -1290, 5600, -810, 0, 900, 1800)};
    items.insert(items.end(), sides.begin(), sides.end());
    items.insert(items.end(), fronts.begin(), fronts.end());
    return items;
  };
  const std::vector<Item> fronts{Element(301, 5600, -2490, 5600, -1530),
                                 Element(301, 5600, -1530, 5600, -570)};
  const std::multiset<std::tuple<Segment, int16_t>> common{
      {Unordered(6080, -3930, 6080, -2490), kWall}, {Unordered(6080, -570, 6080, -90), kWall},
      {Unordered(6080, -2490, 5600, -2490), 301},   {Unordered(5600, -570, 6080, -570), 301},
      {Unordered(5600, -2490, 5600, -2250), 301},   {Unordered(5600, -1770, 5600, -1530), 301},
      {Unordered(5600, -1530, 5600, -1290), 301},   {Unordered(5600, -810, 5600, -570), 301}};
  struct Case {
    const char* what;
    std::vector<Item> sides;
    size_t sharedWalls;
  } cases[] = {
      {"once", {shared}, 1},
      {"twice, as each bay is clicked round", {shared, sharedBack}, 2},
      {"once in two",
       {Element(301, 5600, -1530, 5840, -1530), Element(301, 6080, -1530, 5840, -1530)},
       1},
      {"twice, one in two",
       {Element(301, 5600, -1530, 5700, -1530), sharedBack, Element(301, 5700, -1530, 6080, -1530)},
       2},
      {"twice, both in two at one joint",
       {Element(301, 5600, -1530, 5840, -1530), Element(301, 5840, -1530, 5600, -1530),
        Element(301, 6080, -1530, 5840, -1530), Element(301, 5840, -1530, 6080, -1530)},
       2},
  };
  for (const Case& c : cases)
    for (const auto& listing : Listings(bays(c.sides, fronts))) {
      SCOPED_TRACE(c.what);
      std::multiset<std::tuple<Segment, int16_t>> expected = common;
      for (size_t k = 0; k < c.sharedWalls; ++k)
        expected.insert({Unordered(5600, -1530, 6080, -1530), 301});
      Plan plan(listing);
      const int count = TakeWallsInPieces(plan.T, plan.T.PlanElements, kFloor, plan.Count(),
                                          WallOpenings::kFittings);
      EXPECT_EQ(plan.Walls(count), expected);
      // Every bay wall left finds heights along its bay, as the views ask.
      std::vector<int> rows;
      for (int e = 1; e < count; ++e) rows.push_back(e);
      const auto hasHeights = [&](int e) {
        return plan.T.PlanElements(7, kFloor, e) != 0 && plan.T.PlanElements(8, kFloor, e) != 0;
      };
      for (int e = 1; e < count; ++e) {
        if (plan.T.PlanElements(5, kFloor, e) != 301) continue;
        EXPECT_NE(BayHeightLender(plan.T.PlanElements, kFloor, rows, e, 40, hasHeights), 0)
            << "row " << e;
      }
    }

  // Bay B half as deep, its front at x 5840 meeting the shared line where B's side ends: A's side
  // runs on past that corner, and is taken once, in its pieces either side of it, not once in
  // each run.
  std::vector<Item> shallow = bays({shared, Element(301, 6080, -1530, 5840, -1530)},
                                   {fronts[0], Element(301, 5840, -1530, 5840, -570)});
  for (Item& it : shallow) {
    if (it.x1 == 5600 && it.y1 == -570) it.x1 = 5840;  // B's far side
    if (it.word == 306) it.x1 = it.x2 = 5840;          // B's fitting
  }
  for (const auto& listing : Listings(shallow)) {
    std::multiset<Segment> line;
    for (const auto& [s, word] : Plan(listing).InPieces())
      if (std::get<1>(s) == -1530 && std::get<3>(s) == -1530) line.insert(s);
    EXPECT_EQ(line, (std::multiset<Segment>{Unordered(5600, -1530, 5840, -1530),
                                            Unordered(5840, -1530, 6080, -1530),
                                            Unordered(5840, -1530, 6080, -1530)}));
  }
}

TEST(WallRuns, AnInnerShojiStandsInNoRunAndMeetsNoWall) {
  // A post-less corner window at the north-east corner of a room (0, 0)-(1920, 1920): a sash on
  // each wall from the corner, each with its inner shoji 40 inside, the walls drawn up to them.
  const std::vector<Item> items{
      Wall(0, 0, 960, 0), Wall(1920, 960, 1920, 1920), Wall(1920, 1920, 0, 1920), Wall(0, 1920, 0, 0),
      Element(kSlidingDoor, 960, 0, 1920, 0, 12102, 1800, 2000), Element(kSlidingDoor, 960, 40, 1920, 40, 22102, 0, 0),
      Element(kSlidingDoor, 1920, 0, 1920, 960, 22102, 1800, 2000), Element(kSlidingDoor, 1880, 0, 1880, 960, 12102, 0, 0)};
  const Plan plan(items, {{3, 0, 0, 1920, 1920}});
  const std::vector<WallRun> runs = plan.Runs();
  ASSERT_EQ(runs.size(), 4u);
  for (const WallRun& r : runs) {
    EXPECT_TRUE(r.jointAtStart && r.jointAtEnd);
    for (const int m : r.members) EXPECT_TRUE(m != 6 && m != 8) << "inner shoji " << m;
  }
  const auto north = std::find_if(runs.begin(), runs.end(), [](const WallRun& r) { return r.y1 == 0 && r.y2 == 0; });
  ASSERT_NE(north, runs.end());
  EXPECT_EQ(Unordered(north->x1, north->y1, north->x2, north->y2), Unordered(0, 0, 1920, 0));
  ASSERT_EQ(north->openings.size(), 1u);
  EXPECT_EQ(north->openings[0].element, 5);
}

TEST(WallRuns, OpeningsAloneBetweenTwoWallsStandForAWallAndACounterStandingFreeDoesNot) {
  // A partition of one sliding door from the north wall to the south wall, and a waist wall
  // standing free in the room.
  const std::vector<Item> items{Wall(0, 0, 1920, 0), Wall(0, 960, 1920, 960), Door(960, 0, 960, 960),
                                Element(kWaistWall, 240, 480, 720, 480)};
  Plan plan(items);
  const std::vector<WallRun> runs = plan.Runs(WallOpenings::kFittings);
  ASSERT_EQ(runs.size(), 4u);
  const auto of = [&](int element) {
    return *std::find_if(runs.begin(), runs.end(), [&](const WallRun& r) { return r.members.front() == element; });
  };
  EXPECT_TRUE(of(3).CarriesWall());
  EXPECT_TRUE(of(3).walls.empty());
  EXPECT_FALSE(of(4).CarriesWall());
  const auto whole = plan.Whole();
  EXPECT_EQ(whole.count({Unordered(960, 0, 960, 960), kWall}), 1u);
  EXPECT_EQ(whole.size(), 3u);
  EXPECT_EQ(Plan(items).InPieces().size(), 2u);
}

// Hanging and waist walls alone between two joints stand for no wall: a deck's parapets meeting
// the house's wall and each other, a 垂壁 across an open front between two wings' walls in its
// line. Taken whole for the wall area they leave no wall, listed and drawn either way; a fitting
// between the same joints stands for one.
TEST(WallRuns, PartWallsAloneBetweenJointsStandForNoWall) {
  const std::vector<Item> house{Wall(0, 0, 2880, 0), Wall(2880, 0, 2880, 1920), Wall(2880, 1920, 0, 1920),
                                Wall(0, 1920, 0, 0)};
  // Three parapets from the south wall round a deck, and the middle one alone, free.
  const std::vector<Item> parapets{Element(kWaistWall, 960, 1920, 960, 2880), Element(kWaistWall, 960, 2880, 1920, 2880),
                                   Element(kWaistWall, 1920, 2880, 1920, 1920)};
  // A U: wings 0..960 and 1920..2880 south of the house to y 2880, the open front between them.
  const std::vector<Item> wings{Wall(0, 1920, 0, 2880), Wall(0, 2880, 960, 2880), Wall(960, 2880, 960, 1920),
                                Wall(1920, 1920, 1920, 2880), Wall(1920, 2880, 2880, 2880),
                                Wall(2880, 2880, 2880, 1920)};
  const std::multiset<std::tuple<Segment, int16_t>> houseWalls = Plan(house).Whole(WallOpenings::kWallAreaOpenings);
  ASSERT_EQ(houseWalls.size(), 4u);
  std::multiset<std::tuple<Segment, int16_t>> uWalls = houseWalls;
  for (const Item& w : wings) uWalls.insert({Unordered(w.x1, w.y1, w.x2, w.y2), kWall});
  struct Case {
    const char* what;
    std::vector<Item> items;
    std::multiset<std::tuple<Segment, int16_t>> whole;
  };
  std::vector<Case> cases{{"three parapets", house, houseWalls}, {"the middle parapet", house, houseWalls}};
  cases[0].items.insert(cases[0].items.end(), parapets.begin(), parapets.end());
  cases[1].items.push_back(parapets[1]);
  for (const int kind : {kHangingWall, kWaistWall}) {
    std::vector<Item> u = house;
    u.insert(u.end(), wings.begin(), wings.end());
    u.push_back(Element(kind, 960, 2880, 1920, 2880));
    cases.push_back({kind == kHangingWall ? "a 垂壁 across the front" : "a 腰壁 across the front", u, uWalls});
  }
  // A sliding door across the front instead: a wall from one wing to the other.
  std::vector<Item> door = house;
  door.insert(door.end(), wings.begin(), wings.end());
  door.push_back(Door(960, 2880, 1920, 2880));
  std::multiset<std::tuple<Segment, int16_t>> closed = uWalls;
  closed.insert({Unordered(960, 2880, 1920, 2880), kWall});
  cases.push_back({"a sliding door across the front", door, closed});
  for (const Case& c : cases)
    for (std::vector<Item> listing : Listings(c.items)) {
      SCOPED_TRACE(c.what);
      for (Item& it : listing)
        if (it.word == kWaistWall || it.word == kHangingWall) std::swap(it.x1, it.x2), std::swap(it.y1, it.y2);
      const Plan plan(listing);
      for (const WallRun& r : plan.Runs(WallOpenings::kWallAreaOpenings)) {
        const bool partWalls = std::all_of(r.members.begin(), r.members.end(), [&](int m) {
          return IsPartWall(plan.T.PlanElements(5, kFloor, m));
        });
        EXPECT_EQ(r.partWallsOnly, partWalls);
        if (partWalls) {
          EXPECT_FALSE(r.CarriesWall());
        }
      }
      EXPECT_EQ(Plan(listing).Whole(WallOpenings::kWallAreaOpenings), c.whole);
    }
}

// A waist wall (a counter) over a wall from the house's corner to a post standing in the wall,
// the wall running on beyond the post: the wall drawn whole under it, in pieces up to it and
// module by module, it stands over that wall, taken whole from the corner to the post and on from
// the post to the other corner. Without the wall running on past the post it stands for none.
TEST(WallRuns, AWaistWallFromACornerToAPostInTheWallStandsOverTheWallRunningOnPastThePost) {
  const std::vector<Item> box{Wall(0, 0, 2880, 0), Wall(2880, 0, 2880, 1920), Wall(0, 1920, 0, 0),
                              Column(960, 1920), Element(kWaistWall, 960, 1920, 0, 1920)};
  const std::vector<std::vector<Item>> south{
      {Wall(2880, 1920, 0, 1920)},
      {Wall(2880, 1920, 960, 1920)},
      {Wall(2880, 1920, 1920, 1920), Wall(1920, 1920, 960, 1920), Wall(960, 1920, 0, 1920)},
  };
  for (const auto& form : south) {
    std::vector<Item> items = box;
    items.insert(items.end(), form.begin(), form.end());
    for (const auto& listing : Listings(items)) {
      const auto whole = Plan(listing).Whole(WallOpenings::kWallAreaOpenings);
      EXPECT_EQ(whole.count({Unordered(0, 1920, 960, 1920), kWall}), 1u) << form.size() << " pieces";
      EXPECT_EQ(whole.count({Unordered(960, 1920, 2880, 1920), kWall}), 1u) << form.size() << " pieces";
      EXPECT_EQ(whole.size(), 5u);
    }
  }
  // No wall beyond the post: the counter from the corner to the post is the line's only member.
  for (const auto& listing : Listings(box))
    EXPECT_EQ(Plan(listing).Whole(WallOpenings::kWallAreaOpenings).size(), 3u);
}

// A porch cut out of a box's south-east corner, open on its south and east sides, the LDK's
// south wall running on past the porch's west wall as a 袖壁 to a post: a 垂壁 or a 腰壁 from that
// post to the porch's corner post and up the east side to the east wall's end closes an open
// front, and stands for no wall however the walls are listed and drawn. A 腰壁 from post to post
// within a wall drawn on past both posts stands over that wall. A part wall over a passage from
// one T to another in a wall running on past both is a front between walls, one at a line's end
// is not.
// The runs of the walls taken whole for the wall area, as the take-off reads them.
std::vector<WallRun> RunsTakenWhole(const std::vector<Item>& items) {
  Plan plan(items);
  const int count = TakeWallsWhole(plan.T, plan.T.PlanElements, kFloor, plan.Count(), WallOpenings::kWallAreaOpenings);
  return FloorWallRuns(plan.T, plan.T.PlanElements, kFloor, count, WallOpenings::kWallAreaOpenings);
}

TEST(WallRuns, APartWallFromAWingWallsPostClosesAnOpenFrontAndACounterWithinAWallStandsOverIt) {
  const std::vector<Item> porchBox{Wall(0, 0, 3840, 0),       Wall(3840, 0, 3840, 1920), Wall(3840, 1920, 1920, 1920),
                                   Wall(1920, 0, 1920, 2880), Wall(2400, 2880, 0, 2880), Wall(0, 2880, 0, 0),
                                   Column(0, 2880),           Column(1920, 2880),        Column(2400, 2880),
                                   Column(3840, 2880),        Column(3840, 1920)};
  for (const int kind : {kHangingWall, kWaistWall}) {
    std::vector<Item> items = porchBox;
    items.push_back(Element(kind, 2400, 2880, 3840, 2880));
    items.push_back(Element(kind, 3840, 2880, 3840, 1920));
    for (const auto& listing : Listings(items)) {
      SCOPED_TRACE(kind == kHangingWall ? "垂壁" : "腰壁");
      const auto whole = Plan(listing).Whole(WallOpenings::kWallAreaOpenings);
      EXPECT_EQ(whole.count({Unordered(2400, 2880, 3840, 2880), kWall}), 0u);
      EXPECT_EQ(whole.count({Unordered(3840, 1920, 3840, 2880), kWall}), 0u);
      for (const WallRun& r : RunsTakenWhole(listing))
        if (r.partWallsOnly) {
          EXPECT_FALSE(r.betweenWalls || r.CarriesWall());
        }
    }
  }
  // A counter from post to post within the south wall, drawn whole, in pieces up to it or module
  // by module: the wall stands under it.
  const std::vector<Item> box{Wall(0, 0, 3840, 0), Wall(3840, 0, 3840, 1920), Wall(0, 1920, 0, 0),
                              Column(960, 1920), Column(1920, 1920), Element(kWaistWall, 960, 1920, 1920, 1920)};
  for (const std::vector<Item>& south : std::vector<std::vector<Item>>{
           {Wall(3840, 1920, 0, 1920)},
           {Wall(3840, 1920, 1920, 1920), Wall(960, 1920, 0, 1920)},
           {Wall(0, 1920, 960, 1920), Wall(960, 1920, 1920, 1920), Wall(1920, 1920, 2880, 1920),
            Wall(2880, 1920, 3840, 1920)}}) {
    std::vector<Item> items = box;
    items.insert(items.end(), south.begin(), south.end());
    for (const auto& listing : Listings(items))
      EXPECT_EQ(Plan(listing).Whole(WallOpenings::kWallAreaOpenings).count({Unordered(960, 1920, 1920, 1920), kWall}),
                1u)
          << south.size() << " pieces";
  }
  // A 垂壁 over a passage from the T at 1920 to the T at 2880 in a south wall drawn whole: no wall
  // under it, walls of its line on both sides.
  const std::vector<Item> passage{Wall(0, 0, 3840, 0),       Wall(3840, 0, 3840, 1920), Wall(0, 1920, 0, 0),
                                  Wall(0, 1920, 3840, 1920), Wall(1920, 0, 1920, 1920), Wall(2880, 960, 2880, 1920),
                                  Element(kHangingWall, 1920, 1920, 2880, 1920)};
  for (const auto& listing : Listings(passage)) {
    int fronts = 0;
    for (const WallRun& r : RunsTakenWhole(listing))
      if (r.partWallsOnly) {
        ++fronts;
        EXPECT_TRUE(r.betweenWalls);
        EXPECT_FALSE(r.CarriesWall());
      }
    EXPECT_EQ(fronts, 1);
  }
}

// Taken whole, the walls are those of the walls drawn in pieces up to everything standing in
// their lines: a wall drawn wholly under a door and a 垂壁, its ends free, is none (as drawn in
// pieces up to them it leaves nothing), and where the save split it at a slanting wall's end and
// a post on its line those are no joints of a wall. In pieces, whole, split and module by module,
// listed either way: only the other walls.
TEST(WallRuns, AWallDrawnWhollyUnderFittingsAndPartWallsIsNoneTakenWhole) {
  const std::vector<Item> others{Wall(0, 0, 2880, 0), Element(kSlidingDoor, 600, 960, 1320, 960, 0, 0, 0),
                                 Element(kHangingWall, 1320, 960, 1800, 960), Wall(960, 720, 1080, 960),
                                 Wall(1080, 960, 1200, 1200), Column(1140, 960)};
  const std::vector<std::vector<Item>> forms{
      {},
      {Wall(600, 960, 1800, 960)},
      {Wall(600, 960, 1080, 960), Wall(1080, 960, 1140, 960), Wall(1140, 960, 1800, 960)},
      {Wall(600, 960, 960, 960), Wall(960, 960, 1320, 960), Wall(1320, 960, 1800, 960)},
  };
  const std::multiset<std::tuple<Segment, int16_t>> want{{Unordered(0, 0, 2880, 0), kWall},
                                                         {Unordered(960, 720, 1080, 960), kWall},
                                                         {Unordered(1080, 960, 1200, 1200), kWall}};
  for (const auto& form : forms) {
    std::vector<Item> items = others;
    items.insert(items.end(), form.begin(), form.end());
    for (const auto& listing : Listings(items))
      EXPECT_EQ(Plan(listing).Whole(WallOpenings::kWallAreaOpenings), want) << form.size() << " walls";
  }
}

TEST(WallRuns, AnOpeningOnASlantingWallStandsInItThoughItsEndsLieOffTheLine) {
  // A wall at a slope of one in three; a door on it clicked at grid points, its far end 9.5
  // tenths off the wall's line; and a door three tenths askew. The wall is parted where the
  // door's ends lie square on its line, made whole: (1920, 650) along (3, 1) / sqrt(10) lies
  // (3 x 1920 + 650) / 10 = 641 times (3, 1) from the wall's first end, (1923, 641); (1920, 643)
  // at 640.3 times it, (1920.9, 640.3).
  const struct {
    Item door;
    int16_t x, y;  // where the second piece starts
  } cases[] = {{Door(960, 320, 1920, 640), 1920, 640},
               {Door(960, 320, 1920, 650), 1923, 641},
               {Door(960, 320, 1920, 643), 1921, 640}};
  for (const auto& c : cases) {
    Plan plan({Wall(0, 0, 2880, 960), c.door});
    const std::vector<WallRun> runs = plan.Runs();
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].openings.size(), 1u);
    EXPECT_EQ(plan.InPieces(), (std::multiset<std::tuple<Segment, int16_t>>{
                                   {Unordered(0, 0, 960, 320), kWall}, {Unordered(c.x, c.y, 2880, 960), kWall}}));
  }
}

// A sash clicked a tenth or a few beside a wall's line, or askew, parts the wall where it
// would drawn on the line, and is taken onto it whole (TakeOpeningsOntoWallLines); one less
// than a tenth off (a grid point's rounding on a slanting line) keeps its own ends.
TEST(WallRuns, ASashAFewTenthsOffItsWallsLinePartsItOnTheLine) {
  const struct {
    Item sash;
    Segment taken;  // the sash taken onto the line
  } cases[] = {{Element(kSlidingDoor, 960, 2401, 1920, 2401, 2102, 1800, 2000), Unordered(960, 2400, 1920, 2400)},
               {Element(kSlidingDoor, 1920, 2397, 960, 2397, 2102, 1800, 2000), Unordered(960, 2400, 1920, 2400)},
               {Element(kSlidingDoor, 960, 2402, 1920, 2403, 2102, 1800, 2000), Unordered(960, 2400, 1920, 2400)}};
  for (const auto& c : cases) {
    for (const Item wall : {Wall(0, 2400, 3840, 2400), Wall(3840, 2400, 0, 2400)}) {
      EXPECT_EQ(Plan({wall, c.sash}).InPieces(), (std::multiset<std::tuple<Segment, int16_t>>{
                                     {Unordered(0, 2400, 960, 2400), kWall}, {Unordered(1920, 2400, 3840, 2400), kWall}}));
      EXPECT_EQ(Plan({wall, c.sash}).OntoTheLines(), (std::multiset<std::tuple<Segment, int16_t>>{
                                         {Unordered(0, 2400, 3840, 2400), kWall}, {c.taken, kSlidingDoor}}));
    }
  }
  // On a wall at a slope of one in three a door clicked at grid points lies less than a tenth
  // off its line at (1921, 640): it keeps its ends.
  Plan slanting({Wall(0, 0, 2880, 960), Door(960, 320, 1921, 640)});
  EXPECT_EQ(slanting.OntoTheLines(), (std::multiset<std::tuple<Segment, int16_t>>{
                                         {Unordered(0, 0, 2880, 960), kWall}, {Unordered(960, 320, 1921, 640), kSlidingDoor}}));
}

// A sash clicked askew beside its wall's line, with its inner shoji 40 tenths inside as the plan
// input puts it, askew with it: the shoji goes onto the line with its sash, each end moved as
// the sash's line moves across from it, and stands beside the sash on the line (and is still
// told as its shoji). By hand: the sash's ends 2 and 3 tenths outside go onto y 2400, the
// shoji's 2 and 3 tenths outside y 2360 onto y 2360; the sash drawn the other way, 3 tenths
// inside at its first end, the same.
TEST(WallRuns, AShojiGoesOntoTheLineWithItsSash) {
  const struct {
    Item sash, shoji;
  } cases[] = {{Element(kSlidingDoor, 960, 2402, 1920, 2403, 22002, 1800, 2000),
                Element(kSlidingDoor, 960, 2362, 1920, 2363, 12002)},
               {Element(kSlidingDoor, 1920, 2397, 960, 2400, 22002, 1800, 2000),
                Element(kSlidingDoor, 1920, 2357, 960, 2360, 12002)}};
  for (const auto& c : cases)
    for (const bool shojiFirst : {false, true}) {
      Plan plan(shojiFirst ? std::vector<Item>{c.shoji, Wall(0, 2400, 3840, 2400), c.sash}
                           : std::vector<Item>{Wall(0, 2400, 3840, 2400), c.sash, c.shoji});
      EXPECT_EQ(plan.OntoTheLines(), (std::multiset<std::tuple<Segment, int16_t>>{
                                         {Unordered(0, 2400, 3840, 2400), kWall},
                                         {Unordered(960, 2400, 1920, 2400), kSlidingDoor},
                                         {Unordered(960, 2360, 1920, 2360), kSlidingDoor}}));
      EXPECT_TRUE(IsInnerShoji(plan.T, kFloor, shojiFirst ? 1 : 3));
    }
}

// Taking the openings onto their lines and reading the runs in one reading of the floor
// (RunsWithOpeningsOnWallLines) gives the table and the runs of the two steps one after the
// other: with every opening on its line (nothing moves, and the reading serves both), with a
// door a tenth off, a sash and its shoji askew beside the line, and a door beside a slanting
// wall (the floor read again).
TEST(WallRuns, OpeningsOntoTheirLinesAndRunsReadOnceAsInTwoSteps) {
  const auto fields = [](const WallRun& r) {
    std::vector<std::tuple<int, double, double, int, int, int, int>> openings;
    for (const RunOpening& o : r.openings) openings.emplace_back(o.element, o.from, o.to, o.fromX, o.fromY, o.toX, o.toY);
    return std::make_tuple(std::vector<int>{r.x1, r.y1, r.x2, r.y2, r.lineX1, r.lineY1, r.lineX2, r.lineY2},
                           r.walls, r.members, r.covered, openings,
                           std::vector<bool>{r.bay, r.jointAtStart, r.jointAtEnd, r.partWallsOnly,
                                             r.wallRunsOnPastPost, r.betweenWalls});
  };
  const std::vector<std::vector<Item>> plans = {
      {Wall(0, 2400, 3840, 2400), Door(960, 2400, 1920, 2400), Column(3840, 2400), Wall(3840, 2400, 3840, 0)},
      {Wall(0, 2400, 3840, 2400), Door(960, 2401, 1920, 2401), Wall(3840, 2400, 3840, 0)},
      {Wall(0, 2400, 3840, 2400), Element(kSlidingDoor, 960, 2402, 1920, 2403, 22002, 1800, 2000),
       Element(kSlidingDoor, 960, 2362, 1920, 2363, 12002), Wall(0, 2400, 0, 0)},
      // On a slanting wall the door's ends go onto the line between grid points, and are
      // written at the nearest: the runs are read from the points written.
      {Wall(0, 0, 2880, 960), Door(960, 323, 1920, 643)}};
  for (size_t k = 0; k < plans.size(); ++k) {
    SCOPED_TRACE(k);
    for (const WallOpenings list : {WallOpenings::kFittings, WallOpenings::kFittingsAndPartWalls}) {
      Plan once(plans[k]), twice(plans[k]);
      const std::vector<WallRun> read = RunsWithOpeningsOnWallLines(once.T, once.T.PlanElements, kFloor, once.Count(), list);
      TakeOpeningsOntoWallLines(twice.T, twice.T.PlanElements, kFloor, twice.Count());
      const std::vector<WallRun> expected = twice.Runs(list);
      ASSERT_EQ(read.size(), expected.size());
      for (size_t r = 0; r < read.size(); ++r) EXPECT_EQ(fields(read[r]), fields(expected[r])) << "run " << r;
      for (int i = 1; i < once.Count(); ++i)
        for (int f = 1; f <= kPlanElementFields; ++f)
          EXPECT_EQ(once.T.PlanElements(f, kFloor, i), twice.T.PlanElements(f, kFloor, i)) << i << "," << f;
    }
  }
}

// A wall along y 8160 cut beside a T (at 1437, where a door clicked askew on the stem ends; the
// stem stands at 1440), with a sash clicked askew at the line's far end, (0, 8163) to (-480,
// 8157): the line is the wall's, not tilted by the sash's end, so the run is cut at the T on the
// wall's line, (1440, 8160), as it is with the wall cut at the T.
TEST(WallRuns, AnAskewSashAtALinesEndTiltsNoJointOfIt) {
  const Item sash = Element(kSlidingDoor, 0, 8163, -480, 8157, 2061, -1800, -1800);
  const Item stem = Wall(1440, 8160, 1440, 10560), door = Element(kSwingDoor, 1437, 8160, 1443, 8640, 46, -2000, -2000);
  for (const int16_t cut : {int16_t{1437}, int16_t{1440}}) {
    Plan plan({Wall(-480, 8160, cut, 8160), sash, stem, door, Wall(cut, 8160, 2400, 8160)});
    std::set<Segment> runs;
    for (const WallRun& r : plan.Runs(WallOpenings::kFittingsAndPartWalls))
      runs.insert(Unordered(r.x1, r.y1, r.x2, r.y2));
    EXPECT_TRUE(runs.count(Unordered(-480, 8160, 1440, 8160)) == 1 && runs.count(Unordered(1440, 8160, 2400, 8160)) == 1)
        << "cut at " << cut;
  }
}

// A bay on a west wall: its side walls and front pieces have no heights of their own and take
// those of its sash, reached through the elements touching end to end, however they are listed.
TEST(WallRuns, ABaysWallsBorrowTheNearestHeightsAlongTheBayInEveryListing) {
  const Item north = Element(301, 608, -249, 560, -249), south = Element(301, 560, -153, 608, -153);
  const Item upper = Element(301, 560, -249, 560, -225), lower = Element(301, 560, -177, 560, -153);
  const Item sash = Element(302, 560, -225, 560, -177, 6, 900, 1800);
  const Item post = Element(303, 608, -249, 608, -249);
  // Another bay's sash further along the house wall, touching none of these.
  const Item other = Element(302, 560, 100, 560, 148, 6, 700, 1600);
  const auto hasHeights = [](const Plan& plan) {
    return [&plan](int e) {
      return plan.T.PlanElements(7, kFloor, e) != 0 && plan.T.PlanElements(8, kFloor, e) != 0;
    };
  };
  std::vector<int> order{0, 1, 2, 3, 4};
  int listings = 0;
  do {
    const std::vector<Item> bay{north, upper, sash, lower, south};
    std::vector<Item> items{other};
    for (int k : order) items.push_back(bay[size_t(k)]);
    items.push_back(post);
    const Plan plan(items);
    std::vector<int> rows;
    for (int e = 1; e < plan.Count(); ++e) rows.push_back(e);
    const int sashRow = 2 + int(std::find(order.begin(), order.end(), 2) - order.begin());
    for (int e = 2; e < plan.Count(); ++e) {
      if (e == sashRow) continue;
      EXPECT_EQ(BayHeightLender(plan.T.PlanElements, kFloor, rows, e, 40, hasHeights(plan)), sashRow)
          << "element " << e << " of listing " << listings;
    }
    ++listings;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(listings, 120);

  // The nearest lender counts the elements between: the upper front piece with heights of its
  // own lends them to the north side wall, the sash to the south one; with no heights anywhere
  // along the bay, none.
  Item tall = upper;
  tall.f7 = 1000, tall.f8 = 2000;
  const Plan nearest({north, tall, sash, lower, south, other});
  const std::vector<int> all{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(BayHeightLender(nearest.T.PlanElements, kFloor, all, 1, 40, hasHeights(nearest)), 2);
  EXPECT_EQ(BayHeightLender(nearest.T.PlanElements, kFloor, all, 5, 40, hasHeights(nearest)), 3);
  Item bare = sash;
  bare.f7 = 0, bare.f8 = 0;
  const Plan none({north, upper, bare, lower, south, other});
  EXPECT_EQ(BayHeightLender(none.T.PlanElements, kFloor, all, 1, 40, hasHeights(none)), 0);
  // Only the view's own bay elements are looked through: the chain broken at the sash's row.
  EXPECT_EQ(BayHeightLender(nearest.T.PlanElements, kFloor, {1, 4, 5, 6}, 1, 40, hasHeights(nearest)), 0);
}

// The line of a 垂壁 drawn from one wall to the other ends at them: it stands for a wall there,
// open under its whole length, though no part wall parts the walls it meets.
TEST(WallRuns, AHangingWallFromWallToWallEndsAtTheWallsItMeets) {
  const std::vector<WallRun> runs =
      Plan({Wall(0, 0, 960, 0), Wall(960, 0, 1920, 0), Wall(0, 960, 1920, 960),
            Element(kHangingWall, 960, 0, 960, 960)})
          .Runs(WallOpenings::kFittingsAndPartWalls);
  EXPECT_EQ(std::count_if(runs.begin(), runs.end(), [](const WallRun& r) { return r.y1 == 0 && r.y2 == 0; }), 1);
  const auto across = std::find_if(runs.begin(), runs.end(), [](const WallRun& r) { return r.x1 == 960 && r.x2 == 960; });
  ASSERT_NE(across, runs.end());
  EXPECT_TRUE(across->jointAtStart && across->jointAtEnd);
  EXPECT_TRUE(WallPieces(Plan({}).T.PlanElements, kFloor, *across).empty());
}

// The part walls left in the table after TakePartWallsAtJoints, unordered, with their words.
std::multiset<std::tuple<Segment, int16_t>> PartWallsAtJoints(std::vector<Item> items) {
  Plan plan(items);
  const int count = TakePartWallsAtJoints(plan.T, plan.T.PlanElements, kFloor, plan.Count());
  std::multiset<std::tuple<Segment, int16_t>> out;
  for (int i = 1; i < count; ++i) {
    const auto e = [&](int f) { return plan.T.PlanElements(f, kFloor, i); };
    if (e(5) > 0 && (e(5) % 100 == kHangingWall || e(5) % 100 == kWaistWall))
      out.insert({Unordered(e(1), e(2), e(3), e(4)), e(5)});
  }
  return out;
}

// A band of a hanging or waist wall along y 960 over a hall, from the west wall (x 0) to the east
// one (x 2880), a partition meeting it at a T at x 1920. However the band is drawn, in one stroke
// across the T, up to the T from either end, or with a joint where nothing meets it, listed in
// any order and turned a quarter: the band from the west wall to the T and from the T to the east
// wall. Whatever else out of its line meets it parts it the same way: a column standing on it, a
// wall crossing it, a door or another part wall ending on it. A wall lying along it, a piece of
// other heights or another kind, and a bay's waist wall part nothing and are not joined to it.
TEST(PartWalls, ABandIsOneElementFromJointToJointHoweverItWasDrawn) {
  const std::vector<Item> house{Wall(0, 0, 0, 1920), Wall(2880, 0, 2880, 1920), Wall(1920, 960, 1920, 1920)};
  for (const int kind : {kHangingWall, kWaistWall}) {
    const auto band = [&](int x1, int x2) { return Element(kind, x1, 960, x2, 960); };
    const std::multiset<std::tuple<Segment, int16_t>> atTheT{
        {Unordered(0, 960, 1920, 960), int16_t(kind)}, {Unordered(1920, 960, 2880, 960), int16_t(kind)}};
    const std::vector<std::vector<Item>> forms = {
        {band(0, 2880)},
        {band(2880, 0)},
        {band(0, 1920), band(2880, 1920)},
        {band(960, 0), band(960, 1920), band(1920, 2880)},
        {band(0, 1440), band(960, 2880)},  // overlapping
    };
    for (const auto& form : forms) {
      std::vector<Item> items = house;
      items.insert(items.end(), form.begin(), form.end());
      for (auto listing : Listings(items)) {
        std::reverse(listing.begin(), listing.end());
        EXPECT_EQ(PartWallsAtJoints(listing), atTheT) << kind << ", " << form.size() << " strokes";
        for (Item& it : listing) it = Turned(it);
        std::multiset<std::tuple<Segment, int16_t>> turned;
        for (const auto& [s, word] : atTheT) turned.insert({Turned(s), word});
        EXPECT_EQ(PartWallsAtJoints(listing), turned) << kind << ", " << form.size() << " strokes, turned";
      }
    }
    struct Case {
      const char* what;
      std::vector<Item> items;
      std::multiset<std::tuple<Segment, int16_t>> bands;
    } cases[] = {
        {"a column on it", {band(0, 1920), Column(960, 960)},
         {{Unordered(0, 960, 960, 960), int16_t(kind)}, {Unordered(960, 960, 1920, 960), int16_t(kind)}}},
        {"a wall crossing it", {band(0, 1920), Wall(960, 0, 960, 1920)},
         {{Unordered(0, 960, 960, 960), int16_t(kind)}, {Unordered(960, 960, 1920, 960), int16_t(kind)}}},
        {"a door ending on it", {band(0, 1920), Door(960, 960, 960, 1440)},
         {{Unordered(0, 960, 960, 960), int16_t(kind)}, {Unordered(960, 960, 1920, 960), int16_t(kind)}}},
        {"another part wall ending on it", {band(0, 1920), Element(kWaistWall + kHangingWall - kind, 960, 960, 960, 0)},
         {{Unordered(0, 960, 960, 960), int16_t(kind)}, {Unordered(960, 960, 1920, 960), int16_t(kind)},
          {Unordered(960, 960, 960, 0), int16_t(kWaistWall + kHangingWall - kind)}}},
        {"a wall along it", {band(0, 1920), Wall(0, 960, 960, 960)}, {{Unordered(0, 960, 1920, 960), int16_t(kind)}}},
        {"a piece of other heights", {band(0, 960), Element(kind, 960, 960, 1920, 960, 0, 900, 2000)},
         {{Unordered(0, 960, 960, 960), int16_t(kind)}, {Unordered(960, 960, 1920, 960), int16_t(kind)}}},
        {"a piece of the other kind", {band(0, 960), Element(kWaistWall + kHangingWall - kind, 960, 960, 1920, 960)},
         {{Unordered(0, 960, 960, 960), int16_t(kind)},
          {Unordered(960, 960, 1920, 960), int16_t(kWaistWall + kHangingWall - kind)}}},
    };
    for (const Case& c : cases) EXPECT_EQ(PartWallsAtJoints(c.items), c.bands) << kind << ", " << c.what;
  }
  // A bay's waist wall is the bay's, as drawn.
  EXPECT_EQ(PartWallsAtJoints({Element(318, 0, 960, 1920, 960), Wall(960, 960, 960, 1920)}),
            (std::multiset<std::tuple<Segment, int16_t>>{{Unordered(0, 960, 1920, 960), 318}}));
}

// The stretches take the places of the band's pieces in table order, one left over follows the
// floor's last item and a piece left over is deleted; every other element stays as it was, and
// a band standing in its pieces as drawn is not rewritten.
TEST(PartWalls, TheStretchesTakeThePiecesPlacesAndEveryOtherElementStays) {
  const auto at = [](const Plan& plan, int i) {
    const auto e = [&](int f) { return plan.T.PlanElements(f, kFloor, i); };
    return std::tuple{e(1), e(2), e(3), e(4), e(5), e(7)};
  };
  using P = std::tuple<int16_t, int16_t, int16_t, int16_t, int16_t, int16_t>;
  // One stroke across two T's: three stretches, the first in its place, two after the last item.
  Plan across({Wall(960, 960, 960, 1920), Element(kWaistWall, 0, 960, 2880, 960, 0, 900, 0),
               Wall(1920, 960, 1920, 1920)});
  EXPECT_EQ(TakePartWallsAtJoints(across.T, across.T.PlanElements, kFloor, across.Count()), 6);
  EXPECT_EQ(at(across, 1), (P{960, 960, 960, 1920, kWall, 0}));
  EXPECT_EQ(at(across, 2), (P{0, 960, 960, 960, kWaistWall, 900}));
  EXPECT_EQ(at(across, 3), (P{1920, 960, 1920, 1920, kWall, 0}));
  EXPECT_EQ(at(across, 4), (P{960, 960, 1920, 960, kWaistWall, 900}));
  EXPECT_EQ(at(across, 5), (P{1920, 960, 2880, 960, kWaistWall, 900}));
  // Three pieces meeting where nothing else does: one band in the first piece's place, in its
  // direction, the other two deleted.
  Plan pieces({Element(kHangingWall, 960, 0, 0, 0), Column(2880, 960), Element(kHangingWall, 960, 0, 1920, 0),
               Element(kHangingWall, 2880, 0, 1920, 0)});
  EXPECT_EQ(TakePartWallsAtJoints(pieces.T, pieces.T.PlanElements, kFloor, pieces.Count()), 5);
  EXPECT_EQ(at(pieces, 1), (P{2880, 0, 0, 0, kHangingWall, 0}));
  EXPECT_EQ(at(pieces, 2), (P{2880, 960, 2880, 960, kColumn, 0}));
  EXPECT_EQ(std::get<4>(at(pieces, 3)), 0);
  EXPECT_EQ(std::get<4>(at(pieces, 4)), 0);
  // Two pieces meeting at a T: as drawn, untouched.
  Plan asDrawn({Element(kHangingWall, 1920, 0, 0, 0), Element(kHangingWall, 1920, 0, 2880, 0), Wall(1920, 0, 1920, 960)});
  EXPECT_EQ(TakePartWallsAtJoints(asDrawn.T, asDrawn.T.PlanElements, kFloor, asDrawn.Count()), 4);
  EXPECT_EQ(at(asDrawn, 1), (P{1920, 0, 0, 0, kHangingWall, 0}));
  EXPECT_EQ(at(asDrawn, 2), (P{1920, 0, 2880, 0, kHangingWall, 0}));
}

}  // namespace
}  // namespace common

namespace common {
namespace {

// Fittings drawn over one stretch of a wall (a door drawn over a window already there, a window
// within a longer sash): the wall holds the one covering the other, and the other is no opening
// of it, in every listing and either way round. The box's south wall (0, 960)-(1920, 960) with
// a fixed window 480..960 (its first end 4 off the line, as a click lands) and a sliding door
// over the same stretch: the door stands (a door before a sash, a sash before a fixed window);
// a window 600..840 within a sash 480..1440: the sash, the longer; a window 400..800 reaching
// past a sash's end at 480: both stand (they overlap only in part). The run's openings are the
// fittings standing; the pieces of wall are the run less all of them; taken in pieces the
// covered fitting is deleted (kind 0) and every other element stays where it was.
TEST(WallRuns, OfFittingsOverOneStretchTheOneCoveringTheOtherStandsInEveryListing) {
  const Item window = Element(kFixedWindow, 480, 964, 960, 960, 1, 900, 2000);
  const Item sash = Element(kSlidingDoor, 480, 960, 1440, 960, 2102, 900, 2000);
  const Item door = Element(kSlidingDoor, 960, 960, 480, 960, 2102, 1800, 2000);
  struct Case {
    const char* what;
    std::vector<Item> fittings;
    std::vector<Segment> standing, covered;
    int16_t wallTo, wallFrom;  // the south wall's pieces: (0, 960)-(wallTo, 960), (wallFrom, 960)-(1920, 960)
  };
  const Case cases[] = {
      {"a door over a window", {window, door}, {Unordered(480, 960, 960, 960)}, {Unordered(480, 964, 960, 960)},
       480, 960},
      {"a window within a sash", {Element(kFixedWindow, 600, 960, 840, 960, 1, 900, 2000), sash},
       {Unordered(480, 960, 1440, 960)}, {Unordered(600, 960, 840, 960)}, 480, 1440},
      {"a window reaching past a sash's end", {Element(kFixedWindow, 400, 960, 800, 960, 1, 900, 2000), sash},
       {Unordered(400, 960, 800, 960), Unordered(480, 960, 1440, 960)}, {}, 400, 1440},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Item> items{Wall(0, 0, 1920, 0), Wall(1920, 0, 1920, 960), Wall(1920, 960, 0, 960),
                            Wall(0, 960, 0, 0)};
    items.insert(items.end(), c.fittings.begin(), c.fittings.end());
    for (const std::vector<Item>& listed : Listings(items)) {
      Plan plan(listed);
      const auto segmentOf = [&](int e) {
        const auto f = [&](int k) { return plan.T.PlanElements(k, kFloor, e); };
        return Unordered(f(1), f(2), f(3), f(4));
      };
      std::vector<Segment> standing, covered;
      for (const WallRun& r : plan.Runs()) {
        for (const RunOpening& o : r.openings) standing.push_back(segmentOf(o.element));
        for (const int e : r.covered) covered.push_back(segmentOf(e));
      }
      std::sort(standing.begin(), standing.end());
      EXPECT_EQ(standing, c.standing);
      EXPECT_EQ(covered, c.covered);
      const Plan before(listed);
      const int count = TakeWallsInPieces(plan.T, plan.T.PlanElements, kFloor, plan.Count(), WallOpenings::kFittings);
      for (int i = 1; i < before.Count(); ++i) {
        const int16_t word = before.T.PlanElements(5, kFloor, i);
        if (word % 100 == kWall) continue;
        const auto f = [&](int k) { return before.T.PlanElements(k, kFloor, i); };
        const bool isCovered = std::count(c.covered.begin(), c.covered.end(), Unordered(f(1), f(2), f(3), f(4))) > 0;
        EXPECT_EQ(plan.T.PlanElements(5, kFloor, i), isCovered ? 0 : word) << i;
      }
      // The south wall's pieces: up to the first opening and on from the last.
      const auto walls = plan.Walls(count);
      EXPECT_EQ(walls.count({Unordered(0, 960, c.wallTo, 960), kWall}), 1u);
      EXPECT_EQ(walls.count({Unordered(c.wallFrom, 960, 1920, 960), kWall}), 1u);
    }
  }
}

}  // namespace
}  // namespace common
