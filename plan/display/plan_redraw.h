#pragma once
// The redraw of the plan canvas in the plan modes, and the overlay of another floor's walls
// and columns.
//
// Every whole redraw draws rooms first, then elements, then lines or the mode's labels, so that
// walls and symbols lie over the room colours. The redraws use ClickStep as their item index
// and leave it 0.

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

// Clears the plan canvas with its grid (ClickStep and the cursor flag become 0), writes the
// floor label of CurrentFloor into the main window's status field, and draws the items of
// floor CurrentFloor as the current DrawingMode shows them. Changes no table.
void PlanRedraw(PlanProgram& P);

// The drawing of PlanRedraw on any surface, without clearing it: copy pen, then by
// DrawingMode 1 RoomRedraw, 2 FittingRedraw, 3 SymbolRedraw, 4 RoofRedraw, any other value
// DrawInputRedraw.
void DrawPlanFloor(PlanProgram& P, platform::Surface& canvas);

// Rooms, elements and lines of CurrentFloor (plan input, and every mode that shows the plan
// as it was entered). SymbolRedraw draws the same.
void DrawInputRedraw(PlanProgram& P, platform::Surface& canvas);
void SymbolRedraw(PlanProgram& P, platform::Surface& canvas);

// The room allocation's redraw: rooms and elements, then the room-number view (room names,
// numbers and fitting numbers) while the room-number tool is active or a zoom window was
// opened from it, otherwise the plan lines.
void RoomRedraw(PlanProgram& P, platform::Surface& canvas);
// What RoomRedraw draws over the rooms: the elements, then the names or the lines. Drawn again
// over a room just stored, it gives the picture of the redraw without clearing the canvas.
void RoomRedrawOverRooms(PlanProgram& P, platform::Surface& canvas);

// Draws the walls and columns of floor CurrentFloor in colour 9 over the plan canvas with the
// copy pen, without clearing it. ClickStep is left as it was.
void FloorOverlay(PlanProgram& P);
void FloorOverlay(PlanProgram& P, platform::Surface& canvas);

// The room-number tool of the room allocation.
constexpr int kRoomNumberTool = 27;

}  // namespace plan
