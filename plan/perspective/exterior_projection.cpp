#include "plan/perspective/exterior_projection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/perspective/face_outline_contains.h"
#include "plan/shell/canvas_geometry.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"
#include "platform/surface.h"

namespace plan {

namespace {

using common::CInt;

// The system's π, also for its quarter and half turns.
constexpr double kPi = 3.14159;

// A tile line whose ends lie this close to a roof face's plane (model tenths), and whose middle
// lies this close to the face's outline on the plan or inside it, lies on the face: its ends
// are whole tenths taken along the face's edges.
constexpr double kOnRoofFace = 3;

// The turned y of plan point (x, y), rounded as a segment's end is stored.
int16_t TurnedY(const ExteriorViewTransform& v, double x, double y) {
  return CInt(x * v.ViewSin + y * v.ViewCos + v.ViewOffsetY);
}

// Turns end (x field, y field) of row k in place: y first, both rounded into the table.
void TurnEnd(ExteriorViewWork& W, int k, int xField, int yField) {
  const ExteriorViewTransform& v = W.view;
  const double x = W.RoofLines(xField, k), y = W.RoofLines(yField, k);
  const double t = x * v.ViewCos - y * v.ViewSin;
  W.RoofLines(yField, k) = TurnedY(v, x, y);
  W.RoofLines(xField, k) = CInt(t + v.ViewOffsetX);
}

// The turned y of the model segments' end nearest the eye; the view centre's without segments.
double NearestTurnedY(const PlanProgram& P, const ExteriorViewTransform& v) {
  int nearest = INT16_MAX + 1;
  for (int n = 1; n <= P.ViewSettings(1, 1) - 1; ++n) {
    if (P.PlanLines(7, 1, n) == 0) continue;
    for (int end : {1, 4}) {
      const int y = TurnedY(v, P.PlanLines(end, 1, n), P.PlanLines(end + 1, 1, n));
      nearest = std::min(nearest, y);
    }
  }
  return nearest > INT16_MAX ? v.ViewCentreY : nearest;
}

// Projects end (x, depth, h fields) of row k onto the picture plane. The depth is measured
// along the line of sight from the model's nearest point: the same wherever the house lies on
// the plan and however it is turned, and no larger than the depth of the house as seen.
void ProjectEnd(ExteriorViewWork& W, int k, int xField) {
  ExteriorViewTransform& v = W.view;
  const double x = W.RoofLines(xField, k), y = W.RoofLines(xField + 1, k);
  const double h = W.RoofLines(xField + 2, k);
  if (y - v.EyeY == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
  const double r = (v.PicturePlaneY - v.EyeY) / (y - v.EyeY);
  v.ProjectionRatio = r;
  W.RoofLines(xField, k) = CInt((x - v.EyeX) * r + v.EyeX);
  W.RoofLines(xField + 2, k) = CInt((h - v.EyeHeight) * r + v.EyeHeight);
  W.RoofLines(xField + 1, k) = CInt(std::fabs(r) * (y - v.NearestY));
}

// How far the canvas moves the picture across to show it whole. Only the across moves with
// the house on the plan: the heights stand where the view's height shift puts them.
void PlacePicture(const PlanProgram& P, ExteriorViewWork& W) {
  int lo = INT16_MAX, hi = INT16_MIN;
  for (int k = 1; k <= P.LineCount - 1; ++k)
    for (int field : {1, 4}) {
      lo = std::min<int>(lo, W.RoofLines(field, k));
      hi = std::max<int>(hi, W.RoofLines(field, k));
    }
  W.view.PictureShiftX = common::ToInt16(
      lo > hi ? 0
              : PerspectivePictureShift(lo, hi, kPerspectiveExtent.left, kPerspectiveExtent.right));
}

// Whether plan point (px, py) lies inside the roof face's outline on the plan, or within
// `slack` of it.
bool InPlanOutline(const RoofTop& t, double px, double py, double slack) {
  return DepthWithinFaceOutline(t.x, t.y, t.corners, px, py) >= -slack;
}

}  // namespace

void PrepareViewTransform(PlanProgram& P, ExteriorViewWork& W) {
  ExteriorViewTransform& v = W.view;
  const double ex = v.EyeX, ey = v.EyeY, cx = v.ViewCentreX, cy = v.ViewCentreY;
  double theta;
  if (ey == cy) {
    theta = ex > cx ? -kPi / 2 : kPi / 2;
  } else {
    theta = std::atan((ex - cx) / (ey - cy)) + (cy > ey ? 0 : kPi);
  }
  const double s = std::sin(theta), c = std::cos(theta);
  v.ViewSin = s;
  v.ViewCos = c;
  v.ViewOffsetX = cx - (cx * c - cy * s);
  v.ViewOffsetY = cy - (cx * s + cy * c);
  v.EyeX = ex * c - ey * s + v.ViewOffsetX;
  v.EyeY = ex * s + ey * c + v.ViewOffsetY;
  v.PicturePlaneY =
      v.EyeY + (v.EyeY - cy) * v.MagnificationFactor * 12.83 * 480 / P.ViewSettings(1, 6) / 100;
  const double r0 = (v.PicturePlaneY - v.EyeY) / (cy - v.EyeY);
  v.HeightShift =
      CInt(v.ReferenceHeight - ((v.ReferenceHeight - v.EyeHeight) * r0 + v.EyeHeight));
}

bool ModelFacePlane(const PlanProgram& P, int f, double& nx, double& ny, double& nz,
                    double& d) {
  const int n = P.PlanElementCount(1, f);
  if (n < 3) return false;
  // Newell's normal: every corner takes part, the face need not start with a convex corner.
  auto corner = [&](int k, int c) { return double(P.PlanElements(c, f, k)); };
  nx = ny = nz = 0;
  for (int k = 1; k <= n; ++k) {
    const int j = k % n + 1;
    nx += (corner(k, 2) - corner(j, 2)) * (corner(k, 3) + corner(j, 3));
    ny += (corner(k, 3) - corner(j, 3)) * (corner(k, 1) + corner(j, 1));
    nz += (corner(k, 1) - corner(j, 1)) * (corner(k, 2) + corner(j, 2));
  }
  const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (length == 0) return false;
  nx /= length, ny /= length, nz /= length;
  d = nx * corner(1, 1) + ny * corner(1, 2) + nz * corner(1, 3);
  return true;
}

std::array<double, 3> EyeOnPlan(const ExteriorViewTransform& v) {
  // The projection turned the plan about the view centre: the turn undone.
  const double ex = v.EyeX - v.ViewOffsetX, ey = v.EyeY - v.ViewOffsetY;
  return {ex * v.ViewCos + ey * v.ViewSin, -ex * v.ViewSin + ey * v.ViewCos,
          kGroundLine - v.EyeHeight};
}

void FindRoofTopsInSight(const PlanProgram& P, ExteriorViewWork& W) {
  const int roofs = P.ViewSettings(1, 5) - 1;
  W.RoofTops.assign(size_t(std::max(roofs, 0) + 1), RoofTop{});
  const std::array<double, 3> eye = EyeOnPlan(W.view);
  for (int f = 1; f <= roofs; ++f) {
    RoofTop& t = W.RoofTops[size_t(f)];
    if (!ModelFacePlane(P, f, t.nx, t.ny, t.nz, t.d) || t.nz == 0) continue;
    t.corners = std::min<int>(P.PlanElementCount(1, f), RoofTop::kMostCorners);
    for (int k = 1; k <= t.corners; ++k) {
      t.x[k] = P.PlanElements(1, f, k);
      t.y[k] = P.PlanElements(2, f, k);
    }
    t.x[t.corners + 1] = t.x[1], t.y[t.corners + 1] = t.y[1];
    t.minX = *std::min_element(t.x + 1, t.x + t.corners + 1);
    t.maxX = *std::max_element(t.x + 1, t.x + t.corners + 1);
    t.minY = *std::min_element(t.y + 1, t.y + t.corners + 1);
    t.maxY = *std::max_element(t.y + 1, t.y + t.corners + 1);
    // Height values grow downward: the top of the face lies towards -z.
    const double eyeSide = t.nx * eye[0] + t.ny * eye[1] + t.nz * eye[2] - t.d;
    t.inSight = eyeSide * -t.nz >= 0;
    t.known = true;
  }
}

void TestTileLineVisibility(const PlanProgram& P, ExteriorViewWork& W, int n) {
  W.view.KeepTileLine = 1;
  const double a[3] = {double(P.PlanLines(1, 1, n)), double(P.PlanLines(2, 1, n)),
                       double(P.PlanLines(3, 1, n))};
  const double b[3] = {double(P.PlanLines(4, 1, n)), double(P.PlanLines(5, 1, n)),
                       double(P.PlanLines(6, 1, n))};
  const double mx = (a[0] + b[0]) / 2, my = (a[1] + b[1]) / 2;
  bool onRoof = false;
  for (size_t f = 1; f < W.RoofTops.size(); ++f) {
    const RoofTop& t = W.RoofTops[f];
    if (!t.known || mx < t.minX - kOnRoofFace || mx > t.maxX + kOnRoofFace ||
        my < t.minY - kOnRoofFace || my > t.maxY + kOnRoofFace)
      continue;
    auto off = [&](const double (&p)[3]) {
      return std::fabs(t.nx * p[0] + t.ny * p[1] + t.nz * p[2] - t.d);
    };
    if (off(a) > kOnRoofFace || off(b) > kOnRoofFace || !InPlanOutline(t, mx, my, kOnRoofFace))
      continue;
    if (t.inSight) return;
    onRoof = true;
  }
  if (onRoof) W.view.KeepTileLine = 0;
}

void ProjectExteriorModel(PlanProgram& P, ExteriorViewWork& W, platform::Surface& canvas) {
  canvas.Cls();
  P.PerspCrossShown = 0;
  canvas.SetDrawMode(platform::vbCopyPen);
  canvas.SetDrawStyle(0);

  const ExteriorViewValues& in = W.values;
  ExteriorViewTransform& v = W.view;
  v.PictureShiftX = 0;
  v.EyeHeight = in.EyeHeightSlider * 100.0;
  const double R = 15000 + 100.0 * in.EyeDistanceSlider;
  const double phi = (in.ViewAngle + 90) * kPi / 180;
  v.EyeX = P.ViewSettings(1, 3) + R * std::cos(phi);
  v.EyeY = P.ViewSettings(1, 4) + R * std::sin(phi);
  v.ViewCentreX = P.ViewSettings(1, 3);
  v.ViewCentreY = P.ViewSettings(1, 4);
  v.ReferenceHeight = 1000;
  v.MagnificationFactor = in.Magnification * 2;
  PrepareViewTransform(P, W);
  v.NearestY = NearestTurnedY(P, v);
  FindRoofTopsInSight(P, W);

  P.LineCount = 1;
  for (int n = 1; n <= P.ViewSettings(1, 1) - 1; ++n) {
    const int16_t attribute = P.PlanLines(7, 1, n);
    if (attribute == 0) continue;
    const int k = P.LineCount;
    for (int field : {1, 2, 4, 5, 7}) W.RoofLines(field, k) = P.PlanLines(field, 1, n);
    if (W.RowSource.Contains(k)) W.RowSource(k) = static_cast<int16_t>(n);
    W.RoofLines(3, k) = common::ToInt16(kGroundLine - int64_t{P.PlanLines(3, 1, n)});
    W.RoofLines(6, k) = common::ToInt16(kGroundLine - int64_t{P.PlanLines(6, 1, n)});
    TurnEnd(W, k, 1, 2);
    TurnEnd(W, k, 4, 5);
    ProjectEnd(W, k, 1);
    ProjectEnd(W, k, 4);
    W.RoofLines(3, k) = common::ToInt16(int64_t{W.RoofLines(3, k)} + v.HeightShift);
    W.RoofLines(6, k) = common::ToInt16(int64_t{W.RoofLines(6, k)} + v.HeightShift);
    if (attribute == kTileLine) {
      TestTileLineVisibility(P, W, n);
      if (v.KeepTileLine == 0) {
        W.RoofLines(7, k) = 0;
        continue;
      }
    }
    P.LineCount = common::ToInt16(int64_t{P.LineCount} + 1);
  }
  PlacePicture(P, W);
  if (P.CurrentTool < 2)
    for (int k = 1; k <= P.LineCount - 1; ++k) DrawPictureRow(W, k, canvas);
}

void DrawPictureRow(const ExteriorViewWork& W, int k, platform::Surface& canvas) {
  const int across = W.view.PictureShiftX;
  canvas.Line(float((W.RoofLines(1, k) + across) / 10.0), float(W.RoofLines(3, k) / 10.0 + 400),
              float((W.RoofLines(4, k) + across) / 10.0), float(W.RoofLines(6, k) / 10.0 + 400),
              platform::QBColor(0));
}

}  // namespace plan
