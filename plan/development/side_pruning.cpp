// The pruning of the picked room's floor to what the room's walls can show: the floor's walls
// taken in pieces up to each opening, then four passes over the sides of the room's box (top,
// right, bottom, left), each deleting what reaches past that side and what lies behind it.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/view_plan_copy.h"
#include "common/plan_geometry/wall_runs.h"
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

// Whether h lies along the side of the box the pass looks past.
bool OnSide(int side, const Span& h, const RoomBox& b) {
  switch (side) {
    case 1: return h.y1 == b.ymin && h.y2 == b.ymin;
    case 2: return h.x1 == b.xmax && h.x2 == b.xmax;
    case 3: return h.y1 == b.ymax && h.y2 == b.ymax;
    default: return h.x1 == b.xmin && h.x2 == b.xmin;
  }
}

// What the walls are taken in pieces up to: the doors and windows, and the hanging and waist
// walls, which leave the wall open under and over them; the faces draw each as an element of its
// own standing in the wall.
constexpr common::WallOpenings kFaceOpenings = common::WallOpenings::kFittingsAndPartWalls;
// The compaction puts a column at each free end of a wall that is left.
constexpr int kEndColumnsPerWall = 2;

// The floor's elements as the passes see them, by index: the ends as drawn, the kind (0 once
// deleted), for a wall beyond the box the whole run it stands in, and the stretches along the
// box's sides of the walls dropped for running on past its corners.
struct SidePruning {
  SidePruning(PlanProgram& program, const RoomBox& box);

  PlanProgram& P;
  const RoomBox& box;
  std::vector<Span> drawn;
  std::vector<int16_t> code;
  std::vector<int16_t> codeAsDrawn;  // kept when the element is deleted
  std::vector<std::optional<Span>> wholeLine;
  std::vector<Span> dropped;

  int16_t Kind(int i) const { return static_cast<int16_t>(code[static_cast<size_t>(i)] % 100); }
  const Span& Judged(int i) const;
  void Delete(int i);
  void WholeRunsBeyond();
  void StretchAlongASide(int i, const Span& e);
  bool HiddenBehindSide(int side, int i, const Span& e) const;
  void Pass(int side);
  bool LineStands(bool upright, int16_t at, int16_t from, int16_t to) const;
  void KeepWallsBeyondTheRoomReaches();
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
  codeAsDrawn = code;
  WholeRunsBeyond();
}

// A wall beyond the box is judged as the whole run it stands in.
const Span& SidePruning::Judged(int i) const {
  const std::optional<Span>& line = wholeLine[static_cast<size_t>(i)];
  return line ? *line : drawn[static_cast<size_t>(i)];
}

// Deleting sets all nine fields at once: the element is neither visited nor a hider after it.
void SidePruning::Delete(int i) {
  for (int k = 1; k <= kPrunedFields; ++k) P.PlanElements(k, P.CurrentFloor, i) = 0;
  code[static_cast<size_t>(i)] = 0;
}

// Beyond the room's box a wall is pruned as the whole run of walls and openings it stands in,
// from joint to joint: the piece of it between two windows goes where the wall reaching past the
// box goes. Kept, its end columns would stretch the faces seen through an open side of the room
// (a 床の間, a bay) out to the walls beyond it.
void SidePruning::WholeRunsBeyond() {
  const int f = P.CurrentFloor;
  for (const common::WallRun& run :
       common::FloorWallRuns(P, P.PlanElements, f, P.PlanElementCount(1, f), kFaceOpenings)) {
    if (run.bay) continue;
    Span s{run.x1, run.y1, run.x2, run.y2};
    if (s.x1 > s.x2) std::swap(s.x1, s.x2);
    if (s.y1 > s.y2) std::swap(s.y1, s.y2);
    const bool beyond = s.x1 == s.x2   ? s.x1 < box.xmin || s.x1 > box.xmax
                        : s.y1 == s.y2 ? s.y1 < box.ymin || s.y1 > box.ymax
                                       : false;
    if (!beyond) continue;
    for (const int w : run.walls) wholeLine[static_cast<size_t>(w)] = s;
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

// A hanging or waist wall hides only where it stands on the room's side: the side is open under
// or over it, but the room ends there. Beyond the side, or across a bay's mouth, where the bay is
// seen through it, it hides nothing.
bool SidePruning::HiddenBehindSide(int side, int i, const Span& e) const {
  const int16_t mx = common::Middle16(e.x1, e.x2), my = common::Middle16(e.y1, e.y2);
  for (size_t j = 1; j < drawn.size(); ++j) {
    const int16_t kind = Kind(static_cast<int>(j));
    if (static_cast<int>(j) == i || kind == 0) continue;
    if ((kind == common::kHangingWall || kind == common::kWaistWall) &&
        (common::IsBayElement(code[j]) || !OnSide(side, drawn[j], box)))
      continue;
    if (Hides(side, drawn[j], box, mx, my)) return true;
  }
  return std::any_of(dropped.begin(), dropped.end(),
                     [&](const Span& h) { return Hides(side, h, box, mx, my); });
}

// What reaches past the side goes first; then what lies behind the side, each element judged
// against the hiders as they then stand, all at once. So no element hides another or not by
// being listed before or after it: a far wall clicked either way, or module by module, whose
// piece lay behind a stub reaching past the side was deleted only when the stub came later in
// the table.
void SidePruning::Pass(int side) {
  const int n = static_cast<int>(drawn.size());
  for (int i = 1; i < n; ++i) {
    if (Kind(i) == 0 || !SticksOut(side, Judged(i), box)) continue;
    StretchAlongASide(i, Judged(i));
    Delete(i);
  }
  std::vector<int> hidden;
  for (int i = 1; i < n; ++i)
    if (Kind(i) != 0 && HiddenBehindSide(side, i, Judged(i))) hidden.push_back(i);
  for (const int i : hidden) Delete(i);
}

// Whether the walls, fittings and part walls as drawn stand along the line x = at (upright) or
// y = at from `from` to `to` without a gap.
bool SidePruning::LineStands(bool upright, int16_t at, int16_t from, int16_t to) const {
  if (from > to) std::swap(from, to);
  std::vector<std::pair<int16_t, int16_t>> cover;
  for (size_t j = 1; j < drawn.size(); ++j) {
    const Span& s = drawn[j];
    if (!common::StandsInWallLine(codeAsDrawn[j])) continue;
    if (upright ? s.x1 == at && s.x2 == at : s.y1 == at && s.y2 == at)
      cover.push_back(upright ? std::pair{s.y1, s.y2} : std::pair{s.x1, s.x2});
  }
  std::sort(cover.begin(), cover.end());
  int16_t reach = from;
  for (const auto& [a, b] : cover) {
    if (a > reach) break;
    reach = std::max(reach, b);
  }
  return reach >= to;
}

// Beyond an open side of the room, a wall the passes leave shows in the faces only through the
// columns at its ends, and only where an end stands in the line of a side across the open one,
// stretching that side's face out to it. It does so where the room's wall runs on to that end, as
// the west wall of a 和室 runs on into its 床の間 to the recess's back; a wall across the far side
// of the next room, with nothing standing in the line between, is no part of the room's faces.
// A wall reached at one such end and not at the other stands there as the column the end gets.
// (The passes have deleted every wall beyond a side that runs across it: what is left there runs
// along the side, or slants.)
void SidePruning::KeepWallsBeyondTheRoomReaches() {
  const int f = P.CurrentFloor;
  for (int i = 1; i < static_cast<int>(drawn.size()); ++i) {
    if (Kind(i) == 0 || !IsPlainWall(code[static_cast<size_t>(i)])) continue;
    const Span& e = drawn[static_cast<size_t>(i)];
    // A slanting wall beyond the side (a corner cut across from the room's corner to the line
    // of the side across) closes the open part of the room: the room's faces look onto it.
    if (e.x1 != e.x2 && e.y1 != e.y2) continue;
    const bool above = e.y2 < box.ymin, below = e.y1 > box.ymax;
    const bool left = e.x2 < box.xmin, right = e.x1 > box.xmax;
    if (!above && !below && !left && !right) continue;
    int inLine = 0;
    std::vector<std::pair<int16_t, int16_t>> reached;
    for (const int end : {1, 3}) {
      const int16_t x = P.PlanElements(end, f, i), y = P.PlanElements(end + 1, f, i);
      bool stands = false, runsOn = false;
      if ((above || below) && (x == box.xmin || x == box.xmax)) {
        stands = true;
        runsOn = LineStands(true, x, y, above ? box.ymin : box.ymax);
      } else if ((left || right) && (y == box.ymin || y == box.ymax)) {
        stands = true;
        runsOn = LineStands(false, y, x, left ? box.xmin : box.xmax);
      }
      inLine += stands;
      if (runsOn) reached.push_back({x, y});
    }
    if (inLine == 0 || static_cast<int>(reached.size()) == inLine) continue;
    if (reached.empty()) {
      Delete(i);
      continue;
    }
    for (int k = 1; k <= kPrunedFields; ++k) P.PlanElements(k, f, i) = 0;
    P.PlanElements(1, f, i) = reached[0].first;
    P.PlanElements(2, f, i) = reached[0].second;
    P.PlanElements(5, f, i) = common::kColumn;
    code[static_cast<size_t>(i)] = common::kColumn;
  }
}

}  // namespace

void PruneBehindRoomSides(PlanProgram& P, const RoomBox& box) {
  // A hanging or waist wall is read from joint to joint, however it was drawn (in one stroke
  // across a partition's T, in pieces meeting there or in the open).
  // However the walls were drawn (whole under their openings, in pieces up to them, module by
  // module), the floor is read as its walls in pieces up to each opening. Both in the pick's copy
  // of the plan, with the room a plan as drawn has for two end columns a wall. A caller without
  // a pick's copy works on tables of its own: they become the copy.
  std::optional<common::ViewPlanCopy> own;
  common::ViewPlanCopy* copy = P.Development.PlanCopy;
  if (copy == nullptr) copy = &own.emplace(P);
  copy->TakePartWallsAtJoints(P.CurrentFloor);
  copy->TakeWallsInPieces(P.CurrentFloor, kFaceOpenings, kEndColumnsPerWall);
  if (own) own->Release();
  SidePruning pruning(P, box);
  for (int side = 1; side <= 4; ++side) pruning.Pass(side);
  pruning.KeepWallsBeyondTheRoomReaches();
}

}  // namespace plan
