#pragma once
// The start of RalvikPlan: one instance only, the launcher, the structural program started in
// its place when it is chosen, or the main window with the program-wide tables at their start
// values and only the menus usable that need no project.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QApplication;

namespace plan {

struct PlanProgram;
class MDIHForm;

// The machine around the start-up; the real ones by default, a test gives its own.
struct StartupServices {
  // True when this is the one running copy of RalvikPlan.
  std::function<bool()> AcquireSingleInstance;
  // Starts another program without waiting; a missing program raises run-time error 53.
  std::function<void(const QString& program, const QStringList& args)> StartProgram;
  // The program's own folder, ending in "/".
  QString ProgramFolder;

  static StartupServices Real();
};

// Start-up up to the idle main window, without the event loop. Returns the main window when
// the plan program goes on, nullptr when the program is to end (a second copy, quit in the
// launcher, or the structural program chosen, whether or not it could be started).
std::unique_ptr<MDIHForm> RunPlanStartup(PlanProgram& P, const StartupServices& services);

// The launcher shown modal; its answer is left in PerspCrossShown.
void ShowLauncher(PlanProgram& P);

// The plan program's half of the start-up: the main window shown, the tables at their start
// values, the menus that need a project disabled, the data folder beside the program.
std::unique_ptr<MDIHForm> OpenMainWindow(PlanProgram& P, const QString& programFolder);

// The process entry of RalvikPlan: start-up, then the event loop. Returns the exit code.
int PlanStartup(QApplication& app);

}  // namespace plan
