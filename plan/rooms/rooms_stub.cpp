// Placeholders until room allocation and annotation bring their tools.
#include <QLabel>

#include "plan/rooms/room_mode.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

void SymbolPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }
void SymbolCommand(PlanProgram& P) {}

}  // namespace plan
