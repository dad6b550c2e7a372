#pragma once
// The keyboard and focus events of the forms' text boxes, as their KeyPress, GotFocus and
// LostFocus handlers see them (the keys through common/forms/value_field.h).

#include <QFocusEvent>

#include "common/forms/value_field.h"

namespace plan {

using common::kKeyBackspace;
using common::kKeyEnter;

// Focus that comes and goes with the whole window (another program, a menu) is not the box's
// own: GotFocus and LostFocus do not run for it.
inline bool IsWindowFocusChange(const QFocusEvent& e) {
  return e.reason() == Qt::ActiveWindowFocusReason || e.reason() == Qt::PopupFocusReason;
}

}  // namespace plan
