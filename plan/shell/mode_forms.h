#pragma once
// The windows of the drawing modes as the main window handles them: the palettes' factories,
// closing a window (hide, then unload), the palette of each plan sub-mode, and closing every
// drawing window when the main window closes.

#include <cstdint>

#include "common/forms/form_ref.h"

class QWidget;

namespace plan {

struct PlanProgram;

// Gives the program's palette references their factories (each palette is made with the
// program and the main window's MDI area).
void InstallModeForms(PlanProgram& P);

// Closes a form: hides it, then unloads it. True when it is gone (or was not loaded).
template <class T>
bool CloseForm(common::FormRef<T>& form) {
  if (!form.Loaded()) return true;
  form.get()->hide();
  return form.Unload();
}

// The palette of plan sub-mode 0-4, loaded (FormHeim, FormHeya, FormTategu, FormKigo, FormYane).
QWidget& LoadPlanPalette(PlanProgram& P, int16_t mode);
// Closes the palette of plan sub-mode 0-4.
void ClosePlanPalette(PlanProgram& P, int16_t mode);

// Unloads every drawing window, palettes first and canvases last, each asking its own
// question while QuitConfirmed is 0. False when one of them refused to close.
bool UnloadDrawingWindows(PlanProgram& P);

}  // namespace plan
