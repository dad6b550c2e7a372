// The first layout of a new column plan: every column and half column of the house plan, each
// full column then graded by the sides of Japanese-style rooms that run through it and by the
// openings of those rooms that end at it. Three passes, each over every floor before the next.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/files/plan_tables.h"
#include "frame/framing/column_plan.h"
#include "frame/framing/column_symbols.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int kSideTolerance = 20;    // tenths either side of a room side
constexpr int kEndExclusion = 30;     // a column this near a side's end is its corner
constexpr int kOpeningEnd = 30;       // a column this near an opening's end frames it
constexpr int16_t kPlainColumn = 2;   // 一等柱
constexpr int16_t kGradeCap = 6;      // 四方無地
constexpr int kFourPointRoom = 101;   // room codes from here on mark a four-point outline
constexpr int kTriangleMarker = 10000;
constexpr int kOpeningNeverMarked = 10000;

struct Pt {
  int x, y;
};
struct Side {
  Pt a, b;
};

bool QualifyingRoom(int code) {
  if (std::abs(code) >= kFourPointRoom) return false;
  return code == 2 || code == 7 || code == 11 || code == 14;  // 和室 広縁 床間 仏間
}

// The sides of room n in the order the grading visits them: a rectangle top, right, bottom,
// left; a triangle A-B, B-C, A-C.
std::vector<Side> RoomSides(const FrameProgram& P, int f, int n) {
  auto v = [&](int field) { return static_cast<int>(P.PlanRooms(field, f, n)); };
  if (v(8) < kTriangleMarker) {
    const int x1 = v(1), y1 = v(2), x2 = v(3), y2 = v(4);
    return {{{x1, y1}, {x2, y1}}, {{x2, y1}, {x2, y2}}, {{x1, y2}, {x2, y2}}, {{x1, y1}, {x1, y2}}};
  }
  const Pt a{v(1), v(2)}, b{v(3), v(4)}, c{v(6), v(7)};
  return {{a, b}, {b, c}, {a, c}};
}

// The sides of every qualifying room of floor f, room by room.
std::vector<Side> QualifyingSides(const FrameProgram& P, int f) {
  std::vector<Side> sides;
  for (int n = 1; n < P.PlanRoomCount(f); ++n) {
    if (!QualifyingRoom(P.PlanRooms(5, f, n))) continue;
    for (const Side& s : RoomSides(P, f, n)) sides.push_back(s);
  }
  return sides;
}

// Whether q lies in the band of the side: within the tolerance of its line and between its
// ends, or within the tolerance of an end. A near-vertical side reaches q between its ends
// whichever way they are stored, as a level one does: a triangle's side or a room's drawn
// from the larger y to the smaller grades the columns on it as the house turned a quarter does.
bool SideHits(Side s, Pt q) {
  constexpr int T = kSideTolerance;
  if (std::abs(s.b.x - s.a.x) > T) {
    const double yy =
        static_cast<double>(s.b.y - s.a.y) / (s.b.x - s.a.x) * (q.x - s.a.x) + s.a.y;
    if (std::fabs(q.y - yy) > T) return false;
    if (s.b.x < s.a.x) std::swap(s.a, s.b);
    if (std::abs(s.a.x - q.x) > T && std::abs(s.b.x - q.x) > T) return s.a.x < q.x && q.x < s.b.x;
    return true;
  }
  if (std::abs(s.b.x - q.x) > T) return false;
  if (s.b.y < s.a.y) std::swap(s.a, s.b);
  if (std::abs(s.a.y - q.y) > T && std::abs(s.b.y - q.y) > T) return s.a.y < q.y && q.y < s.b.y;
  return true;
}

bool Near(Pt q, Pt p, int d) { return std::abs(q.x - p.x) < d && std::abs(q.y - p.y) < d; }

int16_t& Code(FrameProgram& P, int f, int row) { return P.ColumnElements(f, 3, row); }
Pt RowPoint(const FrameProgram& P, int f, int row) {
  return {P.ColumnElements(f, 1, row), P.ColumnElements(f, 2, row)};
}

void PlanColumns(FrameProgram& P, int f, int16_t species, int16_t size) {
  P.ColumnCount(1, 1, f) = 1;
  for (int n = 1; n < P.PlanElementCount(1, f); ++n) {
    const int kind = P.PlanElements(5, f, n);
    if (kind <= 0 || kind / 100 % 10 != 0) continue;  // empty, or part of a bay window
    const int16_t code = kind % 100 == common::kColumn                ? kPlainColumn
                         : kind % 100 == common::kHalfColumnVertical   ? kColumnVerticalHalf
                         : kind % 100 == common::kHalfColumnHorizontal ? kColumnHorizontalHalf
                                                                       : 0;
    if (code == 0) continue;
    const int row = P.ColumnCount(1, 1, f);
    if (row > kColumnRowLimit) continue;
    P.ColumnElements(f, 1, row) = P.PlanElements(1, f, n);
    P.ColumnElements(f, 2, row) = P.PlanElements(2, f, n);
    P.ColumnElements(f, 3, row) = code;
    P.ColumnElements(f, 4, row) = species;
    P.ColumnElements(f, 5, row) = size;
    ++P.ColumnCount(1, 1, f);
  }
}

void GradeBySides(FrameProgram& P, int f) {
  const std::vector<Side> sides = QualifyingSides(P, f);
  for (int row = 1; row < P.ColumnCount(1, 1, f); ++row) {
    int16_t& code = Code(P, f, row);
    if (code != 1 && code != kPlainColumn) continue;
    const Pt q = RowPoint(P, f, row);
    int count = 0;
    for (const Side& s : sides)
      if (SideHits(s, q) && !Near(q, s.a, kEndExclusion) && !Near(q, s.b, kEndExclusion)) ++count;
    // Overlapping rooms can count five sides or more; the grade stops at 四方無地 so that no
    // full column turns into a half column or a special kind.
    code = static_cast<int16_t>(std::min(kPlainColumn + count, static_cast<int>(kGradeCap)));
  }
}

// Openings that expose the columns at their ends: a sliding door with no fitting height
// anywhere, and otherwise a sliding door, door or fixed window lying on one side of a
// qualifying room.
std::vector<Side> MarkedOpenings(const FrameProgram& P, int f) {
  const std::vector<Side> sides = QualifyingSides(P, f);
  std::vector<Side> marked;
  for (int n = 1; n < P.PlanElementCount(1, f); ++n) {
    auto v = [&](int field) { return static_cast<int>(P.PlanElements(field, f, n)); };
    const int kind = v(5) % 100;
    if (kind != common::kSlidingDoor && kind != common::kSwingDoor && kind != common::kFixedWindow)
      continue;
    const Side opening{{v(1), v(2)}, {v(3), v(4)}};
    bool mark = false;
    if (kind == common::kSlidingDoor && v(7) <= 0) {
      mark = true;
    } else if (v(6) < kOpeningNeverMarked) {
      for (const Side& s : sides)
        if (SideHits(s, opening.a) && SideHits(s, opening.b)) mark = true;
    }
    if (mark) marked.push_back(opening);
  }
  return marked;
}

void GradeByOpenings(FrameProgram& P, int f) {
  const std::vector<Side> openings = MarkedOpenings(P, f);
  for (int row = 1; row < P.ColumnCount(1, 1, f); ++row) {
    int16_t& code = Code(P, f, row);
    if (code < 1 || code > kGradeCap) continue;
    const Pt q = RowPoint(P, f, row);
    int extra = 0;
    for (const Side& o : openings)
      if (Near(q, o.a, kOpeningEnd) || Near(q, o.b, kOpeningEnd)) ++extra;
    code = static_cast<int16_t>(std::min(code + extra, static_cast<int>(kGradeCap)));
  }
}

}  // namespace

void ColumnAutoLayout(FrameProgram& P, int16_t species, int16_t size) {
  const int floors = std::clamp<int>(P.BuildingSettings(9), 1, common::kFloors);
  for (int f = 1; f <= floors; ++f) PlanColumns(P, f, species, size);
  for (int f = 1; f <= floors; ++f) GradeBySides(P, f);
  for (int f = 1; f <= floors; ++f) GradeByOpenings(P, f);
}

}  // namespace frame
