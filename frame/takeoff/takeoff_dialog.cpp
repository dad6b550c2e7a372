/*
 * Gives the take-off and settings windows their shared behaviour: fixed size, a place over the
 * main window, and one path from fields and labels to the handlers a derived window overrides.
 * Watch and WatchClicks install the window as event filter, and eventFilter passes focus changes
 * and presses on through common::RunEvent. The closed_ flag links the parts: once Close has set
 * it, closeEvent lets the window go and leaving a field calls no handler.
 */
#include "frame/takeoff/takeoff_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/forms/event_entry.h"
#include "common/forms/form_fonts.h"
#include "common/forms/value_field.h"
#include "frame/shell/program.h"

namespace frame {

void Paint(QWidget* w, const QColor& c, QPalette::ColorRole role) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
  // Qt fills a child widget's background from the palette only with this flag on; without it a new
  // Window colour could stay unseen.
  if (role == QPalette::Window) w->setAutoFillBackground(true);
}

QPushButton* DialogButton(QWidget* parent, const char* caption, int left, int top, int width, int height) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setGeometry(Px(left), Px(top), Px(width), Px(height));
  b->setAutoDefault(false);
  return b;
}

QLabel* DialogLabel(QWidget* parent, const QString& text, int left, int top, int width, int height) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(Px(left), Px(top), Px(width), Px(height));
  return l;
}

bool RegisterSettings(FrameProgram& P, const std::function<void()>& write) {
  common::Guard g = P.MakeGuard();
  bool done = false;
  g.run([&] {
    g.io([&] {
      // The flag is set after write() returns, so a write that throws leaves the answer false.
      write();
      done = true;
    });
  });
  return done;
}

TakeoffDialog::TakeoffDialog(FrameProgram& program, const QString& title, int widthTwips, int heightTwips)
    : QWidget(program.MainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::MSWindowsFixedSizeDialogHint),
      P(program) {
  setWindowTitle(title);
  setFixedSize(Px(widthTwips), Px(heightTwips));
  setFont(common::FormFont(common::PGothic(), 9));
  if (P.MainWindow != nullptr) move(P.MainWindow->frameGeometry().center() - rect().center());
}

void TakeoffDialog::PlaceOverMainWindow() {
  if (P.MainWindow == nullptr) return;
  const QRect m = P.MainWindow->frameGeometry();
  // A main window 1000 wide at 200 and a window 400 wide give 200 + 300 = 500 for the left edge.
  move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
}

void TakeoffDialog::Close() {
  // Set before hide(), because hiding can take the focus from a field, and that FocusOut must not
  // run FieldLeft on a closing window.
  closed_ = true;
  hide();
}

void TakeoffDialog::closeEvent(QCloseEvent* e) {
  if (!closed_) e->ignore();
}

void TakeoffDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  QWidget::keyPressEvent(e);
}

void TakeoffDialog::Watch(QLineEdit* field, int chars) {
  field->installEventFilter(this);
  common::WatchValueField(
      P, field, [this, field](int& code) { code = FieldKey(field, code); }, chars);
}

void TakeoffDialog::WatchClicks(QLabel* label) { label->installEventFilter(this); }

bool TakeoffDialog::eventFilter(QObject* watched, QEvent* event) {
  if (auto* label = qobject_cast<QLabel*>(watched)) {
    if (event->type() == QEvent::MouseButtonPress) common::RunEvent(P, [&] { LabelClicked(label); });
    return QWidget::eventFilter(watched, event);
  }
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field == nullptr) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      common::RunEvent(P, [&] { FieldEntered(field); });
      break;
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Switching to another program or opening a popup takes the focus only for a while, so the
      // field does not count as left.
      if (closed_ || !isVisible() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      common::RunEvent(P, [&] { FieldLeft(field); });
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace frame
