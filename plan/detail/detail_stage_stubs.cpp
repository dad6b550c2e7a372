// The doors, windows, columns, casings, room marks and bay windows as they stand until they are
// drawn: nothing is drawn for them yet.
#include "plan/detail/detail_work.h"

namespace plan::detail {

void BuildBayWindowDetails(PlanProgram&, DetailWork& w, const common::VbArray<int16_t>&,
                           const int16_t (&)[6]) {
  w.lines.Close();
}

}  // namespace plan::detail
