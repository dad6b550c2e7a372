// The casings of a new detailed plan: two lines outside every exposed face of a plain column
// that looks into an ordinary room or the outside and is not covered by a wall.
#include <algorithm>
#include <cstdint>

#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_work.h"
#include "plan/shell/program.h"

namespace plan::detail {

namespace {

constexpr int16_t kPlainColumn = 3;
constexpr float kNearMm = 22.5f, kFarOutsideMm = 37, kCasingMm = 45;
constexpr float kArmReach = 100;  // tenths: 10 canvas units along an arm

enum Arm { kLeft, kForward, kRight, kBack };

struct Face {
  int firstCorner, secondCorner;
  Arm own, negativeEnd, positiveEnd, opposite;
  bool alongA;  // left and right faces run along a
  float side;   // the face's side of the centre: -1 or +1
};

constexpr Face kFaces[4] = {
    {0, 1, kLeft, kBack, kForward, kRight, true, -1},
    {1, 2, kForward, kLeft, kRight, kBack, false, 1},
    {2, 3, kRight, kBack, kForward, kLeft, true, 1},
    {3, 0, kBack, kLeft, kRight, kForward, false, -1},
};

bool IsCasedKind(int k) {
  return k == 1 || k == 2 || k == 4 || k == 5 || k == 6 || k == 7 || k == 11 || k == 18;
}

}  // namespace

void DetailColumnCasings(PlanProgram& P, DetailWork& w) {
  const int floor = P.CurrentFloor;
  const auto at = [&](int i, int field) { return w.elements(field, floor, i); };
  for (const int i : w.walkOrder) {
    if (at(i, 5) != kPlainColumn) continue;
    w.rowOwner = RowOwner(5, i);
    w.element = i;
    w.x1 = at(i, 1);
    w.y1 = at(i, 2);
    w.x2 = at(i, 3);
    w.y2 = at(i, 4);
    w.kind = at(i, 5);
    w.f6 = at(i, 6);
    w.f7 = at(i, 7);
    w.f8 = at(i, 8);
    if (w.x2 == 0 && w.y2 == 0) {
      w.c = 1;
      w.s = 0;
    } else {
      w.s = static_cast<float>(w.x2) / 10000;
      w.c = static_cast<float>(w.y2) / 10000;
    }
    const float H = w.H, m = w.m, c = w.c, s = w.s;
    const float ca[4] = {-H, H, H, -H}, cb[4] = {-H, -H, H, H};
    int16_t q[4];
    for (int k = 0; k < 4; ++k) {
      const int16_t px = common::CInt(static_cast<double>(w.x1 + 10 * (ca[k] * c + cb[k] * s)));
      const int16_t py = common::CInt(static_cast<double>(w.y1 + 10 * (cb[k] * c - ca[k] * s)));
      q[k] = RoomClassAtPoint(P, w, px, py);
    }
    if ((q[0] > 1 && q[1] > 1) || (q[2] > 1 && q[3] > 1)) continue;
    const float cx = w.x1, cy = w.y1;
    const float armAngle[4] = {
        DirectionAngle(w, cx, cy, cx - kArmReach * s, cy - kArmReach * c),
        DirectionAngle(w, cx, cy, cx + kArmReach * c, cy - kArmReach * s),
        DirectionAngle(w, cx, cy, cx + kArmReach * s, cy + kArmReach * c),
        DirectionAngle(w, cx, cy, cx - kArmReach * c, cy + kArmReach * s)};
    int armType[4] = {0, 0, 0, 0}, armFlag[4] = {0, 0, 0, 0};
    // The elements with an end at the column's centre, in table order.
    w.ends.At(w.x1, w.y1, w.atPoint);
    for (const int j : w.atPoint) {
      const int k = at(j, 5) % 100;
      if (!IsCasedKind(k)) continue;
      float angle = 0;
      int flag = 0;
      if (at(j, 1) == w.x1 && at(j, 2) == w.y1) {
        angle = DirectionAngle(w, at(j, 1), at(j, 2), at(j, 3), at(j, 4));
        flag = at(j, 9) & 1;
      } else if (at(j, 3) == w.x1 && at(j, 4) == w.y1) {
        angle = DirectionAngle(w, at(j, 3), at(j, 4), at(j, 1), at(j, 2));
        flag = (at(j, 9) & 2) / 2;
      } else {
        continue;
      }
      // Of several elements on one arm (a waist wall drawn over a sash, two fittings drawn over
      // one another), a wall or waist wall covers the face, and of the openings one with a jamb
      // at the column sets the flag: the same arm whichever was listed last.
      const int type = k == 1 || k == 18 ? 2 : 1;
      for (int a = 0; a < 4; ++a) {
        if (armAngle[a] != angle) continue;
        armType[a] = std::max(armType[a], type);
        if (type == 1) armFlag[a] = std::max(armFlag[a], flag);
      }
    }
    for (const Face& f : kFaces) {
      const auto roomSide = [&](int corner) { return q[corner] == 0 || q[corner] == 1; };
      if (!roomSide(f.firstCorner) || !roomSide(f.secondCorner)) continue;
      if (armType[f.own] != 0) continue;
      if (armType[f.negativeEnd] == 2 || armType[f.positiveEnd] == 2) continue;
      if (armType[f.opposite] == 2 && (armType[f.negativeEnd] == 0 || armType[f.positiveEnd] == 0))
        continue;
      const float d = q[f.firstCorner] == 1 ? kNearMm : kFarOutsideMm;
      const auto first = [&](Arm n) {
        if (armType[n] == 0) return d;
        return armType[n] == 1 && armFlag[n] == 1 ? kCasingMm : 0.0f;
      };
      const auto second = [&](Arm n) {
        return armType[n] == 0 || (armType[n] == 1 && armFlag[n] == 1) ? kCasingMm : 0.0f;
      };
      const float lines[2][3] = {
          {d, first(f.negativeEnd), first(f.positiveEnd)},
          {kCasingMm, second(f.negativeEnd), second(f.positiveEnd)}};
      for (const auto& l : lines) {
        const float across = f.side * (H + l[0] * m);
        const float from = -H - l[1] * m, to = H + l[2] * m;
        if (f.alongA) {
          w.a1 = from;
          w.a2 = to;
          w.b1 = across;
          EmitAlongLine(P, w);
        } else {
          w.a1 = across;
          w.b1 = from;
          w.b2 = to;
          EmitAcrossLine(P, w);
        }
      }
    }
  }
}

}  // namespace plan::detail
