#pragma once
// Clearing a rectangular area of the current floor, shared by the room allocation's room delete
// and the symbol mode's face cut: items wholly inside are deleted (field 5 := 0), plain lines
// crossing the border are cut back to it, a piece beyond the area is appended as a new line.
// Dimension lines and figures, tatami and registered-symbol lines, text characters, circles and
// arcs are judged by their own tests and never cut. The two tools differ on purpose in how they
// find crossing points and what they take from the floor; AreaCutRules holds those differences.
//
// A far piece is stored before its line is shortened: when the store refuses (a full line
// table ends the command), the line stays whole and nothing beyond the area is lost.

#include <cstdint>
#include <functional>

namespace plan {

struct PlanProgram;

struct CutArea {
  int16_t L = 0, T = 0, R = 0, B = 0;  // L <= R, T <= B
};

struct AreaCutRules {
  // Crossing points. Room delete: the line constant in single precision, |d| < 1 taken as
  // parallel, the points rounded into ten whole-unit slots, every edge with both ends. Face cut:
  // exact arithmetic, three single-precision slots, and a side edge without its lower end.
  bool exactCrossings = false;
  // Face cut: a line with one crossing point and neither end inside only touches the area at a
  // corner and stays as it is.
  bool touchLeavesLine = false;
  // Face cut: dimension lines go by the inside test and dimension figures by their box; the
  // room delete never touches either.
  bool dimensionsByInsideTest = false;
  // Room delete: every room form; face cut: four-point outlines only.
  bool everyRoomForm = true;
};

extern const AreaCutRules kRoomDeleteRules;
extern const AreaCutRules kFaceCutRules;

// Appends a piece (x1, y1)-(x2, y2) of the given kind through the tool's own line store, which
// ends the command when the floor's line table is full.
using StorePiece = std::function<void(float x1, float y1, float x2, float y2, int16_t kind)>;

// The line pass over CurrentFloor (pieces appended during it are examined too), then the room
// pass. No redraw.
void ClearArea(PlanProgram& P, const CutArea& area, const AreaCutRules& rules,
             const StorePiece& store);

// ClearArea, then the floor redrawn and one beep: the whole of the room delete and of the face
// cut once their area is known.
void ClearAreaAndRedraw(PlanProgram& P, const CutArea& area, const AreaCutRules& rules,
                        const StorePiece& store);

// The start and end points of an arc item of CurrentFloor's line `row`, ordered by x, then by y.
struct ArcEnds {
  int16_t sx, sy, ex, ey;
};
ArcEnds ArcEndPoints(const PlanProgram& P, int row);
// The same for any arc item: centre, radius, start angle field and kind.
ArcEnds ArcEndPoints(int16_t cx, int16_t cy, int16_t radius, int16_t start, int16_t kind);

}  // namespace plan
