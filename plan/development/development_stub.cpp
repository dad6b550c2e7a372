// Placeholder until the development views are built: the room pick prompts, and its click
// does nothing yet.
#include <QLabel>

#include "plan/development/elevation_edit_mode.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

void DevelopmentPrompt(PlanProgram& P) {
  P.MDIHForm().Msg->setText(QStringLiteral("◎展開図を作成する部屋を指示して下さい｡"));
}

void DevelopmentCommand(PlanProgram& P) {}

}  // namespace plan
