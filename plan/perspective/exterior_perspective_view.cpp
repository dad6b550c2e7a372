// The exterior perspective mode's one procedure: the first view of a new model, the
// re-projection after a slider moved, the hidden-line removal, the hand-over of the picture
// to the editor, and the abandoning of the mode.
#include <QLabel>
#include <algorithm>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/model_order.h"
#include "plan/perspective/exterior_face_planes.h"
#include "plan/perspective/exterior_hidden_lines.h"
#include "plan/perspective/exterior_perspective_view.h"
#include "plan/perspective/exterior_projection.h"
#include "plan/perspective/exterior_wall_setup.h"
#include "plan/perspective/form_gnew.h"
#include "plan/perspective/perspective_edit_tools.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

// DrawingCode once the exterior model has been built.
constexpr int16_t kModelBuilt = 1;
constexpr int16_t kExteriorPictureKind = 4;
// Offset of the picture's vertical axis in the editor's rows (400 canvas units).
constexpr int kPictureOffset = 4000;
// Rows shorter than this on both axes are not handed over.
constexpr int kShortestRow = 5;

void ReadFrameValues(PlanProgram& P, ExteriorViewWork& W) {
  ExteriorViewValues& v = W.values;
  v.FaceLimit = P.ViewSettings(1, 2);
  P.ModuleMm = P.BuildingSettings(10);
  P.MDIHForm().Label2[MDIHForm::kModuleField]->setText(common::CStr(int64_t{P.ModuleMm}));
  const FormGnew& palette = P.FormGnew();
  v.ViewAngle = palette.SliderValue(0);
  v.Magnification = palette.SliderValue(1) * 6.0 / 10;
  if (v.Magnification < 1) v.Magnification = 1;
  v.EyeDistanceSlider = palette.SliderValue(3);
  v.EyeHeightSlider = palette.SliderValue(2);
}

platform::Surface& Canvas(PlanProgram& P) { return P.FormPSZ().Surface(); }

void Reproject(PlanProgram& P, ExteriorViewWork& W) {
  ExteriorBusyOn(P);
  P.ui.SetMousePointer(platform::Pointer::Hourglass);
  ProjectExteriorModel(P, W, Canvas(P));
  ExteriorBusyOff(P);
  P.ui.Beep();
}

void FirstView(PlanProgram& P, ExteriorViewWork& W) {
  W.RoofLines.ReDim(1, 7, 1, W.PictureRows);
  W.RowSource.ReDim(1, W.PictureRows);
  W.Entities2D.ReDim(1, 3, 1, W.FaceRows, 1, 10);
  W.EntityCount2D.ReDim(1, 10, 1, W.FaceRows);
  W.ScratchPoints.ReDim(1, 2, 1, 25);
  W.PolygonBounds.ReDim(1, 4, 1, W.FaceRows);
  const int roofLimit = P.ViewSettings(1, 5);
  for (int f = 1; f <= roofLimit - 1; ++f) {
    for (int v = 1; v <= P.PlanElementCount(1, f); ++v)
      for (int k = 1; k <= 3; ++k) W.Entities2D(k, f, v) = P.PlanElements(k, f, v);
    W.EntityCount2D(1, f) = P.PlanElementCount(1, f);
    W.EntityCount2D(2, f) = P.PlanElementCount(2, f);
  }
  W.values.FaceLimit = static_cast<int16_t>(roofLimit);
  ComputeFacePlanes(W);
  // A second first view of the same model ("再表示") must not append its walls again.
  if (W.WallFacesAdded == 0) {
    ExteriorWallSetup(P, W);
    PutSegmentsAndFacesInOrder(P);
    W.WallFacesAdded = 1;
  }
  Reproject(P, W);
}

void CloseExteriorViewWindows(PlanProgram& P) {
  P.QuitConfirmed = 1;
  if (P.FormPSZ.Loaded()) P.FormPSZ().hide();
  if (P.FormGnew.Loaded()) P.FormGnew().hide();
  P.FormPSZ.Unload();
  P.FormGnew.Unload();
}

// The view's own tables once the picture has left them.
void ReleaseViewTables(ExteriorViewWork& W) {
  W.RoofLines.ReDim(1, 1, 1, 2);
  W.RowSource.ReDim(1, 2);
  W.Entities2D.ReDim(1, 1, 1, 1, 1, 2);
  W.EntityCount2D.ReDim(1, 1, 1, 4);
  W.ScratchPoints.ReDim(0, 1);
  W.PolygonBounds.ReDim(0, 1);
  W.RoofTops.clear();
  W.WallFacesAdded = 0;
}

void ToEditing(PlanProgram& P, ExteriorViewWork& W) {
  const auto answer = P.ui.MsgBox(QStringLiteral("修正作業へ移りますか？"),
                                  platform::MsgButtons::YesNo, platform::MsgIcon::None, 1,
                                  QStringLiteral("外観パース新規作成"));
  if (answer != platform::MsgResult::Yes) return;
  BuildLinePictureFromView(P, W);
  P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 2);
  P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 2);
  P.Entities2D.ReDim(1, 1, 1, 1, 1, 2);
  P.EntityCount2D.ReDim(1, 4);
  ReleaseViewTables(W);
  CloseExteriorViewWindows(P);
  P.DrawingMode = kModePerspectiveEdit;
  PerspectiveEditOpen(P);
  P.DrawingMode = kModePerspectiveEdit;
}

void Abandon(PlanProgram& P, ExteriorViewWork& W) {
  common::ShapePlanTables(P);
  P.PlanElementCount.ReDim(0, 1, 0, common::kFloors);
  P.RoofLines.ReDim(0, 1, 0, common::kRoofLineFields, 0, 2);
  P.RoofTileLines.ReDim(0, 1, 0, common::kRoofTileLineFields, 0, 2);
  P.LineList.ReDim(0, 5, 0, 2);
  P.LineCount = 1;
  P.DrawingCode = 0;
  P.Entities2D.ReDim(0, 4, 0, 5, 0, 2);
  P.EntityCount2D.ReDim(0, 4);
  ReleaseViewTables(W);
  P.ViewSettings.ReDim(0, 1, 0, 15);
  P.RoofCounts.ReDim(0, 1, 0, 1, 0, 3);
  for (int f = 1; f <= common::kFloors; ++f) {
    P.PlanElementCount(1, f) = 1;
    P.PlanLineCount(1, f) = 1;
    P.PlanRoomCount(f) = 1;
  }
  CloseExteriorViewWindows(P);
}

void RunTool(PlanProgram& P, ExteriorViewWork& W) {
  if (P.CurrentTool == kExteriorAbandon) {
    Abandon(P, W);
    return;
  }
  // Without a built model (the set-up refused the project, or the build failed) there is
  // nothing to show or hand over.
  if (P.DrawingCode != kModelBuilt || P.CurrentTool < 0 || P.CurrentTool > kExteriorToEditing)
    return;
  ReadFrameValues(P, W);
  switch (P.CurrentTool) {
    case kExteriorFirstView: FirstView(P, W); break;
    case kExteriorReproject: Reproject(P, W); break;
    case kExteriorHiddenLines:
      ExteriorBusyOn(P);
      RemoveHiddenLines(P, W);
      ExteriorBusyOff(P);
      P.ui.Beep();
      break;
    case kExteriorToEditing: ToEditing(P, W); break;
    default: break;
  }
}

}  // namespace

void ExteriorBusyOn(PlanProgram& P) {
  if (QWidget* main = P.MDIHForm.get()) main->setEnabled(false);
  if (P.FormGnew.Loaded()) P.FormGnew().setEnabled(false);
  if (P.FormPSZ.Loaded()) P.FormPSZ().setEnabled(false);
}

void ExteriorBusyOff(PlanProgram& P) {
  P.ui.SetMousePointer(platform::Pointer::Arrow);
  if (QWidget* main = P.MDIHForm.get()) main->setEnabled(true);
  if (P.FormGnew.Loaded()) P.FormGnew().setEnabled(true);
  if (P.FormPSZ.Loaded()) P.FormPSZ().setEnabled(true);
}

void BuildLinePictureFromView(PlanProgram& P, ExteriorViewWork& W) {
  for (int f = 1; f <= common::kFloors; ++f) {
    P.PlanElementCount(1, f) = 1;
    P.PlanLineCount(1, f) = 1;
    P.PlanRoomCount(f) = 1;
  }
  for (int k = 1; k <= 3; ++k) P.RoofCounts(1, 1, k) = 1;
  P.LineList.ReDim(1, 5, 1, kPictureRows);
  int n = 1;
  for (int i = 1; i <= P.LineCount - 1; ++i) {
    if (W.RoofLines(7, i) == 0) continue;
    int16_t x1 = W.RoofLines(1, i), z1 = W.RoofLines(3, i);
    int16_t x2 = W.RoofLines(4, i), z2 = W.RoofLines(6, i);
    if (std::abs(x1 - x2) < kShortestRow && std::abs(z1 - z2) < kShortestRow) continue;
    // The editor holds rows below its capacity; the rest are refused as the editor refuses
    // a line, with its own message, once.
    if (n >= kPictureRows) {
      ReportPictureFull(P);
      break;
    }
    // The picture as the canvas showed it.
    x1 = common::Sum16(x1, W.view.PictureShiftX);
    x2 = common::Sum16(x2, W.view.PictureShiftX);
    int16_t y1 = common::ToInt16(int64_t{z1} + kPictureOffset);
    int16_t y2 = common::ToInt16(int64_t{z2} + kPictureOffset);
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    } else if (x1 == x2 && y1 > y2) {
      std::swap(y1, y2);
    }
    P.LineList(1, n) = x1;
    P.LineList(2, n) = y1;
    P.LineList(3, n) = x2;
    P.LineList(4, n) = y2;
    P.LineList(5, n) = 1;
    ++n;
  }
  P.LineCount = static_cast<int16_t>(n);
  P.DrawingCode = kExteriorPictureKind;
}

void ExteriorPerspectiveView(PlanProgram& P) {
  ExteriorViewWork& W = P.ExteriorView;
  common::Guard guard = P.MakeGuard();
  // After a reported error the view is left; the palette and the canvas come back so that a
  // slider can be moved back (the picture stays as far as it got).
  if (!guard.run([&] { RunTool(P, W); })) ExteriorBusyOff(P);
}

void ExteriorPerspectivePrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }

}  // namespace plan
