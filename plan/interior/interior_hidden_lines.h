#pragma once
// The interior perspective with its hidden lines removed.

namespace platform {
class Surface;
}

namespace plan {

struct PlanProgram;
struct InteriorViewWork;

namespace interior {

// Runs after a wire view of the same call: hides the parts of the projected segments that lie
// behind the model's faces and draws what stays visible.
void HiddenLineView(PlanProgram& P, InteriorViewWork& W, platform::Surface& canvas);

// Whether the picture point (x, z) lies within the outline of projected face `face`: its
// vertices 1 … n (at most 4) in PerspPolygons with vertex 1 repeated in slot n + 1. Points
// within 3 of the outline count as within it.
bool PointInFaceTest(const InteriorViewWork& W, int face, int n, double x, double z);

}  // namespace interior
}  // namespace plan
