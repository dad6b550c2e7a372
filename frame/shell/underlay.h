#pragma once
// What the view menus draw over the canvas without changing a table: the plan underlay and
// the column overlays. Each draws on the structural canvas (ForkSakuz.Picture3), or on the
// surface given, without clearing it; the marks last until the next redraw.

namespace platform {
class Surface;
}

namespace frame {

struct FrameProgram;

// Draws the plan of CurrentFloor thinned out in black and grey: its four-corner rooms, every
// element and the plan lines of kinds 13-16 and circles, in that order, with ClickStep as the
// item index; ClickStep is 0 afterwards. Changes no table.
void UnderlayRedraw(FrameProgram& P);
void UnderlayRedraw(FrameProgram& P, platform::Surface& canvas);
// The item ClickStep of CurrentFloor, in the copy pen: a room in the four-corner form as a
// black outline (nothing for other rooms); an element through the underlay drawer of its kind
// (grey in a bay window, a waist wall always black); a plan line of kind 13-16, or a circle or
// arc above radius 2, in grey.
void UnderlayDrawRoom(FrameProgram& P, platform::Surface& canvas);
void UnderlayDrawElement(FrameProgram& P, platform::Surface& canvas);
void UnderlayDrawPlanLine(FrameProgram& P, platform::Surface& canvas);

// Marks the columns of the floor above, of the current floor and of the floor below:
// ColumnOverlay yellow squares at the plan's columns, shutters and hanging walls in the copy
// pen; the other two the columns of the column plan's neighbouring floor, in the pen the
// canvas has (a not-xor pen left by the cursor takes a mark drawn twice away again).
void UpperColumnOverlay(FrameProgram& P);
void UpperColumnOverlay(FrameProgram& P, platform::Surface& canvas);
void ColumnOverlay(FrameProgram& P);
void ColumnOverlay(FrameProgram& P, platform::Surface& canvas);
void LowerColumnOverlay(FrameProgram& P);
void LowerColumnOverlay(FrameProgram& P, platform::Surface& canvas);

}  // namespace frame
