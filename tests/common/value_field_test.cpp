// The value field every value box of both programs is: the value selected whole when the box
// gets the focus, typed keys through the box's KeyPress with a beep for a refusal or a full
// box, the editing keys the box's own, and pasted text filtered like typed text.
#include "common/forms/value_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "platform/scripted_ui.h"

using common::ValueField;

namespace {

void Key(QWidget* w, int key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QCoreApplication::sendEvent(w, &release);
}

void Type(QWidget* w, const QString& text) {
  for (QChar c : text) {
    const int key = c.isDigit() ? Qt::Key_0 + c.digitValue()
                    : c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                                   : 0;
    Key(w, key, Qt::NoModifier, QString(c));
  }
}

void Ctrl(QWidget* w, char letter) {
  Key(w, Qt::Key_A + (letter - 'A'), Qt::ControlModifier, QString(QChar(letter - 'A' + 1)));
}

void Click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF local(at);
  const QPointF global(w->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

// Opens the box's context menu and chooses the entry whose caption begins so.
void ChooseFromContextMenu(QLineEdit* box, const QString& entry) {
  bool chosen = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(entry)) {
        action->trigger();
        chosen = true;
      }
    }
    menu->close();
  });
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(box, &menu);
  EXPECT_TRUE(chosen) << entry.toStdString();
}

// A window with two boxes: a digits box of at most five characters, the other taking any
// character but changing lower-case letters to capitals, with a typed limit of four.
class ValueFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(300, 80);
    digits = new QLineEdit(&window);
    digits->setGeometry(10, 10, 120, 24);
    digits->setMaxLength(5);
    other = new QLineEdit(&window);
    other->setGeometry(150, 10, 120, 24);
    digitsField = new ValueField(digits, ui, [this](int& k) {
      ++keyPresses;
      if (!(k >= '0' && k <= '9') && k != common::kKeyBackspace) k = 0;
    });
    otherField = new ValueField(
        other, ui,
        [](int& k) {
          if (k >= 'a' && k <= 'z') k = k - 'a' + 'A';
        },
        4);
    digits->setText("0");
    other->setText("ABCDEF");  // longer than what may be typed: shown whole
  }
  void Show() {
    window.show();
    window.activateWindow();
    QApplication::processEvents();
  }

  platform::ScriptedUi ui;
  QWidget window;
  QLineEdit* digits = nullptr;
  QLineEdit* other = nullptr;
  ValueField* digitsField = nullptr;
  ValueField* otherField = nullptr;
  int keyPresses = 0;
};

TEST_F(ValueFieldTest, TypingReplacesTheStartValue) {
  struct Case {
    const char* start;
    Qt::FocusReason reason;
    const char* typed;
    const char* result;
  };
  const Case cases[] = {
      {"0", Qt::TabFocusReason, "15000", "15000"},
      {"1820", Qt::OtherFocusReason, "1900", "1900"},
      {"1820", Qt::BacktabFocusReason, "7", "7"},
      {"1820", Qt::ShortcutFocusReason, "65", "65"},
  };
  Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    other->setFocus();
    digits->setText(c.start);
    digits->setFocus(c.reason);
    EXPECT_EQ(digits->selectedText(), c.start);
    Type(digits, c.typed);
    EXPECT_EQ(digits->text(), c.result);
  }
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(ValueFieldTest, AClickSelectsWhenReleasedAndADragKeepsItsSelection) {
  Show();
  other->setFocus();
  digits->setText("1820");
  // The window system gives the focus with the press.
  digits->setFocus(Qt::MouseFocusReason);
  Click(digits, QPoint(5, 12));
  EXPECT_EQ(digits->selectedText(), "1820");
  Type(digits, "800");
  EXPECT_EQ(digits->text(), "800");

  // A second click into the box that has the focus places the caret.
  Click(digits, QPoint(5, 12));
  EXPECT_FALSE(digits->hasSelectedText());

  // Pressed, dragged over part of the text, released: that part stays selected.
  other->setFocus();
  digits->setText("12345");
  digits->setFocus(Qt::MouseFocusReason);
  // From the left end to the middle of "12".
  const double digit = digits->fontMetrics().horizontalAdvance(QStringLiteral("1"));
  const QPointF from(3, 12), to(3 + 2.5 * digit, 12);
  QMouseEvent press(QEvent::MouseButtonPress, from, digits->mapToGlobal(from), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(digits, &press);
  QMouseEvent move(QEvent::MouseMove, to, digits->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(digits, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, to, digits->mapToGlobal(to), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(digits, &release);
  EXPECT_TRUE(digits->hasSelectedText());
  EXPECT_NE(digits->selectedText(), "12345");
}

TEST_F(ValueFieldTest, TheFocusOfAWindowShownAnewSelectsComingBackDoesNot) {
  Show();
  // The box a window shows with gets the focus with its window: selected.
  digits->setText("910");
  window.hide();
  window.show();
  QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(digits, &in);
  EXPECT_EQ(digits->selectedText(), "910");

  // Back from another window, the caret stays where it was.
  digits->setCursorPosition(1);
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(digits, &out);
  QCoreApplication::sendEvent(digits, &in);
  EXPECT_FALSE(digits->hasSelectedText());
  EXPECT_EQ(digits->cursorPosition(), 1);
}

TEST_F(ValueFieldTest, RefusedAndSurplusCharactersBeepOnce) {
  Show();
  digits->setFocus(Qt::TabFocusReason);
  struct Case {
    const char* typed;
    const char* result;
    int beeps;
  };
  // Each case types into the box as the case before left it.
  const Case cases[] = {
      {"12", "12", 0},      // the start value replaced
      {"a", "12", 1},       // a letter refused
      {"-.", "12", 2},      // signs refused, one beep each
      {"345", "12345", 0},  // up to the length
      {"6", "12345", 1},    // a sixth digit: no room
      {"x", "12345", 1},    // refused before it is measured: still one beep
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const int before = ui.beeps();
    Type(digits, c.typed);
    EXPECT_EQ(digits->text(), c.result);
    EXPECT_EQ(ui.beeps() - before, c.beeps);
  }
  // A full box takes a digit in place of a selection.
  digits->setSelection(4, 1);
  Type(digits, "9");
  EXPECT_EQ(digits->text(), "12349");
  // Backspace, Enter, Tab and the moving keys make no sound.
  const int before = ui.beeps();
  Key(digits, Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_EQ(digits->text(), "1234");
  Key(digits, Qt::Key_Home, Qt::NoModifier, QString());
  Key(digits, Qt::Key_Delete, Qt::NoModifier, QString());
  EXPECT_EQ(digits->text(), "234");
  Key(digits, Qt::Key_End, Qt::NoModifier, QString());
  Key(digits, Qt::Key_Left, Qt::NoModifier, QString());
  Type(digits, "0");
  EXPECT_EQ(digits->text(), "2304");
  EXPECT_EQ(ui.beeps(), before);
}

TEST_F(ValueFieldTest, EditingKeysAreTheBoxsOwn) {
  Show();
  digits->setText("1820");
  digits->setFocus(Qt::OtherFocusReason);
  digits->setCursorPosition(2);
  const int presses = keyPresses;
  Ctrl(digits, 'A');
  EXPECT_EQ(digits->selectedText(), "1820");
  Ctrl(digits, 'C');
  EXPECT_EQ(QApplication::clipboard()->text(), "1820");
  EXPECT_EQ(keyPresses, presses);  // KeyPress saw none of them
  Type(digits, "7");
  EXPECT_EQ(digits->text(), "7");

  digits->selectAll();
  Ctrl(digits, 'X');
  EXPECT_EQ(digits->text(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), "7");
  Ctrl(digits, 'V');
  EXPECT_EQ(digits->text(), "7");
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(ValueFieldTest, PastedTextGoesThroughKeyPress) {
  Show();
  struct Case {
    bool digitsBox;
    const char* start;
    int selectFrom, selectLength;  // -1: the caret at the end
    const char* clipboard;
    const char* result;
    int beeps;
  };
  const Case cases[] = {
      {true, "0", 0, 1, "15000", "15000", 0},
      {true, "0", 0, 1, "15 000\n", "15000", 1},  // the blank refused, the line end ignored
      {true, "12", -1, 0, "3456", "12345", 1},    // no room for the 6
      {true, "12345", -1, 0, "abc", "12345", 1},  // nothing fits: the box as it was
      {true, "12345", 1, 3, "9", "195", 0},       // in place of the selection
      {false, "", -1, 0, "ab1x", "AB1X", 0},      // changed as typed keys are
      {false, "", -1, 0, "abcdef", "ABCD", 1},    // up to the typed limit
      {false, "ABCDEF", 0, 6, "xy", "XY", 0},     // a longer text the program put there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clipboard) + " into " + c.start);
    QLineEdit* box = c.digitsBox ? digits : other;
    box->setText(c.start);
    box->setFocus(Qt::OtherFocusReason);
    if (c.selectFrom < 0) box->end(false);
    else box->setSelection(c.selectFrom, c.selectLength);
    QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    const int before = ui.beeps();
    Key(box, Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(box->text(), c.result);
    EXPECT_EQ(ui.beeps() - before, c.beeps);
    // The box's own paste (its context menu's) and Shift+Insert go the same way.
    box->setText(c.start);
    if (c.selectFrom < 0) box->end(false);
    else box->setSelection(c.selectFrom, c.selectLength);
    Key(box, Qt::Key_Insert, Qt::ShiftModifier, QString());
    EXPECT_EQ(box->text(), c.result);
    box->setText(c.start);
    if (c.selectFrom < 0) box->end(false);
    else box->setSelection(c.selectFrom, c.selectLength);
    ChooseFromContextMenu(box, QStringLiteral("&Paste"));
    EXPECT_EQ(box->text(), c.result);
  }
}

TEST_F(ValueFieldTest, TextFromAnInputMethodGoesThroughKeyPress) {
  Show();
  digits->setText("0");
  digits->setFocus(Qt::TabFocusReason);
  digits->end(false);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("1a2"));
  QCoreApplication::sendEvent(digits, &commit);
  EXPECT_EQ(digits->text(), "012");
  EXPECT_EQ(ui.beeps(), 1);
  // What the program puts there stands as it is.
  digits->setText("x9");
  EXPECT_EQ(digits->text(), "x9");
}

}  // namespace
