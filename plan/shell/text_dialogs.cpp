/*
 * Runs a dialog made for the one call and leaves the answer in DialogValue, where the caller had
 * put the initial value. The two dimension dialogs strip blanks before the form loads and turn an
 * empty answer into "0"; the text dialog does neither.
 */
#include "plan/shell/text_dialogs.h"

#include <QLabel>
#include <memory>

#include "common/text/text_util.h"
#include "plan/shell/form_mojin.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/form_sojin.h"
#include "plan/shell/form_suin.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Every call starts from a fresh form, which ends when the call returns.
template <class Form>
std::unique_ptr<Form> LoadDialog(PlanProgram& P) {
  auto form = std::make_unique<Form>(P, P.MainWindow);
  form->Form_Load();
  return form;
}

// An empty box and a cancel both end as "0", so the caller cannot tell a cancel from a typed 0.
void ZeroWhenEmpty(PlanProgram& P) {
  if (P.DialogValue.isEmpty()) P.DialogValue = QStringLiteral("0");
}

}  // namespace

void AskText(PlanProgram& P) {
  auto form = LoadDialog<FormMojin>(P);
  P.ui.ShowModal(*form);
}

void AskDimension(PlanProgram& P) {
  P.DialogValue = common::RemoveBlanks(P.DialogValue);
  auto form = LoadDialog<FormSojin>(P);
  P.ui.ShowModal(*form);
  ZeroWhenEmpty(P);
}

void AskDimensionWithPrompt(PlanProgram& P, const QString& caption, const QString& name,
                            const QString& unit, const QString& prompt) {
  P.DialogValue = common::RemoveBlanks(P.DialogValue);
  P.FormSakuz().Croff();
  auto form = LoadDialog<FormSuin>(P);
  // Set after Form_Load, so that the caller's texts replace whatever the form has loaded.
  form->setWindowTitle(caption);
  form->Label1->setText(name);
  form->Label2->setText(unit);
  form->Label3->setText(prompt);
  P.ui.ShowModal(*form);
  ZeroWhenEmpty(P);
}

}  // namespace plan
