// What stands in each run of a line, found along the line in one pass, is what a test of every
// element of the line against every run finds: each element sharing at least a tenth of the line
// with the run, in table order, however many runs an element spans and however short a run is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/plan_geometry/wall_runs.h"

namespace common {
namespace run_members_test {

struct Drawn {
  int16_t word, x1, y1, x2, y2;
};

Drawn WallFrom(int x1, int y1, int x2, int y2) {
  return {kWall, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
}
Drawn DoorFrom(int x1, int y1, int x2, int y2) {
  return {kSlidingDoor, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
}

constexpr int kFloor = 1;
constexpr double kLeastShare = 1;  // a tenth of the line

struct Line {
  std::string what;
  double ox, oy, dx, dy;        // the line's origin and direction
  std::vector<Drawn> items;     // the table, in order
  std::vector<int> inLine;      // the items (1-based) lying in the line
  void Add(Drawn d, bool lyingInTheLine) {
    items.push_back(d);
    if (lyingInTheLine) inLine.push_back(int(items.size()));
  }
};

// Every item of the line whose stretch along it shares at least a tenth with the run's, by
// testing each against the run.
std::vector<int> EveryPairMembers(const Line& line, const WallRun& run) {
  const double length = std::hypot(line.dx, line.dy);
  const auto along = [&](double x, double y) {
    return ((x - line.ox) * line.dx + (y - line.oy) * line.dy) / length;
  };
  const double from = std::min(along(run.x1, run.y1), along(run.x2, run.y2));
  const double to = std::max(along(run.x1, run.y1), along(run.x2, run.y2));
  std::vector<int> out;
  for (const int i : line.inLine) {
    const Drawn& d = line.items[size_t(i - 1)];
    const double a = along(d.x1, d.y1), b = along(d.x2, d.y2);
    if (std::min(std::max(a, b), to) - std::max(std::min(a, b), from) >= kLeastShare) out.push_back(i);
  }
  return out;
}

// The runs lying in the line: both ends within a tenth and a half of it.
std::vector<WallRun> RunsOfTheLine(const Line& line, const std::vector<WallRun>& runs) {
  const double length = std::hypot(line.dx, line.dy);
  const auto off = [&](double x, double y) {
    return std::fabs((y - line.oy) * line.dx - (x - line.ox) * line.dy) / length;
  };
  std::vector<WallRun> out;
  for (const WallRun& r : runs)
    if (off(r.x1, r.y1) < 1.5 && off(r.x2, r.y2) < 1.5) out.push_back(r);
  return out;
}

std::vector<WallRun> RunsOf(const std::vector<Drawn>& items) {
  PlanTables T;
  int i = 1;
  for (const Drawn& d : items) {
    const int16_t f[] = {d.x1, d.y1, d.x2, d.y2, d.word, int16_t(d.word == kSlidingDoor ? 2102 : 0),
                         int16_t(d.word == kSlidingDoor ? 1800 : 0), int16_t(d.word == kSlidingDoor ? 2000 : 0), 0};
    for (int k = 0; k < 9; ++k) T.PlanElements(k + 1, kFloor, i) = f[k];
    ++i;
  }
  T.PlanElementCount(1, kFloor) = static_cast<int16_t>(i);
  T.PlanRoomCount(kFloor) = 1;
  return FloorWallRuns(T, T.PlanElements, kFloor, i, WallOpenings::kFittings);
}

// A level line from 0 to 2000: drawn whole (the wall spanning every run) and in pieces a hundred
// long with a wall meeting each joint from above, the pieces at 1000 and 1001 a tenth apart with a
// wall at each (a run exactly as long as the least share), and doors over several runs, one
// sharing exactly a tenth with the short run, one only touching it.
Line LevelLine() {
  Line line{"level", 0, 0, 1, 0, {}, {}};
  const auto add = [&](Drawn d, bool inLine) { line.Add(d, inLine); };
  add(WallFrom(0, 0, 2000, 0), true);
  std::vector<int> joints;
  for (int x = 100; x < 2000; x += 100) joints.push_back(x);
  joints.push_back(1001);
  std::sort(joints.begin(), joints.end());
  int last = 0;
  for (const int x : joints) {
    add(WallFrom(last, 0, x, 0), true);
    add(WallFrom(x, 0, x, 480), false);
    last = x;
  }
  add(WallFrom(last, 0, 2000, 0), true);
  add(DoorFrom(150, 0, 450, 0), true);    // over four runs, half of the first and the last
  add(DoorFrom(1750, 0, 1210, 0), true);  // drawn backwards, over six runs
  add(DoorFrom(990, 0, 1001, 0), true);   // ends with the short run: shares a tenth with it
  add(DoorFrom(1001, 0, 1050, 0), true);  // begins where the short run ends: shares nothing
  add(DoorFrom(600, 0, 601, 0), true);    // a tenth long, within one run
  add(DoorFrom(0, 0, 2000, 0), true);     // the whole line, listed last
  return line;
}

// A slanting line (3, 1) from the origin to (3000, 1000), drawn whole and in pieces meeting on
// it, a wall meeting each joint; at (900, 300) a piece ends and the next begins a tenth above
// (0.32 along the line further): each with a wall meeting it, the run between shorter than the
// least share. Doors end off the line by their rounding.
Line SlantingLine() {
  Line line{"slanting", 0, 0, 3, 1, {}, {}};
  const auto add = [&](Drawn d, bool inLine) { line.Add(d, inLine); };
  add(WallFrom(0, 0, 3000, 1000), true);
  const std::vector<Drawn> pieces = {WallFrom(0, 0, 300, 100),       WallFrom(300, 100, 600, 200),
                                     WallFrom(600, 200, 900, 300),   WallFrom(900, 301, 1500, 500),
                                     WallFrom(1500, 500, 2100, 700), WallFrom(2100, 700, 2700, 900),
                                     WallFrom(2700, 900, 3000, 1000)};
  for (const Drawn& d : pieces) add(d, true);
  const std::vector<std::pair<int, int>> joints = {{300, 100},  {600, 200},  {900, 300}, {900, 301},
                                                   {1500, 500}, {2100, 700}, {2700, 900}};
  for (const auto& [x, y] : joints) add(WallFrom(x, y, x - 300, y + 900), false);
  add(DoorFrom(451, 150, 1201, 400), true);   // over the short run and three others
  add(DoorFrom(899, 300, 600, 200), true);    // ends 0.95 short of the joint, drawn backwards
  add(DoorFrom(901, 300, 1200, 400), true);   // begins 0.95 past it, within the short run's next
  add(DoorFrom(2400, 800, 1799, 600), true);  // over two runs
  return line;
}

TEST(WallRunMembers, EachRunHoldsWhatAnEveryPairTestFindsAlongItsLine) {
  for (const Line& line : {LevelLine(), SlantingLine()}) {
    SCOPED_TRACE(line.what);
    const std::vector<WallRun> runs = RunsOfTheLine(line, RunsOf(line.items));
    ASSERT_GE(runs.size(), 5u);
    // The whole wall stands in every run of its line.
    for (const WallRun& r : runs) {
      SCOPED_TRACE(std::to_string(r.x1) + "," + std::to_string(r.y1) + " - " + std::to_string(r.x2) +
                   "," + std::to_string(r.y2));
      EXPECT_EQ(r.members, EveryPairMembers(line, r));
      EXPECT_NE(std::find(r.members.begin(), r.members.end(), 1), r.members.end());
    }
  }
}

TEST(WallRunMembers, TheLevelLineIsCutAtEveryJointTheShortRunIncluded) {
  const Line line = LevelLine();
  const std::vector<WallRun> runs = RunsOfTheLine(line, RunsOf(line.items));
  // Joints at every hundred and at 1001: 21 runs, one of them from 1000 to 1001.
  EXPECT_EQ(runs.size(), 21u);
  const auto shortRun = std::find_if(runs.begin(), runs.end(), [](const WallRun& r) {
    return std::min(r.x1, r.x2) == 1000 && std::max(r.x1, r.x2) == 1001;
  });
  ASSERT_NE(shortRun, runs.end());
  // The whole wall, its piece, the door ending with it and the door over the whole line; the
  // door beginning where it ends stands in the next run alone.
  const int piece = 2 * 10 + 2, endingDoor = int(line.items.size()) - 3, wholeDoor = int(line.items.size());
  EXPECT_EQ(shortRun->members, (std::vector<int>{1, piece, endingDoor, wholeDoor}));
}

TEST(WallRunMembers, TheSlantingLinesStretchShorterThanATenthMakesNoRun) {
  const Line line = SlantingLine();
  const std::vector<WallRun> runs = RunsOfTheLine(line, RunsOf(line.items));
  const auto endsAt = [&](int x, int y) {
    return std::count_if(runs.begin(), runs.end(), [&](const WallRun& r) {
      return (r.x1 == x && r.y1 == y) || (r.x2 == x && r.y2 == y);
    });
  };
  // The stretch from (900, 300) to (900, 301) lies 0.32 along the line: a run on each side of
  // it, none over it.
  EXPECT_EQ(endsAt(900, 300), 1);
  EXPECT_EQ(endsAt(900, 301), 1);
  for (const WallRun& r : runs) EXPECT_GE(r.Length(), kLeastShare);
}

}  // namespace run_members_test
}  // namespace common
