/*
 * Chooses by drawing mode the routine that redraws a canvas or draws its prompt, and calls it. The
 * lookups only return function pointers; the callers at the end pass them the program's current
 * DrawingMode, for the plan canvas DrawingCode too, and do nothing on nullptr. Bird's-eye and
 * interior modes stand in both the plan and the perspective tables, so the canvas that asks
 * decides which routine runs.
 */
#include "plan/shell/canvas_calls.h"

#include "plan/detail/detail_mode.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/display/plan_redraw.h"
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

namespace {

// DrawingCode 9 in mode 6: the wall views themselves are on the canvas.
constexpr int16_t kDevelopmentViewsOpen = 9;

}  // namespace

// Exterior perspective and perspective edit have no case here, so a redraw of the plan canvas does
// nothing in them.
ModeRoutine PlanCanvasRedrawFor(int16_t drawingMode, int16_t drawingCode) {
  switch (drawingMode) {
    case kModePlanInput:
    case kModeRooms:
    case kModeFittings:
    case kModeSymbols:
    case kModeRoof:
    case kModeBirdsEye:
    case kModeInteriorPerspective: return &PlanRedraw;
    case kModeElevation: return &ElevationRedraw;
    case kModeDevelopment:
      // Code 9 gives ElevationRedraw, any other code, such as 0, PlanRedraw. The prompt table and
      // CommandRoutineFor test for the same 9; change them together, or picture, prompt and clicks
      // would belong to different editors.
      return drawingCode == kDevelopmentViewsOpen ? &ElevationRedraw : &PlanRedraw;
    case kModeSitePlan: return &SiteRedraw;
    case kModeLayoutPlan: return &LayoutRedraw;
    case kModeDetailedPlan:
    case kModeSectionDetail: return &DetailRedraw;
    default: return nullptr;
  }
}

ModeRoutine PlanCanvasPromptFor(int16_t drawingMode, int16_t drawingCode) {
  switch (drawingMode) {
    case kModePlanInput: return &DrawInputPrompt;
    case kModeRooms: return &RoomPrompt;
    case kModeFittings: return &FittingPrompt;
    case kModeSymbols: return &SymbolPrompt;
    case kModeRoof: return &RoofPrompt;
    case kModeElevation: return &ElevationPrompt;
    case kModeDevelopment:
      return drawingCode == kDevelopmentViewsOpen ? &ElevationPrompt : &DevelopmentPrompt;
    case kModeBirdsEye: return &BirdsEyePrompt;
    case kModeInteriorPerspective: return &InteriorPerspectivePrompt;
    case kModeSitePlan: return &SitePrompt;
    case kModeLayoutPlan: return &LayoutPrompt;
    case kModeDetailedPlan:
    case kModeSectionDetail: return &DetailPrompt;
    default: return nullptr;
  }
}

// Except in perspective edit, these are the same routines CommandRoutineFor returns for clicks, so
// CurrentTool must hold the wanted operation before the call.
ModeRoutine PerspectiveCanvasViewFor(int16_t drawingMode) {
  switch (drawingMode) {
    case kModeExteriorPerspective: return &ExteriorPerspectiveView;
    case kModeBirdsEye: return &BirdsEyeView;
    case kModeInteriorPerspective: return &InteriorPerspectiveView;
    case kModePerspectiveEdit: return &PerspectiveEditRedraw;
    default: return nullptr;
  }
}

ModeRoutine PerspectiveCanvasPromptFor(int16_t drawingMode) {
  switch (drawingMode) {
    case kModeExteriorPerspective: return &ExteriorPerspectivePrompt;
    case kModeBirdsEye: return &BirdsEyePrompt;
    case kModeInteriorPerspective: return &InteriorPerspectivePrompt;
    case kModePerspectiveEdit: return &PerspectiveEditPrompt;
    default: return nullptr;
  }
}

void CanvasRedraw(PlanProgram& P) {
  // The mode is read at the moment of the call, so a mode change must set DrawingMode and
  // DrawingCode first.
  if (ModeRoutine r = PlanCanvasRedrawFor(P.DrawingMode, P.DrawingCode)) r(P);
}

void CanvasPrompt(PlanProgram& P) {
  if (ModeRoutine r = PlanCanvasPromptFor(P.DrawingMode, P.DrawingCode)) r(P);
}

void PerspectiveCanvasView(PlanProgram& P) {
  if (ModeRoutine r = PerspectiveCanvasViewFor(P.DrawingMode)) r(P);
}

void PerspectiveCanvasPrompt(PlanProgram& P) {
  if (ModeRoutine r = PerspectiveCanvasPromptFor(P.DrawingMode)) r(P);
}

}  // namespace plan
