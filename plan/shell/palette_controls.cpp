#include "plan/shell/palette_controls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include "common/tool_state.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kBackspace = 8;

bool IsWindowFocusChange(const QFocusEvent* e) {
  return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

}  // namespace

void SetBack(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width,
                  int height, Qt::Alignment align) {
  auto* l = new QLabel(caption, parent);
  l->setGeometry(Px(left), Px(top), Px(width), Px(height));
  l->setAlignment(align | Qt::AlignTop);
  return l;
}

void CanvasCroff(PlanProgram& P) {
  if (P.FormSakuz.Loaded()) {
    P.FormSakuz().Croff();
  } else if (P.ToolPhase < common::kPolygon || P.ToolPhase > common::kKeptChain) {
    P.ClickStep = 0;
  }
}

void UnselectOption(QRadioButton* o) {
  if (!o->isChecked()) return;
  // An exclusive button cannot be unselected on its own.
  o->setAutoExclusive(false);
  o->setChecked(false);
  o->setAutoExclusive(true);
}

BoxEvent ReadBoxEvent(const QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      if (IsWindowFocusChange(static_cast<const QFocusEvent*>(event))) return {};
      return {BoxEvent::Kind::GotFocus};
    case QEvent::FocusOut:
      if (IsWindowFocusChange(static_cast<const QFocusEvent*>(event))) return {};
      return {BoxEvent::Kind::LostFocus};
    case QEvent::KeyPress: {
      // A Ctrl+letter types its control character (Ctrl+V is 22), so pasting, cutting and
      // undoing by keyboard reach the handler like any other key.
      auto* key = static_cast<const QKeyEvent*>(event);
      const QString text = key->text();
      const Qt::KeyboardModifiers mods = key->modifiers();
      const bool controlLetter = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) &&
                                 key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
      const int code = key->key() == Qt::Key_Backspace ? kBackspace
                       : controlLetter                  ? key->key() - Qt::Key_A + 1
                       : text.size() == 1 && text[0].isPrint() ? text[0].unicode()
                                                                : -1;
      if (code < 0) return {};
      return {BoxEvent::Kind::KeyPress, code};
    }
    default: return {};
  }
}

}  // namespace plan
