#pragma once
// The roof-plan mode (DrawingMode 4): its work tables, prompt and command.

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

}  // namespace plan
