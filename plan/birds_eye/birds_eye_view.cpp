// The bird's-eye view (mode 8): its set-up, its prompt, and the view procedure that projects
// the floor's model and furniture from the eye point, draws the wire frame or hands the
// picture to the hidden-line pass; the busy state and the switch between the two canvases.
#include <QLabel>

#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/birds_eye/birds_eye_view.h"
#include "plan/display/plan_redraw.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_controls.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"

namespace plan {

namespace {

void EnableViewWindows(PlanProgram& P, bool enabled) {
  if (QWidget* main = P.MDIHForm.get()) main->setEnabled(enabled);
  if (P.FormTnew.Loaded()) P.FormTnew().setEnabled(enabled);
  if (P.FormPSZ.Loaded()) P.FormPSZ().setEnabled(enabled);
}

void ShapeViewTables(BirdsEyeViewWork& V) {
  V.PerspSegments.ReDim(1, 7, 1, V.PictureRows);
  V.PerspPolygons.ReDim(1, 3, 1, V.PictureFaces, 1, 5);
  V.ScratchPoints.ReDim(1, 4, 1, V.PictureFaces);
  V.PerspPolygonInfo.ReDim(1, 7, 1, V.PictureFaces);
}

}  // namespace

void PerspectiveBusyOn(PlanProgram& P) { EnableViewWindows(P, false); }

void BirdsEyeBusyOff(PlanProgram& P) {
  P.ui.SetMousePointer(platform::Pointer::Arrow);
  EnableViewWindows(P, true);
  P.ui.Beep();
}

void PerspectiveCanvasSwap(PlanProgram& P) {
  if (P.CanvasIsPlan == 0) {
    P.FormPSZ().hide();
    P.FormSakuz().show();
    PlanRedraw(P);
    P.CanvasIsPlan = 1;
  } else {
    P.FormSakuz().hide();
    P.FormPSZ().show();
    P.CanvasIsPlan = 0;
  }
}

void BirdsEyeNew(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    P.DrawingCode = 0;
    DrawingLoad(P);
    P.PlanZoom = 0;
    ShowPlanCanvas(P);
    ShowPalette(P, P.FormTnew());
    PlanRedraw(P);
    P.FormSakuz().hide();
    ShowPerspectiveCanvas(P);
    P.CanvasIsPlan = 0;
    BirdsEyeModelBuild(P);
  });
}

void BirdsEyePrompt(PlanProgram& P) {
  const bool first = P.ClickStep == 0;
  QString object;
  switch (P.CurrentTool) {
    case kBirdsEyeEyePoint: object = QStringLiteral("鳥瞰図を見る位置"); break;
    case kBirdsEyeFurnitureBox:
      object = QStringLiteral("什器の対角の") + (first ? QStringLiteral("始点") : QStringLiteral("終点"));
      break;
    case kBirdsEyeDeleteFurniture: object = QStringLiteral("削除する什器"); break;
    default: object = first ? QStringLiteral("始点") : QStringLiteral("終点"); break;
  }
  P.MDIHForm().Msg->setText(QStringLiteral("◎") + object + QStringLiteral("を指示して下さい｡"));
}

void BirdsEyeView(PlanProgram& P) {
  BirdsEyeViewWork& V = P.BirdsEye;
  bool busy = false;
  common::Guard g = P.MakeGuard();
  const bool finished = g.run([&] {
    const FormTnew& palette = P.FormTnew();
    const int tool = P.CurrentTool;
    if (tool >= kBirdsEyeFurnitureBox && tool <= kBirdsEyeShowRegistered) {
      BirdsEyeFurniture(P);
      return;
    }
    if (tool < kBirdsEyeFirstView || tool > kBirdsEyeEyePoint) return;
    V.F0 = P.ViewSettings(1, 2);
    V.F = V.F0;
    if (tool == kBirdsEyeFirstView) {
      ShapeViewTables(V);
      P.ViewSettings(1, 3) = 3200;
      P.ViewSettings(1, 4) = 3200;
      V.F0 = P.ViewSettings(1, 2);
      V.F = V.F0;
    }
    if (tool == kBirdsEyeEyePoint) {
      const float ex = P.CursorX * 10, ey = P.CursorY * 10;
      P.ViewSettings(1, 3) = common::CInt(ex);
      P.ViewSettings(1, 4) = common::CInt(ey);
      P.CurrentTool = kBirdsEyeFirstView;
    }
    if (P.CanvasIsPlan == 1) PerspectiveCanvasSwap(P);
    // The options are set off (for a new eye point only its own).
    const int lastOption = tool == kBirdsEyeEyePoint ? 0 : 3;
    for (int i = 0; i <= lastOption; ++i) UnselectOption(P.FormTnew().Option1[i]);
    PerspectiveBusyOn(P);
    busy = true;
    P.ui.SetMousePointer(platform::Pointer::Hourglass);
    birds_eye::SetProjection(P, palette.SliderValue(0), palette.SliderValue(1));
    birds_eye::ProjectModel(P);
    if (tool == kBirdsEyeHiddenLines) birds_eye::BirdsEyeHiddenLines(P);
    busy = false;
    BirdsEyeBusyOff(P);
  });
  // Left after a reported error (which beeped): the windows come back with the arrow, the
  // picture stays as far as it got.
  if (!finished && busy) {
    P.ui.SetMousePointer(platform::Pointer::Arrow);
    EnableViewWindows(P, true);
  }
}

}  // namespace plan
