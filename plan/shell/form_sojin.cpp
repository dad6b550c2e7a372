#include "plan/shell/form_sojin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "plan/shell/form_fonts.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"

namespace plan {

FormSojin::FormSojin(PlanProgram& program, QWidget* parent)
    : ValueDialog(program, parent, 2055, 915) {
  setWindowTitle(QStringLiteral("寸法入力"));
  Label1 = new QLabel(QStringLiteral("寸法"), this);
  Label1->setGeometry(Px(120), Px(150), Px(495), Px(230));
  Label1->setFont(FormFont(PGothic(), 11.25));
  Text1->setGeometry(Px(700), Px(80), Px(800), Px(360));
  Text1->setFont(FormFont(PGothic(), 12));
  Text1->setMaxLength(5);
  Label2 = new QLabel(QStringLiteral("mm"), this);
  Label2->setGeometry(Px(1560), Px(180), Px(375), Px(225));
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  Label2->setFont(FormFont(PGothic(), 9.75));
  Command1->setText(QStringLiteral("Ｏ　Ｋ"));
  Command1->setGeometry(Px(120), Px(480), Px(855), Px(375));
  Command2->setText(QStringLiteral("中　止"));
  Command2->setGeometry(Px(1080), Px(480), Px(855), Px(375));
}

void FormSojin::Form_Load() {
  Place();
  Text1->setText(P.DialogValue);
}

}  // namespace plan
