#include "plan/shell/plan_startup.h"

#include <QApplication>

#include "plan/shell/form_logo.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "platform/process.h"
#include "platform/qt_ui.h"

namespace plan {

StartupServices StartupServices::Real() {
  StartupServices s;
  s.AcquireSingleInstance = [] { return platform::AcquireSingleInstance("RalvikPlan"); };
  s.StartProgram = [](const QString& program, const QStringList& args) {
    platform::StartDetached(program, args);
  };
  s.ProgramFolder = platform::ProgramFolder();
  return s;
}

void ShowLauncher(PlanProgram& P) {
  FormLogo launcher(P);
  launcher.Form_Load();
  P.ui.ShowModal(launcher);
}

std::unique_ptr<MDIHForm> OpenMainWindow(PlanProgram& P, const QString& programFolder) {
  P.ProgramFolder = programFolder;
  auto main = std::make_unique<MDIHForm>(P);
  P.MainWindow = main.get();
  P.MDIHForm.Adopt(main.get());
  main->Form_Load();
  main->showMaximized();
  SetStartupValues(P, programFolder);
  main->StartupMenuState();
  return main;
}

std::unique_ptr<MDIHForm> RunPlanStartup(PlanProgram& P, const StartupServices& services) {
  // A second start ends at once, before any window is shown.
  if (!services.AcquireSingleInstance()) return nullptr;
  ShowLauncher(P);
  if (P.PerspCrossShown == 0) return nullptr;
  if (P.PerspCrossShown == 2) {
    // The structural program runs on by itself; RalvikPlan ends whatever became of the start
    // (a failure has been reported by then).
    common::Guard g = P.MakeGuard();
    g.run(
        [&] { g.io([&] { services.StartProgram(services.ProgramFolder + "RalvikFrame", {}); }); });
    return nullptr;
  }
  // The launcher's 1 stays in PerspCrossShown, where the perspective canvas reads its cursor
  // flag from now on.
  return OpenMainWindow(P, services.ProgramFolder);
}

int PlanStartup(QApplication& app) {
  platform::QtUi ui;
  PlanProgram P(ui);
  // Closing the launcher closes the only window there is; that must not end the event loop
  // before the main window has been shown.
  app.setQuitOnLastWindowClosed(false);
  std::unique_ptr<MDIHForm> main = RunPlanStartup(P, StartupServices::Real());
  if (!main) return 0;
  app.setQuitOnLastWindowClosed(true);
  return app.exec();
}

}  // namespace plan
