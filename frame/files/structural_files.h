#pragma once
// The structural project files as the shell and the drawing modes call them.

#include <cstdint>

namespace frame {

struct FrameProgram;

// Empties the tables and reads the plan and the drawing of the request in DrawingCode (2
// foundation, 3 sill, 4 column, 5 roof framing, 7 electrical, 8 plumbing, 0 the plan alone);
// answers in DrawingCode 0 for a new drawing, the request code to edit the stored one. False
// when the project has no entry in use in the index, the load was left after a reported error,
// or the plan (or, for a new roof-framing plan, the roof plan) is damaged: told and kept aside
// by its reader, nothing of it left in the tables, and a box of the road's own saying how the
// file is put back. The caller then opens no drawing and writes nothing.
bool LoadStructuralDrawing(FrameProgram& P);
// The plan read now into tables of its own, for the installation plans' save, which takes its
// extents: false for a damaged plan, told as the load tells it, with the save's own box (the
// drawing stays open). A plan refused at one save and put back before the next reads whole.
bool PlanFileWhole(FrameProgram& P, int16_t request);
// A stored drawing (kind 2-7 of a save request) read as its own mode reads it, for a reader that
// takes only a part of it (the take-off): missing or empty, whole, or damaged (told once and
// kept aside by the mode's reader; never rewritten). The program's tables are as they were
// afterwards. A failure the user answers with leaving goes up as every file statement's.
enum class StoredDrawing { Absent, Whole, Damaged };
StoredDrawing CheckStructuralFile(FrameProgram& P, int kind);
// Writes the drawing of the request in DrawingCode (kind x 100) and its index entry; true, and
// DrawingSaved 1, only when both were written to their end.
bool SaveStructuralDrawing(FrameProgram& P);
// The project dialog ForkFile, modal: a project is chosen, never created; its unload enables
// the drawing and take-off items when a project was taken and no drawing is open.
void ShowProjectDialog(FrameProgram& P);

}  // namespace frame
