// Into the editor of the elevations (mode 5) and development views (mode 6): a stored drawing
// opens at once; a new elevation is generated first, a new development view waits for the
// pick of its room on floor 1 of the plan.
#include <QLabel>

#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/sheet_editor/form_ritu.h"
#include "plan/development/form_tenk.h"
#include "plan/display/plan_redraw.h"
#include "plan/elevation/elevation_generation.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/mode_labels.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"

namespace plan {

namespace {

// DrawingLoad's requests and answers of the two modes.
constexpr int16_t kLoadElevation = 2;
constexpr int16_t kStoredElevation = 3;
constexpr int16_t kLoadDevelopmentViews = 3;
constexpr int16_t kDevelopmentViewsOpen = 9;
constexpr int16_t kGoOnGenerating = 1;

constexpr int kFaceLabelField = 5;

void StartElevations(PlanProgram& P) {
  P.DrawingCode = kLoadElevation;
  // A load left ("中止") or a damaged stored drawing kept ("いいえ") ends the mode here.
  if (!DrawingLoad(P)) return;
  if (P.DrawingCode == kStoredElevation) {
    ElevationEditOpen(P);
    return;
  }
  PrepareNewElevation(P);
  if (P.DrawingCode == kGoOnGenerating) GenerateElevations(P);
}

// A new development view: floor 1 of the plan on the canvas with the room pick's palette.
void StartRoomPick(PlanProgram& P) {
  ShowPlanCanvas(P);
  ShowPalette(P, P.FormTenk());
  P.CurrentTool = 0;
  P.ToolPhase = common::kSingleClick;
  P.ClickStep = 0;
  P.CrossCursorShown = 0;
  P.CurrentFloor = 1;
  PlanRedraw(P);
  P.MDIHForm().Label2[kFaceLabelField]->setText(FloorLabel(P, P.CurrentFloor));
}

void StartDevelopmentViews(PlanProgram& P) {
  P.DrawingCode = kLoadDevelopmentViews;
  if (!DrawingLoad(P)) return;
  if (P.DrawingCode == kDevelopmentViewsOpen) {
    ElevationEditOpen(P);
  } else {
    StartRoomPick(P);
  }
}

// A new elevation that was refused or failed leaves neither an editor nor idle behind: the
// mode ends here, its windows closed without a question.
void EndUnfinishedElevation(PlanProgram& P) {
  if (P.FormRitu.Loaded()) return;
  if (P.DrawingMode == kModeDevelopment && P.FormTenk.Loaded()) return;
  if (P.DrawingMode != kModeElevation && P.DrawingMode != kModeDevelopment) return;
  P.QuitConfirmed = 1;
  CloseForm(P.FormRnew);
  CloseForm(P.FormSakuz);
  P.DrawingMode = kModeIdle;
  P.DrawingCode = 0;
  P.MDIHForm().Label2[kFaceLabelField]->setText(QString());
}

}  // namespace

void ElevationStart(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    if (P.DrawingMode == kModeElevation) {
      StartElevations(P);
    } else {
      StartDevelopmentViews(P);
    }
  });
  EndUnfinishedElevation(P);
}

void ElevationEditOpen(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    ShowPlanCanvas(P);
    ShowPalette(P, P.FormRitu());
    P.CurrentTool = kElevSolidLine;
    P.ToolPhase = common::kTwoPointLine;
    P.ClickStep = 0;
    P.CrossCursorShown = 0;
    ElevationRedraw(P);
    P.MDIHForm().Label2[kFaceLabelField]->setText(P.DrawingMode == kModeElevation
                                                      ? ElevationFaceLabel(P.CurrentFloor)
                                                      : DevelopmentFaceLabel(P.CurrentFloor));
  });
}

}  // namespace plan
