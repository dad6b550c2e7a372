#pragma once
// The structural project files as the shell and the drawing modes call them.

namespace frame {

struct FrameProgram;

// Empties the tables and reads the plan and the drawing of the request in DrawingCode (2
// foundation, 3 sill, 4 column, 5 roof framing, 7 electrical, 8 plumbing, 0 the plan alone);
// answers in DrawingCode 0 for a new drawing, the request code to edit the stored one. False
// when the project has no entry in use in the index or the load was left after a reported
// error: the caller then opens no drawing.
bool LoadStructuralDrawing(FrameProgram& P);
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
