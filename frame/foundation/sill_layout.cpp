// A new sill plan's first layout: sills on the continuous footings and around the rooms of the
// ground floor where a footing carries the room's edge, sleepers half a module apart across
// the larger rooms, joists at the pitches of the settings, then the clean-up that merges what
// rooms and footings gave twice.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int16_t kSleeperSpacing = 480;   // tenths: sleeper spacing
constexpr int16_t kSmallRoom = 580;    // a side at most this long: no sleepers
constexpr int16_t kTwoModules = 1920;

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

// The stretches of a room's edge that a footing (continuous or block) lying on its line runs
// under, each a sill. A room line with no wall beneath it, or a doorway the foundation leaves
// open, is carried by nothing and gets no sill: the floor there rests on the sleepers and post
// stones as everywhere else.
bool CarriedSills(FrameProgram& P, int x1, int y1, int x2, int y2) {
  const int64_t dx = x2 - x1, dy = y2 - y1;
  const bool byX = std::abs(dx) >= std::abs(dy);
  struct End {
    int at, x, y;  // `at` the position along the edge
  };
  auto end = [byX](int x, int y) { return End{byX ? x : y, x, y}; };
  auto onLine = [&](int x, int y) { return dx * (y - y1) - dy * (x - x1) == 0; };
  auto ordered = [](End a, End b) { return a.at <= b.at ? std::pair{a, b} : std::pair{b, a}; };
  const auto [lo, hi] = ordered(end(x1, y1), end(x2, y2));
  std::vector<std::pair<End, End>> stretches;
  const auto& F = P.FoundationElements;
  for (int i = 1; i < P.FoundationCount; ++i) {
    if (F(5, i) != kFootingContinuous && F(5, i) != kFootingBlock) continue;
    if (!onLine(F(1, i), F(2, i)) || !onLine(F(3, i), F(4, i))) continue;
    const auto [a, b] = ordered(end(F(1, i), F(2, i)), end(F(3, i), F(4, i)));
    const End from = a.at > lo.at ? a : lo, to = b.at < hi.at ? b : hi;
    if (from.at < to.at) stretches.emplace_back(from, to);
  }
  std::sort(stretches.begin(), stretches.end(),
            [](const auto& a, const auto& b) { return a.first.at < b.first.at; });
  // Footings that overlap or meet make one sill.
  for (size_t k = 0; k < stretches.size();) {
    auto [from, to] = stretches[k];
    for (++k; k < stretches.size() && stretches[k].first.at <= to.at; ++k)
      if (stretches[k].second.at > to.at) to = stretches[k].second;
    if (!Sill(P, from.x, from.y, to.x, to.y)) return false;
  }
  return true;
}

// Sleepers and joists of a rectangular room with its corners as stored.
bool FrameFloor(FrameProgram& P, int16_t code, int x1, int y1, int x2, int y2,
                const JoistPitches& pitches) {
  if (code == kRoomBath || code == kRoomShop) return true;
  const int w = x2 - x1, h = y2 - y1;
  bool horizontalJoists;
  if (w <= kSmallRoom || h <= kSmallRoom) {
    horizontalJoists = !(w > h);
  } else {
    bool vertical;
    if (code == kRoomWideVeranda) vertical = w <= h;
    else if (h == kTwoModules) vertical = true;
    else if (w == kTwoModules) vertical = false;
    else if (h > kTwoModules) vertical = false;
    else if (w > kTwoModules) vertical = true;
    else vertical = h > w;
    if (vertical) {
      int x = x1 + kSleeperSpacing;
      if (!Sill(P, x, y1, x, y2, kSillSleeper)) return false;
      while (x2 > x + kSleeperSpacing) {
        x += kSleeperSpacing;
        if (!Sill(P, x, y1, x, y2, kSillSleeper)) return false;
      }
    } else {
      int y = y1 + kSleeperSpacing;
      if (!Sill(P, x1, y, x2, y, kSillSleeper)) return false;
      while (y2 > y + kSleeperSpacing) {
        y += kSleeperSpacing;
        if (!Sill(P, x1, y, x2, y, kSillSleeper)) return false;
      }
    }
    horizontalJoists = vertical;
  }
  const bool japanese = code == kRoomJapanese;
  const int16_t step = JoistSpacingStep(P, japanese ? pitches.japanese : pitches.western);
  // A pitch that rounds to no step (a damaged or hand-edited setting) would lay the same joist
  // until the table is full: that room's joists are left out, as the manual command refuses.
  if (step <= 0) return true;
  // The fill runs from the smaller corner to the larger one, whichever way the room was drawn.
  return FillJoistArea(P, static_cast<int16_t>(std::min(x1, x2)),
                       static_cast<int16_t>(std::min(y1, y2)),
                       static_cast<int16_t>(std::max(x1, x2)),
                       static_cast<int16_t>(std::max(y1, y2)), step,
                       japanese ? kSillJapaneseJoist : kSillWesternJoist, horizontalJoists);
}

}  // namespace

bool SillAutoLayout(FrameProgram& P) {
  const JoistPitches pitches = ReadPitchSettings(P);
  const auto& F = P.FoundationElements;
  for (int i = 1; i < P.FoundationCount; ++i)
    if (F(5, i) == kFootingContinuous && !Sill(P, F(1, i), F(2, i), F(3, i), F(4, i)))
      return false;
  const auto& R = P.PlanRooms;
  for (int r = 1; r < P.PlanRoomCount(1); ++r) {
    const int16_t code = R(5, 1, r);
    if (code == kRoomDeleted || code == kRoomEntrance || code == kRoomPorch ||
        code == kRoomBayWindow || std::abs(code) > kOutlineCode)
      continue;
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
    if (!FrameFloor(P, code, x1, y1, x2, y2, pitches)) return false;
  }
  TidySills(P);
  SillRedraw(P);
  return true;
}

}  // namespace frame
