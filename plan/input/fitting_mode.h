#pragma once
// The fitting-setting mode (DrawingMode 2): its prompt, its command, and the redraws of the one
// fitting the command is setting.

#include <cstdint>

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

// Writes "◎<object>に設定する建具を指示して下さい｡" for the fitting tool of CurrentTool into the
// main window's prompt line.
void FittingPrompt(PlanProgram& P);

// Applies the fitting tool of CurrentTool to the opening under the clicked point (CursorX,
// CursorY): the opening is highlighted, the user confirms, fields 6-8 of the element take the
// palette's pattern, heights and accessories, and the opening is drawn in its new state. A
// click beside every opening does nothing. The second form draws on `canvas` in place of the
// plan canvas.
void FittingCommand(PlanProgram& P);
void FittingCommand(PlanProgram& P, platform::Surface& canvas);

// The first element of CurrentFloor of a fitting kind (2, 4, 5, 6, 7, 11) whose line passes
// through (X, Y), in stored tenths: a vertical or horizontal element only exactly on its line,
// a slanted one within less than one canvas unit of it. 0 when there is none.
int PickFittingElement(const PlanProgram& P, int32_t X, int32_t Y);

// Element ClickStep of CurrentFloor drawn with its fitting symbol in copy pen: in its state
// colour (Redraw), in QB 13 to mark it (Highlight) or in the background colour QB 15 to wipe
// it (Erase). Highlight and Erase then let pending window events run, so that the change shows
// while a question is open.
void FittingElementRedraw(PlanProgram& P, platform::Surface& canvas);
void FittingElementHighlight(PlanProgram& P, platform::Surface& canvas);
void FittingElementErase(PlanProgram& P, platform::Surface& canvas);

}  // namespace plan
