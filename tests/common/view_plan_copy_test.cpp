// A view's own copy of the plan: the pieces and whatever the view does stay in the copy, and the
// loaded plan comes back as drawn at every exit; the room the copy keeps for what a view adds;
// the counts as drawn; the items of the copy in the order of the plan as drawn.
#include "common/plan_geometry/view_plan_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/runtime_error.h"
#include "tests/support/plan_rows.h"

namespace common::view_plan_copy_test {
namespace {

struct Item {
  int16_t word, x1, y1, x2, y2, f6 = 0, f7 = 0, f8 = 0;
};

void Put(PlanTables& T, int floor, const std::vector<Item>& items) {
  int i = T.PlanElementCount(1, floor);
  for (const Item& it : items) {
    const int16_t f[] = {it.x1, it.y1, it.x2, it.y2, it.word, it.f6, it.f7, it.f8, 0};
    for (int k = 0; k < 9; ++k) T.PlanElements(k + 1, floor, i) = f[k];
    ++i;
  }
  T.PlanElementCount(1, floor) = static_cast<int16_t>(i);
}

Item Wall(int x1, int y1, int x2, int y2) {
  return {kWall, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
}
Item Window(int x1, int y1, int x2, int y2) {
  return {kFixedWindow, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), 1, 900, 2000};
}
Item Column(int x, int y) { return {kColumn, int16_t(x), int16_t(y), 0, 0, 105}; }

using Snapshot = plan_rows::PlanRows;

// Floor 1: a room, its front wall drawn whole from corner to corner under two windows, its right
// wall module by module with a window on the middle module; floor 2: a wall under a window.
void TwoFloors(PlanTables& T) {
  ResetPlanCounts(T);
  Put(T, 1, {Wall(0, 0, 3840, 0), Window(960, 0, 1920, 0), Window(2400, 0, 2880, 0),
             Column(0, 0), Wall(3840, 0, 3840, 960), Wall(3840, 960, 3840, 1920),
             Wall(3840, 1920, 3840, 2880), Window(3840, 1200, 3840, 1680)});
  Put(T, 2, {Wall(0, 0, 1920, 0), Window(480, 0, 960, 0)});
  T.PlanRooms(1, 1, 1) = 0, T.PlanRooms(2, 1, 1) = 0, T.PlanRooms(3, 1, 1) = 3840;
  T.PlanRooms(4, 1, 1) = 2880, T.PlanRooms(5, 1, 1) = 3;
  T.PlanRoomCount(1) = 2;
}

// While the copy stands the view reads its pieces and does what it does (a room rewritten, an
// element appended); when the copy ends, by a return or by an error, the tables hold the plan
// as drawn, every value and shape; a copy released leaves the view's tables. The same with the
// copy made in tables a view keeps, a second time in the tables the first copy left there.
TEST(ViewPlanCopy, ThePlanComesBackAsDrawnAtEveryExitUnlessReleased) {
  enum class Exit { kReturn, kError, kReleased };
  CopyTables kept;
  for (const bool inKept : {false, true, true}) {
    for (const Exit exit : {Exit::kReturn, Exit::kError, Exit::kReleased}) {
      SCOPED_TRACE(static_cast<int>(exit) + 10 * inKept);
      PlanTables T;
      TwoFloors(T);
      const Snapshot drawn(T);
      try {
        std::optional<ViewPlanCopy> made;
        if (inKept) made.emplace(T, kept);
        else made.emplace(T);
        ViewPlanCopy& copy = *made;
        EXPECT_TRUE(Snapshot(T) == drawn) << "the copy is the plan as drawn";
        copy.TakeWallsInPieces(1, WallOpenings::kFittings);
        // The front wall in three pieces (two appended), the right wall in two (one appended).
        EXPECT_EQ(T.PlanElementCount(1, 1), 9 + 3);
        EXPECT_EQ(copy.CountAsDrawn(1), 9);
        EXPECT_EQ(copy.AddedByPieces(1), 3);
        EXPECT_EQ(copy.AddedByPieces(2), 0);
        EXPECT_EQ(T.PlanElements(3, 1, 1), 960);
        EXPECT_EQ(T.PlanElementCount(1, 2), 3) << "only the floor asked for is cut";
        T.PlanRoomCount(1) = 1;
        T.PlanElements(5, 1, 12) = kColumn;
        T.PlanElementCount(1, 1) = 13;
        if (exit == Exit::kError) throw platform::RuntimeError(platform::err::SubscriptOutOfRange);
        if (exit == Exit::kReleased) copy.Release();
      } catch (const platform::RuntimeError&) {
      }
      if (exit == Exit::kReleased) {
        EXPECT_EQ(T.PlanElementCount(1, 1), 13);
        EXPECT_EQ(T.PlanRoomCount(1), 1);
      } else {
        EXPECT_TRUE(Snapshot(T) == drawn);
      }
    }
  }
}

// A floor as full as the input takes it (3000 items: 1500 walls, each under a window in its
// middle) cut into 1500 pieces more. Past the pieces the copy keeps the free items the loaded
// table had past the plan as drawn (10), and as many more for each piece as the view asks for:
// two end columns a wall, or none.
TEST(ViewPlanCopy, TheCopyKeepsTheRoomAPlanAsDrawnHasForWhatTheViewAdds) {
  for (const int perPiece : {0, 2}) {
    SCOPED_TRACE(perPiece);
    PlanTables T;
    ResetPlanCounts(T);
    std::vector<Item> items;
    for (int k = 0; k < 1500; ++k) {
      const int x = 200 * (k % 30), y = 100 * (k / 30);
      items.push_back(Wall(x, y, x + 100, y));
      items.push_back(Window(x + 40, y, x + 60, y));
    }
    Put(T, 1, items);
    ASSERT_EQ(T.PlanElementCount(1, 1), 3001);
    const int loadedFree = T.PlanElements.UBound(3) - 3000;
    ViewPlanCopy copy(T);
    copy.TakeWallsInPieces(1, WallOpenings::kFittings, perPiece);
    ASSERT_EQ(T.PlanElementCount(1, 1), 4501);
    EXPECT_EQ(T.PlanElements.UBound(3) - 4500, loadedFree + perPiece * 1500);
    // The view adds as far as the room goes.
    T.PlanElements(5, 1, T.PlanElements.UBound(3)) = kColumn;
  }
}

// The copy's items in the order of the plan as drawn, each with the drawn item it stands for:
// the front wall's piece in its place and its two further pieces right after it, the right wall's
// further piece after the second module wall (the first drawn along it), which the cut deleted.
TEST(ViewPlanCopy, TheItemsOfTheCopyInTheOrderOfThePlanAsDrawn) {
  PlanTables T;
  TwoFloors(T);
  ViewPlanCopy copy(T);
  copy.TakeWallsInPieces(1, WallOpenings::kFittings);
  ASSERT_EQ(T.PlanElementCount(1, 1), 12);
  EXPECT_EQ(T.PlanElements(5, 1, 6), 0);
  EXPECT_EQ(T.PlanElements(5, 1, 7), 0);
  std::vector<std::array<int, 2>> items;
  for (const ViewPlanCopy::Item& it : copy.ItemsAsDrawn(1)) items.push_back({it.item, it.drawn});
  const std::vector<std::array<int, 2>> expected = {{1, 1}, {9, 1}, {10, 1}, {2, 2}, {3, 3},
                                                    {4, 4}, {5, 5}, {11, 6}, {8, 8}};
  EXPECT_EQ(items, expected);
  // Each piece stands for every wall drawn along it: the right wall's first piece (3840, 0) to
  // (3840, 1200) for the first two module walls, its second (from 1680 on) for the last two.
  std::vector<std::vector<int>> standsFor;
  for (const ViewPlanCopy::Item& it : copy.ItemsAsDrawn(1)) standsFor.push_back(it.standsFor);
  const std::vector<std::vector<int>> expectedFor = {{1}, {1}, {1}, {2}, {3}, {4}, {5, 6}, {6, 7}, {8}};
  EXPECT_EQ(standsFor, expectedFor);
}

// With the right wall's module walls listed the other way round (the module under the window
// first), the run's first piece takes the middle module's row, which it does not lie along: it
// stands for the walls drawn along it all the same, and the count as drawn is the same.
TEST(ViewPlanCopy, APieceStandsForTheWallsAlongItWhicheverRowItTook) {
  PlanTables T;
  ResetPlanCounts(T);
  Put(T, 1, {Wall(3840, 960, 3840, 1920), Wall(3840, 0, 3840, 960), Wall(3840, 1920, 3840, 2880),
             Window(3840, 1200, 3840, 1680)});
  ViewPlanCopy copy(T);
  copy.TakeWallsInPieces(1, WallOpenings::kFittings);
  std::vector<std::pair<int, std::vector<int>>> items;
  for (const ViewPlanCopy::Item& it : copy.ItemsAsDrawn(1)) items.push_back({it.item, it.standsFor});
  const std::vector<std::pair<int, std::vector<int>>> expected = {{1, {1, 2}}, {5, {1, 3}}, {4, {4}}};
  EXPECT_EQ(items, expected);
}

}  // namespace
}  // namespace common::view_plan_copy_test

namespace common::view_plan_copy_test {
namespace {

// A hanging wall drawn in one stroke across a partition's T is read as its two stretches, the
// second past the floor's items: it counts among what the copy added, follows the band as drawn
// in the plan's order, and the plan comes back with the band in one stroke.
TEST(ViewPlanCopy, APartWallsStretchesCountAsAddedAndFollowTheBandAsDrawn) {
  PlanTables T;
  ResetPlanCounts(T);
  Put(T, 1, {{kHangingWall, 0, 0, 960, 0}, Wall(480, 0, 480, 960), Wall(0, 960, 960, 960)});
  const Snapshot drawn(T);
  {
    ViewPlanCopy copy(T);
    copy.TakePartWallsAtJoints(1);
    ASSERT_EQ(T.PlanElementCount(1, 1), 5);
    EXPECT_EQ(copy.CountAsDrawn(1), 4);
    EXPECT_EQ(copy.AddedByPieces(1), 1);
    EXPECT_EQ(T.PlanElements(5, 1, 4), kHangingWall);
    std::vector<std::array<int, 2>> items;
    for (const ViewPlanCopy::Item& it : copy.ItemsAsDrawn(1)) items.push_back({it.item, it.drawn});
    const std::vector<std::array<int, 2>> expected = {{1, 1}, {4, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(items, expected);
  }
  EXPECT_TRUE(Snapshot(T) == drawn);
}

// A window clicked a few tenths beside its wall's line, outside or inside, stands on it in the
// copy: its ends on the line, nothing added, and the wall's pieces end at its ends as they do for
// the window drawn on the line (the front wall 0..3840 under windows 960..1920 and 2400..2880:
// pieces 0..960, 1920..2400 and 2880..3840). The loaded plan keeps the window where it was drawn.
TEST(ViewPlanCopy, AnOpeningBesideItsWallsLineStandsOnItInTheCopyOnly) {
  for (const int off : {0, 1, 2, 3, -1, -2, -3}) {
    SCOPED_TRACE(off);
    PlanTables T;
    TwoFloors(T);
    T.PlanElements(2, 1, 2) = int16_t(off);  // the first window of the front wall
    T.PlanElements(4, 1, 2) = int16_t(off);
    const Snapshot drawn(T);
    {
      ViewPlanCopy copy(T);
      copy.TakeOpeningsOntoWallLines(1);
      EXPECT_EQ(T.PlanElementCount(1, 1), 9);
      EXPECT_EQ((std::array<int, 4>{T.PlanElements(1, 1, 2), T.PlanElements(2, 1, 2),
                                    T.PlanElements(3, 1, 2), T.PlanElements(4, 1, 2)}),
                (std::array<int, 4>{960, 0, 1920, 0}));
      copy.TakeWallsInPieces(1, WallOpenings::kFittings);
      std::vector<std::array<int, 4>> front;
      for (int i = 1; i < T.PlanElementCount(1, 1); ++i)
        if (T.PlanElements(5, 1, i) == kWall && T.PlanElements(2, 1, i) == 0 &&
            T.PlanElements(4, 1, i) == 0)
          front.push_back({T.PlanElements(1, 1, i), T.PlanElements(2, 1, i),
                           T.PlanElements(3, 1, i), T.PlanElements(4, 1, i)});
      std::sort(front.begin(), front.end());
      EXPECT_EQ(front, (std::vector<std::array<int, 4>>{
                           {0, 0, 960, 0}, {1920, 0, 2400, 0}, {2880, 0, 3840, 0}}));
    }
    EXPECT_TRUE(Snapshot(T) == drawn) << "the plan as drawn, the window off the line";
  }
}

}  // namespace
}  // namespace common::view_plan_copy_test
