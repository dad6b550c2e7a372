#include "plan/shell/value_dialog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "plan/shell/event_entry.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"

namespace plan {

ValueDialog::ValueDialog(PlanProgram& program, QWidget* parent, int widthTwips, int heightTwips)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      P(program) {
  setFixedSize(Px(widthTwips), Px(heightTwips));
  Text1 = new QLineEdit(this);
  Text1->installEventFilter(this);
  Command1 = new QPushButton(this);
  Command2 = new QPushButton(this);
  // Enter presses the OK button once it has the focus, and only then.
  Command1->setAutoDefault(true);
  Command2->setAutoDefault(true);
  ConnectEvent(P, Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  ConnectEvent(P, Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void ValueDialog::Place(int topTwips) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  const int left = (area.width() - width()) / 2;
  const int top = topTwips >= 0 ? Px(topTwips) : (area.height() - height()) / 2;
  move(area.left() + left, area.top() + top);
}

void ValueDialog::Text1_KeyPress(int& keyAscii) {
  if (keyAscii == 13) {
    Command1->setFocus();
    keyAscii = 0;
    return;
  }
  if (!Accepts(keyAscii)) keyAscii = 0;
}

void ValueDialog::Command1_Click() {
  P.DialogValue = Text1->text();
  hide();
}

void ValueDialog::Command2_Click() {
  P.DialogValue = "";
  hide();
}

// The form closes only through its two buttons.
void ValueDialog::closeEvent(QCloseEvent* e) { e->ignore(); }

bool ValueDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Text1 || event->type() != QEvent::KeyPress) {
    return QWidget::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  int code = 0;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    code = 13;
  } else if (key->key() == Qt::Key_Backspace) {
    code = 8;
  } else if (key->text().size() == 1) {
    code = key->text().at(0).unicode();
  } else if (!key->text().isEmpty()) {
    code = key->text().at(0).unicode();
  } else {
    return false;  // keys without a character (arrows, Delete ...) work as usual
  }
  int filtered = code;
  RunEvent(P, [&] { Text1_KeyPress(filtered); });
  return filtered == 0;
}

}  // namespace plan
