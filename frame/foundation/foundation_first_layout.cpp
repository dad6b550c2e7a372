// The automatic first layout of a new foundation plan, derived from floor 1 of the house plan:
// footings under walls, waist walls, shutters, chosen openings and around wet rooms, end
// footings of long hanging walls and openings, isolated footings under columns, post stones in
// the rooms and under the sleepers that will carry joist ends no footing carries.
// Every element is drawn when it is stored, because the post-stone grid reads the canvas back.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/inner_shoji.h"
#include "common/vb/vb_array.h"
#include "common/vb/vb_numeric.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/foundation_tools.h"
#include "frame/foundation/member_geometry.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "platform/pixel_surface.h"

namespace frame {

namespace {

constexpr int kHalfModule = 480;
constexpr int kSnap = 50;
constexpr int kLeastRoomSide = 500;
constexpr int kLeastEndFootingLength = 1400;
constexpr float kOnFooting = 20;
constexpr int kCollectedCapacity = 200;
constexpr int kSamePoint = 30;  // the clean-up keeps one of two point elements this close

// The doors, windows and shutters of floor 1, whose width stays clear of post stones and
// sleeper ends. An inner shoji is none of its own: it stands in its sash's opening.
using Openings = std::vector<std::array<float, 4>>;

// A point within 20 of the segment's line and, along it, between its ends or within 20 of one,
// whichever end comes first: a plan element keeps the order it was drawn in. The ends may come
// back exchanged (the smaller x first) for the caller's next test.
bool LiesOn(float& X1, float& Y1, float& X2, float& Y2, float px, float py) {
  if (std::abs(X2 - X1) <= kOnFooting)
    return std::abs(X2 - px) <= kOnFooting &&
           (std::abs(Y1 - py) <= kOnFooting || std::abs(Y2 - py) <= kOnFooting ||
            (std::min(Y1, Y2) < py && py < std::max(Y1, Y2)));
  const float slope = (Y2 - Y1) / (X2 - X1);
  const float yl = slope * (px - X1) + Y1;
  if (std::abs(yl - py) > kOnFooting) return false;
  if (X2 < X1) {
    std::swap(X1, X2);
    std::swap(Y1, Y2);
  }
  return std::abs(X1 - px) <= kOnFooting || std::abs(X2 - px) <= kOnFooting ||
         (X1 < px && px < X2);
}

void Footing(FrameProgram& P, int x1, int y1, int x2, int y2) {
  StoreFoundationElement(P, common::ToInt16(x1), common::ToInt16(y1), common::ToInt16(x2),
                         common::ToInt16(y2), kFootingContinuous);
}

// Footings half a module long at both ends of a hanging wall or opening of 1400 or more.
void EndFootings(FrameProgram& P, int x1, int y1, int x2, int y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double L = std::sqrt(dx * dx + dy * dy);
  if (L < kLeastEndFootingLength) return;
  const int ox = common::CInt(kHalfModule * dx / L), oy = common::CInt(kHalfModule * dy / L);
  Footing(P, x1, y1, x1 + ox, y1 + oy);
  Footing(P, x2 - ox, y2 - oy, x2, y2);
}

// A sliding door with an inner screen: kept once, however often the plan holds it within 50.
void Collect(common::VbArray<float>& list, int& next, int x1, int y1, int x2, int y2) {
  const float v[] = {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                     static_cast<float>(y2)};
  const int last = next > 1 ? next - 1 : 1;
  for (int k = 1; k <= last; ++k) {
    bool same = true;
    for (int f = 0; f < 4; ++f) same = same && std::abs(list(k, f + 1) - v[f]) < kSnap;
    if (same) return;
  }
  for (int f = 0; f < 4; ++f) list(next, f + 1) = v[f];
  ++next;
}

// Whether an opening leaves the footing open below it, a doorway: a fitting whose height is a
// whole number of metres (a door of 2000 mm), stored negated (an interior fitting) or never
// set. An exterior fitting lower than its head height has its bottom above the floor and a
// wall below it, whatever its height: a window of 1000 mm under a head of 2000 mm keeps its
// footing, drawn over a wall whole or in the gap between two of its pieces.
bool LeavesADoorway(int16_t height, int16_t head) {
  if (height > 0 && height < std::abs(head)) return false;
  return height % 1000 <= 1;
}

bool IsBayWindowPart(int16_t code) { return (code % 1000) / 100 == 3 && code % 100 != 18; }

// A shutter's width is an opening too, though the footing runs on under it.
Openings FloorOneOpenings(const FrameProgram& P) {
  Openings out;
  const int count = P.PlanElementCount(1, 1) - 1;
  for (int i = 1; i <= count; ++i) {
    const int16_t code = P.PlanElements(5, 1, i);
    if (code == 0 || IsBayWindowPart(code) || !common::IsWallOpeningKind(code % 100)) continue;
    if (code % 100 == 2 && common::IsInnerShoji(P, 1, i)) continue;
    out.push_back({static_cast<float>(P.PlanElements(1, 1, i)),
                   static_cast<float>(P.PlanElements(2, 1, i)),
                   static_cast<float>(P.PlanElements(3, 1, i)),
                   static_cast<float>(P.PlanElements(4, 1, i))});
  }
  return out;
}

bool InAnOpening(const Openings& openings, int px, int py) {
  for (auto o : openings)
    if (LiesOn(o[0], o[1], o[2], o[3], static_cast<float>(px), static_cast<float>(py)))
      return true;
  return false;
}

// The walls and waist walls of floor 1 that give footings, joined where they meet end to end in
// one line: a wall drawn in pieces, up to each opening or module by module, lays the footing of
// the wall drawn whole, with the same ends for the openings' footings to meet. Each line is laid
// at its first wall in the table.
std::vector<JoinedWall> FootingWalls(const FrameProgram& P) {
  return WallsJoinedEndToEnd(P.PlanElements, 1, P.PlanElementCount(1, 1), [&P](int i) {
    const int16_t code = P.PlanElements(5, 1, i);
    return code != 0 && !IsBayWindowPart(code) && (code % 100 == 1 || code % 100 == 18);
  });
}

void PlanElements(FrameProgram& P, common::VbArray<float>& collected, int& next) {
  const int count = P.PlanElementCount(1, 1) - 1;
  const std::vector<JoinedWall> walls = FootingWalls(P);
  auto wall = walls.begin();
  for (int i = 1; i <= count; ++i) {
    const int16_t code = P.PlanElements(5, 1, i);
    if (code == 0) continue;
    const int x1 = P.PlanElements(1, 1, i), y1 = P.PlanElements(2, 1, i);
    const int x2 = P.PlanElements(3, 1, i), y2 = P.PlanElements(4, 1, i);
    const int kind = code % 100;
    if (IsBayWindowPart(code)) continue;  // a bay window: its waist wall only
    const int16_t fitting = P.PlanElements(6, 1, i);
    switch (kind) {
      case 1:
      case 18:
        // A wall whose ends are one point (two clicks the plan stored as one) stands on nothing
        // (a footing of no length would be joined to the footings it touches as a corner), and
        // a piece of a line laid at an earlier wall of it has its footing there.
        if (wall != walls.end() && wall->first == i) {
          Footing(P, wall->x1, wall->y1, wall->x2, wall->y2);
          ++wall;
        }
        break;
      case 3: case 12: case 13: case 14: case 15: case 16: case 17:
        StoreFoundationElement(P, common::ToInt16(x1), common::ToInt16(y1), common::ToInt16(x1),
                               common::ToInt16(y1), kFootingIsolated);
        break;
      case 2: case 4: case 5: case 6: case 11: {
        // An inner shoji stands in its sash's opening, which gives the footing.
        if (kind == 2 && common::IsInnerShoji(P, 1, i)) break;
        const bool screened = fitting / 10000 >= 1;
        if (!LeavesADoorway(P.PlanElements(7, 1, i), P.PlanElements(8, 1, i))) {
          if (fitting % 100 >= 80) break;  // an entrance or back door leaves a gap
          if (kind == 2 && screened)
            Collect(collected, next, x1, y1, x2, y2);
          else
            Footing(P, x1, y1, x2, y2);
        } else if (!(kind == 2 && fitting / 10000 > 0)) {
          EndFootings(P, x1, y1, x2, y2);
        }
        break;
      }
      case 8: EndFootings(P, x1, y1, x2, y2); break;
      case 7:
        // A shutter stands in its wall's line and closes the opening down to the floor: the
        // wall's footing runs on under it, whether the wall was drawn whole under it or in
        // pieces up to its ends (where the clean-up joins this footing to theirs).
        Footing(P, x1, y1, x2, y2);
        break;
      default: break;
    }
  }
}

// A post stone wherever the canvas is not red at the grid point, except in the width of a door
// or window: where the foundation leaves a doorway open (an entrance, a door it gives no
// footing), the doorway stays clear.
bool StoneWanted(FrameProgram& P, const Openings& openings, int px, int py) {
  if (P.ForkSakuz().Surface().Point(px / 10.0, py / 10.0) == platform::QBColor(12)) return false;
  return !InAnOpening(openings, px, py);
}

// The lines of a room's post-stone grid one way, from `lo` to `hi` in increasing order: half a
// module apart from `lo` and a last one on `hi`, or (`fromHi`) half a module apart from `hi` and
// a last one on `lo`. A room stored with its corners the other way round gets its two sides
// only (the columns of such a room).
std::vector<int> GridLines(int lo, int hi, bool fromHi) {
  if (hi < lo) return {lo, hi};
  std::vector<int> at;
  if (!fromHi) {
    for (int p = lo;; p += kHalfModule) {
      at.push_back(p);
      if (hi < p + kHalfModule) break;
    }
    if (at.back() != hi) at.push_back(hi);
  } else {
    for (int p = hi;; p -= kHalfModule) {
      at.push_back(p);
      if (p - kHalfModule < lo) break;
    }
    if (at.back() != lo) at.push_back(lo);
    std::reverse(at.begin(), at.end());
  }
  return at;
}

// A room the post-stone grid serves: a rectangle of a code that neither passes the floor over
// (entrance, porch, balcony, bay window) nor rings it with footings (bath, toilet), both sides
// 500 or more.
bool Gridded(const FrameProgram& P, int i) {
  const int16_t code = P.PlanRooms(5, 1, i);
  if (code == 0 || std::abs(code) > 100 || P.PlanRooms(8, 1, i) >= 1000) return false;
  switch (code) {
    case 5: case 6: case 18: case 19: case 9: case 10: return false;
    default: break;
  }
  return std::abs(P.PlanRooms(3, 1, i) - P.PlanRooms(1, 1, i)) >= kLeastRoomSide &&
         std::abs(P.PlanRooms(4, 1, i) - P.PlanRooms(2, 1, i)) >= kLeastRoomSide;
}

// Where each gridded room's post-stone grid starts, by the room's place in the room table: the
// x and y its lines lie a whole number of half modules from.
using GridOrigins = std::map<int, std::pair<int, int>>;

GridOrigins Rooms(FrameProgram& P, const Openings& openings) {
  GridOrigins origins;
  const int count = P.PlanRoomCount(1) - 1;
  const RoomsMiddle middle = MiddleOfRooms(P);
  for (int i = 1; i <= count; ++i) {
    const int16_t code = P.PlanRooms(5, 1, i);
    if (code == 0 || std::abs(code) > 100 || P.PlanRooms(8, 1, i) >= 1000) continue;
    const int x1 = P.PlanRooms(1, 1, i), y1 = P.PlanRooms(2, 1, i);
    const int x2 = P.PlanRooms(3, 1, i), y2 = P.PlanRooms(4, 1, i);
    if (code == 9 || code == 10) {  // bath and toilet: footings all round
      Footing(P, x1, y1, x2, y1);
      Footing(P, x1, y1, x1, y2);
      Footing(P, x1, y2, x2, y2);
      Footing(P, x2, y1, x2, y2);
      continue;
    }
    if (!Gridded(P, i)) continue;
    // Each way, the grid's lines half a module apart from one side of the room and a last one
    // on the other side. Of the four corners it may start from, the one whose grid needs the
    // fewest stones (its lines falling on the footings) is taken; of grids that need as few, the
    // one whose stones stand nearest the middle of the floor's rooms, then the first of them in
    // the order below: so the grid lines up with the footings, and the same grid is taken,
    // whichever way the house is turned (which corner comes first in that order turns with it).
    const std::vector<int> columns[2] = {GridLines(x1, x2, false), GridLines(x1, x2, true)};
    // A room whose corner 2 lies above corner 1 has its row at y1 only.
    const std::vector<int> rows[2] = {y2 < y1 ? std::vector<int>{y1} : GridLines(y1, y2, false),
                                      y2 < y1 ? std::vector<int>{y1} : GridLines(y1, y2, true)};
    int best = -1, fewest = 0;
    int64_t nearest = 0;
    for (int k = 0; k < 4; ++k) {
      int stones = 0;
      int64_t spread = 0;
      for (int py : rows[k / 2])
        for (int px : columns[k % 2])
          if (StoneWanted(P, openings, px, py)) {
            ++stones;
            spread += middle.DistanceSquared(px, py);
          }
      if (best < 0 || stones < fewest || (stones == fewest && spread < nearest))
        best = k, fewest = stones, nearest = spread;
    }
    // A side stored the other way round has no grid along it: its lesser end stands for one.
    origins[i] = {x2 < x1 ? std::min(x1, x2) : best % 2 == 1 ? x2 : x1,
                  y2 < y1 ? std::min(y1, y2) : best / 2 == 1 ? y2 : y1};
    for (int py : rows[best / 2])
      for (int px : columns[best % 2])
        if (StoneWanted(P, openings, px, py))
          StoreFoundationElement(P, common::ToInt16(px), common::ToInt16(py),
                                 common::ToInt16(px), common::ToInt16(py), kFoundationPostStone);
  }
  return origins;
}

// The collected openings, each end moved to the end of a footing stored so far (deleted ones and
// block foundations included) less than 50 away in both coordinates, so that the footing meets
// the wall footings it runs into, even where the opening was drawn a little off straight. Where
// more than one footing end is within reach, the one nearest the opening's own line wins, then
// the one nearest the end itself, whatever the order the footings were stored in: at a corner
// sash whose inner shoji split the side wall 40 from the corner, the corner on the sash's line
// wins over the split point. So a footing never turns off its opening's line by more than the
// reach itself.
void CollectedFootings(FrameProgram& P, const common::VbArray<float>& collected, int next) {
  const auto& F = P.FoundationElements;
  // The rows stored so far: none while the table is empty (its first row is no footing yet).
  const int last = common::CInt(P.FoundationCount) - 1;
  for (int k = 1; k <= next - 1; ++k) {
    const int x1 = common::CInt(collected(k, 1)), y1 = common::CInt(collected(k, 2));
    const int x2 = common::CInt(collected(k, 3)), y2 = common::CInt(collected(k, 4));
    const int64_t dx = x2 - x1, dy = y2 - y1;
    // The footing end (x, y) moves to, or itself where none is within reach. Ranked by the
    // distance off the opening's line (the cross product, the line's length being the same for
    // every end), the squared distance moved, then the point itself.
    auto snapped = [&](int x, int y) {
      // An end that lies on a footing already meets it where it is: it stays, whether the wall
      // under it was drawn whole or in pieces ending there.
      for (int m = 1; m <= last; ++m) {
        if (F(5, m) != kFootingContinuous && F(5, m) != kFootingBlock) continue;
        const int64_t fx = F(3, m) - F(1, m), fy = F(4, m) - F(2, m);
        const int64_t px = x - F(1, m), py = y - F(2, m);
        if (fx * py - fy * px == 0 && fx * px + fy * py >= 0 && fx * px + fy * py <= fx * fx + fy * fy)
          return std::pair<int, int>{x, y};
      }
      using Rank = std::tuple<int64_t, int64_t, int, int>;
      std::optional<Rank> best;
      std::pair<int, int> to{x, y};
      for (int m = 1; m <= last; ++m) {
        if (F(5, m) > 2) continue;
        for (int end : {1, 3}) {
          const int ex = F(end, m), ey = F(end + 1, m);
          if (std::abs(ex - x) >= kSnap || std::abs(ey - y) >= kSnap) continue;
          const int64_t ox = ex - x, oy = ey - y;
          const Rank rank{std::abs(dx * (ey - y1) - dy * (ex - x1)), ox * ox + oy * oy, ex, ey};
          if (!best || rank < *best) {
            best = rank;
            to = {ex, ey};
          }
        }
      }
      return to;
    };
    const auto [sx, sy] = snapped(x1, y1);
    const auto [ex, ey] = snapped(x2, y2);
    Footing(P, sx, sy, ex, ey);
  }
}

// Where the sill plan's first layout will lay a sleeper under joist ends that no footing carries
// (a room side open to the next room, a doorway), post stones bear it: at both ends of each
// such stretch and half a module apart on the lines of the room's post-stone grid (from the
// corner that grid starts at, so that they turn with the house), wherever no footing runs, no
// post stone or isolated footing stands already and no door or window lies; and under the end
// of a sleeper across a room that stops short of a doorway no footing carries. Only the rooms
// the grid serves take part: a room it passes over gets no post stones here either.
void StonesUnderOpenJoistEnds(FrameProgram& P, const Openings& openings, const GridOrigins& grids) {
  auto borne = [&P, &openings](int px, int py) {
    const auto& F = P.FoundationElements;
    for (int i = 1; i < P.FoundationCount; ++i) {
      const int16_t kind = F(5, i);
      if (kind == kFootingContinuous || kind == kFootingBlock) {
        float X1 = F(1, i), Y1 = F(2, i), X2 = F(3, i), Y2 = F(4, i);
        if (LiesOn(X1, Y1, X2, Y2, static_cast<float>(px), static_cast<float>(py))) return true;
      } else if ((kind == kFootingIsolated || kind == kFoundationPostStone) &&
                 std::abs(F(1, i) - px) < kSamePoint && std::abs(F(2, i) - py) < kSamePoint) {
        return true;
      }
    }
    return InAnOpening(openings, px, py);
  };
  // The places of every room first, each to get a stone where nothing bears it yet: of two
  // places of neighbouring rooms closer than 30 the same one gets it in every listing.
  std::vector<std::pair<int, int>> places;
  auto stone = [&places](int px, int py) { places.emplace_back(px, py); };
  // The stones are stood only once every room has given its places: the footings stay as they
  // are over the rooms, and each room's framing is worked once.
  FloorOneFraming framed(P);
  for (int r = 1; r < P.PlanRoomCount(1); ++r) {
    if (!Gridded(P, r)) continue;
    const auto grid = grids.find(r);
    const int gx = grid != grids.end() ? grid->second.first
                                       : std::min(P.PlanRooms(1, 1, r), P.PlanRooms(3, 1, r));
    const int gy = grid != grids.end() ? grid->second.second
                                       : std::min(P.PlanRooms(2, 1, r), P.PlanRooms(4, 1, r));
    for (const EdgeStretch& side : framed.JoistEnds(r)) {
      for (const EdgeStretch& s : StretchesAlong(side, framed.Footings(), false)) {
        const bool alongX = s.y1 == s.y2;
        const int lo = alongX ? std::min(s.x1, s.x2) : std::min(s.y1, s.y2);
        const int hi = alongX ? std::max(s.x1, s.x2) : std::max(s.y1, s.y2);
        if (hi - lo <= kSillEndsMeet) continue;
        stone(s.x1, s.y1);
        const int origin = alongX ? gx : gy;
        const int past = ((origin - lo) % kHalfModule + kHalfModule) % kHalfModule;
        for (int at = lo + past; at < hi; at += kHalfModule)
          if (at > lo) {
            if (alongX) stone(at, s.y1);
            else stone(s.x1, at);
          }
        stone(s.x2, s.y2);
      }
    }
    // A sleeper across the room that stops short of an open doorway (an end off the room's
    // edge) rests there on a post stone of its own.
    const int rx1 = P.PlanRooms(1, 1, r), ry1 = P.PlanRooms(2, 1, r);
    const int rx2 = P.PlanRooms(3, 1, r), ry2 = P.PlanRooms(4, 1, r);
    for (const EdgeStretch& s : framed.Sleepers(r))
      for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
        const bool onEdge = s.y1 == s.y2 ? x == rx1 || x == rx2 : y == ry1 || y == ry2;
        if (!onEdge) stone(x, y);
      }
  }
  // Which places get a stone is settled in the order of where they lie; the stones are then
  // stood in the order the rooms gave their places.
  std::vector<std::pair<int, int>> sorted = places;
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::pair<int, int>> taken;
  for (const auto& [px, py] : sorted) {
    const bool near = std::any_of(taken.begin(), taken.end(), [&](const auto& t) {
      return std::abs(t.first - px) < kSamePoint && std::abs(t.second - py) < kSamePoint;
    });
    if (!near && !borne(px, py)) taken.emplace_back(px, py);
  }
  for (const auto& place : places) {
    const auto at = std::find(taken.begin(), taken.end(), place);
    if (at == taken.end()) continue;
    StoreFoundationElement(P, common::ToInt16(place.first), common::ToInt16(place.second),
                           common::ToInt16(place.first), common::ToInt16(place.second),
                           kFoundationPostStone);
    taken.erase(at);
  }
}

// Isolated footings and post stones that a continuous footing covers are deleted.
void PointsOnFootings(FrameProgram& P) {
  const int bound = common::CInt(P.FoundationCount);
  for (int e = 1; e <= bound; ++e) {
    if (P.FoundationElements(5, e) != kFootingContinuous) continue;
    float X1 = P.FoundationElements(1, e), Y1 = P.FoundationElements(2, e);
    float X2 = P.FoundationElements(3, e), Y2 = P.FoundationElements(4, e);
    for (int n = 1; n <= bound; ++n) {
      const int16_t kind = P.FoundationElements(5, n);
      if (kind < 3 || kind > 7) continue;
      const float px = P.FoundationElements(1, n), py = P.FoundationElements(2, n);
      if (LiesOn(X1, Y1, X2, Y2, px, py)) P.FoundationElements(5, n) = 0;
    }
  }
}

}  // namespace

OpenDoorways::OpenDoorways(const FrameProgram& P) : P_(P), openings_(FloorOneOpenings(P)) {}

bool OpenDoorways::Holds(int x, int y) const {
  if (!InAnOpening(openings_, x, y)) return false;
  if (!footings_) footings_ = FootingSegments(P_);
  for (EdgeStretch f : *footings_) {
    float X1 = f.x1, Y1 = f.y1, X2 = f.x2, Y2 = f.y2;
    if (LiesOn(X1, Y1, X2, Y2, static_cast<float>(x), static_cast<float>(y))) return false;
  }
  return true;
}

void FoundationFirstLayout(FrameProgram& P) {
  common::VbArray<float> collected;
  collected.ReDim(1, kCollectedCapacity, 1, 4);
  int next = 1;
  const Openings openings = FloorOneOpenings(P);
  PlanElements(P, collected, next);
  const GridOrigins grids = Rooms(P, openings);
  CollectedFootings(P, collected, next);
  StonesUnderOpenJoistEnds(P, openings, grids);
  PointsOnFootings(P);
  CleanUpFoundationTable(P);
  ForkSakuz& canvas = P.ForkSakuz();
  canvas.Surface().SetDrawMode(platform::vbCopyPen);
  canvas.DspInit();
  FoundationRedraw(P);
}

}  // namespace frame
