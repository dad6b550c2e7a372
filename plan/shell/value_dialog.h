#pragma once
// What the text and dimension dialogs share: a small fixed window without control box that
// closes only through its two buttons, a text box that is filtered key by key, Enter moving
// the focus to the OK button, and the answer written into DialogValue.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace plan {

struct PlanProgram;

class ValueDialog : public QWidget {
  Q_OBJECT
 public:
  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;  // OK
  QPushButton* Command2 = nullptr;  // cancel

  // A typed key, as its character code; the filter sets it to 0 to swallow the key.
  void Text1_KeyPress(int& keyAscii);
  void Command1_Click();
  void Command2_Click();

 protected:
  ValueDialog(PlanProgram& P, QWidget* parent, int widthTwips, int heightTwips);
  // Whether a typed character other than Enter reaches the box.
  virtual bool Accepts(int keyAscii) const = 0;
  // Centres the form horizontally; vertically too unless a top is given (twips).
  void Place(int topTwips = -1);
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  PlanProgram& P;
};

}  // namespace plan
