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

}  // namespace interior
}  // namespace plan
