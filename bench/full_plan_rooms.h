#pragma once
// A full project of rooms in rows, as the schedules' benchmarks and the test that holds their
// files to what they were load it: 5 floors of 300 rooms of one module in rows of 20 (x from
// -9600, y from -7200), each with ten elements along its sides, round and round from the top:
// walls, and `fittingsPerRoom` two-panel sliding windows after the first four; 3000 elements a
// floor in all. Room codes run 1 + r mod 17, so closets, stairs and corridors without a number
// gather into groups and a porch, a void and the rest come in turn.

#include <cstdint>

#include "common/files/plan_tables.h"

namespace full_plan {

inline void FillRoomRows(common::PlanTables& T, int fittingsPerRoom) {
  common::ShapePlanTables(T);
  common::ResetPlanCounts(T);
  common::SetDefaultBuildingSettings(T);
  T.BuildingSettings(9) = 5;
  for (int f = 1; f <= 5; ++f) {
    int e = 1;
    for (int r = 1; r <= 300; ++r) {
      const int x = ((r - 1) % 20) * 960 - 9600, y = ((r - 1) / 20) * 960 - 7200;
      const int16_t room[5] = {int16_t(x), int16_t(y), int16_t(x + 960), int16_t(y + 960), int16_t(1 + r % 17)};
      for (int k = 1; k <= 5; ++k) T.PlanRooms(k, f, r) = room[k - 1];
      for (int side = 0; side < 10 && e <= 3000; ++side, ++e) {
        const int s = side % 4;
        const int16_t xy[4] = {int16_t(s == 1 ? x + 960 : x), int16_t(s == 2 ? y + 960 : y),
                               int16_t(s == 3 ? x : x + 960), int16_t(s == 0 ? y : y + 960)};
        const bool fitting = side >= 4 && side < 4 + fittingsPerRoom;
        for (int k = 1; k <= 4; ++k) T.PlanElements(k, f, e) = xy[k - 1];
        T.PlanElements(5, f, e) = fitting ? 2 : 1;
        T.PlanElements(6, f, e) = fitting ? 2002 : 0;
        T.PlanElements(7, f, e) = fitting ? 1800 : 0;
        T.PlanElements(8, f, e) = fitting ? 1800 : 0;
      }
    }
    T.PlanRoomCount(f) = 301;
    T.PlanElementCount(1, f) = 3001;
  }
}

}  // namespace full_plan
