/*
 * Builds the main window, switches its menu items on and off, and decides whether the program may
 * end. The constructor stacks the read-out bar, the MDI area and the message bar, ties the menu
 * items to member handlers, and fills the replaceable hooks with their usual routines. The
 * handlers keep their state in the FrameProgram rather than in the window. A close request runs
 * from closeEvent through UnloadDrawingWindows and Form_Unload, and reaches EndProgram only when
 * nothing refused.
 */
#include "frame/shell/mdi_k_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "common/forms/event_entry.h"
#include "common/forms/form_fonts.h"
#include "common/forms/main_window_bars.h"
#include "common/forms/quit_question.h"
#include "frame/files/structural_files.h"
#include "frame/shell/click_dispatch.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_palette.h"
#include "frame/takeoff/takeoff.h"

namespace frame {

MDIKForm::MDIKForm(FrameProgram& program, QWidget* parent)
    : QMainWindow(parent), P(program), mdi_(new QMdiArea) {
  setFont(common::FormFont(common::PGothic(), 9));
  setWindowTitle(QStringLiteral("Ralvik　構造 ２．０"));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Picture1 = common::BuildReadOutBar(Label2, Label1, Combo1, 1215);
  // Combo1 is null until BuildReadOutBar has filled it in, so the connection has to follow that
  // call.
  common::ConnectEvent(P, Combo1, &QComboBox::currentIndexChanged, this,
                       [this] { Combo1_Click(); });
  Picture2 = common::BuildMessageBar(Label4, Msg);
  layout->addWidget(Picture1);
  layout->addWidget(mdi_, 1);
  layout->addWidget(Picture2);
  setCentralWidget(body);
  mdi_->setBackground(palette().brush(QPalette::Dark));
  BuildMenus();
  // exit only makes the event loop return; FrameStartup then deletes this window while the program
  // it refers to still exists.
  EndProgram = [] { QCoreApplication::exit(0); };
  RunCommand = [this] { ClickDispatch(P); };
  SaveDrawing = [this] { SaveStructuralDrawing(P); };
  TakeoffStartDialog = [this] { ShowTakeoffStart(P); };
}

// The handler pointer is captured by copy, because the lambda runs long after this call has
// returned.
QAction* MDIKForm::Item(QMenu* menu, const char* caption, void (MDIKForm::*handler)()) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  common::ConnectEvent(P, action, &QAction::triggered, this, [this, handler] {
    (this->*handler)();
  });
  return action;
}

// The menu-state methods use the stored item pointers without a null check, so every item they
// list has to be created here.
void MDIKForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  Fmenu = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
  Fmenu1 = Item(Fmenu, "ファイル名設定", &MDIKForm::Fmenu1_Click);
  Fmenu->addSeparator();
  Fmenu3 = Item(Fmenu, "基礎図作成", &MDIKForm::Fmenu3_Click);
  Fmenu4 = Item(Fmenu, "土台伏図作成", &MDIKForm::Fmenu4_Click);
  Fmenu5 = Item(Fmenu, "柱伏図作成", &MDIKForm::Fmenu5_Click);
  Fmenu6 = Item(Fmenu, "小屋伏図作成", &MDIKForm::Fmenu6_Click);
  Fmenu7 = Item(Fmenu, "電気設備図作成", &MDIKForm::Fmenu7_Click);
  Fmenu8 = Item(Fmenu, "給排水設備図作成", &MDIKForm::Fmenu8_Click);
  Fmenu->addSeparator();
  Fmenu12 = Item(Fmenu, "保存して作図終了", &MDIKForm::Fmenu12_Click);
  Fmenu13 = Item(Fmenu, "作図を中止する", &MDIKForm::Fmenu13_Click);
  Fmenu->addSeparator();
  Fmenu21 = Item(Fmenu, "数量自動集計", &MDIKForm::Fmenu21_Click);
  Fmenu->addSeparator();
  Fmenu14 = Item(Fmenu, "Ralvik構造の終了", &MDIKForm::Fmenu14_Click);

  Emenu = bar->addMenu(QStringLiteral("編集(&E)"));
  Emenu1 = Item(Emenu, "数量の確認", &MDIKForm::Emenu1_Click);

  Vmenu = bar->addMenu(QStringLiteral("表示(&V)"));
  Vmenu1 = Item(Vmenu, "平面図表示", &MDIKForm::Vmenu1_Click);
  Vmenu->addSeparator();
  Vmenu2 = Item(Vmenu, "上階柱表示", &MDIKForm::Vmenu2_Click);
  Vmenu3 = Item(Vmenu, "　柱　表　示", &MDIKForm::Vmenu3_Click);
  Vmenu4 = Item(Vmenu, "下階柱表示", &MDIKForm::Vmenu4_Click);
  Vmenu5 = Item(Vmenu, "基礎表示", &MDIKForm::Vmenu5_Click);
  Vmenu6 = Item(Vmenu, "屋根表示", &MDIKForm::Vmenu6_Click);
  Vmenu->addSeparator();
  Vmenu7 = Item(Vmenu, "上階へ移動", &MDIKForm::Vmenu7_Click);
  Vmenu8 = Item(Vmenu, "下階へ移動", &MDIKForm::Vmenu8_Click);

  Smenu = bar->addMenu(QStringLiteral("設定(&S)"));
  Smenu2 = Item(Smenu, "基本ピッチ・基礎サイズ設定", &MDIKForm::Smenu2_Click);
  Smenu3 = Item(Smenu, "材種名登録", &MDIKForm::Smenu3_Click);
  Smenu4 = Item(Smenu, "材種・等級・寸法設定", &MDIKForm::Smenu4_Click);

  Hmenu = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
  Hmenu1 = Item(Hmenu, "操作・機能説明", &MDIKForm::Hmenu1_Click);
}

void MDIKForm::Form_Load() {
  Combo1->setCurrentIndex(1);
  // Set here as well, since currentIndexChanged is not sent when the box already stands at index
  // 1, the "1/2" entry.
  P.PitchIndex = 1;
  Label2[5]->setText(QString());
  P.CurrentFloor = 1;
}

void MDIKForm::Combo1_Click() { P.PitchIndex = static_cast<int16_t>(Combo1->currentIndex()); }

// cancel is only ever set to true here, so the caller must hand it in as false, as closeEvent
// does. With QuitConfirmed other than 0 the question is skipped.
void MDIKForm::Form_Unload(bool& cancel) {
  if (P.QuitConfirmed != 0) return;
  if (!common::AskQuit(P.ui, P.QuitConfirmed, QuitTitle())) cancel = true;
}

// Stops at the first refusal; windows unloaded before it stay closed. The canvas goes last, so a
// palette that refuses leaves it open.
bool UnloadDrawingWindows(FrameProgram& P) {
  // The current drawing's palette goes first, so its question comes before the others. The loop
  // below meets the same palette again and relies on Unload returning true for a form that is no
  // longer loaded.
  if (common::FormRef<StructuralPalette>* palette = PaletteOf(P)) {
    if (!palette->Unload()) return false;
  }
  // Every palette that may still be loaded (the column plan keeps two).
  for (common::FormRef<StructuralPalette>* palette :
       {&P.ForkKiso, &P.ForkDodai, &P.ForkHasir, &P.ForkHasir2, &P.ForkKoya, &P.ForkDenki,
        &P.ForkHaisui}) {
    if (!palette->Unload()) return false;
  }
  return P.ForkSakuz.Unload();
}

void MDIKForm::closeEvent(QCloseEvent* e) {
  // The drawing windows go first, each with its own question; a refusal anywhere, or a
  // failure on the way, keeps the program running.
  bool closes = false;
  common::RunEvent(P, [&] {
    if (!UnloadDrawingWindows(P)) return;
    bool cancel = false;
    Form_Unload(cancel);
    closes = !cancel;
  });
  // A return inside the lambda leaves only the lambda, so the outcome is acted on here. A close
  // event arrives already accepted; without ignore() a refused close would still hide the window.
  if (closes) {
    e->accept();
    EndProgram();
  } else {
    e->ignore();
  }
}

// Only switches items off: save, abort, edit and view items keep the state they had. Fmenu14 is
// included because it ends the program without a question, which would lose an open drawing.
void MDIKForm::ZMset0() {
  for (QAction* item : {Fmenu1, Fmenu3, Fmenu4, Fmenu5, Fmenu6, Fmenu7, Fmenu8, Fmenu21, Fmenu14})
    item->setEnabled(false);
  Msg->setText(QString());
  P.PromptText = QString();
}

// Undoes ZMset0 and also lifts the lock that StartupMenuState puts on the drawing and take-off
// items.
void MDIKForm::ZMset1() {
  for (QAction* item : {Fmenu1, Fmenu3, Fmenu4, Fmenu5, Fmenu6, Fmenu7, Fmenu8, Fmenu21})
    item->setEnabled(true);
  Fmenu12->setEnabled(false);
  Fmenu13->setEnabled(false);
  Fmenu14->setEnabled(true);
  for (QAction* item :
       {Emenu1, Vmenu1, Vmenu2, Vmenu3, Vmenu4, Vmenu5, Vmenu6, Vmenu7, Vmenu8})
    item->setEnabled(false);
  Msg->setText(QString());
  P.PromptText = QString();
}

// Leaves Fmenu1 and Fmenu14 alone, so a project can be chosen or the program ended before the
// drawing items become available.
void MDIKForm::StartupMenuState() {
  for (QAction* item : {Fmenu3, Fmenu4, Fmenu5, Fmenu6, Fmenu7, Fmenu8, Fmenu21, Fmenu12,
                        Fmenu13, Emenu1, Vmenu1, Vmenu2, Vmenu3, Vmenu4, Vmenu5, Vmenu6, Vmenu7,
                        Vmenu8})
    item->setEnabled(false);
}

void MDIKForm::Fmenu1_Click() {
  // With no drawing open the canvas may not exist; there is no cursor to erase then.
  if (frame::ForkSakuz* canvas = P.ForkSakuz.get()) canvas->Croff();
  // Needed even after Croff, which keeps ClickStep for patterns 6 and 7 and is not called at all
  // without a canvas.
  P.ClickStep = 0;
  ShowProjectDialog(P);
}

// Goes past closeEvent, so neither the drawing windows nor this window ask anything or run their
// unload handlers.
void MDIKForm::Fmenu14_Click() { EndProgram(); }

void MDIKForm::Smenu2_Click() { ShowPitchSettings(P); }
void MDIKForm::Smenu3_Click() { ShowSpeciesNames(P); }
void MDIKForm::Smenu4_Click() { ShowMemberSettings(P); }

void MDIKForm::Hmenu1_Click() {
  // The help file is for the platform's help viewer, which this platform does not have; the
  // command does nothing, as it does when the help cannot be shown.
}

}  // namespace frame
