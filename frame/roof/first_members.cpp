// The first members of a new roof-framing plan: a beam along every edge of every room (also on
// the floor below for the upper floors), and under the rooms of the upper floors the cross
// beams of large rooms and the floor joists, in the plan of the floor below.
#include <algorithm>
#include <cstdlib>

#include "common/plan_geometry/room_parting.h"
#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_lines.h"
#include "frame/roof/wall_steps.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

enum RoofFramingKind : int16_t { kBeam = 1, kWesternJoist = 4, kJapaneseJoist = 5 };

constexpr int kRoomJapanese = 2;
constexpr int kRoomStairs = 12;
constexpr int kRoomVoid = 15;
constexpr int kRoomBayWindow = 19;

void StoreMember(FrameProgram& P, int f, int x1, int y1, int x2, int y2, int16_t kind) {
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (x1 == x2 && y1 > y2) std::swap(y1, y2);
  const int m = P.RoofFramingCount(f);
  if (m > kRoofFramingMemberSlots) return;
  P.RoofFramingMembers(f, 1, m) = common::ToInt16(x1);
  P.RoofFramingMembers(f, 2, m) = common::ToInt16(y1);
  P.RoofFramingMembers(f, 3, m) = common::ToInt16(x2);
  P.RoofFramingMembers(f, 4, m) = common::ToInt16(y2);
  P.RoofFramingMembers(f, 5, m) = kind;
  P.RoofFramingMembers(f, 6, m) = 0;
  P.RoofFramingMembers(f, 7, m) = 0;
  P.RoofFramingCount(f) = common::ToInt16(m + 1);
}

void EdgeBeam(FrameProgram& P, int f, int x1, int y1, int x2, int y2) {
  StoreMember(P, f, x1, y1, x2, y2, kBeam);
  if (f > 1) StoreMember(P, f - 1, x1, y1, x2, y2, kBeam);
}

bool SpanHolds(int v, int a, int b) { return std::min(a, b) <= v && v <= std::max(a, b); }

// Cross beams and joists of room r of floor f (f >= 2) into floor f - 1, laid in the box of the
// room's first two corners taken from its least to its greatest x and y, so that the box's sides
// decide, not the order the corners were given in. A member that would lie beyond the room's far
// side is not stored.
void RoomFraming(FrameProgram& P, const RoofLinesWork& W, int f, int r) {
  const int code = P.PlanRooms(5, f, r);
  if (code == kRoomStairs || code == kRoomVoid) return;
  const int g = f - 1;
  const int X1 = std::min(P.PlanRooms(1, f, r), P.PlanRooms(3, f, r));
  const int X2 = std::max(P.PlanRooms(1, f, r), P.PlanRooms(3, f, r));
  const int Y1 = std::min(P.PlanRooms(2, f, r), P.PlanRooms(4, f, r));
  const int Y2 = std::max(P.PlanRooms(2, f, r), P.PlanRooms(4, f, r));
  const int dx = X2 - X1, dy = Y2 - Y1;
  // The joists span the shorter side (D 1: along x, D 2: along y); a square room's way is the
  // same lengths and count either way.
  int D = 0;
  if (dx != dy) D = dx < dy ? 1 : 2;
  else D = dx <= 480 ? 1 : 2;
  if (dx > 480 && dy > 480 && (dx > 960 || dy > 960)) {
    if (common::PartingMembersRunAlongY(dx, dy)) {
      for (int x = X1 + 960;; x += 960) {
        if (SpanHolds(x, X1, X2)) StoreMember(P, g, x, Y1, x, Y2, kBeam);
        if (!(X2 > x + 960)) break;
      }
      D = 1;
    } else {
      for (int y = Y1 + 960;; y += 960) {
        if (SpanHolds(y, Y1, Y2)) StoreMember(P, g, X1, y, X2, y, kBeam);
        if (!(Y2 > y + 960)) break;
      }
      D = 2;
    }
  }
  const bool japanese = code == kRoomJapanese;
  const int16_t kind = japanese ? kJapaneseJoist : kWesternJoist;
  double pitch = japanese ? W.PitchSizeValues(11) : W.PitchSizeValues(10);
  if (pitch <= 0) pitch = japanese ? 450 : 300;
  // At least one tenth apart, so that the joists always reach the far side.
  const int S = std::max<int>(1, common::CInt(48.0 / P.ModuleMm * pitch * 20));
  if (D == 1) {
    StoreMember(P, g, X1, Y1 + 10, X2, Y1 + 10, kind);
    StoreMember(P, g, X1, Y2 - 10, X2, Y2 - 10, kind);
    const int a = Y1 + 10, b = Y2 - 10;
    for (int y = a + S;; y += S) {
      if (SpanHolds(y, Y1, Y2)) StoreMember(P, g, X1, y, X2, y, kind);
      if (y >= b - S) break;
    }
  } else {
    StoreMember(P, g, X1 + 10, Y1, X1 + 10, Y2, kind);
    StoreMember(P, g, X2 - 10, Y1, X2 - 10, Y2, kind);
    const int a = X1 + 10, b = X2 - 10;
    for (int x = a + S;; x += S) {
      if (SpanHolds(x, X1, X2)) StoreMember(P, g, x, Y1, x, Y2, kind);
      if (x >= b - S) break;
    }
  }
}

}  // namespace

void FirstRoofFramingMembers(FrameProgram& P, RoofLinesWork& W) {
  const int floors = std::max<int>(1, P.BuildingSettings(9));
  for (int f = 1; f <= floors; ++f) {
    for (int r = 1; r <= P.PlanRoomCount(f); ++r) {
      const int code = P.PlanRooms(5, f, r);
      if (std::abs(code) > 100 || code == 0 || code == kRoomPorch || code == kRoomVeranda ||
          code == kRoomBayWindow)
        continue;
      const int X1 = P.PlanRooms(1, f, r), Y1 = P.PlanRooms(2, f, r);
      const int X2 = P.PlanRooms(3, f, r), Y2 = P.PlanRooms(4, f, r);
      if (P.PlanRooms(8, f, r) < 10000) {
        EdgeBeam(P, f, X1, Y1, X2, Y1);
        EdgeBeam(P, f, X1, Y1, X1, Y2);
        EdgeBeam(P, f, X1, Y2, X2, Y2);
        EdgeBeam(P, f, X2, Y1, X2, Y2);
      } else {
        const int X3 = P.PlanRooms(6, f, r), Y3 = P.PlanRooms(7, f, r);
        EdgeBeam(P, f, X1, Y1, X2, Y2);
        EdgeBeam(P, f, X2, Y2, X3, Y3);
        EdgeBeam(P, f, X1, Y1, X3, Y3);
      }
      if (f > 1) RoomFraming(P, W, f, r);
    }
  }
}

}  // namespace frame
