/*
 * Sends a completed canvas click to the command routine of the current drawing mode, looked up
 * afresh at each click.
 */
#include "plan/shell/click_dispatch.h"

#include "plan/detail/detail_mode.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/input/fitting_mode.h"
#include "plan/input/plan_input_mode.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/roof/roof_mode.h"
#include "plan/rooms/room_mode.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/shell/program.h"
#include "plan/site/layout_mode.h"
#include "plan/site/site_mode.h"

namespace plan {

// drawingCode matters only in development mode; the other modes ignore it.
CommandRoutine CommandRoutineFor(int16_t drawingMode, int16_t drawingCode) {
  switch (drawingMode) {
    case kModePlanInput: return &DrawInputCommand;
    case kModeRooms: return &RoomCommand;
    case kModeFittings: return &FittingCommand;
    case kModeSymbols: return &SymbolCommand;
    case kModeRoof: return &RoofCommand;
    case kModeElevation: return &ElevationCommand;
    // The same 9 is kDevelopmentViewsOpen in canvas_calls.cpp, a name local to that file. The two
    // must agree, or clicks would go to an editor other than the one drawn.
    case kModeDevelopment: return drawingCode == 9 ? &ElevationCommand : &DevelopmentCommand;
    // The perspective views take a click as their main routine does, by CurrentTool.
    case kModeExteriorPerspective: return &ExteriorPerspectiveView;
    case kModeBirdsEye: return &BirdsEyeView;
    case kModeInteriorPerspective: return &InteriorPerspectiveView;
    // Unlike the three views above, perspective edit keeps its click command apart from its redraw
    // routine.
    case kModePerspectiveEdit: return &PerspectiveEditCommand;
    case kModeSitePlan: return &SiteCommand;
    case kModeLayoutPlan: return &LayoutCommand;
    case kModeDetailedPlan:
    case kModeSectionDetail: return &DetailCommand;
    default: return nullptr;
  }
}

void DispatchCanvasClick(PlanProgram& P) {
  // Idle has no case in the table, so a click there is dropped.
  if (CommandRoutine command = CommandRoutineFor(P.DrawingMode, P.DrawingCode)) command(P);
}

}  // namespace plan
