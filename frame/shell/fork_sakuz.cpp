#include "frame/shell/fork_sakuz.h"

#include "common/canvas/canvas_views.h"
#include "common/vb/tool_state.h"
#include "frame/shell/click_dispatch.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_views.h"
#include "platform/picture_box.h"
#include "platform/pixel_surface.h"

namespace frame {

ForkSakuz::ForkSakuz(FrameProgram& program, QWidget* parent)
    : common::CanvasForm(
          // RalvikFrame as the host of its canvas.
          std::make_unique<common::ProgramCanvasHost<FrameProgram, frame::MDIKForm>>(
              program, &FrameProgram::MDIKForm, ClickDispatch, QuitTitle()),
          parent, QStringLiteral("平面図作成"), 6135, 4650, 375, 345),
      P(program) {
  Picture3 = &PictureBoxWidget();
  SetUpPlanSurface();
  OnRedraw = [this] { ClearAndRedraw(P); };
  OnPrompt = [this] { StructuralPrompt(P); };
}

int16_t& ForkSakuz::CursorShown() { return P.CrossCursorShown; }
float& ForkSakuz::Zoom() { return P.PlanZoom; }

void ForkSakuz::Form_Load() { LoadCanvas(); }

void ForkSakuz::DspInit() { ClearWithGrid(); }

void ForkSakuz::Croff() { EraseEndingSequence(); }

void ForkSakuz::Picture3_MouseMove(int Button, int Shift, float X, float Y) {
  PictureMouseMove(X, Y);
}

void ForkSakuz::Picture3_MouseDown(int Button, int Shift, float X, float Y) {
  // Clicks during a long operation or a view change are lost, not queued.
  if (P.ui.MousePointer() == platform::Pointer::Hourglass) return;
  // A two-point command starts the next pattern over; the zoom window keeps the pitch box.
  PictureMouseDown(Button, {.keepChainAcrossErase = true,
                            .clearStepAfterCommand = true,
                            .zoomWindow = [this] { ZoomWindow(P); }});
}

void ForkSakuz::Command1_Click() {
  ShowWholeView([this] { CanvasSetup(P); }, OnRedraw);
}

void ForkSakuz::Command2_Click() {
  // Also when the zoom tool is already current: it becomes the tool to come back to.
  common::SaveToolState(P);
  if (P.PlanZoom > 0) {
    OnRedraw();
  } else {
    Croff();
  }
  P.CurrentTool = common::kZoomWindowTool;
  P.ToolPhase = common::kTwoPointRectangle;
  // The zoom tool starts without a corner: the points of an interrupted polygon survive the
  // erase (they are saved above and come back afterwards), and taken as a first corner they
  // would end the zoom window on the first click.
  P.ClickStep = 0;
}

void ForkSakuz::Command3_Click() {
  common::CanvasBusy busy(P.ui, *this);
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  OnRedraw();
}

}  // namespace frame
