// A new sill plan's first layout: sills on the continuous footings and around the rooms of the
// ground floor where a footing carries the room's edge, sleepers half a module apart across
// the larger rooms, joists at the pitches of the settings, a sleeper under the joist ends that
// no sill carries, then the clean-up that merges what rooms and footings gave twice.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "common/plan_geometry/room_parting.h"
#include "common/vb/vb_numeric.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int16_t kSleeperSpacing = 480;   // tenths: sleeper spacing
constexpr int16_t kSmallRoom = 580;    // a side at most this long: no sleepers

enum RoomCode : int16_t {
  kRoomDeleted = 0,
  kRoomJapanese = 2,
  kRoomEntrance = 5,
  kRoomPorch = 6,
  kRoomWideVeranda = 7,
  kRoomBath = 9,
  kRoomShop = 17,
  kRoomBayWindow = 19,
};
constexpr int16_t kTriangleMark = 10000;
constexpr int16_t kOutlineCode = 100;

bool Sill(FrameProgram& P, int x1, int y1, int x2, int y2, int16_t kind = kSillMember) {
  return StoreSillElement(P, static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                          static_cast<int16_t>(x2), static_cast<int16_t>(y2), kind);
}

// A room the layout lays anything in: not deleted, not an entrance, porch or bay window, not a
// four-point outline.
bool LaidOut(int16_t code) {
  return code != kRoomDeleted && code != kRoomEntrance && code != kRoomPorch &&
         code != kRoomBayWindow && std::abs(code) <= kOutlineCode;
}

// A room that gets joists: a rectangle, neither a bath nor a shop.
bool Joisted(int16_t code, int16_t mark) {
  return LaidOut(code) && mark < kTriangleMark && code != kRoomBath && code != kRoomShop;
}

// How a rectangular room of w x h (signed, as its corners are stored) is framed by its shape.
// The sleepers part it as the roof-framing layout's cross beams part an upper room: the rule
// turns with the room.
FloorOneFraming::Way FramingByShape(int16_t code, int w, int h) {
  if (w <= kSmallRoom || h <= kSmallRoom) return {false, false, !(w > h)};
  const bool vertical = code == kRoomWideVeranda ? w <= h : common::PartingMembersRunAlongY(w, h);
  return {true, vertical, vertical};
}

// How much of sides a and b no member of `bearers` lies along, in tenths.
int64_t OpenLength(const EdgeStretch& a, const EdgeStretch& b,
                   const std::vector<EdgeStretch>& bearers) {
  int64_t open = 0;
  for (const EdgeStretch& side : {a, b})
    for (const EdgeStretch& s : StretchesAlong(side, bearers, false))
      open += std::abs(s.x2 - s.x1) + std::abs(s.y2 - s.y1);
  return open;
}

// The sleepers across the rectangle (x1, y1)-(x2, y2), upright ones (constant x) or level ones:
// half a module apart from one side, the last one at most half a module from the other. They
// start from the side that lies farther from the middle of the floor's rooms, so that the
// shorter gap, where there is one, falls on the side towards the middle: the same sleepers
// whichever way the house is turned (and on the lines of the post-stone grid, which starts from
// that side where nothing else decides). A room whose side is a whole number of half modules
// gets the same sleepers from either side; where both sides lie as far from the middle, the two
// ways are each other's mirror image and they start from the lesser x or y.
std::vector<EdgeStretch> SleepersAcross(const RoomsMiddle& middle, int x1, int y1, int x2, int y2,
                                        bool upright) {
  const int lo = upright ? x1 : y1, hi = upright ? x2 : y2;
  const auto off = [&middle, upright](int at) {
    return std::abs(upright ? middle.OffX(at) : middle.OffY(at));
  };
  std::vector<int> at;
  if (off(hi) > off(lo)) {
    for (int p = hi - kSleeperSpacing;; p -= kSleeperSpacing) {
      at.push_back(p);
      if (!(p - kSleeperSpacing > lo)) break;
    }
    std::reverse(at.begin(), at.end());
  } else {
    for (int p = lo + kSleeperSpacing;; p += kSleeperSpacing) {
      at.push_back(p);
      if (!(hi > p + kSleeperSpacing)) break;
    }
  }
  std::vector<EdgeStretch> out;
  for (int p : at) out.push_back(upright ? EdgeStretch{p, y1, p, y2} : EdgeStretch{x1, p, x2, p});
  return out;
}

int64_t LengthOf(const std::vector<EdgeStretch>& stretches) {
  int64_t length = 0;
  for (const EdgeStretch& s : stretches) length += std::abs(s.x2 - s.x1) + std::abs(s.y2 - s.y1);
  return length;
}

int16_t JoistStep(const FrameProgram& P, int16_t code, const JoistPitches& pitches) {
  return JoistSpacingStep(P, code == kRoomJapanese ? pitches.japanese : pitches.western);
}

// The stretches of a room's edge that a footing (continuous or block) lying on its line runs
// under, each a sill. A room line with no wall beneath it, or a doorway the foundation leaves
// open, is carried by nothing and gets no sill.
bool CarriedSills(FrameProgram& P, int x1, int y1, int x2, int y2) {
  for (const EdgeStretch& s : StretchesAlong({x1, y1, x2, y2}, FootingSegments(P), true))
    if (!Sill(P, s.x1, s.y1, s.x2, s.y2)) return false;
  return true;
}

// Sleepers and joists of a rectangular room r with its corners as stored.
bool FrameFloor(FrameProgram& P, FloorOneFraming& framed, int r, const JoistPitches& pitches) {
  const auto& R = P.PlanRooms;
  const int16_t code = R(5, 1, r);
  const int x1 = R(1, 1, r), y1 = R(2, 1, r), x2 = R(3, 1, r), y2 = R(4, 1, r);
  if (code == kRoomBath || code == kRoomShop) return true;
  for (const EdgeStretch& s : framed.Sleepers(r))
    if (!Sill(P, s.x1, s.y1, s.x2, s.y2, kSillSleeper)) return false;
  const bool japanese = code == kRoomJapanese;
  const int16_t step = JoistStep(P, code, pitches);
  // A pitch that rounds to no step (a damaged or hand-edited setting) would lay the same joist
  // until the table is full: that room's joists are left out, as the manual command refuses.
  if (step <= 0) return true;
  // The fill runs from the smaller corner to the larger one, whichever way the room was drawn.
  return FillJoistArea(P, static_cast<int16_t>(std::min(x1, x2)),
                       static_cast<int16_t>(std::min(y1, y2)),
                       static_cast<int16_t>(std::max(x1, x2)),
                       static_cast<int16_t>(std::max(y1, y2)), step,
                       japanese ? kSillJapaneseJoist : kSillWesternJoist,
                       framed.HorizontalJoists(r));
}

// A joist needs a bearer at both ends. Where a side the room's joists end on has no footing
// under it (a room line open to the next room, a doorway), a sleeper runs along that stretch
// and the joists end on it as on a sill; the foundation's first layout stands post stones under
// it. A stretch a sleeper across a room already covers is not laid again, and a gap the clean-up
// closes between two sills needs none. Stretches of several rooms on one line that overlap (the
// joists of a corridor and of the rooms beside it ending on one open line) make one sleeper
// along all of them, whichever room is listed first; it is laid where the first of them comes.
bool OpenSideSleepers(FrameProgram& P, FloorOneFraming& framed, const JoistPitches& pitches) {
  const auto& R = P.PlanRooms;
  std::vector<EdgeStretch> bearers = framed.Footings();
  for (int i = 1; i < P.SillCount; ++i)
    if (P.SillElements(5, i) == kSillSleeper)
      bearers.push_back({P.SillElements(1, i), P.SillElements(2, i), P.SillElements(3, i),
                         P.SillElements(4, i)});
  // The open stretches in the rooms' order, each by its line (level ones by their y, upright
  // ones by their x) and its span along it.
  struct Open {
    bool level;
    int at, lo, hi;
  };
  std::vector<Open> open;
  for (int r = 1; r < P.PlanRoomCount(1); ++r) {
    const std::vector<EdgeStretch> sides = framed.JoistEnds(r);
    if (sides.empty() || JoistStep(P, R(5, 1, r), pitches) <= 0) continue;
    for (const EdgeStretch& side : sides)
      for (const EdgeStretch& s : StretchesAlong(side, bearers, false)) {
        if (std::max(std::abs(s.x2 - s.x1), std::abs(s.y2 - s.y1)) <= kSillEndsMeet) continue;
        const bool level = s.y1 == s.y2;
        const int a = level ? s.x1 : s.y1, b = level ? s.x2 : s.y2;
        open.push_back({level, level ? s.y1 : s.x1, std::min(a, b), std::max(a, b)});
      }
  }
  // Each stretch grown by every stretch on its line that overlaps it, until none does.
  std::vector<Open> runs = open;
  for (Open& run : runs)
    for (bool grown = true; grown;) {
      grown = false;
      for (const Open& o : open)
        if (o.level == run.level && o.at == run.at && o.lo < run.hi && run.lo < o.hi &&
            (o.lo < run.lo || o.hi > run.hi)) {
          run.lo = std::min(run.lo, o.lo);
          run.hi = std::max(run.hi, o.hi);
          grown = true;
        }
    }
  std::vector<Open> laid;
  for (const Open& run : runs) {
    if (std::any_of(laid.begin(), laid.end(), [&](const Open& l) {
          return l.level == run.level && l.at == run.at && l.lo == run.lo && l.hi == run.hi;
        }))
      continue;
    laid.push_back(run);
    const bool ok = run.level ? Sill(P, run.lo, run.at, run.hi, run.at, kSillSleeper)
                              : Sill(P, run.at, run.lo, run.at, run.hi, kSillSleeper);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

FloorOneFraming::FloorOneFraming(const FrameProgram& P)
    : P_(P),
      footings_(FootingSegments(P)),
      middle_(MiddleOfRooms(P)),
      doorways_(P),
      fromPlan_(static_cast<size_t>(std::max<int>(P.PlanRoomCount(1), 1))),
      way_(fromPlan_.size()),
      sleepers_(fromPlan_.size()) {}

const std::vector<EdgeStretch>& FloorOneFraming::Sleepers(int r) {
  std::optional<std::vector<EdgeStretch>>& kept = sleepers_.at(static_cast<size_t>(r));
  if (kept) return *kept;
  const auto& R = P_.PlanRooms;
  const int16_t code = R(5, 1, r);
  std::vector<EdgeStretch> out;
  if (LaidOut(code) && R(8, 1, r) < kTriangleMark && code != kRoomBath && code != kRoomShop) {
    const Way way = WayOf(r);
    if (way.sleepers) {
      const int x1 = R(1, 1, r), y1 = R(2, 1, r), x2 = R(3, 1, r), y2 = R(4, 1, r);
      out = SleepersAcross(middle_, x1, y1, x2, y2, way.verticalSleepers);
      // An end in an open doorway steps back towards the other end.
      for (EdgeStretch& s : out) {
        int& a = way.verticalSleepers ? s.y1 : s.x1;
        int& b = way.verticalSleepers ? s.y2 : s.x2;
        const int inward = a < b ? kShortOfOpening : -kShortOfOpening;
        if (doorways_.Holds(s.x1, s.y1)) a += inward;
        if (doorways_.Holds(s.x2, s.y2)) b -= inward;
      }
    }
  }
  kept = std::move(out);
  return *kept;
}

std::vector<EdgeStretch> FloorOneFraming::JoistEnds(int r) {
  const auto& R = P_.PlanRooms;
  if (!Joisted(R(5, 1, r), R(8, 1, r))) return {};
  const int x1 = R(1, 1, r), y1 = R(2, 1, r), x2 = R(3, 1, r), y2 = R(4, 1, r);
  if (WayOf(r).horizontalJoists) return {{x1, y1, x1, y2}, {x2, y1, x2, y2}};
  return {{x1, y1, x2, y1}, {x1, y2, x2, y2}};
}

// What may bear a square room r's joist ends besides the footings: the sides of the other
// rectangular rooms laid out (a line the next room's joists end on too) and the sleepers across
// the other rooms whose shape decides their way.
std::vector<EdgeStretch> FloorOneFraming::OtherRoomsBearers(int r) {
  const auto& R = P_.PlanRooms;
  std::vector<EdgeStretch> out = footings_;
  for (int o = 1; o < P_.PlanRoomCount(1); ++o) {
    if (o == r || !LaidOut(R(5, 1, o)) || R(8, 1, o) >= kTriangleMark) continue;
    const int x1 = R(1, 1, o), y1 = R(2, 1, o), x2 = R(3, 1, o), y2 = R(4, 1, o);
    for (const EdgeStretch& side : {EdgeStretch{x1, y1, x2, y1}, EdgeStretch{x1, y2, x2, y2},
                                    EdgeStretch{x1, y1, x1, y2}, EdgeStretch{x2, y1, x2, y2}})
      out.push_back(side);
    if (x2 - x1 != y2 - y1)
      for (const EdgeStretch& s : Sleepers(o)) out.push_back(s);
  }
  return out;
}

// The sleeper length a square room r framed one way or the other leaves to be laid along joist
// ends nothing bears: its own joist-end sides past the footings, the other rooms' sleepers and
// the other rooms' open joist-end sides (which get a sleeper anyway), and the other rooms' open
// joist-end sides that its own sleepers, laid that way, do not run along. Only the rooms whose
// way their shape, the footings or what the rooms beside them bring decides take part as the
// other rooms (not the square rooms that, as this one, are left to this count).
int64_t FloorOneFraming::OpenEndsLeft(int r, const Way& way) {
  const auto& R = P_.PlanRooms;
  const int x1 = R(1, 1, r), y1 = R(2, 1, r), x2 = R(3, 1, r), y2 = R(4, 1, r);
  std::vector<EdgeStretch> borne = footings_;
  std::vector<EdgeStretch> othersOpen;
  std::vector<int> others;
  for (int o = 1; o < P_.PlanRoomCount(1); ++o)
    if (o != r && Joisted(R(5, 1, o), R(8, 1, o)) && WayFromPlan(o)) others.push_back(o);
  for (int o : others)
    for (const EdgeStretch& s : Sleepers(o)) borne.push_back(s);
  for (int o : others) {
    for (const EdgeStretch& side : JoistEnds(o))
      for (const EdgeStretch& s : StretchesAlong(side, borne, false)) othersOpen.push_back(s);
  }
  std::vector<EdgeStretch> mine = borne;
  mine.insert(mine.end(), othersOpen.begin(), othersOpen.end());
  const std::vector<EdgeStretch> ends =
      way.horizontalJoists
          ? std::vector<EdgeStretch>{{x1, y1, x1, y2}, {x2, y1, x2, y2}}
          : std::vector<EdgeStretch>{{x1, y1, x2, y1}, {x1, y2, x2, y2}};
  int64_t left = 0;
  for (const EdgeStretch& side : ends) left += LengthOf(StretchesAlong(side, mine, false));
  const std::vector<EdgeStretch> sleepers =
      way.sleepers ? SleepersAcross(middle_, x1, y1, x2, y2, way.verticalSleepers)
                   : std::vector<EdgeStretch>{};
  for (const EdgeStretch& s : othersOpen) left += LengthOf(StretchesAlong(s, sleepers, false));
  return left;
}

// The way rectangular room r of floor 1 is framed by its shape, the footings and what the
// other rooms bring (WayOf's first steps); none for a square room these leave undecided.
const std::optional<FloorOneFraming::Way>& FloorOneFraming::WayFromPlan(int r) {
  std::optional<std::optional<Way>>& kept = fromPlan_.at(static_cast<size_t>(r));
  if (kept) return *kept;
  const auto& R = P_.PlanRooms;
  const int x1 = R(1, 1, r), y1 = R(2, 1, r), x2 = R(3, 1, r), y2 = R(4, 1, r);
  Way way = FramingByShape(R(5, 1, r), x2 - x1, y2 - y1);
  if (x2 - x1 != y2 - y1 || x2 <= x1) {
    kept = std::optional<Way>(way);
    return *kept;
  }
  const EdgeStretch left{x1, y1, x1, y2}, right{x2, y1, x2, y2};
  const EdgeStretch top{x1, y1, x2, y1}, bottom{x1, y2, x2, y2};
  int64_t uprightOpen = OpenLength(left, right, footings_);
  int64_t levelOpen = OpenLength(top, bottom, footings_);
  if (uprightOpen == levelOpen) {
    const std::vector<EdgeStretch> bearers = OtherRoomsBearers(r);
    uprightOpen = OpenLength(left, right, bearers);
    levelOpen = OpenLength(top, bottom, bearers);
  }
  if (uprightOpen == levelOpen) {
    kept = std::optional<Way>();
    return *kept;
  }
  // Horizontal joists end on the upright sides.
  way.horizontalJoists = uprightOpen < levelOpen;
  if (way.sleepers) way.verticalSleepers = way.horizontalJoists;
  kept = std::optional<Way>(way);
  return *kept;
}

// How rectangular room r of floor 1 is framed. A square room's shape says no way: its joists
// run to the two sides the footings carry more of (a side open to the next room, or a doorway,
// then needs no sleeper under the joist ends); where the footings carry both pairs alike, to
// the two that lie more along what the other rooms bring (a side they share, a sleeper across
// the next room); where those too are alike, the way that leaves the less sleeper to lay along
// joist ends nothing bears, its own and the other rooms' (those whose way these steps decide,
// square or not). So the way follows from the plan, whichever way the house is turned; where
// nothing tells the pairs apart the shape's way stands, the same counts either way.
FloorOneFraming::Way FloorOneFraming::WayOf(int r) {
  std::optional<Way>& kept = way_.at(static_cast<size_t>(r));
  if (kept) return *kept;
  Way way;
  if (const std::optional<Way>& decided = WayFromPlan(r)) {
    way = *decided;
  } else {
    const auto& R = P_.PlanRooms;
    const Way shape =
        FramingByShape(R(5, 1, r), R(3, 1, r) - R(1, 1, r), R(4, 1, r) - R(2, 1, r));
    Way across = shape;
    across.horizontalJoists = !shape.horizontalJoists;
    if (across.sleepers) across.verticalSleepers = across.horizontalJoists;
    way = OpenEndsLeft(r, across) < OpenEndsLeft(r, shape) ? across : shape;
  }
  way_.at(static_cast<size_t>(r)) = way;
  return way;
}

RoomsMiddle MiddleOfRooms(const FrameProgram& P) {
  const auto& R = P.PlanRooms;
  RoomsMiddle middle;
  for (int r = 1; r < P.PlanRoomCount(1); ++r) {
    const int16_t code = R(5, 1, r);
    if (code == kRoomDeleted || std::abs(code) > kOutlineCode || R(8, 1, r) >= 1000) continue;
    middle.sumX += R(1, 1, r) + R(3, 1, r);
    middle.sumY += R(2, 1, r) + R(4, 1, r);
    middle.corners += 2;
  }
  return middle;
}

std::vector<EdgeStretch> FootingSegments(const FrameProgram& P) {
  std::vector<EdgeStretch> out;
  const auto& F = P.FoundationElements;
  for (int i = 1; i < P.FoundationCount; ++i)
    if (F(5, i) == kFootingContinuous || F(5, i) == kFootingBlock)
      out.push_back({F(1, i), F(2, i), F(3, i), F(4, i)});
  return out;
}

std::vector<EdgeStretch> StretchesAlong(const EdgeStretch& side,
                                        const std::vector<EdgeStretch>& segments, bool under) {
  const int64_t dx = side.x2 - side.x1, dy = side.y2 - side.y1;
  const bool byX = std::abs(dx) >= std::abs(dy);
  struct End {
    int at, x, y;  // `at` the position along the side
  };
  auto end = [byX](int x, int y) { return End{byX ? x : y, x, y}; };
  auto onLine = [&](int x, int y) { return dx * (y - side.y1) - dy * (x - side.x1) == 0; };
  auto ordered = [](End a, End b) { return a.at <= b.at ? std::pair{a, b} : std::pair{b, a}; };
  const auto [lo, hi] = ordered(end(side.x1, side.y1), end(side.x2, side.y2));
  std::vector<std::pair<End, End>> pieces;
  for (const EdgeStretch& g : segments) {
    if (!onLine(g.x1, g.y1) || !onLine(g.x2, g.y2)) continue;
    const auto [a, b] = ordered(end(g.x1, g.y1), end(g.x2, g.y2));
    const End from = a.at > lo.at ? a : lo, to = b.at < hi.at ? b : hi;
    if (from.at < to.at) pieces.emplace_back(from, to);
  }
  std::sort(pieces.begin(), pieces.end(),
            [](const auto& a, const auto& b) { return a.first.at < b.first.at; });
  std::vector<EdgeStretch> out;
  auto put = [&out](End a, End b) { out.push_back({a.x, a.y, b.x, b.y}); };
  End open = lo;  // where the part not yet covered begins
  // Pieces that overlap or meet make one stretch.
  for (size_t k = 0; k < pieces.size();) {
    auto [from, to] = pieces[k];
    for (++k; k < pieces.size() && pieces[k].first.at <= to.at; ++k)
      if (pieces[k].second.at > to.at) to = pieces[k].second;
    if (under) put(from, to);
    else if (from.at > open.at) put(open, from);
    open = to;
  }
  if (!under && hi.at > open.at) put(open, hi);
  return out;
}

bool SillAutoLayout(FrameProgram& P) {
  const JoistPitches pitches = ReadPitchSettings(P);
  FloorOneFraming framed(P);
  const auto& F = P.FoundationElements;
  for (int i = 1; i < P.FoundationCount; ++i)
    if (F(5, i) == kFootingContinuous && !Sill(P, F(1, i), F(2, i), F(3, i), F(4, i)))
      return false;
  const auto& R = P.PlanRooms;
  for (int r = 1; r < P.PlanRoomCount(1); ++r) {
    const int16_t code = R(5, 1, r);
    if (!LaidOut(code)) continue;
    const int x1 = R(1, 1, r), y1 = R(2, 1, r), x2 = R(3, 1, r), y2 = R(4, 1, r);
    if (R(8, 1, r) >= kTriangleMark) {
      const int x3 = R(6, 1, r), y3 = R(7, 1, r);
      if (!CarriedSills(P, x1, y1, x2, y2) || !CarriedSills(P, x2, y2, x3, y3) ||
          !CarriedSills(P, x1, y1, x3, y3))
        return false;
      continue;
    }
    if (!CarriedSills(P, x1, y1, x2, y1) || !CarriedSills(P, x1, y1, x1, y2) ||
        !CarriedSills(P, x1, y2, x2, y2) || !CarriedSills(P, x2, y1, x2, y2))
      return false;
    if (!FrameFloor(P, framed, r, pitches)) return false;
  }
  if (!OpenSideSleepers(P, framed, pitches)) return false;
  TidySills(P);
  SillRedraw(P);
  return true;
}

}  // namespace frame
