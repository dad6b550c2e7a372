// The first layout and the quantity list of the column plan until they are built: a new plan
// starts empty and the list writes nothing.
#include "frame/framing/column_plan.h"

namespace frame {

void ColumnAutoLayout(FrameProgram&, int16_t, int16_t) {}
void ColumnQuantityList(FrameProgram&) {}

}  // namespace frame
