#pragma once
// A plan at full capacity on five floors: 3000 elements, 4500 lines and 1000 rooms a floor,
// 499 roof lines and 1499 tile lines, every item live. Used by the store benchmark and by the
// test that holds the saved plan's bytes to what they were before the record I/O was buffered.

#include <cstdint>

#include "common/files/plan_tables.h"

namespace full_plan {

inline void FillFullPlan(common::PlanTables& P) {
  P.BuildingSettings(9) = 5;
  for (int f = 1; f <= 5; ++f) {
    for (int i = 1; i <= common::kPlanElementLimit; ++i) {
      const int16_t x = static_cast<int16_t>((i % 60) * 96), y = static_cast<int16_t>((i / 60) * 96);
      const int16_t fields[9] = {x, y, static_cast<int16_t>(x + 48), y, static_cast<int16_t>(1 + i % 6), 105, 1800, 2000, 0};
      for (int k = 1; k <= 9; ++k) P.PlanElements(k, f, i) = fields[k - 1];
    }
    P.PlanElementCount(1, f) = common::kPlanElementLimit + 1;
    for (int i = 1; i <= common::kPlanLineLimit; ++i) {
      const int16_t fields[5] = {static_cast<int16_t>(i), 10, static_cast<int16_t>(i + 10), 20, static_cast<int16_t>(1 + i % 10)};
      for (int k = 1; k <= 5; ++k) P.PlanLines(k, f, i) = fields[k - 1];
    }
    P.PlanLineCount(1, f) = common::kPlanLineLimit + 1;
    for (int i = 1; i <= common::kPlanRoomLimit; ++i) {
      const int16_t fields[5] = {static_cast<int16_t>(i), 0, static_cast<int16_t>(i + 96), 96, static_cast<int16_t>(1 + i % 22)};
      for (int k = 1; k <= 5; ++k) P.PlanRooms(k, f, i) = fields[k - 1];
    }
    P.PlanRoomCount(f) = common::kPlanRoomLimit + 1;
  }
  P.RoofLines.ReDim(1, 1, 1, 10, 1, 500);
  P.RoofTileLines.ReDim(1, 1, 1, 9, 1, 1500);
  for (int i = 1; i <= 499; ++i) P.RoofLines(1, 7, i) = 1;
  for (int i = 1; i <= 1499; ++i) P.RoofTileLines(1, 7, i) = 1;
  P.RoofCounts(1, 1, 1) = 500;
  P.RoofCounts(1, 1, 2) = 1500;
}

}  // namespace full_plan
