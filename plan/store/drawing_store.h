#pragma once
// The hand-over between a drawing mode and the project's files. A mode start writes the wanted
// drawing kind into DrawingCode and calls DrawingLoad, which fills the tables and answers in
// DrawingCode whether a new drawing is to be made or the stored one edited. The save menu
// writes kind x 100 + sub-kind into DrawingCode and calls DrawingSave.

namespace plan {

struct PlanProgram;

// Which of the plan files a load met damaged (told and kept aside): the plan (".M1") and the
// roof plan (".M2"). Only a load that ran to its end says so.
struct DamagedPlanFiles {
  bool plan = false;
  bool roof = false;
  bool Any() const { return plan || roof; }
};

// Returns false when the load was left after a reported error, or when the kind's stored file
// was damaged (told and kept aside) and the user would not have a new drawing made over it;
// the mode then ends. The answer in DrawingCode then never says "stored drawing loaded".
// Also false when the plan or the roof plan it read was damaged: what could be read of that
// file is never left in the tables as the project's drawing. The damaged file's tables are
// emptied as for a project without it (a damaged plan leaves the module and the building
// settings as they were before the load), the whole one stays loaded, and `damaged` (when
// given) says which file it was.
bool DrawingLoad(PlanProgram& P, DamagedPlanFiles* damaged = nullptr);

// For the plan modes, after a load that met the plan or the roof plan damaged: asks
// "新規作成しますか？" as over any damaged drawing; true when the user would have a new one (the
// damaged file's drawing begins empty), false when the mode is to end with the files as they
// were.
bool NewPlanOverDamaged(PlanProgram& P);

// For a mode that reads its stored file itself after DrawingLoad: whether that read met the
// file damaged (told and kept aside). If so, asks "新規作成しますか？" under `title`: false
// when the user keeps the file, and the mode is to end without writing.
bool NewDrawingOverDamaged(PlanProgram& P, const char* extension, const char* title, bool& damaged);

// Returns false when the save was left after a reported error, so that the caller keeps the
// drawing open.
bool DrawingSave(PlanProgram& P);

}  // namespace plan
