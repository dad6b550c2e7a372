#pragma once
// The main window of RalvikFrame: an MDI parent holding the canvas and the palette of the open
// drawing, with the menu bar, the tool bar at the top (project, drawing title, module, X/Y/T
// read-out, pitch box) and the message bar at the bottom. Its menu handlers are the only
// places where a structural drawing is started, saved, abandoned or counted: the drawing-mode
// state machine of the structural program.

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;

namespace frame {

struct FrameProgram;

// The title of every question that ends the program or a drawing.
inline QString QuitTitle() { return QStringLiteral("Ralvik 構造 の終了"); }

class MDIKForm : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIKForm(FrameProgram& P, QWidget* parent = nullptr);
  QMdiArea* mdiArea() const { return mdi_; }

  // ---- events ----
  void Form_Load();
  // The close question of the main window itself (the drawing windows ask theirs first).
  void Form_Unload(bool& cancel);
  void Combo1_Click();

  // ---- menu states ----
  // A drawing is open: the file-level items off, the message line cleared.
  void ZMset0();
  // No drawing is open: drawing menus on, closing, edit and view items off, message cleared.
  void ZMset1();
  // The menu state right after start-up: the drawing, save, abort, take-off, quantity and
  // view items off.
  void StartupMenuState();

  // ---- menu commands ----
  void Fmenu1_Click();
  void Fmenu3_Click();
  void Fmenu4_Click();
  void Fmenu5_Click();
  void Fmenu6_Click();
  void Fmenu7_Click();
  void Fmenu8_Click();
  void Fmenu12_Click();
  void Fmenu13_Click();
  void Fmenu21_Click();
  void Fmenu14_Click();
  void Emenu1_Click();
  void Vmenu1_Click();
  void Vmenu2_Click();
  void Vmenu3_Click();
  void Vmenu4_Click();
  void Vmenu5_Click();
  void Vmenu6_Click();
  void Vmenu7_Click();
  void Vmenu8_Click();
  void Smenu2_Click();
  void Smenu3_Click();
  void Smenu4_Click();
  void Hmenu1_Click();

  // ---- controls ----
  QWidget* Picture1 = nullptr;  // tool bar
  QWidget* Picture2 = nullptr;  // message bar
  // Tool-bar fields: (0) project, (1) module, (2)-(4) X, Y and T in mm, (5) drawing title.
  std::array<QLabel*, 6> Label2{};
  // Captions of the tool bar: (1) "ﾓｼﾞｭｰﾙ", (2) (4) (6) (8) "mm", (3) "X", (5) "Y", (7) "T",
  // (9) "ﾋﾟｯﾁ".
  std::array<QLabel*, 10> Label1{};
  QLabel* Label4 = nullptr;  // "操作："
  // The operation-message line: every drawing's prompt routine writes here.
  QLabel* Msg = nullptr;
  // The pitch box: "1/1", "1/2", "1/4", "1/6", "1/12", "1/24", "ﾌﾘｰ".
  QComboBox* Combo1 = nullptr;

  // The menus and their items, as the menu tree names them.
  QMenu* Fmenu = nullptr;
  QMenu* Emenu = nullptr;
  QMenu* Vmenu = nullptr;
  QMenu* Smenu = nullptr;
  QMenu* Hmenu = nullptr;
  QAction* Fmenu1 = nullptr;   // "ファイル名設定"
  QAction* Fmenu3 = nullptr;   // "基礎図作成"
  QAction* Fmenu4 = nullptr;   // "土台伏図作成"
  QAction* Fmenu5 = nullptr;   // "柱伏図作成"
  QAction* Fmenu6 = nullptr;   // "小屋伏図作成"
  QAction* Fmenu7 = nullptr;   // "電気設備図作成"
  QAction* Fmenu8 = nullptr;   // "給排水設備図作成"
  QAction* Fmenu12 = nullptr;  // "保存して作図終了"
  QAction* Fmenu13 = nullptr;  // "作図を中止する"
  QAction* Fmenu21 = nullptr;  // "数量自動集計"
  QAction* Fmenu14 = nullptr;  // "Ralvik構造の終了"
  QAction* Emenu1 = nullptr;   // "数量の確認"
  QAction* Vmenu1 = nullptr;   // "平面図表示"
  QAction* Vmenu2 = nullptr;   // "上階柱表示"
  QAction* Vmenu3 = nullptr;   // "　柱　表　示"
  QAction* Vmenu4 = nullptr;   // "下階柱表示"
  QAction* Vmenu5 = nullptr;   // "基礎表示"
  QAction* Vmenu6 = nullptr;   // "屋根表示"
  QAction* Vmenu7 = nullptr;   // "上階へ移動"
  QAction* Vmenu8 = nullptr;   // "下階へ移動"
  QAction* Smenu2 = nullptr;   // "基本ピッチ・基礎サイズ設定"
  QAction* Smenu3 = nullptr;   // "材種名登録"
  QAction* Smenu4 = nullptr;   // "材種・等級・寸法設定"
  QAction* Hmenu1 = nullptr;   // "操作・機能説明"

  // ---- the world outside the window (tests replace these) ----
  // Ends the program at once, without any question or unload handler.
  std::function<void()> EndProgram;
  // The command routine of DrawingMode, as the save and quantity menus run it (ClickDispatch).
  std::function<void()> RunCommand;
  // The column plan's save, which the save menu runs itself (SaveStructuralDrawing).
  std::function<void()> SaveDrawing;
  // The take-off start dialog ForkYGsu, modal; its answer is left in DrawingMode.
  std::function<void()> TakeoffStartDialog;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildMenus();
  QAction* Item(QMenu* menu, const char* caption, void (MDIKForm::*handler)());

  FrameProgram& P;
  QMdiArea* mdi_;
};

// Closes the palette of the open drawing and then the canvas, each asking its question unless
// QuitConfirmed is 1; false when one of them refused.
bool UnloadDrawingWindows(FrameProgram& P);

}  // namespace frame
