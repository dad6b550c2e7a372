/*
 * Shows the floor buttons of the copy dialog and leaves the answer in DialogValue, which
 * AskTargetFloor clears beforehand and reads once the dialog is done. Form_Load has to run before
 * each showing, as it matches the buttons to the current floor.
 */
#include "plan/input/form_kai.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "plan/shell/event_entry.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"

namespace plan {

FormKai::FormKai(PlanProgram& program, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      P(program) {
  setWindowTitle(QStringLiteral("複写する階選択"));
  setFixedSize(Px(3825), Px(765));
  Label1 = new QLabel(QStringLiteral("現在の階を複写する階を選んで下さい。"), this);
  Label1->setGeometry(Px(120), Px(120), Px(3495), Px(255));
  Label1->setFont(FormFont(PGothic(), 9.75));
  static const char* const kFloors[5] = {"１階", "２階", "３階", "４階", "５階"};
  for (int k = 0; k < 5; ++k) {
    Command1[k] = new QPushButton(QString::fromUtf8(kFloors[k]), this);
    // Button k stands for floor k + 1, the offset that Form_Load and Command1_Click rely on.
    Command1[k]->setGeometry(Px(120 + 600 * k), Px(360), Px(615), Px(375));
    ConnectEvent(P, Command1[k], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
  }
  Command2 = new QPushButton(QStringLiteral("中止"), this);
  Command2->setGeometry(Px(3120), Px(360), Px(615), Px(375));
  ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void FormKai::Form_Load() {
  CentreOnScreen(*this);
  // In a house of three floors with floor 2 current, only buttons 1 and 3 are enabled.
  for (int f = 1; f <= 5; ++f)
    Command1[f - 1]->setEnabled(f != P.CurrentFloor && f <= P.BuildingSettings(9));
}

void FormKai::Command1_Click(int index) {
  // The answer is stored before hiding, so it is in place when the caller reads it.
  P.DialogValue = QString::number(index + 1).right(1);
  hide();
}

void FormKai::Command2_Click() {
  P.DialogValue = QString();
  hide();
}

// Closed by the window system: no floor chosen.
void FormKai::closeEvent(QCloseEvent* e) {
  P.DialogValue = QString();
  e->accept();
}

}  // namespace plan
