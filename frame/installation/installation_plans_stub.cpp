// The electrical and plumbing plans until their own tools are built: each opens on the canvas
// with its palette, has no prompt, redraws the cleared canvas, and its save writes through
// the project files.
#include "frame/files/structural_files.h"
#include "frame/installation/installation_plans.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"
#include "platform/pixel_surface.h"

namespace frame {

namespace {

void SaveAs(FrameProgram& P, int16_t code) {
  if (P.CurrentTool != kToolSave) return;
  P.DrawingCode = code;
  SaveStructuralDrawing(P);
}

// These redraws clear the canvas themselves.
void ClearCanvas(FrameProgram& P) {
  frame::ForkSakuz& f = P.ForkSakuz();
  f.Surface().SetDrawMode(platform::vbCopyPen);
  f.DspInit();
}

}  // namespace

void ElectricalStart(FrameProgram& P) { StartPlaceholderDrawing(P, P.ForkDenki, 7); }
void PlumbingStart(FrameProgram& P) { StartPlaceholderDrawing(P, P.ForkHaisui, 8); }
void ElectricalPrompt(FrameProgram& P) {}
void PlumbingPrompt(FrameProgram& P) {}
void ElectricalCommand(FrameProgram& P) { SaveAs(P, 600); }
void PlumbingCommand(FrameProgram& P) { SaveAs(P, 700); }
void ElectricalRedraw(FrameProgram& P) { ClearCanvas(P); }
void PlumbingRedraw(FrameProgram& P) { ClearCanvas(P); }

}  // namespace frame
