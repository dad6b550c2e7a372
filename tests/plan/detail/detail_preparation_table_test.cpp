// The opening preparation watched on its own: for each small run of walls and openings, what
// the handler of the element would be handed (working ends, swing side, end treatments) and the
// jamb flags left in its field 9.
//
// Module 1820, wall 105 mm: H = 2.769231 units, 45 mm = 2.373626 units (23.74 tenths), H +
// 30 mm = 4.351648 units (43.52 tenths). Outside above a run along +x is its left side.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/detail/detail_work.h"
#include "plan/detail/form_hsnew.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/detail/detail_fixture.h"

namespace plan::detail_test {
namespace {

using namespace ralvik_test;

struct Handed {
  int element;
  int16_t x1, y1, x2, y2;
  int16_t sigma, T1, T2;
  bool operator==(const Handed&) const = default;
};

class DetailPreparationTableTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    common::SetDefaultBuildingSettings(P);
    P.BuildingSettings(8) = 105;
    P.ModuleMm = 1820;
  }

  // The floor's walls classified and its other elements prepared, each handler replaced by
  // the probe; returns what the probe saw, element by element in the order of the table (the
  // stages take them in the order of their values). Field 9 of the working copy in `flags`.
  // `firstEnds`, when given, gets the working copy's ends of the first element.
  std::vector<Handed> Prepare(const std::function<void()>& plan, std::vector<int16_t>& flags,
                              std::array<int16_t, 4>* firstEnds = nullptr) {
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    plan();
    detail::DetailWork w(P.ProgramFolder);
    StartWork(w);
    std::vector<Handed> seen;
    w.handlerProbe = [&](detail::DetailWork& at, int16_t) {
      seen.push_back({at.element, at.x1, at.y1, at.x2, at.y2, at.sigma, at.T1, at.T2});
    };
    detail::ClassifyWallSides(P, w);
    detail::PrepareOpenings(P, w);
    flags.clear();
    for (int i = 1; i < P.PlanElementCount(1, 1); ++i) flags.push_back(w.elements(9, 1, i));
    if (firstEnds != nullptr)
      *firstEnds = {w.elements(1, 1, 1), w.elements(2, 1, 1), w.elements(3, 1, 1),
                    w.elements(4, 1, 1)};
    w.Discard();
    CloseDetailSheets(P);
    std::stable_sort(seen.begin(), seen.end(),
                     [](const Handed& a, const Handed& b) { return a.element < b.element; });
    return seen;
  }
};

TEST_F(DetailPreparationTableTest, EndsSidesAndFlags) {
  // Rooms: a 洋室 below the run (right of +x), and above it the outside or a 和室.
  const auto below = [&] { AddRoom(P, 1, 3, 0, 0, 3840, 960); };
  const auto japaneseAbove = [&] { AddRoom(P, 1, 2, 0, -960, 3840, 0); };
  struct Case {
    const char* what;
    std::function<void()> plan;
    int element;                  // the element watched
    std::optional<Handed> handed;  // nothing: no handler
    int16_t field9;
  };
  const std::vector<Case> cases = {
      {"a window between walls, outside and a room beside it: jambs at both ends, 45 mm in",
       [&] {
         AddWall(P, 1, 0, 0, 960, 0);
         AddOpening(P, 1, 6, 960, 0, 1920, 0, 0, 900, 1800);
         AddWall(P, 1, 1920, 0, 2880, 0);
         below();
       },
       2, Handed{2, 984, 0, 1896, 0, 1, 1, 1}, 3},
      {"a swing door with field 6 = 1000, not exchanged: σ -1",
       [&] {
         AddWall(P, 1, 0, 0, 960, 0);
         AddOpening(P, 1, 4, 960, 0, 1920, 0, 1000, 0, 1800);
         AddWall(P, 1, 1920, 0, 2880, 0);
         below();
       },
       2, Handed{2, 984, 0, 1896, 0, -1, 1, 1}, 3},
      {"a swing door read from its stored end (10000): exchanged, σ -1; its working start meets "
       "the wall (a jamb, flagged at the stored end), its working end only a window (extended "
       "H + 30 mm: 1963.52 -> 1964)",
       [&] {
         AddWall(P, 1, 0, 0, 960, 0);
         AddOpening(P, 1, 4, 1920, 0, 960, 0, 10000, 0, 1800);
         AddOpening(P, 1, 6, 1920, 0, 2880, 0, 0, 900, 1800);
         below();
       },
       2, Handed{2, 984, 0, 1964, 0, -1, 1, 2}, 2},
      {"a window whose start meets only a window, outside above: moved back H + 30 mm "
       "(916.48 -> 916)",
       [&] {
         AddOpening(P, 1, 6, 0, 0, 960, 0, 0, 900, 1800);
         AddOpening(P, 1, 6, 960, 0, 1920, 0, 0, 900, 1800);
         AddWall(P, 1, 1920, 0, 2880, 0);
         below();
       },
       2, Handed{2, 916, 0, 1896, 0, 1, 2, 1}, 2},
      {"the same with a 和室 above: moved back H alone (932.31 -> 932); no wall leaves its end "
       "toward the 洋室: no jamb there",
       [&] {
         AddOpening(P, 1, 6, 0, 0, 960, 0, 0, 900, 1800);
         AddOpening(P, 1, 6, 960, 0, 1920, 0, 0, 900, 1800);
         AddWall(P, 1, 1920, 0, 2880, 0);
         below();
         japaneseAbove();
       },
       2, Handed{2, 932, 0, 1920, 0, 1, 2, 0}, 0},
      {"和室 above, 洋室 below, a wall leaving the start square toward the 洋室: a jamb there",
       [&] {
         AddWall(P, 1, 0, 0, 960, 0);
         AddWall(P, 1, 960, 0, 960, 960);
         AddOpening(P, 1, 6, 960, 0, 1920, 0, 0, 900, 1800);
         AddWall(P, 1, 1920, 0, 2880, 0);
         below();
         japaneseAbove();
       },
       3, Handed{3, 984, 0, 1920, 0, 1, 1, 0}, 1},
      {"the same wall leaving toward the 和室: no jamb",
       [&] {
         AddWall(P, 1, 0, 0, 960, 0);
         AddWall(P, 1, 960, 0, 960, -960);
         AddOpening(P, 1, 6, 960, 0, 1920, 0, 0, 900, 1800);
         AddWall(P, 1, 1920, 0, 2880, 0);
         below();
         japaneseAbove();
       },
       3, Handed{3, 960, 0, 1920, 0, 1, 0, 0}, 0},
      {"two 和室: no jamb at either end",
       [&] {
         AddWall(P, 1, 0, 0, 960, 0);
         AddOpening(P, 1, 2, 960, 0, 1920, 0, 0, 0, 1800);
         AddWall(P, 1, 1920, 0, 2880, 0);
         AddRoom(P, 1, 2, 0, 0, 3840, 960);
         japaneseAbove();
       },
       2, Handed{2, 960, 0, 1920, 0, 1, 0, 0}, 0},
      {"a single sliding door (field 6 = 0) is treated at its end point only",
       [&] {
         AddWall(P, 1, 0, 0, 960, 0);
         AddOpening(P, 1, 5, 960, 0, 1920, 0, 0, 0, 1800);
         AddWall(P, 1, 1920, 0, 2880, 0);
         below();
       },
       2, Handed{2, 960, 0, 1896, 0, 1, 0, 1}, 2},
      {"one stored from its other end (10000): its working start, the same stored point",
       [&] {
         AddWall(P, 1, 0, 0, 960, 0);
         AddOpening(P, 1, 5, 1920, 0, 960, 0, 10000, 0, 1800);
         AddWall(P, 1, 1920, 0, 2880, 0);
         below();
       },
       2, Handed{2, 984, 0, 1920, 0, -1, 1, 0}, 2},
      {"a folding door (10000) is never exchanged but its flag bits are: the jamb at its end "
       "is flagged at its start",
       [&] {
         AddOpening(P, 1, 6, 0, 0, 960, 0, 0, 900, 1800);
         AddOpening(P, 1, 11, 960, 0, 1920, 0, 10000, 0, 1800);
         AddWall(P, 1, 1920, 0, 2880, 0);
         below();
       },
       2, Handed{2, 916, 0, 1896, 0, 1, 2, 1}, 1},
      {"a window of no length: no handler, no flags",
       [&] {
         AddWall(P, 1, 0, 0, 960, 0);
         AddOpening(P, 1, 6, 960, 0, 960, 0, 0, 900, 1800);
         below();
       },
       2, std::nullopt, 0},
      {"a bay-window waist wall is prepared (free, outside on both sides: untreated)",
       [&] { AddElement(P, 1, 318, 0, 0, 960, 0); },
       1, Handed{1, 0, 0, 960, 0, 1, 0, 0}, 0},
      {"a bay-window window is not",
       [&] { AddElement(P, 1, 306, 0, 0, 960, 0, 0, 900, 1800); },
       1, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int16_t> flags;
    const std::vector<Handed> seen = Prepare(c.plan, flags);
    std::optional<Handed> got;
    for (const Handed& h : seen)
      if (h.element == c.element) got = h;
    ASSERT_EQ(got.has_value(), c.handed.has_value());
    if (got) {
      EXPECT_EQ(got->x1, c.handed->x1);
      EXPECT_EQ(got->y1, c.handed->y1);
      EXPECT_EQ(got->x2, c.handed->x2);
      EXPECT_EQ(got->y2, c.handed->y2);
      EXPECT_EQ(got->sigma, c.handed->sigma);
      EXPECT_EQ(got->T1, c.handed->T1);
      EXPECT_EQ(got->T2, c.handed->T2);
    }
    EXPECT_EQ(flags.at(static_cast<size_t>(c.element - 1)), c.field9);
  }
}

// Axis directions: the same window run turned a quarter at a time hands the same ends, turned.
TEST_F(DetailPreparationTableTest, TheFourDirectionsHandTheSameEnds) {
  // (x, y) turned q quarters: (x, y) -> (y, -x) on the canvas.
  const auto turn = [](int q, int& x, int& y) {
    for (int i = 0; i < q; ++i) {
      const int t = x;
      x = y;
      y = -t;
    }
  };
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    const auto wall = [&](int16_t kind, int x1, int y1, int x2, int y2, int16_t f6) {
      turn(q, x1, y1);
      turn(q, x2, y2);
      AddElement(P, 1, kind, x1, y1, x2, y2, f6, 900, 1800);
    };
    std::vector<int16_t> flags;
    const std::vector<Handed> seen = Prepare(
        [&] {
          // 和室 above, 洋室 below; a wall leaves the window's start toward the 洋室.
          wall(1, 0, 0, 960, 0, 0);
          wall(1, 960, 0, 960, 960, 0);
          wall(6, 960, 0, 1920, 0, 0);
          wall(4, 2880, 0, 1920, 0, 10000);
          int ax = 0, ay = -960, bx = 3840, by = 0;
          turn(q, ax, ay);
          turn(q, bx, by);
          AddRoom(P, 1, 2, ax, ay, bx, by);
          ax = 0, ay = 0, bx = 3840, by = 960;
          turn(q, ax, ay);
          turn(q, bx, by);
          AddRoom(P, 1, 3, ax, ay, bx, by);
        },
        flags);
    ASSERT_EQ(seen.size(), 2u);
    // The window: a jamb at its start; its end meets only the door, so it runs on into it by H
    // alone (a 和室 on its left: no extra 30 mm): 1947.69 -> 1948.
    int x1 = 984, y1 = 0, x2 = 1948, y2 = 0;
    turn(q, x1, y1);
    turn(q, x2, y2);
    EXPECT_EQ(seen[0], (Handed{3, static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                               static_cast<int16_t>(x2), static_cast<int16_t>(y2), 1, 1, 2}));
    // The door, exchanged: its working start meets the window (extended by H alone, as a 和室
    // lies on its left: 1892.31 -> 1892), its end is free (classes differ, no wall: none).
    x1 = 1892, y1 = 0, x2 = 2880, y2 = 0;
    turn(q, x1, y1);
    turn(q, x2, y2);
    EXPECT_EQ(seen[1], (Handed{4, static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                               static_cast<int16_t>(x2), static_cast<int16_t>(y2), -1, 2, 0}));
    EXPECT_EQ(flags, (std::vector<int16_t>{0, 0, 1, 0}));
  }
}

}  // namespace
}  // namespace plan::detail_test

namespace plan::detail_test {
namespace {

// A waist wall is handed as the plan input stores one, from its left end, whichever way the
// table holds it: the room on its left (above a run along +x) calls for the treatment, the room
// on its right alone for none. Alone on the floor its ends meet nothing (end states 1). Treated,
// with a 洋室 above and the outside below (both below class 2): a jamb at both ends, each end 45
// mm in (23.74 tenths: 0 -> 24, 960 -> 936), and the working copy turned round; untreated, its
// ends as they stand and the working copy from its left end.
TEST_F(DetailPreparationTableTest, AWaistWallIsHandedFromItsLeftEndHoweverItWasStored) {
  struct Case {
    const char* what;
    int16_t roomTop;  // the 洋室 from this y, one module deep
    Handed handed;
    int16_t field9;
    std::array<int16_t, 4> stored;  // the working copy's ends after the preparation
  };
  const Case cases[] = {
      {"the room above: treated", 0, Handed{1, 24, 960, 936, 960, 1, 1, 1}, 3,
       {960, 960, 0, 960}},
      {"the room below: as it stands", 960, Handed{1, 0, 960, 960, 960, 1, 0, 0}, 0,
       {0, 960, 960, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool fromRight : {false, true}) {
      SCOPED_TRACE(fromRight ? "stored from its right end" : "stored from its left end");
      std::vector<int16_t> flags;
      std::array<int16_t, 4> stored{};
      const std::vector<Handed> seen = Prepare(
          [&] {
            if (fromRight) {
              AddElement(P, 1, 18, 960, 960, 0, 960);
            } else {
              AddElement(P, 1, 18, 0, 960, 960, 960);
            }
            AddRoom(P, 1, 3, 0, c.roomTop, 960, c.roomTop + 960);
          },
          flags, &stored);
      ASSERT_EQ(seen.size(), 1u);
      EXPECT_EQ(seen[0], c.handed);
      EXPECT_EQ(flags, std::vector<int16_t>{c.field9});
      EXPECT_EQ(stored, c.stored);
    }
  }
}

}  // namespace
}  // namespace plan::detail_test
