#include "plan/shell/form_suin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "plan/shell/form_fonts.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"

namespace plan {

FormSuin::FormSuin(PlanProgram& program, QWidget* parent)
    : ValueDialog(program, parent, 4650, 1020) {
  Label3 = new QLabel(this);
  Label3->setGeometry(Px(120), Px(120), Px(3495), Px(375));
  Label1 = new QLabel(this);
  Label1->setGeometry(Px(240), Px(720), Px(975), Px(225));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label1->setFont(FormFont(PGothic(), 11.25));
  // Wide enough to show the longest value whole, the unit beside it.
  Text1->setGeometry(Px(1320), Px(600), Px(1440), Px(360));
  Text1->setFont(FormFont(PGothic(), 12));
  // A distance is taken as typed: a sign, the figures of a length across the site, a decimal
  // ("-14105.5").
  Text1->setMaxLength(kSuinLength);
  Label2 = new QLabel(this);
  Label2->setGeometry(Px(2880), Px(720), Px(735), Px(225));
  Label2->setFont(FormFont(PGothic(), 9.75));
  Command1->setText(QStringLiteral("Ｏ　Ｋ"));
  Command1->setGeometry(Px(3720), Px(120), Px(855), Px(375));
  Command2->setText(QStringLiteral("中　止"));
  Command2->setGeometry(Px(3720), Px(600), Px(855), Px(375));
}

void FormSuin::Form_Load() {
  Place(500);
  Text1->setText(P.DialogValue);
}

}  // namespace plan
