#include "plan/shell/mdi_h_form.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

#include "plan/shell/program.h"

namespace plan {

MDIHForm::MDIHForm(PlanProgram& program, QWidget* parent)
    : QMainWindow(parent), P(program), mdi_(new QMdiArea(this)) {
  setCentralWidget(mdi_);
  Msg = new QLabel(this);
  statusBar()->addWidget(Msg, 1);
  for (int i = 1; i <= 4; ++i) Label2[i] = new QLabel(this);
  Combo1 = new QComboBox(this);
  for (const char* pitch : {"1/1", "1/2", "1/4", "1/6", "1/12", "1/24", "ﾌﾘｰ"})
    Combo1->addItem(QString::fromUtf8(pitch));
}

void MDIHForm::Form_Load() {
  setWindowTitle(QStringLiteral("RalvikPlan"));
  resize(1024, 768);
  Combo1->setCurrentIndex(1);
  P.CurrentFloor = 1;
  P.PitchIndex = 1;
}

}  // namespace plan
