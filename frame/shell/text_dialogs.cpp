#include "frame/shell/text_dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "common/forms/event_entry.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

common::ErrorReporter DialogReporter(FrameProgram& P) {
  return [&P](int32_t number) { return P.Report(number); };
}

// Disables the main window (and `alsoDisabled`), uses SillCount as the done flag while a fresh
// dialog is shown, then enables the windows and gives SillCount its own value back. `adjust`
// changes the loaded dialog before it shows.
template <class Form>
void Ask(FrameProgram& P, QWidget* alsoDisabled = nullptr,
         const std::function<void(Form&)>& adjust = {}) {
  if (P.MainWindow) P.MainWindow->setEnabled(false);
  if (alsoDisabled) alsoDisabled->setEnabled(false);
  const int16_t kept = P.SillCount;
  P.SillCount = 0;
  // The windows and the flag come back also when showing the dialog fails.
  struct Restore {
    FrameProgram& P;
    QWidget* also;
    int16_t kept;
    ~Restore() {
      if (P.MainWindow) P.MainWindow->setEnabled(true);
      if (also) also->setEnabled(true);
      P.ui.DoEvents();
      P.SillCount = kept;
    }
  } restore{P, alsoDisabled, kept};
  auto form = std::make_unique<Form>(P, P.MainWindow);
  form->Form_Load();
  if (adjust) adjust(*form);
  P.ui.ShowModal(*form);
}

}  // namespace

ForkMojin::ForkMojin(FrameProgram& program, QWidget* parent)
    : common::TextDialogForm(program.DialogValue, DialogReporter(program), program.ui, parent),
      P(program) {}

void ForkMojin::Form_Unload() { P.SillCount = 1; }

ForkSojin::ForkSojin(FrameProgram& program, QWidget* parent)
    : common::DimensionDialogForm(program.DialogValue, DialogReporter(program), program.ui,
                                  parent),
      P(program) {
  common::ConnectEvent(P, Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
}

void ForkSojin::Text1_Change() {
  // Only once the dialog shows: a preset of five characters does not move the focus while
  // the dialog loads.
  if (Text1->text().size() == 5 && isVisible()) Command1->setFocus();
}

void ForkSojin::Form_Unload() { P.SillCount = 1; }

void AskText(FrameProgram& P) { Ask<ForkMojin>(P); }
void AskDimension(FrameProgram& P) { Ask<ForkSojin>(P); }

void AskRequiredDimension(FrameProgram& P, const QString& caption) {
  QWidget* canvas = P.ForkSakuz.Loaded() ? P.ForkSakuz.get() : nullptr;
  Ask<ForkSojin>(P, canvas, [&caption](ForkSojin& f) {
    f.setWindowTitle(caption);
    f.Command2->hide();
  });
}

}  // namespace frame
