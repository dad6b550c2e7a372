// The interior perspective's mode procedures: its start, the tool dispatch with the viewpoint,
// redraw, hidden-line and furniture-delete tools, the hand-over of the picture to the editor,
// the abandoning of the mode, and the prompt.
#include "plan/interior/interior_perspective_view.h"

#include <QLabel>
#include <cstdlib>
#include <utility>

#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/display/plan_redraw.h"
#include "plan/interior/interior_furniture.h"
#include "plan/interior/interior_hidden_lines.h"
#include "plan/interior/interior_model.h"
#include "plan/interior/interior_perspective_mode.h"
#include "plan/interior/interior_projection.h"
#include "plan/interior/interior_view_work.h"
#include "plan/perspective/form_tnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/rooms/symbol_command.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace interior {

namespace {

// Two points closer than this on both axes are no viewpoint and direction.
constexpr int kShortestSight = 40;
// Picture lines shorter than this on both axes are not handed over.
constexpr int kShortestLine = 5;

platform::Surface& PerspectiveSurface(PlanProgram& P) { return P.FormPSZ().Surface(); }

// The palette's two sliders, read at every call, into the call's values. Without a palette (a
// view run from code) the positions kept in the work tables stand in.
void ReadSliders(PlanProgram& P, InteriorViewWork& W) {
  if (P.FormTnew.Loaded()) {
    for (int i = 0; i < 2; ++i) W.Sliders[i] = static_cast<int16_t>(P.FormTnew().SliderValue(i));
  }
  W.Pi = 3.14159;
  W.Magnification = MagnificationOf(W.Sliders[0]);
  W.EyeSlider = W.Sliders[1];
  W.ProjectionMagnification = W.Magnification;
  W.EyeLevel = EyeLevelOf(W.EyeSlider);
}

// The windows back after the busy state, without the beep that ends a finished view.
void EnableWindows(PlanProgram& P) {
  P.ui.SetMousePointer(platform::Pointer::Arrow);
  if (QWidget* main = P.MDIHForm.get()) main->setEnabled(true);
  if (P.FormTnew.Loaded()) P.FormTnew().setEnabled(true);
  if (P.FormPSZ.Loaded()) P.FormPSZ().setEnabled(true);
}

// Tool 0: the perspective work tables emptied and the viewpoint tool armed on the plan.
void Reset(PlanProgram& P, InteriorViewWork& W) {
  W.PerspSegments.ReDim(1, 7, 1, kRoomSegments);
  W.PerspPolygons.ReDim(1, 3, 1, kRoomFaces, 1, 5);
  W.ScratchPoints.ReDim(1, 2, 1, 25);
  W.PolygonBounds.ReDim(1, 4, 1, kRoomFaces);
  W.PerspPolygonInfo.ReDim(1, 8, 1, kRoomFaces);
  W.SegmentSource.ReDim(1, kRoomSegments);
  W.FaceSource.ReDim(1, kRoomFaces);
  if (P.CanvasIsPlan == 0) PerspectiveCanvasSwap(P);
  P.FormSakuz().Croff();
  P.CurrentTool = kViewpoint;
  P.ToolPhase = common::kTwoPointLine;
  P.ClickStep = 0;
}

// Tools 1 and 3: a new viewpoint builds the model; both draw the wire view.
void ViewpointAndRedraw(PlanProgram& P, InteriorViewWork& W) {
  P.ui.SetMousePointer(platform::Pointer::Hourglass);
  if (P.CurrentTool == kViewpoint) {
    // Busy from the first step: nothing may re-enter the view while the model is built.
    PerspectiveBusyOn(P);
    W.PointX1 = common::CInt(P.ClickX(1) * 10.0);
    W.PointY1 = common::CInt(P.ClickY(1) * 10.0);
    W.PointX2 = common::CInt(P.CursorX * 10.0);
    W.PointY2 = common::CInt(P.CursorY * 10.0);
    if (std::abs(common::Diff16(W.PointX2, W.PointX1)) < kShortestSight &&
        std::abs(common::Diff16(W.PointY2, W.PointY1)) < kShortestSight) {
      EnableWindows(P);
      return;
    }
    W.ViewParams(1, kEyeX) = W.PointX1;
    W.ViewParams(1, kEyeY) = W.PointY1;
    W.ViewParams(1, kEyeZ) = W.EyeLevel;
    W.ViewParams(1, kTargetX) = W.PointX2;
    W.ViewParams(1, kTargetY) = W.PointY2;
    W.ViewParams(1, kPickMagnification) = W.Magnification;
    InteriorModelBuild(P);
  }
  if (P.CanvasIsPlan == 1) PerspectiveCanvasSwap(P);
  PerspectiveBusyOn(P);
  WireView(P, W, PerspectiveSurface(P));
  InteriorBusyOff(P);
  P.CurrentTool = kRedraw;
  P.ToolPhase = common::kSingleClick;
}

void HiddenLines(PlanProgram& P, InteriorViewWork& W) {
  if (P.CanvasIsPlan == 1) PerspectiveCanvasSwap(P);
  WireView(P, W, PerspectiveSurface(P));
  PerspectiveBusyOn(P);
  P.ui.SetMousePointer(platform::Pointer::Hourglass);
  HiddenLineView(P, W, PerspectiveSurface(P));
  InteriorBusyOff(P);
}

void DeleteFurniture(PlanProgram& P) {
  // The delete borrows the symbol command's range tool; tool 6 comes back even when the
  // command was left after an error.
  struct BackToDelete {
    PlanProgram& P;
    ~BackToDelete() { P.CurrentTool = kDeleteFurniture; }
  } back{P};
  P.CurrentTool = kDeleteSymbolRange;
  SymbolCommand(P);
}

// The room model and the program-wide tables it borrowed, emptied.
void EmptyRoomModel(PlanProgram& P, InteriorViewWork& W) {
  W.Entities2D.ReDim(0, 1, 0, 2, 0, 3);
  W.RoofLines.ReDim(1, 1, 1, 2, 1, 3);
  W.RoofTileLines.ReDim(1, 1, 1, 2, 1, 2);
  W.ModelSegmentCount = 1;
  P.Entities2D.ReDim(0, 1, 0, 2, 0, 3);
  P.RoofLines.ReDim(1, 1, 1, 2, 1, 3);
  P.RoofTileLines.ReDim(1, 1, 1, 2, 1, 2);
  for (int k = 1; k <= 3; ++k) P.RoofCounts(1, 1, k) = 1;
  for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
}

// One line of the picture as the editor keeps it, or false when it is not handed over.
bool PictureRow(const InteriorViewWork& W, int i, int16_t row[5]) {
  const common::VbArray<int32_t>& S = W.PerspSegments;
  if (S(7, i) == 0) return false;
  if (std::abs(int64_t{S(1, i)} - S(4, i)) < kShortestLine &&
      std::abs(int64_t{S(3, i)} - S(6, i)) < kShortestLine) {
    return false;
  }
  // The picture's numbers are wide; what the line list keeps of them fits its 16 bits, since
  // the picture was cut to that range (kPictureLimit).
  const int16_t eyeX = W.ViewParams(1, kEyeX);
  row[0] = common::ToInt16(int64_t{S(1, i)} + kPictureCentre - eyeX);
  row[1] = common::ToInt16(int64_t{S(3, i)} - kPictureTop);
  row[2] = common::ToInt16(int64_t{S(4, i)} + kPictureCentre - eyeX);
  row[3] = common::ToInt16(int64_t{S(6, i)} - kPictureTop);
  row[4] = 1;
  if (row[0] > row[2]) {
    common::SwapIntegers(row[0], row[2]);
    common::SwapIntegers(row[1], row[3]);
  }
  if (row[0] == row[2] && row[1] > row[3]) common::SwapIntegers(row[1], row[3]);
  return true;
}

// Tool 7. Every row is formed before anything is emptied: a picture that does not fit leaves
// the mode as it was, with its plan, for another viewpoint.
void HandOver(PlanProgram& P, InteriorViewWork& W) {
  common::VbArray<int16_t> rows;
  rows.ReDim(1, 5, 1, kLineListRows);
  int r = 1;
  for (int i = 1; i <= W.ViewSettings(1, 1) - 1; ++i) {
    int16_t row[5];
    if (!PictureRow(W, i, row)) continue;
    for (int f = 0; f < 5; ++f) rows(f + 1, r) = row[f];
    ++r;
  }
  EmptyRoomModel(P, W);
  common::ShapePlanTables(P);
  for (int f = 1; f <= common::kFloors; ++f) {
    P.PlanElementCount(1, f) = 1;
    P.PlanLineCount(1, f) = 1;
    P.PlanRoomCount(f) = 1;
  }
  P.LineList = std::move(rows);
  P.LineCount = static_cast<int16_t>(r);
  InteriorPerspectiveClose(P);
  P.DrawingCode = kInteriorPictureKind;
  P.DrawingMode = kModePerspectiveEdit;
  P.CurrentTool = 0;
  PerspectiveEditOpen(P);
}

void End(PlanProgram& P, InteriorViewWork& W) {
  EmptyRoomModel(P, W);
  InteriorPerspectiveClose(P);
  P.DrawingCode = 0;
  P.DrawingMode = kModeIdle;
}

void RunTool(PlanProgram& P, InteriorViewWork& W) {
  ReadSliders(P, W);
  switch (P.CurrentTool) {
    case kReset: Reset(P, W); break;
    case kRedraw:
    case kViewpoint: ViewpointAndRedraw(P, W); break;
    case kHiddenLines: HiddenLines(P, W); break;
    case kFurnitureBox:
    case kPlaceFurniture:
    case kPrepareFurniture: FurnitureTool(P, P.FormSakuz().Surface()); break;
    case kDeleteFurniture: DeleteFurniture(P); break;
    case kToEditor: HandOver(P, W); break;
    case kEnd: End(P, W); break;
    default: break;
  }
}

}  // namespace

void InteriorBusyOff(PlanProgram& P) {
  EnableWindows(P);
  P.ui.Beep();
}

void InteriorPerspectiveClose(PlanProgram& P) {
  P.QuitConfirmed = 1;
  CloseForm(P.FormSakuz);
  CloseForm(P.FormPSZ);
  CloseForm(P.FormTnew);
}

}  // namespace interior

void InteriorPerspectiveNew(PlanProgram& P) {
  InteriorViewWork& W = P.InteriorView;
  common::Guard guard = P.MakeGuard();
  guard.run([&] {
    P.PlanZoom = 0;
    ShowPlanCanvas(P);
    ShowPalette(P, P.FormTnew());
    PlanRedraw(P);
    ShowPerspectiveCanvas(P);
    P.FormPSZ().hide();
    W.ViewParams.ReDim(1, 1, 1, 16);
    W.ViewSettings.ReDim(1, 1, 1, 2);
    W.ViewSettings(1, 1) = 1;
    W.ViewSettings(1, 2) = 1;
    W.ModelSegmentCount = 1;
    // The palette is loaded anew for every picture: its sliders start over.
    W.Sliders = {interior::kMagnificationSliderStart, interior::kEyeSliderStart};
    P.CanvasIsPlan = 1;
    P.CurrentTool = interior::kReset;
    InteriorPerspectiveView(P);
  });
}

void InteriorPerspectiveView(PlanProgram& P) {
  InteriorViewWork& W = P.InteriorView;
  common::Guard guard = P.MakeGuard();
  // After a reported error the view is left; the windows come back so that the designer can
  // go on (the report has beeped already).
  if (!guard.run([&] { interior::RunTool(P, W); })) interior::EnableWindows(P);
}

void InteriorPerspectivePrompt(PlanProgram& P) {
  // A refused furniture item is reported until the next click.
  if (std::exchange(P.InteriorView.FurnitureRefused, false)) {
    P.MDIHForm().Msg->setText(QStringLiteral("内容が多すぎます。"));
    return;
  }
  QString object, point;
  const bool first = P.ClickStep == 0;
  switch (P.CurrentTool) {
    case interior::kViewpoint:
      object = QStringLiteral("室内を見る");
      point = first ? QStringLiteral("位置") : QStringLiteral("方向");
      break;
    case interior::kFurnitureBox:
      object = QStringLiteral("什器の対角の");
      point = first ? QStringLiteral("始点") : QStringLiteral("終点");
      break;
    case interior::kPlaceFurniture: object = QStringLiteral("選択した記号の入力位置"); break;
    case interior::kDeleteFurniture:
      object = QStringLiteral("削除する什器");
      point = first ? QStringLiteral("始点") : QStringLiteral("終点");
      break;
    default: P.MDIHForm().Msg->setText(QString()); return;
  }
  P.MDIHForm().Msg->setText(QStringLiteral("◎") + object + point +
                            QStringLiteral("を指示して下さい｡"));
}

}  // namespace plan
