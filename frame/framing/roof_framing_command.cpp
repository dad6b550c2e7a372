// The roof-framing plan's command routine: the palette's tools, the first layout of a new plan,
// the stock lengths, the quantity list and the save, by CurrentTool.
#include "common/vb/guarded.h"
#include "frame/files/structural_files.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/framing/roof_framing_tools.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int16_t kRoofFramingSaveRequest = 500;

}  // namespace

bool SaveRoofFramingPlan(FrameProgram& P) {
  // A full floor in the tidy pass shows its message and leaves that girder whole: the plan is
  // still saved. A tidy pass left after a reported error saves nothing and keeps the plan open.
  common::Guard g = P.MakeGuard();
  const int16_t shown = P.CurrentFloor;
  if (!g.run([&] { ResolveGirderOverlaps(P, OnFullFloor::kGoOn); })) {
    P.CurrentFloor = shown;
    return false;
  }
  P.DrawingCode = kRoofFramingSaveRequest;
  return SaveStructuralDrawing(P);
}

void RoofFramingCommand(FrameProgram& P) {
  const int tool = P.CurrentTool;
  if (tool >= kRoofToolGirder && tool <= kRoofToolStrut) {
    RoofFramingMemberTool(P);
  } else if (tool == kToolFirstLayout) {
    RoofFramingFirstLayout(P);
  } else if (tool == kToolRefresh) {
    SetRoofFramingStockLengths(P);
  } else if (tool == kToolQuantityList) {
    RoofFramingQuantityList(P);
  } else if (tool == kToolSave) {
    SaveRoofFramingPlan(P);
  }
}

}  // namespace frame
