#include "plan/interior/interior_projection.h"

#include <algorithm>
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_view_work.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"
#include "platform/surface.h"

namespace plan::interior {

namespace {

constexpr int kMaxMagnification = 60;
constexpr int kFloorLine = 6150;
constexpr int kEyeStep = 11;

// Both ends of model segment n projected. A segment that comes so near the eye beside the view
// that its picture leaves the picture's numbers (a wall the eye stands close to, seen along)
// is cut where it leaves them, and drawn; false when nothing of it is left.
bool ProjectModelSegment(const InteriorViewWork& W, int n, ProjectedPoint& a, ProjectedPoint& b) {
  const auto at = [&](int f) { return W.Entities2D(1, f, n); };
  const int16_t eyeX = W.ViewParams(1, kEyeX), eyeY = W.ViewParams(1, kEyeY);
  if (common::Diff16(at(2), eyeY) != 0 && common::Diff16(at(5), eyeY) != 0) {
    PicturePoint pa = ProjectExactly(W, at(1), at(2), at(3));
    PicturePoint pb = ProjectExactly(W, at(4), at(5), at(6));
    if (!FitsPicture(pa, eyeX, eyeY) || !FitsPicture(pb, eyeX, eyeY)) {
      if (!CutToPictureRange(pa, pb, eyeX, eyeY)) return false;
      a = {common::CLng(pa.x), common::CLng(pa.d), common::CLng(pa.z)};
      b = {common::CLng(pb.x), common::CLng(pb.d), common::CLng(pb.z)};
      return true;
    }
  }
  a = ProjectToPicture(W, at(1), at(2), at(3));
  b = ProjectToPicture(W, at(4), at(5), at(6));
  return true;
}

}  // namespace

int16_t MagnificationOf(int slider) {
  int16_t m = common::CInt(6.0 / 10 * slider);
  if (m < 1) m = 1;
  if (m > kMaxMagnification) m = kMaxMagnification;
  return m;
}

int16_t EyeLevelOf(int slider) { return common::ToInt16(kFloorLine - int64_t{kEyeStep} * slider); }

int32_t FarYOf(int16_t eyeX, int16_t eyeY, int16_t leftX, int16_t leftY, int16_t rightX,
               int16_t rightY) {
  const double dx = int32_t{leftX} - rightX, dy = int32_t{leftY} - rightY;
  const double h = std::sqrt(dx * dx + dy * dy) / 2;
  // The sums formed wide: a reference point may lie out along an edge ray, beyond a house near
  // the plan's edge, where the sum of two coordinates passes 16 bits and their middle does not.
  const double mx = (int32_t{leftX} + rightX) / 2.0 - eyeX;
  const double my = (int32_t{leftY} + rightY) / 2.0 - eyeY;
  const double m = std::sqrt(mx * mx + my * my);
  return common::CLng(h + m + eyeY);
}

double PictureYOf(int16_t magnification, int32_t farY, int16_t eyeY) {
  return 2 * (magnification / 50.0) * (int64_t{farY} - eyeY) + eyeY;
}

void PicturePlaneSetup(InteriorViewWork& W) {
  const common::VbArray<int16_t>& V = W.ViewParams;
  W.FarY = FarYOf(V(1, kEyeX), V(1, kEyeY), V(1, kLeftRefX), V(1, kLeftRefY), V(1, kRightRefX),
                  V(1, kRightRefY));
  W.PictureY = PictureYOf(W.ProjectionMagnification, W.FarY, V(1, kEyeY));
}

PicturePoint ProjectExactly(const InteriorViewWork& W, double x, double y, double z) {
  const int16_t eyeX = W.ViewParams(1, kEyeX), eyeY = W.ViewParams(1, kEyeY);
  const double ratio = (W.PictureY - eyeY) / (y - eyeY);
  return {(x - eyeX) * ratio + eyeX, ((y - W.PictureY) / 5) * ratio + eyeY,
          (z - W.EyeLevel) * ratio + W.EyeLevel};
}

ProjectedPoint ProjectToPicture(const InteriorViewWork& W, int16_t x, int16_t y, int16_t z) {
  // The differences are the system's 16-bit ones, and doubles do not trap a division by zero
  // where the system's division does.
  const int16_t eyeX = W.ViewParams(1, kEyeX), eyeY = W.ViewParams(1, kEyeY);
  if (common::Diff16(y, eyeY) == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
  common::Diff16(x, eyeX);
  common::Diff16(z, W.EyeLevel);
  const PicturePoint e = ProjectExactly(W, x, y, z);
  if (!FitsPicture(e, eyeX, eyeY)) common::RaiseOverflow();
  return {common::CLng(e.x), common::CLng(e.d), common::CLng(e.z)};
}

PictureRange PictureRangeOf(int16_t eyeX, int16_t eyeY) {
  // Across, x' as the line list keeps it (x' + 5360 - eye x); up and down, z' within the limit
  // of its own zero, as the picture has always held it, and as the line list keeps it (z' -
  // 1500); in depth, from the eye's depth value. No bound depends on where the room stands.
  const double across = eyeX - kPictureCentre;
  return {{across - kPictureLimit, eyeY - kPictureLimit, kPictureTop - kPictureLimit},
          {across + kPictureLimit, eyeY + kPictureLimit, kPictureLimit}};
}

bool FitsPicture(const PicturePoint& p, int16_t eyeX, int16_t eyeY) {
  const PictureRange r = PictureRangeOf(eyeX, eyeY);
  const double at[3] = {p.x, p.d, p.z};
  for (int c = 0; c < 3; ++c)
    if (!(at[c] >= r.lo[c] && at[c] <= r.hi[c])) return false;
  return true;
}

bool CutToPictureRange(PicturePoint& a, PicturePoint& b, int16_t eyeX, int16_t eyeY) {
  const PictureRange r = PictureRangeOf(eyeX, eyeY);
  const double lo[2] = {r.lo[0], r.lo[2]}, hi[2] = {r.hi[0], r.hi[2]};
  const double from[2] = {a.x, a.z}, along[2] = {b.x - a.x, b.z - a.z};
  double first = 0, last = 1;
  for (int c = 0; c < 2; ++c) {
    if (along[c] == 0) {
      if (from[c] < lo[c] || from[c] > hi[c]) return false;
      continue;
    }
    double t1 = (lo[c] - from[c]) / along[c], t2 = (hi[c] - from[c]) / along[c];
    if (t1 > t2) std::swap(t1, t2);
    first = std::max(first, t1);
    last = std::min(last, t2);
  }
  if (!(first < last)) return false;
  const PicturePoint p = a, q = b;
  const auto at = [&](double t) {
    return PicturePoint{p.x + t * (q.x - p.x), std::clamp(p.d + t * (q.d - p.d), r.lo[1], r.hi[1]),
                        p.z + t * (q.z - p.z)};
  };
  a = at(first);
  b = at(last);
  return true;
}

float CanvasX(const InteriorViewWork& W, int32_t xp) {
  return static_cast<float>((int64_t{xp} + kPictureCentre - W.ViewParams(1, kEyeX)) / 10.0);
}

float CanvasY(int32_t zp) { return static_cast<float>(zp / 10.0 - 150); }

void WireView(PlanProgram& P, InteriorViewWork& W, platform::Surface& canvas) {
  const int16_t count = W.ModelSegmentCount;
  if (count < 2) return;
  canvas.Cls();
  P.PerspCrossShown = 0;
  canvas.SetDrawMode(platform::vbCopyPen);
  canvas.SetDrawStyle(0);
  PicturePlaneSetup(W);
  W.ViewSettings(1, 1) = count;
  for (int n = 1; n <= count - 1; ++n) {
    W.SegmentSource(n) = static_cast<int16_t>(n);
    if (W.Entities2D(1, 7, n) == 0) continue;
    for (int f = 1; f <= 7; ++f) W.PerspSegments(f, n) = W.Entities2D(1, f, n);
    ProjectedPoint a, b;
    if (!ProjectModelSegment(W, n, a, b)) {
      W.PerspSegments(7, n) = 0;
      continue;
    }
    W.PerspSegments(1, n) = a.x;
    W.PerspSegments(2, n) = a.d;
    W.PerspSegments(3, n) = a.z;
    W.PerspSegments(4, n) = b.x;
    W.PerspSegments(5, n) = b.d;
    W.PerspSegments(6, n) = b.z;
    canvas.Line(CanvasX(W, a.x), CanvasY(a.z), CanvasX(W, b.x), CanvasY(b.z), platform::vbBlack);
  }
}

}  // namespace plan::interior
