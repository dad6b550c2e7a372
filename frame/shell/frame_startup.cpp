#include "frame/shell/frame_startup.h"

#include <QApplication>

#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "platform/process.h"
#include "platform/qt_ui.h"

namespace frame {

int FrameStartup(QApplication& app) {
  if (!platform::AcquireSingleInstance(QStringLiteral("RalvikFrame"))) return 0;
  platform::QtUi ui;
  FrameProgram P(ui);
  P.ProgramFolder = platform::ProgramFolder();
  P.Folders(1) = P.ProgramFolder + "DATA/";
  common::SetDefaultBuildingSettings(P);
  MDIKForm main(P);
  P.MainWindow = &main;
  main.show();
  return app.exec();
}

}  // namespace frame
