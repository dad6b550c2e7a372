#pragma once
// The plan canvas as the canvas benchmarks measure it: the double view in a 1024 x 768 main
// window, cleared, with the prompt routine silenced so that only the canvas's own work counts.

#include <functional>

#include "plan/shell/form_sakuz.h"
#include "plan/shell/mdi_h_form.h"
#include "plan/shell/program.h"

namespace ralvik_bench {

// `beforeCanvas` runs once the main window is loaded and sized, before the canvas is shown.
inline plan::FormSakuz& OpenPlanCanvas(plan::PlanProgram& P,
                                       const std::function<void()>& beforeCanvas = {}) {
  auto* main = new plan::MDIHForm(P);
  P.MDIHForm.Adopt(main);
  main->Form_Load();
  main->resize(1024, 768);
  if (beforeCanvas) beforeCanvas();
  plan::ShowPlanCanvas(P);
  plan::FormSakuz& f = P.FormSakuz();
  f.OnPrompt = [] {};
  f.DspInit();
  return f;
}

}  // namespace ralvik_bench
