// Tidying the plan before it is written: merged columns and split walls, case by case.
#include "plan/store/plan_cleanup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "tests/fixtures/plan_fixture.h"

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
        Case{"two columns close together: the later goes",
             {{100, 100, 100, 100, 3}, {120, 110, 120, 110, 3}},
             {{100, 100, 100, 100, 3}}},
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
        Case{"crossing point rounded half to even",
             {{0, 0, 1001, 0, 1}, {0, -1, 1001, 1, 6}},
             {{0, 0, 500, 0, 1}, {0, -1, 1001, 1, 6}, {500, 0, 1001, 0, 1}}}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string n = info.param.name;
      std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return n;
    });

TEST(PlanCleanup, DeletedElementStillSplitsAWall) {
  common::PlanTables T;
  ralvik_test::AddWall(T, 1, 0, 500, 1000, 500);
  ralvik_test::AddElement(T, 1, 0, 500, 0, 500, 1000);  // deleted, coordinates still there
  plan::SplitWalls(T, 3);
  EXPECT_EQ(LiveElements(T, 1), (std::vector<Element>{{0, 500, 500, 500, 1}, {500, 500, 1000, 500, 1}}));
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
