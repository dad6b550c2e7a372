// The room pick of a new development view: which room a click picks, what the pruning deletes
// of the floor's plan, and the columns that close the free wall ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "plan/development/room_pick.h"
#include "tests/plan/development/room_fixture.h"

namespace plan {
namespace {

using ralvik_test::AddColumn;
using ralvik_test::AddElement;
using ralvik_test::AddRoom;
using ralvik_test::AddThreePointRoom;
using ralvik_test::AddWall;

class RoomPick : public ralvik_test::BoxRoomTest {
 protected:
  // Field 5 and the first end of every element of floor 1.
  std::vector<std::array<int, 3>> Elements() {
    std::vector<std::array<int, 3>> out;
    for (int i = 1; i < P.PlanElementCount(1, 1); ++i)
      out.push_back({P.PlanElements(5, 1, i), P.PlanElements(1, 1, i), P.PlanElements(2, 1, i)});
    return out;
  }

  // Floor 1 without elements and rooms.
  void ClearFloor() {
    P.PlanElements.Fill(0);
    P.PlanElementCount(1, 1) = 1;
    P.PlanRooms.Fill(0);
    P.PlanRoomCount(1) = 1;
  }

  // Floor 1 cleared and the walls of the room 2000..5000 x 3000..6000 on its west, south and
  // east sides, its top side open; the room itself is for the test to add.
  void WallsOfARoomOpenAtTheTop() {
    ClearFloor();
    AddWall(P, 1, 2000, 3000, 2000, 6000);
    AddWall(P, 1, 2000, 6000, 5000, 6000);
    AddWall(P, 1, 5000, 6000, 5000, 3000);
  }

  void Prune() {
    RoomBox box;
    ASSERT_EQ(FindPickedRoom(P, 3500, 4500, box), 1);
    PruneBehindRoomSides(P, box, SpacesBeside(P, 1));
    CompactWithEndColumns(P);
  }
};

TEST_F(RoomPick, WhichRoomAClickPicks) {
  struct Room {
    int16_t code;
    int x1, y1, x2, y2;
  };
  struct Case {
    const char* name;
    std::vector<Room> rooms;
    int x, y, picked;
  } cases[] = {
      {"porch", {{6, 0, 0, 1000, 1000}}, 500, 500, 0},
      {"stairs", {{12, 0, 0, 1000, 1000}}, 500, 500, 0},
      {"veranda", {{18, 0, 0, 1000, 1000}}, 500, 500, 0},
      {"bay", {{19, 0, 0, 1000, 1000}}, 500, 500, 0},
      {"code 23", {{23, 0, 0, 1000, 1000}}, 500, 500, 0},
      {"porch over a room", {{6, 0, 0, 1000, 1000}, {1, 0, 0, 2000, 2000}}, 500, 500, 2},
      {"lower index wins", {{2, 0, 0, 1000, 1000}, {1, 0, 0, 2000, 2000}}, 500, 500, 1},
      {"on the edge", {{1, 0, 0, 1000, 1000}}, 1000, 1000, 1},
      {"just past the edge", {{1, 0, 0, 1000, 1000}}, 1001, 1000, 0},
      {"corners either way round", {{1, 1000, 1000, 0, 0}}, 500, 500, 1},
      {"empty table", {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    P.PlanRooms.Fill(0);
    P.PlanRoomCount(1) = 1;
    for (const Room& r : c.rooms) AddRoom(P, 1, r.code, r.x1, r.y1, r.x2, r.y2);
    RoomBox box;
    EXPECT_EQ(FindPickedRoom(P, static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), box),
              c.picked)
        << c.name;
  }
}

// The box of a room: a rectangle's two corners whatever lies in its fields 6 and 7 (0, as the
// room tool stores it), a three-point room's third corner wherever it lies, on either side of
// the plan's origin. A rectangle wholly left of or above the origin keeps its own box, not one
// reaching to the axis.
TEST_F(RoomPick, TheBoxIsTheRoomsOwnOnEitherSideOfTheOrigin) {
  struct Case {
    const char* name;
    bool threePoint;
    int x1, y1, x2, y2, x3, y3;
    RoomBox box;
  } cases[] = {
      {"rectangle", false, 1000, 1000, 2000, 2000, 0, 0, {1000, 2000, 1000, 2000}},
      {"rectangle with values in fields 6 and 7", false, 1000, 1000, 2000, 2000, 3000, 500,
       {1000, 2000, 1000, 2000}},
      {"rectangle above the origin", false, 1000, -3840, 2000, -1920, 0, 0,
       {1000, 2000, -3840, -1920}},
      {"rectangle left of the origin", false, -6880, 390, -4000, 2310, 0, 0,
       {-6880, -4000, 390, 2310}},
      {"rectangle left of and above", false, -2000, -2000, -1000, -1000, 0, 0,
       {-2000, -1000, -2000, -1000}},
      {"third corner right and above", true, 1000, 1000, 2000, 2000, 3000, 500,
       {1000, 3000, 500, 2000}},
      {"third corner left of the origin", true, 1000, 1000, 2000, 2000, -500, 0,
       {-500, 2000, 0, 2000}},
      {"three points above the origin", true, 1000, -3000, 2000, -2000, 1500, -1000,
       {1000, 2000, -3000, -1000}},
      {"three points left of the origin", true, -3000, 1000, -2000, 2000, -1000, 1500,
       {-3000, -1000, 1000, 2000}},
  };
  for (const Case& c : cases) {
    P.PlanRooms.Fill(0);
    P.PlanRoomCount(1) = 1;
    if (c.threePoint) AddThreePointRoom(P, 1, 1, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    else AddRoom(P, 1, 1, c.x1, c.y1, c.x2, c.y2);
    P.PlanRooms(6, 1, 1) = static_cast<int16_t>(c.x3);
    P.PlanRooms(7, 1, 1) = static_cast<int16_t>(c.y3);
    const RoomBox b = RoomBoxOf(P, 1);
    EXPECT_EQ((std::array<int, 4>{b.xmin, b.xmax, b.ymin, b.ymax}),
              (std::array<int, 4>{c.box.xmin, c.box.xmax, c.box.ymin, c.box.ymax}))
        << c.name;
    // A click just past the box picks nothing; one on its far corner picks the room.
    RoomBox picked;
    EXPECT_EQ(FindPickedRoom(P, c.box.xmax, c.box.ymax, picked), 1) << c.name;
    EXPECT_EQ(FindPickedRoom(P, static_cast<int16_t>(c.box.xmax + 1), c.box.ymax, picked), 0)
        << c.name;
    EXPECT_EQ(FindPickedRoom(P, c.box.xmin, static_cast<int16_t>(c.box.ymax + 1), picked), 0)
        << c.name;
  }
}

TEST_F(RoomPick, PruningKeepsWhatTheRoomsWallsCanShow) {
  AddBoxRoom();
  AddWall(P, 1, 2000, 1000, 2000, 3000);  // on the left edge, past the top corner
  AddWall(P, 1, 2500, 2000, 4500, 2000);  // above the room, behind its top wall
  AddWall(P, 1, 6000, 4000, 6000, 5000);  // right of the room, behind its right wall
  AddColumn(P, 1, 3500, 4500);            // inside: stays
  Prune();
  const std::vector<std::array<int, 3>> expected = {
      {1, 2000, 3000}, {1, 5000, 3000}, {1, 5000, 6000}, {1, 2000, 6000}, {3, 3500, 4500},
      // the free wall ends, start end first, each once
      {3, 2000, 3000}, {3, 5000, 3000}, {3, 5000, 6000}, {3, 2000, 6000}};
  EXPECT_EQ(Elements(), expected);
}

// Only a column is a point: its second end holds 0 and reads as its first. A wall is never
// one, although an end lies on x = 0 or y = 0: the wall from the room's top right corner to
// x = 0 reaches past its left side, the one from its bottom left corner up to y = 0 past its
// top, and both go. The columns inside, a bay window's among them, stay where they stand.
TEST_F(RoomPick, OnlyColumnsReadAZeroSecondEndAsTheirFirst) {
  AddBoxRoom();
  AddWall(P, 1, 5000, 3000, 0, 3000);
  AddWall(P, 1, 2000, 6000, 2000, 0);
  AddColumn(P, 1, 4500, 4500);  // read from (0, 0) it would lie behind the top wall
  AddElement(P, 1, 303, 4000, 4000, 0, 0);
  Prune();
  const std::vector<std::array<int, 3>> expected = {
      {1, 2000, 3000}, {1, 5000, 3000}, {1, 5000, 6000}, {1, 2000, 6000},  {3, 4500, 4500},
      {303, 4000, 4000}, {3, 2000, 3000}, {3, 5000, 3000}, {3, 5000, 6000}, {3, 2000, 6000}};
  EXPECT_EQ(Elements(), expected);
}

// Beyond the open bottom side of a room (2000..5000 x 3000..6000, walls on its other three
// sides), a wall at y 8000 reaching past both sides goes with what sticks out, drawn whole or
// in pieces: module by module its middle pieces lie within the room's span and hide behind no
// wall, and so does the piece between two windows standing in it. The windows are judged on
// their own and stay, as over the whole wall. A wall beyond the side that lies within the span
// (2200..2800 at y 7000) stays, drawn whole or in two pieces: the floor's walls are read in
// pieces up to their openings, so the two pieces are the one wall, in the first one's place.
TEST_F(RoomPick, AWallBeyondAnOpenSideGoesWithTheWholeLineItStandsIn) {
  struct Piece {
    int16_t kind;
    int x1, x2;
  };
  struct Case {
    const char* name;
    std::vector<Piece> farWall, nearWall;
    std::vector<std::array<int, 3>> left;  // what stays beyond the side: kind, first end
  } cases[] = {
      {"whole", {{1, 1000, 6000}}, {{1, 2200, 2800}}, {{1, 2200, 7000}}},
      {"module by module",
       {{1, 1000, 2000}, {1, 2000, 3500}, {1, 3500, 5000}, {1, 5000, 6000}},
       {{1, 2200, 2500}, {1, 2500, 2800}},
       {{1, 2200, 7000}}},
      {"in pieces up to a window",
       {{1, 1000, 3000}, {6, 3000, 4000}, {1, 4000, 6000}},
       {{1, 2800, 2200}},
       {{6, 3000, 8000}, {1, 2800, 7000}}},
      {"whole under two windows",
       {{1, 1000, 6000}, {6, 3000, 3500}, {6, 4000, 4500}},
       {{1, 2200, 2800}},
       {{6, 3000, 8000}, {6, 4000, 8000}, {1, 2200, 7000}}},
      {"in pieces up to two windows",
       {{1, 1000, 3000}, {6, 3000, 3500}, {1, 3500, 4000}, {6, 4000, 4500}, {1, 4500, 6000}},
       {{1, 2200, 2800}},
       {{6, 3000, 8000}, {6, 4000, 8000}, {1, 2200, 7000}}},
  };
  for (const Case& c : cases) {
    ClearFloor();
    AddWall(P, 1, 2000, 3000, 5000, 3000);
    AddWall(P, 1, 5000, 3000, 5000, 6000);
    AddWall(P, 1, 2000, 6000, 2000, 3000);
    AddRoom(P, 1, 1, 2000, 3000, 5000, 6000);
    for (const Piece& p : c.farWall) AddElement(P, 1, p.kind, p.x1, 8000, p.x2, 8000);
    for (const Piece& p : c.nearWall) AddElement(P, 1, p.kind, p.x1, 7000, p.x2, 7000);
    Prune();
    std::vector<std::array<int, 3>> left;
    for (const std::array<int, 3>& e : Elements())
      if (e[0] != 3 && e[2] > 6000) left.push_back({e[0], e[1], e[2]});
    EXPECT_EQ(left, c.left) << c.name;
  }
}

// Beyond the open top side of a room (2000..5000 x 3000..6000, walls on its other three sides) a
// wall across the far side of the next room (y 1000, 2000..5000), its ends in the lines of the
// room's west and east walls, with nothing standing between, or one or both of those walls run on
// up to it: the room is drawn over a part of the space they close, open along its whole top side,
// and its faces are its sides. The far wall goes, and no column stands beyond the room, whichever
// way the far wall is clicked and wherever a stub reaching down to the open side's middle (3500,
// 2000..3000) is listed, before it or after it. (With a wall run on up to it, the far wall stayed,
// or stood as the column of its end: the room's faces ran on past the open side to it.)
TEST_F(RoomPick, AWallBeyondAnOpenSideGoesWhereNoRecessHoldsIt) {
  using Beyond = std::vector<std::array<int, 3>>;
  struct Case {
    const char* name;
    std::vector<std::array<int, 4>> runOn;
  } cases[] = {
      {"nothing between", {}},
      {"the east wall run on", {{5000, 1000, 5000, 3000}}},
      {"both walls run on", {{5000, 1000, 5000, 3000}, {2000, 3000, 2000, 1000}}},
  };
  for (const Case& c : cases)
    for (const bool reversed : {false, true})
      for (const bool stubFirst : {false, true}) {
        WallsOfARoomOpenAtTheTop();
        if (stubFirst) AddWall(P, 1, 3500, 2000, 3500, 3000);
        if (reversed) AddWall(P, 1, 5000, 1000, 2000, 1000);
        else AddWall(P, 1, 2000, 1000, 5000, 1000);
        if (!stubFirst) AddWall(P, 1, 3500, 2000, 3500, 3000);
        for (const auto& w : c.runOn) AddWall(P, 1, w[0], w[1], w[2], w[3]);
        AddRoom(P, 1, 1, 2000, 3000, 5000, 6000);
        Prune();
        Beyond beyond;
        for (const std::array<int, 3>& e : Elements())
          if (e[2] < 3000) beyond.push_back(e);
        EXPECT_EQ(beyond, Beyond{}) << c.name << (reversed ? ", clicked east to west" : "")
                                    << (stubFirst ? ", the stub first" : "");
        for (int f = 1; f <= 4; ++f) EXPECT_TRUE(P.Development.FaceReach[size_t(f)].empty()) << c.name;
      }
}

// The same room with its top side walled from 3500 to 5000 and open from its top-left corner to
// 3500: a recess (2000..3500 x 1000..3000) closed by the room's west wall run on up to y 1000, its
// back (y 1000) and its side (x 3500, down to the top side's wall), each clicked either way. The
// recess's back stays, with a column at each end, and the west face reaches to its back corner
// (2000, 1000). With the recess's side a
// hanging wall over a way on (a part wall closes nothing), the back goes as it did above.
TEST_F(RoomPick, AWallBeyondAnOpenSideStaysAsTheBackOfARecess) {
  using Beyond = std::vector<std::array<int, 3>>;
  enum class Pocket { kRecess, kHangingWall, kDoor, kDeep };
  for (const Pocket pocket : {Pocket::kRecess, Pocket::kHangingWall, Pocket::kDoor, Pocket::kDeep})
    for (const bool reversed : {false, true}) {
      WallsOfARoomOpenAtTheTop();
      const auto add = [&](int kind, int x1, int y1, int x2, int y2) {
        if (reversed) AddElement(P, 1, kind, x2, y2, x1, y1);
        else AddElement(P, 1, kind, x1, y1, x2, y2);
      };
      const int back = pocket == Pocket::kDeep ? 1400 : 2000;
      add(1, 3500, 3000, 5000, 3000);
      add(1, 2000, 3000, 2000, back);
      add(1, 2000, back, 3500, back);
      if (pocket == Pocket::kHangingWall) {
        add(1, 3500, back, 3500, 2500);
        add(8, 3500, 2500, 3500, 3000);
      } else {
        add(1, 3500, back, 3500, 3000);
      }
      if (pocket == Pocket::kDoor) {
        add(4, 3500, 2200, 3500, 2700);
        const int n = P.PlanElementCount(1, 1) - 1;
        P.PlanElements(7, 1, n) = 2000, P.PlanElements(8, 1, n) = 2000;
      }
      AddRoom(P, 1, 1, 2000, 3000, 5000, 6000);
      Prune();
      SCOPED_TRACE(testing::Message() << "pocket " << static_cast<int>(pocket)
                                      << (reversed ? ", clicked the other way" : ""));
      Beyond beyond;
      for (int i = 1; i < P.PlanElementCount(1, 1); ++i) {
        const int kind = P.PlanElements(5, 1, i), x1 = P.PlanElements(1, 1, i), y1 = P.PlanElements(2, 1, i);
        const int x2 = kind == 3 ? x1 : P.PlanElements(3, 1, i), y2 = kind == 3 ? y1 : P.PlanElements(4, 1, i);
        if (kind != 4 && std::max(y1, y2) < 3000) beyond.push_back({kind, std::min(x1, x2), std::max(x1, x2)});
      }
      std::sort(beyond.begin(), beyond.end());
      if (pocket != Pocket::kRecess) {
        EXPECT_EQ(beyond, Beyond{});
        EXPECT_TRUE(P.Development.FaceReach[4].empty());
      } else {
        EXPECT_EQ(beyond, (Beyond{{1, 2000, 3500}, {3, 2000, 2000}, {3, 3500, 3500}}));
        ASSERT_EQ(P.Development.FaceReach[4].size(), 1u);
        EXPECT_EQ(P.Development.FaceReach[4][0].x, 2000);
        EXPECT_EQ(P.Development.FaceReach[4][0].y, 2000);
      }
      for (const int f : {1, 2, 3}) EXPECT_TRUE(P.Development.FaceReach[size_t(f)].empty());
    }
}

// What the west face carries on past the room's top-left corner. The same room, its top side
// walled from 3500 to 5000 and open from the corner to 3500 (the mouth, 1500 wide) onto a pocket
// 2000..3500 beyond it, closed by the room's west wall run on to the pocket's back, the back and
// the pocket's east side (x 3500), all clicked either way. The face runs on to the back's corner
// (2000, back) when the pocket is part of the room's wall: a 床の間, whether its 落し掛け (a
// hanging wall across the mouth) is drawn or not and whether it is drawn as a room of its own, and
// an alcove drawn without a room; not a closet behind fusuma across its mouth, a nook or another
// room's leg drawn as a room of its own (however shallow), nor a niche deeper than its mouth is
// wide. No other face reaches past a corner.
TEST_F(RoomPick, WhatAFaceCarriesOnPastTheRoomsCorner) {
  struct Case {
    const char* name;
    int back;           // the pocket's back, y
    int16_t acrossKind;  // what stands across the mouth (y 3000, 2000..3500): 0 nothing
    int16_t roomCode;    // the room drawn over the pocket: 0 none
    bool runsOn;
  } cases[] = {
      {"a 床の間 under its band", 2000, 8, 11, true},
      {"a 床の間 without its band", 2000, 0, 11, true},
      {"a 床の間 under its band, no room drawn", 2000, 8, 0, true},
      {"an alcove", 2000, 0, 0, true},
      {"a closet behind fusuma", 2000, 2, 1, false},
      {"a nook drawn as a room", 2500, 0, 3, false},
      {"another room's leg, as deep as its mouth is wide", 1500, 0, 4, false},
      {"a niche deeper than its mouth is wide", 1400, 0, 0, false},
  };
  for (const Case& c : cases)
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (reversed ? ", clicked the other way" : ""));
      WallsOfARoomOpenAtTheTop();
      const auto add = [&](int16_t kind, int x1, int y1, int x2, int y2) {
        return reversed ? AddElement(P, 1, kind, x2, y2, x1, y1) : AddElement(P, 1, kind, x1, y1, x2, y2);
      };
      add(1, 3500, 3000, 5000, 3000);
      add(1, 2000, 3000, 2000, c.back);
      add(1, 2000, c.back, 3500, c.back);
      add(1, 3500, c.back, 3500, 3000);
      if (c.acrossKind != 0) {
        const int n = add(c.acrossKind, 2000, 3000, 3500, 3000);
        if (c.acrossKind == 2) P.PlanElements(7, 1, n) = 1800, P.PlanElements(8, 1, n) = 1800;
      }
      AddRoom(P, 1, 1, 2000, 3000, 5000, 6000);
      if (c.roomCode != 0) AddRoom(P, 1, c.roomCode, 2000, c.back, 3500, 3000);
      Prune();
      if (c.runsOn) {
        ASSERT_EQ(P.Development.FaceReach[4].size(), 1u);
        EXPECT_EQ(P.Development.FaceReach[4][0].x, 2000);
        EXPECT_EQ(P.Development.FaceReach[4][0].y, c.back);
      } else {
        EXPECT_TRUE(P.Development.FaceReach[4].empty());
      }
      for (const int f : {1, 2, 3}) EXPECT_TRUE(P.Development.FaceReach[size_t(f)].empty());
    }
}

// A corner cut across beyond the open top side of the same room: a wall slanting from the room's
// top-left corner (2000, 3000) up to the line of its east side at (5000, 1000), a window in it
// from (3500, 2000) to (4250, 1500). It closes the open part of the room, so the faces look onto
// it: the wall on both sides of the window and the window stay, the far piece too, whose end
// stands in the east side's line with no wall of the room run on to it. So drawn whole or up to
// the window, each piece clicked either way.
TEST_F(RoomPick, ASlantingWallBeyondAnOpenSideStays) {
  using Spans = std::vector<std::array<int, 3>>;  // a slanting wall's or window's kind and x span
  for (const bool pieces : {false, true})
    for (const bool reversed : {false, true}) {
      WallsOfARoomOpenAtTheTop();
      const auto slanting = [&](int kind, int x1, int y1, int x2, int y2) {
        if (reversed) AddElement(P, 1, kind, x2, y2, x1, y1);
        else AddElement(P, 1, kind, x1, y1, x2, y2);
      };
      if (pieces) {
        slanting(1, 2000, 3000, 3500, 2000);
        slanting(1, 4250, 1500, 5000, 1000);
      } else {
        slanting(1, 2000, 3000, 5000, 1000);
      }
      slanting(2, 3500, 2000, 4250, 1500);
      AddRoom(P, 1, 1, 2000, 3000, 5000, 6000);
      Prune();
      Spans kept;
      for (int i = 1; i < P.PlanElementCount(1, 1); ++i) {
        const int x1 = P.PlanElements(1, 1, i), y1 = P.PlanElements(2, 1, i);
        const int x2 = P.PlanElements(3, 1, i), y2 = P.PlanElements(4, 1, i);
        const int kind = P.PlanElements(5, 1, i);
        if ((kind == 1 || kind == 2) && x1 != x2 && y1 != y2) kept.push_back({kind, std::min(x1, x2), std::max(x1, x2)});
      }
      std::sort(kept.begin(), kept.end());
      EXPECT_EQ(kept, (Spans{{1, 2000, 3500}, {1, 4250, 5000}, {2, 3500, 4250}}))
          << (pieces ? "up to the window" : "whole") << (reversed ? ", clicked from its top end" : "");
    }
}

// The room's left wall runs on past its top corner (2000, 1000 .. 6000): it goes with what
// sticks out, as it always went, but it still hides what lies behind the room's left side: a
// wall and a window at x 1000 within the room's span. The same wall in two pieces, cut at the corner, keeps
// its stretch along the room, which hides them as well.
TEST_F(RoomPick, ASideWallRunningPastItsCornerStillHidesWhatLiesBehindIt) {
  for (const bool inPieces : {false, true}) {
    ClearFloor();
    AddWall(P, 1, 2000, 3000, 5000, 3000);
    AddWall(P, 1, 5000, 3000, 5000, 6000);
    AddWall(P, 1, 5000, 6000, 2000, 6000);
    if (inPieces) {
      AddWall(P, 1, 2000, 1000, 2000, 3000);
      AddWall(P, 1, 2000, 3000, 2000, 6000);
    } else {
      AddWall(P, 1, 2000, 1000, 2000, 6000);
    }
    AddWall(P, 1, 1000, 3500, 1000, 5500);
    AddElement(P, 1, 6, 1000, 4000, 1000, 5000);
    AddRoom(P, 1, 1, 2000, 3000, 5000, 6000);
    Prune();
    std::vector<std::array<int, 3>> walls;
    for (const std::array<int, 3>& e : Elements())
      if (e[0] != 3) walls.push_back(e);
    std::vector<std::array<int, 3>> expected = {{1, 2000, 3000}, {1, 5000, 3000}, {1, 5000, 6000}};
    if (inPieces) expected.push_back({1, 2000, 3000});
    EXPECT_EQ(walls, expected) << (inPieces ? "in pieces" : "whole");
  }
}

// A hanging or waist wall standing on the room's side (its top side, 2000..5000 at y 3000, with
// no wall drawn there) hides what lies behind it, as a wall there would: the side is open under
// or over it, but the room ends there. Standing beyond the side it hides nothing, and neither
// does a bay's waist wall across the bay's mouth on the side: the bay is seen through it. What
// it does not hide, the wall at y 2000, stays with its two end columns.
TEST_F(RoomPick, AHangingOrWaistWallOnTheSideHidesWhatLiesBehindIt) {
  struct Case {
    int16_t kind;
    int y;  // where it stands
    bool hides;
  } cases[] = {{8, 3000, true},   {18, 3000, true},   {318, 3000, false},
               {8, 2500, false},  {18, 2500, false}};
  for (const Case& c : cases) {
    ClearFloor();
    AddRoom(P, 1, 1, 2000, 3000, 5000, 6000);
    AddElement(P, 1, c.kind, 2000, c.y, 5000, c.y);
    AddWall(P, 1, 2500, 2000, 4500, 2000);
    Prune();
    std::vector<std::array<int, 3>> expected = {{c.kind, 2000, c.y}};
    if (!c.hides) expected.insert(expected.end(), {{1, 2500, 2000}, {3, 2500, 2000}, {3, 4500, 2000}});
    EXPECT_EQ(Elements(), expected) << c.kind << " at y " << c.y;
  }
}

TEST_F(RoomPick, EndColumnsOnlyWhereAPlainWallEndHasNone) {
  AddWall(P, 1, 0, 0, 1000, 0);  // both ends carry columns
  AddColumn(P, 1, 0, 0);
  AddColumn(P, 1, 1000, 0);
  AddElement(P, 1, 301, 0, 500, 1000, 500);  // a bay window's wall
  AddWall(P, 1, 0, 900, 1000, 900);          // free at both ends
  CompactWithEndColumns(P);
  const std::vector<std::array<int, 3>> expected = {{1, 0, 0},     {3, 0, 0},   {3, 1000, 0},
                                                    {301, 0, 500}, {1, 0, 900}, {3, 0, 900},
                                                    {3, 1000, 900}};
  EXPECT_EQ(Elements(), expected);
}

// A wall end where a door or window standing in the wall's line carries it on gets no column:
// the wall runs on under the fitting (drawn in pieces up to a door, as the pruning takes every
// wall), and the face shows the fitting's frame there. Where a hanging or waist wall stands on
// in its line, the wall ends: the passage and the counter get a column at each end. A door
// meeting a wall's end across it carries nothing on.
TEST_F(RoomPick, EndColumnsWhereTheWallEndsNotWhereAFittingCarriesItOn) {
  AddWall(P, 1, 0, 0, 1000, 0);
  AddElement(P, 1, 2, 1000, 0, 2000, 0);
  AddWall(P, 1, 3000, 0, 2000, 0);
  AddWall(P, 1, 0, 900, 1000, 900);
  AddElement(P, 1, 8, 1000, 900, 2000, 900);
  AddWall(P, 1, 2000, 900, 3000, 900);
  AddWall(P, 1, 0, 1800, 1000, 1800);
  AddElement(P, 1, 4, 1000, 1800, 1000, 2800);
  CompactWithEndColumns(P);
  const std::vector<std::array<int, 3>> expected = {
      {1, 0, 0},       {2, 1000, 0},    {1, 3000, 0},    {1, 0, 900},     {8, 1000, 900},
      {1, 2000, 900},  {1, 0, 1800},    {4, 1000, 1800}, {3, 0, 0},       {3, 3000, 0},
      {3, 0, 900},     {3, 1000, 900},  {3, 2000, 900},  {3, 3000, 900},  {3, 0, 1800},
      {3, 1000, 1800}};
  EXPECT_EQ(Elements(), expected);
}

}  // namespace
}  // namespace plan
