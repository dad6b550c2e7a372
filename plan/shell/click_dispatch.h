#pragma once
// Where a completed click on either canvas meets the drawing modes.

#include <cstdint>

namespace plan {

struct PlanProgram;

using CommandRoutine = void (*)(PlanProgram&);

// The command routine of a drawing mode (in mode 6 by DrawingCode: 9 the editor of the wall
// views, else the room pick); nullptr at idle and in a mode without one.
CommandRoutine CommandRoutineFor(int16_t drawingMode, int16_t drawingCode);

// Calls the command routine of the current DrawingMode, if it has one.
void DispatchCanvasClick(PlanProgram& P);

}  // namespace plan
