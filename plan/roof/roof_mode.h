#pragma once
// The roof-plan mode (DrawingMode 4): its work tables, prompt and command.

#include "common/plan_geometry/roof_line_side.h"
#include "plan/roof/roof_values.h"

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

// Prepares the roof work tables; called once the roof palette is shown and the plan drawn.
void InitRoofWork(PlanProgram& P);
// Writes the prompt for CurrentTool, ToolPhase and ClickStep into the prompt line.
void RoofPrompt(PlanProgram& P);
// Carries out the roof tool of CurrentTool on the collected points, with the palette's
// settings, on the plan canvas.
void RoofCommand(PlanProgram& P);
// The same on a given picture with given settings. Runs under the error handler; a full table
// shows the capacity message and ends the command, keeping what it stored before.
void RoofCommand(PlanProgram& P, platform::Surface& canvas, const RoofSettings& settings);
// What the roof palette holds now, as the command reads it.
RoofSettings ReadRoofSettings(PlanProgram& P);
// The prompt of a roof tool at its click pattern and step.
QString RoofPromptText(int16_t tool, int16_t phase, int16_t step);

// The line under a click (tenths) on CurrentFloor: roof lines first, within a canvas unit of
// their ends and level lines and two of a slanting line; then tile lines, exactly on a level
// or vertical one.
struct RoofPick {
  enum Table { kNone, kRoofLine, kTileLine };
  Table table = kNone;
  int item = 0;
};
RoofPick PickRoofLineAt(const PlanProgram& P, int16_t cx, int16_t cy);

// What stands right beside a roof line of the roof tables (probes 78 tenths either side of its
// middle) on the storey at its height.
common::RoofLineSide WhatStandsBeside(const PlanProgram& P, int line);
// Whether (x, y) lies in the three-point room `room` of `floor`, bounds included.
inline bool PointInTriangleRoom(const common::PlanTables& T, int floor, int room, double x, double y) {
  return common::InThreePointRoom(T, floor, room, x, y);
}

}  // namespace plan
