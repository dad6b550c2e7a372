// The foundation plan until its own tools are built: it opens on the canvas with its palette,
// has no prompt and no tools, and its save writes through the project files.
#include "frame/files/structural_files.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"

namespace frame {

void FoundationStart(FrameProgram& P) { StartPlaceholderDrawing(P, P.ForkKiso, 2); }
void FoundationPrompt(FrameProgram& P) {}

void FoundationCommand(FrameProgram& P) {
  if (P.CurrentTool != kToolSave) return;
  P.DrawingCode = 200;
  SaveStructuralDrawing(P);
}

}  // namespace frame
