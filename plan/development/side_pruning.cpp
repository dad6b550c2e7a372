// The pruning of the picked room's floor to what the room's walls can show: four passes over
// the sides of the room's box (top, right, bottom, left), each deleting what reaches past that
// side and what lies behind it.
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/development/room_pick.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kPrunedFields = 9;

// An element's ends, each axis in order. A column keeps 0 in its second end: a second x or y
// of 0 is its first one. An element with two ends is never a point, whichever end lies on the
// plan's edge at 0.
struct Span {
  int16_t x1, y1, x2, y2;
  double midX() const { return (x1 + x2) / 2.0; }
  double midY() const { return (y1 + y2) / 2.0; }
};

Span Normalised(const PlanProgram& P, int i) {
  const int f = P.CurrentFloor;
  Span s{P.PlanElements(1, f, i), P.PlanElements(2, f, i), P.PlanElements(3, f, i),
         P.PlanElements(4, f, i)};
  if (common::IsColumnKind(P.PlanElements(5, f, i) % 100)) {
    if (s.x2 == 0) s.x2 = s.x1;
    if (s.y2 == 0) s.y2 = s.y1;
  }
  if (s.x1 > s.x2) std::swap(s.x1, s.x2);
  if (s.y1 > s.y2) std::swap(s.y1, s.y2);
  return s;
}

bool SticksOut(int side, const Span& e, const RoomBox& b) {
  switch (side) {
    case 1: return e.x1 == e.x2 && e.y1 < b.ymin;
    case 2: return e.y1 == e.y2 && e.x2 > b.xmax;
    case 3: return e.x1 == e.x2 && e.y2 > b.ymax;
    default: return e.y1 == e.y2 && e.x1 < b.xmin;
  }
}

// Hider h on or beyond the side, its exact middle nearer the box than i's rounded middle, and
// i's middle within its span.
bool Hides(int side, const Span& h, const RoomBox& b, int16_t mx, int16_t my) {
  switch (side) {
    case 1: return h.y1 <= b.ymin && h.y2 <= b.ymin && h.midY() > my && h.x1 <= mx && mx <= h.x2;
    case 2: return h.x1 >= b.xmax && h.x2 >= b.xmax && h.midX() < mx && h.y1 <= my && my <= h.y2;
    case 3: return h.y1 >= b.ymax && h.y2 >= b.ymax && h.midY() < my && h.x1 <= mx && mx <= h.x2;
    default: return h.x1 <= b.xmin && h.x2 <= b.xmin && h.midX() > mx && h.y1 <= my && my <= h.y2;
  }
}

bool IsPlainWall(int16_t code) { return !common::IsBayElement(code) && code % 100 == common::kWall; }

// What stands in a wall line: a wall (not of a bay window), or a fitting, hanging or waist wall,
// which stand in the line between its pieces or over it.
bool StandsInWallLine(int16_t code) {
  const int kind = code % 100;
  return !common::IsBayElement(code) &&
         (kind == common::kWall ||
          common::IsWallOpeningKind(kind, common::WallOpenings::kFittingsAndPartWalls));
}

// The floor's elements as the passes see them, by index: the ends as drawn, the kind (0 once
// deleted), for a wall beyond the box the whole line it stands in, and the stretches along the
// box's sides of the walls dropped for running on past its corners.
struct SidePruning {
  SidePruning(PlanProgram& program, const RoomBox& box);

  PlanProgram& P;
  const RoomBox& box;
  std::vector<Span> drawn;
  std::vector<int16_t> code;
  std::vector<std::optional<Span>> wholeLine;
  std::vector<Span> dropped;

  int16_t Kind(int i) const { return static_cast<int16_t>(code[static_cast<size_t>(i)] % 100); }
  void Delete(int i);
  void WholeLinesBeyond();
  void StretchAlongASide(int i, const Span& e);
  bool HiddenBehindSide(int side, int i, const Span& e) const;
  void Pass(int side);
};

SidePruning::SidePruning(PlanProgram& program, const RoomBox& b) : P(program), box(b) {
  const int f = P.CurrentFloor;
  const size_t n = static_cast<size_t>(std::max(P.PlanElementCount(1, f) - 1, 0)) + 1;
  drawn.resize(n);
  code.resize(n);
  wholeLine.resize(n);
  for (size_t i = 1; i < n; ++i) {
    code[i] = P.PlanElements(5, f, static_cast<int>(i));
    drawn[i] = Normalised(P, static_cast<int>(i));
  }
  WholeLinesBeyond();
}

// Deleting sets all nine fields at once: the element is neither visited nor a hider after it.
void SidePruning::Delete(int i) {
  for (int k = 1; k <= kPrunedFields; ++k) P.PlanElements(k, P.CurrentFloor, i) = 0;
  code[static_cast<size_t>(i)] = 0;
}

// A wall drawn in pieces (up to its openings, or module by module end to end) is pruned as the
// same wall drawn whole where it lies beyond the room's box: each of its pieces is judged by the
// whole line of walls and openings it stands in (in line with it, end to end or overlapping), as
// the plan holds them before the pruning. A piece would otherwise stay where the whole wall
// reaches past the box and goes, and its end columns would stretch the faces seen through an
// open side of the room (a 床の間, a bay) out to the walls beyond it.
void SidePruning::WholeLinesBeyond() {
  struct InLine {
    bool vertical;
    int16_t at, from, to;
    size_t i;
  };
  std::vector<InLine> lines;
  for (size_t i = 1; i < drawn.size(); ++i) {
    if (code[i] % 100 == 0 || !StandsInWallLine(code[i])) continue;
    const Span& s = drawn[i];
    if (s.x1 == s.x2 && s.y1 != s.y2) lines.push_back({true, s.x1, s.y1, s.y2, i});
    else if (s.y1 == s.y2 && s.x1 != s.x2) lines.push_back({false, s.y1, s.x1, s.x2, i});
  }
  std::sort(lines.begin(), lines.end(), [](const InLine& l, const InLine& r) {
    return std::tie(l.vertical, l.at, l.from) < std::tie(r.vertical, r.at, r.from);
  });
  for (size_t first = 0; first < lines.size();) {
    const InLine& head = lines[first];
    size_t end = first + 1;
    int16_t to = head.to;
    for (; end < lines.size() && lines[end].vertical == head.vertical &&
           lines[end].at == head.at && lines[end].from <= to;
         ++end)
      to = std::max(to, lines[end].to);
    const bool beyond = head.vertical ? (head.at < box.xmin || head.at > box.xmax)
                                      : (head.at < box.ymin || head.at > box.ymax);
    for (size_t k = first; beyond && k < end; ++k) {
      if (!IsPlainWall(code[lines[k].i])) continue;
      wholeLine[lines[k].i] = head.vertical ? Span{head.at, head.from, head.at, to}
                                            : Span{head.from, head.at, to, head.at};
    }
    first = end;
  }
}

// A wall that lies on a side of the box and runs on past its corner goes with what sticks out,
// but its stretch along the room still stands between the room and what lies behind that side,
// and hides it in the later passes: drawn in pieces up to the corner, the same wall keeps that
// stretch. Dropped whole, it would leave the walls and windows of the next rooms to the faces,
// seen through the room's side and stretching them past its corner.
void SidePruning::StretchAlongASide(int i, const Span& e) {
  if (!IsPlainWall(code[static_cast<size_t>(i)])) return;
  if (e.x1 == e.x2 && (e.x1 == box.xmin || e.x1 == box.xmax)) {
    const int16_t from = std::max(e.y1, box.ymin), to = std::min(e.y2, box.ymax);
    if (from < to) dropped.push_back({e.x1, from, e.x1, to});
  } else if (e.y1 == e.y2 && (e.y1 == box.ymin || e.y1 == box.ymax)) {
    const int16_t from = std::max(e.x1, box.xmin), to = std::min(e.x2, box.xmax);
    if (from < to) dropped.push_back({from, e.y1, to, e.y1});
  }
}

// Hanging and waist walls hide nothing.
bool SidePruning::HiddenBehindSide(int side, int i, const Span& e) const {
  const int16_t mx = common::Middle16(e.x1, e.x2), my = common::Middle16(e.y1, e.y2);
  for (size_t j = 1; j < drawn.size(); ++j) {
    const int16_t kind = Kind(static_cast<int>(j));
    if (static_cast<int>(j) == i || kind == 0 || kind == common::kHangingWall ||
        kind == common::kWaistWall)
      continue;
    if (Hides(side, drawn[j], box, mx, my)) return true;
  }
  return std::any_of(dropped.begin(), dropped.end(),
                     [&](const Span& h) { return Hides(side, h, box, mx, my); });
}

void SidePruning::Pass(int side) {
  for (int i = 1; i < static_cast<int>(drawn.size()); ++i) {
    if (Kind(i) == 0) continue;
    const std::optional<Span>& line = wholeLine[static_cast<size_t>(i)];
    const Span& e = line ? *line : drawn[static_cast<size_t>(i)];
    if (SticksOut(side, e, box)) {
      StretchAlongASide(i, e);
      Delete(i);
    } else if (HiddenBehindSide(side, i, e)) {
      Delete(i);
    }
  }
}

}  // namespace

void PruneBehindRoomSides(PlanProgram& P, const RoomBox& box) {
  SidePruning pruning(P, box);
  for (int side = 1; side <= 4; ++side) pruning.Pass(side);
}

}  // namespace plan
