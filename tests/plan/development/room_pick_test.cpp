// The room pick of a new development view: which room a click picks, what the pruning deletes
// of the floor's plan, and the columns that close the free wall ends.
#include <gtest/gtest.h>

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

  void Prune() {
    RoomBox box;
    ASSERT_EQ(FindPickedRoom(P, 3500, 4500, box), 1);
    PruneBehindRoomSides(P, box);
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

TEST_F(RoomPick, ThirdCornerWidensTheBoxOnlyWhenPositive) {
  AddThreePointRoom(P, 1, 1, 1000, 1000, 2000, 2000, 3000, 500);
  RoomBox box = RoomBoxOf(P, 1);
  EXPECT_EQ(box.xmax, 3000);
  EXPECT_EQ(box.ymin, 500);
  EXPECT_EQ(FindPickedRoom(P, 2500, 800, box), 1);

  P.PlanRooms(6, 1, 1) = -500;
  P.PlanRooms(7, 1, 1) = 0;
  box = RoomBoxOf(P, 1);
  EXPECT_EQ(box.xmin, 1000);
  EXPECT_EQ(box.ymin, 1000);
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

TEST_F(RoomPick, HangingAndWaistWallsHideNothing) {
  for (int16_t kind : {8, 18}) {
    P.PlanElements.Fill(0);
    P.PlanElementCount(1, 1) = 1;
    P.PlanRooms.Fill(0);
    P.PlanRoomCount(1) = 1;
    AddRoom(P, 1, 1, 2000, 3000, 5000, 6000);
    AddElement(P, 1, kind, 2000, 3000, 5000, 3000);
    AddWall(P, 1, 2500, 2000, 4500, 2000);
    Prune();
    ASSERT_EQ(Elements().size(), 4u) << kind;  // both kept, the wall with its two columns
    EXPECT_EQ(Elements()[1], (std::array<int, 3>{1, 2500, 2000})) << kind;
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

}  // namespace
}  // namespace plan
