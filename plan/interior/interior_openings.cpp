// The opening step of the room model: an opening's heights, its outline between the wall faces,
// its detail, the face of an inner sliding screen, and the frame lines at ceiling and floor.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/files/plan_tables.h"

#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"
#include "plan/shell/program.h"

namespace plan::interior {

namespace {

constexpr int16_t kDefaultFittingHeight = 1787;
constexpr int16_t kDefaultHeadHeight = 1818;
constexpr int kCompositePattern = 80;
constexpr int16_t kFloorPiecesAbove = 1750;
constexpr int kScreenJoin = 30;
constexpr int kInnerScreen = 10000;

}  // namespace

void OpeningHeights(const PlanProgram& P, ModelWork& B) {
  B.FittingPattern = static_cast<int16_t>(common::Mod(B.ElemParam, 100));
  B.OpeningTopZ = common::Sum16(B.FloorZ, -common::CInt((std::abs(int{B.HeadHeight}) + 30) /
                                              double(P.ModuleMm) * 960));
  B.OpeningBottomZ =
      common::Sum16(B.OpeningTopZ, common::CInt(std::abs(int{B.FittingHeight}) / double(P.ModuleMm) * 960));
}

namespace {

void DetailByKind(InteriorViewWork& W, ModelWork& B) {
  switch (common::Mod(B.ElemCode, 100)) {
    case 2: SlidingDoorShape(W, B); break;
    case 4: DoorShape(W, B); break;
    case 5: SingleSlidingDoorShape(W, B); break;
    case 6: case 11: FramedOpeningShape(W, B); break;
    case 7: ShutterShape(W, B); break;
    default: break;
  }
}

// Whether the screen stands in the line of the room's walls: another element of the room ends
// at one of its ends (the pieces of a wall drawn up to it, whichever way they run), or it lies
// along another from end to end (laid over an unbroken wall). The inner shoji, standing off the
// wall beside its sash, does neither and stands free.
bool ScreenJoined(const PlanProgram& P, const ModelWork& B) {
  const int floor = P.CurrentFloor;
  const auto meets = [](int16_t x, int16_t y, int16_t ox, int16_t oy) {
    return std::abs(int{x} - ox) < kScreenJoin && std::abs(int{y} - oy) < kScreenJoin;
  };
  for (int k = 1; k <= B.VisibleElementCount - 1; ++k) {
    const int e = B.VisibleElementIndex[k];
    if (e == 0 || e == B.ElemIndex || P.PlanElements(5, floor, e) < 1) continue;
    const int16_t ox1 = P.PlanElements(1, floor, e), oy1 = P.PlanElements(2, floor, e);
    int16_t ox2 = P.PlanElements(3, floor, e), oy2 = P.PlanElements(4, floor, e);
    if (IsColumnKind(common::Mod(P.PlanElements(5, floor, e), 100))) ox2 = ox1, oy2 = oy1;
    for (const auto& [x, y] : {std::pair{B.ElemX1, B.ElemY1}, std::pair{B.ElemX2, B.ElemY2}})
      if (meets(x, y, ox1, oy1) || meets(x, y, ox2, oy2)) return true;
    if (common::LiesOnElement(B.ElemX1, B.ElemY1, ox1, oy1, ox2, oy2, kScreenJoin) &&
        common::LiesOnElement(B.ElemX2, B.ElemY2, ox1, oy1, ox2, oy2, kScreenJoin)) {
      return true;
    }
  }
  return false;
}

void FittingFrameLines(InteriorViewWork& W, ModelWork& B) {
  const int16_t x1 = B.ElemX1, y1 = B.ElemY1, x2 = B.ElemX2, y2 = B.ElemY2;
  StoreLevelLine(W, B, x1, y1, x2, y2, B.CeilingZ);
  StoreLevelLine(W, B, x1, y1, x2, y2, common::Sum16(B.CeilingZ, 10));
  if (B.FittingHeight > kFloorPiecesAbove) {
    for (const int16_t z : {B.FloorZ, common::Sum16(B.FloorZ, -20)}) {
      StoreLevelLine(W, B, x1, y1, common::Sum16(x1, B.InsetAlongX), common::Sum16(y1, B.InsetAlongY), z);
      StoreLevelLine(W, B, x2, y2, common::Sum16(x2, -B.InsetAlongX), common::Sum16(y2, -B.InsetAlongY), z);
    }
  } else {
    StoreLevelLine(W, B, x1, y1, x2, y2, B.FloorZ);
    StoreLevelLine(W, B, x1, y1, x2, y2, common::Sum16(B.FloorZ, -20));
  }
}

}  // namespace

void SetOpeningOutline(ModelWork& B, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  B.AlongLength = B.WallInset;
  ElementAlongVector(B);
  B.FaceV1X = static_cast<float>(x1 + B.AlongX);
  B.FaceV1Y = common::Sum16(y1, B.AlongY);
  B.FaceV2X = common::Sum16(x2, -B.AlongX);
  B.FaceV2Y = common::Sum16(y2, -B.AlongY);
  const double dy = double(B.FaceV2Y) - B.FaceV1Y, dx = double(B.FaceV2X) - B.FaceV1X;
  B.OpeningLength = common::CInt(std::sqrt(dy * dy + dx * dx));
}

void ElementAlongVector(ModelWork& B) {
  B.AlongX = common::CInt(B.ElemDX / B.ElemLength * B.AlongLength);
  B.AlongY = common::CInt(B.ElemDY / B.ElemLength * B.AlongLength);
}

void FittingShape(PlanProgram& P, InteriorViewWork& W, ModelWork& B) {
  if (B.FittingHeight == 0) {
    B.FittingHeight = kDefaultFittingHeight;
    B.HeadHeight = kDefaultHeadHeight;
  }
  OpeningHeights(P, B);
  if (B.FittingPattern == kContinuationPattern) return;
  // An opening without length has no direction to draw along: its heights are all it gets.
  if (B.ElemLength == 0) return;
  SetOpeningOutline(B, B.ShapeX1, B.ShapeY1, B.ShapeX2, B.ShapeY2);
  B.OutlineTop = B.OpeningTopZ;
  B.OutlineBottom = B.OpeningBottomZ;
  if (B.FittingHeight < 0 && B.HeadHeight < 0) {
    FittingOutlineToModel(P, W, B);
  } else if (B.FittingPattern >= kCompositePattern) {
    CompositeFittingShape(P, W, B);
  } else {
    B.AlongLength = 20;
    ElementAlongVector(B);
    B.FrameStepX = B.AlongX;
    B.FrameStepY = B.AlongY;
    DetailByKind(W, B);
  }
  if (B.BayPass == 1) return;
  if (common::Mod(B.ElemCode, 100) == 2 &&
      P.PlanElements(6, P.CurrentFloor, B.ElemIndex) / kInnerScreen >= 1) {
    if (ScreenJoined(P, B)) {
      StorePlanFace(W, B, B.ElemX1, B.ElemY1, B.ElemX2, B.ElemY2, B.CeilingZ, B.FloorZ);
    } else {
      StorePlanFace(W, B, B.ElemX1, B.ElemY1, B.ElemX2, B.ElemY2, B.OutlineTop, B.OutlineBottom);
      return;
    }
  }
  FittingFrameLines(W, B);
}

}  // namespace plan::interior
