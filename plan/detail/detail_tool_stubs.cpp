// The editor's tools that are still to come: chosen on the palette, their clicks are taken and
// nothing is stored.
#include "plan/detail/detail_tools.h"

namespace plan::detail {

void DeleteAtPoint(PlanProgram&, int16_t, int16_t) {}
void DeleteInRectangle(PlanProgram&, int16_t, int16_t, int16_t, int16_t) {}
void FaceCut(PlanProgram&, int16_t, int16_t, int16_t, int16_t) {}

}  // namespace plan::detail
