// Placeholder until the fitting-setting mode brings its redraw: the plan as the plan input
// shows it.
#include "plan/display/fitting_redraw.h"
#include "plan/display/plan_redraw.h"

namespace plan {

void FittingRedraw(PlanProgram& P, platform::Surface& canvas) { DrawInputRedraw(P, canvas); }

}  // namespace plan
