#include "plan/shell/mdi_h_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "common/forms/main_window_bars.h"
#include "common/text/text_util.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mode_forms.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"
#include "plan/shell/store_dialogs.h"
#include "plan/store/drawing_store.h"
#include "platform/process.h"

namespace plan {

MDIHForm::MDIHForm(PlanProgram& program, QWidget* parent)
    : QMainWindow(parent), CommonDialog1(program.ui), P(program), mdi_(new QMdiArea) {
  setFont(FormFont(PGothic(), 9));
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildStatusBar();
  BuildPromptLine();
  layout->addWidget(Picture2);
  layout->addWidget(mdi_, 1);
  layout->addWidget(Picture1);
  setCentralWidget(body);
  mdi_->setBackground(palette().brush(QPalette::Dark));
  BuildMenus();

  StartProgram = [](const QString& program, const QStringList& args) {
    platform::StartDetached(program, args);
  };
  EndProgram = [] { QCoreApplication::exit(0); };
  GeneralSettingsDialog = [this] { ShowGeneralSettings(P); };
  SaveDrawing = [this] { return DrawingSave(P); };
}

void MDIHForm::BuildStatusBar() {
  Picture2 = common::BuildReadOutBar(Label2, Label1, Combo1, 1095);
  // Setting the list index from the program counts as a choice too, as it does for a list.
  ConnectEvent(P, Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
}

void MDIHForm::BuildPromptLine() { Picture1 = common::BuildMessageBar(Label4, Msg); }

QAction* MDIHForm::Item(QMenu* menu, const char* caption, void (MDIHForm::*handler)()) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  ConnectEvent(P, action, &QAction::triggered, this, [this, action, handler] {
    // A checked item stays checked when it is chosen: only its palette changes the mark.
    if (action->isCheckable()) action->setChecked(!action->isChecked());
    (this->*handler)();
  });
  return action;
}

void MDIHForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  Fmenu = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
  Fmenu1 = Item(Fmenu, "ファイル名設定", &MDIHForm::Fmenu1_Click);
  Fmenu->addSeparator();
  QMenu* plan = Fmenu->addMenu(QStringLiteral("平面図作成"));
  Fmenu2 = plan->menuAction();
  Fmenu20 = Item(plan, "部屋割付設定", &MDIHForm::Fmenu20_Click);
  Fmenu21 = Item(plan, "図面入力", &MDIHForm::Fmenu21_Click);
  Fmenu22 = Item(plan, "建具設定", &MDIHForm::Fmenu22_Click);
  Fmenu23 = Item(plan, "記号入力", &MDIHForm::Fmenu23_Click);
  Fmenu24 = Item(plan, "屋根伏図入力", &MDIHForm::Fmenu24_Click);
  Fmenu3 = Item(Fmenu, "立面図作成", &MDIHForm::Fmenu3_Click);
  Fmenu4 = Item(Fmenu, "展開図作成", &MDIHForm::Fmenu4_Click);
  Fmenu5 = Item(Fmenu, "外観パース作成", &MDIHForm::Fmenu5_Click);
  Fmenu6 = Item(Fmenu, "鳥瞰図作成", &MDIHForm::Fmenu6_Click);
  Fmenu7 = Item(Fmenu, "内観パース作成", &MDIHForm::Fmenu7_Click);
  Fmenu8 = Item(Fmenu, "敷地図作成", &MDIHForm::Fmenu8_Click);
  Fmenu9 = Item(Fmenu, "配置図作成", &MDIHForm::Fmenu9_Click);
  Fmenu->addSeparator();
  Fmenu15 = Item(Fmenu, "3D-CG作成", &MDIHForm::Fmenu15_Click);
  Fmenu->addSeparator();
  QMenu* detail = Fmenu->addMenu(QStringLiteral("詳細図作成"));
  Fmenu11 = detail->menuAction();
  Fmenu111 = Item(detail, "平面詳細図作成", &MDIHForm::Fmenu111_Click);
  Fmenu->addSeparator();
  Fmenu12 = Item(Fmenu, "保存して作図終了", &MDIHForm::Fmenu12_Click);
  Fmenu13 = Item(Fmenu, "作図を中止する", &MDIHForm::Fmenu13_Click);
  Fmenu->addSeparator();
  Fmenu14 = Item(Fmenu, "Ralvikの終了", &MDIHForm::Fmenu14_Click);

  Emenu = bar->addMenu(QStringLiteral("編集(&E)"));
  Emenu1 = Item(Emenu, "階複写", &MDIHForm::Emenu1_Click);
  Emenu->addSeparator();
  Emenu2 = Item(Emenu, "Ｘ軸（左右）反転", &MDIHForm::Emenu2_Click);
  Emenu3 = Item(Emenu, "Ｙ軸（上下）反転", &MDIHForm::Emenu3_Click);

  Vmenu = bar->addMenu(QStringLiteral("表示(&V)"));
  Vmenu2 = Item(Vmenu, "上階へ移動", &MDIHForm::Vmenu2_Click);
  Vmenu3 = Item(Vmenu, "下階へ移動", &MDIHForm::Vmenu3_Click);
  Vmenu4 = Item(Vmenu, "次面へ移動", &MDIHForm::Vmenu4_Click);
  Vmenu5 = Item(Vmenu, "前面へ移動", &MDIHForm::Vmenu5_Click);
  Vmenu->addSeparator();
  Vmenu6 = Item(Vmenu, "上階表示", &MDIHForm::Vmenu6_Click);
  Vmenu7 = Item(Vmenu, "下階表示", &MDIHForm::Vmenu7_Click);

  Hmenu = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
  Hmenu1 = Item(Hmenu, "操作・機能説明", &MDIHForm::Hmenu1_Click);
}

void MDIHForm::Form_Load() {
  setWindowTitle(QStringLiteral("Ralvik"));
  Combo1->setCurrentIndex(1);
  P.PitchIndex = 1;
  Label2[5]->setText(QString());
  P.CurrentFloor = 1;
}

void MDIHForm::Combo1_Click() { P.PitchIndex = static_cast<int16_t>(Combo1->currentIndex()); }

void MDIHForm::Form_Unload(bool& cancel) {
  if (P.QuitConfirmed != 0) return;
  P.ui.Beep();
  const platform::MsgResult answer =
      P.ui.MsgBox(QStringLiteral("終了してよろしいですか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::Question, 2, QStringLiteral("Ralvik の終了"));
  if (answer != platform::MsgResult::Yes) {
    P.QuitConfirmed = 0;
    cancel = true;
  }
}

void MDIHForm::closeEvent(QCloseEvent* e) {
  // The drawing windows go first, each with its own question; a refusal anywhere, or a
  // failure on the way, keeps the program running.
  bool closes = false;
  RunEvent(P, [&] {
    if (!UnloadDrawingWindows(P)) return;
    bool cancel = false;
    Form_Unload(cancel);
    closes = !cancel;
  });
  if (closes) {
    e->accept();
  } else {
    e->ignore();
  }
}

void MDIHForm::ZMset0() {
  for (QAction* item : {Fmenu1, Fmenu2, Fmenu3, Fmenu4, Fmenu5, Fmenu6, Fmenu7, Fmenu8, Fmenu9,
                        Fmenu15, Fmenu14, Fmenu11})
    item->setEnabled(false);
  Msg->setText(QString());
  P.PromptText = "";
}

void MDIHForm::ZMset1() {
  for (QAction* item :
       {Fmenu1, Fmenu2, Fmenu3, Fmenu4, Fmenu5, Fmenu6, Fmenu7, Fmenu8, Fmenu9, Fmenu15})
    item->setEnabled(true);
  Fmenu12->setEnabled(false);
  Fmenu13->setEnabled(false);
  Fmenu14->setEnabled(true);
  for (QAction* item : {Emenu1, Emenu2, Emenu3, Vmenu2, Vmenu3, Vmenu4, Vmenu5, Vmenu6, Vmenu7})
    item->setEnabled(false);
  Fmenu11->setEnabled(true);
  Msg->setText(QString());
  P.PromptText = "";
}

void MDIHForm::StartupMenuState() {
  SetDrawingMenusEnabled(false);
  for (QAction* item :
       {Fmenu12, Fmenu13, Emenu1, Emenu2, Emenu3, Vmenu2, Vmenu3, Vmenu4, Vmenu5, Vmenu6, Vmenu7})
    item->setEnabled(false);
}

void MDIHForm::SetDrawingMenusEnabled(bool enabled) {
  for (QAction* item :
       {Fmenu2, Fmenu3, Fmenu4, Fmenu5, Fmenu6, Fmenu7, Fmenu8, Fmenu9, Fmenu15, Fmenu11})
    item->setEnabled(enabled);
}

void MDIHForm::SetMenuChecked(QAction* item, bool checked) {
  // Only a checked item is checkable, so that choosing an unchecked one never marks it.
  item->setCheckable(checked);
  item->setChecked(checked);
}

void MDIHForm::Fmenu1_Click() {
  // The canvas is created hidden if it does not exist yet; its load clears QuitConfirmed.
  P.FormSakuz().Croff();
  P.ClickStep = 0;
  ShowProjectDialog(P);
}

void MDIHForm::Fmenu14_Click() { EndProgram(); }

void MDIHForm::Fmenu15_Click() {
  if (P.DrawingMode != kModeIdle || P.Folders(1).isEmpty() || P.ProjectName.isEmpty()) return;
  // The project's path without extension is the one argument; the name's padding blanks,
  // which a command line would have dropped, are not part of it.
  const QString project = P.Folders(1) + common::TrimAtNul(P.ProjectName);
  try {
    StartProgram(P.ProgramFolder + QStringLiteral("RalvikSolid"), QStringList{project});
  } catch (...) {
    // A missing or failing 3D program ends the command silently.
  }
}

void MDIHForm::Hmenu1_Click() {
  // The help file is for the platform's help viewer, which this platform does not have; the
  // command does nothing, as it does when the help cannot be shown.
}

}  // namespace plan
