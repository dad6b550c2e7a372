// The exterior wall outline of every floor: the unmarked walls and fittings become straight
// wall pieces, collinear pieces that touch are joined, repeated pieces dropped. On the way the
// openings are measured (their area and the windows by width) and the hanging walls summed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

#include "common/plan_geometry/line_ends.h"
#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_lines.h"
#include "frame/roof/wall_steps.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int kCandidateLimit = 400;   // SegmentWork's last index; candidates stop below it
constexpr double kJoinTolerance = 15;  // collinear lines, touching ends
constexpr int kRepeatTolerance = 40;   // a piece drawn twice
constexpr int kOpeningClasses = 9;
constexpr int kClassWidth = 240;       // a quarter module in tenths
constexpr int kClassedHeightMm = 1800;  // higher openings are doors, not windows
constexpr int kRegisteredSymbol = 80;   // field 9 above: an opening placed from a symbol

bool IsBayWindow(int c) { return (c / 100) % 10 == 3; }

// The kinds whose area is measured as an opening of the outer wall.
bool IsOpening(int k) { return common::IsWallOpeningKind(k, common::WallOpenings::kWallAreaOpenings); }

// The kinds that stand over a wall's line and leave the wall's piece running through them: the
// openings and a waist wall, a bay's across the bay's mouth too (where the house's wall is drawn
// on across the mouth, the mouth is that wall's, counted once).
bool OverItsWall(int c) { return IsOpening(c % 100) || c % 100 == common::kWaistWall; }

double ElementLength(const FrameProgram& P, int f, int e) {
  const double dx = P.PlanElements(3, f, e) - P.PlanElements(1, f, e);
  const double dy = P.PlanElements(4, f, e) - P.PlanElements(2, f, e);
  return std::sqrt(dx * dx + dy * dy);
}

// Adds an opening's area and counts a window by its width. Each opening comes off in whole m²:
// its own area made whole (halves to the even neighbour), so the sum is the same whatever order
// the openings were drawn in. (Made whole after every addition of the exact area, a half went up
// or down by the parity of the sum before it: a 1 m² and a 0.5 m² window took 2 m² off drawn in
// that order and 1 m² the other way round.) The area is the product of the whole numbers over
// one divisor, so an area of exactly half a m² comes out exactly half.
void MeasureOpening(FrameProgram& P, RoofLinesWork& W, int f, int e) {
  const int c = P.PlanElements(5, f, e);
  if (!IsOpening(c % 100)) return;
  const int height = P.PlanElements(7, f, e);
  if (height <= 0 && P.PlanElements(8, f, e) <= 0) return;
  const double L = ElementLength(P, f, e);
  // (L / 480) m of the 2000 mm module, ModuleMm / 2000 of it, times height / 1000 m.
  const double area = L * P.ModuleMm * height / (480.0 * 2000 * 1000);
  W.OpeningAreaSum = common::ToInt16(W.OpeningAreaSum + common::CInt(area));
  if (IsBayWindow(c) || P.PlanElements(9, f, e) > kRegisteredSymbol || height > kClassedHeightMm) return;
  const int widthClass = std::min(common::IntDiv(L + 48, kClassWidth), kOpeningClasses);
  if (widthClass > 0) W.OpeningClassCount(widthClass) = common::ToInt16(W.OpeningClassCount(widthClass) + 1);
}

// Whether element e of floor f lies in the line of a wall of the house (not a bay's), the two
// overlapping along it: each of its ends within the join tolerance of the wall's line.
bool InAWallsLine(const FrameProgram& P, int f, int e) {
  const auto at = [&](int k, int i) { return static_cast<double>(P.PlanElements(k, f, i)); };
  for (int w = 1; w < P.PlanElementCount(1, f); ++w) {
    const int c = P.PlanElements(5, f, w);
    if (w == e || c <= 0 || c % 100 != common::kWall || IsBayWindow(c)) continue;
    const double ax = at(1, w), ay = at(2, w), dx = at(3, w) - ax, dy = at(4, w) - ay;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) continue;
    const auto off = [&](double x, double y) { return std::abs((x - ax) * dy - (y - ay) * dx) / length; };
    const auto along = [&](double x, double y) { return ((x - ax) * dx + (y - ay) * dy) / length; };
    if (off(at(1, e), at(2, e)) > kJoinTolerance || off(at(3, e), at(4, e)) > kJoinTolerance) continue;
    const double t1 = along(at(1, e), at(2, e)), t2 = along(at(3, e), at(4, e));
    if (std::max(t1, t2) > 0 && std::min(t1, t2) < length) return true;
  }
  return false;
}

struct Candidates {
  common::VbArray<int16_t> SegmentWork;  // (0 To 5, 0 To 400): ends, element (0 absorbed, < 0 repeat)
  int n = 1;                             // next free candidate

  // Stretch s of element e of floor f as the next candidate (none once the table is full).
  // A stretch of no length (a wall of no length an older plan stored, the two ends of a
  // stretch made whole at one point) is no piece: joined as a piece on every line through its
  // point, it drew the outline out to whatever ended near it.
  void Add(const FrameProgram& P, int f, int e, const ElementPart& s) {
    if (n >= kCandidateLimit) return;
    for (int field = 1; field <= 2; ++field) {
      const double a = P.PlanElements(field, f, e), b = P.PlanElements(field + 2, f, e);
      SegmentWork(field, n) = s.from == 0 ? static_cast<int16_t>(a) : common::CInt(a + s.from * (b - a));
      SegmentWork(field + 2, n) = s.to == 1 ? static_cast<int16_t>(b) : common::CInt(a + s.to * (b - a));
    }
    if (SegmentWork(1, n) == SegmentWork(3, n) && SegmentWork(2, n) == SegmentWork(4, n)) return;
    SegmentWork(5, n) = common::ToInt16(e);
    ++n;
  }

  bool Near(int j, int m, int endJ, int endM) const {
    return std::abs(SegmentWork(endJ, j) - SegmentWork(endM, m)) <= kRepeatTolerance &&
           std::abs(SegmentWork(endJ + 1, j) - SegmentWork(endM + 1, m)) <= kRepeatTolerance;
  }
  // Whether candidate i's run lies whole along the runs of the candidate walls on its line (one
  // wall or several end to end), each end and every joint within the join tolerance.
  bool AlongWalls(const FrameProgram& P, int f, int i) const {
    const double ax = SegmentWork(1, i), ay = SegmentWork(2, i);
    const double dx = SegmentWork(3, i) - ax, dy = SegmentWork(4, i) - ay;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) return false;
    // Along the opening from its first end: t; off its line: the distance.
    auto along = [&](double x, double y) { return ((x - ax) * dx + (y - ay) * dy) / length; };
    auto off = [&](double x, double y) { return std::abs((x - ax) * dy - (y - ay) * dx) / length; };
    std::vector<std::pair<double, double>> runs;
    for (int j = 1; j <= n - 1; ++j) {
      if (j == i || SegmentWork(5, j) < 1 || P.PlanElements(5, f, SegmentWork(5, j)) % 100 != 1) continue;
      const double x1 = SegmentWork(1, j), y1 = SegmentWork(2, j), x2 = SegmentWork(3, j), y2 = SegmentWork(4, j);
      if (off(x1, y1) > kJoinTolerance || off(x2, y2) > kJoinTolerance) continue;
      runs.emplace_back(std::min(along(x1, y1), along(x2, y2)), std::max(along(x1, y1), along(x2, y2)));
    }
    std::sort(runs.begin(), runs.end());
    double covered = 0;  // the opening is covered from its first end up to here
    for (const auto& [from, to] : runs) {
      if (from > covered + kJoinTolerance) break;
      covered = std::max(covered, to);
    }
    return covered >= length - kJoinTolerance;
  }

  bool Repeats(int j, int m) const {
    return (Near(j, m, 1, 1) && Near(j, m, 3, 3)) || (Near(j, m, 1, 3) && Near(j, m, 3, 1));
  }

  // Of every piece drawn twice (each end within the repeat tolerance of the other's, in either
  // order), one stays: the longer; of two as long a wall before what stands beside it (a shutter
  // drawn a few tenths outside the wall's line), by the lesser code; then the one lying first by
  // its ends (the lower end first), whatever order they were listed in. The others are negated.
  // (By their ends alone, a shutter north of its wall lay first and stayed, and the same house
  // turned a quarter kept the wall. Dropped only where one copy came first in the list or was
  // joined into another piece, two copies elsewhere in the list both stayed: the wall counted
  // twice.)
  void DropRepeats(const FrameProgram& P, int f) {
    struct Key {
      int64_t longer;
      std::array<int, 4> ends;
      int kind;
      int candidate;
    };
    std::vector<Key> keys;
    for (int i = 1; i <= n - 1; ++i) {
      if (SegmentWork(5, i) < 1) continue;
      std::array<int, 4> ends{SegmentWork(1, i), SegmentWork(2, i), SegmentWork(3, i), SegmentWork(4, i)};
      common::PutRowEndsInOrder(ends);
      const int64_t dx = ends[2] - ends[0], dy = ends[3] - ends[1];
      keys.push_back({-(dx * dx + dy * dy), ends, P.PlanElements(5, f, SegmentWork(5, i)), i});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
      return std::tie(a.longer, a.kind, a.ends) < std::tie(b.longer, b.kind, b.ends);
    });
    for (const Key& k : keys) {
      if (SegmentWork(5, k.candidate) < 1) continue;
      for (int j = 1; j <= n - 1; ++j)
        if (j != k.candidate && SegmentWork(5, j) >= 1 && Repeats(j, k.candidate))
          SegmentWork(5, j) = common::ToInt16(-SegmentWork(5, j));
    }
  }
};

bool NearPoint(double ax, double ay, double bx, double by) {
  return std::abs(ax - bx) <= kJoinTolerance && std::abs(ay - by) <= kJoinTolerance;
}

// Joins candidate j into piece p (ends a and b) when the two lie on one line and touch; true
// when joined (j is then absorbed).
bool JoinCandidate(const FrameProgram& P, RoofLinesWork& W, Candidates& C, int f, int j, double p[4]) {
  const int cj = P.PlanElements(5, f, C.SegmentWork(5, j));
  if (cj == 0 || cj == 8 || cj == 18) return false;
  const double q[4] = {static_cast<double>(C.SegmentWork(1, j)), static_cast<double>(C.SegmentWork(2, j)),
                       static_cast<double>(C.SegmentWork(3, j)), static_cast<double>(C.SegmentWork(4, j))};
  W.SegAX = p[0], W.SegAY = p[1], W.SegBX = p[2], W.SegBY = p[3];
  W.EdgeAX = q[0], W.EdgeAY = q[1], W.EdgeBX = q[2], W.EdgeBY = q[3];
  W.CrossMode = 3;
  RayEdgeCrossing(W);
  if (std::abs(W.CrossDet) > kJoinTolerance || std::abs(W.CrossNumX) > kJoinTolerance ||
      std::abs(W.CrossNumY) > kJoinTolerance)
    return false;
  if (NearPoint(q[0], q[1], p[0], p[1])) {
    p[0] = q[2], p[1] = q[3];
  } else if (NearPoint(q[0], q[1], p[2], p[3])) {
    p[2] = q[2], p[3] = q[3];
  } else if (NearPoint(q[2], q[3], p[0], p[1])) {
    p[0] = q[0], p[1] = q[1];
  } else if (NearPoint(q[2], q[3], p[2], p[3])) {
    p[2] = q[0], p[3] = q[1];
  } else {
    return false;
  }
  C.SegmentWork(5, j) = 0;
  return true;
}

// Joins into piece p (ends a and b) every collinear candidate that touches it, and every one
// that touches it once extended, until none is left: the pieces of one straight wall make one
// piece whatever order they were listed in. (One pass in the list's order left a piece listed
// before the one that bridged the gap to it a piece of its own: a wall taken in pieces at its
// T's joined up to the T of the wall listed after it, its area cut where the roof met that end.)
void JoinTouchingPieces(const FrameProgram& P, RoofLinesWork& W, Candidates& C, int f, int i, double p[4]) {
  for (bool joined = true; joined;) {
    joined = false;
    for (int j = 1; j <= C.n - 1; ++j)
      if (j != i && C.SegmentWork(5, j) >= 1 && JoinCandidate(P, W, C, f, j, p)) joined = true;
  }
}

void BuildFloorOutline(FrameProgram& P, RoofLinesWork& W, int f) {
  Candidates C;
  C.SegmentWork.ReDim(0, 5, 0, kCandidateLimit);
  // Element 1 is looked at even on an empty floor (its record is empty then).
  const int lastElement = std::max(P.PlanElementCount(1, f) - 1, 1);
  for (int e = 1; e <= lastElement; ++e) {
    const int c = P.PlanElements(5, f, e);
    const int k = c % 100;
    if (P.WorkTable(f, e) == 1) {
      if (IsBayWindow(c)) MeasureOpening(P, W, f, e);
      continue;
    }
    if (c < 1) continue;
    if (k == 3 || (k >= 9 && k <= 17) || k == 19 || k == 20) continue;
    MeasureOpening(P, W, f, e);
    if (k == common::kWall || (k != 8 && k <= 18 && InAWallsLine(P, f, e))) {
      // Only the outer stretches of a wall are pieces of the outline, and of an opening or a
      // waist wall standing in a wall's line: a fusuma running on into a room the line crosses
      // stands between rooms there, as the wall does. One standing by itself is judged at its
      // middle.
      for (const ElementPart& s : OuterStretches(P, f, HouseRoomsOf(P, W, f), e)) C.Add(P, f, e, s);
    } else if (k != 8 && k <= 18) {
      C.Add(P, f, e, ElementPart{});
    } else if (c == 8) {
      // A hanging wall is never a wall piece; the wall area counts it at a fixed height.
      W.HangingWallLength += ElementLength(P, f, e) * P.ModuleMm / 9600;
    }
  }

  // An opening drawn over its wall is part of that wall: the wall's piece runs through it and
  // the opening's area is taken off the wall area. So is a waist wall (a counter) drawn over
  // its wall: the wall is clad under it and the perimeter runs through it once, wherever it is
  // listed. Only an opening or a waist wall that stands in a gap of the walls is a piece of the
  // outline itself.
  for (int i = 1; i <= C.n - 1; ++i)
    if (OverItsWall(P.PlanElements(5, f, C.SegmentWork(5, i))) && C.AlongWalls(P, f, i)) C.SegmentWork(5, i) = 0;

  C.DropRepeats(P, f);

  int p = 1;
  const int lastCandidate = std::max(C.n - 1, 1);
  for (int i = 1; i <= lastCandidate; ++i) {
    if (C.SegmentWork(5, i) <= 0) continue;
    double piece[4] = {static_cast<double>(C.SegmentWork(1, i)), static_cast<double>(C.SegmentWork(2, i)),
                       static_cast<double>(C.SegmentWork(3, i)), static_cast<double>(C.SegmentWork(4, i))};
    const int16_t c = P.PlanElements(5, f, C.SegmentWork(5, i));
    // The candidate is in its piece now: a later piece touching it does not take it in again.
    // (Left free, the first piece of a wall cut at a crossing was joined once into the piece it
    // started and again into the piece of the wall's other side: the line counted twice.)
    C.SegmentWork(5, i) = 0;
    if (c != 8 && c != 18) JoinTouchingPieces(P, W, C, f, i, piece);
    for (int field = 1; field <= 4; ++field) W.FloorSegments(f, field, p) = common::CInt(piece[field - 1]);
    W.FloorSegments(f, 5, p) = c;
    ++p;
  }
  W.FloorSegmentCount(f) = common::ToInt16(p);
}

}  // namespace

void BuildExteriorWalls(FrameProgram& P, RoofLinesWork& W) {
  for (int f = 1; f <= W.FloorSegmentCount.UBound(); ++f) W.FloorSegmentCount(f) = 1;
  const int floors = std::max<int>(P.BuildingSettings(9), 1);
  for (int f = 1; f <= floors; ++f) BuildFloorOutline(P, W, f);
}

}  // namespace frame
