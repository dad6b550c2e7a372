// The interior stage of the take-off until it is built.
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"

namespace frame {

// Until the interior stage is built, the run ends here with the result file.
void TakeoffInterior(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  WriteTakeoffResult(P, g);
}

}  // namespace frame
