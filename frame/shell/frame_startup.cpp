#include "frame/shell/frame_startup.h"

#include <QApplication>

#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "platform/process.h"
#include "platform/qt_ui.h"

namespace frame {

bool StartFrame(FrameProgram& P, const QString& programFolder) {
  common::Guard g = P.MakeGuard();
  return g.run([&] {
    frame::MDIKForm& main = P.MDIKForm();
    P.MainWindow = &main;
    main.showMaximized();
    SetStartupValues(P, programFolder);
    main.StartupMenuState();
    main.setEnabled(true);
  });
}

int FrameStartup(QApplication& app) {
  // A second start shows nothing and ends.
  if (!platform::AcquireSingleInstance(QStringLiteral("RalvikFrame"))) return 0;
  platform::QtUi ui;
  FrameProgram P(ui);
  StartFrame(P, platform::ProgramFolder());
  // Start-up left after an error ends the program only when no window was shown yet; once
  // the main window shows, the program runs on with what start-up did.
  if (!P.MDIKForm.Loaded() || !P.MDIKForm.get()->isVisible()) return 0;
  const int code = app.exec();
  // The windows end before the program they work on (the canvas and palettes with the main
  // window).
  delete P.MDIKForm.get();
  return code;
}

}  // namespace frame
