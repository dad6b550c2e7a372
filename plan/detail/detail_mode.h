#pragma once
// The detailed plan: plan detail (DrawingMode 20). Section detail (DrawingMode 21) has no
// drawing of its own yet: its start ends the mode at once.

#include <cstdint>

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;

// Called with DrawingMode 20: opens the stored detailed plan in the editor, or makes a new one
// from the plan (sheets, generation, build) and opens that. A new plan that could not be made
// ends the mode cleanly: no window, idle menus, mode 99.
void DetailStart(PlanProgram& P);
// Opens the editor on Entities2D (five floors): the plan canvas, the palette FormHSsk, the
// draft rectangle, floor 1 drawn and " 1階" in the floor field.
void DetailShow(PlanProgram& P);
// The editor's prompt for CurrentTool and ClickStep: "◎…を指示して下さい。", or empty.
void DetailPrompt(PlanProgram& P);
// The editor's command on floor CurrentFloor of Entities2D.
void DetailCommand(PlanProgram& P);
// Hourglass and one round of pending events (so that waiting clicks are dropped), then the
// canvas cleared with its grid and every item of floor CurrentFloor drawn; ClickStep 0.
void DetailRedraw(PlanProgram& P);

// Draws item ClickStep of floor CurrentFloor of Entities2D as the detailed plan draws it, on
// the plan canvas or on any surface.
void DetailDrawEntity(PlanProgram& P);
void DetailDrawEntity(PlanProgram& P, platform::Surface& canvas);

// Items 1-5000 of a floor; EntityCount2D(floor) = 5001 means full.
constexpr int kDetailFloorCapacity = 5000;

// Stores the item x1, y1, x2, y2, kind as the next item of floor CurrentFloor and draws it. On a
// full floor it beeps, shows "データの最大容量に達しました。" (OK, "詳細図作成") and throws
// DetailFloorFull, which ends the whole command; the items stored before stay.
void AppendDetailItem(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                      int16_t kind);
// The same for a line: stored with x1 < x2, or x1 = x2 and y1 <= y2.
void AppendDetailItemOrdered(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                             int16_t kind);
// Thrown by the append once the full floor has been reported; only DetailCommand catches it.
struct DetailFloorFull {};

}  // namespace plan
