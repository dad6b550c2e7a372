#include "plan/shell/form_sakuz.h"

#include <QComboBox>
#include <QScrollBar>

#include "common/tool_state.h"
#include "plan/shell/canvas_calls.h"
#include "plan/shell/canvas_geometry.h"
#include "plan/shell/canvas_views.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/picture_box.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

constexpr int32_t kGridColour = 0xCCCCCC;

bool IsBirdsEyeOrInterior(int16_t mode) {
  return mode == kModeBirdsEye || mode == kModeInteriorPerspective;
}

// The pitch box and PitchIndex together (the zoom tool sets "1/1", its end "1/2").
void SetPitch(PlanProgram& P, int16_t index) {
  if (MDIHForm* main = P.MDIHForm.get()) main->Combo1->setCurrentIndex(index);
  P.PitchIndex = index;
}

}  // namespace

FormSakuz::FormSakuz(PlanProgram& program, QWidget* parent)
    : CanvasForm(program, parent, QStringLiteral("平面図作成"), 6135, 4650, 375, 345) {
  Picture3 = &PictureBoxWidget();
  SetPictureLeft(0);
  SetPictureTop(0);
  SetPictureWidth(5775);
  SetPictureHeight(4335);
  Surface().SetBackColor(platform::vbWindowBackground);
  Surface().SetForeColor(platform::vbWindowText);
  OnRedraw = [this] { CanvasRedraw(P); };
  OnPrompt = [this] { CanvasPrompt(P); };
}

int16_t& FormSakuz::CursorShown() { return P.CrossCursorShown; }
float& FormSakuz::Zoom() { return P.PlanZoom; }

void FormSakuz::Form_Load() {
  P.QuitConfirmed = 0;
  UseTransparentPointer();
}

void FormSakuz::DspInit() {
  platform::PixelSurface& s = Surface();
  s.Cls();
  ForgetOverlay();
  s.SetDrawStyle(platform::vbDot);
  const double L = s.ScaleLeft(), T = s.ScaleTop();
  const double W = s.ScaleWidth(), H = s.ScaleHeight();
  for (int16_t y : GridLines(T, T + H)) s.Line(L, y, L + W, y, kGridColour);
  for (int16_t x : GridLines(L, L + W)) s.Line(x, T, x, T + H, kGridColour);
  s.SetDrawStyle(platform::vbSolid);
  P.ClickStep = 0;
  P.CrossCursorShown = 0;
}

void FormSakuz::Croff() {
  EraseCursorAndBands();
  // The points of a polygon and of a kept chain stay for their command routine.
  if (P.ToolPhase < common::kPolygon || P.ToolPhase > common::kKeptChain) P.ClickStep = 0;
  Surface().SetDrawMode(platform::vbCopyPen);
}

void FormSakuz::Picture3_MouseMove(int Button, int Shift, float X, float Y) {
  PictureMouseMove(X, Y);
}

void FormSakuz::Picture3_MouseDown(int Button, int Shift, float X, float Y) {
  // Clicks during a long operation collect nothing.
  if (P.ui.MousePointer() == platform::Pointer::Hourglass) return;
  if (Button == 1) {
    switch (P.ToolPhase) {
      case common::kSingleClick:
      case common::kSymbolPlacement:
        Croff();
        OnDispatch();
        break;
      case common::kKeptChain: {
        // The chain stays for the command routine, across the erase.
        const int16_t step = P.ClickStep;
        Croff();
        P.ClickStep = step;
        OnDispatch();
        break;
      }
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
          if (P.CurrentTool == common::kZoomWindowTool) {
            PlanCanvasZoomWindow(P);
            SetPitch(P, 1);
          } else {
            OnDispatch();
            P.ClickStep = 0;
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
        if (P.ClickStep == 0) {
          P.ClickX(1) = P.CursorX;
          P.ClickY(1) = P.CursorY;
          P.ClickStep = 1;
        } else if (CursorOnPoint(P.ClickStep)) {
          P.ui.Beep();
        } else if (P.ClickStep >= common::kMaxClickPoints) {
          // The point table ends at element 20: a further point is refused, the polygon
          // stays as it is.
          P.ui.Beep();
        } else {
          P.ClickStep = static_cast<int16_t>(P.ClickStep + 1);
          P.ClickX(P.ClickStep) = P.CursorX;
          P.ClickY(P.ClickStep) = P.CursorY;
          KeepSide(P.ClickStep - 1, P.ClickStep);
        }
        if (P.ClickX(P.ClickStep) == P.ClickX(1) && P.ClickY(P.ClickStep) == P.ClickY(1) &&
            P.ClickStep > 2) {
          Croff();  // keeps ClickStep and the points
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

void FormSakuz::Command1_Click() {
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  if (P.PlanZoom > 0) {
    P.PlanZoom = 0;
    PlanCanvasWholeView(P);
    OnRedraw();
  }
}

void FormSakuz::Command2_Click() {
  common::SaveToolState(P);
  if (P.PlanZoom > 0) {
    OnRedraw();
  } else {
    Croff();
  }
  P.CurrentTool = common::kZoomWindowTool;
  P.ToolPhase = common::kTwoPointRectangle;
  // The zoom tool starts without a corner. The erase keeps the points of an interrupted
  // polygon or chain (they are saved above and come back afterwards); taken as a first corner
  // they would end the zoom window on the first click.
  P.ClickStep = 0;
  SetPitch(P, 0);
}

void FormSakuz::Command3_Click() {
  CanvasBusy busy(P, *this);
  if (P.CurrentTool == common::kZoomWindowTool) common::RestoreToolState(P);
  // The bird's-eye and interior modes redraw the plan only while it is on this canvas.
  if (!IsBirdsEyeOrInterior(P.DrawingMode) || P.CanvasIsPlan == 1) OnRedraw();
}

MainWindowTwips MainWindowSize(PlanProgram& P) {
  if (MDIHForm* main = P.MDIHForm.get()) return {main->width() * 15.0, main->height() * 15.0};
  return {};
}

void ShowPlanCanvas(PlanProgram& P) {
  P.PlanZoom = 0;
  FormSakuz& f = P.FormSakuz();
  // The canvas stands right of the palettes, which sit at the main window's Left + 60 and
  // Top + 60; the main window's own corner is the origin of its MDI area.
  const MainWindowTwips main = MainWindowSize(P);
  f.PlaceForm(1650, 60, main.width - 1770, main.height - 1470);
  f.SetBarDepths(kCanvasBarTwips, kCanvasBarTwips);
  f.SizeScrollBars(250, f.RightBarHeight() - 40, f.BottomBarWidth() - 2920, 250);
  PlanCanvasDoubleView(P);
  f.show();
}

}  // namespace plan
