// Until the elevations are generated, a new elevation opens its window and stops there, as
// when the plan holds nothing to generate from.
#include "plan/elevation/elevation_generation.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/program.h"

namespace plan {

void PrepareNewElevation(PlanProgram& P) {
  OpenElevationWindow(P);
  P.DrawingCode = 0;
}

void GenerateElevations(PlanProgram& P) { P.DrawingCode = 0; }

}  // namespace plan
