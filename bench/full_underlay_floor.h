/*
 * Fills floor 1's element, line and room tables from the row number alone, so the floor is the
 * same on every run. FullUnderlayFloor works through the three tables, writing rows with
 * SetUnderlayFields, and sets each count one past the last row. Nothing here sizes the tables, so
 * they must already hold that many rows.
 */
#pragma once
// The plan underlay of floor 1 at full capacity (3000 elements of every kind, 4500 lines, 1000
// rooms), for the benchmarks of RalvikFrame's drawings over it.

#include <initializer_list>
#include <iterator>

#include "frame/shell/program.h"

namespace bench {

// Values go to fields 1, 2, 3 and on in list order; fields beyond the list keep what they held.
inline void SetUnderlayFields(common::VbArray<int16_t>& table, int i, std::initializer_list<int> fields) {
  int k = 1;
  for (int v : fields) table(k++, 1, i) = static_cast<int16_t>(v);
}

inline void FullUnderlayFloor(frame::FrameProgram& P) {
  // Kind, field 6, field 7; the point kinds stand at their first end.
  static const int kinds[][3] = {
      {1, 0, 0},      {1, 0, 0},     {2, 2005, 0},   {3, 0, 0},     {4, 0, 0},
      {5, 0, 0},      {6, 0, 0},     {7, 0, 0},      {8, 0, 0},     {9, 0, 0},
      {10, 0, 0},     {11, 1000, 0}, {12, 150, 150}, {13, 150, 150}, {14, 150, 150},
      {15, 105, 0},   {16, 455, 455}, {17, 105, 0},  {18, 0, 0},    {301, 0, 0},
      {304, 20000, 0}, {2, 3000, 0}};
  for (int i = 1; i <= 3000; ++i) {
    const auto& k = kinds[i % std::size(kinds)];
    const int x = -9000 + (i % 50) * 480, y = -4000 + (i / 50) * 240;
    // Point kinds get zeros for their second end; of the others, every seventh row slopes.
    const bool point = k[0] == 3 || (k[0] >= 9 && k[0] <= 10) || (k[0] >= 12 && k[0] <= 17);
    SetUnderlayFields(P.PlanElements, i,
        {x, y, point ? 0 : x + 480, point ? 0 : (i % 7 == 0 ? y + 240 : y), k[0], k[1], k[2]});
  }
  P.PlanElementCount(1, 1) = 3001;
  for (int i = 1; i <= 4500; ++i) {
    const int x = -9000 + (i % 60) * 400, y = -4000 + (i / 60) * 200;
    switch (i % 6) {
      case 0: SetUnderlayFields(P.PlanLines, i, {x, y, x + 380, y, 13}); break;
      case 1: SetUnderlayFields(P.PlanLines, i, {x, y, x + 300, y + 150, 14}); break;
      case 2: SetUnderlayFields(P.PlanLines, i, {x, y, x, y + 190, 1}); break;
      case 3: SetUnderlayFields(P.PlanLines, i, {x, y, 100, 0, 7288}); break;
      case 4: SetUnderlayFields(P.PlanLines, i, {x, y, 80, 1571, 4147}); break;
      default: SetUnderlayFields(P.PlanLines, i, {x, y, 0, 'A', 9}); break;
    }
  }
  P.PlanLineCount(1, 1) = 4501;
  // Odd rooms are rectangles with a code in field 5. Even ones are four corners with 10000 added
  // to all but the first x: room 2, at -7800, -4000, starts -7800, 6000, 2680, 6000.
  for (int i = 1; i <= 1000; ++i) {
    const int x = -9000 + (i % 40) * 600, y = -4000 + (i / 40) * 600;
    if (i % 2)
      SetUnderlayFields(P.PlanRooms, i, {x, y, x + 480, y + 480, 1 + i % 22});
    else
      SetUnderlayFields(P.PlanRooms, i,
          {x, y + 10000, x + 10480, y + 10000, x + 10480, y + 10480, x + 10000, y + 10480});
  }
  P.PlanRoomCount(1) = 1001;
}

}  // namespace bench
