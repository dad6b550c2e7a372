// Placeholders until the detailed plan comes: its start ends the mode at once.
#include <QLabel>

#include "plan/detail/detail_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

void DetailStart(PlanProgram& P) { P.DrawingMode = kModeIdle; }
void DetailPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }
void DetailCommand(PlanProgram& P) {}
void DetailRedraw(PlanProgram& P) { P.FormSakuz().DspInit(); }

}  // namespace plan
