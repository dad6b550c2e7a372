// The detailed plan's erasing tools: the items hit by a click, the items inside a rectangle, and
// the face cut, which deletes what lies inside a rectangle and trims the lines that cross it.
#include <cmath>
#include <cstdlib>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_tools.h"
#include "plan/shell/program.h"

namespace plan::detail {

namespace {

// From 1000 up the kind also carries the arc's end angle: 1005 plus thousandths of a radian, so
// 2575 means 1.57. In such a row e1 and e2 are the centre, e3 the radius and e4 the start angle in
// thousandths.
constexpr int32_t kCircleKinds = 1000;
constexpr int16_t kRectangle = 6, kTiles = 7, kGenerated = 8, kGenerated2 = 9;
constexpr int16_t kCharacter = 11, kFigure = 12;
constexpr int32_t kCell = 150;

struct Item {
  int32_t e1 = 0, e2 = 0, e3 = 0, e4 = 0, kind = 0;
};

Item Read(const PlanProgram& P, int n) {
  const int f = P.CurrentFloor;
  return {P.Entities2D(f, 1, n), P.Entities2D(f, 2, n), P.Entities2D(f, 3, n),
          P.Entities2D(f, 4, n), P.Entities2D(f, 5, n)};
}

// Kind 0 marks a row as empty. The row stays in place, so row numbers and the count hold while a
// loop is running, and each loop here skips such rows.
void Delete(PlanProgram& P, int n) { P.Entities2D(P.CurrentFloor, 5, n) = 0; }

// An arc as the drawer shows it: a kind ending in 5 that is not drawn as the full circle (start
// 0 with an end beyond 6.27). Everything else of 1000 and above is a full circle to these tools.
bool IsArc(const Item& it) {
  if (it.kind < kCircleKinds || it.kind % 10 != 5) return false;
  return !(it.e4 == 0 && (it.kind - 1005) / 1000.0 > 6.27);
}

// The arc extent step: one end of the arc, quadrant by quadrant.
void ArcEnd(const Item& it, float angle, float& x, float& y) {
  // The angle is brought into the first quadrant and the signs are put back afterwards. With
  // radius 100 and angle 2.0, one step gives q = 2 and a remainder of 0.43, turned into 1.14; the
  // end then lies 42 left of the centre and 91 above it.
  int q = 1;
  while (angle > kPi / 2) {
    angle -= kPi / 2;
    ++q;
  }
  // In the even quadrants the remainder is counted from the upright axis, so its complement is
  // needed before cosine can give x and sine y.
  if (q == 2 || q == 4) angle = kPi / 2 - angle;
  int32_t dx = common::CInt(it.e3 * std::cos(static_cast<double>(angle)));
  int32_t dy = common::CInt(it.e3 * std::sin(static_cast<double>(angle)));
  if (q == 2 || q == 3) dx = -dx;
  // Angles run counter-clockwise while canvas y grows downward, so the upper two quadrants
  // subtract.
  if (q == 1 || q == 2) dy = -dy;
  x = static_cast<float>(it.e1 + dx);
  y = static_cast<float>(it.e2 + dy);
}

struct Chord {
  float xa = 0, ya = 0, xb = 0, yb = 0;
};

// The straight chord between the arc's two ends; the bulge is not part of it. The ends come back
// left to right, top first on an upright chord. The callers rely on xa <= xb, but ya may be larger
// than yb.
Chord ArcExtent(const Item& it) {
  Chord c;
  ArcEnd(it, static_cast<float>(it.e4 / 1000.0), c.xa, c.ya);
  ArcEnd(it, static_cast<float>((it.kind - 1005) / 1000.0), c.xb, c.yb);
  if (c.xa > c.xb || (c.xa == c.xb && c.ya > c.yb)) {
    std::swap(c.xa, c.xb);
    std::swap(c.ya, c.yb);
  }
  return c;
}

bool ArcHitAt(const Item& it, int32_t px, int32_t py) {
  const Chord c = ArcExtent(it);
  if (!(c.xa <= px + 2 && c.xb >= px - 2)) return false;
  // On a sloped chord the height at the click's x decides. For (0,0)-(100,50) and px 40, yc is 20,
  // so py from 19 to 21 hits.
  if (c.xa != c.xb && c.ya != c.yb) {
    const float m = (c.yb - c.ya) / std::abs(c.xb - c.xa);
    const float yc = c.ya + m * std::abs(px - c.xa);
    return yc - 2 < py && py < yc + 2;
  }
  // A level or upright chord: its range decides.
  return c.ya <= py + 2 && c.yb >= py - 2;
}

bool LineHitAt(const Item& it, int32_t px, int32_t py) {
  const int32_t dx = it.e3 - it.e1, dy = it.e4 - it.e2;
  // A steep line is compared along x and a flatter one along y, so the divisor is the longer
  // distance and never zero. For (0,0)-(100,50) and a click at (40,23), yc is 20 and the gap of 3
  // is a hit. The signed slope with absolute distances works whichever end is stored first.
  if (it.e1 != it.e3 && it.e2 != it.e4) {
    // Bounded by the segment's extent, then the line's own test.
    if (std::abs(dx) < std::abs(dy)) {
      if (py < std::min(it.e2, it.e4) - 2 || py > std::max(it.e2, it.e4) + 2) return false;
      const double xc = it.e1 + static_cast<double>(dx) / std::abs(dy) * std::abs(py - it.e2);
      return std::abs(px - xc) < 4;
    }
    if (px < std::min(it.e1, it.e3) - 2 || px > std::max(it.e1, it.e3) + 2) return false;
    const double yc = it.e2 + static_cast<double>(dy) / std::abs(dx) * std::abs(px - it.e1);
    return std::abs(py - yc) < 4;
  }
  // The ends may be stored in either order, so one of them must reach the click from each side,
  // with 2 tenths to spare.
  if (it.e1 == it.e3) {
    return std::abs(it.e1 - px) <= 2 && (it.e2 <= py + 2 || it.e4 <= py + 2) &&
           (it.e2 >= py - 2 || it.e4 >= py - 2);
  }
  return std::abs(it.e2 - py) <= 2 && (it.e1 <= px + 2 || it.e3 <= px + 2) &&
         (it.e1 >= px - 2 || it.e3 >= px - 2);
}

struct Box {
  int32_t x1, y1, x2, y2;
  bool Holds(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// Box tests need x1 <= x2 and y1 <= y2, while the two clicks may come in any order.
Box Ordered(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (x2 < x1) common::SwapIntegers(x1, x2);
  if (y2 < y1) common::SwapIntegers(y1, y2);
  return {x1, y1, x2, y2};
}

bool WholeCircleIn(const Item& it, const Box& b) {
  return it.e1 - it.e3 >= b.x1 && it.e1 + it.e3 <= b.x2 && it.e2 - it.e3 >= b.y1 &&
         it.e2 + it.e3 <= b.y2;
}

// The face-cut trim of one line crossing the rectangle's edge.
void Trim(PlanProgram& P, int n, const Item& it, const Box& b) {
  // The x tests below need the first end at the left, as AppendDetailItemOrdered stores it. The y
  // values may run either way, hence ylo and yhi.
  const double ax = it.e1, ay = it.e2, bx = it.e3, by = it.e4;
  const double ylo = std::min(ay, by), yhi = std::max(ay, by);
  struct Candidate {
    double x, y;
    bool acrossEdge;  // on the top or bottom edge
  };
  Candidate c[4];
  int count = 0;
  if (ax == bx) {
    c[count++] = {ax, static_cast<double>(b.y1), false};
    c[count++] = {ax, static_cast<double>(b.y2), false};
  } else if (ay == by) {
    c[count++] = {static_cast<double>(b.x2), ay, false};
    c[count++] = {static_cast<double>(b.x1), ay, false};
  } else {
    // Neither slope divides by zero, because upright and level lines were handled above.
    const double m = (by - ay) / (bx - ax), k = ay - m * ax;
    const double mi = 1 / m, ki = ax - mi * ay;
    c[count++] = {static_cast<double>(b.x1), m * b.x1 + k, false};
    c[count++] = {mi * b.y1 + ki, static_cast<double>(b.y1), true};
    c[count++] = {static_cast<double>(b.x2), m * b.x2 + k, false};
    c[count++] = {mi * b.y2 + ki, static_cast<double>(b.y2), true};
  }
  int32_t kept[2][2];
  int points = 0, repeats = 0;
  for (int i = 0; i < count; ++i) {
    const Candidate& p = c[i];
    if (!(ax <= p.x && p.x <= bx && ylo <= p.y && p.y <= yhi)) continue;
    // A point from a side edge must lie within the rectangle's height, one from the top or bottom
    // edge within its width; otherwise it is only on the edge's extension.
    if (p.acrossEdge ? !(b.x1 <= p.x && p.x <= b.x2) : !(b.y1 <= p.y && p.y <= b.y2)) continue;
    // Within a tenth of a kept point it is the same point (a corner met by two edges).
    bool repeat = false;
    for (int j = 0; j < points; ++j)
      if (std::abs(p.x - kept[j][0]) <= 1 && std::abs(p.y - kept[j][1]) <= 1) repeat = true;
    if (repeat) {
      ++repeats;
      continue;
    }
    if (points == 2) continue;  // a third point cannot be on the line's way through
    kept[points][0] = common::CLng(p.x);
    kept[points][1] = common::CLng(p.y);
    ++points;
  }
  const int f = P.CurrentFloor;
  // A sloped line can pass beside the rectangle although their extents overlap, and a single point
  // found twice is a corner. The row stays as it is in both cases.
  if (points == 0 || (points == 1 && repeats > 0)) return;
  if (points == 1) {
    // With one crossing, the end inside the rectangle moves to it. For a rectangle from x 100 to
    // 200, the line (50,150)-(150,150) keeps its first end and becomes (50,150)-(100,150).
    const int first = b.Holds(ax, ay) ? 1 : 3;
    P.Entities2D(f, first, n) = common::ToInt16(kept[0][0]);
    P.Entities2D(f, first + 1, n) = common::ToInt16(kept[0][1]);
    return;
  }
  int32_t* p = kept[0];
  int32_t* q = kept[1];
  // The candidates are not in the line's order: a level line yields its right crossing first.
  // After the swap p is where the line enters and q where it leaves.
  if (p[0] > q[0] || (p[0] == q[0] && p[1] > q[1])) std::swap(p, q);
  // A left piece shorter than 10 tenths in both directions is dropped, and the row takes the right
  // piece instead of a new row being added.
  if (std::abs(ax - p[0]) < 10 && std::abs(ay - p[1]) < 10) {
    P.Entities2D(f, 1, n) = common::ToInt16(q[0]);
    P.Entities2D(f, 2, n) = common::ToInt16(q[1]);
    return;
  }
  // The row keeps the left piece and the right one is appended: (50,150)-(300,150) cut from x 100
  // to 200 leaves 50-100 here and 200-300 in a new row. The far end comes from the copies bx and
  // by, since the row's own is already overwritten.
  P.Entities2D(f, 3, n) = common::ToInt16(p[0]);
  P.Entities2D(f, 4, n) = common::ToInt16(p[1]);
  AppendDetailItemOrdered(P, common::ToInt16(q[0]), common::ToInt16(q[1]),
                          static_cast<int16_t>(bx), static_cast<int16_t>(by),
                          static_cast<int16_t>(it.kind));
}

}  // namespace

// Deletes each item the click hits, not just the first. The count is the next free row, so the
// loop ends one before it.
void DeleteAtPoint(PlanProgram& P, int16_t x, int16_t y) {
  const int32_t px = x, py = y;
  const int count = P.EntityCount2D(P.CurrentFloor);
  for (int n = 1; n < count; ++n) {
    const Item it = Read(P, n);
    if (it.kind == 0) continue;
    if (it.kind >= kCircleKinds) {
      // Full circles do not answer a click; DeleteInRectangle and FaceCut can remove them.
      if (IsArc(it) && ArcHitAt(it, px, py)) Delete(P, n);
      continue;
    }
    switch (it.kind) {
      case kTiles:
      case kGenerated:
      case kGenerated2: break;
      case kRectangle:
        if (it.e1 <= px + 2 && it.e3 >= px - 2 && it.e2 <= py + 2 && it.e4 >= py - 2)
          Delete(P, n);
        break;
      case kCharacter:
        // The stored point is the lower left corner, so a character at (300,400) is hit from x 300
        // to 450 and y 350 to 400.
        if (it.e1 <= px && px <= it.e1 + kCell && it.e2 - 50 <= py && py <= it.e2) Delete(P, n);
        break;
      case kFigure: {
        // A third value of 10 to 19 puts the figure's hit area to the left of its point; other
        // values put it above.
        const bool hit = it.e3 / 10 == 1
                             ? it.e1 - 40 <= px && px <= it.e1 && it.e2 - 50 < py && py < it.e2 + 50
                             : it.e1 - 50 < px && px < it.e1 + 50 && it.e2 - 40 <= py && py <= it.e2;
        if (hit) Delete(P, n);
        break;
      }
      default:
        if (LineHitAt(it, px, py)) {
          Delete(P, n);
          P.ui.Beep();
        }
        break;
    }
  }
  DetailRedraw(P);
}

void DeleteInRectangle(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const Box b = Ordered(x1, y1, x2, y2);
  const int count = P.EntityCount2D(P.CurrentFloor);
  for (int n = 1; n < count; ++n) {
    const Item it = Read(P, n);
    if (it.kind == 0) continue;
    bool inside;
    if (it.kind >= kCircleKinds) {
      // Arcs are judged by their whole circle here, while FaceCut goes by the chord.
      inside = WholeCircleIn(it, b);
    } else if (it.kind == kCharacter) {
      inside = it.e1 - 50 >= b.x1 && it.e1 + 50 <= b.x2 && it.e2 - 50 >= b.y1 && it.e2 + 50 <= b.y2;
    } else if (it.kind == kFigure) {
      inside = it.e3 / 10 == 1 ? it.e1 - 40 >= b.x1 && it.e1 <= b.x2 && it.e2 - 50 >= b.y1 &&
                                     it.e2 + 50 <= b.y2
                               : it.e1 - 50 >= b.x1 && it.e1 + 50 <= b.x2 && it.e2 - 40 >= b.y1 &&
                                     it.e2 <= b.y2;
    } else {
      // Tiles and the two generated kinds also end up here, so this tool removes them although a
      // click does not.
      inside = b.Holds(it.e1, it.e2) && b.Holds(it.e3, it.e4);
    }
    if (!inside) continue;
    Delete(P, n);
    P.ui.Beep();
  }
  DetailRedraw(P);
}

void FaceCut(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const Box b = Ordered(x1, y1, x2, y2);
  // The count is read again after every item: the pieces the trim appends are visited too.
  for (int n = 1; n < P.EntityCount2D(P.CurrentFloor); ++n) {
    const Item it = Read(P, n);
    if (it.kind == 0) continue;
    bool inside = false;
    if (it.kind > kCircleKinds) {
      if (IsArc(it)) {
        const Chord c = ArcExtent(it);
        inside = c.xa >= b.x1 && c.xb <= b.x2 && c.ya >= b.y1 && c.ya <= b.y2 && c.yb >= b.y1 &&
                 c.yb <= b.y2;
      } else {
        inside = WholeCircleIn(it, b);
      }
    } else if (it.kind == kRectangle || it.kind == kTiles) {
      // Rectangles and tiles are deleted only when wholly inside; one that crosses the edge is
      // left uncut.
      inside = it.e1 >= b.x1 && it.e3 <= b.x2 && it.e2 >= b.y1 && it.e4 <= b.y2;
    } else if (it.kind == kGenerated || it.kind == kGenerated2) {
      continue;
    } else if (it.kind == kCharacter) {
      inside = it.e1 >= b.x1 && it.e1 + kCell <= b.x2 && it.e2 - kCell >= b.y1 && it.e2 <= b.y2;
    } else if (it.kind == kFigure) {
      inside = it.e3 / 10 == 1
                   ? it.e1 >= b.x1 && it.e1 + 2 <= b.x2 && it.e2 - 1 >= b.y1 && it.e2 + 1 <= b.y2
                   : it.e1 - 1 >= b.x1 && it.e1 + 1 <= b.x2 && it.e2 >= b.y1 && it.e2 + 2 <= b.y2;
    } else {
      const int32_t lo = std::min(it.e2, it.e4), hi = std::max(it.e2, it.e4);
      if (it.e1 >= b.x1 && it.e3 <= b.x2 && lo >= b.y1 && hi <= b.y2) {
        inside = true;
      } else if (!(it.e1 > b.x2 || it.e3 < b.x1 || lo > b.y2 || hi < b.y1)) {
        Trim(P, n, it, b);
      }
    }
    if (inside) Delete(P, n);
  }
  DetailRedraw(P);
}

}  // namespace plan::detail
