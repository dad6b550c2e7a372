// The interior marks and the exterior wall outline of a roof-line run: which elements stay out
// of the outline, how pieces join and repeats drop, what the openings add up to.
#include <gtest/gtest.h>

#include "tests/fixtures/plan_fixture.h"
#include "tests/fixtures/wall_run_houses.h"
#include "tests/frame/roof/wall_steps_fixture.h"

namespace roof_lines_test {
namespace {

using ralvik_test::AddElement;
using ralvik_test::AddOpening;
using ralvik_test::AddRoom;
using ralvik_test::AddThreePointRoom;
using ralvik_test::AddWall;

class ExteriorWalls : public WallStepsTest {
 protected:
  ExteriorWalls() {
    P.ModuleMm = 1820;
    P.BuildingSettings(9) = 1;
  }
};

TEST_F(ExteriorWalls, ElementsWithARoomOnBothSidesColumnsAndBayWindowsAreMarked) {
  // Rooms: A (0,0)-(960,960) and B (960,0)-(1920,960), the porch under A and the veranda under
  // B; the square (1920,0)-(2880,960) halved along its diagonal by two three-corner rooms whose
  // side A-B is the diagonal.
  AddRoom(P, 1, 3, 0, 0, 960, 960);
  AddRoom(P, 1, 2, 960, 0, 1920, 960);
  AddRoom(P, 1, 6, 0, 960, 960, 1440);
  AddRoom(P, 1, 18, 960, 960, 1920, 1440);
  AddThreePointRoom(P, 1, 3, 1920, 0, 2880, 960, 1920, 960);
  const struct {
    int16_t kind;
    int x1, y1, x2, y2;
    bool marked;
  } cases[] = {
      {14, 480, 480, 480, 480, true},            // a column in a room
      {3, 3000, 3000, 3000, 3000, true},         // a column anywhere
      {1, 960, 0, 960, 960, true},               // between A and B
      {1, 960, 960, 960, 0, true},               // the same, drawn the other way
      {1, 0, 0, 960, 0, false},                  // outside on one side
      {1, 0, 960, 960, 960, false},              // A and the porch
      {1, 960, 960, 1920, 960, false},           // B and the veranda
      // Bay elements kept short of A's far corner: a bay's box round the whole of A would make
      // A the bay's room, none of the house's.
      {306, 0, 0, 480, 0, true},                 // a bay-window fixed window
      {318, 0, 0, 480, 0, false},                // a bay-window waist wall: side test, outside
      {318, 960, 300, 960, 600, true},           // ... between two rooms
      {1, 1920, 0, 2880, 960, false},            // the diagonal with one triangle beside it
      {1, 400, 950, 420, 970, true},             // shorter than 30 both ways: probes left and right, in A
      {1, 400, 950, 460, 970, false},            // 60 long in x: probes above (A) and below (porch)
  };
  for (const auto& c : cases) AddElement(P, 1, c.kind, c.x1, c.y1, c.x2, c.y2);
  frame::RoofLinesWork W;
  P.WorkTable.ReDim(1, 5, 1, 3000);
  W.FloorIndex = 1;
  frame::MarkInteriorElements(P, W);
  int e = 1;
  for (const auto& c : cases) EXPECT_EQ(P.WorkTable(1, e++), c.marked ? 1 : 0) << "element " << e - 1;

  // The second triangle on the diagonal's other side: both probes now lie in rooms.
  AddThreePointRoom(P, 1, 3, 2880, 960, 1920, 0, 2880, 0);
  EXPECT_TRUE(frame::BothSidesInRooms(P, 1, 11));
  // A room listed after a deleted one, and a room code beyond 100, are no rooms.
  P.PlanRooms(5, 1, 1) = 0;
  EXPECT_FALSE(frame::BothSidesInRooms(P, 1, 3));
  P.PlanRooms(5, 1, 1) = 101;
  EXPECT_FALSE(frame::BothSidesInRooms(P, 1, 3));
  P.PlanRooms(5, 1, 1) = 3;
  EXPECT_TRUE(frame::BothSidesInRooms(P, 1, 3));
}

// A slanting partition between two three-point rooms has a room on both sides and is marked
// whichever way the house faces and wherever it stands. (A probe's crossing with a room side
// along an axis came out a hair off the side in some orientations and places.)
TEST_F(ExteriorWalls, ASlantingPartitionBetweenThreePointRoomsIsMarkedWhicheverWayTheHouseFaces) {
  ralvik_test::ForEachSlantedPartitionHouse(P, [&](const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(frame::BothSidesInRooms(P, 1, 1));
  });
}

TEST_F(ExteriorWalls, CollinearPiecesThatTouchJoinAndRepeatsDrop) {
  struct Wall {
    int x1, y1, x2, y2;
  };
  const struct {
    const char* what;
    std::vector<Wall> walls;
    std::vector<MarkedPiece> pieces;
  } cases[] = {
      {"ends 15 apart join", {{0, 0, 960, 0}, {975, 0, 1920, 0}}, {{0, 0, 1920, 0, 1, 0, 0}}},
      {"ends 16 apart stay", {{0, 0, 960, 0}, {976, 0, 1920, 0}}, {{0, 0, 960, 0, 1, 0, 0}, {976, 0, 1920, 0, 1, 0, 0}}},
      {"first ends meet", {{960, 0, 1920, 0}, {960, 0, 0, 0}}, {{0, 0, 1920, 0, 1, 0, 0}}},
      {"its first end at the second", {{0, 0, 960, 0}, {960, 0, 1920, 0}}, {{0, 0, 1920, 0, 1, 0, 0}}},
      {"its second end at the first", {{960, 0, 1920, 0}, {0, 0, 960, 0}}, {{0, 0, 1920, 0, 1, 0, 0}}},
      {"second ends meet", {{0, 0, 960, 0}, {1920, 0, 960, 0}}, {{0, 0, 1920, 0, 1, 0, 0}}},
      {"parallel, not on one line", {{0, 0, 960, 0}, {960, 10, 1920, 10}},
       {{0, 0, 960, 0, 1, 0, 0}, {960, 10, 1920, 10, 1, 0, 0}}},
      // The piece joins on until nothing more touches it: a candidate it passed before the join
      // that bridged the gap to it is joined too.
      {"looks back after a join", {{960, 0, 1920, 0}, {0, 0, 480, 0}, {480, 0, 960, 0}},
       {{0, 0, 1920, 0, 1, 0, 0}}},
      // Repeats: of two copies one stays wherever they are listed, the longer, of two as long
      // the one lying first by its ends.
      {"copy of the first", {{0, 0, 960, 0}, {0, 20, 960, 20}}, {{0, 0, 960, 0, 1, 0, 0}}},
      {"copy of an absorbed one", {{0, 3000, 0, 3960}, {0, 0, 960, 0}, {960, 0, 1920, 0}, {1920, 20, 960, 20}},
       {{0, 3000, 0, 3960, 1, 0, 0}, {0, 0, 1920, 0, 1, 0, 0}}},
      {"two copies of another", {{0, 3000, 0, 3960}, {0, 20, 960, 20}, {0, 0, 960, 0}},
       {{0, 3000, 0, 3960, 1, 0, 0}, {0, 0, 960, 0, 1, 0, 0}}},
      {"the longer copy stays", {{0, 3000, 0, 3960}, {0, 0, 960, 0}, {0, 20, 990, 20}},
       {{0, 3000, 0, 3960, 1, 0, 0}, {0, 20, 990, 20, 1, 0, 0}}},
      // A wall of no length (an older plan's) is no piece, and nothing is joined to it.
      {"a wall of no length", {{480, 0, 480, 0}, {0, 0, 480, 10}, {480, 0, 960, 0}},
       {{0, 0, 480, 10, 1, 0, 0}, {480, 0, 960, 0, 1, 0, 0}}},
  };
  for (const auto& c : cases) {
    P.PlanElementCount(1, 1) = 1;
    for (const Wall& w : c.walls) AddWall(P, 1, w.x1, w.y1, w.x2, w.y2);
    EXPECT_EQ(Pieces(*Outline(), 1), c.pieces) << c.what;
  }
}

// The outline of walls taken in pieces at their joints is the same set of pieces in every order
// the pieces were listed: a wall in three pieces with a copy of its middle drawn 20 off it, a
// second wall meeting it at its end, and a wall of no length on the first's line, in all 720
// orders.
TEST_F(ExteriorWalls, PiecesJoinAndRepeatsDropInEveryListing) {
  struct Wall {
    int x1, y1, x2, y2;
  };
  std::vector<Wall> walls{{0, 0, 960, 0},       {1920, 0, 960, 0}, {1920, 0, 2880, 0},
                          {960, 20, 1920, 20},   {0, 1920, 0, 0},  {1440, 0, 1440, 0}};
  std::sort(walls.begin(), walls.end(), [](const Wall& a, const Wall& b) {
    return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
  });
  // The first wall whole from x 0 to 2880 (its middle's copy dropped), the second from y 0 to
  // 1920; each piece runs the way the first of its walls in the list runs.
  const auto unturned = [](MarkedPiece p) {
    if (std::tie(p.x2, p.y2) < std::tie(p.x1, p.y1)) std::swap(p.x1, p.x2), std::swap(p.y1, p.y2);
    return p;
  };
  const std::vector<MarkedPiece> worked{{0, 0, 0, 1920, 1, 0, 0}, {0, 0, 2880, 0, 1, 0, 0}};
  int orders = 0;
  do {
    P.PlanElementCount(1, 1) = 1;
    for (const Wall& w : walls) AddWall(P, 1, w.x1, w.y1, w.x2, w.y2);
    std::vector<MarkedPiece> pieces = Pieces(*Outline(), 1);
    for (MarkedPiece& p : pieces) p = unturned(p);
    std::sort(pieces.begin(), pieces.end());
    ASSERT_EQ(pieces, worked) << "order " << orders;
    ++orders;
  } while (std::next_permutation(walls.begin(), walls.end(), [](const Wall& a, const Wall& b) {
    return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
  }));
  EXPECT_EQ(orders, 720);
}

TEST_F(ExteriorWalls, OpeningsAddTheirAreaInWholeSquareMetresAndWindowsCountByWidth) {
  const struct {
    const char* what;
    int16_t kind;
    int length;
    int16_t heightMm, headMm, symbol;
    int area;
    int widthClass;  // 0: not counted
  } cases[] = {
      {"1690 window 1100 high", common::kFixedWindow, 1690, 1100, 2000, 0, 4, 7},
      {"2000 mm door", common::kSwingDoor, 960, 2000, 2000, 0, 4, 0},
      {"door of 1800", common::kSwingDoor, 960, 1800, 2000, 0, 3, 4},
      {"registered symbol", common::kSlidingDoor, 960, 1100, 2000, 81, 2, 0},
      {"head height only", common::kShutter, 1920, 0, 2000, 0, 0, 8},
      {"no heights", common::kShutter, 1920, 0, 0, 0, 0, 0},
      {"very wide", common::kSingleSlidingDoor, 2900, 100, 2000, 0, 1, 9},
      {"narrow", common::kFixedWindow, 190, 500, 2000, 0, 0, 0},
      {"bay window", 306, 960, 1000, 2000, 0, 2, 0},
  };
  for (const auto& c : cases) {
    P.PlanElementCount(1, 1) = 1;
    AddOpening(P, 1, c.kind, 0, 0, c.length, 0, 0, c.heightMm, c.headMm);
    P.PlanElements(9, 1, 1) = c.symbol;
    const auto W = Outline();
    EXPECT_EQ(W->OpeningAreaSum, c.area) << c.what;
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(W->OpeningClassCount(k), k == c.widthClass ? 1 : 0) << c.what << " class " << k;
  }
  // Two openings of 0.4 m² each: each comes off in whole m², so nothing adds up.
  P.PlanElementCount(1, 1) = 1;
  AddOpening(P, 1, common::kFixedWindow, 0, 0, 480, 0, 0, 440, 2000);
  AddOpening(P, 1, common::kFixedWindow, 960, 0, 1440, 0, 0, 440, 2000);
  const auto W = Outline();
  EXPECT_EQ(W->OpeningAreaSum, 0);
  EXPECT_EQ(W->OpeningClassCount(2), 2);
}

// Each opening comes off in whole m², its own area made whole with a half going to the even
// neighbour, whatever order the openings were drawn in. Windows 1000 mm high on the 2000 mm
// module: a quarter module (240) is 0.5 m², half a module 1.0, three quarters 1.5, five
// quarters 2.5; on the 1000 mm module half a module is 0.5 m².
TEST_F(ExteriorWalls, EachOpeningComesOffInWholeSquareMetresInEveryOrder) {
  const struct {
    const char* what;
    int16_t module;
    std::vector<int> lengths;  // tenths, each window 1000 mm high
    int area;
  } cases[] = {
      {"1.0 and 0.5", 2000, {480, 240}, 1 + 0},
      {"0.5, 0.5 and 0.5", 2000, {240, 240, 240}, 0},
      {"1.5 and 1.0", 2000, {720, 480}, 2 + 1},
      {"2.5, 1.5 and 0.5", 2000, {1200, 720, 240}, 2 + 2 + 0},
      {"half a module of the 1000 module and one whole", 1000, {480, 960}, 0 + 1},
      {"1.638 and 1.82 on the 1820 module", 1820, {864, 960}, 2 + 2},
  };
  for (const auto& c : cases) {
    P.ModuleMm = c.module;
    std::vector<int> lengths = c.lengths;
    std::sort(lengths.begin(), lengths.end());
    do {
      P.PlanElementCount(1, 1) = 1;
      int x = 0;
      for (const int L : lengths) {
        AddOpening(P, 1, common::kFixedWindow, x, 0, x + L, 0, 0, 1000, 2000);
        x += L + 480;
      }
      EXPECT_EQ(Outline()->OpeningAreaSum, c.area) << c.what;
    } while (std::next_permutation(lengths.begin(), lengths.end()));
  }
}

// An opening belongs to its wall: drawn over a wall (or over walls that meet end to end) it is
// no piece of the outline, whose walls then run through it once; standing in a gap between
// walls, or beyond a wall's end, it is still a piece that closes the outline there.
TEST_F(ExteriorWalls, AnOpeningOverItsWallIsNoPieceOfItsOwn) {
  struct Element {
    int16_t kind;
    int x1, y1, x2, y2;
  };
  constexpr int16_t wall = common::kWall;
  const struct {
    const char* what;
    std::vector<Element> elements;
    std::vector<MarkedPiece> pieces;
  } cases[] = {
      {"a window over its wall", {{common::kFixedWindow, 480, 0, 960, 0}, {wall, 0, 0, 1920, 0}},
       {{0, 0, 1920, 0, 1, 0, 0}}},
      {"every kind of opening over its wall",
       {{wall, 0, 0, 2880, 0},
        {common::kSlidingDoor, 0, 0, 480, 0},
        {common::kSwingDoor, 480, 0, 960, 0},
        {common::kSingleSlidingDoor, 960, 0, 1440, 0},
        {common::kFixedWindow, 1440, 0, 1920, 0},
        {common::kShutter, 2400, 0, 2880, 0}},
       {{0, 0, 2880, 0, 1, 0, 0}}},
      {"over the joint of two walls", {{wall, 0, 0, 960, 0}, {wall, 960, 0, 1920, 0}, {common::kSlidingDoor, 720, 0, 1200, 0}},
       {{0, 0, 1920, 0, 1, 0, 0}}},
      {"along a wall running the other way", {{wall, 0, 1920, 0, 0}, {common::kFixedWindow, 0, 480, 0, 960}},
       {{0, 1920, 0, 0, 1, 0, 0}}},
      {"in the gap between two walls", {{wall, 0, 0, 480, 0}, {common::kSlidingDoor, 480, 0, 960, 0}, {wall, 960, 0, 1920, 0}},
       {{0, 0, 1920, 0, 1, 0, 0}}},
      {"half beyond its wall's end", {{wall, 0, 0, 960, 0}, {common::kFixedWindow, 720, 0, 1200, 0}},
       {{0, 0, 960, 0, 1, 0, 0}, {720, 0, 1200, 0, 6, 0, 0}}},
      {"beside a wall, 16 off its line", {{wall, 0, 0, 1920, 0}, {common::kFixedWindow, 480, 16, 960, 16}},
       {{0, 0, 1920, 0, 1, 0, 0}, {480, 16, 960, 16, 6, 0, 0}}},
      // A waist wall is no wall to the full height: the window over it keeps its piece.
      {"over a waist wall", {{common::kWaistWall, 0, 0, 960, 0}, {common::kFixedWindow, 240, 0, 720, 0}},
       {{0, 0, 960, 0, 18, 0, 0}, {240, 0, 720, 0, 6, 0, 0}}},
  };
  for (const auto& c : cases) {
    P.PlanElementCount(1, 1) = 1;
    for (const Element& e : c.elements) {
      if (e.kind == wall)
        AddWall(P, 1, e.x1, e.y1, e.x2, e.y2);
      else
        AddOpening(P, 1, e.kind, e.x1, e.y1, e.x2, e.y2, 0, 1800, 2000);
    }
    const auto W = Outline();
    EXPECT_EQ(Pieces(*W, 1), c.pieces) << c.what;
  }
  // Its area is taken off all the same: 0.91 × 1.8 = 1.638, made whole.
  EXPECT_EQ(Outline()->OpeningAreaSum, 2);
}

// An inner shoji stands in its sash's opening, 40 tenths inside the outer wall, where the probe
// on its outer side lies outside the house: it is no piece of the outline and no opening of it,
// whatever height it was given. Each house gives the pieces, opening area and window widths of
// the same house drawn without its shoji (the sashes then plain sliding windows), worked out
// here: one module of window 1800 high is 1.82 × 1.8 = 3.276 m², 3 in whole m²; its width
// class is (960 + 48) \ 240 = 4.
TEST_F(ExteriorWalls, AnInnerShojiIsNoPieceAndNoOpeningOfTheOutline) {
  struct Element {
    int16_t kind;
    int x1, y1, x2, y2;
    int16_t f6 = 0, f7 = 0;
    bool shoji = false;
  };
  constexpr int16_t wall = common::kWall, sliding = common::kSlidingDoor;
  // A 和室 (0, 0)-(2880, 2880): a window mid-way along its top wall with its shoji below it, as
  // placed (no height), and one on its left wall ending at the room's bottom corner with its
  // shoji right of it, given the outer window's height.
  const Element topSash{sliding, 960, 0, 1920, 0, 12002, 1800}, topShoji{sliding, 960, 40, 1920, 40, 22002, 0, true};
  const Element cornerSash{sliding, 0, 1920, 0, 2880, 22002, 1800},
      cornerShoji{sliding, 40, 1920, 40, 2880, 12002, 1800, true};
  const std::vector<MarkedPiece> square{{0, 0, 2880, 0, 1, 0, 0},
                                        {2880, 0, 2880, 2880, 1, 0, 0},
                                        {2880, 2880, 0, 2880, 1, 0, 0},
                                        {0, 2880, 0, 0, 1, 0, 0}};
  const struct {
    const char* what;
    std::vector<Element> elements;
    std::vector<MarkedPiece> pieces;
    int area;
    int class4;
  } cases[] = {
      // The walls run through the windows: the outline is the four walls.
      {"walls drawn whole",
       {{wall, 0, 0, 2880, 0}, {wall, 2880, 0, 2880, 2880}, {wall, 2880, 2880, 0, 2880}, {wall, 0, 2880, 0, 0},
        topSash, topShoji, cornerSash, cornerShoji},
       square, 6, 2},
      // The windows stand in the gaps and close the outline: each joins the wall piece before it
      // and the one after (the top window found before the top wall's second piece).
      {"walls drawn in pieces up to the windows",
       {{wall, 0, 0, 960, 0}, topSash, topShoji, {wall, 1920, 0, 2880, 0}, {wall, 2880, 0, 2880, 2880},
        {wall, 2880, 2880, 0, 2880}, {wall, 0, 1920, 0, 0}, cornerSash, cornerShoji},
       square, 6, 2},
  };
  for (const auto& c : cases) {
    for (const bool withShoji : {true, false}) {
      common::ResetPlanCounts(P);
      AddRoom(P, 1, 2, 0, 0, 2880, 2880);
      for (const Element& e : c.elements) {
        if (e.kind == wall) AddWall(P, 1, e.x1, e.y1, e.x2, e.y2);
        else if (withShoji) AddOpening(P, 1, e.kind, e.x1, e.y1, e.x2, e.y2, e.f6, e.f7, e.f7);
        else if (!e.shoji) AddOpening(P, 1, e.kind, e.x1, e.y1, e.x2, e.y2, e.f6 % 10000, e.f7, e.f7);
      }
      const auto W = Outline();
      SCOPED_TRACE(std::string(c.what) + (withShoji ? ", with the shoji" : ", without"));
      EXPECT_EQ(Pieces(*W, 1), c.pieces);
      EXPECT_EQ(W->OpeningAreaSum, c.area);
      for (int k = 1; k <= 9; ++k) EXPECT_EQ(W->OpeningClassCount(k), k == 4 ? c.class4 : 0) << "class " << k;
    }
  }

  // The 和室 and 洋室 with inner shoji of the room runs: its outline the four outer walls (the
  // partition, the fusuma and the fusuma's shoji stand between the rooms); its openings the
  // 和室's two windows, 3.276 each, and the 洋室's fixed window, 0.91 × 0.9 = 0.819: 3, 6, 7;
  // width classes 4 twice and (480 + 48) \ 240 = 2 once.
  common::ResetPlanCounts(P);
  for (const ralvik_test::WallRunHouse& h : ralvik_test::WallRunHouses())
    if (std::string(h.what).find("inner shoji") != std::string::npos) h.build(P);
  const auto W = Outline();
  EXPECT_EQ(Pieces(*W, 1), (std::vector<MarkedPiece>{{0, 0, 5760, 0, 1, 0, 0},
                                                       {5760, 0, 5760, 2880, 1, 0, 0},
                                                       {5760, 2880, 0, 2880, 1, 0, 0},
                                                       {0, 2880, 0, 0, 1, 0, 0}}));
  EXPECT_EQ(W->OpeningAreaSum, 7);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(W->OpeningClassCount(k), k == 4 ? 2 : k == 2 ? 1 : 0) << "class " << k;
}

TEST_F(ExteriorWalls, HangingWallsColumnsAndFoldingDoorsAreNoPiecesAndThe400thCandidateIsDropped) {
  AddElement(P, 1, common::kHangingWall, 0, 0, 960, 0);
  AddElement(P, 1, common::kFoldingDoor, 0, 100, 960, 100);
  AddElement(P, 1, common::kSquareColumn, 0, 200, 960, 200);
  AddElement(P, 1, 21, 0, 300, 960, 300);
  AddElement(P, 1, common::kWaistWall, 0, 400, 960, 400);
  AddElement(P, 1, -1, 0, 500, 960, 500);
  {
    const auto W = Outline();
    EXPECT_DOUBLE_EQ(W->HangingWallLength, 182);
    EXPECT_EQ(Pieces(*W, 1), (std::vector<MarkedPiece>{{0, 400, 960, 400, 18, 0, 0}}));
  }
  // 400 short parallel walls: candidates 1-399 become pieces, the 400th is left out.
  P.PlanElementCount(1, 1) = 1;
  for (int k = 1; k <= 400; ++k) AddWall(P, 1, 80 * k, 0, 80 * k, 50);
  const auto W = Outline();
  EXPECT_EQ(W->FloorSegmentCount(1), 400);
  EXPECT_EQ(W->FloorSegments(1, 1, 399), 31920);
}

TEST_F(ExteriorWalls, GableHouseHasItsOutlineItsWindowAndItsHangingWall) {
  ralvik_test::AddGableHouse(P);
  const auto W = Outline();
  // The interior wall is marked, the south wall beside the porch is not.
  EXPECT_EQ(P.WorkTable(1, 9), 1);
  EXPECT_EQ(P.WorkTable(1, 5), 0);
  EXPECT_EQ(P.WorkTable(1, 6), 0);
  // The north wall runs through its window; the collinear pieces join.
  EXPECT_EQ(Pieces(*W, 1), (std::vector<MarkedPiece>{{1000, 1000, 4840, 1000, 1, 0, 0},
                                                       {4840, 1000, 4840, 2920, 1, 0, 0},
                                                       {4840, 2920, 1000, 2920, 1, 0, 0},
                                                       {1000, 2920, 1000, 1000, 1, 0, 0}}));
  EXPECT_EQ(W->OpeningAreaSum, 4);
  EXPECT_EQ(W->OpeningClassCount(7), 1);
  EXPECT_DOUBLE_EQ(W->HangingWallLength, 182);
}

}  // namespace
}  // namespace roof_lines_test
