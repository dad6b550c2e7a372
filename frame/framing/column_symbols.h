#pragma once
// How the column plan looks: a column's symbol (grade letter in a cell, half-column box,
// through-column circle, 4 m square), one text character, and the species view that shows each
// plain or half column's timber species as a coloured box and its section size as a frame.
// Every drawer reads the row ClickStep of CurrentFloor and leaves ClickStep as it found it.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {
class Surface;
}

namespace frame {

struct FrameProgram;

// Column codes: ColumnKind in the units and tens, a mark in the hundreds; exactly 13 is text.
constexpr int16_t kColumnDeleted = 0;
constexpr int16_t kColumnText = 13;
constexpr int16_t kColumnHorizontalHalf = 7;
constexpr int16_t kColumnVerticalHalf = 8;
constexpr int16_t kColumnFirstSpecial = 9;  // 床柱, 玄関柱 and 鉄骨柱 carry no species or size
constexpr int16_t kColumnThroughMark = 100;
constexpr int16_t kColumnFourMetreMark = 200;

// One stroke letter: chains of points on a 5 x 7 grid (column 0-4 right, row 0-6 down).
using StrokeChain = std::vector<std::pair<int, int>>;
using StrokeLetter = std::vector<StrokeChain>;
// The letter of a column kind (code Mod 100); an empty letter for the half columns.
const StrokeLetter& ColumnLetters(int kind);

// The colour of timber species 0-10 (0 white); species 11 is drawn as 0.
int32_t SpeciesColours(int species);

// The symbol view of one item, and of the floor (title written, deleted rows left out).
void DrawColumnElement(FrameProgram& P, platform::Surface& canvas);
void DrawColumnElement(FrameProgram& P);
void ColumnRedraw(FrameProgram& P, platform::Surface& canvas);
// The species view of one plain or half column, and of the floor after clearing the canvas.
void DrawColumnSpeciesMark(FrameProgram& P, platform::Surface& canvas);
void DrawColumnSpeciesMark(FrameProgram& P);
void DrawColumnSpeciesView(FrameProgram& P);
// The loop of the species view alone, on a canvas already cleared.
void DrawColumnSpeciesRows(FrameProgram& P, platform::Surface& canvas);

// True while the species palette is the open one (tools 21-36, or a zoom window kept from one).
bool ColumnSpeciesViewShown(const FrameProgram& P);

}  // namespace frame
