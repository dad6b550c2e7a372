#include "plan/shell/form_psz.h"

#include "common/vb/tool_state.h"
#include "plan/shell/canvas_calls.h"
#include "plan/shell/canvas_geometry.h"
#include "plan/shell/canvas_views.h"
#include "plan/shell/program.h"
#include "platform/picture_box.h"
#include "platform/pixel_surface.h"

namespace plan {

FormPSZ::FormPSZ(PlanProgram& program, QWidget* parent)
    : CanvasForm(program, parent, QStringLiteral("パース作成"), 5640, 3915, 300, 300) {
  Picture1 = &PictureBoxWidget();
  SetPictureLeft(0);
  SetPictureTop(0);
  SetPictureWidth(5370);
  SetPictureHeight(3615);
  Surface().SetBackColor(platform::vbWhite);
  Surface().SetForeColor(platform::vbWindowText);
  // Over the form itself, where no control covers it, the pointer is the hourglass.
  setCursor(Qt::WaitCursor);
  OnView = [this] { PerspectiveCanvasView(P); };
  OnPrompt = [this] { PerspectiveCanvasPrompt(P); };
}

int16_t& FormPSZ::CursorShown() { return P.PerspCrossShown; }
float& FormPSZ::Zoom() { return P.PerspectiveZoom; }

void FormPSZ::Form_Load() {
  P.QuitConfirmed = 0;
  UseTransparentPointer();
  P.PerspectiveZoom = 0;
}

void FormPSZ::DspInit() {
  // No grid here, and the pen is set to copy (the plan canvas leaves it as it is).
  Surface().Cls();
  ForgetOverlay();
  Surface().SetDrawMode(platform::vbCopyPen);
  P.ClickStep = 0;
  P.PerspCrossShown = 0;
}

void FormPSZ::Croff() {
  EraseCursorAndBands();
  // Only the points of a polygon stay (the plan canvas keeps a pattern-7 chain as well).
  if (P.ToolPhase != common::kPolygon) P.ClickStep = 0;
  Surface().SetDrawMode(platform::vbCopyPen);
}

void FormPSZ::Picture1_MouseMove(int Button, int Shift, float X, float Y) {
  PictureMouseMove(X, Y);
}

void FormPSZ::Picture1_MouseDown(int Button, int Shift, float X, float Y) {
  // No hourglass test here: the perspective routines disable the canvas while they work.
  // Pattern 7 is taken like a single click (its command routine finds ClickStep 0); after a
  // zoom window or a two-point command neither ClickStep nor the pitch box is touched.
  PictureMouseDown(Button, {.keepChainAcrossErase = false,
                            .clearStepAfterCommand = false,
                            .zoomWindow = PerspectiveCanvasZoomWindow});
}

void FormPSZ::RedrawPerspective(int16_t code) {
  switch (P.DrawingMode) {
    case kModeExteriorPerspective:
    case kModeInteriorPerspective: {
      const int16_t tool = P.CurrentTool;
      P.CurrentTool = code;
      OnView();
      // The interior's reset arms its viewpoint tool itself: the old code must not come back.
      if (P.DrawingMode != kModeInteriorPerspective || code != 0) P.CurrentTool = tool;
      break;
    }
    case kModeBirdsEye:
      P.CurrentTool = code;
      OnView();
      break;
    case kModePerspectiveEdit:
      OnView();
      break;
    default:
      break;
  }
}

void FormPSZ::Command1_Click() {
  ShowWholeView(PerspectiveCanvasWholeView, [this] { RedrawPerspective(1); });
}

void FormPSZ::Command2_Click() {
  // Also when the zoom tool is already current: it becomes the tool to come back to.
  common::SaveToolState(P);
  if (P.PerspectiveZoom > 0) {
    // The views of modes 7-9 leave ClickStep as it was: a first point already collected for
    // the interrupted tool becomes the first corner.
    RedrawPerspective(1);
  } else {
    Croff();
    // The erase keeps a polygon's points (saved above); they are no zoom corner.
    P.ClickStep = 0;
  }
  P.CurrentTool = common::kZoomWindowTool;
  P.ToolPhase = common::kTwoPointRectangle;
  // The pitch box stays as it is (the plan canvas sets "1/1").
}

void FormPSZ::Command3_Click() {
  CanvasBusy busy(P, *this);
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  // The interior mode redraws only while its perspective, not the plan, is shown (the plan
  // canvas asks the opposite).
  if (P.DrawingMode != kModeInteriorPerspective || P.CanvasIsPlan != 1) RedrawPerspective(0);
}

void ShowPerspectiveCanvas(PlanProgram& P) {
  P.PerspectiveZoom = 0;
  P.PerspCrossShown = 1;
  FormPSZ& f = P.FormPSZ();
  f.PlaceBesidePalettes();
  PerspectiveCanvasWholeView(P);
  f.show();
}

}  // namespace plan
