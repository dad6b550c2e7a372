// Placeholders until the project store brings its dialogs: the project dialog only does what
// its closing does at idle (the drawing menus become usable); the settings dialog shows nothing.
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"
#include "plan/shell/store_dialogs.h"

namespace plan {

void ShowProjectDialog(PlanProgram& P) {
  if (P.DrawingMode == kModeIdle) P.MDIHForm().SetDrawingMenusEnabled(true);
}

void ShowGeneralSettings(PlanProgram& P) {}

}  // namespace plan
