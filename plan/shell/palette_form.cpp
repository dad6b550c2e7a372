#include "plan/shell/palette_form.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/tool_state.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace plan {

PaletteForm::PaletteForm(PlanProgram& program, QWidget* parent, const QString& caption,
                         int widthTwips, PaletteMenus menus)
    : QWidget(parent), P(program), menus_(std::move(menus)) {
  setWindowTitle(caption);
  setFixedWidth(Px(widthTwips));
  setAutoFillBackground(true);
}

void PaletteForm::Form_Load() {
  P.QuitConfirmed = 0;
  MDIHForm& main = P.MDIHForm();
  main.ZMset0();
  for (MenuItem item : menus_.enables) (main.*item)->setEnabled(true);
  if (menus_.checks) main.SetMenuChecked(main.*menus_.checks, true);
}

void PaletteForm::Form_Unload(bool& cancel) {
  if (P.QuitConfirmed != 1 && !AskQuitDrawing(P)) {
    cancel = true;
    return;
  }
  if (MDIHForm* main = P.MDIHForm.get()) {
    if (menus_.checks) main->SetMenuChecked(main->*menus_.checks, false);
    main->ZMset1();
  }
}

// A palette lives in a frameless MDI sub-window; hiding or closing the palette itself must
// take that frame along, or an empty frame would stay in the main window.
void PaletteForm::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()); frame && isHidden()) {
    frame->hide();
  }
}

void PaletteForm::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->show();
}

// A palette ends with its drawing, through the menus; the window system cannot close it on
// its own, which would leave the drawing mode running without its tools.
void PaletteForm::closeEvent(QCloseEvent* e) { e->ignore(); }

bool AskQuitDrawing(PlanProgram& P) {
  P.ui.Beep();
  const platform::MsgResult answer =
      P.ui.MsgBox(QStringLiteral("終了してよろしいですか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::Question, 2, QStringLiteral("Ralvik の終了"));
  P.QuitConfirmed = answer == platform::MsgResult::Yes ? 1 : 0;
  return P.QuitConfirmed == 1;
}

void ShowPalette(PlanProgram& P, QWidget& palette) {
  MDIHForm* main = P.MDIHForm.get();
  QMdiArea* area = main ? main->mdiArea() : nullptr;
  QWidget* target = &palette;
  if (area) {
    auto* frame = qobject_cast<QMdiSubWindow*>(palette.parentWidget());
    if (!frame) {
      frame = area->addSubWindow(&palette, Qt::FramelessWindowHint);
      QObject::connect(&palette, &QObject::destroyed, frame, &QObject::deleteLater);
    }
    target = frame;
    // The main window opens maximised, where its Top and Left are -60 twips: the palette
    // sits in the top left corner of the MDI area.
    const int height =
        std::min(main->frameGeometry().height() - Px(1470), area->viewport()->height());
    frame->setGeometry(0, 0, palette.width(), std::max(height, Px(1470)));
  }
  target->show();
  palette.show();
  target->raise();
}

int TypedKeyAscii(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers();
  const bool controlLetter = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) &&
                             key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
  if (key.key() == Qt::Key_Backspace) return 8;
  if (controlLetter) return key.key() - Qt::Key_A + 1;
  const QString text = key.text();
  return text.size() == 1 && text[0].isPrint() ? text[0].unicode() : -1;
}

bool IsWindowFocusChange(const QFocusEvent& e) {
  return e.reason() == Qt::ActiveWindowFocusReason || e.reason() == Qt::PopupFocusReason;
}

void SetBackColour(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void UnselectOption(QRadioButton* option) {
  if (!option->isChecked()) return;
  // An exclusive button cannot be unselected on its own.
  option->setAutoExclusive(false);
  option->setChecked(false);
  option->setAutoExclusive(true);
}

void EraseToolCursor(PlanProgram& P) {
  if (P.FormSakuz.Loaded()) {
    P.FormSakuz().Croff();
  } else if (P.ToolPhase < common::kPolygon || P.ToolPhase > common::kKeptChain) {
    P.ClickStep = 0;
  }
}

bool FilterTextBoxEvent(PlanProgram& P, QObject* watched, QEvent* event,
                        const std::vector<QLineEdit*>& boxes, const TextBoxEvents& handlers) {
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    if (watched != boxes[static_cast<size_t>(i)]) continue;
    switch (event->type()) {
      case QEvent::FocusIn:
        if (!IsWindowFocusChange(*static_cast<QFocusEvent*>(event)))
          RunEvent(P, [&handlers, i] { handlers.gotFocus(i); });
        return false;
      case QEvent::FocusOut:
        if (!IsWindowFocusChange(*static_cast<QFocusEvent*>(event)))
          RunEvent(P, [&handlers, i] { handlers.lostFocus(i); });
        return false;
      case QEvent::KeyPress: {
        int code = TypedKeyAscii(*static_cast<QKeyEvent*>(event));
        if (code < 0) return false;
        RunEvent(P, [&handlers, i, &code] { handlers.keyPress(i, code); });
        return code == 0;
      }
      default:
        return false;
    }
  }
  return false;
}

}  // namespace plan
