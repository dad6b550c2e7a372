// The text and dimension dialogs: the value going in and out through DialogValue, the key
// filters, and Enter moving to the OK button.
#include "plan/shell/text_dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "plan/shell/form_mojin.h"
#include "plan/shell/form_sojin.h"
#include "plan/shell/form_suin.h"
#include "shell_fixture.h"
#include "tests/support/text_fit.h"

using namespace plan;

namespace {

// A key typed on the keyboard, as the window system hands it to the widget.
void Key(QWidget* w, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(w, &release);
}

void Type(QWidget* w, const QString& text) {
  for (QChar c : text) Key(w, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, c);
}

class TextDialogs : public shell_test::ShellTest {
 protected:
  // The next dialog of class Form finds `shown` in its box, gets `typed` instead, and is closed
  // with OK or cancel.
  template <class Form>
  void Script(QString* shown, const QString& typed, bool ok) {
    ui.Modal<Form>([shown, typed, ok](Form& f) {
      if (shown) *shown = f.Text1->text();
      if (!typed.isNull()) f.Text1->setText(typed);
      ok ? f.Command1_Click() : f.Command2_Click();
    });
  }
};

TEST_F(TextDialogs, AskDimensionAnswers) {
  struct Case {
    const char* initial;
    const char* typed;  // nullptr: the box as it was
    bool ok;
    const char* shown;
    const char* answer;
  };
  const Case cases[] = {
      {"910  ", nullptr, true, "910", "910"},  // the padding blanks go, OK keeps the value
      {" 1 820", nullptr, true, "1820", "1820"},
      {"910", "", true, "910", "0"},      // OK on an empty box
      {"910", "455", false, "910", "0"},  // cancelled
      {"", nullptr, true, "", "0"},
      {"\u30001", nullptr, true, "\u30001", "\u30001"},  // only half-width blanks go
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initial);
    QString shown;
    Script<FormSojin>(&shown, c.typed ? QString::fromUtf8(c.typed) : QString(), c.ok);
    P.DialogValue = QString::fromUtf8(c.initial);
    AskDimension(P);
    EXPECT_EQ(shown, QString::fromUtf8(c.shown));
    EXPECT_EQ(P.DialogValue, QString::fromUtf8(c.answer));
  }
}

TEST_F(TextDialogs, AskTextAnswers) {
  Script<FormMojin>(nullptr, "  居間  ", true);
  P.DialogValue = "";
  AskText(P);
  EXPECT_EQ(P.DialogValue, "  居間  ");  // blanks the user typed stay

  Script<FormMojin>(nullptr, "", true);
  AskText(P);
  EXPECT_EQ(P.DialogValue, "");

  QString shown;
  Script<FormMojin>(&shown, QString(), false);
  P.DialogValue = "和室";
  AskText(P);
  EXPECT_EQ(shown, "和室");
  EXPECT_EQ(P.DialogValue, "");
}

TEST_F(TextDialogs, AskDimensionWithPromptShowsTheCallersTexts) {
  P.FormSakuz();
  P.ToolPhase = common::kTwoPointLine;
  P.ClickStep = 1;
  ui.Modal<FormSuin>([](FormSuin& f) {
    EXPECT_EQ(f.windowTitle(), "敷地面積入力");
    EXPECT_EQ(f.Label1->text(), "面積");
    EXPECT_EQ(f.Label2->text(), "㎡");
    EXPECT_EQ(f.Label3->text(), "敷地の面積を入力して下さい。");
    EXPECT_EQ(f.Text1->text(), "-12.5");
    f.Command2_Click();
  });
  P.DialogValue = "-12.5 ";
  AskDimensionWithPrompt(P, "敷地面積入力", "面積", "㎡", "敷地の面積を入力して下さい。");
  EXPECT_EQ(P.DialogValue, "0");
  EXPECT_EQ(P.ClickStep, 0);  // the canvas cursor was erased first

  // The plain dimension dialog leaves the canvas alone.
  P.ClickStep = 1;
  Script<FormSojin>(nullptr, QString(), true);
  AskDimension(P);
  EXPECT_EQ(P.ClickStep, 1);
}

TEST_F(TextDialogs, KeyFilters) {
  FormMojin mojin(P);
  FormSojin sojin(P);
  FormSuin suin(P);
  struct Case {
    char key;
    bool mojin, sojin, suin;
  };
  const Case cases[] = {{'7', true, true, true},   {'0', true, true, true},
                        {'-', true, false, true},  {'.', true, false, true},
                        {'a', true, false, false}, {' ', true, false, false},
                        {'\b', true, true, true},  {'\x16', true, false, false}};
  for (const Case& c : cases) {
    for (auto [form, passes] :
         {std::pair<common::ValueDialog*, bool>{&mojin, c.mojin}, {&sojin, c.sojin},
          {&suin, c.suin}}) {
      int key = c.key;
      form->Text1_KeyPress(key);
      EXPECT_EQ(key, passes ? c.key : 0)
          << form->metaObject()->className() << " key " << int(c.key);
    }
  }
  EXPECT_EQ(sojin.Text1->maxLength(), 5);
  // A signed distance with a decimal, "-14105.5", fits whole.
  EXPECT_EQ(suin.Text1->maxLength(), 8);
}

// The prompt dialog's box shows the longest value it takes whole, the widest figures and
// all, and the unit beside it stays clear of it.
TEST_F(TextDialogs, ThePromptDialogShowsItsLongestValueWhole) {
  FormSuin suin(P);
  suin.Label1->setText("距離");
  suin.Label3->setText("◎Ｘ方向の移動距離を入力して下さい｡ ");
  suin.show();
  for (const char* unit : {"mm", "度", "㎡"}) {
    suin.Label2->setText(QString::fromUtf8(unit));
    for (const char* value : {"-14105.5", "-88888.8", "-0000000", "12345678"}) {
      SCOPED_TRACE(std::string(value) + " " + unit);
      suin.Text1->setText(value);
      ASSERT_EQ(suin.Text1->text().size(), suin.Text1->maxLength());
      const ralvik_test::TextFit fit = ralvik_test::FitOf(suin.Text1);
      EXPECT_TRUE(fit.Fits()) << fit.Describe();
      EXPECT_TRUE(ralvik_test::CutTexts(&suin).isEmpty()) << ralvik_test::CutTexts(&suin).join(", ").toStdString();
      EXPECT_LT(suin.Text1->geometry().right(), suin.Label2->geometry().left());
    }
  }
}

TEST_F(TextDialogs, TypedKeysAndEnterInTheBox) {
  FormSojin form(P);
  form.Form_Load();
  form.show();
  form.Text1->setFocus();
  Type(form.Text1, "12a-.3456789");
  EXPECT_EQ(form.Text1->text(), "12345");  // letters and signs refused, a sixth digit too
  Key(form.Text1, Qt::Key_Backspace, "\b");
  EXPECT_EQ(form.Text1->text(), "1234");
  Key(form.Text1, Qt::Key_Return, "\r");
  EXPECT_TRUE(form.isVisible());                 // Enter does not close the dialog ...
  EXPECT_EQ(form.focusWidget(), form.Command1);  // ... it moves to OK
  Key(form.Command1, Qt::Key_Return, "\r");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(P.DialogValue, "1234");
}

}  // namespace
