#include "plan/interior/interior_model_stores.h"

#include <cmath>

#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_work.h"
#include "plan/interior/interior_projection.h"
#include "plan/interior/interior_view_geometry.h"
#include "plan/interior/interior_view_work.h"
#include "platform/surface.h"

namespace plan::interior {

namespace {

// The preview of one stored end: its picture x and z, false at the eye's own depth.
bool PreviewEnd(const ModelWork& B, int16_t x, int16_t y, int16_t z, PicturePoint& p) {
  const int16_t depth = common::ToInt16(int64_t{y} - B.EyeY);
  if (depth == 0) return false;
  const double r = (B.PictureY - B.EyeY) / depth;
  p.x = common::ToInt16(int64_t{x} - B.EyeX) * r + B.EyeX;
  p.z = common::ToInt16(int64_t{z} - B.EyeZ) * r + B.EyeZ;
  return true;
}

// The preview line of the segment just stored, in picture x and z: as far as the picture's
// numbers hold it (a line the eye stands close to beside the view is cut where its picture
// leaves them); false when nothing of it can be drawn.
bool PreviewLine(const ModelWork& B, int32_t& X1, int32_t& Z1, int32_t& X2, int32_t& Z2) {
  PicturePoint a, b;
  if (!PreviewEnd(B, B.P1X, B.P1Y, B.P1Z, a) || !PreviewEnd(B, B.P2X, B.P2Y, B.P2Z, b)) return false;
  if ((!FitsPicture(a, B.EyeX, B.EyeY) || !FitsPicture(b, B.EyeX, B.EyeY)) &&
      !CutToPictureRange(a, b, B.EyeX, B.EyeY))
    return false;
  X1 = common::CLng(a.x), Z1 = common::CLng(a.z), X2 = common::CLng(b.x), Z2 = common::CLng(b.z);
  return true;
}

// The view frame's offsets from the eye of the plan offset (dx, dy) from it: across the view
// (toward the viewer's right) and along it.
void TurnedOffset(const ModelWork& B, double dx, double dy, double& across, double& along) {
  const double a = DirectionAngle(B, dx, dy);
  const double d = std::sqrt(dx * dx + dy * dy);
  across = std::cos(a + B.TurnAngle + B.Pi) * d;
  along = std::sin(a + B.TurnAngle) * d;
}

}  // namespace

void TurnIntoView(const ModelWork& B, int16_t& x, int16_t& y) {
  const int16_t dx = common::ToInt16(int64_t{x} - B.EyeX);
  const int16_t dy = common::ToInt16(int64_t{y} - B.EyeY);
  double across, along;
  TurnedOffset(B, dx, dy, across, along);
  x = common::CInt(across + B.EyeX);
  y = common::CInt(along + B.EyeY);
}

int32_t AcrossView(const ModelWork& B, int16_t x, int16_t y) {
  double across, along;
  TurnedOffset(B, double(x) - B.EyeX, double(y) - B.EyeY, across, along);
  return common::CLng(across + B.EyeX);
}

void AddModelSegment(InteriorViewWork& W, ModelWork& B) {
  if (B.RecordOffered) B.Offered.push_back({B.SegX1, B.SegY1, B.SegZ1, B.SegX2, B.SegY2, B.SegZ2});
  if (B.SegmentCount > kRoomSegments) return;
  B.P1X = B.SegX1, B.P1Y = B.SegY1, B.P1Z = B.SegZ1;
  B.P2X = B.SegX2, B.P2Y = B.SegY2, B.P2Z = B.SegZ2;
  SegmentViewClip(B);
  if (B.ClipVerdict == 0) return;
  StoreViewSegment(W, B);
}

void AddLevelSegment(InteriorViewWork& W, ModelWork& B) {
  B.SegZ2 = B.SegZ1;
  AddModelSegment(W, B);
}

void StoreViewSegment(InteriorViewWork& W, ModelWork& B) {
  // A segment that does not fit is dropped.
  if (B.SegmentCount > kRoomSegments) return;
  TurnIntoView(B, B.P1X, B.P1Y);
  TurnIntoView(B, B.P2X, B.P2Y);
  if (B.P1X > B.P2X) {
    common::SwapIntegers(B.P1X, B.P2X);
    common::SwapIntegers(B.P1Y, B.P2Y);
    common::SwapIntegers(B.P1Z, B.P2Z);
  } else if (B.P1X == B.P2X && B.P1Y > B.P2Y) {
    common::SwapIntegers(B.P1Y, B.P2Y);
    common::SwapIntegers(B.P1Z, B.P2Z);
  }
  const int n = B.SegmentCount;
  const int16_t v[7] = {B.P1X, B.P1Y, B.P1Z, B.P2X, B.P2Y, B.P2Z, 1};
  for (int f = 0; f < 7; ++f) W.Entities2D(1, f + 1, n) = v[f];
  B.SegmentCount = common::ToInt16(int64_t{n} + 1);
  // The preview: an end at the eye's own depth cannot be projected and gets no line.
  int32_t X1, Z1, X2, Z2;
  if (!B.Canvas || !PreviewLine(B, X1, Z1, X2, Z2)) return;
  B.Canvas->Line(common::ToInt16(int64_t{X1} + B.PictureShiftX) / 10.0f, Z1 / 10.0f - 150,
                 common::ToInt16(int64_t{X2} + B.PictureShiftX) / 10.0f, Z2 / 10.0f - 150, platform::vbBlack);
}

void StoreLevelLine(InteriorViewWork& W, ModelWork& B, int16_t x1, int16_t y1, int16_t x2,
                    int16_t y2, int z) {
  B.SegX1 = x1, B.SegY1 = y1, B.SegZ1 = common::ToInt16(z);
  B.SegX2 = x2, B.SegY2 = y2;
  AddLevelSegment(W, B);
}

void StoreVerticalLine(InteriorViewWork& W, ModelWork& B, int16_t x, int16_t y, int z1, int z2) {
  B.SegX1 = x, B.SegY1 = y, B.SegZ1 = common::ToInt16(z1);
  B.SegX2 = x, B.SegY2 = y, B.SegZ2 = common::ToInt16(z2);
  AddModelSegment(W, B);
}

void StorePlanFace(InteriorViewWork& W, ModelWork& B, int16_t x1, int16_t y1, int16_t x2,
                   int16_t y2, int16_t top, int16_t bottom) {
  B.FaceV1X = x1, B.FaceV1Y = y1, B.FaceV1Z = top;
  B.FaceV2X = x2, B.FaceV2Y = y2, B.FaceV2Z = top;
  B.FaceV3X = x2, B.FaceV3Y = y2, B.FaceV3Z = bottom;
  B.FaceV4X = x1, B.FaceV4Y = y1, B.FaceV4Z = bottom;
  AddModelFace(W, B);
}

void AddModelFace(InteriorViewWork& W, ModelWork& B) {
  const int16_t corners[4][3] = {{common::CInt(B.FaceV1X), B.FaceV1Y, B.FaceV1Z},
                                 {B.FaceV2X, B.FaceV2Y, B.FaceV2Z},
                                 {B.FaceV3X, B.FaceV3Y, B.FaceV3Z},
                                 {B.FaceV4X, B.FaceV4Y, B.FaceV4Z}};
  if (B.RecordOffered) {
    OfferedFace f{};
    for (int v = 0; v < 4; ++v)
      for (int c = 0; c < 3; ++c) f.corners[v][c] = corners[v][c];
    B.OfferedFaces.push_back(f);
  }
  if (B.FaceCount > kRoomFaces) return;
  for (int v = 0; v < 4; ++v)
    for (int c = 0; c < 3; ++c) W.RoofLines(B.FaceCount, c + 1, v + 1) = corners[v][c];
  W.RoofTileLines(1, 1, B.FaceCount) = 4;
  B.FaceCount = common::ToInt16(int64_t{B.FaceCount} + 1);
}

}  // namespace plan::interior
