/*
 * Turns pointer positions, form widths and zoom corners into the coordinates, texts and rectangles
 * a canvas applies. A zoom selection passes through three steps in order: SortZoomCorners arranges
 * the corners, SnapZoomSelection puts them on the grid, and ExpandZoomWindow enlarges the result
 * and fits it to the limits. Nothing is kept between calls; only SortZoomCorners changes the
 * ToolState it is given.
 */
#include "common/canvas/canvas_geometry.h"

#include <cmath>
#include <utility>

#include "common/vb/vb_numeric.h"
#include "platform/runtime_error.h"

namespace common {

int SnapStep(int16_t currentTool, int16_t pitchIndex) {
  if (currentTool == kZoomWindowTool) return kGridUnits;
  if (pitchIndex >= 6) return 0;
  switch (pitchIndex) {
    case 0: return 48;
    case 1: return 24;
    case 2: return 12;
    case 3: return 8;
    case 4: return 4;
    default: return 2;
  }
}

float SnapCoordinate(float pointer, double edge, int step) {
  if (step == 0) return pointer;
  const int32_t q = IntDiv((pointer - edge) + step - 1, step);
  return CSng(edge + static_cast<double>(q) * step);
}

namespace {
int32_t PastQuarterLine(int32_t v, double edge) {
  const int32_t past = (v - static_cast<int32_t>(edge * 10)) % kQuarterModuleTenths;
  // % keeps the sign of a negative dividend, so a point before the edge needs one more period:
  // edge -976 and v = -9800 leave -40, returned as 200.
  return past < 0 ? past + kQuarterModuleTenths : past;
}
}  // namespace

int32_t PastQuarterLineX(int32_t x) { return PastQuarterLine(x, kPlanExtent.left); }
int32_t PastQuarterLineY(int32_t y) { return PastQuarterLine(y, kPlanExtent.top); }

ReadOut MakeReadOut(const ToolState& S, int16_t moduleMm) {
  double dX, dY, dT;
  if (S.ClickStep < 1) {
    dX = S.CursorX;
    dY = S.CursorY;
    dT = 0;
  } else {
    const float ax = std::fabs(S.ClickX(1) - S.CursorX);
    const float ay = std::fabs(S.ClickY(1) - S.CursorY);
    dX = ax;
    dY = ay;
    dT = Int(std::sqrt(dX * dX + dY * dY));
  }
  const double f = static_cast<double>(moduleMm) / 96.0;
  const QString pattern = QStringLiteral("#####0");
  return {Format(dX * f, pattern), Format(dY * f, pattern),
          Format(dT * f, pattern)};
}

std::vector<int16_t> GridLines(double from, double to) {
  std::vector<int16_t> lines;
  const int16_t first = CInt(from);
  const int16_t last = CInt(to);
  // The counter is wider than the stored type, so stepping past a last line near 32767 ends the
  // loop instead of wrapping.
  for (int32_t v = first; v <= last; v += kGridUnits) lines.push_back(static_cast<int16_t>(v));
  return lines;
}

PictureTwips WholeViewPicture(double formWidth) {
  const double inner = static_cast<float>(formWidth - kCanvasBarTwips);
  return {IntDiv(inner, 48) * 48.0, IntDiv(inner * 0.7, 48) * 48.0};
}

PictureTwips DoubleViewPicture(double formWidth) {
  const double inner = static_cast<float>(formWidth - kCanvasBarTwips);
  // Doubling comes before the cut to multiples of 48, so the width can exceed twice the whole
  // view's: a form of 10020 gives 19440 here, 9696 there.
  return {IntDiv(inner * 2, 48) * 48.0, IntDiv(inner * 2 * 0.7, 48) * 48.0};
}

void SortZoomCorners(ToolState& S) {
  if (S.ClickX(1) > S.CursorX) std::swap(S.ClickX(1), S.CursorX);
  if (S.ClickY(1) > S.CursorY) std::swap(S.ClickY(1), S.CursorY);
}

double GridAt(double origin, double v, double offset) {
  return origin + IntDiv(v - origin + offset, kGridUnits) * static_cast<double>(kGridUnits);
}

CanvasRect SnapZoomSelection(float x1, float y1, float x2, float y2, double scaleLeft,
                             double scaleTop, int tallLeftOffset) {
  const float w = x2 - x1;
  const float h = y2 - y1;
  CanvasRect s;
  if (w >= h) {
    s.left = GridAt(scaleLeft, x1, -2);
    s.right = GridAt(scaleLeft, x2, 49);
    s.top = GridAt(scaleTop, y1, 47);
    s.bottom = GridAt(scaleTop, y2, 47);
  } else {
    s.left = GridAt(scaleLeft, x1, tallLeftOffset);
    s.right = GridAt(scaleLeft, x2, 47);
    s.top = GridAt(scaleTop, y1, -2);
    s.bottom = GridAt(scaleTop, y2, 49);
  }
  return s;
}

ZoomWindowResult ExpandZoomWindow(CanvasRect w, double scaleLeft, double scaleTop,
                                  double pictureWidth, double pictureHeight,
                                  const CanvasRect& limits, bool tallMinimum) {
  if (pictureHeight == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
  const float r = static_cast<float>(pictureWidth / pictureHeight);
  double& L = w.left;
  double& T = w.top;
  double& R = w.right;
  double& B = w.bottom;
  if (B - T > R - L) {
    if (tallMinimum && B - T < 48) B = B + 48;
    const double D = B - T;
    T = T - D / 2;
    B = B + D / 2;
    L = L - D / 2;
    // B - T is already the doubled height here, so the width must be worked out after T and B have
    // moved.
    R = L + (B - T) * r;
  } else {
    if (R - L < 144) R = L + 144;
    const double D = R - L;
    L = L - D / 2;
    R = R + D / 2;
    T = T - D / 2;
    if (r == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
    B = T + (R - L) / r;
  }
  const double dx = GridAt(scaleLeft, L, 47) - L;
  const double dy = GridAt(scaleTop, T, 47) - T;
  L += dx;
  R += dx;
  T += dy;
  B += dy;

  ZoomWindowResult result;
  // Beyond this test the window is smaller than the limits both ways, so sliding it in at one edge
  // cannot push it out at the opposite one.
  if (R - L >= limits.right - limits.left || B - T >= limits.bottom - limits.top) {
    result.scale = limits;
    result.wholeExtent = true;
    return result;
  }
  if (L < limits.left) {
    R = R + (limits.left - L);
    L = limits.left;
  } else if (R > limits.right) {
    L = L - (R - limits.right);
    R = limits.right;
  }
  if (T < limits.top) {
    B = B + (limits.top - T);
    T = limits.top;
  } else if (B > limits.bottom) {
    T = T - (B - limits.bottom);
    B = limits.bottom;
  }
  result.scale = w;
  return result;
}

}  // namespace common
