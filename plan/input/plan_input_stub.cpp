// Placeholders until the plan input brings its tools: the start sets the empty plan up and
// loads the stored one; prompts are empty and commands change nothing.
#include <QLabel>

#include "common/plan_tables.h"
#include "plan/input/fitting_mode.h"
#include "plan/input/plan_input_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"

namespace plan {

bool PlanInputStart(PlanProgram& P) {
  ShowPlanCanvas(P);
  P.FormSakuz().DspInit();
  P.DrawingMode = kModePlanInput;
  common::ResetPlanCounts(P);
  common::ShapePlanTables(P);
  P.LineCount = 1;
  P.DrawingCode = 0;
  const bool loaded = DrawingLoad(P);
  P.CurrentFloor = 1;
  P.ClickStep = 0;
  return loaded;
}

void DrawInputPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }
void DrawInputCommand(PlanProgram& P) {}
void FittingPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }
void FittingCommand(PlanProgram& P) {}

}  // namespace plan
