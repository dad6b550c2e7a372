#pragma once
// A site or layout plan whose start was left after a reported error ends before it began: its
// palette and the canvas close without a question, and the program is idle again. Editing a
// drawing read in part and saving it would overwrite the stored one.

#include "plan/shell/mode_forms.h"
#include "plan/shell/program.h"

namespace plan {

template <class Palette>
void EndModeAtOnce(PlanProgram& P, common::FormRef<Palette>& palette) {
  P.QuitConfirmed = 1;
  CloseForm(palette);
  CloseForm(P.FormSakuz);
  P.DrawingMode = kModeIdle;
  P.PlanZoom = 1.0f;
}

}  // namespace plan
