// The roof-framing plan until its own tools are built: it opens on the canvas with its
// palette, has no prompt and nothing to draw, and its save writes through the project files.
#include "frame/files/structural_files.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"

namespace frame {

void RoofFramingStart(FrameProgram& P) { StartPlaceholderDrawing(P, P.ForkKoya, 5); }
void RoofFramingPrompt(FrameProgram& P) {}

void RoofFramingCommand(FrameProgram& P) {
  if (P.CurrentTool != kToolSave) return;
  P.DrawingCode = 500;
  SaveStructuralDrawing(P);
}

void RoofFramingRedraw(FrameProgram& P) {}
void DrawRoofOutline(FrameProgram& P) {}

}  // namespace frame
