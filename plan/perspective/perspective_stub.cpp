// Placeholders until the bird's-eye view and the interior perspective come: their set-ups end
// their mode at once; the views do nothing but end their drawing when told to abandon it.
#include <QLabel>

#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/perspective/form_tnew.h"
#include "plan/interior/interior_perspective_mode.h"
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

void BirdsEyePrompt(PlanProgram& P) { ClearPrompt(P); }

void InteriorPerspectiveNew(PlanProgram& P) { P.DrawingMode = kModeIdle; }

void InteriorPerspectiveView(PlanProgram& P) {
  if (P.CurrentTool != 8) return;
  P.DrawingCode = 0;
  P.DrawingMode = kModeIdle;
  P.QuitConfirmed = 1;
  CloseForm(P.FormSakuz);
  CloseForm(P.FormPSZ);
  CloseForm(P.FormTnew);
}

void InteriorPerspectivePrompt(PlanProgram& P) { ClearPrompt(P); }

}  // namespace plan
