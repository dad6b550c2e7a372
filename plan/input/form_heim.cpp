#include "plan/input/form_heim.h"

#include <QRadioButton>

#include "plan/shell/event_entry.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

FormHeim::FormHeim(PlanProgram& program, QWidget* parent)
    : PaletteForm(
          program, parent, QStringLiteral("平面図作成"), 1590,
          PaletteMenus{{&MDIHForm::Fmenu2, &MDIHForm::Fmenu12, &MDIHForm::Fmenu13,
                        &MDIHForm::Emenu1, &MDIHForm::Emenu2, &MDIHForm::Emenu3, &MDIHForm::Vmenu2,
                        &MDIHForm::Vmenu3, &MDIHForm::Vmenu6, &MDIHForm::Vmenu7},
                       &MDIHForm::Fmenu21}) {
  Option1[0] = new QRadioButton(QStringLiteral("下書線"), this);
  Option1[0]->setGeometry(0, 0, Px(960), Px(330));
  Option1[0]->setChecked(true);
  ConnectEvent(P, Option1[0], &QRadioButton::clicked, this, [this] { Option1_Click(0); });
}

void FormHeim::Option1_Click(int index) {
  // The draft tool with its first shape, the rectangle: two diagonal points.
  if (index == 0) {
    P.CurrentTool = 0;
    P.ToolPhase = common::kTwoPointRectangle;
  }
}

}  // namespace plan
