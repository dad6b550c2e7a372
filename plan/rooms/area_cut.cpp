// The area clear of the room delete and the face cut: the tests of each kind of item, and the
// cut of a plain line at the area's border.
#include "plan/rooms/area_cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/display/plan_redraw.h"
#include "plan/rooms/stored_item_codes.h"
#include "plan/shell/program.h"

namespace plan {

const AreaCutRules kRoomDeleteRules{};
// The values fill AreaCutRules in declaration order: exactCrossings, touchLeavesLine,
// dimensionsByInsideTest, everyRoomForm. A field added between them would shift this list.
const AreaCutRules kFaceCutRules{true, true, true, false};

namespace {

// A line starting this close to where it enters the area keeps its far part only; one whose
// ends lie this close together gets no far piece.
constexpr int kEntryNear = 10;
constexpr int kShortLine = 15;

// The border belongs to the area on all four sides. The coordinates are doubles so that unrounded
// crossing points can be tested as well as stored ends.
bool Inside(const CutArea& a, double x, double y) {
  return x >= a.L && x <= a.R && y >= a.T && y <= a.B;
}

// Lines that are deleted only when inside and never cut.
bool InsideOnlyKind(int16_t kind, const AreaCutRules& rules) {
  switch (kind) {
    case 6:
    case 13:
    case 14:
    case 15:
    case 16: return true;
    case kDimensionLine: return rules.dimensionsByInsideTest;
    default: return false;
  }
}

struct Crossing {
  double x, y;
};

// The crossing points of the line (x1, y1)-(x2, y2) with the area's edges, left, top, right,
// bottom, as the rules keep them.
class CrossingTable {
 public:
  CrossingTable(const CutArea& a, const AreaCutRules& rules, int16_t x1, int16_t y1, int16_t x2,
                int16_t y2)
      : a_(a), rules_(rules), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
    // The constant of the infinite line through both ends, equal to x1 * y2 - x2 * y1: for (50,
    // 50)-(150, 50) it is 0 * 50 - 100 * 50 = -5000. Edge reads it, so it is set before the four
    // calls.
    if (rules.exactCrossings) {
      k_ = double(int64_t{y2 - y1} * x1 - int64_t{x2 - x1} * y1);
    } else {
      const float fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
      k_ = static_cast<float>((fy2 - fy1) * fx1 - (fx2 - fx1) * fy1);
    }
    // The order of the edges decides which points land in the first two slots, the only ones
    // CutLineAtArea reads.
    Edge(a.L, a.T, a.L, a.B, true);
    Edge(a.L, a.T, a.R, a.T, false);
    Edge(a.R, a.T, a.R, a.B, true);
    Edge(a.L, a.B, a.R, a.B, false);
  }
  int Count() const { return n_; }
  const Crossing& operator[](int i) const { return slots_[i]; }

 private:
  void Edge(int ex1, int ey1, int ex2, int ey2, bool side) {
    // With an area from 0 to 100 both ways and the line (50, 50)-(150, 50), the right edge gives d
    // = -10000 and k2 = 10000, so xi = 100 and yi = 50.
    const double d = double(ex2 - ex1) * (y2_ - y1_) - double(ey2 - ey1) * (x2_ - x1_);
    // d is 0 for a line parallel to the edge and for a line or edge of no length; leaving here
    // keeps the divisions below from dividing by zero.
    if (rules_.exactCrossings ? d == 0 : std::trunc(d) == 0) return;
    const double k2 = double(ey2 - ey1) * ex1 - double(ex2 - ex1) * ey1;
    const double xi = (double(ex2 - ex1) * k_ - double(x2_ - x1_) * k2) / d;
    const double yi = (double(ey2 - ey1) * k_ - double(y2_ - y1_) * k2) / d;
    bool onEdge;
    if (side) {
      // The face cut leaves out a side edge's lower end: a line along the bottom edge or
      // touching a lower corner from outside meets the border only once, or not at all.
      onEdge = rules_.exactCrossings ? yi >= a_.T && yi < a_.B
                                     : yi >= std::min(ey1, ey2) && yi <= std::max(ey1, ey2);
    } else {
      onEdge = xi >= std::min(ex1, ex2) && xi <= std::max(ex1, ex2);
    }
    // The point lies on the infinite line, so it must also fall between the ends. A vertical line
    // has a single x, so its y is tested instead.
    const bool onLine = x1_ == x2_ ? yi >= std::min(y1_, y2_) && yi <= std::max(y1_, y2_)
                                   : xi >= std::min(x1_, x2_) && xi <= std::max(x1_, x2_);
    if (!onEdge || !onLine || !Inside(a_, xi, yi)) return;
    // A corner that two edges report counts once.
    if (n_ == 2 && slots_[0].x == slots_[1].x && slots_[0].y == slots_[1].y) n_ = 1;
    if (rules_.exactCrossings) {
      slots_[n_] = {static_cast<float>(xi), static_cast<float>(yi)};
    } else {
      slots_[n_] = {double(common::CInt(xi)), double(common::CInt(yi))};
    }
    ++n_;
  }

  // The table only refers to the area and the rules, so both must outlive it.
  const CutArea& a_;
  const AreaCutRules& rules_;
  int16_t x1_, y1_, x2_, y2_;
  double k_ = 0;
  // Each of the four edges adds at most one point. Under the room delete, the diagonal (-50,
  // -50)-(150, 150) over an area from 0 to 100 reports (0, 0) twice and (100, 100) twice; the
  // first pair is merged and three slots stay in use.
  std::array<Crossing, 4> slots_{};
  int n_ = 0;
};

void CutLineAtArea(PlanProgram& P, int row, const CutArea& a, const AreaCutRules& rules,
                   const StorePiece& store) {
  const int floor = P.CurrentFloor;
  const int16_t x1 = P.PlanLines(1, floor, row), y1 = P.PlanLines(2, floor, row);
  const int16_t x2 = P.PlanLines(3, floor, row), y2 = P.PlanLines(4, floor, row);
  const CrossingTable t(a, rules, x1, y1, x2, y2);
  auto setEnd = [&](int first, const Crossing& c) {
    P.PlanLines(first, floor, row) = common::CInt(c.x);
    P.PlanLines(first + 1, floor, row) = common::CInt(c.y);
  };
  // A sloped line can pass a corner without meeting the area although its bounding box overlaps
  // it.
  if (t.Count() == 0) return;
  if (t.Count() == 1) {
    if (Inside(a, x1, y1)) {
      setEnd(1, t[0]);
    } else if (!rules.touchLeavesLine || Inside(a, x2, y2)) {
      // Where a touch does not protect the line, this also happens with both ends outside.
      setEnd(3, t[0]);
    }
    return;
  }
  Crossing p1 = t[0], p2 = t[1];
  // Points arrive in edge order. For a line that runs left to right, sorting puts the entry in p1
  // and the exit in p2.
  if (p2.x < p1.x || (p2.x == p1.x && p2.y < p1.y)) std::swap(p1, p2);
  // With an area from 100 to 200 both ways, (95, 150)-(300, 150) enters 5 units from its start, so
  // the row becomes (200, 150)-(300, 150) and no piece is appended.
  if (std::abs(x1 - p1.x) < kEntryNear && std::abs(y1 - p1.y) < kEntryNear) {
    setEnd(1, p2);
    return;
  }
  // In the same area (50, 150)-(300, 150) stores (200, 150)-(300, 150) and keeps (50, 150)-(100,
  // 150) in its row. The far piece is dropped only if the whole line is short in both directions.
  if (!(std::abs(x2 - x1) < kShortLine && std::abs(y2 - y1) < kShortLine)) {
    store(static_cast<float>(p2.x), static_cast<float>(p2.y), x2, y2,
          P.PlanLines(5, floor, row));
  }
  setEnd(3, p1);
}

// Decides by the two end points alone; the curve between them is not examined.
bool ArcInside(const PlanProgram& P, int row, const CutArea& a) {
  const ArcEnds e = ArcEndPoints(P, row);
  return Inside(a, e.sx, e.sy) && Inside(a, e.ex, e.ey);
}

bool CircleInside(const PlanProgram& P, int row, const CutArea& a) {
  const int floor = P.CurrentFloor;
  const int16_t x = P.PlanLines(1, floor, row), y = P.PlanLines(2, floor, row);
  const int16_t r = P.PlanLines(3, floor, row);
  using common::ToInt16;
  return ToInt16(x - r) >= a.L && ToInt16(x + r) <= a.R && ToInt16(y - r) >= a.T &&
         ToInt16(y + r) <= a.B;
}

// A text character's cell; a dimension figure's box by its orientation.
bool TextInside(int16_t x, int16_t y, const CutArea& a) {
  using common::ToInt16;
  // The point is the cell's lower left corner: the cell reaches 16 units right and 16 up, with y
  // growing downwards.
  return x >= a.L && ToInt16(x + 16) <= a.R && ToInt16(y - 16) >= a.T && y <= a.B;
}

bool FigureInside(int16_t x, int16_t y, int16_t field3, const CutArea& a) {
  using common::ToInt16;
  // Integer division makes this true for 10 to 19: a box 7 wide and 20 high. Other values give one
  // 20 wide and 7 high.
  if (field3 / 10 == 1) {
    return x >= a.L && ToInt16(x + 7) <= a.R && ToInt16(y - 10) >= a.T && ToInt16(y + 10) <= a.B;
  }
  return ToInt16(x - 10) >= a.L && ToInt16(x + 10) <= a.R && y >= a.T && ToInt16(y + 7) <= a.B;
}

void ClearLine(PlanProgram& P, int row, const CutArea& a, const AreaCutRules& rules,
               const StorePiece& store) {
  const int floor = P.CurrentFloor;
  int16_t& kind = P.PlanLines(5, floor, row);
  const int16_t f1 = P.PlanLines(1, floor, row), f2 = P.PlanLines(2, floor, row);
  const int16_t f3 = P.PlanLines(3, floor, row), f4 = P.PlanLines(4, floor, row);
  const bool boxInside = f1 >= a.L && f3 <= a.R && f2 >= a.T && f4 <= a.B;
  bool deleted = false;
  if (kind == 0) return;
  if (kind >= kFirstArcKind) {
    // An arc's kind is 1005 plus its end angle in thousandths of a radian, the angle in steps of
    // ten, so its last digit stays 5.
    deleted = kind % 10 == 5 ? ArcInside(P, row, a) : CircleInside(P, row, a);
  } else if (InsideOnlyKind(kind, rules)) {
    deleted = boxInside;
  } else if (kind == kDimensionLine) {
    return;
  } else if (kind == kDimensionFigure) {
    if (!rules.dimensionsByInsideTest) return;
    deleted = FigureInside(f1, f2, f3, a);
  } else if (kind == kFirstPointKind) {
    deleted = Inside(a, f1, f2);
  } else if (kind == kTextKind) {
    deleted = TextInside(f1, f2, a);
  } else if (f1 >= a.L && f3 <= a.R && std::min(f2, f4) >= a.T && std::max(f2, f4) <= a.B) {
    deleted = true;
  } else if (std::min(f2, f4) <= a.B && std::max(f2, f4) >= a.T &&
             ((f1 >= a.L && f3 <= a.R) || (f1 <= a.R && f3 >= a.L))) {
    CutLineAtArea(P, row, a, rules, store);
  }
  // `kind` refers to the stored field, so the row is only marked and keeps its number; the loop in
  // ClearArea is not disturbed.
  if (deleted) kind = 0;
}

bool OutlineInside(const PlanProgram& P, int row, const CutArea& a) {
  const int floor = P.CurrentFloor;
  // The sign is dropped before the offset is taken off, so a negative field 5 gives the same
  // corner as a positive one. Field 1 is stored plainly.
  auto field = [&](int f) { return std::abs(int{P.PlanRooms(f, floor, row)}) - kOutlineOffset; };
  return Inside(a, P.PlanRooms(1, floor, row), field(2)) && Inside(a, field(3), field(4)) &&
         Inside(a, field(5), field(6)) && Inside(a, field(7), field(8));
}

}  // namespace

// Centre (100, 100), radius 50, start 0 and kind 2575 mean angles 0 and 1.57: the points are (150,
// 100) and (100, 50), which the final swap puts in the order (100, 50), (150, 100).
ArcEnds ArcEndPoints(int16_t cx, int16_t cy, int16_t radius, int16_t start, int16_t kind) {
  const double pi = 3.14159;
  const double r = radius;
  auto point = [&](double theta, int16_t& x, int16_t& y) {
    int quadrant = 1;
    while (theta > pi / 2) {
      theta -= pi / 2;
      ++quadrant;
    }
    // The angle was reduced to a first-quadrant remainder; in even quadrants it runs from the
    // other axis, so it is mirrored before the signs are set. Angle 2.0 with radius 50 gives the
    // offset (-21, -45).
    if (quadrant == 2 || quadrant == 4) theta = pi / 2 - theta;
    int16_t dx = common::CInt(r * std::cos(theta)), dy = common::CInt(r * std::sin(theta));
    if (quadrant == 2 || quadrant == 3) dx = static_cast<int16_t>(-dx);
    if (quadrant == 1 || quadrant == 2) dy = static_cast<int16_t>(-dy);
    x = common::ToInt16(cx + dx);
    y = common::ToInt16(cy + dy);
  };
  ArcEnds e{};
  point(start / 1000.0, e.sx, e.sy);
  point((kind - 1005) / 1000.0, e.ex, e.ey);
  if (e.ex < e.sx || (e.ex == e.sx && e.ey < e.sy)) {
    std::swap(e.sx, e.ex);
    std::swap(e.sy, e.ey);
  }
  return e;
}

ArcEnds ArcEndPoints(const PlanProgram& P, int row) {
  const int floor = P.CurrentFloor;
  return ArcEndPoints(P.PlanLines(1, floor, row), P.PlanLines(2, floor, row), P.PlanLines(3, floor, row),
                      P.PlanLines(4, floor, row), P.PlanLines(5, floor, row));
}

void ClearArea(PlanProgram& P, const CutArea& area, const AreaCutRules& rules,
               const StorePiece& store) {
  const int floor = P.CurrentFloor;
  // Pieces appended on the way are examined too: the end is read anew after every line.
  for (int i = 1;; ++i) {
    ClearLine(P, i, area, rules, store);
    if (i >= P.PlanLineCount(1, floor)) break;
  }
  // The room pass appends nothing, so the count is read once.
  const int rooms = P.PlanRoomCount(floor);
  for (int i = 1; i <= rooms; ++i) {
    int16_t& code = P.PlanRooms(5, floor, i);
    if (code == 0) continue;
    const int magnitude = std::abs(int{code});
    // Field 5 tells the form and is also a corner coordinate of an outline. A magnitude of exactly
    // 100 takes the outline test under the face cut, but the rectangle test under the room delete.
    if (rules.everyRoomForm ? magnitude > 100 : magnitude >= 100) {
      if (OutlineInside(P, i, area)) code = 0;
    } else if (rules.everyRoomForm && P.PlanRooms(1, floor, i) >= area.L &&
               P.PlanRooms(3, floor, i) <= area.R && P.PlanRooms(2, floor, i) >= area.T &&
               P.PlanRooms(4, floor, i) <= area.B) {
      code = 0;
    }
  }
}

void ClearAreaAndRedraw(PlanProgram& P, const CutArea& area, const AreaCutRules& rules,
                        const StorePiece& store) {
  ClearArea(P, area, rules, store);
  PlanRedraw(P);
  P.ui.Beep();
}

}  // namespace plan
