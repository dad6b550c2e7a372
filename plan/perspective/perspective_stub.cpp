// Placeholders until the interior perspective comes: its set-up ends the mode at once; the
// view does nothing but end its drawing when told to abandon it.
#include <QLabel>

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
