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

// For a mode that reads its stored file itself after DrawingLoad: whether that read met the
// file damaged (told and kept aside). If so, asks "新規作成しますか？" under `title`: false
// when the user keeps the file, and the mode is to end without writing.
bool NewDrawingOverDamaged(PlanProgram& P, const char* extension, const char* title, bool& damaged);

// Returns false when the save was left after a reported error, so that the caller keeps the
// drawing open.
bool DrawingSave(PlanProgram& P);

}  // namespace plan
