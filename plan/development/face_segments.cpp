/*
 * Turns the lines of a face into rows of its segment table. A caller puts the ends, kind and
 * fallback depths into the Seg words, then each line is ordered, given depths and stored, in that
 * order, because the depths are taken at the ordered SegX1 and SegX2. The steps overwrite the Seg
 * words, so the ends are set afresh for each line.
 */
#include "plan/development/face_segments.h"

#include <cstdlib>
#include <utility>

namespace plan {

namespace {

void OrderDepthStore(DevelopmentBuild& B) {
  OrderSegmentEnds(B);
  ComputeSegmentDepths(B);
  StoreSegment(B);
}

// The depth of the element's line at x. The differences are 16-bit; their product is formed in
// 32 bits, since a narrow window in a diagonal wall already passes 16 bits there and the
// result still fits once divided.
int16_t ElementDepthAt(const DevelopmentBuild& B, int16_t x) {
  // For an element from (1000, 400) to (3000, 800), x = 1500 gives 400 * 500 / 2000 = 100, so the
  // depth is 500. The run must not be zero; ComputeSegmentDepths turns edge-on elements away
  // first.
  const int32_t rise = Diff16(B.ElementY2, B.ElementY1);
  const int32_t along = Diff16(x, B.ElementX1);
  const int32_t run = Diff16(B.ElementX2, B.ElementX1);
  const int16_t step = common::CInt(static_cast<double>(rise * along) / run);
  return common::ToInt16(static_cast<int32_t>(B.ElementY1) + step);
}

}  // namespace

void OrderSegmentEnds(DevelopmentBuild& B) {
  if (B.SegX1 > B.SegX2) {
    std::swap(B.SegX1, B.SegX2);
    std::swap(B.SegZ1, B.SegZ2);
    std::swap(B.SegY1, B.SegY2);
  } else if (B.SegX1 == B.SegX2 && B.SegZ1 > B.SegZ2) {
    std::swap(B.SegZ1, B.SegZ2);
  }
}

void ComputeSegmentDepths(DevelopmentBuild& B) {
  if (B.ElementX1 == B.ElementX2 || B.ElementY1 == B.ElementY2) {
    B.SegDepth1 = B.SegY1;
    B.SegDepth2 = B.SegY2;
    return;
  }
  B.SegDepth1 = ElementDepthAt(B, B.SegX1);
  B.SegDepth2 = ElementDepthAt(B, B.SegX2);
}

void StoreSegment(DevelopmentBuild& B) {
  // Both extents must be under 10 to drop a line: 6 across and 200 down is kept.
  if (std::abs(Diff16(B.SegX2, B.SegX1)) < 10 && std::abs(Diff16(B.SegZ2, B.SegZ1)) < 10) return;
  if (B.FaceSegmentCount >= kFaceSegmentRows) return;
  // The count doubles as the index of the next free row.
  const int r = B.FaceSegmentCount;
  const int16_t row[] = {B.SegX1, B.SegDepth1, B.SegZ1, B.SegX2, B.SegDepth2, B.SegZ2, B.SegKind};
  for (int f = 1; f <= 7; ++f) B.FaceSegments(f, r) = row[f - 1];
  ++B.FaceSegmentCount;
}

void AddHorizontalSegment(DevelopmentBuild& B) {
  B.SegZ2 = B.SegZ1;
  OrderDepthStore(B);
}

void AddVerticalSegment(DevelopmentBuild& B) {
  B.SegX2 = B.SegX1;
  OrderDepthStore(B);
}

void AddFrameRectangle(DevelopmentBuild& B) {
  B.SegX1 = B.WorkX1;
  B.SegZ1 = B.FrameTop;
  B.SegX2 = B.WorkX2;
  AddHorizontalSegment(B);
  B.SegX1 = B.WorkX2;
  B.SegZ1 = B.FrameTop;
  B.SegZ2 = B.FrameBottom;
  AddVerticalSegment(B);
  // This side runs right to left and the next one upwards; OrderSegmentEnds turns both round
  // before they are stored.
  B.SegX1 = B.WorkX2;
  B.SegZ1 = B.FrameBottom;
  B.SegX2 = B.WorkX1;
  AddHorizontalSegment(B);
  B.SegX1 = B.WorkX1;
  B.SegZ1 = B.FrameBottom;
  B.SegZ2 = B.FrameTop;
  AddVerticalSegment(B);
}

void AddHorizontalLine(DevelopmentBuild& B, int x1, int x2, int z) {
  B.SegX1 = common::ToInt16(x1);
  B.SegX2 = common::ToInt16(x2);
  B.SegZ1 = common::ToInt16(z);
  AddHorizontalSegment(B);
}

void AddVerticalLine(DevelopmentBuild& B, int x, int z1, int z2) {
  B.SegX1 = common::ToInt16(x);
  B.SegZ1 = common::ToInt16(z1);
  B.SegZ2 = common::ToInt16(z2);
  AddVerticalSegment(B);
}

void AddRectangle(DevelopmentBuild& B, int x1, int x2, int top, int bottom) {
  // AddFrameRectangle reads its bounds from the frame words, so the caller's values are set aside
  // and put back afterwards.
  const int16_t kept[4] = {B.WorkX1, B.WorkX2, B.FrameTop, B.FrameBottom};
  B.WorkX1 = common::ToInt16(x1);
  B.WorkX2 = common::ToInt16(x2);
  B.FrameTop = common::ToInt16(top);
  B.FrameBottom = common::ToInt16(bottom);
  AddFrameRectangle(B);
  B.WorkX1 = kept[0], B.WorkX2 = kept[1], B.FrameTop = kept[2], B.FrameBottom = kept[3];
}

}  // namespace plan
