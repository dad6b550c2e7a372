#include "plan/shell/form_mojin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "plan/shell/form_fonts.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"

namespace plan {

FormMojin::FormMojin(PlanProgram& program, QWidget* parent)
    : ValueDialog(program, parent, 2745, 1425) {
  setWindowTitle(QStringLiteral("文字入力"));
  Label1 = new QLabel(QStringLiteral("文字を入力して下さい。"), this);
  Label1->setGeometry(Px(240), Px(120), Px(2415), Px(255));
  Text1->setGeometry(Px(120), Px(480), Px(2535), Px(375));
  Text1->setFont(FormFont(PGothic(), 12));
  Command1->setText(QStringLiteral("Ｏ　　Ｋ"));
  Command1->setGeometry(Px(240), Px(960), Px(1095), Px(375));
  Command2->setText(QStringLiteral("中　　止"));
  Command2->setGeometry(Px(1560), Px(960), Px(975), Px(375));
}

void FormMojin::Form_Load() {
  Place();
  Text1->setText(P.DialogValue);
}

}  // namespace plan
