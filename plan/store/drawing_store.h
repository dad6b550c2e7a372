#pragma once
// The hand-over between a drawing mode and the project's files. A mode start writes the wanted
// drawing kind into DrawingCode and calls DrawingLoad, which fills the tables and answers in
// DrawingCode whether a new drawing is to be made or the stored one edited. The save menu
// writes kind x 100 + sub-kind into DrawingCode and calls DrawingSave.

namespace plan {

struct PlanProgram;

// Returns false when the load was left after a reported error, or when the kind's stored file
// was damaged (told and kept aside) and the user would not have a new drawing made over it;
// the mode then ends. The answer in DrawingCode then never says "stored drawing loaded".
bool DrawingLoad(PlanProgram& P);

// Returns false when the save was left after a reported error, so that the caller keeps the
// drawing open.
bool DrawingSave(PlanProgram& P);

}  // namespace plan
