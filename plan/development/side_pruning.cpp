// The pruning of the picked room's floor to what the room's walls can show: the floor's walls
// taken in pieces up to each opening, then four passes over the sides of the room's box (top,
// right, bottom, left), each deleting what reaches past that side and what lies behind it.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/view_plan_copy.h"
#include "common/plan_geometry/wall_runs.h"
#include "plan/development/development_view_build.h"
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
  SidePruning(PlanProgram& program, const RoomBox& box, const std::vector<RoomBox>& spacesBeside);

  PlanProgram& P;
  const RoomBox& box;
  const std::vector<RoomBox>& spacesBeside;
  std::vector<Span> drawn;
  std::vector<int16_t> code;
  std::vector<int16_t> codeAsDrawn;  // kept when the element is deleted
  std::vector<bool> leadsOn;         // a fitting reaching down to the floor: a door
  std::vector<std::optional<Span>> wholeLine;
  std::vector<Span> dropped;

  int16_t Kind(int i) const { return static_cast<int16_t>(code[static_cast<size_t>(i)] % 100); }
  const Span& Judged(int i) const;
  void Delete(int i);
  void WholeRunsBeyond();
  void StretchAlongASide(int i, const Span& e);
  bool FittingOnASide(int i) const;
  bool HiddenBehindSide(int side, int i, const Span& e) const;
  void Pass(int side);
  bool LineCloses(bool upright, int16_t at, int16_t from, int16_t to) const;
  std::optional<int16_t> OpenFromCorner(bool upright, int16_t at, int16_t corner, int16_t other) const;
  void FindRecess(bool sideUpright, int16_t cx, int16_t cy);
  void FindRecesses();
  bool InARecess(int16_t x, int16_t y) const;
  void KeepWallsBeyondTheRoomReaches();

  // A recess the room's wall runs on into past a corner of the box: the face of the side whose
  // wall runs on, the corner, and the recess's back corner in that side's line.
  struct Recess {
    int face;
    int16_t cx, cy, backX, backY;
  };
  std::vector<Recess> recesses;
};

SidePruning::SidePruning(PlanProgram& program, const RoomBox& b, const std::vector<RoomBox>& spaces)
    : P(program), box(b), spacesBeside(spaces) {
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
  leadsOn.resize(n);
  for (size_t i = 1; i < n; ++i) {
    const int k = static_cast<int>(i);
    leadsOn[i] = common::IsWallOpeningKind(code[i] % 100) &&
                 std::abs(P.PlanElements(7, f, k)) >= std::abs(P.PlanElements(8, f, k));
  }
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

// A door or window standing on a side of the box over part of it, reaching on past a corner
// where the room stands open (a window in the wall along a kitchen drawn over part of an LDK,
// reaching on into the rest of it): it stands on the room's side, and the face shows the part of
// it that does, its jamb where it ends on the side; gone, it left the face without it and a
// column at the end of the wall it stands beside, in the middle of the face.
bool SidePruning::FittingOnASide(int i) const {
  const int16_t word = code[static_cast<size_t>(i)];
  if (common::IsBayElement(word) || !common::IsWallOpeningKind(word % 100)) return false;
  const Span& e = drawn[static_cast<size_t>(i)];
  if (e.y1 == e.y2 && (e.y1 == box.ymin || e.y1 == box.ymax)) return e.x1 < box.xmax && e.x2 > box.xmin;
  if (e.x1 == e.x2 && (e.x1 == box.xmin || e.x1 == box.xmax)) return e.y1 < box.ymax && e.y2 > box.ymin;
  return false;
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
    if (Kind(i) == 0 || !SticksOut(side, Judged(i), box) || FittingOnASide(i)) continue;
    StretchAlongASide(i, Judged(i));
    Delete(i);
  }
  std::vector<int> hidden;
  for (int i = 1; i < n; ++i)
    if (Kind(i) != 0 && HiddenBehindSide(side, i, Judged(i))) hidden.push_back(i);
  for (const int i : hidden) Delete(i);
}

// Whether the walls as drawn and the windows in them close the line x = at (upright) or y = at
// from `from` to `to` without a gap: a hanging or waist wall leaves a way on under or over it,
// and a door (a fitting reaching down to the floor) leads on.
bool SidePruning::LineCloses(bool upright, int16_t at, int16_t from, int16_t to) const {
  if (from > to) std::swap(from, to);
  std::vector<std::pair<int16_t, int16_t>> cover;
  for (size_t j = 1; j < drawn.size(); ++j) {
    const Span& s = drawn[j];
    const int16_t kind = static_cast<int16_t>(codeAsDrawn[j] % 100);
    if (!common::StandsInWallLine(codeAsDrawn[j]) || leadsOn[j]) continue;
    if (kind == common::kHangingWall || kind == common::kWaistWall) continue;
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

// Where the side of the box along x = at (upright) or y = at, from its corner at `corner` toward
// its other corner at `other`, stands open from the corner: the nearest place something stands
// in its line (a wall, a fitting, a waist wall, where the room ends). A hanging wall leaves the
// side open under it: a 床の間's 落し掛け spans its mouth. None where something stands at the
// corner itself, or nothing stands on the side at all.
std::optional<int16_t> SidePruning::OpenFromCorner(bool upright, int16_t at, int16_t corner,
                                                   int16_t other) const {
  const bool up = other > corner;
  std::optional<int16_t> nearest;
  for (size_t j = 1; j < drawn.size(); ++j) {
    const Span& s = drawn[j];
    if (!common::StandsInWallLine(codeAsDrawn[j]) || codeAsDrawn[j] % 100 == common::kHangingWall)
      continue;
    if (!(upright ? s.x1 == at && s.x2 == at : s.y1 == at && s.y2 == at)) continue;
    const int16_t a = upright ? s.y1 : s.x1, b = upright ? s.y2 : s.x2;
    // Its end nearer the corner, where it reaches in over the side.
    if (up ? b <= corner || a >= other : a >= corner || b <= other) continue;
    const int16_t near = up ? a : b;
    if (up ? near <= corner : near >= corner) return std::nullopt;
    if (!nearest || (up ? near < *nearest : near > *nearest)) nearest = near;
  }
  return nearest;
}

// What a face carries on past a corner of the room. A room's interior elevation shows its wall,
// and the wall of a room goes on past a corner into a pocket that belongs to the room: the face
// runs on to the pocket's back. A pocket past corner (cx, cy) of the box belongs to the room when
//   - the side across (upright: the side along x = cx, else the one along y = cy) stands open
//     from the corner over a part of its length, the mouth: nothing but a hanging wall stands in
//     it (a 床の間 under its 落し掛け is open to the room; a closet behind fusuma or a door is not,
//     nor is a pocket the side is open into all along, the rest of an open plan);
//   - beyond the mouth the room's own wall runs on to the back of a pocket closed all round by
//     walls and the windows in them: the wall along the back, from that side's line to the line
//     through the mouth's far end, and the wall along that line back to the room's side (a
//     hanging or waist wall leaves a way on under or over it and a door leads on: they close
//     nothing);
//   - it is a niche, no deeper than its mouth is wide: a space reaching further (a corridor, a
//     deep closet) is a way on, however closed;
//   - no other room is drawn over it (SpacesBeside): the leg of an L-shaped open plan, a kitchen
//     or a nook drawn as a room of its own, is another room's wall, however shallow. A 床の間
//     drawn as a room is the 和室's wall.
// So a 床の間 beside a 和室, its mouth half the 和室's north side and half a module deep, with or
// without its band, is a recess of the 和室's west face, and an alcove drawn without a room of its
// own is one of the face its wall runs into; a closet, a hall open along a whole side into the next
// room, the other leg of an L, a niche deeper than its mouth, are none.
void SidePruning::FindRecess(bool sideUpright, int16_t cx, int16_t cy) {
  // The side across: its line, the corner along it and its other corner.
  const int16_t at = sideUpright ? cx : cy, corner = sideUpright ? cy : cx;
  const int16_t other = sideUpright ? (cy == box.ymin ? box.ymax : box.ymin)
                                    : (cx == box.xmin ? box.xmax : box.xmin);
  const std::optional<int16_t> mouthEnd = OpenFromCorner(sideUpright, at, corner, other);
  if (!mouthEnd || (other > corner ? *mouthEnd >= other : *mouthEnd <= other)) return;
  // The room's side running on past the corner, outward from the side across.
  const bool outwardUp = sideUpright ? cx == box.xmax : cy == box.ymax;
  std::vector<int16_t> depths;
  for (size_t j = 1; j < drawn.size(); ++j) {
    if (!common::StandsInWallLine(codeAsDrawn[j])) continue;
    const Span& e = drawn[j];
    for (const int16_t d : sideUpright ? std::array{e.x1, e.x2} : std::array{e.y1, e.y2})
      if (outwardUp ? d > at : d < at) depths.push_back(d);
  }
  // The nearest back the pocket closes at.
  std::sort(depths.begin(), depths.end(), [&](int16_t a, int16_t b) { return outwardUp ? a < b : a > b; });
  const bool runsOnUpright = !sideUpright;  // the room's side whose wall runs on
  const int16_t runLine = sideUpright ? cy : cx;
  for (const int16_t d : depths) {
    // A recess is a niche, no deeper than its mouth is wide: a space beyond reaching further is
    // the rest of the room's open plan (the other leg of an L), however closed.
    if (std::abs(d - at) > std::abs(*mouthEnd - corner)) return;
    if (LineCloses(runsOnUpright, runLine, at, d) && LineCloses(sideUpright, d, corner, *mouthEnd) &&
        LineCloses(runsOnUpright, *mouthEnd, at, d)) {
      // The pocket's middle, twice over: inside another room's box, the pocket is that room.
      const int twiceAlong = corner + *mouthEnd, twiceAcross = at + d;
      const int twiceX = sideUpright ? twiceAcross : twiceAlong, twiceY = sideUpright ? twiceAlong : twiceAcross;
      if (std::any_of(spacesBeside.begin(), spacesBeside.end(), [&](const RoomBox& r) {
            return 2 * r.xmin < twiceX && twiceX < 2 * r.xmax && 2 * r.ymin < twiceY && twiceY < 2 * r.ymax;
          }))
        return;
      const int face = sideUpright ? (cy == box.ymin ? 1 : 3) : (cx == box.xmin ? 4 : 2);
      const int16_t backX = sideUpright ? d : cx, backY = sideUpright ? cy : d;
      recesses.push_back({face, cx, cy, backX, backY});
      return;
    }
  }
}

void SidePruning::FindRecesses() {
  if (box.xmin >= box.xmax || box.ymin >= box.ymax) return;
  for (const int16_t cx : {box.xmin, box.xmax})
    for (const int16_t cy : {box.ymin, box.ymax})
      for (const bool sideUpright : {true, false}) FindRecess(sideUpright, cx, cy);
}

// Whether (x, y) lies in the line of a room's side running on into a recess, from the corner to
// the recess's back.
bool SidePruning::InARecess(int16_t x, int16_t y) const {
  return std::any_of(recesses.begin(), recesses.end(), [&](const Recess& r) {
    if (r.backY == r.cy)
      return y == r.cy && std::min(r.cx, r.backX) <= x && x <= std::max(r.cx, r.backX);
    return x == r.cx && std::min(r.cy, r.backY) <= y && y <= std::max(r.cy, r.backY);
  });
}

// Beyond an open side of the room, a wall the passes leave shows in the faces only through the
// columns at its ends, and only where an end stands in the line of a side across the open one,
// reaching that side's face out to it. It does so in a recess the room's wall runs on into, as
// the west wall of a 和室 runs on into its 床の間 to the recess's back; a wall across the far side
// of the next room, with nothing standing in the line between, or only the room's wall running on
// past an open plan's rooms, is no part of the room's faces.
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
        runsOn = InARecess(x, y);
      } else if ((left || right) && (y == box.ymin || y == box.ymax)) {
        stands = true;
        runsOn = InARecess(x, y);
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

void PruneBehindRoomSides(PlanProgram& P, const RoomBox& box, const std::vector<RoomBox>& spacesBeside) {
  // A door, window, hanging or waist wall clicked a few tenths beside its wall's line stands on
  // it, as drawn straight. A hanging or waist wall is read from joint to joint, however it was
  // drawn (in one stroke across a partition's T, in pieces meeting there or in the open).
  // However the walls were drawn (whole under their openings, in pieces up to them, module by
  // module), the floor is read as its walls in pieces up to each opening. Both in the pick's copy
  // of the plan, with the room a plan as drawn has for two end columns a wall. A caller without
  // a pick's copy works on tables of its own: they become the copy.
  std::optional<common::ViewPlanCopy> own;
  common::ViewPlanCopy* copy = P.Development.PlanCopy;
  if (copy == nullptr) copy = &own.emplace(P);
  copy->TakeOpeningsOntoWallLines(P.CurrentFloor);
  copy->TakePartWallsAtJoints(P.CurrentFloor);
  copy->TakeWallsInPieces(P.CurrentFloor, kFaceOpenings, kEndColumnsPerWall);
  if (own) own->Release();
  SidePruning pruning(P, box, spacesBeside);
  // The recesses as drawn, before anything goes; a three-point room's faces are its sides.
  if (!IsThreePointRoom(P, 1)) pruning.FindRecesses();
  for (auto& reach : P.Development.FaceReach) reach.clear();
  for (const SidePruning::Recess& r : pruning.recesses)
    P.Development.FaceReach[size_t(r.face)].push_back({r.backX, r.backY});
  for (int side = 1; side <= 4; ++side) pruning.Pass(side);
  pruning.KeepWallsBeyondTheRoomReaches();
}

}  // namespace plan
