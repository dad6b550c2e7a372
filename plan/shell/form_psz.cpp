#include "plan/shell/form_psz.h"

#include "common/tool_state.h"
#include "plan/shell/canvas_calls.h"
#include "plan/shell/canvas_geometry.h"
#include "plan/shell/canvas_views.h"
#include "plan/shell/form_sakuz.h"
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
  if (Button == 1) {
    switch (P.ToolPhase) {
      case common::kSingleClick:
      case common::kSymbolPlacement:
      case common::kKeptChain:
        // Pattern 7 like a single click: its command routine finds ClickStep 0.
        Croff();
        OnDispatch();
        break;
      case common::kTwoPointLine:
      case common::kTwoPointRectangle:
      case common::kCircle:
        if (P.ClickStep == 0) {
          P.ClickX(1) = P.CursorX;
          P.ClickY(1) = P.CursorY;
          P.ClickStep = 1;
        } else if (CursorOnPoint(1)) {
          P.ui.Beep();
        } else {
          Croff();
          // Neither ClickStep nor the pitch box is touched afterwards here.
          if (P.CurrentTool == common::kZoomWindowTool) {
            PerspectiveCanvasZoomWindow(P);
          } else {
            OnDispatch();
          }
        }
        break;
      case common::kThreePoints:
        if (P.ClickStep == 0) {
          P.ClickX(1) = P.CursorX;
          P.ClickY(1) = P.CursorY;
          P.ClickStep = 1;
        } else if (P.ClickStep == 1) {
          if (CursorOnPoint(1)) {
            P.ui.Beep();
          } else {
            P.ClickX(2) = P.CursorX;
            P.ClickY(2) = P.CursorY;
            P.ClickStep = 2;
            KeepSide(1, 2);
          }
        } else if (CursorOnPoint(1) || CursorOnPoint(2)) {
          P.ui.Beep();
        } else {
          Croff();
          OnDispatch();
        }
        break;
      case common::kPolygon:
        // Shown the plan canvas's way: the rubber line follows the pointer from the last
        // point, and each point keeps the side that led to it until the next erase.
        if (P.ClickStep == 0) {
          P.ClickX(1) = P.CursorX;
          P.ClickY(1) = P.CursorY;
          P.ClickStep = 1;
        } else if (CursorOnPoint(P.ClickStep)) {
          P.ui.Beep();
        } else if (P.ClickStep >= common::kMaxClickPoints) {
          // The point table ends at element 20.
          P.ui.Beep();
        } else {
          P.ClickStep = static_cast<int16_t>(P.ClickStep + 1);
          P.ClickX(P.ClickStep) = P.CursorX;
          P.ClickY(P.ClickStep) = P.CursorY;
          KeepSide(P.ClickStep - 1, P.ClickStep);
        }
        if (P.ClickX(P.ClickStep) == P.ClickX(1) && P.ClickY(P.ClickStep) == P.ClickY(1) &&
            P.ClickStep > 2) {
          Croff();
          OnDispatch();
        }
        break;
      default:
        break;
    }
  } else if (Button == 2 || Button == 4) {
    if (P.ClickStep > 0) {
      P.ui.Beep();
      Croff();
    }
  }
  P.PromptText = QString();
}

void FormPSZ::RedrawPerspective(int16_t code) {
  switch (P.DrawingMode) {
    case kModeExteriorPerspective:
    case kModeInteriorPerspective: {
      const int16_t tool = P.CurrentTool;
      P.CurrentTool = code;
      OnView();
      P.CurrentTool = tool;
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
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  if (P.PerspectiveZoom > 0) {
    P.PerspectiveZoom = 0;
    PerspectiveCanvasWholeView(P);
    RedrawPerspective(1);
  }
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
  const MainWindowTwips main = MainWindowSize(P);
  f.PlaceForm(1650, 60, main.width - 1770, main.height - 1470);
  f.SetBarDepths(kCanvasBarTwips, kCanvasBarTwips);
  f.SizeScrollBars(250, f.RightBarHeight() - 40, f.BottomBarWidth() - 2920, 250);
  PerspectiveCanvasWholeView(P);
  f.show();
}

}  // namespace plan
