#pragma once
// RalvikFrame as start-up leaves it, with its main window at a fixed size (1024 x 768 pixels,
// so the canvas is 13590 x 10050 twips on every machine) and the scripted Ui; the program's
// end is counted instead of carried out.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <initializer_list>

#include "common/files/project_index.h"
#include "platform/record_file.h"

#include "frame/shell/fork_sakuz.h"
#include "frame/shell/frame_startup.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "platform/pixel_surface.h"
#include "tests/support/scripted_ui_fixture.h"

namespace frame_test {

// Copies the built files `names` (settings, libraries) into `folder` (ending in "/"), writable,
// in place of what stands there.
inline void CopyBuiltFiles(const QString& folder, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const QString to = folder + name;
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(QStringLiteral(RALVIK_BUILT_DATA) + name, to)) << name;
    QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

// The program, its main window and what the window did to the world outside.
struct FrameWorld {
  explicit FrameWorld(platform::Ui& ui) : P(ui) {
    EXPECT_TRUE(frame::StartFrame(P, QStringLiteral("/opt/ralvik/")));
    main = P.MDIKForm.get();
    main->showNormal();
    main->resize(1024, 768);
    main->EndProgram = [this] { ++ends; };
  }
  ~FrameWorld() {
    // Ends without the questions of a closing window.
    delete P.MDIKForm.get();
  }
  // A project taken in the project dialog: the drawing items on.
  // Its data folder holds an index entry for it, so that the drawing modes can load it.
  void TakeProject(const QString& name = QStringLiteral("TEST01")) {
    // A temporary folder that could not be made (a full disk) has an empty path: the project
    // would then land in the file system's root.
    ASSERT_TRUE(data.isValid());
    P.Folders(1) = data.path() + QStringLiteral("/");
    common::IndexRecordEntries entries;
    entries[0].InUse = "1";
    entries[0].ProjectName = common::ProjectIndexKey(name);
    platform::RecordFile(common::ProjectIndexPath(P.Folders(1))).Write(1, common::EncodeIndexRecord(entries));
    P.ProjectName = name;
    main->ZMset1();
  }
  QString Msg() const { return main->Msg->text(); }
  void SetMsg(const QString& text) { main->Msg->setText(text); }
  QString Label(int i) const { return main->Label2[i]->text(); }

  QTemporaryDir data;
  frame::FrameProgram P;
  frame::MDIKForm* main = nullptr;
  int ends = 0;
};

class FrameTest : public ralvik_test::ScriptedUiTest {
 protected:
  FrameWorld world{ui};
  frame::FrameProgram& P = world.P;
  frame::MDIKForm& main = *world.main;
};

// The main window on a copy of the built sample project in a temporary program folder.
class FrameSampleTest : public FrameTest {
 protected:
  // Copies `files` of the built sample (the first one must exist, else false: the sample was not
  // built) and takes SAMPLE as the chosen project.
  bool ChooseSample(std::initializer_list<const char*> files) {
    const QString sample = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(sample + *files.begin())) return false;
    for (const char* name : files) {
      EXPECT_TRUE(QFile::copy(sample + name, dir.path() + "/" + name)) << name;
      QFile(dir.path() + "/" + name).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    P.ProgramFolder = dir.path() + "/";
    P.Folders(1) = dir.path() + "/";
    P.ProjectName = QStringLiteral("SAMPLE");
    main.ZMset1();
    return true;
  }
  // With RALVIK_FRAME_SHOTS set to a folder, the canvas and the main window as PNG pictures.
  void Shoot(const QString& name) {
    const QByteArray folder = qgetenv("RALVIK_FRAME_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString base = QString::fromLocal8Bit(folder) + "/" + name;
    P.ForkSakuz().Surface().Image().save(base + "_canvas.png");
    main.grab().save(base + "_window.png");
  }
  QTemporaryDir dir;
};

}  // namespace frame_test
