// Placeholders until the elevations and development views come: their start ends the mode at
// once, as when the user declines to go on editing.
#include <QLabel>

#include "plan/development/elevation_edit_mode.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

void ElevationStart(PlanProgram& P) {
  P.DrawingMode = kModeIdle;
  P.DrawingCode = 0;
  P.MDIHForm().Label2[5]->setText(QString());
}

void ElevationPrompt(PlanProgram& P) { P.MDIHForm().Msg->setText(QString()); }
void ElevationCommand(PlanProgram& P) {}
void ElevationRedraw(PlanProgram& P) { P.FormSakuz().DspInit(); }

void DevelopmentPrompt(PlanProgram& P) {
  P.MDIHForm().Msg->setText(QStringLiteral("◎展開図を作成する部屋を指示して下さい｡"));
}

void DevelopmentCommand(PlanProgram& P) {}

}  // namespace plan
