// Placeholders until the fitting setting brings its tools: prompts are empty and commands
// change nothing.
#include <QLabel>

#include "plan/input/fitting_mode.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

void FittingPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }
void FittingCommand(PlanProgram& P) {}

}  // namespace plan
