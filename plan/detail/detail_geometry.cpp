// The generation's shared steps: an element's axis and frame, lines given in the frame turned
// into plan rows, face lines, bands and leaves, the state of an element's ends, the room class
// at a point, the wall leaving a point at an angle, and the direction of a vector. Frame
// values are singles; every plan coordinate is rounded half to even as it leaves.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <tuple>

#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_mode.h"
#include "plan/detail/detail_work.h"
#include "plan/detail/form_hsnew.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"

namespace plan::detail {

namespace {

constexpr float kTickMm = 300;
constexpr float kHatchPitchMm = 30;
constexpr float kHeadInsetMm = 30, kHeadOffsetMm = 50;

// A coordinate in tenths plus an offset in canvas units, formed as the system forms it, before
// its rounding.
float Unrounded(float at, float offset) { return static_cast<float>(10.0f * offset) + at; }

int16_t ClassOfRoomCode(int code) {
  switch (code) {
    case 2:
    case 7:
    case 11:
    case 14: return 2;
    case 1:
    case 16: return 3;
    case 0: return 0;
    default: return 1;
  }
}

// The unit direction from A to B, y counted upward.
void PointDirection(float ax, float ay, float bx, float by, float& u, float& v) {
  const float d = static_cast<float>(std::sqrt(static_cast<double>((bx - ax) * (bx - ax) +
                                                                   (by - ay) * (by - ay))));
  if (d == 0) {
    u = v = 0;
    return;
  }
  u = (bx - ax) / d;
  v = -(by - ay) / d;
}

bool Between(float v, float p, float q) { return (v >= p && v <= q) || (v >= q && v <= p); }

// Whether P passes at corner A, between the directions to B and to C. A point on the corner
// itself counts as inside.
bool PassesAt(float ax, float ay, float bx, float by, float cx, float cy, float px, float py) {
  if (px == ax && py == ay) return true;
  float ub, vb, uc, vc, up, vp;
  PointDirection(ax, ay, bx, by, ub, vb);
  PointDirection(ax, ay, cx, cy, uc, vc);
  PointDirection(ax, ay, px, py, up, vp);
  return Between(up, ub, uc) && Between(vp, vb, vc);
}

bool Outside3(float p, float a, float b, float c) {
  return (p < a && p < b && p < c) || (p > a && p > b && p > c);
}

constexpr int16_t kTriangleRoom = 10000;

// The rooms a point's class is looked up in: codes 1 to 22 but the porch and the veranda.
bool IsClassedRoom(int16_t code) { return !(code > 22 || code < 1 || code == 6 || code == 18); }

}  // namespace

bool MeasureElementAxis(DetailWork& w) {
  const int32_t dx = static_cast<int32_t>(w.x2) - w.x1;
  const int32_t dy = static_cast<int32_t>(w.y2) - w.y1;
  const auto d = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx +
                                              static_cast<double>(dy) * dy));
  if (d == 0) return false;
  w.c = static_cast<float>(dx) / d;
  w.s = static_cast<float>(-dy) / d;
  w.L = d / 10.0f;
  return true;
}

namespace {

// The item from plan offsets (canvas units), kept as the working values dx1 .. dy2: its first
// end from the element's start, its second from the start or, end to end, from the element's
// end. The values travel as arguments, not through the working values, on the way out.
void OffsetItem(PlanProgram& P, DetailWork& w, float dx1, float dy1, float dx2, float dy2,
                bool endToEnd, int16_t kind) {
  w.dx1 = dx1;
  w.dy1 = dy1;
  w.dx2 = dx2;
  w.dy2 = dy2;
  const bool single = w.singleOrigin && !endToEnd;
  const float ox1 = single ? w.ox : w.x1, oy1 = single ? w.oy : w.y1;
  const float ox2 = single ? w.ox : endToEnd ? w.x2 : w.x1;
  const float oy2 = single ? w.oy : endToEnd ? w.y2 : w.y1;
  const float fx1 = Unrounded(ox1, dx1), fy1 = Unrounded(oy1, dy1);
  const float fx2 = Unrounded(ox2, dx2), fy2 = Unrounded(oy2, dy2);
  // Rounding moves an end by half a tenth at most.
  if (BoxBeyondRowsAndSheet(P, w, std::min(fx1, fx2) - 1, std::min(fy1, fy2) - 1,
                            std::max(fx1, fx2) + 1, std::max(fy1, fy2) + 1))
    return;
  const auto rounded = [](float v) { return common::CInt(static_cast<double>(v)); };
  EmitLineItem(P, w, kind, rounded(fx1), rounded(fy1), rounded(fx2), rounded(fy2));
}

// The segment between frame points (a1, b1) and (a2, b2), kept as the working values.
void LocalItem(PlanProgram& P, DetailWork& w, float a1, float b1, float a2, float b2,
               int16_t kind) {
  w.a1 = a1;
  w.b1 = b1;
  w.a2 = a2;
  w.b2 = b2;
  const float c = w.c, s = w.s;
  OffsetItem(P, w, a1 * c + b1 * s, b1 * c - a1 * s, a2 * c + b2 * s, b2 * c - a2 * s, false,
             kind);
}

}  // namespace

bool BoxBeyondRowsAndSheet(PlanProgram& P, const DetailWork& w, float minX, float minY,
                           float maxX, float maxY) {
  const bool full = w.gatheringFloor ? w.floorFull || !FloorTakesOwner(w)
                                     : P.EntityCount2D(P.CurrentFloor) > kDetailFloorCapacity;
  if (w.rowProbe || !full) return false;
  constexpr float kWellInside = 32000;
  if (!(minX > -kWellInside && minY > -kWellInside && maxX < kWellInside && maxY < kWellInside))
    return false;
  const SheetReach& r = w.sheetReach;
  return maxX < static_cast<float>(r.left) || minX > static_cast<float>(r.right) ||
         maxY < static_cast<float>(r.top) || minY > static_cast<float>(r.bottom);
}

void TakeSheetReach(PlanProgram& P, DetailWork& w) { w.sheetReach = FloorSheetReach(P); }

bool BeyondRowsAndSheet(PlanProgram& P, const DetailWork& w, float reach) {
  return BoxBeyondRowsAndSheet(
      P, w, std::min<float>(w.x1, w.x2) - reach, std::min<float>(w.y1, w.y2) - reach,
      std::max<float>(w.x1, w.x2) + reach, std::max<float>(w.y1, w.y2) + reach);
}

void EmitOffsets(PlanProgram& P, DetailWork& w, float dx1, float dy1, float dx2, float dy2) {
  OffsetItem(P, w, dx1, dy1, dx2, dy2, false, kSolidLine);
}

void EmitOffsetSegment(PlanProgram& P, DetailWork& w) {
  OffsetItem(P, w, w.dx1, w.dy1, w.dx2, w.dy2, false, kSolidLine);
}

void EmitDottedOffsetSegment(PlanProgram& P, DetailWork& w) {
  OffsetItem(P, w, w.dx1, w.dy1, w.dx2, w.dy2, false, kDottedLine);
}

void EmitLocalLine(PlanProgram& P, DetailWork& w) {
  LocalItem(P, w, w.a1, w.b1, w.a2, w.b2, kSolidLine);
}

void EmitFramePoints(PlanProgram& P, DetailWork& w, float a1, float b1, float a2, float b2) {
  LocalItem(P, w, a1, b1, a2, b2, kSolidLine);
}

void EmitAlongLine(PlanProgram& P, DetailWork& w) {
  LocalItem(P, w, w.a1, w.b1, w.a2, w.b1, kSolidLine);
}

void EmitAcrossLine(PlanProgram& P, DetailWork& w) {
  LocalItem(P, w, w.a1, w.b1, w.a1, w.b2, kSolidLine);
}

void EmitAcrossTick(PlanProgram& P, DetailWork& w) {
  LocalItem(P, w, w.a1, -kTickMm * w.m, w.a1, kTickMm * w.m, kSolidLine);
}

void EmitDottedAlongLine(PlanProgram& P, DetailWork& w) {
  LocalItem(P, w, w.a1, w.b1, w.a2, w.b1, kDottedLine);
}

void EmitEndToEndSegment(PlanProgram& P, DetailWork& w) {
  OffsetItem(P, w, w.dx1, w.dy1, w.dx2, w.dy2, true, kSolidLine);
}

void EmitFaceLinePair(PlanProgram& P, DetailWork& w, float p, float q) {
  const float pc = p * w.c, ps = p * w.s, qc = q * w.c, qs = q * w.s;
  OffsetItem(P, w, pc + qs, qc - ps, qs - pc, ps + qc, true, kSolidLine);
  EmitSecondFaceLine(P, w, p, q);
}

void EmitSecondFaceLine(PlanProgram& P, DetailWork& w, float p, float q) {
  const float pc = p * w.c, ps = p * w.s, qc = q * w.c, qs = q * w.s;
  OffsetItem(P, w, pc - qs, -ps - qc, -pc - qs, ps - qc, true, kSolidLine);
}

void EmitInsetFaceLines(PlanProgram& P, DetailWork& w) {
  if (!MeasureElementAxis(w)) return;
  EmitFaceLinePair(P, w, w.H, w.H);
}

void EmitPanelRectangle(PlanProgram& P, DetailWork& w, float a1, float a2, float b, float wMm) {
  const float lo = b - wMm * w.m, hi = b + wMm * w.m;
  EmitFramePoints(P, w, a1, lo, a2, lo);
  EmitFramePoints(P, w, a2, hi, a2, lo);
  EmitFramePoints(P, w, a2, hi, a1, hi);
  EmitFramePoints(P, w, a1, lo, a1, hi);
}

void IndexFloor(const PlanProgram& P, DetailWork& w) {
  const int floor = P.CurrentFloor;
  w.ends.Clear();
  for (int i = 1; i < w.elementCount; ++i) {
    w.ends.Add(i, w.elements(1, floor, i), w.elements(2, floor, i));
    w.ends.Add(i, w.elements(3, floor, i), w.elements(4, floor, i));
  }
  w.ends.Build();
  w.rooms.Clear();
  w.roomFields.assign(static_cast<size_t>(std::max(1, static_cast<int>(P.PlanRoomCount(floor)))), {});
  for (int r = 1; r <= P.PlanRoomCount(floor) - 1; ++r) {
    if (!IsClassedRoom(P.PlanRooms(5, floor, r))) continue;
    for (int k = 1; k <= 8; ++k) w.roomFields[size_t(r)][size_t(k - 1)] = P.PlanRooms(k, floor, r);
    const auto f = [&](int field) { return static_cast<int>(P.PlanRooms(field, floor, r)); };
    common::BinBox box{std::min(f(1), f(3)), std::max(f(1), f(3)), std::min(f(2), f(4)),
                       std::max(f(2), f(4))};
    if (f(8) >= kTriangleRoom) {
      box.minX = std::min(box.minX, f(6)), box.maxX = std::max(box.maxX, f(6));
      box.minZ = std::min(box.minZ, f(7)), box.maxZ = std::max(box.maxZ, f(7));
    }
    w.rooms.Add(r, box);
  }
  w.rooms.Build();
}

void FindEndJoints(PlanProgram& P, DetailWork& w) {
  const int floor = P.CurrentFloor;
  if (w.elementCount <= 1) return;
  const auto at = [&](int i, int field) { return w.elements(field, floor, i); };
  // 1 when a wall, column or waist wall (or a column of the other kinds, by its first point)
  // meets the end, else 0 when another opening meets it, else 1.
  const auto state = [&](int16_t x, int16_t y) -> int16_t {
    bool joint = false, opening = false;
    w.ends.At(x, y, w.atPoint);
    for (const int i : w.atPoint) {
      const int k = at(i, 5) % 100;
      const bool first = at(i, 1) == x && at(i, 2) == y;
      const bool second = at(i, 3) == x && at(i, 4) == y;
      const bool other = i != w.element;
      if (other && (k == 1 || k == 3 || k == 18) && (first || (k != 3 && second))) joint = true;
      if ((k == 9 || k == 10 || (k >= 12 && k <= 17)) && first) joint = true;
      if (other && (k == 2 || (k >= 4 && k <= 8) || k == 11) && (first || second))
        opening = true;
    }
    return joint || !opening ? 1 : 0;
  };
  if (w.startState == 0) w.startState = state(w.x1, w.y1);
  if (w.endState == 0) w.endState = state(w.x2, w.y2);
}

int16_t RoomClassAtPoint(const PlanProgram& /*P*/, DetailWork& w, int16_t px, int16_t py) {
  // Of the rooms holding the point, the one a user drew there: a room before the stairs (drawn
  // over a room, whose class the room gives), then one holding it off its outline before one
  // with the point on it (two rooms side by side, the point on the line between them), then the
  // smaller (a room drawn inside another), then the lesser code. Whichever was listed first.
  struct Held {
    bool stairs = true, onOutline = true;
    double area = 0;
    int code = 0;
    bool operator<(const Held& o) const {
      return std::tie(stairs, onOutline, area, code) <
             std::tie(o.stairs, o.onOutline, o.area, o.code);
    }
  };
  std::optional<Held> best;
  w.rooms.Query({px, px, py, py}, w.roomsAtPoint);
  for (const int r : w.roomsAtPoint) {
    // Only classed rooms are indexed, with their fields (IndexFloor).
    const std::array<int16_t, 8>& room = w.roomFields[size_t(r)];
    const auto f = [&](int field) { return double(room[size_t(field - 1)]); };
    Held held;
    held.code = room[4] % 100;
    held.stairs = held.code == 12;
    if (room[7] >= kTriangleRoom) {
      const float ax = room[0], ay = room[1], bx = room[2], by = room[3];
      const float cx = room[5], cy = room[6];
      const float x = px, y = py;
      const bool inside = !Outside3(x, ax, bx, cx) && !Outside3(y, ay, by, cy) &&
                          PassesAt(ax, ay, bx, by, cx, cy, x, y) &&
                          PassesAt(bx, by, ax, ay, cx, cy, x, y) &&
                          PassesAt(cx, cy, ax, ay, bx, by, x, y);
      if (!inside) continue;
      const auto onEdge = [&](double x1, double y1, double x2, double y2) {
        return (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1) == 0;
      };
      held.onOutline = onEdge(ax, ay, bx, by) || onEdge(bx, by, cx, cy) || onEdge(cx, cy, ax, ay);
      held.area = std::fabs((bx - ax) * double(cy - ay) - (by - ay) * double(cx - ax)) / 2;
    } else {
      // A rectangle room's bounds are the ones indexed, which hold the point.
      held.onOutline = px == f(1) || px == f(3) || py == f(2) || py == f(4);
      held.area = std::fabs((f(3) - f(1)) * (f(4) - f(2)));
    }
    if (!best || held < *best) best = held;
  }
  return ClassOfRoomCode(best ? best->code : 0);
}

bool FindWallAtAngle(const PlanProgram& P, DetailWork& w, float px, float py, float t) {
  const int floor = P.CurrentFloor;
  const int16_t x = common::CInt(px), y = common::CInt(py);
  w.ends.At(x, y, w.atPoint);
  for (const int i : w.atPoint) {
    const int k = w.elements(5, floor, i) % 100;
    if (k != 1 && k != 5 && k != 18) continue;
    const float ex1 = w.elements(1, floor, i), ey1 = w.elements(2, floor, i);
    const float ex2 = w.elements(3, floor, i), ey2 = w.elements(4, floor, i);
    if (ex1 == x && ey1 == y) {
      if (!(ex1 == ex2 && ey1 == ey2) && TurnFrom(w, t, DirectionAngle(w, ex1, ey1, ex2, ey2)) == 0)
        return true;
    } else if (k != 5 && ex2 == x && ey2 == y) {
      if (!(ex1 == ex2 && ey1 == ey2) && TurnFrom(w, t, DirectionAngle(w, ex2, ey2, ex1, ey1)) == 0)
        return true;
    }
  }
  return false;
}

float TurnFrom(const DetailWork& w, float base, float t) {
  // Far beyond what single precision loses on these angles (a few 1e-7), far below the turn
  // between two elements' directions that a drawing shows.
  constexpr float kRounding = 1e-5f;
  const float twoPi = 2 * w.pi;
  float d = t - base;
  if (d < 0) d += twoPi;
  if (std::fabs(d) < kRounding || std::fabs(d - twoPi) < kRounding) return 0;
  if (std::fabs(d - w.pi) < kRounding) return w.pi;
  return d;
}

float DirectionAngle(const DetailWork& w, float px, float py, float qx, float qy) {
  const float d = static_cast<float>(std::sqrt(static_cast<double>((qx - px) * (qx - px) +
                                                                   (qy - py) * (qy - py))));
  // Two equal points have no direction: the division by zero the system reports.
  if (d == 0) throw platform::RuntimeError(11);
  const float u = (qx - px) / d;
  const float v = (py - qy) / d;
  const float pi = w.pi;
  if (v == 0) return u > 0 ? 0.0f : pi;
  if (u == 0) return v > 0 ? pi / 2 : 3 * pi / 2;
  const auto a = static_cast<float>(std::atan(static_cast<double>(v / u)));
  if (v > 0 && u > 0) return a;
  if (u < 0) return a + pi;
  float t = a + 2 * pi;
  if (t >= 2 * pi) t -= 2 * pi;
  return t;
}

void EmitLeafWithStiles(PlanProgram& P, DetailWork& w, float a1, float a2, float b, float wMm) {
  const float e = 5760.0f / static_cast<float>(P.ModuleMm);
  const float t = wMm * 96.0f / static_cast<float>(P.ModuleMm);
  EmitFramePoints(P, w, a1, b - t, a1 + e, b - t);
  EmitFramePoints(P, w, a1 + e, b + t, a1 + e, b - t);
  EmitFramePoints(P, w, a1 + e, b + t, a1, b + t);
  EmitFramePoints(P, w, a1, b - t, a1, b + t);
  EmitFramePoints(P, w, a2 - e, b - t, a2, b - t);
  EmitFramePoints(P, w, a2, b + t, a2, b - t);
  EmitFramePoints(P, w, a2, b + t, a2 - e, b + t);
  EmitFramePoints(P, w, a2 - e, b - t, a2 - e, b + t);
  EmitFramePoints(P, w, a1 + e, b, a2 - e, b);
}

void EmitHatchedBand(PlanProgram& P, DetailWork& w, float a1, float a2, float b, float wMm) {
  EmitPanelRectangle(P, w, a1, a2, b, wMm);
  const int n = common::CInt(2 * wMm) / 30;
  float from = b - wMm * w.m;
  float to = b - (wMm - kHatchPitchMm) * w.m;
  for (int i = 0; i < n; ++i) {
    EmitFramePoints(P, w, a1, from, a2, to);
    from += kHatchPitchMm * w.m;
    to += kHatchPitchMm * w.m;
  }
}

void EmitHeadOffsetLine(PlanProgram& P, DetailWork& w) {
  if (std::abs(static_cast<int32_t>(w.f7)) >= std::abs(static_cast<int32_t>(w.f8))) return;
  w.a1 = w.H + kHeadInsetMm * w.m;
  w.b1 = w.H + kHeadOffsetMm * w.m;
  w.a2 = w.L - w.H - kHeadInsetMm * w.m;
  EmitAlongLine(P, w);
}

}  // namespace plan::detail
