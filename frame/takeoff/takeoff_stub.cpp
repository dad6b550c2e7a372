// The quantity take-off and the settings dialogs until they are built: the start dialog
// answers cancel, so no stage runs; the windows show nothing.
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"
#include "frame/takeoff/takeoff_files.h"

namespace frame {

void ShowTakeoffStart(FrameProgram& P) {
  // Its load sets 1; the cancel button sets 0.
  P.DrawingMode = kModeFoundation;
  P.DrawingMode = kModeTakeoff;
}

void ShowTakeoffProgress(FrameProgram& P) {}
void SetTakeoffStage(FrameProgram& P, const QString& stage) {}
void CloseTakeoffProgress(FrameProgram& P) {}
// Until the interior stage is built, the run ends here with the result file.
void TakeoffInterior(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  WriteTakeoffResult(P, g);
}
void ShowTakeoffResult(FrameProgram& P) {}
void ShowQuantityCheck(FrameProgram& P) {}
void ShowPitchSettings(FrameProgram& P) {}
void ShowSpeciesNames(FrameProgram& P) {}
void ShowMemberSettings(FrameProgram& P) {}

}  // namespace frame
