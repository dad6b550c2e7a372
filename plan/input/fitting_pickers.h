#pragma once
// Where the fitting palette meets the windows it opens: the picker of registered fitting
// patterns and the fitting list.

namespace plan {

struct PlanProgram;

// Shows the fitting-pattern picker modal for the group of CurrentTool (1 interior fittings,
// 2 entrance and back doors), starting from the palette's label of that group (FormTategu
// Label5(0) or Label5(1)). A chosen pattern is written into that label, a two-digit number
// followed by its name, and the group's option button is selected; cancelling leaves both.
void ShowFittingPatternPicker(PlanProgram& P);

// Shows the fitting list "建具設定リスト" modal; the palette continues when it is closed.
void ShowFittingList(PlanProgram& P);

}  // namespace plan
