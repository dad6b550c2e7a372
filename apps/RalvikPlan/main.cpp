/*
 * Prepares the runtime folder before QApplication exists, installs Qt's Japanese, then runs
 * PlanStartup.
 */
#include <QApplication>

#include "plan/shell/plan_startup.h"
#include "platform/program_start.h"

int main(int argc, char** argv) {
  platform::PrepareRuntimeFolder();
  QApplication app(argc, argv);
  platform::InstallQtJapanese(app);
  return plan::PlanStartup(app);
}
