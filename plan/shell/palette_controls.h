#pragma once
// Small pieces the tool palettes share: their background colours, captions placed in twips,
// the canvas erase with its ClickStep rule, option buttons the program unselects, and the
// focus changes of their number boxes as the palettes' handlers see them (their keys go through
// the value field, common/forms/value_field.h).

#include <QColor>
#include <QString>
#include <Qt>
#include <functional>
#include <vector>

#include "common/forms/value_field.h"

class QEvent;
class QLabel;
class QLineEdit;
class QObject;
class QRadioButton;
class QWidget;

namespace plan {

struct PlanProgram;

// Fills the widget's background (and its buttons' faces) with the colour.
void SetBack(QWidget* w, const QColor& colour);
// The light grey of the palettes and their option buttons.
inline const QColor kPaletteBack(222, 222, 222);

// A caption at (left, top) of width x height twips; captions stand at the top of their label,
// as the forms' labels draw them.
QLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width,
                  int height, Qt::Alignment align = Qt::AlignLeft);

// The canvas's erase of the cross-hair and rubber band; without a canvas only its ClickStep
// rule (0 unless the click pattern keeps its points).
void CanvasCroff(PlanProgram& P);

// Unselects one option button, which leaves its group with none selected.
void UnselectOption(QRadioButton* option);

// What a number box's event means to its handlers.
enum class BoxEvent { None, GotFocus, LostFocus };
// Focus that comes and goes with the whole window (another program, a menu) is not the box's
// own.
BoxEvent ReadBoxEvent(const QEvent* event);

// The GotFocus and LostFocus events of a palette's text boxes, taken from its event filter;
// each handler runs as an event entry point.
struct TextBoxEvents {
  std::function<void(int index)> gotFocus;
  std::function<void(int index)> lostFocus;
};
void FilterTextBoxEvent(PlanProgram& P, QObject* watched, QEvent* event,
                        const std::vector<QLineEdit*>& boxes, const TextBoxEvents& handlers);

}  // namespace plan
