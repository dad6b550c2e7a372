// Placeholder until the exterior model comes: the set-up ends the mode at once, as if the
// project held nothing to build from, and the build does nothing.
#include "plan/perspective/exterior_model.h"
#include "plan/shell/program.h"

namespace plan {

void ExteriorPerspectiveNew(PlanProgram& P) {
  P.DrawingCode = 0;
  P.DrawingMode = kModeIdle;
}

void ExteriorModelBuild(PlanProgram& P) {}

}  // namespace plan
