// Porches and verandas become plan elements along their outline (a band along a porch floor, a
// parapet around a veranda) and a porch gets its floor face.
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int16_t kPorch = 6;
constexpr int16_t kVeranda = 18;

// Count 1 of a floor is its next free row: the side goes in there and the count then steps past
// it. The row numbered kOutlineElementLimit is still filled; after that, sides are dropped without
// a sign to the caller, which still adds the porch's face.
void AppendOutlineElement(PlanProgram& P, int floor, double x1, double y1, double x2, double y2,
                          int16_t kind) {
  if (P.PlanElementCount(1, floor) > kOutlineElementLimit) return;
  const int n = P.PlanElementCount(1, floor);
  const double v[4] = {x1, y1, x2, y2};
  for (int f = 0; f < 4; ++f) P.PlanElements(f + 1, floor, n) = common::CInt(v[f]);
  P.PlanElements(5, floor, n) = kind;
  ++P.PlanElementCount(1, floor);
}

}  // namespace

void PorchVerandaOutlines(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const auto& R = P.PlanRooms;
  const int floors = W.FloorTotal > common::kFloors ? common::kFloors : W.FloorTotal;
  // The first test lets the starting floor through even when it lies above `floors`, so the body
  // runs at least once.
  for (int f = W.FloorIndex; f == W.FloorIndex || f <= floors; ++f) {
    const double level = static_cast<double>(P.BuildingSettings(f)) + P.BuildingSettings(1);
    // Heights shrink going up: on a floor other than 1, a level equal to ModuleMm gives (615 - 96)
    // * 10 + 100 = 5290, so z is 5190. Floor 1 ignores its level and has z 6050.
    const double lv = f == 1 ? 6150.0 : (615 - level / P.ModuleMm * 96) * 10 + 100;
    const double z = lv - 100;
    const int last = P.PlanRoomCount(f) - 1;
    // Row 1 is read even where the count leaves no rooms; its code alone then decides.
    for (int r = 1; r <= (last < 1 ? 1 : last); ++r) {
      const int16_t code = R(5, f, r);
      if (code != kPorch && code != kVeranda) continue;
      const int16_t kind = code == kPorch ? 19 : 18;
      const double x1 = R(1, f, r), y1 = R(2, f, r), x2 = R(3, f, r), y2 = R(4, f, r);
      if (R(8, f, r) < 1000) {
        AppendOutlineElement(P, f, x1, y1, x2, y1, kind);
        AppendOutlineElement(P, f, x2, y1, x2, y2, kind);
        AppendOutlineElement(P, f, x1, y2, x2, y2, kind);
        AppendOutlineElement(P, f, x1, y1, x1, y2, kind);
        if (code == kPorch)
          AddExteriorQuad(W, {x1, y1, z}, {x2, y1, z}, {x2, y2, z}, {x1, y2, z});
      } else {
        // A three-cornered room: fields 8 of 1000 and above here.
        const double x3 = R(6, f, r), y3 = R(7, f, r);
        AppendOutlineElement(P, f, x1, y1, x2, y2, kind);
        AppendOutlineElement(P, f, x2, y2, x3, y3, kind);
        AppendOutlineElement(P, f, x1, y1, x3, y3, kind);
        if (code == kPorch) AddExteriorTriangle(W, {x1, y1, z}, {x2, y2, z}, {x3, y3, z});
      }
    }
  }
  // The loop starts from this field, so it is put back to the lowest floor once the outlines are
  // done.
  W.FloorIndex = 1;
}

}  // namespace plan
