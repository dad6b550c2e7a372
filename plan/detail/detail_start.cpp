// Into the detailed plan: the stored one opens in the editor at once; otherwise a new one is made
// from the plan (the sheets, the generation, the build), which ends in the editor too. A new
// plan that could not be made ends the mode here, so that no half-open window is left behind.
#include <QLabel>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_generation.h"
#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_tools.h"
#include "plan/detail/form_hsnew.h"
#include "plan/detail/form_hssk.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"

namespace plan {

namespace {

constexpr int16_t kLoadDetailedPlan = 16;
constexpr int16_t kLoadPlan = 0;
constexpr int kFloorField = 5;

// The window of the sheets and the tables a generation works in; false when it was left after
// a reported error (the plan not loaded among others).
bool DetailSheetsInit(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  bool planLoaded = false;
  const bool completed = g.run([&] {
    OpenDetailSheets(P);
    P.DrawingCode = kLoadPlan;
    // The roof plan is released unread below: only a damaged plan ends the generation.
    DamagedPlanFiles damaged;
    planLoaded = DrawingLoad(P, &damaged) || (damaged.roof && !damaged.plan);
    if (!planLoaded) return;
    P.EntityCount2D.ReDim(1, common::kFloors);
    for (int f = 1; f <= common::kFloors; ++f) P.EntityCount2D(f) = 1;
    // The detailed plan does not use the roof plan the load brought.
    P.RoofLines.ReDim(1, 1, 1, 1, 1, 1);
    P.RoofTileLines.ReDim(1, 1, 1, 1, 1, 1);
  });
  return completed && planLoaded;
}

// A new detailed plan that was left after a reported error, or a start that made none: its
// windows go without a question, the 2D tables and the menus go back to idle and the mode ends.
void EndUnmadeDetailedPlan(PlanProgram& P) {
  P.QuitConfirmed = 1;
  CloseDetailSheets(P);
  CloseForm(P.FormHSsk);
  CloseForm(P.FormSakuz);
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 2);
  P.EntityCount2D.ReDim(1, 4);
  for (int k = 1; k <= 4; ++k) P.EntityCount2D(k) = 1;
  P.MDIHForm().ZMset1();
  P.MDIHForm().Label2[kFloorField]->setText(QString());
  P.DrawingMode = kModeIdle;
  P.DrawingCode = 0;
}

}  // namespace

void DetailStart(PlanProgram& P) {
  // The section detail has no drawing of its own yet.
  if (P.DrawingMode != kModeDetailedPlan) {
    P.DrawingMode = kModeIdle;
    return;
  }
  P.DrawingCode = kLoadDetailedPlan;
  // A load left after an error, or "いいえ" over a damaged stored detailed plan: the mode ends
  // with the file as it was, and no new one is made to be saved over it.
  if (!DrawingLoad(P)) {
    EndUnmadeDetailedPlan(P);
    return;
  }
  if (P.DrawingCode == kStoredDrawingOpened) {
    DetailShow(P);
    return;
  }
  detail::DetailWork work(P.ProgramFolder);
  const bool made = DetailSheetsInit(P) && DetailGenerate(P, work) && DetailBuild(P, work);
  if (!made) {
    work.Discard();
    EndUnmadeDetailedPlan(P);
  }
}

void DetailShow(PlanProgram& P) {
  ShowPlanCanvas(P);
  ShowPalette(P, P.FormHSsk());
  P.CurrentTool = kDetailDraftRectangle;
  P.ToolPhase = common::kTwoPointRectangle;
  P.ClickStep = 0;
  P.CrossCursorShown = 0;
  P.CurrentFloor = 1;
  DetailRedraw(P);
  P.MDIHForm().Label2[kFloorField]->setText(common::Str(int64_t{P.CurrentFloor}) +
                                             QStringLiteral("階"));
}

}  // namespace plan
