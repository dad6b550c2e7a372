// Until the elevations are generated, a prepared elevation ends as on the answer No: the
// window closes and the program returns to idle.
#include "plan/elevation/elevation_generation.h"
#include "plan/shell/program.h"

namespace plan {

void GenerateElevations(PlanProgram& P) { P.DrawingCode = 0; }

}  // namespace plan
