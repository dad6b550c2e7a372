// The roof-framing plan's command routine: the palette's tools, the first layout of a new plan,
// the stock lengths, the quantity list and the save, by CurrentTool.
#include "frame/files/structural_files.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/framing/roof_framing_tools.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int16_t kRoofFramingSaveRequest = 500;

}  // namespace

bool SaveRoofFramingPlan(FrameProgram& P) {
  ResolveGirderOverlaps(P);
  P.DrawingCode = kRoofFramingSaveRequest;
  return SaveStructuralDrawing(P);
}

void RoofFramingCommand(FrameProgram& P) {
  const int tool = P.CurrentTool;
  if (tool >= kRoofToolGirder && tool <= kRoofToolStrut) {
    RoofFramingMemberTool(P);
  } else if (tool == kToolFirstLayout) {
    ResolveGirderOverlaps(P);
    CopyRoofLines(P);
  } else if (tool == kToolRefresh) {
    SetRoofFramingStockLengths(P);
  } else if (tool == kToolQuantityList) {
    RoofFramingQuantityList(P);
  } else if (tool == kToolSave) {
    SaveRoofFramingPlan(P);
  }
}

}  // namespace frame
