#pragma once
// The elevations (DrawingMode 5) and the development views (DrawingMode 6): start, prompts,
// commands and redraw of their editor, and the room pick of the development views. In mode 6
// DrawingCode 9 means the development views themselves are being edited.

namespace plan {

struct PlanProgram;

// Called with DrawingMode 5 or 6 and CurrentFloor 1: opens the stored drawing in the editor,
// or generates the elevations (5) or starts the room pick (6). May end the mode (DrawingMode
// 99) when the user declines to go on editing.
void ElevationStart(PlanProgram& P);
// Opens the editor on the four faces in Entities2D (EntityCount2D, ViewSettings(1,1) zoom and
// (1,2) module set): the canvas in its whole view, the palette FormRitu, the solid line with
// two points, face 1 drawn and labelled (" 1面" in mode 5, "B面" in mode 6).
void ElevationEditOpen(PlanProgram& P);
// The editor's prompt for CurrentTool, ToolPhase and ClickStep.
void ElevationPrompt(PlanProgram& P);
// The editor's command on face CurrentFloor of Entities2D.
void ElevationCommand(PlanProgram& P);
// Copy pen, the canvas cleared with its grid, then items 1 .. EntityCount2D(CurrentFloor) - 1
// of the face drawn (entity_2d_drawing.h); ClickStep is 0 afterwards.
void ElevationRedraw(PlanProgram& P);
// "◎展開図を作成する部屋を指示して下さい｡" while the room is being picked.
void DevelopmentPrompt(PlanProgram& P);
// Takes the click as the pick of a room and builds its four wall views.
void DevelopmentCommand(PlanProgram& P);

}  // namespace plan
