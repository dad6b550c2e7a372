// The text and dimension dialogs of RalvikFrame: the answer exactly as typed, "" on cancel,
// the main window disabled while they show, SillCount as it was afterwards, and the dimension
// dialog's key filter and focus moves.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "frame/shell/text_dialogs.h"
#include "frame_fixture.h"

using namespace frame;

namespace {

void Key(QWidget* w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &release);
}

void Type(QWidget* w, const QString& text) {
  for (QChar c : text) Key(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, c);
}

class FrameTextDialogs : public frame_test::FrameTest {};

TEST_F(FrameTextDialogs, AnswersAsTypedAndTheFlagWordComesBack) {
  struct Case {
    bool text;  // the text dialog, else the dimension dialog
    const char* preset;
    const char* typed;
    bool ok;
    const char* answer;
  };
  const Case cases[] = {
      {true, "", "ＡＢＣ", true, "ＡＢＣ"},  // full-width text unchanged
      {true, "", " a b ", true, " a b "},     // no blanks removed
      {true, "x", "", true, ""},              // OK on an empty box
      {true, "", "note", false, ""},          // cancel
      {false, "", "910", true, "910"},
      {false, " 91", nullptr, true, " 91"},  // a preset comes back as it was
      {false, "", "455", false, ""},
  };
  for (const Case& c : cases) {
    P.SillCount = 57;  // 56 sill elements stored
    P.DialogValue = QString::fromUtf8(c.preset);
    bool disabled = false;
    int16_t flag = -1;
    auto act = [&](common::ValueDialog& f) {
      disabled = !main.isEnabled();
      flag = P.SillCount;
      EXPECT_EQ(f.Text1->text(), QString::fromUtf8(c.preset));
      if (c.typed) f.Text1->setText(QString::fromUtf8(c.typed));
      c.ok ? f.Command1_Click() : f.Command2_Click();
      EXPECT_EQ(P.SillCount, 1);  // the dialog's end sets the done flag
    };
    if (c.text) {
      ui.Modal<ForkMojin>(act);
      AskText(P);
    } else {
      ui.Modal<ForkSojin>(act);
      AskDimension(P);
    }
    EXPECT_EQ(P.DialogValue, QString::fromUtf8(c.answer)) << c.typed;
    EXPECT_TRUE(disabled);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(P.SillCount, 57);
    EXPECT_TRUE(main.isEnabled());
  }
}

TEST_F(FrameTextDialogs, DimensionKeysAndFocus) {
  ForkSojin form(P);
  form.Form_Load();
  form.show();
  form.Text1->setFocus();
  Type(form.Text1, "12a3");
  EXPECT_EQ(form.Text1->text(), "123");
  Key(form.Text1, Qt::Key_Backspace, "\b");
  EXPECT_EQ(form.Text1->text(), "12");
  Type(form.Text1, "345");
  // The fifth digit moves the focus to OK; a sixth cannot be typed.
  EXPECT_EQ(form.focusWidget(), form.Command1);
  form.Text1->setFocus();
  Type(form.Text1, "6");
  EXPECT_EQ(form.Text1->text(), "12345");
  // Enter moves to OK, a second Enter presses it.
  Key(form.Text1, Qt::Key_Return, "\r");
  EXPECT_EQ(form.focusWidget(), form.Command1);
  EXPECT_TRUE(form.isVisible());
  Key(form.Command1, Qt::Key_Return, "\r");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(P.DialogValue, "12345");
  EXPECT_EQ(P.SillCount, 1);
}

TEST_F(FrameTextDialogs, EnterInTheTextDialogMovesToOk) {
  ForkMojin form(P);
  form.Form_Load();
  form.show();
  form.Text1->setFocus();
  Type(form.Text1, "ab");
  Key(form.Text1, Qt::Key_Return, "\r");
  EXPECT_EQ(form.focusWidget(), form.Command1);
  EXPECT_TRUE(form.isVisible());
}

}  // namespace
