#pragma once
// The small dialogs both programs ask one value with: a fixed window without control box that
// closes only through its two buttons, a value field (common/forms/value_field.h) filtered key
// by key, Enter moving the focus to the OK button, and the answer written into the program's
// DialogValue ("" on cancel).
// The text dialog and the dimension dialog have the same layout in both programs.

#include <QString>
#include <QWidget>

#include "common/forms/event_entry.h"
#include "common/vb/guarded.h"
#include "platform/ui.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace common {

class ValueDialog : public QWidget {
  Q_OBJECT
 public:
  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;  // OK
  QPushButton* Command2 = nullptr;  // cancel

  // A typed key, as its character code; the filter sets it to 0 to swallow the key.
  void Text1_KeyPress(int& keyAscii);
  // OK: the value is the box's text as it stands; cancel: "". Either way the dialog ends.
  void Command1_Click();
  void Command2_Click();

 protected:
  // value: the program's DialogValue; report: its error report for the dialog's events; ui: its
  // Ui, which beeps at a refused key.
  ValueDialog(QString& value, ErrorReporter report, platform::Ui& ui, QWidget* parent,
              int widthTwips, int heightTwips);
  // Whether a typed character other than Enter reaches the box.
  virtual bool Accepts(int keyAscii) const = 0;
  // What the dialog's end does besides hiding it.
  virtual void Form_Unload() {}
  // Centres the form horizontally; vertically too unless a top is given (twips).
  void Place(int topTwips = -1);
  void closeEvent(QCloseEvent* e) override;

  QString& Value;
  EventReporter events_;
};

// The text dialog "文字入力": one line of text, any characters, no length limit.
class TextDialogForm : public ValueDialog {
  Q_OBJECT
 public:
  // Centred on the screen, the box showing the value.
  void Form_Load();
  QLabel* Label1 = nullptr;  // "文字を入力して下さい。"

 protected:
  TextDialogForm(QString& value, ErrorReporter report, platform::Ui& ui, QWidget* parent);
  bool Accepts(int keyAscii) const override { return true; }
};

// The dimension dialog "寸法入力": up to five digits, in mm.
class DimensionDialogForm : public ValueDialog {
  Q_OBJECT
 public:
  // Centred on the screen, the box showing the value.
  void Form_Load();
  QLabel* Label1 = nullptr;  // "寸法"
  QLabel* Label2 = nullptr;  // "mm"

 protected:
  DimensionDialogForm(QString& value, ErrorReporter report, platform::Ui& ui, QWidget* parent);
  // Digits and backspace.
  bool Accepts(int keyAscii) const override {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8;
  }
};

}  // namespace common
