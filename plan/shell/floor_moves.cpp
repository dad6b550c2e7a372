// The view menu: moving to another floor or face of the drawing, and the overlay of the floor
// above or below on the plan.
#include <QLabel>
#include <QLineEdit>

#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_mode.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/display/plan_redraw.h"
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/roof/form_yane.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_labels.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// The floor moves act in the plan sub-modes, the room pick of the development views, the
// bird's-eye view, the interior perspective and the plan detail.
bool FloorMovesAct(int16_t mode) {
  return IsPlanSubMode(mode) || mode == kModeDevelopment || mode == kModeBirdsEye ||
         mode == kModeInteriorPerspective || mode == kModeDetailedPlan;
}

// What every floor move does once CurrentFloor has changed; `up` tells the two apart where
// they differ (the interior perspective's tool).
void ShowMovedFloor(PlanProgram& P, bool up) {
  QLabel* label = P.MDIHForm().Label2[5];
  if (P.DrawingMode == kModeDetailedPlan) {
    label->setText(ShortFloorLabel(P.CurrentFloor));
    DetailRedraw(P);
    return;
  }
  label->setText(FloorLabel(P, P.CurrentFloor));
  PlanRedraw(P);
  if (P.DrawingMode == kModeRoof) {
    const QString girder = common::Format(P.BuildingSettings(P.CurrentFloor + 1), "####0");
    FormYane& palette = P.FormYane();
    palette.Text1[0]->setText(girder);
    palette.Text1[3]->setText(girder);
  } else if (P.DrawingMode == kModeBirdsEye) {
    BirdsEyeModelBuild(P);
    P.CurrentTool = 0;
    BirdsEyeView(P);
  } else if (P.DrawingMode == kModeInteriorPerspective && up) {
    P.CurrentTool = 0;
  }
}

void MoveFace(PlanProgram& P, int step) {
  if (P.DrawingMode != kModeElevation && P.DrawingMode != kModeDevelopment) return;
  const int face = P.CurrentFloor + step;
  if (face < 1 || face > 4) return;
  P.CurrentFloor = static_cast<int16_t>(face);
  P.MDIHForm().Label2[5]->setText(P.DrawingMode == kModeElevation ? ElevationFaceLabel(face)
                                                                  : DevelopmentFaceLabel(face));
  ElevationRedraw(P);
}

// Draws the walls and columns of the floor `step` above or below over the plan, and stays on
// the current floor.
void OverlayFloor(PlanProgram& P, int step) {
  if (!IsPlanSubMode(P.DrawingMode) && P.DrawingMode != kModeBirdsEye) return;
  // The floor being edited is put back even when the overlay fails half way.
  struct KeepFloor {
    PlanProgram& P;
    int16_t kept;
    ~KeepFloor() { P.CurrentFloor = kept; }
  } keep{P, P.CurrentFloor};
  const int floor = keep.kept + step;
  if (floor >= 1 && floor <= P.BuildingSettings(9)) {
    P.CurrentFloor = static_cast<int16_t>(floor);
    FloorOverlay(P);
  }
}

}  // namespace

void MDIHForm::Vmenu2_Click() {
  if (!FloorMovesAct(P.DrawingMode) || P.CurrentFloor >= P.BuildingSettings(9)) return;
  ++P.CurrentFloor;
  ShowMovedFloor(P, true);
}

void MDIHForm::Vmenu3_Click() {
  if (!FloorMovesAct(P.DrawingMode) || P.CurrentFloor < 2) return;
  --P.CurrentFloor;
  ShowMovedFloor(P, false);
}

void MDIHForm::Vmenu4_Click() { MoveFace(P, 1); }
void MDIHForm::Vmenu5_Click() { MoveFace(P, -1); }
void MDIHForm::Vmenu6_Click() { OverlayFloor(P, 1); }
void MDIHForm::Vmenu7_Click() { OverlayFloor(P, -1); }

}  // namespace plan
