#include "plan/shell/plan_startup.h"

#include <QApplication>

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/process.h"
#include "platform/qt_ui.h"

namespace plan {

int PlanStartup(QApplication& app) {
  // A second start ends at once, before any window is shown.
  if (!platform::AcquireSingleInstance(QStringLiteral("RalvikPlan"))) return 0;
  platform::QtUi ui;
  PlanProgram P(ui);
  MDIHForm main(P);
  P.MainWindow = &main;
  P.MDIHForm.Adopt(&main);
  main.show();
  SetStartupValues(P, platform::ProgramFolder());
  return app.exec();
}

}  // namespace plan
