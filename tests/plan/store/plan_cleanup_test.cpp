// Tidying the plan before it is written: merged columns and split walls, case by case.
#include "plan/store/plan_cleanup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "plan/store/drawing_store.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/plan/store/house_project_fixture.h"

namespace {

using Element = std::array<int, 5>;  // x1, y1, x2, y2, kind

std::vector<Element> LiveElements(const common::PlanTables& T, int floor) {
  std::vector<Element> out;
  for (int i = 1; i < T.PlanElementCount(1, floor); ++i) {
    if (T.PlanElements(5, floor, i) == 0) continue;
    out.push_back({T.PlanElements(1, floor, i), T.PlanElements(2, floor, i), T.PlanElements(3, floor, i),
                   T.PlanElements(4, floor, i), T.PlanElements(5, floor, i)});
  }
  return out;
}

struct Case {
  const char* name;
  std::vector<Element> before;
  std::vector<Element> after;  // live elements in table order
};

class CleanupCases : public ::testing::TestWithParam<Case> {};

TEST_P(CleanupCases, SplitWallsLeavesThePieces) {
  const Case& c = GetParam();
  common::PlanTables T;
  for (const Element& e : c.before)
    ralvik_test::AddElement(T, 2, static_cast<int16_t>(e[4]), e[0], e[1], e[2], e[3]);
  plan::SplitWalls(T, 3);
  EXPECT_EQ(LiveElements(T, 2), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    PlanCleanup, CleanupCases,
    ::testing::Values(
        Case{"plus crossing into four pieces",
             {{0, 500, 1000, 500, 1}, {500, 0, 500, 1000, 1}},
             {{0, 500, 500, 500, 1}, {500, 0, 500, 500, 1}, {500, 500, 1000, 500, 1}, {500, 500, 500, 1000, 1}}},
        Case{"T junction splits only the crossed wall",
             {{0, 0, 1000, 0, 1}, {500, 0, 500, 800, 1}},
             {{0, 0, 500, 0, 1}, {500, 0, 500, 800, 1}, {500, 0, 1000, 0, 1}}},
        Case{"a wall stopping 15 short touches nothing",
             {{0, 0, 1000, 0, 1}, {500, 15, 500, 800, 1}},
             {{0, 0, 1000, 0, 1}, {500, 15, 500, 800, 1}}},
        Case{"crossing within 20 of one wall's end splits only the other",
             {{0, 0, 1000, 0, 1}, {10, -300, 10, 300, 1}},
             {{0, 0, 1000, 0, 1}, {10, -300, 10, 0, 1}, {10, 0, 10, 300, 1}}},
        Case{"a column on a wall splits it",
             {{0, 0, 1000, 0, 1}, {300, 0, 300, 0, 3}},
             {{0, 0, 300, 0, 1}, {300, 0, 300, 0, 3}, {300, 0, 1000, 0, 1}}},
        Case{"a column beside a wall does not",
             {{0, 0, 1000, 0, 1}, {300, 1, 300, 1, 3}},
             {{0, 0, 1000, 0, 1}, {300, 1, 300, 1, 3}}},
        Case{"collinear overlap is no crossing",
             {{0, 0, 1000, 0, 1}, {500, 0, 1500, 0, 1}},
             {{0, 0, 1000, 0, 1}, {500, 0, 1500, 0, 1}}},
        Case{"a wall of a bay window is never split",
             {{0, 500, 1000, 500, 301}, {500, 0, 500, 1000, 1}},
             {{0, 500, 1000, 500, 301}, {500, 0, 500, 500, 1}, {500, 500, 500, 1000, 1}}},
        Case{"two columns close together: the one of the lesser x stays",
             {{100, 100, 100, 100, 3}, {120, 110, 120, 110, 3}},
             {{100, 100, 100, 100, 3}}},
        Case{"the same two columns placed the other way round: the same one stays",
             {{120, 110, 120, 110, 3}, {100, 100, 100, 100, 3}},
             {{100, 100, 100, 100, 3}}},
        Case{"two columns 20 apart on one wall: the one of the lesser x stays and splits it",
             {{0, 0, 1000, 0, 1}, {302, 0, 302, 0, 3}, {300, 0, 300, 0, 3}},
             {{0, 0, 300, 0, 1}, {300, 0, 300, 0, 3}, {300, 0, 1000, 0, 1}}},
        // Both on the wall's line: the one a whole number of quarter modules (240) from the
        // wall's end stays, level or upright, so that the house turned a quarter keeps the same
        // one (the lesser x would keep 1437 drawn level and 1440 turned upright the other way).
        Case{"two columns 3 apart on one wall: the one on the wall's quarter-module steps stays",
             {{0, 0, 2880, 0, 1}, {1437, 0, 1437, 0, 3}, {1440, 0, 1440, 0, 3}},
             {{0, 0, 1440, 0, 1}, {1440, 0, 1440, 0, 3}, {1440, 0, 2880, 0, 1}}},
        Case{"the same on an upright wall, placed the other way round",
             {{0, 0, 0, 2880, 1}, {0, 1440, 0, 1440, 3}, {0, 1437, 0, 1437, 3}},
             {{0, 0, 0, 1440, 1}, {0, 1440, 0, 1440, 3}, {0, 1440, 0, 2880, 1}}},
        Case{"of two columns close together the one on a wall's line stays",
             {{0, 0, 1000, 0, 1}, {300, 20, 300, 20, 3}, {310, 0, 310, 0, 3}},
             {{0, 0, 310, 0, 1}, {310, 0, 310, 0, 3}, {310, 0, 1000, 0, 1}}},
        Case{"the same placed the other way round: the one on the wall's line stays",
             {{0, 0, 1000, 0, 1}, {310, 0, 310, 0, 3}, {300, 20, 300, 20, 3}},
             {{0, 0, 310, 0, 1}, {310, 0, 310, 0, 3}, {310, 0, 1000, 0, 1}}},
        Case{"two columns 30 apart both stay",
             {{100, 100, 100, 100, 3}, {130, 100, 130, 100, 3}},
             {{100, 100, 100, 100, 3}, {130, 100, 130, 100, 3}}},
        Case{"column then half column on one point: the column goes",
             {{100, 100, 100, 100, 3}, {100, 100, 100, 100, 9}},
             {{100, 100, 100, 100, 9}}},
        Case{"half column then column on one point: the column goes",
             {{100, 100, 100, 100, 10}, {100, 100, 100, 100, 3}},
             {{100, 100, 100, 100, 10}}},
        Case{"half column before a near column: the half column goes",
             {{100, 100, 100, 100, 9}, {110, 100, 110, 100, 3}},
             {{110, 100, 110, 100, 3}}},
        Case{"a bay window's post on a column: both stay",
             {{100, 100, 100, 100, 3}, {100, 100, 100, 100, 303}},
             {{100, 100, 100, 100, 3}, {100, 100, 100, 100, 303}}},
        Case{"a column on a bay window's post: both stay",
             {{100, 100, 100, 100, 303}, {100, 100, 100, 100, 3}},
             {{100, 100, 100, 100, 303}, {100, 100, 100, 100, 3}}},
        Case{"a bay window's post beside a column: both stay",
             {{100, 100, 100, 100, 303}, {120, 110, 120, 110, 3}},
             {{100, 100, 100, 100, 303}, {120, 110, 120, 110, 3}}},
        Case{"a half column on a bay window's post: both stay",
             {{100, 100, 100, 100, 303}, {100, 100, 100, 100, 9}},
             {{100, 100, 100, 100, 303}, {100, 100, 100, 100, 9}}},
        Case{"two posts of a bay window on one point: the later goes",
             {{100, 100, 100, 100, 303}, {100, 100, 100, 100, 303}},
             {{100, 100, 100, 100, 303}}},
        Case{"crossing point rounded half to even",
             {{0, 0, 1001, 0, 1}, {0, -1, 1001, 1, 6}},
             {{0, 0, 500, 0, 1}, {0, -1, 1001, 1, 6}, {500, 0, 1001, 0, 1}}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string n = info.param.name;
      std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return n;
    });

// Crossings closer than 20 to one another: the first along the wall (by x, then y) splits it,
// and the others then lie within 20 of a piece's end. The same pieces, as a set, in every order
// of the elements and with every wall drawn either way.
TEST(PlanCleanup, CrossingsCloseTogetherSplitAWallTheSameWayInEveryListing) {
  struct Case {
    const char* name;
    std::vector<Element> before;
    std::vector<Element> after;  // each piece from its end with the smaller x (then y), sorted
  };
  const Case cases[] = {
      // The upright wall meets the level one at x -20, the column stands on it at -13: 7
      // apart, so only -20 splits it; the upright wall is split where the level one crosses
      // it, the column standing off its line.
      {"an upright wall and a column 7 apart on a level wall",
       {{-500, 0, 1900, 0, 1}, {-20, -300, -20, 300, 1}, {-13, 0, -13, 0, 3}},
       {{-500, 0, -20, 0, 1}, {-20, -300, -20, 0, 1}, {-20, 0, -20, 300, 1},
        {-20, 0, 1900, 0, 1}, {-13, 0, -13, 0, 3}}},
      // Upright walls at 400, 415 and 430 across a level wall: 400 splits it, 415 is then
      // within 20 of that piece's end, 430 is 30 from it and splits it again. Each upright wall
      // is split at y 0, away from its ends.
      {"three upright walls 15 apart across a level wall",
       {{0, 0, 1000, 0, 1}, {400, -200, 400, 200, 1}, {415, -200, 415, 200, 1},
        {430, -200, 430, 200, 1}},
       {{0, 0, 400, 0, 1}, {400, -200, 400, 0, 1}, {400, 0, 400, 200, 1}, {400, 0, 430, 0, 1},
        {415, -200, 415, 0, 1}, {415, 0, 415, 200, 1}, {430, -200, 430, 0, 1},
        {430, 0, 430, 200, 1}, {430, 0, 1000, 0, 1}}},
      // The same on an upright wall: by y.
      {"two level walls 12 apart across an upright wall",
       {{0, 1000, 0, 0, 1}, {-200, 612, 200, 612, 1}, {-200, 600, 200, 600, 1}},
       {{-200, 600, 0, 600, 1}, {-200, 612, 0, 612, 1}, {0, 0, 0, 600, 1},
        {0, 600, 0, 1000, 1}, {0, 600, 200, 600, 1}, {0, 612, 200, 612, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> order(c.before.size());
    for (size_t n = 0; n < order.size(); ++n) order[n] = static_cast<int>(n);
    do {
      for (unsigned turned = 0; turned < (1u << order.size()); ++turned) {
        common::PlanTables T;
        for (size_t n = 0; n < order.size(); ++n) {
          Element e = c.before[order[n]];
          if (turned & (1u << n)) e = {e[2], e[3], e[0], e[1], e[4]};
          if (e[4] == common::kWall) ralvik_test::AddWall(T, 1, e[0], e[1], e[2], e[3]);
          else ralvik_test::AddElement(T, 1, static_cast<int16_t>(e[4]), e[0], e[1], e[0], e[1]);
        }
        plan::SplitWalls(T, 3);
        std::vector<Element> pieces;
        for (Element e : LiveElements(T, 1)) {
          if (std::pair{e[2], e[3]} < std::pair{e[0], e[1]}) e = {e[2], e[3], e[0], e[1], e[4]};
          pieces.push_back(e);
        }
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces, c.after) << "order " << ::testing::PrintToString(order) << " turned "
                                   << turned;
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

// Columns and half columns closer than 30 to one another: one of each pair goes, and which
// one follows from where they stand and what they are, never from the order they were placed
// in, also where one stands near two that are not near each other. Every order of the rows.
TEST(PlanCleanup, ColumnsCloseTogetherMergeTheSameWayInEveryListing) {
  struct Case {
    const char* name;
    std::vector<Element> before;
    std::vector<Element> after;  // the live elements, sorted
  };
  const Case cases[] = {
      // 3 apart in y, not on one point: the column carries, the half column goes.
      {"a column and a half column 3 apart",
       {{4480, 4643, 4480, 4643, 3}, {4480, 4640, 4480, 4640, 10}},
       {{4480, 4643, 4480, 4643, 3}}},
      // On one point the half column replaces the column.
      {"a half column on a column's point",
       {{4480, 4640, 4480, 4640, 3}, {4480, 4640, 4480, 4640, 10}},
       {{4480, 4640, 4480, 4640, 10}}},
      // 0-20 and 20-40 are near, 0-40 not: 0 (the least x) takes 20 away, and 40, near no
      // column left, stays.
      {"three columns 20 apart in a row",
       {{0, 0, 0, 0, 3}, {20, 0, 20, 0, 3}, {40, 0, 40, 0, 3}},
       {{0, 0, 0, 0, 3}, {40, 0, 40, 0, 3}}},
      // The middle one stands on the wall's line: it takes both neighbours away.
      {"three columns 20 apart, the middle one on a wall",
       {{-500, 100, 500, 100, 1}, {0, 80, 0, 80, 3}, {20, 100, 20, 100, 3}, {40, 80, 40, 80, 3}},
       {{-500, 100, 20, 100, 1}, {20, 100, 20, 100, 3}, {20, 100, 500, 100, 1}}},
      // A column between two half columns, each near it: the column stays, both go.
      {"a column between two half columns 20 from it",
       {{0, 0, 0, 0, 9}, {20, 0, 20, 0, 3}, {40, 0, 40, 0, 9}},
       {{20, 0, 20, 0, 3}}},
      // Two half columns of either kind: as two of one kind, the one of the lesser x stays.
      {"an upright and a level half column 10 apart",
       {{110, 100, 110, 100, 9}, {100, 100, 100, 100, 10}},
       {{100, 100, 100, 100, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> order(c.before.size());
    for (size_t n = 0; n < order.size(); ++n) order[n] = static_cast<int>(n);
    do {
      common::PlanTables T;
      for (const int n : order) {
        const Element& e = c.before[n];
        ralvik_test::AddElement(T, 1, static_cast<int16_t>(e[4]), e[0], e[1], e[2], e[3]);
      }
      plan::SplitWalls(T, 3);
      std::vector<Element> live = LiveElements(T, 1);
      std::sort(live.begin(), live.end());
      EXPECT_EQ(live, c.after) << "order " << ::testing::PrintToString(order);
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

TEST(PlanCleanup, DeletedElementStillSplitsAWall) {
  common::PlanTables T;
  ralvik_test::AddWall(T, 1, 0, 500, 1000, 500);
  ralvik_test::AddElement(T, 1, 0, 500, 0, 500, 1000);  // deleted, coordinates still there
  plan::SplitWalls(T, 3);
  EXPECT_EQ(LiveElements(T, 1), (std::vector<Element>{{0, 500, 500, 500, 1}, {500, 500, 1000, 500, 1}}));
}

// A column placed twice on a point off the wall: the merge takes one away, and what is left of
// its row (the point, and other ends at the origin a column never uses) must not cut the wall
// where the line from the point to the origin crosses it (-2880 * 7680 / 9120 = -2425), in
// whichever order the rows stand and whichever way the wall was clicked. A column on the wall
// still splits it, kept or taken away.
TEST(PlanCleanup, AColumnTheMergeTookAwayIsThePointItStoodOn) {
  struct Placing {
    const char* name;
    int columnX, columnY;
    std::vector<Element> pieces;  // sorted, each from its lesser end
  };
  const Placing placings[] = {
      {"off the wall", -2880, 9120, {{-5280, 7680, -2400, 7680, 1}}},
      {"on the wall", -2880, 7680, {{-5280, 7680, -2880, 7680, 1}, {-2880, 7680, -2400, 7680, 1}}},
  };
  for (const Placing& p : placings)
    for (int layout = 0; layout < 6; ++layout) {
      SCOPED_TRACE(::testing::Message() << p.name << " layout " << layout);
      const bool wallFirst = layout % 3 == 0, wallBetween = layout % 3 == 1;
      const bool turned = layout >= 3;
      common::PlanTables T;
      auto wall = [&] {
        if (turned) ralvik_test::AddWall(T, 1, -2400, 7680, -5280, 7680);
        else ralvik_test::AddWall(T, 1, -5280, 7680, -2400, 7680);
      };
      if (wallFirst) wall();
      ralvik_test::AddColumn(T, 1, p.columnX, p.columnY);
      if (wallBetween) wall();
      ralvik_test::AddColumn(T, 1, p.columnX, p.columnY);
      if (!wallFirst && !wallBetween) wall();
      plan::SplitWalls(T, 3);
      std::vector<Element> pieces;
      int columns = 0;
      for (Element e : LiveElements(T, 1)) {
        if (e[4] != common::kWall) {
          ++columns;
          continue;
        }
        if (std::pair{e[2], e[3]} < std::pair{e[0], e[1]}) e = {e[2], e[3], e[0], e[1], e[4]};
        pieces.push_back(e);
      }
      std::sort(pieces.begin(), pieces.end());
      EXPECT_EQ(pieces, p.pieces);
      EXPECT_EQ(columns, 1);
    }
}

TEST(PlanCleanup, SplitPieceCopiesTheWallsParametersButNotTheSymbolMark) {
  common::PlanTables T;
  ralvik_test::AddElement(T, 1, 1, 0, 0, 1000, 0, 7, 2400, 2000, 999);
  ralvik_test::AddColumn(T, 1, 400, 0);
  plan::SplitWalls(T, 3);
  ASSERT_EQ(T.PlanElementCount(1, 1), 4);
  const int16_t expected[9] = {400, 0, 1000, 0, 1, 7, 2400, 2000, 0};
  for (int f = 1; f <= 9; ++f) EXPECT_EQ(T.PlanElements(f, 1, 3), expected[f - 1]) << f;
  EXPECT_EQ(T.PlanElements(9, 1, 1), 999);
}

TEST(PlanCleanup, NoPieceBeyondTheTableAndNoSplitPastTheLimit) {
  // The plan-mode shape of a plan started without a file holds items 1..3000. A wall crossed
  // twice when only one item is left: the first split is made, the second is not, and nothing
  // is written outside the table.
  common::PlanTables T;
  T.PlanElements.ReDim(1, 9, 1, 5, 1, 3000);
  for (int i = 1; i <= 2996; ++i) ralvik_test::AddColumn(T, 1, 5000 + (i % 50) * 40, 5000 + (i / 50) * 40);
  ralvik_test::AddColumn(T, 1, 600, 0);
  ralvik_test::AddColumn(T, 1, 300, 0);
  const int wall = ralvik_test::AddWall(T, 1, 0, 0, 1000, 0);
  ASSERT_EQ(T.PlanElementCount(1, 1), 3000);
  plan::SplitWalls(T, 1);
  EXPECT_EQ(T.PlanElementCount(1, 1), 3001);
  EXPECT_EQ(T.PlanElements(3, 1, wall), 600);
  EXPECT_EQ(T.PlanElements(1, 1, 3000), 600);
  EXPECT_EQ(T.PlanElements(3, 1, 3000), 1000);
  // A floor past 3000 elements, with room in the table, is not split at all.
  common::PlanTables U;
  for (int i = 1; i <= 3000; ++i) ralvik_test::AddColumn(U, 1, 5000 + (i % 50) * 40, 5000 + (i / 50) * 40);
  ralvik_test::AddWall(U, 1, 0, 500, 1000, 500);
  ralvik_test::AddWall(U, 1, 500, 0, 500, 1000);
  plan::SplitWalls(U, 1);
  EXPECT_EQ(U.PlanElementCount(1, 1), 3003);
}

// A sliding window flush at a box's corner with its inner shoji, which the plan input stands 40
// tenths inside beside it with the pair code on both (the sash 1, the shoji 2 on a level wall;
// the other way round on an upright one): the shoji's end touches the side wall 40 from the
// corner. An inner shoji is a screen beside its sash, not a wall meeting the side wall: the
// walls stay whole. A plain sliding door standing there (no pair code), or a paired one whose
// sash is gone, is an element of its own touching the wall, and splits it as before: the side
// wall (0, 1920)-(0, 0) becomes (0, 1920)-(0, 40) and the piece (0, 40)-(0, 0) after the rest.
TEST(PlanCleanup, AnInnerShojiBesideItsSashSplitsNoWall) {
  const std::vector<Element> box{{0, 0, 1920, 0, 1}, {1920, 0, 1920, 1920, 1},
                                 {1920, 1920, 0, 1920, 1}, {0, 1920, 0, 0, 1}};
  struct Case {
    const char* name;
    std::vector<std::array<int, 5>> openings;  // x1, y1, x2, y2, field 6 of a sliding door
    std::vector<Element> walls;                // the live walls after the clean-up
  };
  const Case cases[] = {
      {"a shoji beside a sash on the north wall",
       {{0, 0, 960, 0, 12102}, {0, 40, 960, 40, 22000}},
       box},
      {"the same drawn from the inner jamb",
       {{960, 0, 0, 0, 12102}, {960, 40, 0, 40, 22000}},
       box},
      {"a shoji beside a sash on the west wall, touching the north wall",
       {{0, 0, 0, 960, 22102}, {40, 0, 40, 960, 12000}},
       box},
      {"a plain sliding door 40 inside",
       {{0, 0, 960, 0, 2102}, {0, 40, 960, 40, 2000}},
       {{0, 0, 1920, 0, 1}, {1920, 0, 1920, 1920, 1}, {1920, 1920, 0, 1920, 1},
        {0, 1920, 0, 40, 1}, {0, 40, 0, 0, 1}}},
      {"a paired door whose sash is gone",
       {{0, 40, 960, 40, 22000}},
       {{0, 0, 1920, 0, 1}, {1920, 0, 1920, 1920, 1}, {1920, 1920, 0, 1920, 1},
        {0, 1920, 0, 40, 1}, {0, 40, 0, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool room : {false, true}) {
      SCOPED_TRACE(room ? "in a room" : "before the rooms are laid");
      common::PlanTables T;
      for (const Element& w : box) ralvik_test::AddWall(T, 1, w[0], w[1], w[2], w[3]);
      for (const auto& o : c.openings)
        ralvik_test::AddOpening(T, 1, common::kSlidingDoor, o[0], o[1], o[2], o[3],
                                static_cast<int16_t>(o[4]), 1800, 1800);
      if (room) ralvik_test::AddRoom(T, 1, 2, 0, 0, 1920, 1920);
      plan::SplitWalls(T, 3);
      std::vector<Element> walls;
      for (const Element& e : LiveElements(T, 1))
        if (e[4] == common::kWall) walls.push_back(e);
      EXPECT_EQ(walls, c.walls);
    }
  }
}

// The 和室 with a window and its inner shoji flush at each of two corners (fixture header),
// drawn, saved by the program's own save and read back: its four walls whole as drawn. (The save
// cut the west wall 40 from the south-west corner, where the south window's shoji ends on it,
// and the north wall 40 from the north-west corner, where the west window's shoji does.)
class SavedPlanCleanup : public ralvik_test::HouseProjectTest {};

TEST_F(SavedPlanCleanup, TheSaveLeavesTheWallsBesideCornerShojiWhole) {
  QString error;
  ASSERT_TRUE(authored_houses::DescribeAndSave(
      ui, QString::fromUtf8(authored_houses::kCornerShoji.description), P.Folders(1), &error))
      << error.toStdString();
  P.ProjectName = QStringLiteral("CSHOJI");
  P.DrawingCode = 0;
  ASSERT_TRUE(plan::DrawingLoad(P));
  std::vector<Element> walls;
  for (const Element& e : LiveElements(P, 1))
    if (e[4] == common::kWall) walls.push_back(e);
  EXPECT_EQ(walls, (std::vector<Element>{{0, 0, 1920, 0, 1}, {1920, 0, 1920, 2880, 1},
                                         {1920, 2880, 0, 2880, 1}, {0, 2880, 0, 0, 1}}));
  EXPECT_EQ(P.PlanElementCount(1, 1), 9);  // the four walls, two sashes and two shoji
}

TEST(SegmentCrossing, ResultCodes) {
  struct Row {
    std::array<double, 4> wall, other;
    int16_t result;
    double X, Y;
  };
  const Row rows[] = {
      {{0, 0, 1000, 0}, {500, -100, 500, 100}, 1, 500, 0},
      {{0, 0, 1000, 0}, {500, 10, 500, 100}, 0, 0, 0},          // lines meet outside the other
      {{0, 0, 1000, 0}, {300, 0, 300, 0}, 1, 300, 0},            // a point on the wall
      {{0, 0, 0, 1000}, {0, 300, 0, 300}, 1, 0, 300},            // on an upright wall
      {{0, 0, 1000, 1000}, {300, 301, 300, 301}, 0, 0, 0},       // a point beside it
      {{0, 0, 1000, 0}, {200, 0, 1200, 0}, 2, 0, 0},             // collinear
      {{0, 0, 1000, 0}, {0, 0, 1000, 0}, 2, 0, 0},
  };
  for (const Row& r : rows) {
    double X = 0, Y = 0;
    const auto w = plan::MakeCrossingSegment(r.wall[0], r.wall[1], r.wall[2], r.wall[3]);
    const auto o = plan::MakeCrossingSegment(r.other[0], r.other[1], r.other[2], r.other[3]);
    EXPECT_EQ(plan::SegmentCrossing(w, o, X, Y), r.result);
    if (r.result == 1) {
      EXPECT_DOUBLE_EQ(X, r.X);
      EXPECT_DOUBLE_EQ(Y, r.Y);
    }
  }
}

}  // namespace
