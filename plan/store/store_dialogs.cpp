// The project store's two dialogs as the main window opens them: each is loaded fresh (its
// set-up runs from the program-wide values) and shown modal; it unloads itself through its
// buttons, and what it decided is left in the program-wide values.
#include "plan/shell/store_dialogs.h"

#include "plan/shell/program.h"
#include "plan/store/form_file.h"
#include "plan/store/form_kihon.h"

namespace plan {

namespace {

template <class Form>
void ShowModalForm(PlanProgram& P, common::FormRef<Form>& form) {
  form.SetFactory([&P] { return new Form(P, P.MainWindow); });
  // A form left from an earlier opening that was not closed through its buttons goes first,
  // so that every opening starts from the set-up.
  if (form.Loaded()) form.Unload();
  Form& f = form();
  if (!form.Loaded()) return;
  P.ui.ShowModal(f);
  // Shown and gone without a button (the window system closed it): unloaded all the same.
  if (form.get() == &f && f.isHidden()) form.Unload();
}

}  // namespace

void ShowProjectDialog(PlanProgram& P) { ShowModalForm(P, P.FormFile); }

void ShowGeneralSettings(PlanProgram& P) { ShowModalForm(P, P.FormKihon); }

}  // namespace plan
