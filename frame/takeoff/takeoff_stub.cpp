// The quantity take-off and the settings dialogs until they are built: the start dialog
// answers cancel, so no stage runs; the windows show nothing.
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
void ShowPitchSettings(FrameProgram& P) {}
void ShowSpeciesNames(FrameProgram& P) {}
void ShowMemberSettings(FrameProgram& P) {}

}  // namespace frame
