// The foundation plan's and then the sill plan's first layout of small authored ground floors,
// one after the other as a new user makes them: every sill lies on a footing over its whole
// length, no post stone stands in a doorway, and everything else is laid as before.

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
// sides took sills wherever they ran and the grid took every point off the footings.
TEST_F(FirstLayoutsTest, SillsOnlyOnFootingsNoPostStoneInADoorway) {
  struct Case {
    const char* name;
    void (*plan)(common::PlanTables&);
    Elements footings;      // as before; the sills lie on the continuous ones, one each
    Elements stones;        // post stones
    Elements stonesBefore;  // post stones laid before that are no longer laid
    Elements sillsBefore;   // the sills laid before, where they were not the footings
    Elements sleepers;
    std::vector<JoistRun> joists;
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
       {{480, 0, 480, 1440, 2}, {960, 0, 960, 1440, 2}, {1440, 0, 1440, 1440, 2},
        {1920, 0, 1920, 1440, 2}, {2400, 0, 2400, 1440, 2}, {0, 1920, 1440, 1920, 2},
        {0, 2400, 1440, 2400, 2}},
       {{4, false, 0, 2880, kJoists1440}, {4, true, 1440, 2880, kJoists1440}}},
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
       {{0, 480, 1440, 480, 2}, {0, 960, 1440, 960, 2}},
       {{4, true, 0, 1440, kJoists1440}}},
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
      // its width open, and its middle is a grid point of both rooms.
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
       {{0, 480, 1440, 480, 2}, {0, 960, 1440, 960, 2}, {1440, 480, 2880, 480, 2},
        {1440, 960, 2880, 960, 2}},
       // Japanese joists at 450 mm: step 237.
       {{4, true, 0, 1440, kJoists1440},
        {5, true, 0, 1440, {1450, 1687, 1924, 2161, 2398, 2635, 2870}}}},
  };
  for (const Case& c : cases) {
    common::ResetPlanCounts(P);
    c.plan(P);
    LayBoth();
    Elements laidFootings, stones;
    for (const Element& e : footings) (e.kind == 4 ? stones : laidFootings).push_back(e);
    EXPECT_EQ(Sorted(laidFootings), Sorted(c.footings)) << c.name;
    EXPECT_EQ(Sorted(stones), Sorted(c.stones)) << c.name;
    Elements onFootings;
    for (const Element& f : laidFootings)
      if (f.kind == 1) onFootings.push_back(f);
    EXPECT_EQ(Members(frame::kSillMember), Sorted(onFootings)) << c.name;
    EXPECT_EQ(Members(frame::kSillSleeper), Sorted(c.sleepers)) << c.name;
    EXPECT_EQ(Joists(), c.joists) << c.name;
    for (const Element& s : Members(frame::kSillMember))
      EXPECT_TRUE(CarriedWhole(s, footings)) << c.name << ": sill " << s;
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
