/*
 * Removes items of the current face, either those a click touches or those a rectangle encloses.
 * Both commands walk the slots from 1 up to the stored count, pass over kind 0, test each item by
 * its kind and write 0 into the kind field of a match, so the others keep their numbers; one
 * redraw follows at the end. Coordinates are tenths of a canvas unit. The arc chord and text cell
 * measures also serve the face cut, so a change to them alters both.
 */
#include "plan/sheet_editor/sheet_erase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/vb/vb_numeric.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int16_t kArcKinds = 1000;
constexpr int kCell = kTextCell;
constexpr int kFigureDepth = 160;
constexpr int kFigureReach = 200;

// The fields change meaning with the kind: x2 is the radius of a circle or arc, the cell offset of
// a character or the direction code of a dimension figure, and y2 is an arc's start angle.
struct Item {
  int x1, y1, x2, y2, kind;
};

Item ReadItem(const PlanProgram& P, int face, int n) {
  return {P.Entities2D(face, 1, n), P.Entities2D(face, 2, n), P.Entities2D(face, 3, n),
          P.Entities2D(face, 4, n), P.Entities2D(face, 5, n)};
}

// A point of the arc at angle t, taken in its quarter so that the chord ends come out the same
// on every side of the centre.
void ArcPoint(int cx, int cy, int radius, double t, int16_t& x, int16_t& y) {
  // Even quarters are mirrored so that t is measured from the horizontal axis and the signs alone
  // place the point; y grows downwards. With radius 100 and t = 2.0, q is 2, t becomes 1.14 and
  // the offsets are -42 and -91.
  int q = 1;
  while (t > std::numbers::pi / 2) {
    t -= std::numbers::pi / 2;
    ++q;
  }
  if (q == 2 || q == 4) t = std::numbers::pi / 2 - t;
  int dx = common::CInt(radius * std::cos(t));
  int dy = common::CInt(radius * std::sin(t));
  if (q == 2 || q == 3) dx = -dx;
  if (q == 1 || q == 2) dy = -dy;
  x = common::ToInt16(int64_t{cx} + dx);
  y = common::ToInt16(int64_t{cy} + dy);
}

bool ArcHit(const Item& it, int px, int py) {
  const ArcChord c = ArcChordOf(static_cast<int16_t>(it.x1), static_cast<int16_t>(it.y1),
                                static_cast<int16_t>(it.x2), static_cast<int16_t>(it.y2),
                                static_cast<int16_t>(it.kind));
  if (!(c.sx <= px + 10 && c.ex >= px - 10)) return false;
  if (c.sx == c.ex || c.sy == c.ey) return c.sy <= py + 10 && c.ey >= py - 10;
  // The ends come ordered with sx below ex, so the width is positive. On a chord from (0, 0) to
  // (100, 50) a click at x = 40 gives yl = 20 and hits for y from 6 to 34.
  const double yl =
      static_cast<double>(c.ey - c.sy) / (c.ex - c.sx) * std::abs(px - c.sx) + c.sy;
  return py > yl - 15 && py < yl + 15;
}

bool LineHit(const Item& it, int px, int py) {
  if (it.x1 == it.x2) {
    return std::abs(it.x1 - px) <= 10 && (it.y1 <= py + 10 || it.y2 <= py + 10) &&
           (it.y1 >= py - 10 || it.y2 >= py - 10);
  }
  if (it.y1 == it.y2) {
    return std::abs(it.y1 - py) <= 10 && (it.x1 <= px + 10 || it.x2 <= px + 10) &&
           (it.x1 >= px - 10 || it.x2 >= px - 10);
  }
  const int dx = it.x2 - it.x1;
  const int dy = it.y2 - it.y1;
  // Stepping along the longer direction keeps the slope below or at 1. Distances count from end 1,
  // so either storing order works: from (0, 0) to (50, 100) a click at (30, 40) gives xl = 20, a
  // hit.
  if (std::abs(dx) < std::abs(dy)) {
    if (py < std::min(it.y1, it.y2) - 10 || py > std::max(it.y1, it.y2) + 10) return false;
    const double xl = it.x1 + static_cast<double>(dx) / std::abs(dy) * std::abs(py - it.y1);
    return std::abs(px - xl) < 20;
  }
  if (px < std::min(it.x1, it.x2) - 10 || px > std::max(it.x1, it.x2) + 10) return false;
  const double yl = it.y1 + static_cast<double>(dy) / std::abs(dx) * std::abs(px - it.x1);
  return std::abs(py - yl) < 20;
}

enum class Hit { Miss, Quiet, Beep };

Hit PointHit(const Item& it, int px, int py) {
  if (it.kind >= kArcKinds) {
    return IsArcKind(static_cast<int16_t>(it.kind)) && ArcHit(it, px, py) ? Hit::Quiet
                                                                           : Hit::Miss;
  }
  switch (it.kind) {
    case kEntityTiles:
    case kEntityGeneratedLine:
    case kEntityGeneratedLine2: return Hit::Miss;
    // A click anywhere inside counts, not just on the outline; corner 1 has to be the top left
    // one, as RafterEnds stores it.
    case kEntityRectangle:
      return it.x1 <= px + 15 && it.x2 >= px - 15 && it.y1 <= py + 15 && it.y2 >= py - 15
                 ? Hit::Quiet
                 : Hit::Miss;
    case kEntityTextCharacter: {
      const int left = TextCellLeft(it.x1, it.x2);
      return left <= px && px <= left + kCell && it.y1 - kCell <= py && py <= it.y1 ? Hit::Quiet
                                                                                  : Hit::Miss;
    }
    case kEntityDimensionFigure: {
      // A code from 10 to 19 means an upright figure, whose box lies left of x1; otherwise the box
      // lies above y1.
      const bool vertical = it.x2 / 10 == 1;
      const bool hit = vertical ? it.x1 - kFigureDepth <= px && px <= it.x1 &&
                                      py > it.y1 - kFigureReach && py < it.y1 + kFigureReach
                                : px > it.x1 - kFigureReach && px < it.x1 + kFigureReach &&
                                      it.y1 - kFigureDepth <= py && py <= it.y1;
      return hit ? Hit::Beep : Hit::Miss;
    }
    default: return LineHit(it, px, py) ? Hit::Beep : Hit::Miss;
  }
}

struct Area {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

bool InsideRectangle(const Item& it, const Area& a) {
  if (it.kind >= kArcKinds) {
    // An arc is judged by its whole circle, so it can stay although its visible part fits.
    return a.Holds(it.x1 - it.x2, it.y1 - it.x2) && a.Holds(it.x1 + it.x2, it.y1 + it.x2);
  }
  switch (it.kind) {
    case kEntityTextCharacter: {
      const int left = TextCellLeft(it.x1, it.x2);
      return a.Holds(left - kCell, it.y1 - kCell) && a.Holds(left + kCell, it.y1 + kCell);
    }
    case kEntityDimensionFigure:
      if (it.x2 / 10 == 1) {
        return a.Holds(it.x1 - kFigureDepth, it.y1 - kFigureReach) &&
               a.Holds(it.x1, it.y1 + kFigureReach);
      }
      return a.Holds(it.x1 - kFigureReach, it.y1 - kFigureDepth) &&
             a.Holds(it.x1 + kFigureReach, it.y1);
    // This also takes in tile patterns and the two generated line kinds, which a click passes
    // over.
    default: return a.Holds(it.x1, it.y1) && a.Holds(it.x2, it.y2);
  }
}

}  // namespace

int TextCellLeft(int x, int offset) { return x + kTextCell * offset; }

bool IsArcKind(int16_t kind) { return kind >= kArcKinds && kind % 10 == 5; }

ArcChord ArcChordOf(int16_t cx, int16_t cy, int16_t radius, int16_t start, int16_t kind) {
  ArcChord c;
  ArcPoint(cx, cy, radius, start / 1000.0, c.sx, c.sy);
  // The kind carries the end angle in steps of 0.01 radian: 2575 gives 1.57.
  ArcPoint(cx, cy, radius, (kind - 1005) / 1000.0, c.ex, c.ey);
  OrderDecorativeEnds(c.sx, c.sy, c.ex, c.ey);
  return c;
}

void DeleteAtPoint(PlanProgram& P, int16_t px, int16_t py) {
  const int face = P.CurrentFloor;
  for (int n = 1; n < P.EntityCount2D(face); ++n) {
    const Item it = ReadItem(P, face, n);
    if (it.kind == 0) continue;
    const Hit hit = PointHit(it, px, py);
    if (hit == Hit::Miss) continue;
    // The search goes on after a hit, so overlapping items under the click all go.
    P.Entities2D(face, 5, n) = 0;
    if (hit == Hit::Beep) P.ui.Beep();
  }
  ElevationRedraw(P);
}

void DeleteInRectangle(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const Area a{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  const int face = P.CurrentFloor;
  for (int n = 1; n < P.EntityCount2D(face); ++n) {
    const Item it = ReadItem(P, face, n);
    if (it.kind == 0 || !InsideRectangle(it, a)) continue;
    P.Entities2D(face, 5, n) = 0;
    P.ui.Beep();
  }
  ElevationRedraw(P);
}

}  // namespace plan
