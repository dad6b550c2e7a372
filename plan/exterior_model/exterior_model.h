#pragma once
// The exterior perspective's model: the set-up of a new exterior perspective and the
// three-dimensional house it is projected from.

namespace plan {

struct PlanProgram;

// Shows the perspective canvas and the exterior palette, loads the plan and checks that the
// project holds what the model needs. Leaves DrawingCode 4 when it does, 0 after its refusal.
void ExteriorPerspectiveNew(PlanProgram& P);
// Builds the exterior model of the house from the loaded plan, roof plan and fittings into the
// shared tables; ends with DrawingCode 1. Draws nothing.
void ExteriorModelBuild(PlanProgram& P);

}  // namespace plan
