#pragma once
// Where the canvases meet the drawing modes besides the click dispatch: the redraw and prompt
// routines the canvases choose by DrawingMode.

#include <cstdint>

#include "plan/shell/click_dispatch.h"

namespace plan {

struct PlanProgram;

using ModeRoutine = void (*)(PlanProgram&);

// The plan canvas's redraw table (buttons and zoom window; in mode 6 by DrawingCode: 9 the
// wall views, else the plan); nullptr where a mode has none.
ModeRoutine PlanCanvasRedrawFor(int16_t drawingMode, int16_t drawingCode);
// The plan canvas's prompt table; nullptr where a mode has none.
ModeRoutine PlanCanvasPromptFor(int16_t drawingMode, int16_t drawingCode);
// The perspective canvas's routines of DrawingMode 7-10: the view that draws the picture
// again (reading CurrentTool as its operation code in 7-9), and the prompt.
ModeRoutine PerspectiveCanvasViewFor(int16_t drawingMode);
ModeRoutine PerspectiveCanvasPromptFor(int16_t drawingMode);

// Calls the routine of the current DrawingMode from the tables above, if there is one.
void CanvasRedraw(PlanProgram& P);
void CanvasPrompt(PlanProgram& P);
void PerspectiveCanvasView(PlanProgram& P);
void PerspectiveCanvasPrompt(PlanProgram& P);

}  // namespace plan
