// The opening preparation of the detailed plan: every element that is not a wall is read in its
// direction, its ends and the rooms beside it decide whether an end gets a 45 mm jamb, is
// extended into a neighbouring opening or is left, and its handler draws it; the jambs drawn
// are kept in its field 9 for the column casings.
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_work.h"
#include "plan/shell/program.h"

namespace plan::detail {

namespace {

constexpr float kJambMm = 45, kExtensionMm = 30;

bool IsColumn(int16_t k) {
  return k == kColumn || k == kHalfColumnV || k == kHalfColumnH || (k >= 12 && k <= 17);
}

int16_t RoundTenths(float v) { return common::CInt(static_cast<double>(v)); }

// The treatment of one end: 2 extended into the opening it meets, 1 a jamb, 0 none. `toward`
// is the angle toward the side whose class is 0 or 1, asked only when the two sides differ.
int16_t EndTreatment(const PlanProgram& P, DetailWork& w, int16_t state, float px, float py,
                     float qx, float qy, float leftTurn, float rightTurn) {
  if (state == 0) return 2;
  if (w.leftClass == 0 && w.rightClass == 0) return 0;
  if (w.leftClass < 2 && w.rightClass < 2) return 1;
  if (w.leftClass > 1 && w.rightClass > 1) return 0;
  float t = DirectionAngle(w, px, py, qx, qy) + (w.leftClass < 2 ? leftTurn : rightTurn);
  if (!(t < 2 * w.pi)) t -= 2 * w.pi;
  return FindWallAtAngle(P, w, px, py, t) ? 1 : 0;
}

}  // namespace

void PrepareOpenings(PlanProgram& P, DetailWork& w) {
  const int floor = P.CurrentFloor;
  for (const int i : w.walkOrder) {
    const int16_t kind = w.elements(5, floor, i);
    const int16_t k = static_cast<int16_t>(kind % 100);
    if (k < 2 || (k != kWaistWall && kind / 100 == 3)) continue;
    w.rowOwner = RowOwner(2, i);
    w.element = i;
    w.x1 = w.elements(1, floor, i);
    w.y1 = w.elements(2, floor, i);
    w.x2 = w.elements(3, floor, i);
    w.y2 = w.elements(4, floor, i);
    w.kind = kind;
    w.f6 = w.elements(6, floor, i);
    w.f7 = w.elements(7, floor, i);
    w.f8 = w.elements(8, floor, i);
    w.J1 = w.J2 = 0;
    w.startState = w.endState = 0;
    // Only the doors read a swing side; any other element is handed +1, not the side of the
    // door taken before it (the floor's elements are taken in the order of their values).
    w.sigma = 1;
    const bool exchanged = w.f6 / 10000 == 1;
    if (IsColumn(k)) {
      ElementDetail(P, w, k);
      w.elements(9, floor, i) = 0;
      continue;
    }
    if (k != kHangingWall) {
      if (k == kSwingDoor || k == kSingleSlidingDoor || k == kFoldingDoor) {
        w.sigma = (w.f6 / 1000) % 10 == 0 ? 1 : -1;
        if (k != kFoldingDoor && exchanged) {
          common::SwapIntegers(w.x1, w.x2);
          common::SwapIntegers(w.y1, w.y2);
          w.sigma = static_cast<int16_t>(-w.sigma);
        }
      }
      FindEndJoints(P, w);
      // An element of no length gets no handler and no rows.
      if (!MeasureElementAxis(w)) {
        w.elements(9, floor, i) = 0;
        continue;
      }
      const float H = w.H, m = w.m;
      const auto probe = [&](float b) {
        const int16_t x = RoundTenths(static_cast<float>(w.x1) + 10.0f * ((w.L / 2) * w.c + b * w.s));
        const int16_t y = RoundTenths(static_cast<float>(w.y1) + 10.0f * (b * w.c - (w.L / 2) * w.s));
        return RoomClassAtPoint(P, w, x, y);
      };
      w.leftClass = probe(-5);
      w.rightClass = probe(5);
      w.T1 = w.T2 = 0;
      // The extension beyond a neighbouring opening comes from the two classes alone.
      const bool ordinaryBeside = (w.leftClass == 0 && w.rightClass <= 1) ||
                                  (w.leftClass == 1 && w.rightClass <= 2);
      w.E = ordinaryBeside ? kExtensionMm * m : 0;
      // A waist wall with no room on its left is drawn as it stands, without treatment.
      bool treat = true;
      if (w.startState != 0 || w.endState != 0) {
        if (k == kWaistWall) {
          if (w.leftClass <= 0) {
            treat = false;
          } else {
            common::SwapIntegers(w.elements(1, floor, i), w.elements(3, floor, i));
            common::SwapIntegers(w.elements(2, floor, i), w.elements(4, floor, i));
          }
        }
      }
      if (treat) {
        const float x1 = w.x1, y1 = w.y1, x2 = w.x2, y2 = w.y2;
        const bool oneEndOnly = k == kSingleSlidingDoor;
        if (!(oneEndOnly && !exchanged))
          w.T1 = EndTreatment(P, w, w.startState, x1, y1, x2, y2, w.pi / 2, 3 * w.pi / 2);
        if (!(oneEndOnly && exchanged))
          w.T2 = EndTreatment(P, w, w.endState, x2, y2, x1, y1, 3 * w.pi / 2, w.pi / 2);
        const float jamb = kJambMm * m;
        if (w.T1 == 1) {
          EmitFramePoints(P, w, H, -H, H + jamb, -H);
          EmitFramePoints(P, w, H, H, H + jamb, H);
          EmitFramePoints(P, w, H, H, H + jamb, -H);
        }
        if (w.T2 == 1) {
          EmitFramePoints(P, w, w.L - H - jamb, -H, w.L - H, -H);
          EmitFramePoints(P, w, w.L - H - jamb, H, w.L - H, H);
          EmitFramePoints(P, w, w.L - H - jamb, H, w.L - H, -H);
        }
        const float c = w.c, s = w.s;
        const auto move = [](int16_t& at, float by) {
          at = RoundTenths(static_cast<float>(at) + 10.0f * by);
        };
        if (w.T1 == 1) {
          move(w.x1, jamb * c);
          move(w.y1, -jamb * s);
        }
        if (w.T2 == 1) {
          move(w.x2, -jamb * c);
          move(w.y2, jamb * s);
        }
        if (w.T1 == 2) {
          move(w.x1, -(H + w.E) * c);
          move(w.y1, (H + w.E) * s);
        }
        if (w.T2 == 2) {
          move(w.x2, (H + w.E) * c);
          move(w.y2, -(H + w.E) * s);
        }
        const bool swapsFlags =
            (k == kSwingDoor || k == kSingleSlidingDoor || k == kFoldingDoor) && exchanged;
        if (w.T1 == 1) (swapsFlags ? w.J2 : w.J1) = 1;
        if (w.T2 == 1) (swapsFlags ? w.J1 : w.J2) = 1;
      }
    }
    if (MeasureElementAxis(w)) ElementDetail(P, w, k);
    w.elements(9, floor, i) = static_cast<int16_t>(w.J1 + 2 * w.J2);
  }
}

void ElementDetail(PlanProgram& P, DetailWork& w, int16_t k) {
  if (w.handlerProbe) {
    w.handlerProbe(w, k);
    return;
  }
  if (k == kWaistWall) {
    WaistWallDetail(P, w);
    return;
  }
  ElementHandler(P, w, k);
}

}  // namespace plan::detail
