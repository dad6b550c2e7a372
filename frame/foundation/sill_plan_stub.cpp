// The sill plan until its own tools are built: it opens on the canvas with its palette, has no
// prompt and nothing to draw, and its save writes through the project files.
#include "frame/files/structural_files.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"

namespace frame {

void SillStart(FrameProgram& P) { StartPlaceholderDrawing(P, P.ForkDodai, 3); }
void SillPrompt(FrameProgram& P) {}

void SillCommand(FrameProgram& P) {
  if (P.CurrentTool != kToolSave) return;
  P.DrawingCode = 300;
  SaveStructuralDrawing(P);
}

void SillRedraw(FrameProgram& P) {}

}  // namespace frame
