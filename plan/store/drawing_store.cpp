#include "plan/store/drawing_store.h"

#include "plan/shell/program.h"

namespace plan {

// Placeholders until the drawing files are written and read: every request makes a new drawing.
bool DrawingLoad(PlanProgram& P) {
  P.DrawingCode = 0;
  return true;
}

bool DrawingSave(PlanProgram& P) {
  P.DrawingCode = static_cast<int16_t>(P.DrawingCode % 100);
  return true;
}

}  // namespace plan
