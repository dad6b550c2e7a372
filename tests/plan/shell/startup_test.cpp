// Start-up of RalvikPlan: the launcher's three answers, the one running copy, the start of the
// structural program, and the idle main window with only the menus that need no project.
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "plan/shell/form_logo.h"
#include "platform/runtime_error.h"
#include "shell_fixture.h"

using namespace plan;
using platform::MsgResult;

namespace {

// Runs RunPlanStartup against scripted windows and fake services. The launcher is modal and opens
// inside that call, so each test queues its answers on ui first and checks the returned window, P
// and the recorded starts afterwards. A null return means that start-up ended without a main
// window.
class Startup : public ralvik_test::ScriptedUiTest {
 protected:
  // The tests close launchers and main windows one after another in a single process; by default
  // Qt would begin to quit the application when the last visible one closes.
  static void SetUpTestSuite() { QApplication::setQuitOnLastWindowClosed(false); }

  // The lambdas capture this and read the flags when called, so a test may change onlyCopy or
  // startFails until start-up runs, but the services must not outlive the fixture.
  StartupServices Services() {
    StartupServices s;
    s.AcquireSingleInstance = [this] { return onlyCopy; };
    s.StartProgram = [this](const QString& program, const QStringList& args) {
      started.push_back({program, args});
      // Thrown after the call is recorded, so a failed start still counts as one attempt in
      // started.
      if (startFails) throw platform::RuntimeError(platform::err::FileNotFound);
    };
    // The trailing slash matters: the expected paths are this text with a name put straight after
    // it, such as /opt/ralvik/DATA/.
    s.ProgramFolder = "/opt/ralvik/";
    return s;
  }

  void Launcher(void (FormLogo::*button)()) {
    ui.Modal<FormLogo>([button](FormLogo& f) { (f.*button)(); });
  }

  struct Start {
    QString program;
    QStringList args;
  };
  bool onlyCopy = true;
  bool startFails = false;
  std::vector<Start> started;
  // ui belongs to the base class, so it is built before P and destroyed after it.
  PlanProgram P{ui};
};

TEST_F(Startup, LauncherAnswers) {
  struct Case {
    const char* what;
    void (FormLogo::*button)();
    bool mainWindow;
    bool startsFrame;
  };
  const Case cases[] = {
      {"quit", &FormLogo::Command1_Click, false, false},
      {"plan program", &FormLogo::Command2_Click, true, false},
      {"structural program", &FormLogo::Command3_Click, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own script and program, so no box or setting carries over; started
    // belongs to the fixture and has to be cleared by hand.
    ralvik_test::StrictScriptedUi localUi;
    PlanProgram program(localUi);
    localUi.Modal<FormLogo>([&c](FormLogo& f) { (f.*c.button)(); });
    started.clear();
    std::unique_ptr<MDIHForm> main = RunPlanStartup(program, Services());
    EXPECT_EQ(main != nullptr, c.mainWindow);
    // An ASSERT, because started[0] is read below and must exist.
    ASSERT_EQ(started.size(), c.startsFrame ? 1u : 0u);
    if (c.startsFrame) {
      // The structural program from the program folder, without an argument.
      EXPECT_EQ(started[0].program, "/opt/ralvik/RalvikFrame");
      EXPECT_TRUE(started[0].args.isEmpty());
    }
    EXPECT_TRUE(localUi.boxes().empty());
    if (main) program.QuitConfirmed = 1;
  }
}

TEST_F(Startup, ClosingTheLauncherOtherwiseQuits) {
  // Neither 0 nor the 1 of an open main window, so the 0 expected below must have been written by
  // start-up.
  P.PerspCrossShown = 7;
  // Closes the window without pressing any of its buttons.
  ui.Modal([](QWidget& w) { w.close(); });
  EXPECT_EQ(RunPlanStartup(P, Services()), nullptr);
  EXPECT_EQ(P.PerspCrossShown, 0);
  EXPECT_TRUE(started.empty());
}

TEST_F(Startup, SecondCopyEndsBeforeAnyWindow) {
  onlyCopy = false;
  EXPECT_EQ(RunPlanStartup(P, Services()), nullptr);
  EXPECT_TRUE(ui.events().isEmpty());
}

TEST_F(Startup, FailedStartOfTheStructuralProgramIsReportedAndEnds) {
  startFails = true;
  Launcher(&FormLogo::Command3_Click);
  // Queued after the launcher's answer because the error box appears second.
  ui.Answer(MsgResult::OK);
  EXPECT_EQ(RunPlanStartup(P, Services()), nullptr);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_EQ(ui.boxes()[0].title, "エラー確認");
  EXPECT_TRUE(ui.boxes()[0].prompt.startsWith("ファイルまたはプログラムが見つかりません。"));
  EXPECT_EQ(started.size(), 1u);
}

// The real start: a stand-in RalvikFrame in the program folder, which notes how many
// arguments it got.
TEST_F(Startup, StructuralProgramStartsFromTheProgramFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString marker = folder.path() + "/started";
  QFile script(folder.path() + "/RalvikFrame");
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\necho $# > '%1'\n").arg(marker).toUtf8());
  // Closed before the start: this flushes the text, and Linux can refuse to run a file still open
  // for writing.
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  StartupServices services = StartupServices::Real();
  // Keeps the result independent of a copy already running on the machine; StartProgram stays the
  // real one.
  services.AcquireSingleInstance = [] { return true; };
  services.ProgramFolder = folder.path() + "/";
  Launcher(&FormLogo::Command3_Click);
  EXPECT_EQ(RunPlanStartup(P, services), nullptr);
  // The script runs as a separate process, so its marker can appear after RunPlanStartup has
  // returned; the wait gives up after 10 seconds.
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(marker) && waited.elapsed() < 10000) QThread::msleep(20);
  // The shell creates the marker before echo writes to it, so the file can exist while still
  // empty.
  QThread::msleep(50);
  QFile result(marker);
  ASSERT_TRUE(result.open(QIODevice::ReadOnly));
  EXPECT_EQ(result.readAll().trimmed(), "0");
}

TEST_F(Startup, MissingStructuralProgramIsReported) {
  QTemporaryDir folder;
  StartupServices services = StartupServices::Real();
  services.AcquireSingleInstance = [] { return true; };
  // The folder is new and empty, so it holds no RalvikFrame to start.
  services.ProgramFolder = folder.path() + "/";
  Launcher(&FormLogo::Command3_Click);
  ui.Answer(MsgResult::OK);
  EXPECT_EQ(RunPlanStartup(P, services), nullptr);
  ASSERT_EQ(ui.boxes().size(), 1u);
  EXPECT_TRUE(ui.boxes()[0].prompt.endsWith("エラーコード =  53"));
}

TEST_F(Startup, IdleMainWindowWithOnlyTheMenusThatNeedNoProject) {
  Launcher(&FormLogo::Command2_Click);
  std::unique_ptr<MDIHForm> main = RunPlanStartup(P, Services());
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->windowTitle(), "Ralvik");
  EXPECT_EQ(P.DrawingMode, kModeIdle);
  EXPECT_EQ(P.ProjectName, "");
  EXPECT_EQ(P.PlanZoom, 1.0f);
  EXPECT_EQ(P.CurrentFloor, 1);
  EXPECT_EQ(P.PitchIndex, 1);
  EXPECT_EQ(P.PerspCrossShown, 1);
  EXPECT_EQ(P.ProgramFolder, "/opt/ralvik/");
  EXPECT_EQ(P.Folders(1), "/opt/ralvik/DATA/");
  EXPECT_EQ(main->Combo1->currentText(), "1/2");
  EXPECT_EQ(main->Label2[5]->text(), "");

  const QAction* usable[] = {main->Fmenu1, main->Fmenu14, main->Hmenu1};
  for (const QAction* item : usable)
    EXPECT_TRUE(shell_test::Usable(item)) << item->text().toStdString();
  const QAction* unusable[] = {
      main->Fmenu2, main->Fmenu20, main->Fmenu21, main->Fmenu22,  main->Fmenu23, main->Fmenu24,
      main->Fmenu3, main->Fmenu4,  main->Fmenu5,  main->Fmenu6,   main->Fmenu7,  main->Fmenu8,
      main->Fmenu9, main->Fmenu15, main->Fmenu11, main->Fmenu111, main->Fmenu12, main->Fmenu13,
      main->Emenu1, main->Emenu2,  main->Emenu3,  main->Vmenu2,   main->Vmenu3,  main->Vmenu4,
      main->Vmenu5, main->Vmenu6,  main->Vmenu7};
  for (const QAction* item : unusable)
    EXPECT_FALSE(shell_test::Usable(item)) << item->text().toStdString();
  EXPECT_TRUE(main->Combo1->isEnabled());
  P.QuitConfirmed = 1;
}

}  // namespace
