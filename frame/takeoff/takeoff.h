#pragma once
// The quantity take-off and the settings dialogs as the structural main window calls them.

#include <QString>

namespace frame {

struct FrameProgram;

// The take-off start dialog ForkYGsu, modal: its load sets DrawingMode 1, its start button
// keeps it, its cancel button sets 0; it sets 99 and closes itself when the project has no
// roof lines.
void ShowTakeoffStart(FrameProgram& P);
// The progress window ForkShu: shown modeless with the hourglass, its stage label, closed.
void ShowTakeoffProgress(FrameProgram& P);
void SetTakeoffStage(FrameProgram& P, const QString& stage);
void CloseTakeoffProgress(FrameProgram& P);
// Every file the take-off reads, read by its own reader before the take-off writes anything:
// a damaged one is told once and kept aside, and the take-off goes on without it. False when
// the project's plan could not be loaded or a failure was answered with leaving.
bool CheckTakeoffFiles(FrameProgram& P);
// The stages, in the order the take-off runs them. The sheet's build answers false when the
// project's plan could not be loaded (reported there): nothing was written.
bool SpecSheetBuild(FrameProgram& P);
void TakeoffStructure(FrameProgram& P);
void TakeoffRoofExterior(FrameProgram& P);
void TakeoffInterior(FrameProgram& P);
// After a take-off that was left: its work file goes, without a further report (the failure
// that ended the run was reported once).
void DropTakeoffWork(FrameProgram& P);
// The result window ForkHirosu, modal; a damaged result is told and kept aside instead.
void ShowTakeoffResult(FrameProgram& P);
// The quantity-check window ForkSuryo, modal: lists the quantity list of the open drawing.
void ShowQuantityCheck(FrameProgram& P);
// The settings dialogs ForkKpit, ForkZaishu and ForkZaiset, modal.
void ShowPitchSettings(FrameProgram& P);
void ShowSpeciesNames(FrameProgram& P);
void ShowMemberSettings(FrameProgram& P);

}  // namespace frame
