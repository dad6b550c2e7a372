#pragma once
// The interior perspective (DrawingMode 9).

namespace plan {

struct PlanProgram;

// Sets up a new interior perspective: the plan canvas shown for picking the viewpoint, the
// palette, the perspective canvas prepared and hidden, then tool 0.
void InteriorPerspectiveNew(PlanProgram& P);
// The main and command routine of mode 9, by CurrentTool (reading the palette's sliders first):
// 0 reset and arm the viewpoint tool, 1 redraw, 2 hidden lines, 3 viewpoint and direction from
// the two clicked points, 4-6 and 9 the furniture tools, 7 the picture to the editor (mode 10),
// 8 abandon (DrawingMode 99).
void InteriorPerspectiveView(PlanProgram& P);
// The prompt for CurrentTool and ClickStep.
void InteriorPerspectivePrompt(PlanProgram& P);

}  // namespace plan
