/*
 * Runs the life of a modal picker: the caller's label fills the text field on showing, and either
 * way of closing ends in Form_Unload. The caller is asked for again at that point, so the label
 * counts as it stands then, and cancelling over an earlier choice still selects the option.
 */
#include "plan/library/picker_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "common/vb/vb_numeric.h"
#include "plan/shell/form_fonts.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"

namespace plan {

PickerDialog::PickerDialog(PlanProgram& program, QWidget* parent, const QString& caption,
                           int widthTwips, int heightTwips)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      P(program) {
  setWindowTitle(caption);
  setFont(FormFont(PGothic(), 9));
  setFixedSize(Px(widthTwips), Px(heightTwips));
  Text1 = new QLineEdit(this);
  Text1->setFont(FormFont(Gothic(), 9));
}

void PickerDialog::ShowModal() {
  if (std::optional<PickerCaller> caller = Caller()) Text1->setText(caller->nameLabel->text());
  P.ui.ShowModal(*this);
}

QString PickerDialog::ListItem(int n, const QString& name) {
  return common::Format(n, QStringLiteral("00")) + name;
}

void PickerDialog::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void PickerDialog::Command2_Click() { Close(); }

void PickerDialog::Close() {
  // Hiding comes first, so the picker is gone before the caller's option is selected.
  // QWidget::close() would not do here, because closeEvent refuses it.
  hide();
  Form_Unload();
}

void PickerDialog::Form_Unload() {
  std::optional<PickerCaller> caller = Caller();
  if (caller && !caller->nameLabel->text().isEmpty()) caller->selectOption();
}

void PickerDialog::closeEvent(QCloseEvent* e) { e->ignore(); }

}  // namespace plan
