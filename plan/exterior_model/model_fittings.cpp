// The fittings of the plan in the model: the opening's heights and ends, the choice of drawing,
// the simple kinds (fixed windows, folding doors, shutters) and the foundation line under a
// fitting on the ground floor. A fitting gives segments of the fitting kind only, never faces.
#include <cmath>
#include <cstdlib>

#include "common/files/fitting_codes.h"
#include "common/plan_geometry/sash_leaves.h"
#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/exterior_model/model_fittings.h"
#include "plan/shell/program.h"

namespace plan {

using namespace fitting;

namespace {

constexpr int16_t kFirstEntrancePattern = 80;
constexpr int16_t kFrame = 20;  // tenths

// A pane inside a frame 20 tenths wide; the bottom frame is `bottomFrame` high.
void FramedPane(ExteriorModelWork& W, int bottomFrame) {
  OpeningRectangle(W);
  const PlanStep f = FrameStep(W);
  SetOpeningA(W, OpeningA(W) + f);
  SetOpeningB(W, OpeningB(W) - f);
  W.WorkTopZ += kFrame;
  W.WorkBottomZ -= bottomFrame;
  OpeningRectangle(W);
}

// The curtain of a shutter has no bottom frame; its slats lie 60 tenths apart from the top.
void Shutter(ExteriorModelWork& W) {
  FramedPane(W, 1);
  for (int i = 1;; ++i) {
    const double z = W.WorkTopZ + 60 * i;
    LevelAt(W, OpeningA(W), OpeningB(W), z);
    if (z >= W.WorkBottomZ - 60) break;
  }
}

// The plan vector toward the outside that an element's side code names.
common::PlanVector OutsideOf(int16_t side) {
  switch (side) {
    case kSideLargerY: return {0, 1};
    case kSideSmallerX: return {-1, 0};
    case kSideSmallerY: return {0, -1};
    case kSideLargerX: return {1, 0};
    default: return {};
  }
}

// A sash's leaves run the same way seen from outside whichever way it was clicked: one whose
// leaves run from its second end is drawn turned round, from B to A.
void SlidingDoorSeenFromOutside(ExteriorModelWork& W) {
  const bool turned =
      common::LeavesRunFromSecondEnd(W.Q1X, W.Q1Y, W.Q2X, W.Q2Y, OutsideOf(W.SegmentSide));
  const auto turn = [&] {
    const OpeningPoint a = OpeningA(W);
    SetOpeningA(W, OpeningB(W));
    SetOpeningB(W, a);
    W.DX = -W.DX;
    W.DY = -W.DY;
  };
  if (turned) turn();
  ModelSlidingDoor(W);
  if (turned) turn();
}

void DrawByKind(ExteriorModelWork& W) {
  switch (W.Kind) {
    case 2: SlidingDoorSeenFromOutside(W); break;
    case 4: ModelSwingDoor(W); break;
    case 5: ModelSingleSlidingDoor(W); break;
    case 6: case 11: FramedPane(W, kFrame); break;
    case 7: Shutter(W); break;
    default: break;
  }
}

// The foundation line from a to b, through the writer that takes Q1 and Q2.
void FoundationLineBetween(PlanProgram& P, OpeningPoint a, OpeningPoint b) {
  ExteriorModelWork& W = P.ExteriorModel;
  const double q[4] = {W.Q1X, W.Q1Y, W.Q2X, W.Q2Y};
  W.Q1X = a.x, W.Q1Y = a.y, W.Q2X = b.x, W.Q2Y = b.y;
  RecordFoundationLine(P);
  W.Q1X = q[0], W.Q1Y = q[1], W.Q2X = q[2], W.Q2Y = q[3];
}

// An opening standing over a lower roof, in a wall between rooms, stands on no foundation, nor
// does a fitting standing off the walls' lines (a shutter in front of its sash).
bool OnNoFoundation(const ExteriorModelWork& W) {
  return AboveLowerRoof(W, W.FloorIndex, W.ElementIndex) ||
         OffTheWallsLines(W, W.FloorIndex, W.ElementIndex);
}

void FoundationUnderFitting(PlanProgram& P) {
  const ExteriorModelWork& W = P.ExteriorModel;
  if (W.BayPassFlag == 0 && !OnNoFoundation(W)) RecordFoundationLine(P);
}

// An entrance door that reaches below the floor leaves only two stubs of half the wall
// thickness at its (joined) ends, in the bay-window pass as well.
void FoundationUnderEntranceDoor(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  const bool offTheWalls =
      W.BayPassFlag == 0 && OffTheWallsLines(W, W.FloorIndex, W.ElementIndex);
  if (W.FloorIndex != 1 || offTheWalls) return;
  if (W.FittingHeightMm <= W.OpeningHeadMm) {
    FoundationUnderFitting(P);
    return;
  }
  const PlanStep o = StepAlongElement(W, W.HalfWallThickness);
  const OpeningPoint p1{W.P1X, W.P1Y}, p2{W.P2X, W.P2Y};
  FoundationLineBetween(P, p1, p1 + o);
  FoundationLineBetween(P, p2, p2 - o);
}

}  // namespace

PlanStep StepAlongElement(const ExteriorModelWork& W, double d) {
  const float s = static_cast<float>(d);
  return {s * W.DX / W.Length, s * W.DY / W.Length};
}

namespace fitting {

void OpeningRectangle(ExteriorModelWork& W) {
  const OpeningPoint a = OpeningA(W), b = OpeningB(W);
  LevelAt(W, a, b, W.WorkTopZ);
  VerticalAt(W, b, W.WorkTopZ, W.WorkBottomZ);
  LevelAt(W, a, b, W.WorkBottomZ);
  VerticalAt(W, a, W.WorkTopZ, W.WorkBottomZ);
}

void PlaceOpeningEnds(ExteriorModelWork& W, OpeningPoint p1, OpeningPoint p2) {
  const PlanStep o = StepAlongElement(W, W.HalfWallThickness);
  SetOpeningA(W, p1 + o);
  SetOpeningB(W, p2 - o);
  const float dx = static_cast<float>(W.OpeningBX - W.OpeningAX);
  const float dy = static_cast<float>(W.OpeningBY - W.OpeningAY);
  W.OpeningLength = std::sqrt(dx * dx + dy * dy);
}

}  // namespace fitting

OpeningHeights OpeningHeightsOver(const PlanProgram& P, int16_t floorLevelZ, int16_t field7,
                                  int16_t field8) {
  const int16_t fittingMm = common::ToInt16(std::abs(int32_t{field7}));
  const double headMm = static_cast<double>(std::abs(int32_t{field8}) % 10000) + 120;
  const double top = floorLevelZ - headMm / P.ModuleMm * 960;
  return {fittingMm, headMm, top, top + static_cast<double>(fittingMm) / P.ModuleMm * 960};
}

void SetOpeningHeights(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  W.FittingPattern = static_cast<int16_t>(W.Parameter % 100);
  const OpeningHeights h = OpeningHeightsOver(P, W.FloorLevelZ, W.FittingHeight, W.HeadHeight);
  W.FittingHeightMm = h.fittingMm;
  W.OpeningHeadMm = h.headMm;
  W.OpeningTopZ = h.top;
  W.OpeningBottomZ = h.bottom;
  W.WorkTopZ = W.OpeningTopZ;
  W.WorkBottomZ = W.OpeningBottomZ;
  W.SegmentKind = kSegFitting;
}

void ModelFitting(PlanProgram& P) {
  ExteriorModelWork& W = P.ExteriorModel;
  SetOpeningHeights(P);
  // A side light is drawn by the entrance door it continues.
  if (W.FittingPattern == common::kSideLightPattern) return;
  // A fitting whose ends coincide has no direction to draw along: it yields nothing, and the
  // build goes on with the next element.
  if (W.Length == 0) return;
  PlaceOpeningEnds(W, {W.Q1X, W.Q1Y}, {W.Q2X, W.Q2Y});
  if (W.FittingHeight < 0) {
    PlaceFittingShape(P);
  } else if (W.FittingPattern >= kFirstEntrancePattern) {
    EntranceDoorShape(P);
    FoundationUnderEntranceDoor(P);
    return;
  } else {
    const PlanStep f = StepAlongElement(W, kFrame);
    W.FrameStepX = f.x;
    W.FrameStepY = f.y;
    DrawByKind(W);
  }
  FoundationUnderFitting(P);
}

}  // namespace plan
