/*
 * Sets up the plan tables and answers the geometric questions asked of plan elements and rooms.
 * The constructor gives the count tables their bounds, then has the item tables shaped and the
 * counts reset. RunsOnFrom joins two tests, that an end lies on a neighbour and that the neighbour
 * reaches past it, and RunEnds gathers the answers over the neighbours handed to Take. The
 * geometry is worked in doubles, mostly against a tolerance from the caller.
 */
#include "common/files/plan_tables.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace common {

namespace {
// The position in the list is the room code, so the order must hold: IsRoomInsideHouse relies on 6
// and 18. Entry 0 is the blank answer for codes outside 1..22.
const RoomCodeEntry kRoomTable[kRoomCodes + 1] = {
    {"", 0, 0, 0},
    {"押入", 204, 204, 255},   {"和室", 204, 255, 153}, {"洋室", 255, 204, 51},
    {"台所", 255, 255, 102},   {"玄関", 255, 153, 102}, {"ポーチ", 203, 203, 203},
    {"広縁", 204, 153, 51},    {"洗面", 204, 255, 255}, {"浴室", 51, 255, 255},
    {"ＷＣ", 102, 204, 255},   {"床間", 204, 204, 51},  {"階段", 206, 255, 206},
    {"廊下", 204, 153, 51},    {"仏間", 153, 153, 204}, {"吹抜", 0, 255, 102},
    {"板間", 204, 102, 0},     {"店舗", 255, 153, 255}, {"ベランダ", 153, 204, 204},
    {"出窓", 51, 102, 204},    {"事務所", 102, 153, 204}, {"作業室", 0, 213, 200},
    {"その他", 255, 204, 255},
};
}  // namespace

const RoomCodeEntry& RoomCodeFor(int code) {
  return (code >= 1 && code <= kRoomCodes) ? kRoomTable[code] : kRoomTable[0];
}

PlanTables::PlanTables() {
  // The counts and areas need their bounds before ResetPlanCounts writes to them below.
  PlanElementCount.ReDim(1, 1, 1, kFloors);
  PlanLineCount.ReDim(1, 1, 1, kFloors);
  PlanRoomCount.ReDim(1, kFloors);
  FloorArea.ReDim(1, kFloors);
  ShapePlanTables(*this);
  ResetPlanCounts(*this);
  RoofLines.ReDim(1, 1, 1, kRoofLineFields, 1, 2);
  RoofTileLines.ReDim(1, 1, 1, kRoofTileLineFields, 1, 2);
  RoofCounts.ReDim(1, 1, 1, 1, 1, 3);
  for (int k = 1; k <= 3; ++k) RoofCounts(1, 1, k) = 1;
  BuildingSettings.ReDim(1, 15);
  Folders.ReDim(1, 10);
}

// Leaves the counts as they are, so a caller starting an empty plan also needs ResetPlanCounts.
void ShapePlanTables(PlanTables& T) {
  T.PlanElements.ReDim(1, kPlanElementFields, 1, kFloors, 0, kPlanElementItems);
  T.PlanLines.ReDim(1, kPlanLineFields, 1, kFloors, 0, kPlanLineItems);
  T.PlanRooms.ReDim(1, kPlanRoomFields, 1, kFloors, 0, kPlanRoomItems);
}

void ResetPlanCounts(PlanTables& T) {
  for (int f = 1; f <= kFloors; ++f) {
    T.PlanElementCount(1, f) = 1;
    T.PlanLineCount(1, f) = 1;
    T.PlanRoomCount(f) = 1;
    T.FloorArea(f) = 0;
  }
}

void SetDefaultBuildingSettings(PlanTables& T) {
  T.BuildingSettings(7) = 1;
  T.BuildingSettings(1) = 500;
  for (int k = 2; k <= 6; ++k) T.BuildingSettings(k) = static_cast<int16_t>((k - 1) * 3000);
  T.BuildingSettings(8) = 105;
  T.BuildingSettings(9) = 3;
  // A copy taken now: a later change of ModuleMm does not reach setting 10.
  T.BuildingSettings(10) = T.ModuleMm;
}

bool InThreePointRoom(const PlanTables& T, int floor, int r, double px, double py) {
  const double ax = T.PlanRooms(1, floor, r), ay = T.PlanRooms(2, floor, r);
  const double bx = T.PlanRooms(3, floor, r), by = T.PlanRooms(4, floor, r);
  const double cx = T.PlanRooms(6, floor, r), cy = T.PlanRooms(7, floor, r);
  if (cx == px && cy == py) return false;
  // Both lines as a * x + b * y = c, A-B first, then the point with C. With A (0, 0), B (100, 0),
  // C (50, 100) and the point (50, 40), det is 6000 and the crossing (50, 0).
  const double a1 = by - ay, b1 = ax - bx, c1 = (by - ay) * ax - (bx - ax) * ay;
  const double a2 = cy - py, b2 = px - cx, c2 = (cy - py) * px - py * (cx - px);
  const double det = a1 * b2 - b1 * a2;
  // The ray runs parallel to A-B, or A and B coincide: there is no single crossing.
  if (det == 0) return false;
  const double X = (b2 * c1 - b1 * c2) / det;
  const double Y = (a1 * c2 - a2 * c1) / det;
  constexpr double kRounding = 1e-6;
  const auto within = [](double v, double a, double b) {
    return std::min(a, b) - kRounding <= v && v <= std::max(a, b) + kRounding;
  };
  // First the point between C and the crossing, then the crossing between A and B. Both axes are
  // tested, because on an upright or level line one range shrinks to a single value.
  return within(px, cx, X) && within(py, cy, Y) && within(X, ax, bx) && within(Y, ay, by);
}

bool LiesOnElement(double px, double py, double ax, double ay, double bx, double by,
                   double tolerance) {
  const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
  // The nearest place as a fraction of the length, held to 0..1 so that it never leaves the
  // element; without length it is end a.
  double t = length2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / length2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return std::fabs(px - (ax + t * dx)) < tolerance && std::fabs(py - (ay + t * dy)) < tolerance;
}

bool RunsOnPastEnd(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                   double dy, double tolerance) {
  const double ux = ax - bx, uy = ay - by, length = std::hypot(ux, uy);
  if (length == 0) return true;
  // Positions outward from end a, times the length, hence the tolerance times the length below.
  // For a (0, 0), b (100, 0) and tolerance 10, a piece from (-50, 0) to (0, 0) gives 5000 against
  // 1000 and runs on; one from (0, 0) to (40, 0) gives 0 and does not.
  const double past = std::max((cx - ax) * ux + (cy - ay) * uy, (dx - ax) * ux + (dy - ay) * uy);
  return past >= tolerance * length;
}

bool RunsOnFrom(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                double dy, double tolerance) {
  return LiesOnElement(ax, ay, cx, cy, dx, dy, tolerance) &&
         RunsOnPastEnd(ax, ay, bx, by, cx, cy, dx, dy, tolerance);
}

void RunEnds::Take(double x1, double y1, double x2, double y2, bool inLine) {
  if (inLine) {
    runsOnAtStart_ = runsOnAtStart_ || RunsOnFrom(x1_, y1_, x2_, y2_, x1, y1, x2, y2,
                                                  startTolerance_);
    // Ends swapped, as RunsOnFrom tests the end it is given first.
    runsOnAtEnd_ = runsOnAtEnd_ || RunsOnFrom(x2_, y2_, x1_, y1_, x1, y1, x2, y2, endTolerance_);
    return;
  }
  turnsAtStart_ = turnsAtStart_ || TurnsAtStart(x1, y1, x2, y2);
  turnsAtEnd_ = turnsAtEnd_ || TurnsAtEnd(x1, y1, x2, y2);
}

namespace {

// Only end against end counts: a neighbour passing (x, y) with its middle does not touch.
bool EitherEndTouches(double x, double y, double x1, double y1, double x2, double y2,
                      double tolerance) {
  const auto touches = [&](double px, double py) {
    return std::fabs(x - px) < tolerance && std::fabs(y - py) < tolerance;
  };
  return touches(x1, y1) || touches(x2, y2);
}

}  // namespace

bool RunEnds::TurnsAtStart(double x1, double y1, double x2, double y2) const {
  return EitherEndTouches(x1_, y1_, x1, y1, x2, y2, startTolerance_);
}

bool RunEnds::TurnsAtEnd(double x1, double y1, double x2, double y2) const {
  return EitherEndTouches(x2_, y2_, x1, y1, x2, y2, endTolerance_);
}

void TakeOverInLine(int16_t& ax, int16_t& ay, int16_t& bx, int16_t& by, int16_t cx, int16_t cy,
                    int16_t dx, int16_t dy) {
  // Along the run, or along the piece where the run has no length yet.
  double ux = double(bx) - ax, uy = double(by) - ay;
  if (ux == 0 && uy == 0) ux = double(dx) - cx, uy = double(dy) - cy;
  const auto along = [&](int16_t x, int16_t y) {
    return (double(x) - ax) * ux + (double(y) - ay) * uy;
  };
  // The new ends are kept aside until both points are tried, since `along` still reads ax and ay
  // through the references.
  int16_t sx = ax, sy = ay, ex = bx, ey = by;
  double first = 0, last = along(bx, by);
  for (const auto& [x, y] : {std::pair<int16_t, int16_t>{cx, cy}, {dx, dy}}) {
    const double t = along(x, y);
    if (t < first) first = t, sx = x, sy = y;
    if (t > last) last = t, ex = x, ey = y;
  }
  ax = sx, ay = sy, bx = ex, by = ey;
}

}  // namespace common
