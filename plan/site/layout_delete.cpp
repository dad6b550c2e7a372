// The layout plan's deletes: every item under one click, every item wholly inside a box, and
// the face cut, which clears a box and cuts back the lines crossing its border. A deleted item
// keeps its row with kind 0; the save drops it. Arcs are judged by their ends ordered by x,
// then y, however they were drawn.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/rooms/area_cut.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/shell/program.h"
#include "plan/site/layout_command.h"
#include "plan/site/layout_mode.h"

namespace plan {

namespace {

// A copy of one row, so CutLine can go on computing from the old ends while it rewrites the row.
// Fields 1 to 4 depend on the kind: two ends for a line, centre and radius for a full circle,
// position and split figure for a dimension figure.
struct Item {
  int16_t f1, f2, f3, f4, kind;
};

Item At(const PlanProgram& P, int n) {
  return {P.Entities2D(1, 1, n), P.Entities2D(1, 2, n), P.Entities2D(1, 3, n), P.Entities2D(1, 4, n),
          P.Entities2D(1, 5, n)};
}

bool IsArc(int16_t kind) { return kind >= 1000 && kind % 10 == 5; }
bool IsLine(int16_t kind) { return kind >= kEntitySolidLine && kind <= kEntityDashDotLine; }
// Direction 1 is vertical: field 3 is 15 for a vertical figure ending in 5, and 25 for a
// horizontal one.
bool Vertical(const Item& i) { return i.f3 / 10 == 1; }

ArcEnds EndsOf(const Item& i) { return ArcEndPoints(i.f1, i.f2, i.f3, i.f4, i.kind); }

// Tells whether the point lies on the item. beep is set by kind, even on a miss, so it counts only
// when the result is true.
bool HitAt(const Item& i, int32_t px, int32_t py, bool& beep) {
  beep = false;
  if (i.kind == kEntityEmpty) return false;
  if (IsArc(i.kind)) {
    const ArcEnds e = EndsOf(i);
    if (!(e.sx <= px + 10 && e.ex >= px - 10)) return false;
    if (e.sx == e.ex || e.sy == e.ey) return e.sy <= py + 10 && e.ey >= py - 10;
    // An arc is judged by the chord between its ends, not by its curve. For ends (0,0) and
    // (100,50) a click at x 40 is compared with y 20 and hits from 6 to 34.
    const double yl = e.sy + double(e.ey - e.sy) / std::abs(e.ex - e.sx) * std::abs(px - e.sx);
    return std::abs(py - yl) < 15;
  }
  // A full circle is not hit by a click; the range delete and the face cut can remove it.
  if (i.kind >= 1000) return false;
  if (i.kind == kEntityTextCharacter) return i.f1 <= px && px <= i.f1 + 150 && i.f2 - 150 <= py && py <= i.f2;
  if (i.kind == kEntityDimensionFigure) {
    beep = true;
    if (Vertical(i)) return i.f1 - 160 <= px && px <= i.f1 && i.f2 - 200 < py && py < i.f2 + 200;
    return i.f1 - 200 < px && px < i.f1 + 200 && i.f2 - 160 <= py && py <= i.f2;
  }
  if (!IsLine(i.kind)) return false;
  beep = true;
  if (!(i.f1 <= px + 10 && i.f3 >= px - 10)) return false;
  // A level or vertical line needs only the range test, and returning here keeps both divisors
  // below from being zero.
  if (i.f2 == i.f4 || i.f1 == i.f3) return i.f2 < py + 10 && i.f4 > py - 10;
  const int32_t w = std::abs(i.f3 - i.f1), h = std::abs(i.f4 - i.f2);
  // The distance is taken along the axis the line runs across, y for a flat line and x for a steep
  // one, so the tolerance of 20 does not shrink to almost nothing on steep lines.
  if (w >= h) {
    const double yl = i.f2 + double(i.f4 - i.f2) / w * std::abs(px - i.f1);
    return std::abs(py - yl) < 20;
  }
  // A steep line has no bound in y beyond its own course.
  const double xl = i.f1 + double(i.f3 - i.f1) / h * std::abs(py - i.f2);
  return std::abs(px - xl) < 20;
}

bool CircleInside(const Item& i, const LayoutPoints& b) {
  return i.f1 - i.f3 >= b.x1 && i.f1 + i.f3 <= b.x2 && i.f2 - i.f3 >= b.y1 && i.f2 + i.f3 <= b.y2;
}
bool TextInside(const Item& i, const LayoutPoints& b) {
  return i.f1 >= b.x1 && i.f1 + 150 <= b.x2 && i.f2 - 150 >= b.y1 && i.f2 <= b.y2;
}
bool Between(int32_t v, int32_t lo, int32_t hi) { return lo <= v && v <= hi; }

// The other items keep their numbers, so a pass running over the rows stays valid.
void Delete(PlanProgram& P, int n) { P.Entities2D(1, 5, n) = 0; }

// Cuts line n back to the box's border (face cut, step 5).
void CutLine(PlanProgram& P, int n, const LayoutPoints& b) {
  const Item i = At(P, n);
  const double x1 = i.f1, y1 = i.f2, x2 = i.f3, y2 = i.f4;
  std::vector<std::pair<int16_t, int16_t>> points;
  int repeats = 0;
  // Keeps a crossing only if, once rounded, it lies within both the line's extent and the box. At
  // most two different points are kept; a point found again only counts as a repeat.
  auto note = [&](double x, double y) {
    if (!(Between(common::CInt(x), std::min(i.f1, i.f3), std::max(i.f1, i.f3)) &&
          Between(common::CInt(y), std::min(i.f2, i.f4), std::max(i.f2, i.f4))))
      return;
    const std::pair<int16_t, int16_t> p{common::CInt(x), common::CInt(y)};
    if (!(Between(p.first, b.x1, b.x2) && Between(p.second, b.y1, b.y2))) return;
    if (std::find(points.begin(), points.end(), p) != points.end()) {
      ++repeats;
      return;
    }
    if (points.size() < 2) points.push_back(p);
  };
  const bool vertical = i.f1 == i.f3, level = i.f2 == i.f4;
  auto atX = [&](double x) { note(x, y1 + (y2 - y1) * (x - x1) / (x2 - x1)); };
  auto atY = [&](double y) { note(x1 + (x2 - x1) * (y - y1) / (y2 - y1), y); };
  // atX divides by the line's width and atY by its height, so a vertical line must not use atX nor
  // a level one atY.
  if (vertical) {
    atY(b.y1), atY(b.y2);
  } else if (level) {
    atX(b.x2), atX(b.x1);
  } else {
    atX(b.x1), atY(b.y1), atX(b.x2), atY(b.y2);
  }
  if (points.empty()) return;
  if (points.size() == 1) {
    // One point found twice is a corner of the box, met through two borders; the line stays as it
    // is.
    if (repeats > 0) return;
    // With one crossing, the end inside the box moves to it. A line from (0,50) to (200,50) and a
    // box starting at x 100 cross at (100,50); the second end is inside, so the line becomes
    // (0,50)-(100,50).
    const bool firstInside = Between(i.f1, b.x1, b.x2) && Between(i.f2, b.y1, b.y2);
    const int f = firstInside ? 1 : 3;
    P.Entities2D(1, f, n) = points[0].first;
    P.Entities2D(1, f + 1, n) = points[0].second;
    return;
  }
  // Sorting by x, then y, matches the stored order of the line's ends, so the first point is the
  // one nearer the first end. A level line from x 0 to 500 through a box from 100 to 300 keeps 0
  // to 100 in its row and gets a new item from 300 to 500.
  std::sort(points.begin(), points.end());
  // The first end is practically on the first crossing, so no near piece remains and the row takes
  // the far piece itself.
  if (std::abs(i.f1 - points[0].first) <= 10 && std::abs(i.f2 - points[0].second) <= 10) {
    P.Entities2D(1, 1, n) = points[1].first;
    P.Entities2D(1, 2, n) = points[1].second;
    return;
  }
  // The far piece first: a full face keeps the line whole.
  StoreOrderedLayoutItem(P, points[1].first, points[1].second, i.f3, i.f4, i.kind);
  P.Entities2D(1, 3, n) = points[0].first;
  P.Entities2D(1, 4, n) = points[0].second;
}

}  // namespace

void LayoutDeleteOne(PlanProgram& P, int16_t px, int16_t py) {
  for (int n = 1; n <= P.EntityCount2D(1) - 1; ++n) {
    bool beep = false;
    if (!HitAt(At(P, n), px, py, beep)) continue;
    Delete(P, n);
    if (beep) P.ui.Beep();
  }
  // Deleting only marks the row; the item leaves the canvas with this redraw, which also sets
  // ClickStep to 0.
  LayoutRedraw(P);
}

void LayoutDeleteRange(PlanProgram& P, const LayoutPoints& b) {
  for (int n = 1; n <= P.EntityCount2D(1) - 1; ++n) {
    const Item i = At(P, n);
    bool inside = false;
    if (i.kind == kEntityEmpty) continue;
    if (i.kind >= 1000) {
      inside = CircleInside(i, b);
    } else if (i.kind == kEntityTextCharacter) {
      inside = TextInside(i, b);
    } else if (i.kind == kEntityDimensionFigure) {
      inside = Vertical(i) ? i.f1 - 160 >= b.x1 && i.f1 <= b.x2 && i.f2 - 200 >= b.y1 && i.f2 + 200 <= b.y2
                           : i.f1 - 200 >= b.x1 && i.f1 + 200 <= b.x2 && i.f2 - 160 >= b.y1 && i.f2 <= b.y2;
    } else if (IsLine(i.kind)) {
      // Fields 1 and 3 are left and right by the storing order, but a slanted line may run up or
      // down, so both y values are tested.
      inside = b.x1 <= i.f1 && i.f3 <= b.x2 && Between(i.f2, b.y1, b.y2) && Between(i.f4, b.y1, b.y2);
    }
    if (!inside) continue;
    Delete(P, n);
    P.ui.Beep();
  }
  LayoutRedraw(P);
}

void LayoutFaceCut(PlanProgram& P, const LayoutPoints& b) {
  // Pieces appended by the pass are visited too.
  for (int n = 1; n <= P.EntityCount2D(1) - 1; ++n) {
    const Item i = At(P, n);
    if (i.kind == kEntityEmpty) continue;
    if (IsArc(i.kind)) {
      const ArcEnds e = EndsOf(i);
      // Only the two ends are tested; the curve between them may bulge out of the box.
      if (e.sx >= b.x1 && e.ex <= b.x2 && Between(e.sy, b.y1, b.y2) && Between(e.ey, b.y1, b.y2)) Delete(P, n);
    } else if (i.kind >= 1000) {
      if (CircleInside(i, b)) Delete(P, n);
    } else if (i.kind == kEntityTextCharacter) {
      if (TextInside(i, b)) Delete(P, n);
    } else if (i.kind == kEntityDimensionFigure) {
      // Tests a small core near the anchor, not the full extent used by the range delete. A
      // vertical figure at (100,100) goes with a box (95,85)-(110,115), which the range delete
      // would leave alone.
      const bool inside = Vertical(i) ? i.f1 >= b.x1 && i.f1 + 7 <= b.x2 && i.f2 - 10 >= b.y1 && i.f2 + 10 <= b.y2
                                      : i.f1 - 10 >= b.x1 && i.f1 + 10 <= b.x2 && i.f2 >= b.y1 && i.f2 + 7 <= b.y2;
      if (inside) Delete(P, n);
    } else if (IsLine(i.kind)) {
      const int32_t top = std::min(i.f2, i.f4), bottom = std::max(i.f2, i.f4);
      if (b.x1 <= i.f1 && i.f3 <= b.x2 && top >= b.y1 && bottom <= b.y2) {
        Delete(P, n);
      } else if (!(i.f1 > b.x2 || i.f3 < b.x1 || bottom < b.y1 || top > b.y2)) {
        // So far only the line's extent is known to meet the box. A slanted line may still pass
        // outside a corner; CutLine then finds no point and leaves it whole.
        CutLine(P, n, b);
      }
    }
  }
  LayoutRedraw(P);
}

}  // namespace plan
