// Placeholders until the bird's-eye view comes: its set-up ends its mode at once; the view does
// nothing but end its drawing when told to abandon it.
#include <QLabel>

#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/perspective/form_tnew.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/program.h"

namespace plan {

namespace {
void ClearPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }
}  // namespace

void BirdsEyeNew(PlanProgram& P) { P.DrawingMode = kModeIdle; }

void BirdsEyeView(PlanProgram& P) {
  if (P.CurrentTool != 8) return;
  P.LineList.ReDim(1, 5, 1, 2);
  P.LineCount = 1;
  P.QuitConfirmed = 1;
  CloseForm(P.FormSakuz);
  CloseForm(P.FormPSZ);
  CloseForm(P.FormTnew);
  P.DrawingCode = 0;
}

void BirdsEyeModelBuild(PlanProgram& P) {}
void BirdsEyePrompt(PlanProgram& P) { ClearPrompt(P); }

}  // namespace plan
