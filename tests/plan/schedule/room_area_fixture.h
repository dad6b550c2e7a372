#pragma once
// R1: a 洋室 (0, 0)-(4800, 2880) with its five walls and a 2000 mm high sliding door
// (960, 0)-(2880, 0) in the front, and a porch (6000, 0)-(6960, 480) beside it, on floor 1.
#include "common/files/plan_tables.h"
#include "tests/fixtures/plan_fixture.h"

namespace ralvik_test {

inline void AddRoomAreaR1(common::PlanTables& T) {
  AddRoom(T, 1, 3, 0, 0, 4800, 2880);
  AddWall(T, 1, 0, 0, 960, 0);
  AddWall(T, 1, 2880, 0, 4800, 0);
  AddWall(T, 1, 4800, 0, 4800, 2880);
  AddWall(T, 1, 4800, 2880, 0, 2880);
  AddWall(T, 1, 0, 2880, 0, 0);
  AddOpening(T, 1, common::kSlidingDoor, 960, 0, 2880, 0, 0, 2000, 1800);
  AddRoom(T, 1, 6, 6000, 0, 6960, 480);
}

}  // namespace ralvik_test
