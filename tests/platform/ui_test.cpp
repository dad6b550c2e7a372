/*
 * Tests two implementations of the same user interface calls: one puts real Qt message boxes,
 * cursors and modal forms on screen, the other answers from a script and records what it was
 * asked. The Qt calls block until the box or form ends, so those tests queue a zero-delay timer
 * first, and its callback acts from inside the waiting call's event loop. The scripted tests queue
 * their answers before making the calls, then read the records. Last come the strict variants,
 * where a surprise or a leftover script entry must itself fail a test.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/qt_ui.h"
#include "platform/scripted_ui.h"
#include "tests/support/scripted_ui_fixture.h"

namespace platform {
namespace {

using SB = QMessageBox::StandardButton;

// ---------------------------------------------------------------- the Qt message box

struct BoxCase {
  MsgButtons buttons;
  // Counts from 1 in the order of `set`; a number past the last button falls back to the first.
  int defaultButton;
  QList<SB> set;
  SB expectedDefault;
  SB escape;  // NoButton: Escape does nothing
};

class MessageBoxConfiguration : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxConfiguration, HasTheSetsButtonsDefaultAndEscape) {
  const BoxCase& c = GetParam();
  const auto box = MakeMessageBox("prompt", c.buttons, MsgIcon::None, c.defaultButton, "T");
  // Compared as a list because the order matters: defaultButton counts along it. The flags checked
  // next are a bit set and would not show two buttons swapped.
  EXPECT_EQ(ButtonsOf(c.buttons), c.set);
  QMessageBox::StandardButtons flags;
  for (SB b : c.set) flags |= b;
  EXPECT_EQ(box->standardButtons(), flags);
  EXPECT_EQ(box->defaultButton(), box->button(c.expectedDefault));

  // Escape (and the close button) answer only where the set has a cancelling button.
  box->show();
  // sendEvent delivers the key before it returns, so no event loop is needed here. Escape and
  // close() are both tried before anything is checked: in a set without a cancelling button,
  // neither may hide the box or record a click.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(box.get(), &escape);
  box->close();
  if (c.escape == QMessageBox::NoButton) {
    EXPECT_EQ(box->clickedButton(), nullptr);
    EXPECT_TRUE(box->isVisible());
  } else {
    EXPECT_EQ(box->clickedButton(), box->button(c.escape));
    EXPECT_FALSE(box->isVisible());
  }
}

// YesNoCancel with default 2 gives No, the second button. YesNo with 3 lies outside its two
// buttons and gives Yes. A lone OK also serves as the Escape answer, while AbortRetryIgnore and
// YesNo have no button that does.
INSTANTIATE_TEST_SUITE_P(
    Sets, MessageBoxConfiguration,
    ::testing::Values(
        BoxCase{MsgButtons::OK, 1, {SB::Ok}, SB::Ok, SB::Ok},
        BoxCase{MsgButtons::OKCancel, 2, {SB::Ok, SB::Cancel}, SB::Cancel, SB::Cancel},
        BoxCase{MsgButtons::AbortRetryIgnore, 3, {SB::Abort, SB::Retry, SB::Ignore}, SB::Ignore,
                SB::NoButton},
        BoxCase{MsgButtons::YesNoCancel, 2, {SB::Yes, SB::No, SB::Cancel}, SB::No, SB::Cancel},
        BoxCase{MsgButtons::YesNo, 1, {SB::Yes, SB::No}, SB::Yes, SB::NoButton},
        BoxCase{MsgButtons::YesNo, 3, {SB::Yes, SB::No}, SB::Yes, SB::NoButton},  // outside
        BoxCase{MsgButtons::RetryCancel, 1, {SB::Retry, SB::Cancel}, SB::Retry, SB::Cancel}));

TEST(MessageBox, ShowsIconTitleAndPlainTextApplicationModal) {
  const std::pair<MsgIcon, QMessageBox::Icon> icons[] = {
      {MsgIcon::None, QMessageBox::NoIcon},
      {MsgIcon::Critical, QMessageBox::Critical},
      {MsgIcon::Question, QMessageBox::Question},
      {MsgIcon::Exclamation, QMessageBox::Warning},
      {MsgIcon::Information, QMessageBox::Information},
  };
  for (const auto& [icon, qtIcon] : icons) {
    EXPECT_EQ(MakeMessageBox("p", MsgButtons::OK, icon, 1, "t")->icon(), qtIcon);
  }
  // The prompt carries a CR LF and a tag: the line break must come back as a single LF, and the
  // tag must stay as typed, since Qt's automatic text format could take it for markup.
  const auto box = MakeMessageBox(QString::fromUtf8("1行目\r\n<b>2行目</b>"),
                                  MsgButtons::YesNo, MsgIcon::Question, 1,
                                  QString::fromUtf8("保存"));
  EXPECT_EQ(box->text(), QString::fromUtf8("1行目\n<b>2行目</b>"));
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->windowTitle(), QString::fromUtf8("保存"));
  EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(box->button(SB::Yes)->text(), QString::fromUtf8("はい(&Y)"));
  EXPECT_EQ(box->button(SB::No)->text(), QString::fromUtf8("いいえ(&N)"));

  // An empty title falls back to the application's display name.
  EXPECT_EQ(MakeMessageBox("p", MsgButtons::OK, MsgIcon::None, 1, "")->windowTitle(),
            QGuiApplication::applicationDisplayName());
}

// The message box now on screen, if any.
QMessageBox* ShownBox() {
  // A box that was built but never shown is a top-level widget too, hence the visibility test.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  }
  return nullptr;
}

TEST(QtUi, MsgBoxAnswersWithTheButtonPressed) {
  QtUi ui;
  QString shownText;
  // Must be queued before MsgBox, which does not return until a button is pressed.
  QTimer::singleShot(0, [&] {
    QMessageBox* box = ShownBox();
    // A failed ASSERT leaves only this lambda, not the test; it keeps the lines below from using a
    // null box.
    ASSERT_NE(box, nullptr);
    shownText = box->text();
    // No is not the default here (button 1 is Yes), so the result can only come from this click.
    box->button(SB::No)->click();
  });
  EXPECT_EQ(ui.MsgBox("save?", MsgButtons::YesNoCancel, MsgIcon::Question, 1, "t"),
            MsgResult::No);
  EXPECT_EQ(shownText, "save?");
}

TEST(QtUi, MousePointerIsAnOverrideCursorAndReadsBack) {
  const std::pair<Pointer, Qt::CursorShape> cases[] = {
      {Pointer::Hourglass, Qt::WaitCursor},
      {Pointer::ArrowHourglass, Qt::BusyCursor},
      {Pointer::Arrow, Qt::ArrowCursor},
      {Pointer::Cross, Qt::CrossCursor},
  };
  {
    // The inner scope ends the Ui before the last check, which looks at what its destructor leaves
    // behind.
    QtUi ui;
    EXPECT_EQ(ui.MousePointer(), Pointer::Default);
    for (const auto& [pointer, shape] : cases) {
      ui.SetMousePointer(pointer);
      EXPECT_EQ(ui.MousePointer(), pointer);
      ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
      EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), shape);
    }
    // Qt keeps override cursors on a stack. Four pointers were set in turn; had each pushed its
    // own, one restore would leave three and overrideCursor() would not be null.
    ui.SetMousePointer(Pointer::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // one override, one restore
    ui.SetMousePointer(Pointer::Hourglass);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the Ui put it back when it ended
}

TEST(QtUi, ShowModalReturnsWhenTheFormIsHidden) {
  QtUi ui;
  QWidget form;
  bool wasModal = false;
  QTimer::singleShot(0, [&] {
    // Read while ShowModal is still waiting; once it returns, the form is hidden and no longer
    // modal.
    wasModal = form.isVisible() && QApplication::activeModalWidget() == &form;
    form.hide();
  });
  ui.ShowModal(form);
  EXPECT_TRUE(wasModal);
  EXPECT_TRUE(form.isHidden());
  // The form has its own modality back, so a later plain show() would not block other windows.
  EXPECT_EQ(form.windowModality(), Qt::NonModal);
}

TEST(QtUi, ShowModalReturnsWhenTheFormIsDestroyed) {
  QtUi ui;
  // QPointer turns null when the form is deleted. ShowModal's reference is dangling from then on,
  // so it must notice the end without touching the form again.
  QPointer<QWidget> form = new QWidget;
  QTimer::singleShot(0, [&] { delete form.data(); });
  ui.ShowModal(*form);
  EXPECT_TRUE(form.isNull());
}

TEST(QtUi, ShowModalRunsADialogUntilItIsDone) {
  QtUi ui;
  QDialog dialog;
  // A QDialog ends through accept(), which sets the result and hides it; the result must survive
  // ShowModal.
  QTimer::singleShot(0, &dialog, &QDialog::accept);
  ui.ShowModal(dialog);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.isHidden());
}

// ---------------------------------------------------------------- the scripted Ui

TEST(ScriptedUi, AnswersInOrderAndRecordsEverything) {
  ScriptedUi ui;
  // Answer returns the Ui, so entries chain in the order they will be used. The first names no
  // prompt or title and so takes any box; the second holds the box to both.
  ui.Answer(MsgResult::Yes).Answer(MsgResult::Cancel, "second", "T2");
  ui.Beep();
  EXPECT_EQ(ui.MsgBox("first", MsgButtons::YesNo, MsgIcon::Question, 2, "T1"), MsgResult::Yes);
  EXPECT_EQ(ui.MsgBox("second", MsgButtons::OKCancel, MsgIcon::Exclamation, 1, "T2"),
            MsgResult::Cancel);
  ui.Beep();

  ASSERT_EQ(ui.boxes().size(), 2u);
  const BoxCall& b = ui.boxes()[0];
  EXPECT_EQ(b.prompt, "first");
  EXPECT_EQ(b.buttons, MsgButtons::YesNo);
  EXPECT_EQ(b.icon, MsgIcon::Question);
  EXPECT_EQ(b.defaultButton, 2);
  EXPECT_EQ(b.title, "T1");
  EXPECT_EQ(b.answer, MsgResult::Yes);
  EXPECT_EQ(ui.beeps(), 2);
  // One log across all kinds of call, so it shows how beeps and boxes interleave, which the
  // separate counts cannot.
  EXPECT_EQ(ui.events(), QStringList({"beep", "box", "box", "beep"}));
  EXPECT_TRUE(ui.Pending().isEmpty());
  EXPECT_TRUE(ui.unexpected().isEmpty());

  ui.SetMousePointer(Pointer::Hourglass);
  EXPECT_EQ(ui.MousePointer(), Pointer::Hourglass);
}

TEST(ScriptedUi, ReportsWhatTheScriptDidNotForesee) {
  // `script` queues the entries, `run` makes the calls that depart from them, and `report` is a
  // piece of the one message expected.
  struct Case {
    const char* what;
    std::function<void(ScriptedUi&)> script;
    std::function<void(ScriptedUi&)> run;
    const char* report;
  } cases[] = {
      {"a box nobody queued", [](ScriptedUi&) {},
       [](ScriptedUi& ui) {
         // It answers as Enter would: the default button.
         EXPECT_EQ(ui.MsgBox("p", MsgButtons::YesNoCancel, MsgIcon::None, 2, ""), MsgResult::No);
       },
       "unexpected message box \"p\""},
      {"another prompt", [](ScriptedUi& ui) { ui.Answer(MsgResult::OK, "expected"); },
       [](ScriptedUi& ui) { ui.MsgBox("actual", MsgButtons::OK, MsgIcon::None, 1, ""); },
       "message box says \"actual\", expected \"expected\""},
      {"another title", [](ScriptedUi& ui) { ui.Answer(MsgResult::OK, "p", "A"); },
       [](ScriptedUi& ui) { ui.MsgBox("p", MsgButtons::OK, MsgIcon::None, 1, "B"); },
       "has title \"B\", expected \"A\""},
      {"an answer the box lacks", [](ScriptedUi& ui) { ui.Answer(MsgResult::Yes); },
       [](ScriptedUi& ui) { ui.MsgBox("p", MsgButtons::OK, MsgIcon::None, 1, ""); },
       "answer Yes is not a button"},
      {"a box where a form was due",
       [](ScriptedUi& ui) { ui.Modal([](QWidget& w) { w.hide(); }); },
       [](ScriptedUi& ui) { ui.MsgBox("p", MsgButtons::OK, MsgIcon::None, 1, ""); },
       "(next in the script: a modal form)"},
      {"a form nobody queued", [](ScriptedUi&) {},
       [](ScriptedUi& ui) {
         QWidget form;
         ui.ShowModal(form);
         // An unexpected form still comes back hidden, and ShowModal returns though nothing closed
         // it.
         EXPECT_TRUE(form.isHidden());
       },
       "unexpected modal form QWidget"},
      {"a form left open", [](ScriptedUi& ui) { ui.Modal([](QWidget&) {}); },
       [](ScriptedUi& ui) {
         QWidget form;
         ui.ShowModal(form);
         EXPECT_TRUE(form.isHidden());
       },
       "is still shown after its scripted action"},
      {"a form of another class", [](ScriptedUi& ui) { ui.Modal<QDialog>([](QDialog&) {}); },
       [](ScriptedUi& ui) {
         QWidget form;
         ui.ShowModal(form);
       },
       "modal form QWidget is not of the expected class"},
  };
  // Each case gets a fresh Ui, so no report or leftover entry carries into the next.
  for (const Case& c : cases) {
    ScriptedUi ui;
    QStringList handled;
    ui.OnUnexpected([&](const QString& what) { handled << what; });
    c.script(ui);
    c.run(ui);
    // ASSERT, because element 0 is read next; a failure here ends the test, and the remaining
    // cases do not run.
    ASSERT_EQ(ui.unexpected().size(), 1) << c.what << ": " << ui.unexpected().join("; ").toStdString();
    EXPECT_TRUE(ui.unexpected()[0].contains(c.report))
        << c.what << ": " << ui.unexpected()[0].toStdString();
    // Each report goes both to the list and to the handler.
    EXPECT_EQ(handled, ui.unexpected()) << c.what;
  }
}

TEST(ScriptedUi, ModalHandsTheFormToItsActionAndInnerBoxesFollowTheScript) {
  ScriptedUi ui;
  QDialog dialog;
  dialog.setObjectName("FormOpen");
  bool sawForm = false;
  // The action runs inside ShowModal, and its MsgBox takes the entry queued after the form. The
  // form's own entry must therefore be used up before the action starts, or the box would find a
  // form next in the script.
  ui.Modal<QDialog>([&](QDialog& d) {
      sawForm = d.objectName() == "FormOpen" && d.isVisible();
      // A handler on the form asks something before the form closes.
      if (ui.MsgBox("overwrite?", MsgButtons::YesNo, MsgIcon::Question, 2, "") ==
          MsgResult::Yes) {
        // Reached only on the scripted Yes, as the box's default is button 2, No. accept() also
        // hides the form, which would otherwise be reported as still shown.
        d.accept();
      }
    }).Answer(MsgResult::Yes, "overwrite?");
  ui.ShowModal(dialog);
  EXPECT_TRUE(sawForm);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Records the class name, not the object name "FormOpen".
  EXPECT_EQ(ui.modals(), QStringList({"QDialog"}));
  EXPECT_EQ(ui.events(), QStringList({"modal", "box"}));
  EXPECT_TRUE(ui.unexpected().isEmpty());
}

using StrictUiTest = ralvik_test::ScriptedUiTest;

TEST_F(StrictUiTest, AScriptUsedUpPasses) {
  ui.Answer(MsgResult::OK);
  ui.MsgBox("done", MsgButtons::OK, MsgIcon::Information, 1, "");
}

// EXPECT_NONFATAL_FAILURE catches the failure and passes only if exactly one occurs with the given
// text. Each Ui lives inside the statement so that its destructor runs while failures are being
// caught.
TEST(StrictScriptedUi, FailsTheTestOnSurprisesAndOnLeftovers) {
  EXPECT_NONFATAL_FAILURE(
      {
        ralvik_test::StrictScriptedUi ui;
        ui.MsgBox("surprise", MsgButtons::OK, MsgIcon::None, 1, "");
      },
      "unexpected message box \"surprise\"");
  // Nothing is called after Answer, so this failure can come only from the Ui's destructor finding
  // an unused entry.
  EXPECT_NONFATAL_FAILURE(
      {
        ralvik_test::StrictScriptedUi ui;
        ui.Answer(MsgResult::No, "never");
      },
      "scripted but never asked for: a box answered No saying \"never\"");
}

}  // namespace
}  // namespace platform
