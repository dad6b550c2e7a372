#pragma once
// The central projection of the exterior model: the eye on a circle round the middle of the
// house at the palette's angle and distance, the plan turned so that the eye looks along +y,
// every model segment projected onto the picture plane into the view's RoofLines.

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;
struct ExteriorViewWork;

// Clears the canvas and projects segments 1 .. ViewSettings(1, 1) - 1 into RoofLines rows
// 1 .. LineCount - 1, drawing each row in black while CurrentTool is below 2. Leaves the view
// transform in W.view. A point at the eye's depth raises error 11, one near it error 6.
void ProjectExteriorModel(PlanProgram& P, ExteriorViewWork& W, platform::Surface& canvas);
// The turn, the eye, the picture plane and the height shift from the eye point and centre.
void PrepareViewTransform(PlanProgram& P, ExteriorViewWork& W);
// Row LineCount of RoofLines, projected: KeepTileLine 0 when the tile line is to be dropped.
void TestTileLineVisibility(PlanProgram& P, ExteriorViewWork& W);

}  // namespace plan
