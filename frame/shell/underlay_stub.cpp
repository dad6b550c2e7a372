// The plan underlay and the column overlays until they are built: they draw nothing.
#include "frame/shell/underlay.h"

namespace frame {

void UnderlayRedraw(FrameProgram& P) {}
void UpperColumnOverlay(FrameProgram& P) {}
void ColumnOverlay(FrameProgram& P) {}
void LowerColumnOverlay(FrameProgram& P) {}

}  // namespace frame
