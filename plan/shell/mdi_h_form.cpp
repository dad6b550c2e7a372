#include "plan/shell/mdi_h_form.h"

#include <QMdiArea>

#include "plan/shell/program.h"

namespace plan {

MDIHForm::MDIHForm(PlanProgram& program, QWidget* parent)
    : QMainWindow(parent), P(program), mdi_(new QMdiArea(this)) {
  setCentralWidget(mdi_);
  Form_Load();
}

void MDIHForm::Form_Load() {
  setWindowTitle(QStringLiteral("RalvikPlan"));
  resize(1024, 768);
  P.CurrentFloor = 1;
  P.PitchIndex = 1;
}

}  // namespace plan
