// The quantity take-off and the settings dialogs until they are built: the start dialog
// answers cancel, so no stage runs; the windows show nothing.
#include "frame/shell/program.h"
#include "frame/takeoff/takeoff.h"

namespace frame {

void ShowTakeoffStart(FrameProgram& P) {
  // Its load sets 1; the cancel button sets 0.
  P.DrawingMode = kModeFoundation;
  P.DrawingMode = kModeTakeoff;
}

void ShowTakeoffProgress(FrameProgram& P) {}
void SetTakeoffStage(FrameProgram& P, const QString& stage) {}
void CloseTakeoffProgress(FrameProgram& P) {}
void SpecSheetBuild(FrameProgram& P) {}
void TakeoffStructure(FrameProgram& P) {}
void TakeoffRoofExterior(FrameProgram& P) {}
void TakeoffInterior(FrameProgram& P) {}
void ShowTakeoffResult(FrameProgram& P) {}
void ShowQuantityCheck(FrameProgram& P) {}
void ShowPitchSettings(FrameProgram& P) {}
void ShowSpeciesNames(FrameProgram& P) {}
void ShowMemberSettings(FrameProgram& P) {}

}  // namespace frame
