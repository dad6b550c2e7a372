// Placeholders until the roof plan brings its prompt.
#include <QLabel>

#include "plan/roof/roof_mode.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

void InitRoofWork(PlanProgram& P) { P.Roof.Reset(); }
void RoofPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }

}  // namespace plan
