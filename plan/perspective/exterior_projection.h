#pragma once
// The central projection of the exterior model: the eye on a circle round the middle of the
// house at the palette's angle and distance, the plan turned so that the eye looks along +y,
// every model segment projected onto the picture plane into the view's RoofLines.

#include <array>

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;
struct ExteriorViewWork;
struct ExteriorViewTransform;

// Clears the canvas and projects segments 1 .. ViewSettings(1, 1) - 1 into RoofLines rows
// 1 .. LineCount - 1, and draws each row while CurrentTool is below 2. Leaves the view
// transform in W.view, with the move across that shows the whole picture on the canvas. A
// point at the eye's depth raises error 11, one near it error 6.
void ProjectExteriorModel(PlanProgram& P, ExteriorViewWork& W, platform::Surface& canvas);
// Draws row k of RoofLines in black where the canvas shows the picture: moved across by the
// view's PictureShiftX, its heights 400 units down.
void DrawPictureRow(const ExteriorViewWork& W, int k, platform::Surface& canvas);
// The turn, the eye, the picture plane and the height shift from the eye point and centre.
void PrepareViewTransform(PlanProgram& P, ExteriorViewWork& W);

// The plane of model face f (PlanElements) by all of its corners (Newell's normal): the unit
// normal and the offset, in the model's coordinates. False when the corners span no plane.
bool ModelFacePlane(const PlanProgram& P, int f, double& nx, double& ny, double& nz, double& d);
// The eye of the transform turned back onto the plan: plan x, y and its height value.
std::array<double, 3> EyeOnPlan(const ExteriorViewTransform& v);
// The roof faces of the model (faces 1 .. ViewSettings(1, 5) - 1) with the side of each that
// the eye of the transform sees, into W.RoofTops.
void FindRoofTopsInSight(const PlanProgram& P, ExteriorViewWork& W);
// Model segment n, a tile line: KeepTileLine 0 when every roof face it lies on turns its top
// away from the eye (tiles are seen from above only); 1 when one shows its top, or when the
// line lies on none of them.
void TestTileLineVisibility(const PlanProgram& P, ExteriorViewWork& W, int n);

}  // namespace plan
