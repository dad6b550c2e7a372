#include "plan/roof/form_yane.h"

#include <QLabel>
#include <QLineEdit>

#include "common/vb_numeric.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormYane::FormYane(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("屋根伏図入力"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu2, &MDIHForm::Fmenu12, &MDIHForm::Fmenu13,
                        &MDIHForm::Vmenu2, &MDIHForm::Vmenu3, &MDIHForm::Vmenu6, &MDIHForm::Vmenu7},
                       &MDIHForm::Fmenu24}) {
  GirderCaption = new QLabel(QStringLiteral("桁高"), this);
  GirderCaption->setGeometry(Px(60), Px(60), Px(495), Px(225));
  for (int i : {0, 3}) {
    Text1[i] = new QLineEdit(this);
    Text1[i]->setGeometry(Px(600), Px(40), Px(735), Px(270));
    Text1[i]->setAlignment(Qt::AlignRight);
    // The girder height of the current floor, as the palette starts.
    Text1[i]->setText(common::Format(program.BuildingSettings(program.CurrentFloor + 1),
                                     QStringLiteral("####0")));
  }
}

}  // namespace plan
