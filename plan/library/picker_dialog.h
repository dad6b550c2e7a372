#pragma once
// What the two pickers share: a fixed dialog without control box in the middle of the screen
// that closes only through its buttons, and the closing that selects the caller's option when
// the caller's label holds a choice (which arms the caller's tool).

#include <QWidget>
#include <memory>
#include <optional>

#include "plan/shell/picker_caller.h"

class QLineEdit;

namespace plan {

struct PlanProgram;

class PickerDialog : public QWidget {
  Q_OBJECT
 public:
  QLineEdit* Text1 = nullptr;  // the current choice, as listed; editable

  // The palette that opened the picker, told anew by DrawingMode at every call; none in a mode
  // without one.
  virtual std::optional<PickerCaller> Caller() = 0;

  // Cancel: closes without writing.
  void Command2_Click();
  // Closing: selects the caller's option when its label is not empty.
  void Form_Unload();
  // Puts the caller's label into Text1 and shows the dialog modal.
  void ShowModal();

 protected:
  PickerDialog(PlanProgram& P, QWidget* parent, const QString& caption, int widthTwips,
               int heightTwips);
  void CentreOnScreen();
  // A list entry: the number in two digits, then the name.
  static QString ListItem(int n, const QString& name);
  // Hides the dialog and unloads it.
  void Close();
  void closeEvent(QCloseEvent* e) override;

  PlanProgram& P;
};

// Loads a picker, puts its caller's label into Text1 and shows it modal.
template <class Form>
void ShowPicker(PlanProgram& P, QWidget* parent) {
  auto form = std::make_unique<Form>(P, parent);
  form->Form_Load();
  form->ShowModal();
}

}  // namespace plan
