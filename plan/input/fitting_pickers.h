#pragma once
// Where the fitting palette meets the fitting list (the picker of fitting patterns is
// plan/library/form_mu_ta.h).

namespace plan {

struct PlanProgram;

// Shows the fitting list "建具設定リスト" modal; the palette continues when it is closed.
void ShowFittingList(PlanProgram& P);

}  // namespace plan
