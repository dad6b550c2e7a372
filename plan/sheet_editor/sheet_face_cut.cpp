#include "plan/sheet_editor/sheet_face_cut.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/sheet_editor/sheet_edit_store.h"
#include "plan/sheet_editor/sheet_erase.h"
#include "plan/sheet_editor/entity_2d_drawing.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kNearEnd = 10;

struct FaceCutArea {
  int left, top, right, bottom;
  bool Holds(double x, double y) const {
    return left <= x && x <= right && top <= y && y <= bottom;
  }
};

// The crossing points of one line with the area's border. Points are kept as whole tenths; a
// candidate within a tenth of a kept one (both ways) is the same crossing met again, which a
// line passing a corner by a fraction of a tenth produces; a third distinct point can then only
// be such a near-repeat, so it is dropped rather than overrunning the two kept points.
struct Crossings {
  int16_t x[2] = {0, 0}, y[2] = {0, 0};
  int count = 0;
  bool repeat = false;

  void Offer(double cx, double cy) {
    for (int i = 0; i < count; ++i) {
      if (std::abs(cx - x[i]) <= 1 && std::abs(cy - y[i]) <= 1) {
        repeat = true;
        return;
      }
    }
    if (count == 2) return;
    x[count] = common::CInt(cx);
    y[count] = common::CInt(cy);
    ++count;
  }
};

bool StaysInside(const PlanProgram& P, int face, int n, const FaceCutArea& a) {
  const int x1 = P.Entities2D(face, 1, n), y1 = P.Entities2D(face, 2, n);
  const int x2 = P.Entities2D(face, 3, n), y2 = P.Entities2D(face, 4, n);
  const int kind = P.Entities2D(face, 5, n);
  if (kind >= kEntityFirstCircle - 1) {
    if (IsArcKind(static_cast<int16_t>(kind))) {
      const ArcChord c = ArcChordOf(static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                                    static_cast<int16_t>(x2), static_cast<int16_t>(y2),
                                    static_cast<int16_t>(kind));
      return a.Holds(c.sx, c.sy) && a.Holds(c.ex, c.ey);
    }
    return a.Holds(x1 - x2, y1 - x2) && a.Holds(x1 + x2, y1 + x2);
  }
  switch (kind) {
    case kEntityRectangle:
    case kEntityTiles: return a.Holds(x1, y1) && a.Holds(x2, y2);
    case kEntityTextCharacter: {
      const int left = TextCellLeft(x1, x2);
      return a.Holds(left, y1 - kTextCell) && a.Holds(left + kTextCell, y1);
    }
    case kEntityDimensionFigure:
      if (x2 / 10 == 1) return a.Holds(x1, y1 - 10) && a.Holds(x1 + 7, y1 + 10);
      return a.Holds(x1 - 10, y1) && a.Holds(x1 + 10, y1 + 7);
    default: return false;
  }
}

bool IsLineKind(int kind) {
  return kind < kEntityFirstCircle - 1 && kind != kEntityRectangle && kind != kEntityTiles &&
         kind != kEntityGeneratedLine && kind != kEntityGeneratedLine2 &&
         kind != kEntityTextCharacter && kind != kEntityDimensionFigure;
}

Crossings CrossingsOf(int x1, int y1, int x2, int y2, const FaceCutArea& a) {
  Crossings c;
  const int ylo = std::min(y1, y2), yhi = std::max(y1, y2);
  const auto onLine = [&](double x, double y) { return x1 <= x && x <= x2 && ylo <= y && y <= yhi; };
  const auto offerSide = [&](double x, double y) {  // on the left or right side
    if (onLine(x, y) && a.top <= y && y <= a.bottom) c.Offer(x, y);
  };
  const auto offerTopBottom = [&](double x, double y) {
    if (onLine(x, y) && a.left <= x && x <= a.right) c.Offer(x, y);
  };
  if (x1 == x2) {
    offerTopBottom(x1, a.top);
    offerTopBottom(x1, a.bottom);
    return c;
  }
  if (y1 == y2) {
    offerSide(a.right, y1);
    offerSide(a.left, y1);
    return c;
  }
  const double m = static_cast<double>(y2 - y1) / (x2 - x1);
  const double b = y1 - m * x1;
  const double n = 1 / m;
  const double k = x1 - n * y1;
  offerSide(a.left, m * a.left + b);
  offerTopBottom(n * a.top + k, a.top);
  offerSide(a.right, m * a.right + b);
  offerTopBottom(n * a.bottom + k, a.bottom);
  return c;
}

// Cuts line n back to the area's border. The line is worked from its left end (the upper end
// of an upright line), whichever end is stored first: the development view's mirror leaves its
// level lines stored right to left. Each end moves in its own fields, so a line cut back keeps
// its storing order; the piece beyond a split is stored left to right. Storing that piece may
// end the command on a full face, with this line already cut back.
void CutLine(PlanProgram& P, int face, int n, const FaceCutArea& a) {
  int first = 1, second = 3;  // the fields of the left end and of the right end
  if (const int16_t sx1 = P.Entities2D(face, 1, n), sx2 = P.Entities2D(face, 3, n);
      sx2 < sx1 || (sx2 == sx1 && P.Entities2D(face, 4, n) < P.Entities2D(face, 2, n))) {
    std::swap(first, second);
  }
  const int16_t x1 = P.Entities2D(face, first, n), y1 = P.Entities2D(face, first + 1, n);
  const int16_t x2 = P.Entities2D(face, second, n), y2 = P.Entities2D(face, second + 1, n);
  const int16_t kind = P.Entities2D(face, 5, n);
  const bool yInside = a.top <= std::min(y1, y2) && std::max(y1, y2) <= a.bottom;
  if (x1 >= a.left && x2 <= a.right && yInside) {
    P.Entities2D(face, 5, n) = 0;
    return;
  }
  if (x1 > a.right || x2 < a.left) return;
  if (std::min(y1, y2) > a.bottom || std::max(y1, y2) < a.top) return;
  Crossings c = CrossingsOf(x1, y1, x2, y2, a);
  if (c.count == 0 || (c.count == 1 && c.repeat)) return;
  if (c.count == 1) {
    const int end = a.Holds(x1, y1) ? first : second;
    P.Entities2D(face, end, n) = c.x[0];
    P.Entities2D(face, end + 1, n) = c.y[0];
    return;
  }
  if (c.x[1] < c.x[0] || (c.x[1] == c.x[0] && c.y[1] < c.y[0])) {
    std::swap(c.x[0], c.x[1]);
    std::swap(c.y[0], c.y[1]);
  }
  if (std::abs(x1 - c.x[0]) < kNearEnd && std::abs(y1 - c.y[0]) < kNearEnd) {
    P.Entities2D(face, first, n) = c.x[1];
    P.Entities2D(face, first + 1, n) = c.y[1];
    return;
  }
  P.Entities2D(face, second, n) = c.x[0];
  P.Entities2D(face, second + 1, n) = c.y[0];
  StoreOrderedEntity2D(P, c.x[1], c.y[1], x2, y2, kind);
}

}  // namespace

void FaceCut(PlanProgram& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const FaceCutArea a{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  const int face = P.CurrentFloor;
  // The count is read anew each time: the second pieces of split lines are visited too.
  for (int n = 1; n < P.EntityCount2D(face); ++n) {
    const int kind = P.Entities2D(face, 5, n);
    if (kind == kEntityEmpty) continue;
    if (IsLineKind(kind)) {
      CutLine(P, face, n, a);
    } else if (StaysInside(P, face, n, a)) {
      P.Entities2D(face, 5, n) = 0;
    }
  }
  ElevationRedraw(P);
}

}  // namespace plan
