#pragma once
// The room-area schedule of the plan in memory, published as the project's ".S4".
#include <QString>

namespace common {
class Guard;
}

namespace plan {

struct PlanProgram;

// The schedule's file: the data folder & ProjectName & ".S4".
QString RoomAreaScheduleFile(const PlanProgram& P);

// Computes the floor, ceiling and wall areas of every room and the porch total (one beep for
// every room part whose own settings entry is not found) and writes them as the new ".S4"
// through a copy that takes the old file's place only when it is whole. A file error is
// reported through `g` (retry, ignore, leave); leaving keeps the previous ".S4". The plan is
// only read; SavedClickY(4) becomes 0.
void BuildRoomAreaSchedule(PlanProgram& P, common::Guard& g);

}  // namespace plan
