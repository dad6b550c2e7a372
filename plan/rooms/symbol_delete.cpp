// The one-point and the range delete of line items.
#include "plan/rooms/symbol_delete.h"

#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/display/plan_redraw.h"
#include "plan/rooms/stored_item_codes.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// How near a click must come to a line or an arc's chord, and the slack of a segment's x-range.
constexpr double kNear = 15;
constexpr int kXSlack = 5;

int16_t Plus(int16_t a, int b) { return common::ToInt16(int64_t{a} + b); }

struct Item {
  int16_t x1, y1, x2, y2, kind;
};

Item ItemAt(const PlanProgram& P, int row) {
  const int f = P.CurrentFloor;
  return {P.PlanLines(1, f, row), P.PlanLines(2, f, row), P.PlanLines(3, f, row),
          P.PlanLines(4, f, row), P.PlanLines(5, f, row)};
}

// For a dimension figure x2 is read as a code, not a coordinate: 10 to 19 mean turned, which makes
// the box tall instead of wide.
bool Turned(const Item& it) { return it.x2 / 10 == 1; }

// Tests the chord, not the curve: for ends (0,0) and (300,100) a click at x 150 must lie between y
// 35 and 65. A vertical chord leaves before the slope is divided.
bool ArcHit(const PlanProgram& P, int row, int16_t px, int16_t py) {
  const ArcEnds e = ArcEndPoints(P, row);
  const float sx = e.sx, sy = e.sy, ex = e.ex, ey = e.ey;
  if (!(sx <= px && px <= ex)) return false;
  if (sx == ex || sy == ey) return sy <= py && py <= ey;
  const float m = (ey - sy) / std::abs(ex - sx);
  const float yc = m * std::abs(px - sx) + sy;
  return yc - kNear < py && py < yc + kNear;
}

bool SegmentHit(const Item& it, int16_t px, int16_t py) {
  if (!(it.x1 <= Plus(px, kXSlack) && it.x2 >= Plus(px, -kXSlack))) return false;
  if (it.x1 == it.x2 || it.y1 == it.y2) return it.y1 <= py && py <= it.y2;
  const double dx = it.x2 - it.x1, dy = it.y2 - it.y1;
  // A shallow line is measured across y and a steep one across x, so the divisor is the longer
  // span: (0,0)-(100,1000) at y 500 expects x between 35 and 65.
  if (std::abs(dx) >= std::abs(dy)) {
    const double yl = dy / std::abs(dx) * std::abs(px - it.x1) + it.y1;
    return yl - kNear < py && py < yl + kNear;
  }
  const double xl = dx / std::abs(dy) * std::abs(py - it.y1) + it.x1;
  return xl - kNear < px && px < xl + kNear;
}

bool SegmentInside(const Item& it, const CutArea& a) {
  return a.L <= it.x1 && it.x1 <= a.R && a.L <= it.x2 && it.x2 <= a.R && a.T <= it.y1 &&
         it.y1 <= a.B && a.T <= it.y2 && it.y2 <= a.B;
}

}  // namespace

bool LineItemHitAt(const PlanProgram& P, int row, int16_t px, int16_t py) {
  const Item it = ItemAt(P, row);
  if (it.kind == 0) return false;
  // Of the arcs, kinds that end in 5 can be hit, such as 1005; a full circle, 7284, ends in 4 and
  // is passed over.
  if (it.kind >= kFirstArcKind) return it.kind % 10 == 5 && ArcHit(P, row, px, py);
  switch (it.kind) {
    case kFirstPointKind:
      return Plus(it.x1, -30) < px && px < Plus(it.x1, 30) && Plus(it.y1, -30) < py &&
             py < Plus(it.y1, 30);
    case kTextKind:
      // The box reaches 150 right and 150 up from the text's point, with y running downward.
      return it.x1 <= px && px <= Plus(it.x1, 150) && Plus(it.y1, -150) <= py && py <= it.y1;
    case kDimensionFigure:
      if (Turned(it)) {
        return Plus(it.x1, -160) <= px && px <= it.x1 && Plus(it.y1, -200) < py &&
               py < Plus(it.y1, 200);
      }
      return Plus(it.x1, -200) < px && px < Plus(it.x1, 200) && Plus(it.y1, -160) <= py &&
             py <= it.y1;
    default: return SegmentHit(it, px, py);
  }
}

bool LineItemInside(const PlanProgram& P, int row, const CutArea& a) {
  const Item it = ItemAt(P, row);
  if (it.kind == 0) return false;
  if (it.kind >= kFirstArcKind) {
    // For an arc x2 is the radius, and a partial arc is judged by its whole circle: centre x 500
    // and radius 200 need an area that spans 300 to 700.
    const int16_t r = it.x2;
    return Plus(it.x1, -r) >= a.L && Plus(it.x1, r) <= a.R && Plus(it.y1, -r) >= a.T &&
           Plus(it.y1, r) <= a.B;
  }
  switch (it.kind) {
    case kTextKind:
      // Wider than the box of the hit test: 150 on both sides of the point, along x and y.
      return Plus(it.x1, -150) >= a.L && Plus(it.x1, 150) <= a.R && Plus(it.y1, -150) >= a.T &&
             Plus(it.y1, 150) <= a.B;
    case kDimensionFigure:
      if (Turned(it)) {
        return Plus(it.x1, -160) >= a.L && it.x1 <= a.R && Plus(it.y1, -200) >= a.T &&
               Plus(it.y1, 200) <= a.B;
      }
      return Plus(it.x1, -200) >= a.L && Plus(it.x1, 200) <= a.R && Plus(it.y1, -160) >= a.T &&
             it.y1 <= a.B;
    default: return SegmentInside(it, a);
  }
}

void DeleteLineItemsAt(PlanProgram& P, int16_t px, int16_t py) {
  const int floor = P.CurrentFloor;
  for (int i = 1; i < P.PlanLineCount(1, floor); ++i) {
    if (!LineItemHitAt(P, i, px, py)) continue;
    // Kind 0 marks the row as deleted; the row and the count stay, so later row numbers hold and
    // the loop can go on to overlapping items.
    P.PlanLines(5, floor, i) = 0;
    PlanRedraw(P);
    P.ui.Beep();
  }
}

void DeleteLineItemsIn(PlanProgram& P, const CutArea& area) {
  const int floor = P.CurrentFloor;
  for (int i = 1; i < P.PlanLineCount(1, floor); ++i) {
    if (!LineItemInside(P, i, area)) continue;
    P.PlanLines(5, floor, i) = 0;
    P.ui.Beep();
  }
  // One redraw serves the whole range and runs even when nothing lay inside.
  PlanRedraw(P);
}

}  // namespace plan
