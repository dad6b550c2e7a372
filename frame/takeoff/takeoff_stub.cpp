// The roof, exterior and interior stages of the take-off until they are built.
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"

namespace frame {

void TakeoffRoofExterior(FrameProgram& P) {}
// Until the interior stage is built, the run ends here with the result file.
void TakeoffInterior(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  WriteTakeoffResult(P, g);
}

}  // namespace frame
