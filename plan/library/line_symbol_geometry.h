#pragma once
// The geometry of registered line symbols shared by the picker's previews and the placing
// tools: the scale from library units (2 mm) to stored units about the frame's centre, the
// re-basing on the frame's first corner, and the turn by a quarter, half or three-quarter turn
// with its arc angles. The work list is the symbol's used entries in library order, the frame
// first; every step is 16-bit arithmetic (error 6 on overflow).

#include <cstdint>
#include <vector>

#include "common/files/symbol_library.h"

namespace plan {

using LineSymbolRows = std::vector<common::LineSymbolEntry>;

// The frame's size in canvas units after a re-basing or a turn.
struct SymbolExtent {
  int16_t w = 0, h = 0;
};

// (2000 / module) x (48 / 50): library units to stored units (1.0549... at 1820 mm, 1 at 1920).
double LineSymbolScale(int16_t moduleMm);

// Scales every row about the frame's centre: first points always, second points of the frame
// and of the line-type rows, the radius of circles and arcs (their angles stay).
void ScaleLineSymbol(LineSymbolRows& rows, double factor);

// Moves the frame's first corner to the origin; the second points of circles and arcs are
// their angles and stay. Returns the frame's extent.
SymbolExtent RebaseLineSymbol(LineSymbolRows& rows);

// One row turned about (cx, cy) by the whole-number sine and cosine (counter-clockwise on the
// screen), its ends then put in order: the left end first, of a vertical part the upper end.
// A line's heights travel with its ends; a box keeps its upper and lower height where they are.
void TurnSymbolEntry(common::LineSymbolEntry& e, int16_t sn, int16_t cs, int16_t cx, int16_t cy);

// The whole symbol turned: the frame (stored with its upper left corner first), every part,
// each circle's centre and each arc's angles by ar thousandths of a radian (wrapped at 6283; a
// code ending in 4 keeps its angles); then re-based on the turned frame. Returns its extent.
SymbolExtent TurnLineSymbol(LineSymbolRows& rows, int16_t sn, int16_t cs, int16_t ar, int16_t cx,
                            int16_t cy);

// The end of a line-type part put in order for storing, as TurnSymbolEntry orders it; a box
// (attribute 2 or 4) then has its upper left corner first. Heights follow as there.
void OrderSymbolPart(common::LineSymbolEntry& e);

// The box the canvas draws around the cursor for a symbol turned by `angle` (0, 90, 180; any
// other angle as 270): `left` and `up` of the cursor, `right` and `down` of it, in canvas units,
// so that the cursor holds the corner that is the symbol's lower left at angle 0.
struct SymbolCursorBox {
  float left = 0, up = 0, right = 0, down = 0;
};
SymbolCursorBox CursorBoxOf(int16_t angle, SymbolExtent ext);
// The symbol's upper left corner for the cursor (x, y) and the box's left and up extents.
void SymbolCornerAtCursor(int16_t angle, float x, float y, float left, float up, double& px,
                          double& py);

}  // namespace plan
