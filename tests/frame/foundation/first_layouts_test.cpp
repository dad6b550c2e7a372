// The foundation plan's and then the sill plan's first layout of small authored ground floors,
// one after the other as a new user makes them: every sill lies on a footing over its whole
// length, every joist end rests on a sill or a sleeper, every sleeper on sills or post stones
// at its ends and at most half a module apart, no post stone stands in a doorway, and
// everything else is laid as before.

#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "common/files/plan_tables.h"
#include "frame/foundation/sill_plan.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/frame/foundation/foundation_fixture.h"

namespace {

using foundation_test::Element;
using foundation_test::Elements;
using ralvik_test::AddOpening;
using ralvik_test::AddRoom;
using ralvik_test::AddWall;

// Joists of one room: their direction, the span they cross and where they stand across it.
struct JoistRun {
  int kind;
  bool vertical;
  int from, to;
  std::vector<int> at;
  bool operator==(const JoistRun&) const = default;
};
std::ostream& operator<<(std::ostream& o, const JoistRun& r) {
  o << "k" << r.kind << " " << (r.vertical ? "x" : "y") << " " << r.from << ".." << r.to << " at";
  for (int a : r.at) o << " " << a;
  return o;
}

Elements Sorted(Elements e) {
  std::sort(e.begin(), e.end(), [](const Element& a, const Element& b) {
    return std::tie(a.kind, a.x1, a.y1, a.x2, a.y2) < std::tie(b.kind, b.x1, b.y1, b.x2, b.y2);
  });
  return e;
}

// Along the segment's longer axis.
int Along(const Element& s, int x, int y) {
  return std::abs(s.x2 - s.x1) >= std::abs(s.y2 - s.y1) ? x : y;
}
// The two ends' positions along the segment, the smaller first.
std::pair<int, int> Span(const Element& s, int ax, int ay, int bx, int by) {
  const int a = Along(s, ax, ay), b = Along(s, bx, by);
  return {std::min(a, b), std::max(a, b)};
}
bool OnLine(const Element& s, int x, int y) {
  return int64_t{s.x2 - s.x1} * (y - s.y1) - int64_t{s.y2 - s.y1} * (x - s.x1) == 0;
}

// The test's own check: the footings (continuous or block) on the sill's line, as intervals
// along it, cover the sill from end to end.
bool CarriedWhole(const Element& sill, const Elements& footings) {
  std::vector<std::pair<int, int>> spans;
  for (const Element& f : footings)
    if ((f.kind == 1 || f.kind == 2) && OnLine(sill, f.x1, f.y1) && OnLine(sill, f.x2, f.y2))
      spans.push_back(Span(sill, f.x1, f.y1, f.x2, f.y2));
  std::sort(spans.begin(), spans.end());
  const auto [from, to] = Span(sill, sill.x1, sill.y1, sill.x2, sill.y2);
  int reached = from;
  for (const auto& [a, b] : spans)
    if (a <= reached) reached = std::max(reached, b);
  return reached >= to;
}

// The test's own check: a point on an opening of the plan, its ends included.
bool InOpening(const common::PlanTables& T, int x, int y) {
  for (int i = 1; i < T.PlanElementCount(1, 1); ++i) {
    const int kind = T.PlanElements(5, 1, i) % 100;
    if (kind != 2 && kind != 4 && kind != 5 && kind != 6 && kind != 11) continue;
    const Element o{T.PlanElements(1, 1, i), T.PlanElements(2, 1, i), T.PlanElements(3, 1, i),
                    T.PlanElements(4, 1, i), kind};
    const auto [from, to] = Span(o, o.x1, o.y1, o.x2, o.y2);
    const int at = Along(o, x, y);
    if (OnLine(o, x, y) && from <= at && at <= to) return true;
  }
  return false;
}

// The test's own check: the point lies on the segment, its ends included.
bool OnSegment(const Element& s, int x, int y) {
  const auto [from, to] = Span(s, s.x1, s.y1, s.x2, s.y2);
  const int at = Along(s, x, y);
  return OnLine(s, x, y) && from <= at && at <= to;
}

// The test's own check: where along an upright or level sleeper something bears it, as
// intervals clipped to the sleeper: a post stone on it, a sill across it or touching it, a sill
// along its line.
std::vector<std::pair<int, int>> Supports(const Element& sleeper, const Elements& stones,
                                          const Elements& sills) {
  const bool level = sleeper.y1 == sleeper.y2;
  const auto [from, to] = Span(sleeper, sleeper.x1, sleeper.y1, sleeper.x2, sleeper.y2);
  std::vector<std::pair<int, int>> out;
  auto put = [&](int a, int b) {
    a = std::max(a, from);
    b = std::min(b, to);
    if (a <= b) out.emplace_back(a, b);
  };
  for (const Element& s : stones)
    if (OnSegment(sleeper, s.x1, s.y1)) put(Along(sleeper, s.x1, s.y1), Along(sleeper, s.x1, s.y1));
  for (const Element& s : sills) {
    if (OnLine(sleeper, s.x1, s.y1) && OnLine(sleeper, s.x2, s.y2)) {
      const auto [a, b] = Span(sleeper, s.x1, s.y1, s.x2, s.y2);
      put(a, b);
    } else if (level ? s.x1 == s.x2 : s.y1 == s.y2) {
      // Across: the crossing point, when it lies on both.
      const int x = level ? s.x1 : sleeper.x1, y = level ? sleeper.y1 : s.y1;
      if (OnSegment(s, x, y) && OnSegment(sleeper, x, y)) put(Along(sleeper, x, y), Along(sleeper, x, y));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Borne at both ends and nowhere more than half a module without a bearer.
bool BorneEvery480(const Element& sleeper, const std::vector<std::pair<int, int>>& supports) {
  const auto [from, to] = Span(sleeper, sleeper.x1, sleeper.y1, sleeper.x2, sleeper.y2);
  if (supports.empty() || supports.front().first != from) return false;
  int reached = from;
  for (const auto& [a, b] : supports) {
    if (a - reached > 480) return false;
    reached = std::max(reached, b);
  }
  return reached == to;
}

// The joists of a room's fill across `from`..`to`: the edge joists 10 inside, then from the
// first one at the step until one lies within a step of the last.
std::vector<int> JoistsAcross(int from, int to, int step) {
  std::vector<int> at{from + 10};
  for (int a = from + 10 + step;; a += step) {
    at.push_back(a);
    if (a >= to - 10 - step) break;
  }
  at.push_back(to - 10);
  std::sort(at.begin(), at.end());
  return at;
}

// Post stones at every pair of the given xs and ys.
Elements Stones(std::initializer_list<int> xs, std::initializer_list<int> ys) {
  Elements out;
  for (int x : xs)
    for (int y : ys) out.push_back({x, y, x, y, 4});
  return out;
}
Elements operator+(Elements a, const Elements& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Four walls round a rectangle.
void WallsRound(common::PlanTables& T, int x1, int y1, int x2, int y2) {
  AddWall(T, 1, x1, y1, x2, y1);
  AddWall(T, 1, x2, y1, x2, y2);
  AddWall(T, 1, x1, y2, x2, y2);
  AddWall(T, 1, x1, y1, x1, y2);
}

class FirstLayoutsTest : public foundation_test::FoundationTest {
 protected:
  FirstLayoutsTest() {
    P.ProgramFolder = dir.path() + "/";
    P.ModuleMm = 1820;
  }
  // Both first layouts of floor 1 as it stands, the foundation's on the canvas.
  void LayBoth() {
    P.DrawingMode = frame::kModeFoundation;
    P.FoundationElements.ReDim(1, 5, 1, 1000);
    P.FoundationCount = 1;
    P.ForkSakuz().DspInit();
    P.CurrentTool = frame::kToolFirstLayout;
    frame::FoundationCommand(P);
    footings = Stored();

    P.DrawingMode = frame::kModeSill;
    P.ForkSakuz().DspInit();
    P.SillElements.ReDim(1, 6, 1, 1000);
    P.SillCount = 1;
    // Stock long enough that no sill is cut: each stays one row.
    for (int t = 1; t <= 5; ++t) P.WorkTable(1, t) = 30000, P.SecondStockLength(t) = 3000;
    P.CurrentTool = frame::kToolFirstLayout;
    ASSERT_TRUE(frame::SillAutoLayout(P));
  }
  Elements Members(int kind) const {
    Elements out;
    for (int i = 1; i < P.SillCount; ++i)
      if (P.SillElements(5, i) == kind)
        out.push_back({P.SillElements(1, i), P.SillElements(2, i), P.SillElements(3, i),
                       P.SillElements(4, i), kind});
    return Sorted(out);
  }
  // The joists gathered by the span they cross.
  std::vector<JoistRun> Joists() const {
    std::vector<JoistRun> runs;
    for (int kind : {frame::kSillWesternJoist, frame::kSillJapaneseJoist})
      for (const Element& j : Members(kind)) {
        const bool vertical = j.x1 == j.x2;
        const int from = vertical ? j.y1 : j.x1, to = vertical ? j.y2 : j.x2;
        auto run = std::find_if(runs.begin(), runs.end(), [&](const JoistRun& r) {
          return r.kind == kind && r.vertical == vertical && r.from == from && r.to == to;
        });
        if (run == runs.end())
          run = runs.insert(runs.end(), JoistRun{kind, vertical, from, to, {}});
        run->at.push_back(vertical ? j.x1 : j.y1);
      }
    for (JoistRun& r : runs) std::sort(r.at.begin(), r.at.end());
    std::sort(runs.begin(), runs.end(), [](const JoistRun& a, const JoistRun& b) {
      return std::tie(a.kind, a.vertical, a.from, a.to) < std::tie(b.kind, b.vertical, b.from, b.to);
    });
    return runs;
  }
  Elements footings;
  QTemporaryDir dir;
};

// Half a module is 480; Western joists at 300 mm step 158 (48 / 1820 x 300 x 20), the first
// and last 10 inside the room.
const std::vector<int> kJoists1440 = {10, 168, 326, 484, 642, 800, 958, 1116, 1274, 1430};

// Each plan with what its layouts lay; the rows "before" are what they laid while a room's
// sides took sills wherever they ran and the grid took every point off the footings. The
// bearers are the sleepers along a room side that the room's joists end on and no footing
// carries, with the post stones the foundation adds under them; before, those joist ends rested
// on nothing.
TEST_F(FirstLayoutsTest, SillsOnFootingsBearersUnderEveryJoistEndNoPostStoneInADoorway) {
  struct Case {
    const char* name;
    void (*plan)(common::PlanTables&);
    Elements footings;      // as before; the sills lie on the continuous ones, one each
    Elements stones;        // post stones of the room grids, as before
    Elements stonesBefore;  // post stones laid before that are no longer laid
    Elements sillsBefore;   // the sills laid before, where they were not the footings
    Elements sleepers;      // across the rooms, as before
    std::vector<JoistRun> joists;
    Elements bearers = {};
    Elements addedStones = {};
  };
  const Case cases[] = {
      {"a rectangle",
       [](common::PlanTables& T) {
         WallsRound(T, 0, 0, 1440, 1440);
         AddRoom(T, 1, 3, 0, 0, 1440, 1440);
       },
       {{0, 0, 0, 1440, 1}, {0, 0, 1440, 0, 1}, {0, 1440, 1440, 1440, 1},
        {1440, 0, 1440, 1440, 1}},
       {{480, 480, 480, 480, 4}, {480, 960, 480, 960, 4}, {960, 480, 960, 480, 4},
        {960, 960, 960, 960, 4}},
       {},
       {},
       {{0, 480, 1440, 480, 2}, {0, 960, 1440, 960, 2}},
       {{4, true, 0, 1440, kJoists1440}}},
      // Two rooms meet along y = 1440 from 0 to 1440 with no wall: no footing there, post
      // stones at its grid points as elsewhere in the floor.
      {"an L with an open room line",
       [](common::PlanTables& T) {
         AddWall(T, 1, 0, 0, 2880, 0);
         AddWall(T, 1, 2880, 0, 2880, 1440);
         AddWall(T, 1, 1440, 1440, 2880, 1440);
         AddWall(T, 1, 1440, 1440, 1440, 2880);
         AddWall(T, 1, 0, 2880, 1440, 2880);
         AddWall(T, 1, 0, 0, 0, 2880);
         AddRoom(T, 1, 3, 0, 0, 2880, 1440);
         AddRoom(T, 1, 4, 0, 1440, 1440, 2880);
       },
       {{0, 0, 0, 2880, 1}, {0, 0, 2880, 0, 1}, {0, 2880, 1440, 2880, 1},
        {1440, 1440, 1440, 2880, 1}, {1440, 1440, 2880, 1440, 1}, {2880, 0, 2880, 1440, 1}},
       {{480, 480, 480, 480, 4}, {960, 480, 960, 480, 4}, {1440, 480, 1440, 480, 4},
        {1920, 480, 1920, 480, 4}, {2400, 480, 2400, 480, 4}, {480, 960, 480, 960, 4},
        {960, 960, 960, 960, 4}, {1440, 960, 1440, 960, 4}, {1920, 960, 1920, 960, 4},
        {2400, 960, 2400, 960, 4}, {480, 1440, 480, 1440, 4}, {960, 1440, 960, 1440, 4},
        {480, 1920, 480, 1920, 4}, {960, 1920, 960, 1920, 4}, {480, 2400, 480, 2400, 4},
        {960, 2400, 960, 2400, 4}},
       {},
       // The room line and the wall beyond it were one sill of 5460 mm.
       {{0, 0, 0, 2880, 1}, {0, 0, 2880, 0, 1}, {0, 2880, 1440, 2880, 1},
        {1440, 1440, 1440, 2880, 1}, {0, 1440, 2880, 1440, 1}, {2880, 0, 2880, 1440, 1}},
       // The lower room, a square, has its joists end on its walls, not on the room line.
       {{480, 0, 480, 1440, 2}, {960, 0, 960, 1440, 2}, {1440, 0, 1440, 1440, 2},
        {1920, 0, 1920, 1440, 2}, {2400, 0, 2400, 1440, 2}, {480, 1440, 480, 2880, 2},
        {960, 1440, 960, 2880, 2}},
       {{4, false, 0, 1440, JoistsAcross(1440, 2880, 158)}, {4, false, 0, 2880, kJoists1440}}},
      // The front wall drawn in two pieces with the entrance door between: a gap of 480 (910
      // mm) in the footing, whose middle is a grid point of the room's last row.
      {"an entrance gap",
       [](common::PlanTables& T) {
         AddWall(T, 1, 0, 0, 1440, 0);
         AddWall(T, 1, 1440, 0, 1440, 1440);
         AddWall(T, 1, 0, 0, 0, 1440);
         AddWall(T, 1, 0, 1440, 240, 1440);
         AddWall(T, 1, 720, 1440, 1440, 1440);
         AddOpening(T, 1, 4, 240, 1440, 720, 1440, 81, 2000, 2000);
         AddRoom(T, 1, 13, 0, 0, 1440, 1440);
       },
       {{0, 0, 0, 1440, 1}, {0, 0, 1440, 0, 1}, {0, 1440, 240, 1440, 1},
        {720, 1440, 1440, 1440, 1}, {1440, 0, 1440, 1440, 1}},
       {{480, 480, 480, 480, 4}, {480, 960, 480, 960, 4}, {960, 480, 960, 480, 4},
        {960, 960, 960, 960, 4}},
       {{480, 1440, 480, 1440, 4}},
       {{0, 0, 0, 1440, 1}, {0, 0, 1440, 0, 1}, {0, 1440, 1440, 1440, 1},
        {1440, 0, 1440, 1440, 1}},
       // A square room: its joists end on the side walls, which carry them whole, not on the
       // wall with the doorway. The sleeper at x = 480 ends in the doorway: it stops 30 short
       // of the door's line, on a post stone of its own, none in the door's width.
       {{480, 0, 480, 1410, 2}, {960, 0, 960, 1440, 2}},
       {{4, false, 0, 1440, kJoists1440}},
       {},
       Stones({480}, {1410})},
      // A bath with its door in a wall drawn in two pieces and a toilet, both without walls of
      // their own elsewhere: their footings all round carry their sills, and the door's.
      {"a bath and a toilet",
       [](common::PlanTables& T) {
         WallsRound(T, 0, 0, 1920, 1440);
         AddWall(T, 1, 960, 0, 960, 1440);
         AddWall(T, 1, 0, 960, 600, 960);
         AddWall(T, 1, 840, 960, 960, 960);
         AddOpening(T, 1, 4, 600, 960, 840, 960, 46, -2000, -2000);
         AddWall(T, 1, 480, 960, 480, 1440);
         AddRoom(T, 1, 3, 960, 0, 1920, 1440);
         AddRoom(T, 1, 9, 0, 0, 960, 960);
         AddRoom(T, 1, 10, 0, 960, 480, 1440);
         AddRoom(T, 1, 8, 480, 960, 960, 1440);
       },
       {{0, 0, 0, 1440, 1}, {0, 0, 1920, 0, 1}, {0, 960, 960, 960, 1},
        {0, 1440, 1920, 1440, 1}, {480, 960, 480, 1440, 1}, {960, 0, 960, 1440, 1},
        {1920, 0, 1920, 1440, 1}},
       {{1440, 480, 1440, 480, 4}, {1440, 960, 1440, 960, 4}},
       {},
       {},
       {{1440, 0, 1440, 1440, 2}},
       {{4, false, 0, 480, {970, 1128, 1286, 1430}},
        {4, false, 480, 960, {970, 1128, 1286, 1430}},
        {4, false, 960, 1920, kJoists1440}}},
      // An inner door 2000 mm high in a partition drawn in two pieces: the foundation leaves
      // its width open, and its middle is a grid point of both rooms. The rooms' sleepers on
      // y = 480 ended there on nothing (no sill, no post stone may stand in the doorway): each
      // now stops 30 short of the door's line, on a post stone of its own.
      {"an inner doorway left open",
       [](common::PlanTables& T) {
         WallsRound(T, 0, 0, 2880, 1440);
         AddWall(T, 1, 1440, 0, 1440, 240);
         AddWall(T, 1, 1440, 720, 1440, 1440);
         AddOpening(T, 1, 4, 1440, 240, 1440, 720, 46, -2000, -2000);
         AddRoom(T, 1, 3, 0, 0, 1440, 1440);
         AddRoom(T, 1, 2, 1440, 0, 2880, 1440);
       },
       {{0, 0, 0, 1440, 1}, {0, 0, 2880, 0, 1}, {0, 1440, 2880, 1440, 1},
        {1440, 0, 1440, 240, 1}, {1440, 720, 1440, 1440, 1}, {2880, 0, 2880, 1440, 1}},
       {{480, 480, 480, 480, 4}, {960, 480, 960, 480, 4}, {480, 960, 480, 960, 4},
        {960, 960, 960, 960, 4}, {1920, 480, 1920, 480, 4}, {2400, 480, 2400, 480, 4},
        {1920, 960, 1920, 960, 4}, {2400, 960, 2400, 960, 4}},
       {{1440, 480, 1440, 480, 4}},
       {{0, 0, 0, 1440, 1}, {0, 0, 2880, 0, 1}, {0, 1440, 2880, 1440, 1},
        {1440, 0, 1440, 1440, 1}, {2880, 0, 2880, 1440, 1}},
       {{0, 480, 1410, 480, 2}, {0, 960, 1440, 960, 2}, {1470, 480, 2880, 480, 2},
        {1440, 960, 2880, 960, 2}},
       // Japanese joists at 450 mm: step 237.
       {{4, true, 0, 1440, kJoists1440},
        {5, true, 0, 1440, {1450, 1687, 1924, 2161, 2398, 2635, 2870}}},
       {},
       Stones({1410, 1470}, {480})},
      // The same across a level partition: two rooms 960 wide, one above the other, each with
      // one sleeper in y at x = 480 (taller than wide), whose end falls in the door's width on
      // y = 1440; joists in x end on the side walls.
      {"an inner doorway across the sleepers' line",
       [](common::PlanTables& T) {
         WallsRound(T, 0, 0, 960, 2880);
         AddWall(T, 1, 0, 1440, 240, 1440);
         AddWall(T, 1, 720, 1440, 960, 1440);
         AddOpening(T, 1, 4, 240, 1440, 720, 1440, 46, -2000, -2000);
         AddRoom(T, 1, 3, 0, 0, 960, 1440);
         AddRoom(T, 1, 4, 0, 1440, 960, 2880);
       },
       {{0, 0, 0, 2880, 1}, {0, 0, 960, 0, 1}, {0, 1440, 240, 1440, 1},
        {0, 2880, 960, 2880, 1}, {720, 1440, 960, 1440, 1}, {960, 0, 960, 2880, 1}},
       Stones({480}, {480, 960, 1920, 2400}),
       Stones({480}, {1440}),
       {{0, 0, 0, 2880, 1}, {0, 0, 960, 0, 1}, {0, 1440, 960, 1440, 1},
        {0, 2880, 960, 2880, 1}, {960, 0, 960, 2880, 1}},
       {{480, 0, 480, 1410, 2}, {480, 1470, 480, 2880, 2}},
       {{4, false, 0, 960, [] {
           std::vector<int> at = JoistsAcross(0, 1440, 158);
           for (int y : JoistsAcross(1440, 2880, 158)) at.push_back(y);
           return at;
         }()}},
       {},
       Stones({480}, {1410, 1470})},
      // Two rooms side by side with no wall between at x = 1440: both rooms' joists run along
      // the room line, which needs no bearer; its grid points carry the sleepers' ends.
      {"an open room line the joists run along",
       [](common::PlanTables& T) {
         WallsRound(T, 0, 0, 2880, 1440);
         AddRoom(T, 1, 3, 0, 0, 1440, 1440);
         AddRoom(T, 1, 2, 1440, 0, 2880, 1440);
       },
       {{0, 0, 0, 1440, 1}, {0, 0, 2880, 0, 1}, {0, 1440, 2880, 1440, 1},
        {2880, 0, 2880, 1440, 1}},
       Stones({480, 960, 1440, 1920, 2400}, {480, 960}),
       {},
       {},
       {{0, 480, 1440, 480, 2}, {0, 960, 1440, 960, 2}, {1440, 480, 2880, 480, 2},
        {1440, 960, 2880, 960, 2}},
       {{4, true, 0, 1440, kJoists1440},
        {5, true, 0, 1440, {1450, 1687, 1924, 2161, 2398, 2635, 2870}}}},
      // A lean-to room 0..4320 x 0..960 along the main room (0..3360) and a kitchen beside it
      // (3360..4320 x 960..3360), with no wall between the lean-to and the kitchen. The lean-to's
      // sleepers run in y (it is longer than two modules), its joists end on the end walls; the
      // main room (past two modules both ways) has its sleepers along its shorter side, in y
      // from x 480, and joists in x ending on its walls; the kitchen (longer than two modules
      // in y) has sleepers in x from y 1440 and joists in y ending on the open stretch of
      // y = 960, where the grid has a post stone at x 3840 and the sleeper's ends rest on the
      // walls' sills.
      {"a lean-to room beside a main room with no wall between",
       [](common::PlanTables& T) {
         WallsRound(T, 0, 0, 4320, 3360);
         AddWall(T, 1, 0, 960, 3360, 960);
         AddWall(T, 1, 3360, 960, 3360, 3360);
         AddRoom(T, 1, 16, 0, 0, 4320, 960);
         AddRoom(T, 1, 3, 0, 960, 3360, 3360);
         AddRoom(T, 1, 4, 3360, 960, 4320, 3360);
       },
       {{0, 0, 0, 3360, 1}, {0, 0, 4320, 0, 1}, {0, 960, 3360, 960, 1},
        {0, 3360, 4320, 3360, 1}, {3360, 960, 3360, 3360, 1}, {4320, 0, 4320, 3360, 1}},
       Stones({480, 960, 1440, 1920, 2400, 2880, 3360, 3840}, {480}) + Stones({3840}, {960}) +
           Stones({480, 960, 1440, 1920, 2400, 2880}, {1440, 1920, 2400, 2880}) +
           Stones({3840}, {1440, 1920, 2400, 2880}),
       {},
       {},
       {{480, 0, 480, 960, 2}, {960, 0, 960, 960, 2}, {1440, 0, 1440, 960, 2},
        {1920, 0, 1920, 960, 2}, {2400, 0, 2400, 960, 2}, {2880, 0, 2880, 960, 2},
        {3360, 0, 3360, 960, 2}, {3840, 0, 3840, 960, 2}, {480, 960, 480, 3360, 2},
        {960, 960, 960, 3360, 2}, {1440, 960, 1440, 3360, 2}, {1920, 960, 1920, 3360, 2},
        {2400, 960, 2400, 3360, 2}, {2880, 960, 2880, 3360, 2}, {3360, 1440, 4320, 1440, 2}, {3360, 1920, 4320, 1920, 2}, {3360, 2400, 4320, 2400, 2},
        {3360, 2880, 4320, 2880, 2}},
       {{4, false, 0, 3360, JoistsAcross(960, 3360, 158)},
        {4, false, 0, 4320, JoistsAcross(0, 960, 158)},
        {4, true, 960, 3360, JoistsAcross(3360, 4320, 158)}},
       {{3360, 960, 4320, 960, 2}}},
      // A hall (0..1440 x 0..1200) open to the entrance below it and to a corridor 480 wide
      // beside it (1440..1920), in one set of outer walls. The hall's joists run in y and end
      // on y = 1200, the corridor's run in x and end on x = 1440; the corridor's side on the
      // entrance runs along its joists. The hall's grid has no row at 1200 and the corridor,
      // too narrow, no grid at all: the foundation stands post stones along y = 1200 at the
      // hall's grid spacing and at the free corner (1440, 1200).
      {"a hall open to the entrance and to a corridor",
       [](common::PlanTables& T) {
         WallsRound(T, 0, 0, 1920, 1680);
         AddRoom(T, 1, 3, 0, 0, 1440, 1200);
         AddRoom(T, 1, 13, 1440, 0, 1920, 1200);
         AddRoom(T, 1, 5, 0, 1200, 1920, 1680);
       },
       {{0, 0, 0, 1680, 1}, {0, 0, 1920, 0, 1}, {0, 1680, 1920, 1680, 1},
        {1920, 0, 1920, 1680, 1}},
       Stones({480, 960, 1440}, {480, 960}),
       {},
       {},
       {{0, 480, 1440, 480, 2}, {0, 960, 1440, 960, 2}},
       {{4, false, 1440, 1920, JoistsAcross(0, 1200, 158)},
        {4, true, 0, 1200, kJoists1440}},
       {{0, 1200, 1440, 1200, 2}, {1440, 0, 1440, 1200, 2}},
       Stones({480, 960, 1440}, {1200})},
  };
  for (const Case& c : cases) {
    common::ResetPlanCounts(P);
    c.plan(P);
    LayBoth();
    Elements laidFootings, stones;
    for (const Element& e : footings) (e.kind == 4 ? stones : laidFootings).push_back(e);
    EXPECT_EQ(Sorted(laidFootings), Sorted(c.footings)) << c.name;
    EXPECT_EQ(Sorted(stones), Sorted(c.stones + c.addedStones)) << c.name;
    Elements onFootings;
    for (const Element& f : laidFootings)
      if (f.kind == 1) onFootings.push_back(f);
    const Elements sills = Members(frame::kSillMember), sleepers = Members(frame::kSillSleeper);
    EXPECT_EQ(sills, Sorted(onFootings)) << c.name;
    EXPECT_EQ(sleepers, Sorted(c.sleepers + c.bearers)) << c.name;
    EXPECT_EQ(Joists(), c.joists) << c.name;
    for (const Element& s : sills)
      EXPECT_TRUE(CarriedWhole(s, footings)) << c.name << ": sill " << s;
    // A bearer lies where no footing runs.
    for (const Element& b : c.bearers)
      for (const Element& f : laidFootings)
        if (OnLine(b, f.x1, f.y1) && OnLine(b, f.x2, f.y2)) {
          const auto [bf, bt] = Span(b, b.x1, b.y1, b.x2, b.y2);
          const auto [ff, ft] = Span(b, f.x1, f.y1, f.x2, f.y2);
          EXPECT_LE(std::min(bt, ft), std::max(bf, ff)) << c.name << ": bearer " << b << " on " << f;
        }
    for (int kind : {frame::kSillWesternJoist, frame::kSillJapaneseJoist})
      for (const Element& j : Members(kind))
        for (const auto& [x, y] : {std::pair{j.x1, j.y1}, std::pair{j.x2, j.y2}}) {
          bool borne = false;
          for (const Element& m : sills + sleepers) borne = borne || OnSegment(m, x, y);
          EXPECT_TRUE(borne) << c.name << ": joist " << j << " at (" << x << "," << y << ")";
        }
    for (const Element& s : sleepers)
      EXPECT_TRUE(BorneEvery480(s, Supports(s, stones, sills))) << c.name << ": sleeper " << s;
    for (const Element& s : stones)
      EXPECT_FALSE(InOpening(P, s.x1, s.y1)) << c.name << ": post stone " << s;
    // What went were the faults: post stones in a doorway, sills that nothing carried.
    for (const Element& s : c.stonesBefore)
      EXPECT_TRUE(InOpening(P, s.x1, s.y1)) << c.name << ": post stone before " << s;
    for (const Element& s : c.sillsBefore) {
      if (std::find(onFootings.begin(), onFootings.end(), s) == onFootings.end()) {
        EXPECT_FALSE(CarriedWhole(s, footings)) << c.name << ": sill before " << s;
      }
    }
  }
}

}  // namespace
