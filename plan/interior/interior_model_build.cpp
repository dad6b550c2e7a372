// The room model's build. Until the room is found on the plan the model is empty.
#include "plan/interior/interior_model.h"
#include "plan/interior/interior_view_work.h"
#include "plan/shell/program.h"

namespace plan::interior {

void InteriorModelBuild(PlanProgram& P) {
  InteriorViewWork& W = P.InteriorView;
  W.ViewSettings(1, 1) = 0;
  W.ViewSettings(1, 2) = 0;
  W.ModelSegmentCount = 0;
}

}  // namespace plan::interior
