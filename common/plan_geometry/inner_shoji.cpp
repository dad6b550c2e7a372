#include "common/plan_geometry/inner_shoji.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "common/plan_geometry/line_ends.h"

namespace common {

// How far off a sliding door's line, in tenths, a wall's ends may lie and the door still stand
// in that wall: within the body of a wall drawn with grid clicks on a slant, well short of the
// 40 tenths an inner shoji stands beside its sash.
constexpr double kInWallLine = 20;
// How far beyond a door's end along its line a wall may end and still meet it.
constexpr double kMeetsEnd = 2;
// The share of a wall's length it must run along a door's line to run in its direction.
constexpr double kRunsAlongShare = 0.99;

// Whether a wall of `floor` stands in the line of sliding door `element` over it or meeting one
// of its ends: a sash stands in its wall, drawn on through it or up to each of its ends, where
// its inner shoji stands beside it, in no wall's line. A wall taken (or drawn) in pieces up to
// each opening meets the sash across the openings standing on from its end in its line, end to
// end: a waist wall under a counter beside it, another window.
bool StandsInAWall(const PlanTables& T, int floor, int element) {
  const WallStretch d = ElementStretch(T, floor, element);
  const double dx = double(d.x2) - d.x1, dy = double(d.y2) - d.y1, length = std::hypot(dx, dy);
  if (length == 0) return false;
  const auto along = [&](double x, double y) { return ((x - d.x1) * dx + (y - d.y1) * dy) / length; };
  const auto off = [&](double x, double y) { return std::abs((y - d.y1) * dx - (x - d.x1) * dy) / length; };
  // The walls and openings in the door's line and direction (a short stub across its line is no
  // wall of it), each as the stretch of the line it covers.
  struct InLine {
    double from, to;
    bool wall;
  };
  std::vector<InLine> inLine;
  for (int w = 1; w < T.PlanElementCount(1, floor); ++w) {
    const int16_t word = T.PlanElements(5, floor, w);
    if (word <= 0 || w == element) continue;
    const bool wall = word % 100 == kWall;
    if (!wall && !IsWallOpeningKind(word % 100, WallOpenings::kFittingsAndPartWalls)) continue;
    const WallStretch e = ElementStretch(T, floor, w);
    if (off(e.x1, e.y1) > kInWallLine || off(e.x2, e.y2) > kInWallLine) continue;
    const double a = along(e.x1, e.y1), b = along(e.x2, e.y2);
    const double stretch = std::hypot(double(e.x2) - e.x1, double(e.y2) - e.y1);
    if (stretch == 0 || std::abs(b - a) < stretch * kRunsAlongShare) continue;
    inLine.push_back({std::min(a, b), std::max(a, b), wall});
  }
  // The door's stretch carried on across the openings meeting it end to end.
  double from = 0, to = length;
  for (bool grew = true; grew;) {
    grew = false;
    for (const InLine& o : inLine) {
      if (o.wall) continue;
      if (o.from < from && o.to >= from - kMeetsEnd) from = o.from, grew = true;
      if (o.to > to && o.from <= to + kMeetsEnd) to = o.to, grew = true;
    }
  }
  return std::any_of(inLine.begin(), inLine.end(), [&](const InLine& o) {
    return o.wall && o.to >= from - kMeetsEnd && o.from <= to + kMeetsEnd;
  });
}

namespace {

bool IsSlidingDoor(const PlanTables& T, int floor, int element) {
  return T.PlanElements(5, floor, element) % 100 == kSlidingDoor;
}

// A sliding door the plan input paired with an inner shoji: the sash or the shoji. The shoji
// keeps its code for good; a sash redrawn after its shoji was put beside it (deleted and clicked
// again) stands there without one.
bool IsPairedSlidingDoor(const PlanTables& T, int floor, int element) {
  return IsSlidingDoor(T, floor, element) && T.PlanElements(6, floor, element) / 10000 >= 1;
}

// Whether b stands beside a as the plan input stands an inner shoji beside its sash: both ends
// moved the same 40 tenths across a, give or take the rounding of a slanting shift. The input
// gives the shoji its sash's direction; a sash clicked again may run the other way. At a corner
// window without a post the two legs' shoji would cross inside the corner: there a shoji stops
// short of its sash's end by its own 40 tenths, and stands beside its sash all the same.
bool StandsBeside(const WallStretch& a, const WallStretch& b) {
  const double dx = double(a.x2) - a.x1, dy = double(a.y2) - a.y1, length = std::hypot(dx, dy);
  if (length == 0) return false;
  const auto across = [&](double x, double y) { return ((y - a.y1) * dx - (x - a.x1) * dy) / length; };
  const auto along = [&](double x, double y) { return ((x - a.x1) * dx + (y - a.y1) * dy) / length; };
  const double s1 = across(b.x1, b.y1), s2 = across(b.x2, b.y2);
  if (std::abs(s1 - s2) > 1 || std::abs(s1) < 39 || std::abs(s1) > 41 || std::abs(s2) < 39 ||
      std::abs(s2) > 41)
    return false;
  const double t1 = along(b.x1, b.y1), t2 = along(b.x2, b.y2);
  const double from = std::min(t1, t2), to = std::max(t1, t2);
  // Within a's span, at most a tenth past its ends, and short of them by a shoji's offset at most.
  return from >= -1 && to <= length + 1 && from <= 41 && to >= length - 41;
}

// Whether sliding door `shoji` (its stretch b) runs on past the ends of `sash` (its stretch a)
// only to meet another door with the pair code there: at the inner corner of an L the two legs'
// shoji run on past their sashes' ends by their own 40 tenths, to meet inside the corner. A
// shoji running past its sash's end into the open is none.
bool RunsOnOnlyToTheOtherLegsShoji(const PlanTables& T, int floor, int sash, int shoji,
                                   const WallStretch& a, const WallStretch& b) {
  const double dx = double(a.x2) - a.x1, dy = double(a.y2) - a.y1, length = std::hypot(dx, dy);
  const auto along = [&](int x, int y) { return ((x - a.x1) * dx + (y - a.y1) * dy) / length; };
  const auto metByAnotherShoji = [&](int x, int y) {
    for (int o = 1; o < T.PlanElementCount(1, floor); ++o) {
      if (o == sash || o == shoji || !IsPairedSlidingDoor(T, floor, o)) continue;
      const WallStretch e = ElementStretch(T, floor, o);
      for (const auto& [ex, ey] : {std::pair{e.x1, e.y1}, std::pair{e.x2, e.y2}})
        if (std::abs(ex - x) <= 1 && std::abs(ey - y) <= 1) return true;
    }
    return false;
  };
  for (const auto& [x, y] : {std::pair{b.x1, b.y1}, std::pair{b.x2, b.y2}}) {
    const double t = along(x, y);
    if ((t < -1 || t > length + 1) && !metByAnotherShoji(x, y)) return false;
  }
  return true;
}

// Whether door b stands beside door a as a shoji beside its sash: along it, or (at the inner
// corner of an L) running on past its end to the other leg's shoji.
bool StandsBesideItsSash(const PlanTables& T, int floor, int a, int b) {
  const WallStretch sa = ElementStretch(T, floor, a), sb = ElementStretch(T, floor, b);
  return StandsBeside(sa, sb) || (StandsBeside(sb, sa) && RunsOnOnlyToTheOtherLegsShoji(T, floor, a, b, sa, sb));
}

// The ends of element `element`, the lesser end first: a key of the element's values alone.
std::array<int, 4> ElementEndsInOrder(const PlanTables& T, int floor, int element) {
  const WallStretch e = ElementStretch(T, floor, element);
  return common::EndsInOrder(std::array<int, 4>{e.x1, e.y1, e.x2, e.y2});
}

// Of a pair, whether `element`, bounding `faces` faces of a room (1 along its side, 2 standing
// in it), is the shoji beside `other`: only a door with the pair code can be, the one off the
// side; of two alike, the one with the code beside a sash without one. Of two with the code
// alike beside the rooms (a room drawn across the wall, or none), the one in no wall's line
// beside the one in a wall's; with no wall either, the one without a fitting height beside the
// one with it (the plan input puts the shoji beside its sash with none, and the sash's is the
// opening's height). Only where nothing of that tells them apart (a height set on both or on
// neither, as the user chose), the one lying after the other by its ends: the plan's order is
// how the user happened to click, and it chose the sash by the order the two were listed in.
bool IsTheShoji(const PlanTables& T, int floor, int faces, int element, int otherFaces, int other) {
  if (!IsPairedSlidingDoor(T, floor, element)) return false;
  if (faces != otherFaces) return faces > otherFaces;
  if (!IsPairedSlidingDoor(T, floor, other)) return true;
  const bool inWall = StandsInAWall(T, floor, element), otherInWall = StandsInAWall(T, floor, other);
  if (inWall != otherInWall) return otherInWall;
  const bool height = T.PlanElements(7, floor, element) > 0, otherHeight = T.PlanElements(7, floor, other) > 0;
  if (height != otherHeight) return otherHeight;
  const std::array<int, 4> ends = ElementEndsInOrder(T, floor, element), otherEnds = ElementEndsInOrder(T, floor, other);
  if (ends != otherEnds) return otherEnds < ends;
  return other < element;
}

// 1 when the element runs along a side of one of the floor's rooms, else 2.
int RoomFaces(const PlanTables& T, int floor, int element) {
  const WallStretch e = ElementStretch(T, floor, element);
  const auto room = [&](int k, int r) { return T.PlanRooms(k, floor, r); };
  for (int r = 1; r < T.PlanRoomCount(floor); ++r) {
    const int code = room(5, r);
    if (code == 0 || std::abs(code) > 100) continue;  // deleted, or a four-point outline
    const std::optional<WallStretch> s =
        room(8, r) >= 10000
            ? TriangleRoomStretch(room(1, r), room(2, r), room(3, r), room(4, r), room(6, r), room(7, r), e)
            : RectangleRoomStretch(room(1, r), room(2, r), room(3, r), room(4, r), e);
    if (s && s->faces == 1) return 1;
  }
  return 2;
}

}  // namespace


bool InnerShojiPair(const PlanTables& T, int floor, int a, int b) {
  return a != b && IsSlidingDoor(T, floor, a) && IsSlidingDoor(T, floor, b) &&
         (IsPairedSlidingDoor(T, floor, a) || IsPairedSlidingDoor(T, floor, b)) &&
         StandsBesideItsSash(T, floor, a, b);
}

std::vector<int> FloorSlidingDoors(const PlanTables& T, int floor) {
  std::vector<int> doors;
  for (int o = 1; o < T.PlanElementCount(1, floor); ++o)
    if (IsSlidingDoor(T, floor, o)) doors.push_back(o);
  return doors;
}

bool IsInnerShoji(const PlanTables& T, int floor, int element) {
  return IsInnerShoji(T, floor, element, FloorSlidingDoors(T, floor));
}

bool IsInnerShoji(const PlanTables& T, int floor, int element, const std::vector<int>& slidingDoors) {
  if (!IsPairedSlidingDoor(T, floor, element)) return false;
  std::optional<int> faces;  // worked out once a partner is found
  for (const int o : slidingDoors) {
    if (!InnerShojiPair(T, floor, o, element)) continue;
    if (!faces) faces = RoomFaces(T, floor, element);
    if (IsTheShoji(T, floor, *faces, element, RoomFaces(T, floor, o), o)) return true;
  }
  return false;
}

void DropInnerShojis(const PlanTables& T, int floor, std::vector<RoomStretch>& stretches) {
  // Only a sliding door with the pair code can be a shoji, and only a sliding door its sash:
  // the pairs are looked for among them alone.
  std::vector<size_t> coded, sliding;
  for (size_t i = 0; i < stretches.size(); ++i) {
    if (!IsSlidingDoor(T, floor, stretches[i].element)) continue;
    sliding.push_back(i);
    if (IsPairedSlidingDoor(T, floor, stretches[i].element)) coded.push_back(i);
  }
  if (coded.empty() || sliding.size() < 2) return;
  std::vector<bool> shoji(stretches.size(), false);
  for (const size_t i : coded) {
    const RoomStretch& s = stretches[i];
    for (size_t n = 0; n < sliding.size() && !shoji[i]; ++n) {
      const size_t k = sliding[n];
      const RoomStretch& o = stretches[k];
      if (k == i || !InnerShojiPair(T, floor, o.element, s.element)) continue;
      shoji[i] = IsTheShoji(T, floor, s.stretch.faces, s.element, o.stretch.faces, o.element);
    }
  }
  size_t kept = 0;
  for (size_t i = 0; i < stretches.size(); ++i)
    if (!shoji[i]) stretches[kept++] = stretches[i];
  stretches.resize(kept);
}

}  // namespace common
