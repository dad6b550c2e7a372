// The furniture tools of the bird's-eye view come with its palette; until then only the
// abandon (tool 8) acts: the line picture emptied and the mode's windows closed.
#include "plan/birds_eye/birds_eye_mode.h"
#include "plan/perspective/form_tnew.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/program.h"

namespace plan {

void BirdsEyeFurniture(PlanProgram& P) {
  if (P.CurrentTool != kBirdsEyeAbandon) return;
  P.LineList.ReDim(1, 5, 1, 2);
  P.LineCount = 1;
  P.QuitConfirmed = 1;
  CloseForm(P.FormSakuz);
  CloseForm(P.FormPSZ);
  CloseForm(P.FormTnew);
  P.DrawingCode = 0;
}

}  // namespace plan
