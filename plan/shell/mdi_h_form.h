#pragma once
// The main window of RalvikPlan: an MDI parent holding the palettes and canvases, with the
// menu bar, the status bar at the top (project, module, X/Y/T read-out, floor label, pitch box)
// and the prompt line at the bottom. Its menus start the drawing modes, save or abandon the
// drawing, move between floors and faces, and start the project dialog, the external 3D
// program and the help.

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>

#include "platform/common_dialog.h"

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;

namespace plan {

struct PlanProgram;

class MDIHForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIHForm(PlanProgram& P, QWidget* parent = nullptr);
  QMdiArea* mdiArea() const { return mdi_; }

  // The save and printer dialogs, their settings kept between uses.
  platform::CommonDialog CommonDialog1;

  // ---- events ----
  void Form_Load();
  // The close question of the main window itself (the drawing windows ask theirs first).
  void Form_Unload(bool& cancel);
  void Combo1_Click();

  // ---- menu states ----
  // A drawing is open: the file-level items off, prompt line cleared.
  void ZMset0();
  // No drawing is open: drawing menus on, closing, edit and view items off, prompt cleared.
  void ZMset1();
  // The menu state right after start-up: only the project dialog, quit, help and the pitch box.
  void StartupMenuState();
  // The drawing menus as one block, as the project dialog and the general settings set them.
  void SetDrawingMenusEnabled(bool enabled);
  // Checks or unchecks a menu item (a plan palette's own item).
  void SetMenuChecked(QAction* item, bool checked);

  // ---- menu commands ----
  void Fmenu1_Click();
  void Fmenu20_Click();
  void Fmenu21_Click();
  void Fmenu22_Click();
  void Fmenu23_Click();
  void Fmenu24_Click();
  void Fmenu3_Click();
  void Fmenu4_Click();
  void Fmenu5_Click();
  void Fmenu6_Click();
  void Fmenu7_Click();
  void Fmenu8_Click();
  void Fmenu9_Click();
  void Fmenu15_Click();
  void Fmenu111_Click();
  void Fmenu12_Click();
  void Fmenu13_Click();
  void Fmenu14_Click();
  void Emenu1_Click();
  void Emenu2_Click();
  void Emenu3_Click();
  void Vmenu2_Click();
  void Vmenu3_Click();
  void Vmenu4_Click();
  void Vmenu5_Click();
  void Vmenu6_Click();
  void Vmenu7_Click();
  void Hmenu1_Click();

  // ---- controls ----
  QWidget* Picture2 = nullptr;  // status bar
  QWidget* Picture1 = nullptr;  // prompt line
  // Status fields: (0) project, (1) module, (2)-(4) X, Y and T in mm, (5) floor or face.
  std::array<QLabel*, 6> Label2{};
  static constexpr int kModuleField = 1;
  // Captions of the status bar: (1) "ﾓｼﾞｭｰﾙ", (2) (4) (6) (8) "mm", (3) "X", (5) "Y",
  // (7) "T", (9) "ﾋﾟｯﾁ".
  std::array<QLabel*, 10> Label1{};
  QLabel* Label4 = nullptr;  // "操作："
  // The prompt line: every mode's prompt routine writes here; the user cannot type into it.
  QLabel* Msg = nullptr;
  // The pitch box: "1/1", "1/2", "1/4", "1/6", "1/12", "1/24", "ﾌﾘｰ".
  QComboBox* Combo1 = nullptr;

  // The menus: the four menu titles and their items. Fmenu2 and Fmenu11 open submenus.
  QMenu* Fmenu = nullptr;
  QMenu* Emenu = nullptr;
  QMenu* Vmenu = nullptr;
  QMenu* Hmenu = nullptr;
  QAction* Fmenu1 = nullptr;
  QAction* Fmenu2 = nullptr;
  QAction* Fmenu20 = nullptr;
  QAction* Fmenu21 = nullptr;
  QAction* Fmenu22 = nullptr;
  QAction* Fmenu23 = nullptr;
  QAction* Fmenu24 = nullptr;
  QAction* Fmenu3 = nullptr;
  QAction* Fmenu4 = nullptr;
  QAction* Fmenu5 = nullptr;
  QAction* Fmenu6 = nullptr;
  QAction* Fmenu7 = nullptr;
  QAction* Fmenu8 = nullptr;
  QAction* Fmenu9 = nullptr;
  QAction* Fmenu15 = nullptr;
  QAction* Fmenu11 = nullptr;
  QAction* Fmenu111 = nullptr;
  QAction* Fmenu12 = nullptr;
  QAction* Fmenu13 = nullptr;
  QAction* Fmenu14 = nullptr;
  QAction* Emenu1 = nullptr;
  QAction* Emenu2 = nullptr;
  QAction* Emenu3 = nullptr;
  QAction* Vmenu2 = nullptr;
  QAction* Vmenu3 = nullptr;
  QAction* Vmenu4 = nullptr;
  QAction* Vmenu5 = nullptr;
  QAction* Vmenu6 = nullptr;
  QAction* Vmenu7 = nullptr;
  QAction* Hmenu1 = nullptr;

  // ---- the world outside the window (tests replace these) ----
  // Starts another program without waiting (the external 3D program).
  std::function<void(const QString& program, const QStringList& args)> StartProgram;
  // Ends the program at once, without any question or unload handler.
  std::function<void()> EndProgram;
  // The general settings dialog, shown modal (it may change Folders(1) and ProjectName).
  std::function<void()> GeneralSettingsDialog;
  // Saves the current drawing as DrawingCode says; false when the save was left after a
  // reported error.
  std::function<bool()> SaveDrawing;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildStatusBar();
  void BuildPromptLine();
  void BuildMenus();
  QAction* Item(QMenu* menu, const char* caption, void (MDIHForm::*handler)());

  PlanProgram& P;
  QMdiArea* mdi_;
};

}  // namespace plan
