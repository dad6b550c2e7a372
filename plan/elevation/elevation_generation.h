#pragma once
// The generation of a new set of four elevations from the plan, as the editor's start calls
// it. Both answer in DrawingCode.

namespace plan {

struct PlanProgram;

// Opens the elevation window and loads the plan; DrawingCode 1 to go on with
// GenerateElevations, 0 to stop.
void PrepareNewElevation(PlanProgram& P);
// Builds the four faces into Entities2D, shows them in the elevation window and asks whether
// to go on editing: Yes opens the editor (DrawingCode 1), No ends the mode.
void GenerateElevations(PlanProgram& P);

}  // namespace plan
