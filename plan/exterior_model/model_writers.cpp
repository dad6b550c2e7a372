// The writers every stage of the exterior model shares: segments, level segments, faces and the
// roof-edge board segments, each with its own order and limit.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/exterior_model_stages.h"

namespace plan {

using common::CInt;

// Assigning a fresh ExteriorModelWork drops all that an earlier run left, the overflow lists
// included, so the tables must be sized after it and not before. FloorWallSegments and
// BayWindowElements get no size here: WallPass sizes them anew for each floor.
void ExteriorModelReset(ExteriorModelWork& W) {
  W = ExteriorModelWork{};
  W.ExteriorSegments.ReDim(1, 7, 1, kModelSegmentRows);
  W.ExteriorFacePoints.ReDim(1, 3, 1, kModelFaces, 1, kModelFaceCorners);
  W.ExteriorFaceCornerCount.ReDim(1, kModelFaces);
  W.ExteriorFaceAttribute.ReDim(1, kModelFaces);
  W.RoofFaceFloor.ReDim(1, kModelFaces);
  W.HouseAbutments.ReDim(1, 7, 1, kHouseAbutmentRows);
  W.AbutmentOpenings.ReDim(1, 7, 1, kAbutmentOpeningRows);
  W.FoundationOutline.ReDim(1, 5, 1, kFoundationOutlineRows);
  W.ElementSide.ReDim(1, 5, 1, 3000);
  W.OffTheWalls.ReDim(1, 5, 1, 3000);
  W.FittingOutlineWork.ReDim(0, 4, 0, 185);
  W.BayWindowLines.ReDim(0, 4, 0, 50);
  W.BayWaistWallLines.ReDim(0, 4, 0, 50);
  W.BayOutlineCorners.ReDim(0, 4, 0, 50);
  W.BayWaistWallOrder.ReDim(1, 10);
  W.FaceAreaPoints.ReDim(0, 2, 0, 100);
}

// Takes its input from the shared Seg values, SegmentKind and SegmentSide, which the caller sets
// first. The end with the lesser x is stored first, so a line drawn either way gives the same row.
void AppendSegment(ExteriorModelWork& W) {
  // The ends are put in order in the shared values themselves: callers that draw a rectangle
  // change only some of them between calls and build on the order left behind.
  if (W.SegX1 > W.SegX2) {
    std::swap(W.SegX1, W.SegX2);
    std::swap(W.SegY1, W.SegY2);
    std::swap(W.SegZ1, W.SegZ2);
  }
  // With equal x the lesser y goes first. An upright edge has both equal and keeps its z order as
  // given.
  if (W.SegX1 == W.SegX2 && W.SegY1 > W.SegY2) {
    std::swap(W.SegY1, W.SegY2);
    std::swap(W.SegZ1, W.SegZ2);
  }
  const float v[6] = {W.SegX1, W.SegY1, W.SegZ1, W.SegX2, W.SegY2, W.SegZ2};
  std::array<int16_t, 7> row{};
  for (int f = 0; f < 6; ++f) row[size_t(f)] = CInt(v[f]);
  // Side and kind share one field: kind 7 on side 2 is stored as 2007.
  row[6] = common::ToInt16(int32_t{W.SegmentKind} + 1000 * W.SegmentSide);
  // This limit is separate from the one in StoreSegmentRow, though both fill the same table
  // through the same count. A row past it is kept in SegmentsPast and the count stands still.
  if (W.ExteriorSegmentCount > kAppendSegmentLimit) {
    W.SegmentsPast.push_back(row);
    return;
  }
  const int n = W.ExteriorSegmentCount;
  for (int f = 1; f <= 7; ++f) W.ExteriorSegments(f, n) = row[size_t(f - 1)];
  ++W.ExteriorSegmentCount;
}

// The first end's height is copied over before the ends are ordered, so it holds for the whole
// line even when they swap.
void AppendLevelSegment(ExteriorModelWork& W) {
  W.SegZ2 = W.SegZ1;
  AppendSegment(W);
}

void ModelLevelSegment(ExteriorModelWork& W, double x1, double y1, double x2, double y2,
                       double z) {
  W.SegX1 = static_cast<float>(x1);
  W.SegY1 = static_cast<float>(y1);
  W.SegZ1 = static_cast<float>(z);
  W.SegX2 = static_cast<float>(x2);
  W.SegY2 = static_cast<float>(y2);
  AppendLevelSegment(W);
}

void ModelVerticalSegment(ExteriorModelWork& W, double x, double y, double z1, double z2) {
  W.SegX1 = W.SegX2 = static_cast<float>(x);
  W.SegY1 = W.SegY2 = static_cast<float>(y);
  W.SegZ1 = static_cast<float>(z1);
  W.SegZ2 = static_cast<float>(z2);
  AppendSegment(W);
}

namespace {

// Stores the corners of a new face; past the face table, offers it (`attribute` kOwnNumber for
// the face's own number).
void StoreFace(ExteriorModelWork& W, std::initializer_list<ModelPoint> corners,
               int16_t attribute) {
  if (W.ExteriorFaceCount > kModelFaceLimit) {
    // A face offered here has no number yet, so kOwnNumber is kept as it stands.
    FaceOffered face{{}, attribute};
    for (const ModelPoint& p : corners) face.corners.push_back({CInt(p.x), CInt(p.y), CInt(p.z)});
    W.FacesPast.push_back(std::move(face));
    return;
  }
  const int f = W.ExteriorFaceCount;
  if (attribute == kOwnNumber) attribute = static_cast<int16_t>(f);
  int c = 1;
  for (const ModelPoint& p : corners) {
    W.ExteriorFacePoints(1, f, c) = CInt(p.x);
    W.ExteriorFacePoints(2, f, c) = CInt(p.y);
    W.ExteriorFacePoints(3, f, c) = CInt(p.z);
    ++c;
  }
  W.ExteriorFaceCornerCount(f) = static_cast<int16_t>(corners.size());
  W.ExteriorFaceAttribute(f) = attribute;
  ++W.ExteriorFaceCount;
}

}  // namespace

// The corners run round the outline, and the face takes whatever NewFaceAttribute holds at the
// call; a triangle ignores that value and takes its own number.
void AddExteriorQuad(ExteriorModelWork& W, ModelPoint c1, ModelPoint c2, ModelPoint c3,
                     ModelPoint c4) {
  StoreFace(W, {c1, c2, c3, c4}, W.NewFaceAttribute);
}

void AddExteriorTriangle(ExteriorModelWork& W, ModelPoint c1, ModelPoint c2, ModelPoint c3) {
  StoreFace(W, {c1, c2, c3}, kOwnNumber);
}

namespace {

// A row of a roof line, tile line or board into the segment table while it has room (its rows
// up to kModelSegmentRows), else offered past it.
void StoreSegmentRow(ExteriorModelWork& W, const std::array<int16_t, 7>& row) {
  if (W.ExteriorSegmentCount > kModelSegmentRows) {
    W.SegmentsPast.push_back(row);
    return;
  }
  const int n = W.ExteriorSegmentCount;
  for (int f = 1; f <= 7; ++f) W.ExteriorSegments(f, n) = row[size_t(f - 1)];
  ++W.ExteriorSegmentCount;
}

}  // namespace

// Works on its arguments alone and leaves the shared Seg values untouched. Only the last two
// digits of the code are kept, 134 becoming 34, and no side is added.
void AddBoardSegment(ExteriorModelWork& W, ModelPoint a, ModelPoint b, int16_t code) {
  const double v[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
  std::array<int16_t, 7> row{};
  for (int f = 0; f < 6; ++f) row[size_t(f)] = CInt(v[f]);
  row[6] = static_cast<int16_t>(code % 100);
  // Ordered by x alone, on the stored values.
  if (row[0] > row[3])
    for (size_t f = 0; f < 3; ++f) std::swap(row[f], row[f + 3]);
  StoreSegmentRow(W, row);
}

// The fields are stored in the order given, with no sorting of the ends.
void StoreModelSegment(ExteriorModelWork& W, const int16_t (&fields)[6], int16_t attribute) {
  StoreSegmentRow(W, {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], attribute});
}

void AppendPlanRow(common::VbArray<int16_t>& table, int16_t& count, int limit,
                   std::vector<PlanRow>& past, double x1, double y1, double x2, double y2,
                   int16_t v5) {
  // The count is the next free row, so row `limit` itself is never filled: counting from 1 with a
  // limit of 5, rows 1 to 4 are stored and the fifth goes to `past`.
  if (count >= limit) {
    past.push_back({CInt(x1), CInt(y1), CInt(x2), CInt(y2), v5});
    return;
  }
  table(1, count) = CInt(x1);
  table(2, count) = CInt(y1);
  table(3, count) = CInt(x2);
  table(4, count) = CInt(y2);
  table(5, count) = v5;
  ++count;
}

// Gives the direction in radians from 0 up to a full turn. The arctangent covers only half a turn,
// so dx < 0 adds pi: (-1, 1) gives pi - pi/4 = 3pi/4. A zero dx is answered first to avoid the
// division, and a zero-length direction comes out as 1.5 pi.
float DirectionAngle(const ExteriorModelWork& W, double dx, double dy) {
  const float pi = W.Pi;
  if (dx == 0) return static_cast<float>(dy > 0 ? double{pi} / 2 : 1.5 * double{pi});
  const double base = dx < 0 ? double{pi} : 0.0;
  float angle = static_cast<float>(base + std::atan(dy / dx));
  if (dx > 0 && dy < 0) angle = angle + 2 * pi;
  return angle;
}

// Crosses the endless lines through the two pairs of points, so the crossing may lie beyond either
// pair. x and y are written only when kCrossed is returned.
LineCross LineIntersection(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y,
                      double q2x, double q2y, int16_t& x, int16_t& y) {
  const float dx1 = static_cast<float>(p2x - p1x), dy1 = static_cast<float>(p2y - p1y);
  const float dx2 = static_cast<float>(q2x - q1x), dy2 = static_cast<float>(q2y - q1y);
  // Each line is held as dy * x - dx * y = c. For (0,0)-(10,0) and (4,-5)-(4,5), c1 = 0, c2 = 40
  // and det = 100, giving x = 400 / 100 = 4 and y = 0.
  const float c1 = dy1 * static_cast<float>(p1x) - dx1 * static_cast<float>(p1y);
  const float c2 = dy2 * static_cast<float>(q1x) - dx2 * static_cast<float>(q1y);
  const float det = dx1 * dy2 - dy1 * dx2;
  if (det == 0) return LineCross::kParallel;
  const float rx = (dx1 * c2 - dx2 * c1) / det;
  const float ry = (dy1 * c2 - dy2 * c1) / det;
  // Nearly parallel lines pass the zero test but can cross far outside the 16-bit range, so this
  // must precede the rounding. Written as a negation, the test turns away NaN as well.
  if (!(std::fabs(rx) <= 32767) || !(std::fabs(ry) <= 32767)) return LineCross::kOutOfRange;
  x = CInt(rx);
  y = CInt(ry);
  return LineCross::kCrossed;
}

}  // namespace plan
