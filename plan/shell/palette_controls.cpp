/*
 * Holds the helpers the palettes use to colour and label their widgets, reset a pending click and
 * route focus changes. A palette's event filter passes each event to FilterTextBoxEvent, which
 * finds the box, has ReadBoxEvent classify the event and runs the matching handler through
 * RunEvent.
 */
#include "plan/shell/palette_controls.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>

#include "common/vb/tool_state.h"
#include "plan/shell/event_entry.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/key_ascii.h"
#include "plan/shell/palette_form.h"
#include "plan/shell/program.h"

namespace plan {


void SetBack(QWidget* w, const QColor& colour) {
  // Works on a copy of the widget's palette, so its other colours survive.
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  // Option buttons and check boxes paint their background with the button colour.
  pal.setColor(QPalette::Button, colour);
  w->setPalette(pal);
  // Qt leaves a plain child widget's background unfilled unless this is set.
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
  // Loaded is tested first so that an erase does not create a canvas. Without one, ClickStep
  // survives only in phases kPolygon to kKeptChain, both included.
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
  // Restored at once so that the next choice clears the others again.
  o->setAutoExclusive(true);
}

BoxEvent ReadBoxEvent(const QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      if (IsWindowFocusChange(*static_cast<const QFocusEvent*>(event))) return BoxEvent::None;
      return BoxEvent::GotFocus;
    case QEvent::FocusOut:
      if (IsWindowFocusChange(*static_cast<const QFocusEvent*>(event))) return BoxEvent::None;
      return BoxEvent::LostFocus;
    default: return BoxEvent::None;
  }
}

// Handlers get the box's position in boxes, so that order must match the caller's indexes. Both
// handlers must be set, as calling an empty std::function throws. Nothing is returned: the caller
// decides whether the event goes on.
void FilterTextBoxEvent(PlanProgram& P, QObject* watched, QEvent* event,
                        const std::vector<QLineEdit*>& boxes, const TextBoxEvents& handlers) {
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    if (watched != boxes[static_cast<size_t>(i)]) continue;
    switch (ReadBoxEvent(event)) {
      case BoxEvent::GotFocus: RunEvent(P, [&handlers, i] { handlers.gotFocus(i); }); break;
      case BoxEvent::LostFocus: RunEvent(P, [&handlers, i] { handlers.lostFocus(i); }); break;
      case BoxEvent::None: break;
    }
    return;
  }
}

}  // namespace plan
