#pragma once
// A RalvikPlan as the start-up leaves it: the main window open (offscreen), the program-wide
// words at their start values in a temporary program folder, driven through a strict
// ScriptedUi. Helpers open a drawing mode's windows directly, as the mode's start would.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <string>
#include <vector>
#include <memory>
#include <vector>

#include "plan/shell/form_psz.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/plan_startup.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"
#include "tests/fixtures/authored_houses.h"
#include "tests/support/scripted_ui_fixture.h"

namespace shell_test {

// The file-level menu items that are enabled while no drawing is open.
inline const std::vector<std::string> kZMset1Enabled = {
    "Fmenu1", "Fmenu2", "Fmenu3", "Fmenu4",  "Fmenu5",  "Fmenu6",
    "Fmenu7", "Fmenu8", "Fmenu9", "Fmenu15", "Fmenu11", "Fmenu14"};

// Whether the user can choose the item: enabled, and so is the submenu it sits in.
inline bool Usable(const QAction* item) {
  if (!item->isEnabled()) return false;
  for (QObject* o : item->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(o); menu && !menu->menuAction()->isEnabled()) {
      return false;
    }
  }
  return true;
}

class ShellTest : public ralvik_test::ScriptedUiTest {
 protected:
  static void SetUpTestSuite() { QApplication::setQuitOnLastWindowClosed(false); }

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/DATA"));
    main = plan::OpenMainWindow(P, dir.path() + "/");
    P.PerspCrossShown = 1;
  }

  void TearDown() override {
    // Whatever is still open ends without questions.
    P.QuitConfirmed = 1;
    main.reset();
  }

  plan::MDIHForm& M() { return *main; }

  // The state once a project has been chosen at idle: the drawing menus usable.
  void ChooseProject(const QString& name = QStringLiteral("TEST01")) {
    P.ProjectName = name;
    M().SetDrawingMenusEnabled(true);
  }

  // A house of tests/fixtures/authored_houses.h described and saved in the data folder as the
  // plan program saves it, and its project chosen; floor 1, and the free pitch, so that a click
  // lands where it is made.
  void ChooseSavedHouse(const authored_houses::House& house) {
    QString error;
    ASSERT_TRUE(authored_houses::Describe(P, house, dir.path() + "/", &error)) << error.toStdString();
    ASSERT_TRUE(authored_houses::SaveHouse(P));
    ChooseProject(QString::fromLatin1(house.name));
    P.CurrentFloor = 1;
    P.PitchIndex = 6;
  }

  // Copies the built sample project into the data folder, and the fitting library its
  // registered fittings are drawn with into the program folder, and chooses it; false when the
  // sample has not been built (target ralvik_sample_data).
  bool ChooseSampleProject() {
    const QString sample = QStringLiteral(RALVIK_BUILT_DATA) + "DATA/";
    if (!QFile::exists(sample + "SAMPLE.M1")) return false;
    for (const char* name : {"SAMPLE.M1", "SAMPLE.M2", "SAMPLE.M3", "SAMPLE.M4", "MPLNDAT.IDX"}) {
      EXPECT_TRUE(QFile::copy(sample + name, P.Folders(1) + name)) << name;
      QFile(P.Folders(1) + name)
          .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QString library = P.ProgramFolder + "MUTGDAT.X";
    if (!QFile::exists(library)) {
      EXPECT_TRUE(QFile::copy(QStringLiteral(RALVIK_BUILT_DATA) + "MUTGDAT.X", library));
    }
    ChooseProject(QStringLiteral("SAMPLE"));
    return true;
  }

  // With RALVIK_INPUT_SHOTS set to a folder, writes there as PNG pictures: the plan canvas,
  // its part `detail` enlarged to `detailSize`, the palette enlarged `paletteScale` times and
  // the main window.
  void Shoot(const QString& name, QWidget& palette, int paletteScale, const QRect& detail,
             const QSize& detailSize) {
    const QByteArray folder = qgetenv("RALVIK_INPUT_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    const QString base = QString::fromLocal8Bit(folder) + "/" + name;
    const QImage& canvas = P.FormSakuz().Surface().Image();
    canvas.save(base + "_canvas.png");
    canvas.copy(detail).scaled(detailSize).save(base + "_detail.png");
    const QPixmap shot = palette.grab();
    shot.scaled(shot.size() * paletteScale).save(base + "_palette.png");
    M().grab().save(base + "_main.png");
  }

  // Every menu item whose state a palette or the menu switches set.
  std::vector<std::pair<const char*, QAction*>> Items() {
    plan::MDIHForm& m = M();
    return {{"Fmenu1", m.Fmenu1},   {"Fmenu2", m.Fmenu2},   {"Fmenu3", m.Fmenu3},
            {"Fmenu4", m.Fmenu4},   {"Fmenu5", m.Fmenu5},   {"Fmenu6", m.Fmenu6},
            {"Fmenu7", m.Fmenu7},   {"Fmenu8", m.Fmenu8},   {"Fmenu9", m.Fmenu9},
            {"Fmenu15", m.Fmenu15}, {"Fmenu11", m.Fmenu11}, {"Fmenu12", m.Fmenu12},
            {"Fmenu13", m.Fmenu13}, {"Fmenu14", m.Fmenu14}, {"Emenu1", m.Emenu1},
            {"Emenu2", m.Emenu2},   {"Emenu3", m.Emenu3},   {"Vmenu2", m.Vmenu2},
            {"Vmenu3", m.Vmenu3},   {"Vmenu4", m.Vmenu4},   {"Vmenu5", m.Vmenu5},
            {"Vmenu6", m.Vmenu6},   {"Vmenu7", m.Vmenu7}};
  }

  // The names of the enabled items among Items().
  std::vector<std::string> EnabledItems() {
    std::vector<std::string> names;
    for (const auto& [name, item] : Items())
      if (item->isEnabled()) names.emplace_back(name);
    return names;
  }

  std::vector<std::string> CheckedItems() {
    plan::MDIHForm& m = M();
    std::vector<std::string> names;
    const std::pair<const char*, QAction*> plan[] = {{"Fmenu20", m.Fmenu20},
                                                     {"Fmenu21", m.Fmenu21},
                                                     {"Fmenu22", m.Fmenu22},
                                                     {"Fmenu23", m.Fmenu23},
                                                     {"Fmenu24", m.Fmenu24}};
    for (const auto& [name, item] : plan)
      if (item->isChecked()) names.emplace_back(name);
    return names;
  }

  QString Status() { return M().Label2[5]->text(); }

  QTemporaryDir dir;
  plan::PlanProgram P{ui};
  std::unique_ptr<plan::MDIHForm> main;
};

}  // namespace shell_test
