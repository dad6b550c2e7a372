// Placeholder until the hidden-line removal of the exterior view comes: the picture is
// projected again, as the removal's first step does, and left undrawn.
#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/exterior_projection.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

void RemoveHiddenLines(PlanProgram& P, ExteriorViewWork& W) {
  P.ui.SetMousePointer(platform::Pointer::Hourglass);
  ProjectExteriorModel(P, W, P.FormPSZ().Surface());
}

}  // namespace plan
