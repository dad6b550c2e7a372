#pragma once
// Where the perspective editor's palette meets the picker of registered patterns.

namespace plan {

struct PlanProgram;

// Loads the pattern picker with FormPsaku.Label1's caption in its Text1 and shows it modal.
// A chosen pattern is written into FormPsaku.Label1 (its two-digit number first), a cancel
// leaves Label1 as it was; when the picker closes with Label1 not empty it selects
// FormPsaku.Option1(4), which runs that option's click.
void ShowPatternPicker(PlanProgram& P);

}  // namespace plan
