// Which rooms of a floor tell a wall's sides: the house's rooms, not a room drawn in a bay window
// (出窓 or any other code), nor a porch or veranda; the bays told apart however their elements are
// listed, wherever the house lies and however it is turned.
#include "common/plan_geometry/house_rooms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace house_rooms_test {
namespace {

using common::HouseRooms;
using common::PlanTables;

constexpr int kFloor = 2;

struct Item {
  int16_t word, x1, y1, x2, y2;
};
struct Room {
  int16_t code, x1, y1, x2, y2;
  int16_t x3 = 0, y3 = 0, f8 = 0;  // a three-point room's apex, with field 8 10000
};

// A 3 x 2 module house (0..2880 x 0..1920) with a bay on its east wall (the mouth y 480..1440,
// 240 deep: its waist wall, side walls, a front in pieces up to a 出窓ﾌｨｯｸｽ, posts at the mouth's
// ends) and one on its west wall (y 480..1440, 240 deep, its front whole under a 出窓2枚戸).
const std::vector<Item> kItems{
    {1, 0, 0, 2880, 0},          {1, 2880, 0, 2880, 1920},       {1, 2880, 1920, 0, 1920},
    {1, 0, 1920, 0, 0},          {318, 2880, 480, 2880, 1440},   {301, 2880, 480, 3120, 480},
    {301, 3120, 480, 3120, 720}, {306, 3120, 720, 3120, 1200},   {301, 3120, 1200, 3120, 1440},
    {301, 3120, 1440, 2880, 1440}, {303, 2880, 480, 2880, 480},  {303, 2880, 1440, 2880, 1440},
    {318, 0, 480, 0, 1440},      {301, 0, 480, -240, 480},       {301, -240, 480, -240, 1440},
    {302, -240, 600, -240, 1320}, {301, -240, 1440, 0, 1440},
};

// The rooms, whether each counts as the house's, and whether it counts beside a bay's own walls,
// fittings and posts (the bay's inside, which they face away from) though not the house's.
struct Case {
  const char* what;
  Room room;
  bool counts;
  bool besideBayWalls;
};
const Case kCases[] = {
    {"the house's room", {3, 0, 0, 2880, 1920}, true, true},
    {"the east bay's 出窓", {19, 2880, 480, 3120, 1440}, false, true},
    {"a 洋室 drawn in the west bay", {3, -240, 480, 0, 1440}, false, true},
    {"a three-point room in the east bay", {3, 2880, 480, 3120, 480, 3120, 1440, 10000}, false,
     true},
    {"a room beside the east bay, outside it", {3, 2880, 1600, 3600, 2400}, true, true},
    {"a room across the house between the bays", {3, 0, 480, 2880, 1440}, true, true},
    {"a porch", {6, 2880, 1920, 3840, 2880}, false, false},
};

// The plan tables of floor kFloor: the items (listed as `order` says) and the rooms, each point
// placed by `place`.
PlanTables Plan(const std::vector<size_t>& order,
                const std::function<void(int16_t&, int16_t&)>& place) {
  PlanTables T;
  int i = 1;
  for (const size_t k : order) {
    Item it = kItems[k];
    place(it.x1, it.y1);
    place(it.x2, it.y2);
    const int16_t f[] = {it.x1, it.y1, it.x2, it.y2, it.word};
    for (int j = 0; j < 5; ++j) T.PlanElements(j + 1, kFloor, i) = f[j];
    ++i;
  }
  T.PlanElementCount(1, kFloor) = static_cast<int16_t>(i);
  int r = 1;
  for (const Case& c : kCases) {
    Room room = c.room;
    place(room.x1, room.y1);
    place(room.x2, room.y2);
    place(room.x3, room.y3);
    // A rectangle keeps its corners in order.
    if (room.f8 == 0) {
      if (room.x1 > room.x2) std::swap(room.x1, room.x2);
      if (room.y1 > room.y2) std::swap(room.y1, room.y2);
    }
    const int16_t f[] = {room.x1, room.y1, room.x2, room.y2, room.code, room.x3, room.y3, room.f8};
    for (int j = 0; j < 8; ++j) T.PlanRooms(j + 1, kFloor, r) = f[j];
    ++r;
  }
  T.PlanRoomCount(kFloor) = static_cast<int16_t>(r);
  return T;
}

TEST(HouseRoomsTest, ARoomDrawnInABayIsTheBaysWhereverTheHouseLiesAndHoweverItIsListed) {
  struct Placement {
    const char* name;
    std::function<void(int16_t&, int16_t&)> place;
  };
  const Placement placements[] = {
      {"at the origin", [](int16_t&, int16_t&) {}},
      {"left of and above the origin",
       [](int16_t& x, int16_t& y) { x = int16_t(x - 5760), y = int16_t(y - 4800); }},
      {"lower right", [](int16_t& x, int16_t& y) { x = int16_t(x + 6720), y = int16_t(y + 4800); }},
      {"turned a quarter",
       [](int16_t& x, int16_t& y) {
         const int16_t turned = int16_t(1920 - y);
         y = x;
         x = turned;
       }},
  };
  std::vector<size_t> forwards(kItems.size()), backwards;
  for (size_t k = 0; k < kItems.size(); ++k) forwards[k] = k;
  backwards.assign(forwards.rbegin(), forwards.rend());
  for (const Placement& p : placements) {
    for (const auto& order : {forwards, backwards}) {
      SCOPED_TRACE(std::string(p.name) + (order == forwards ? ", as listed" : ", backwards"));
      const PlanTables T = Plan(order, p.place);
      const HouseRooms rooms(T, kFloor);
      for (size_t r = 0; r < std::size(kCases); ++r) {
        const Case& c = kCases[r];
        EXPECT_EQ(rooms.Counts(int(r) + 1), c.counts) << c.what;
        // Beside the house's walls and the bay's waist wall across its mouth (which faces the
        // bay from the house) only the house's rooms count; beside the bay's walls, fittings and
        // posts a room drawn in a bay does too.
        for (const int16_t word : {1, 2, 318})
          EXPECT_EQ(rooms.CountsBeside(int(r) + 1, word), c.counts) << c.what << ", " << word;
        for (const int16_t word : {301, 302, 303, 306})
          EXPECT_EQ(rooms.CountsBeside(int(r) + 1, word), c.besideBayWalls)
              << c.what << ", " << word;
      }
      // A point in the east bay's room lies in no room of the house, one in the house's room
      // does (in the middle of each, placed).
      int16_t bx = 3000, by = 960, hx = 1440, hy = 960;
      p.place(bx, by);
      p.place(hx, hy);
      EXPECT_FALSE(rooms.Hold(bx, by));
      EXPECT_TRUE(rooms.Hold(hx, hy));
    }
  }
}

// Without bay elements a room drawn beyond the house's wall is a room of the house: only a bay
// makes it the bay's.
TEST(HouseRoomsTest, WithoutABayEveryRoomOfTheHouseCounts) {
  PlanTables T;
  const int16_t walls[][4] = {{0, 0, 2880, 0}, {2880, 0, 2880, 1920}};
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 4; ++j) T.PlanElements(j + 1, kFloor, i + 1) = walls[i][j];
    T.PlanElements(5, kFloor, i + 1) = 1;
  }
  T.PlanElementCount(1, kFloor) = 3;
  const int16_t room[] = {2880, 480, 3120, 1440, 19};
  for (int j = 0; j < 5; ++j) T.PlanRooms(j + 1, kFloor, 1) = room[j];
  T.PlanRoomCount(kFloor) = 2;
  EXPECT_TRUE(HouseRooms(T, kFloor).Counts(1));
}

}  // namespace
}  // namespace house_rooms_test
