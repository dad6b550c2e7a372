// The column plan until its own tools are built: it opens on the canvas with its palette, has
// no prompt and nothing to draw; the main window saves it itself.
#include "frame/framing/column_plan.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"

namespace frame {

void ColumnStart(FrameProgram& P) { StartPlaceholderDrawing(P, P.ForkHasir, 4); }
void ColumnPrompt(FrameProgram& P) {}
void ColumnCommand(FrameProgram& P) {}
void ColumnRedraw(FrameProgram& P) {}

}  // namespace frame
