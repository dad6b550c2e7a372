#pragma once
// What every window of the take-off and its settings has in common: no control box (the
// window system's close, Escape and Enter press nothing; only the window's own buttons close
// it), placed over the main window, and fields whose leaving, entering and keys reach the
// window's handlers. Leaving a field means the focus going to another control of the window.

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <functional>

#include "frame/shell/program.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

class TakeoffDialog : public QWidget {
 public:
  TakeoffDialog(FrameProgram& P, const QString& title, int widthTwips, int heightTwips);
  void Close();
  bool Closed() const { return closed_; }
  // Places the window at half the difference of the main window's size and its own.
  void PlaceOverMainWindow();

 protected:
  void closeEvent(class QCloseEvent* e) override;
  void keyPressEvent(class QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A field of the window lost the focus to another control of it, or got it; a key went to
  // a field (return 0 to drop it); a watched label was clicked.
  virtual void FieldLeft(QLineEdit*) {}
  virtual void FieldEntered(QLineEdit*) {}
  virtual int FieldKey(QLineEdit*, int code) { return code; }
  virtual void LabelClicked(QLabel*) {}
  // Watches a field's focus and makes it a value field (common/forms/value_field.h) whose keys
  // go to FieldKey; `chars` limits what the user types (a text the window puts there is shown
  // whole), 0 for no limit.
  void Watch(QLineEdit* field, int chars);
  void WatchClicks(QLabel* label);
  FrameProgram& P;

 private:
  bool closed_ = false;
};

// The colours the windows name: their background, the frames of option fields and of drawing
// or material lists, names, fields being edited and fields at rest.
inline const QColor kDialogBack{222, 222, 222};
inline const QColor kGreenFrame{206, 255, 206};
inline const QColor kBlueFrame{206, 206, 255};
inline const QColor kLightYellow{255, 255, 192};
inline const QColor kYellow{255, 255, 0};
inline const QColor kWhite{255, 255, 255};

// Loads the window and shows it modal.
template <class Form>
void ShowModalForm(FrameProgram& P) {
  Form form(P);
  form.Form_Load();
  P.ui.ShowModal(form);
}

// Layout in twips, as the forms give it.
constexpr int Px(int twips) { return twips / 15; }
void Paint(QWidget* w, const QColor& c, QPalette::ColorRole role = QPalette::Window);
QPushButton* DialogButton(QWidget* parent, const char* caption, int left, int top, int width, int height = 495);
QLabel* DialogLabel(QWidget* parent, const QString& text, int left, int top, int width, int height = 255);

// Runs a settings write under the common report; true when it went through (after a failure
// the file is as it was and the window stays open for "再試行" or a second try).
bool RegisterSettings(FrameProgram& P, const std::function<void()>& write);

}  // namespace frame
