#include "plan/shell/form_sakuz.h"

#include <QComboBox>
#include <QScrollBar>

#include "common/vb/tool_state.h"
#include "plan/shell/canvas_calls.h"
#include "plan/shell/canvas_geometry.h"
#include "plan/shell/canvas_views.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/picture_box.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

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
  SetUpPlanSurface();
  OnRedraw = [this] { CanvasRedraw(P); };
  OnPrompt = [this] { CanvasPrompt(P); };
}

int16_t& FormSakuz::CursorShown() { return P.CrossCursorShown; }
float& FormSakuz::Zoom() { return P.PlanZoom; }

void FormSakuz::Form_Load() { LoadCanvas(); }

void FormSakuz::DspInit() { ClearWithGrid(); }

void FormSakuz::Croff() {
  // The points of a polygon and of a kept chain stay for their command routine.
  EraseEndingSequence();
}

void FormSakuz::Picture3_MouseMove(int Button, int Shift, float X, float Y) {
  PictureMouseMove(X, Y);
}

void FormSakuz::Picture3_MouseDown(int Button, int Shift, float X, float Y) {
  // Clicks during a long operation collect nothing.
  if (P.ui.MousePointer() == platform::Pointer::Hourglass) return;
  // The plan canvas keeps a pattern-7 chain across the erase, starts over after a two-point
  // command, and ends the zoom window with the pitch box at "1/2".
  PictureMouseDown(Button, {.keepChainAcrossErase = true,
                            .clearStepAfterCommand = true,
                            .zoomWindow = [](PlanProgram& P) {
                              PlanCanvasZoomWindow(P);
                              SetPitch(P, 1);
                            }});
}

void FormSakuz::Command1_Click() { ShowWholeView(PlanCanvasWholeView, OnRedraw); }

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

void ShowPlanCanvas(PlanProgram& P) {
  P.PlanZoom = 0;
  FormSakuz& f = P.FormSakuz();
  f.PlaceBesidePalettes();
  PlanCanvasDoubleView(P);
  f.show();
}

}  // namespace plan
