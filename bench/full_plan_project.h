#pragma once
// A plan at the tables' limits on all five floors: 3000 elements, 4500 lines and 1000 rooms a
// floor, module 1820, wall 105 mm. A floor is a grid of 40 x 25 rooms of 1.5 x 1 modules
// (1440 x 960 tenths, x from -28800, y from -12000), walled round and along every grid line,
// with one more element in most rooms: every kind of door and window in its top or left wall
// (sliding doors of two to four leaves, some set apart from the wall runs, swing doors on
// either side and in pairs, registered fittings, windows meeting end to end, an entrance door
// between side lights), columns of every kind at its corner, waist walls, hanging walls and low
// walls across it, and bay windows on the first row's outer wall. Rooms take every room code,
// some as triangles or four-point outlines (those only where their biased fields fit 16 bits);
// the lines are of every kind the plan keeps. Each floor turns the pattern by its number, so
// no two floors are alike. The elements are walls first, then the bay windows, then the rest
// in room order, cut at 3000.
//
// For the benchmarks and identity tests of the generators that walk whole floors.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "common/files/plan_tables.h"

namespace full_plan {

constexpr int kColumnsOfRooms = 40, kRowsOfRooms = 25;
constexpr int kRoomW = 1440, kRoomH = 960;
constexpr int kLeft = -28800, kTop = -12000;

using Fields = std::vector<int>;

inline void Put(common::VbArray<int16_t>& table, int floor, int item, const Fields& f) {
  for (size_t k = 0; k < f.size(); ++k)
    table(static_cast<int>(k) + 1, floor, item) = static_cast<int16_t>(f[k]);
}

// The elements of one floor, in table order, before the cut at 3000.
inline std::vector<Fields> FloorElements(int floor) {
  std::vector<Fields> walls, bays, rest;
  const int right = kLeft + kColumnsOfRooms * kRoomW, bottom = kTop + kRowsOfRooms * kRoomH;
  for (int cy = 0; cy < kRowsOfRooms; ++cy)
    walls.push_back({right, kTop + cy * kRoomH, right, kTop + (cy + 1) * kRoomH, 1});
  for (int cx = 0; cx < kColumnsOfRooms; ++cx)
    walls.push_back({kLeft + cx * kRoomW, bottom, kLeft + (cx + 1) * kRoomW, bottom, 1});
  for (int cy = 0; cy < kRowsOfRooms; ++cy)
    for (int cx = 0; cx < kColumnsOfRooms; ++cx) {
      const int x0 = kLeft + cx * kRoomW, y0 = kTop + cy * kRoomH;
      const int x1 = x0 + kRoomW, y1 = y0 + kRoomH;
      walls.push_back({x0, y0, x1, y0, 1});
      walls.push_back({x0, y0, x0, y1, 1});
      const int c = cy * kColumnsOfRooms + cx, s = c + 7 * floor, turn = s / 12;
      // Bay windows outside the first row: side walls, a window or sliding door, a waist wall.
      if (cy == 0 && (cx + floor) % 8 == 3) {
        const int out = y0 - 480;
        bays.push_back({x0 + 240, y0, x0 + 240, out, 301});
        bays.push_back({x0 + 240, out, x0 + 1200, out, turn % 2 ? 302 : 306, 2002, 900, 1800});
        bays.push_back({x0 + 1200, out, x0 + 1200, y0, 301});
        bays.push_back({x0 + 240, out + 40, x0 + 1200, out + 40, 318});
        bays.push_back({x0 + 1200, y0, 0, 0, 303});
        continue;
      }
      if (c % 97 == 40) {  // an entrance door between two side lights
        rest.push_back({x0 + 240, y0, x0 + 480, y0, 6, 144, 2000, 2000});
        rest.push_back({x0 + 480, y0, x0 + 960, y0, 4, 81, 2000, 2000});
        rest.push_back({x0 + 960, y0, x0 + 1200, y0, 6, 44, 2000, 2000});
        continue;
      }
      if (c % 13 == 5) {  // two windows end to end
        rest.push_back({x0 + 240, y0, x0 + 720, y0, 6, 1, 900, 2000});
        rest.push_back({x0 + 720, y0, x0 + 1200, y0, 6, 1, 900, 2000});
        continue;
      }
      switch (s % 12) {
        case 0:
          rest.push_back({x0 + 240, y0, x0 + 1200, y0, 2, 1000 * (2 + turn % 3) + 2 +
                           (turn % 5 == 4 ? 10000 : 0), turn % 4 == 1 ? 2182 : 1800, 2000});
          break;
        case 1: rest.push_back({x0, y0, 0, 0, 3, 105, 105}); break;
        case 2: rest.push_back({x0, y0 + 240, x0, y0 + 720, 6, 1, 900, 2000}); break;
        case 3: {
          static const int sides[] = {0, 1000, 10000, 11000, 20000};
          rest.push_back({x0 + 480, y0, x0 + 960, y0, 4, sides[turn % 5], turn % 3 ? 2000 : 2200,
                          2200});
          break;
        }
        case 4: {
          static const int kinds[] = {9, 10, 12, 13, 14, 15, 16, 17};
          const int k = kinds[turn % 8];
          rest.push_back({x0 + (k >= 12 ? 720 : 0), y0, 0, 0, k, 105 + 15 * (turn % 4),
                          105 + 15 * (turn % 3)});
          break;
        }
        case 5:
          rest.push_back({x0, y0 + 160, x0, y0 + 800, 5, turn % 2 ? 10000 : 0, 1800, 1800});
          break;
        case 6: rest.push_back({x0 + 240, y0, x0 + 1200, y0, 7, 0, 1800, 2000}); break;
        case 7:
          rest.push_back({x0, y0 + 120, x0, y0 + 840, 11, 1000 * (turn % 2), 2000, 2000});
          break;
        case 8: rest.push_back({x0 + 240, y0, x0 + 1200, y0, 8, 0, 400, 2000}); break;
        case 9: rest.push_back({x0 + 240, y0 + 480, x0 + 1200, y0 + 480, 18}); break;
        case 10: rest.push_back({x0 + 240, y0 + 720, x0 + 720, y0 + 720, 19}); break;
        default:  // a registered fitting, placed from a registered symbol
          rest.push_back({x0 + 240, y0, x0 + 1200, y0, turn % 2 ? 6 : 2, 1 + turn % 9, -900,
                          2000, 999});
          break;
      }
    }
  std::vector<Fields> all = walls;
  all.insert(all.end(), bays.begin(), bays.end());
  all.insert(all.end(), rest.begin(), rest.end());
  all.resize(common::kPlanElementLimit);
  return all;
}

// The room of cell (cx, cy): a rectangle of a room code, a triangle of its upper left half or,
// where the biased fields fit, a four-point outline at a level.
inline Fields FloorRoom(int floor, int cx, int cy) {
  const int x0 = kLeft + cx * kRoomW, y0 = kTop + cy * kRoomH;
  const int x1 = x0 + kRoomW, y1 = y0 + kRoomH;
  const int c = cy * kColumnsOfRooms + cx, s = c + 3 * floor;
  constexpr int kBias = 10000;
  const bool fits = x0 >= -kBias && y0 >= -kBias && x1 + kBias <= 32767 && y1 + kBias <= 32767;
  if (fits && s % 31 == 7) {
    // Corners clockwise; the signs of fields 3-8 carry the level, field 2's the direction.
    const int level = s % 64;
    const int xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    Fields f = {xs[0], (s % 2 ? 1 : -1) * (ys[0] + kBias)};
    for (int n = 3; n <= 8; ++n) {
      const int v = (n % 2 ? xs[(n - 1) / 2] : ys[(n - 2) / 2]) + kBias;
      f.push_back(level & (1 << (8 - n)) ? v : -v);
    }
    return f;
  }
  const int code = 1 + (s * 5) % 22;
  if (s % 29 == 11) return {x0, y0, x1, y0, code, x0, y1, 10000};
  return {x0, y0, x1, y1, code};
}

// Line `i` (1 to 4500) of a floor: every kind the plan keeps, inside the rooms.
inline Fields FloorLine(int floor, int i) {
  const int cell = (i * 7 + floor) % (kColumnsOfRooms * kRowsOfRooms);
  const int x = kLeft + (cell % kColumnsOfRooms) * kRoomW + 200 + (i % 5) * 40;
  const int y = kTop + (cell / kColumnsOfRooms) * kRoomH + 200 + (i % 7) * 40;
  switch (i % 16) {
    case 0: return {x, y, x + 380, y, 1};
    case 1: return {x, y, x, y + 300, 2};
    case 2: return {x, y, x + 300, y + 200, 3};
    case 3: return {x, y, x + 200, y, 4};
    case 4: return {x, y, x + 200, y + 100, 5};
    case 5: return {x, y, x + 400, y, 6};
    case 6: return {x, y, x, y + 250, 7};
    case 7: return {x, y, 0, 0x41 + i % 26, 9};
    case 8: return {x, y, 20 + i % 10, 91, 10};
    case 9: return {x, y, x + 120, y + 120, 11};
    case 10: return {x, y, x + 100, y, 12};
    case 11: return {x, y, x + 300, y, 13, 0, 700};
    case 12: return {x, y, x + 300, y + 200, 14, 0, 800};
    case 13: return {x, y, i % 3 ? 100 : 20, 0, 7285};
    case 14: return {x, y, 80, 1571, 4147};
    default: return {x, y, x + 200, y, 8 + 8 * (i % 2)};
  }
}

// Fills the plan tables (shaped for a held plan) with the full project.
inline void FillFullProject(common::PlanTables& T) {
  common::ShapePlanTables(T);
  common::ResetPlanCounts(T);
  T.ModuleMm = 1820;
  common::SetDefaultBuildingSettings(T);
  T.BuildingSettings(8) = 105;
  T.BuildingSettings(9) = common::kFloors;
  for (int floor = 1; floor <= common::kFloors; ++floor) {
    const std::vector<Fields> elements = FloorElements(floor);
    for (size_t i = 0; i < elements.size(); ++i)
      Put(T.PlanElements, floor, static_cast<int>(i) + 1, elements[i]);
    T.PlanElementCount(1, floor) = common::kPlanElementLimit + 1;
    for (int cy = 0; cy < kRowsOfRooms; ++cy)
      for (int cx = 0; cx < kColumnsOfRooms; ++cx)
        Put(T.PlanRooms, floor, cy * kColumnsOfRooms + cx + 1, FloorRoom(floor, cx, cy));
    T.PlanRoomCount(floor) = common::kPlanRoomLimit + 1;
    for (int i = 1; i <= common::kPlanLineLimit; ++i)
      Put(T.PlanLines, floor, i, FloorLine(floor, i));
    T.PlanLineCount(1, floor) = common::kPlanLineLimit + 1;
  }
}

// Floor 1 of the bird's-eye model's full floor: 3000 elements in 50 rows of 60, a wall, a
// column and a window in turn, each 400 long with 100 to the next (no two touch), 600 apart.
// Its model fills the edge and face tables.
inline void FillWallColumnWindowRows(common::PlanTables& T) {
  for (int k = 0; k < common::kPlanElementLimit; ++k) {
    const int i = T.PlanElementCount(1, 1);
    const int x = (k % 60) * 500, y = (k / 60) * 600;
    const int kind = k % 3 == 0 ? 1 : k % 3 == 1 ? 3 : 6;
    Put(T.PlanElements, 1, i, {x, y, x + 400, y, kind, 0, 900, 1800, 0});
    T.PlanElementCount(1, 1) = static_cast<int16_t>(i + 1);
  }
}

}  // namespace full_plan
