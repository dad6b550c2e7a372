#pragma once
// The perspectives: their common start, the exterior perspective (DrawingMode 7) and the
// perspective editor (DrawingMode 10). In mode 10 DrawingCode says which picture is edited:
// 4 exterior perspective, 5 bird's-eye view, 6 interior perspective.

namespace plan {

struct PlanProgram;

// Called with DrawingMode 7, 8 or 9: opens a stored picture in the editor (mode 10) or builds
// the new perspective with its palette and canvases.
void PerspectiveStart(PlanProgram& P);
// Opens the editor (mode 10) on LineList as it stands: canvas and palette shown, the picture
// drawn, the solid-line tool armed. DrawingCode (4, 5 or 6, the picture's kind) is kept.
void PerspectiveEditOpen(PlanProgram& P);
// The main and command routine of mode 7, by CurrentTool: 0 first view of a new model (wall
// faces added once, projected and drawn), 1 projected and drawn again with the palette's
// values, 2 hidden lines removed, 3 the picture handed to the editor (mode 10) after a
// question, 4 abandon (tables emptied, QuitConfirmed 1, FormPSZ and FormGnew closed). Tools 0-3
// act only on a built model (DrawingCode 1).
void ExteriorPerspectiveView(PlanProgram& P);
// Mode 7 has no canvas prompt: the prompt line becomes "".
void ExteriorPerspectivePrompt(PlanProgram& P);
// The editor's prompt for CurrentTool and ClickStep.
void PerspectiveEditPrompt(PlanProgram& P);
// The editor's command on LineList.
void PerspectiveEditCommand(PlanProgram& P);
// Redraws the line picture on the perspective canvas.
void PerspectiveEditRedraw(PlanProgram& P);

}  // namespace plan
