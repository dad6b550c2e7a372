#include "plan/perspective/exterior_projection.h"

#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/perspective/exterior_view_work.h"
#include "plan/shell/program.h"
#include "platform/runtime_error.h"
#include "platform/surface.h"

namespace plan {

namespace {

using common::CInt;

// The system's π, also for its quarter and half turns.
constexpr double kPi = 3.14159;

// Turns end (x field, y field) of row k in place: y first, both rounded into the table.
void TurnEnd(ExteriorViewWork& W, int k, int xField, int yField) {
  const ExteriorViewTransform& v = W.view;
  const double x = W.RoofLines(xField, k), y = W.RoofLines(yField, k);
  const double t = x * v.ViewCos - y * v.ViewSin;
  W.RoofLines(yField, k) = CInt(x * v.ViewSin + y * v.ViewCos + v.ViewOffsetY);
  W.RoofLines(xField, k) = CInt(t + v.ViewOffsetX);
}

// Projects end (x, depth, h fields) of row k onto the picture plane.
void ProjectEnd(ExteriorViewWork& W, int k, int xField) {
  ExteriorViewTransform& v = W.view;
  const double x = W.RoofLines(xField, k), y = W.RoofLines(xField + 1, k);
  const double h = W.RoofLines(xField + 2, k);
  if (y - v.EyeY == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
  const double r = (v.PicturePlaneY - v.EyeY) / (y - v.EyeY);
  v.ProjectionRatio = r;
  W.RoofLines(xField, k) = CInt((x - v.EyeX) * r + v.EyeX);
  W.RoofLines(xField + 2, k) = CInt((h - v.EyeHeight) * r + v.EyeHeight);
  W.RoofLines(xField + 1, k) = CInt(std::fabs(r) * y + v.ViewOffsetY);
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

void TestTileLineVisibility(PlanProgram& P, ExteriorViewWork& W) {
  ExteriorViewTransform& v = W.view;
  const int k = P.LineCount;
  const int x1Depth = W.RoofLines(2, k), z1 = W.RoofLines(3, k);
  const int x2Depth = W.RoofLines(5, k), z2 = W.RoofLines(6, k);
  v.KeepTileLine = 1;
  if (x1Depth == x2Depth) return;
  const double t = v.EyeY / double(common::ToInt16(int64_t{x2Depth} - x1Depth));
  const double zt = t * double(common::ToInt16(int64_t{z2} - z1)) + z1;
  if (zt > v.EyeHeight) return;
  if (!(std::abs(z1 - z2) > 500 && std::abs(x1Depth - x2Depth) > 500)) return;
  if ((z1 > z2 && x1Depth > x2Depth) || (z2 > z1 && x2Depth > x1Depth)) v.KeepTileLine = 0;
}

void ProjectExteriorModel(PlanProgram& P, ExteriorViewWork& W, platform::Surface& canvas) {
  canvas.Cls();
  P.PerspCrossShown = 0;
  canvas.SetDrawMode(platform::vbCopyPen);
  canvas.SetDrawStyle(0);

  const ExteriorViewValues& in = W.values;
  ExteriorViewTransform& v = W.view;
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
      TestTileLineVisibility(P, W);
      if (v.KeepTileLine == 0) {
        W.RoofLines(7, k) = 0;
        continue;
      }
    }
    if (P.CurrentTool < 2) {
      canvas.Line(float(W.RoofLines(1, k) / 10.0), float(W.RoofLines(3, k) / 10.0 + 400),
                  float(W.RoofLines(4, k) / 10.0), float(W.RoofLines(6, k) / 10.0 + 400),
                  platform::QBColor(0));
    }
    P.LineCount = common::ToInt16(int64_t{P.LineCount} + 1);
  }
}

}  // namespace plan
