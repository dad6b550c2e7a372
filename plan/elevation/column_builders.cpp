// Columns as two plumb edges with a surface between them, hanging walls as their lower edge
// with a surface above, waist walls and veranda edges as a low parapet, porch edges as a band
// at the foot of the storey.
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Face heights grow downwards, so a drop is added to a level and a rise is subtracted from it.
constexpr double kHangingWallHeight = 450;
constexpr double kHangingWallInset = 20;
// Equal to kCounterTopRise in corner_lines.cpp, where the corner line above a waist wall ends at
// this top; change the two together.
constexpr double kWaistWallRise = 528;
constexpr double kCopingDrop = 20;
constexpr double kWaistWallFoot = 200;
constexpr int16_t kPorchBandHeight = 100;
// Added to the foot on floors above the first, so it moves the band down the face, not up.
constexpr int16_t kPorchBandRaise = 120;

}  // namespace

// Centres the column on DrawLeft, h to either side; ElementD1 and ElementD2 give only the depths
// of the two edges.
void ElevationGenerator::DrawFaceColumn(int16_t h) {
  const double x = DrawLeft;
  const auto edge = [&](double at, int16_t depth) {
    ReqX1 = ReqX2 = static_cast<float>(at);
    ReqDepth1 = ReqDepth2 = depth;
    ReqY1 = static_cast<float>(FloorTop);
    ReqY2 = static_cast<float>(FloorBottom);
    ReqClass = kClassUpright;
    AddEdgeLine();
    // AddEdgeLine queues the line for StoreEdgeLines and overwrites ReqY1 with the roof level it
    // found, so the top has to be read back after the call.
    return common::CInt(ReqY1);
  };
  const int16_t top1 = edge(x - h, ElementD1);
  const int16_t top2 = edge(x + h, ElementD2);
  // The lower of the two tops, so that the surface stays under both edges.
  const double top = top2 < top1 ? top1 : top2;
  WorkQuad = {FacePoint{x - h, static_cast<double>(ElementD1), top},
              FacePoint{x + h, static_cast<double>(ElementD2), top},
              FacePoint{x + h, static_cast<double>(ElementD2), FloorBottom},
              FacePoint{x - h, static_cast<double>(ElementD1), FloorBottom}};
  AddSurface();
}

void ElevationGenerator::DrawSizedColumn() {
  // For a sized column the code and height fields hold its x and y sizes in mm. Times 480 gives
  // half the size in tenths of a canvas unit: 910 mm on an 1820 mm module becomes 240.
  const int16_t a = common::CInt(ElementCode / static_cast<double>(P.ModuleMm) * 480);
  const int16_t b = common::CInt(ElementHeight / static_cast<double>(P.ModuleMm) * 480);
  // Faces 1 and 3 show plan x across the view, the other two plan y, so width and depth change
  // places between them.
  const bool across = FaceNumber == 1 || FaceNumber == 3;
  const int16_t h = across ? a : b, o = across ? b : a;
  // The column's front face.
  const int16_t x = ElementX1, depth = ElementD1;
  ElementX1 = common::ToInt16(x - h);
  ElementX2 = common::ToInt16(ElementX1 + 2 * h);
  // A smaller depth is nearer the viewer, so half the depth is taken off the centre.
  // DrawFaceColumn still centres on DrawLeft, which is left as it was.
  ElementD1 = common::ToInt16(depth - o);
  ElementD2 = ElementD1;
  DrawFaceColumn(h);
}

void ElevationGenerator::DrawHangingWall() {
  // Seen end-on the wall has no width, so there is neither an edge nor a surface to add.
  if (DrawLeft == DrawRight) return;
  const double left = DrawLeft + kHangingWallInset, right = DrawRight - kHangingWallInset;
  const double lower = FloorTop + kHangingWallHeight;
  ReqX1 = static_cast<float>(left);
  ReqX2 = static_cast<float>(right);
  ReqY1 = static_cast<float>(lower);
  ReqDepth1 = ElementD1;
  ReqDepth2 = ElementD2;
  ReqClass = kClassWallBand;
  AddLevelSegment();
  WorkQuad = {FacePoint{left, static_cast<double>(ElementD1), FloorTop},
              FacePoint{right, static_cast<double>(ElementD2), FloorTop},
              FacePoint{right, static_cast<double>(ElementD2), lower},
              FacePoint{left, static_cast<double>(ElementD1), lower}};
  AddSurface();
}

void ElevationGenerator::DrawWaistWall() {
  if (DrawLeft == DrawRight) return;
  if (common::IsBayElement(ElementKindWord)) {
    // The bay frame draws it; the base line still runs under it.
    RecordBaseSegment();
    return;
  }
  const double entry = FloorTop;
  const double top = FloorLine - kWaistWallRise;
  const double bottom = common::CInt(FloorLine + kWaistWallFoot);
  // FloorTop is shared state, lowered to the parapet's top for the calls below and put back at the
  // end. Both early returns come before this line, so they leave it unchanged; a new return
  // further down would have to restore it.
  FloorTop = top;
  ReqClass = kClassWallBand;
  const auto level = [&](double y) {
    ReqX1 = static_cast<float>(DrawLeft);
    ReqX2 = static_cast<float>(DrawRight);
    ReqY1 = static_cast<float>(y);
    ReqDepth1 = ElementD1;
    ReqDepth2 = ElementD2;
    AddLevelSegment();
  };
  // With FloorLine at 5000 the three lines lie at 4472, 4492 and 5200. The surface below runs down
  // to FloorBottom instead of the lowest line.
  level(top);
  level(top + kCopingDrop);
  level(bottom);
  const auto plumb = [&](double x, int16_t depth) {
    ReqX1 = static_cast<float>(x);
    ReqY1 = static_cast<float>(top);
    ReqY2 = static_cast<float>(bottom);
    ReqDepth1 = ReqDepth2 = depth;
    AddPlumbSegment();
  };
  plumb(DrawLeft, ElementD1);
  plumb(DrawRight, ElementD2);
  // Records a segment just on floor 1, and just when the wall has width across the face;
  // DrawBaseLine later joins the pieces into runs.
  RecordBaseSegment();
  WorkQuad = {FacePoint{DrawLeft, static_cast<double>(ElementD1), top},
              FacePoint{DrawRight, static_cast<double>(ElementD2), top},
              FacePoint{DrawRight, static_cast<double>(ElementD2), FloorBottom},
              FacePoint{DrawLeft, static_cast<double>(ElementD1), FloorBottom}};
  AddSurface();
  // The storey's top comes back rounded: later elements of the floor see the whole value.
  FloorTop = common::CInt(entry);
}

void ElevationGenerator::DrawPorchBand() {
  if (DrawLeft == DrawRight) return;
  int16_t base = common::CInt(FloorBottom);
  // With FloorBottom at 5000 the band spans 4900 to 5000 on floor 1 and 5020 to 5120 on the floors
  // above.
  if (FloorIndex != 1) base = common::ToInt16(base + kPorchBandRaise);
  const int16_t upper = common::ToInt16(base - kPorchBandHeight);
  ReqClass = kClassUpright;
  const auto line = [&](double x1, double y1, double x2, double y2) {
    ReqX1 = static_cast<float>(x1);
    ReqY1 = static_cast<float>(y1);
    ReqX2 = static_cast<float>(x2);
    ReqY2 = static_cast<float>(y2);
    ReqDepth1 = ReqDepth2 = ElementD1;
    AddFaceSegment();
  };
  line(DrawLeft, upper, DrawRight, upper);
  line(DrawLeft, base, DrawRight, base);
  line(DrawLeft, upper, DrawLeft, base);
  line(DrawRight, upper, DrawRight, base);
  WorkQuad = {FacePoint{DrawLeft, static_cast<double>(ElementD1), static_cast<double>(upper)},
              FacePoint{DrawRight, static_cast<double>(ElementD2), static_cast<double>(upper)},
              FacePoint{DrawRight, static_cast<double>(ElementD2), static_cast<double>(base)},
              FacePoint{DrawLeft, static_cast<double>(ElementD1), static_cast<double>(base)}};
  AddSurface();
}

}  // namespace plan
