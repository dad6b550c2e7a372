// Placeholders until the roof plan brings its tools.
#include <QLabel>

#include "plan/roof/roof_mode.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

void InitRoofWork(PlanProgram& P) {}
void RoofPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }
void RoofCommand(PlanProgram& P) {}

}  // namespace plan
