// Placeholders until room allocation and annotation bring their tools.
#include <QLabel>

#include "plan/rooms/room_mode.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

void RoomPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }
void RoomCommand(PlanProgram& P) {}

}  // namespace plan
