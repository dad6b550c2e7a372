#pragma once
// What a palette shows the registered-symbol and pattern pickers that it opens: the label that
// holds its choice, the label of the rotation (symbol picker only), and the selection of the
// option that arms its placing tool. A picker tells its caller by DrawingMode (and, for the
// fittings, by CurrentTool) and reaches it only through this.

#include <QLabel>
#include <functional>

namespace plan {

struct PickerCaller {
  QLabel* nameLabel = nullptr;
  QLabel* rotationLabel = nullptr;
  // Selects the palette's option as the user would, which runs its click handler.
  std::function<void()> selectOption;
};

}  // namespace plan
