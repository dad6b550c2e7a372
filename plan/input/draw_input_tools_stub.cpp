// Placeholders until the registered symbols, the floor area, the delete tools and the floor
// mirrors and copy come: each tool changes nothing and lets the command end as usual.
#include "plan/input/draw_input_command.h"
#include "plan/input/symbol_picker.h"

namespace plan {

bool RegisteredSymbolInput(PlanProgram& P, DrawInputWork& w) { return true; }
bool DeleteElements(PlanProgram& P, DrawInputWork& w) { return true; }
bool ComputeFloorArea(PlanProgram& P, DrawInputWork& w) { return true; }
bool MirrorFloorY(PlanProgram& P, DrawInputWork& w) { return true; }
bool MirrorFloorX(PlanProgram& P, DrawInputWork& w) { return true; }
bool CopyFloor(PlanProgram& P, DrawInputWork& w) { return true; }

// No picker yet: it closes at once, as if cancelled.
void ShowPlanSymbolPicker(PlanProgram& P) {}

}  // namespace plan
