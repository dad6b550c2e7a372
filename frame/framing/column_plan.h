#pragma once
// The column plan (DrawingMode 3) as the structural shell calls it.

#include <QString>
#include <cstdint>

namespace frame {

struct FrameProgram;

// The column rows a floor holds; row 700 stays empty.
constexpr int kColumnRowLimit = 699;

// Values of CurrentTool in the column plan besides the shared ones.
enum ColumnTool : int16_t {
  kColumnToolFirstGradeRegular = 0,
  kColumnToolText = 13,
  kColumnToolDeleteOne = 14,
  kColumnToolDeleteRectangle = 15,
  kColumnToolFirstSpecies = 21,
  kColumnToolFirstSize = 31,
  kColumnToolRelease = 36,
};

// Opens the column plan of the current project on floor 1: canvas, palette ForkHasir, load,
// the species names; a failed load goes back to idle.
void ColumnStart(FrameProgram& P);
// "◎…を指示して下さい｡" for CurrentTool in the prompt line.
void ColumnPrompt(FrameProgram& P);
QString ColumnPromptText(int tool);
// Carries out CurrentTool on the columns of CurrentFloor (18 the quantity list).
void ColumnCommand(FrameProgram& P);
// Draws the column plan of CurrentFloor; the caller clears the canvas first. The species view
// (which clears the canvas itself) while the species palette is open.
void ColumnRedraw(FrameProgram& P);
// Folders(2)-(11) from the program folder's timber name file when it holds 32 whole records.
void ReadColumnSpeciesNames(FrameProgram& P);

// The first layout of a new plan with the default species and size, and the quantity list.
void ColumnAutoLayout(FrameProgram& P, int16_t species, int16_t size);
void ColumnQuantityList(FrameProgram& P);

}  // namespace frame
