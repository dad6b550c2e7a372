// Slab-on-grade areas: the clicked polygon becomes outline edges and is filled with groups of
// three 45-degree hatch lines, each clipped to the polygon.
#include <cmath>
#include <numbers>
#include <utility>

#include "common/vb/vb_array.h"
#include "common/vb/vb_numeric.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/foundation_tools.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int kPolygonPoints = 50;
constexpr int kCrossings = 200;
constexpr int kSlabSnap = 50;
// In tenths of a canvas unit. Points this near on both axes count as one, and an edge this narrow
// on an axis is not range-tested on it.
constexpr float kClose = 5;

struct Crossing {
  float x, y;
};

// The crossings of the hatch line of intercept c with the polygon's edges, sorted down the
// line, stored pairwise as hatch segments.
void HatchLine(FrameProgram& P, const common::VbArray<int16_t>& xs,
               const common::VbArray<int16_t>& ys, int n, int32_t c) {
  // The line runs through (c, 0) at 45 degrees, so its points satisfy x - y = c.
  const double r = std::numbers::pi / 4;
  const float xl1 = static_cast<float>(c), yl1 = 0;
  const float dxL = static_cast<float>(200 * std::cos(r)), dyL = static_cast<float>(200 * std::sin(r));
  common::VbArray<float> X, Y;
  X.ReDim(1, kCrossings);
  Y.ReDim(1, kCrossings);
  int k = 0;
  for (int e = 1; e <= n; ++e) {
    const int f = e < n ? e + 1 : 1;
    const float xe1 = xs(e), ye1 = ys(e), xe2 = xs(f), ye2 = ys(f);
    const float dxE = xe2 - xe1, dyE = ye2 - ye1;
    const float cE = dyE * xe1 - dxE * ye1;
    const float cL = dyL * xl1 - dxL * yl1;
    // Cramer's rule on the two line equations. An edge parallel to the hatch has det 0 and is
    // skipped before the division; its neighbours still supply the end points.
    const float det = dxE * dyL - dyE * dxL;
    if (det == 0) continue;
    const float x = (dxE * cL - dxL * cE) / det, y = (dyE * cL - dyL * cE) / det;
    auto close = [](float ax, float ay, float bx, float by) {
      return std::abs(ax - bx) <= kClose && std::abs(ay - by) <= kClose;
    };
    const bool atEnd = close(x, y, xe1, ye1) || close(x, y, xe2, ye2);
    const bool withinX =
        std::abs(xe2 - xe1) <= kClose || (std::min(xe1, xe2) <= x && x <= std::max(xe1, xe2));
    const bool withinY =
        std::abs(ye2 - ye1) <= kClose || (std::min(ye1, ye2) <= y && y <= std::max(ye1, ye2));
    if (!atEnd && !(withinX && withinY)) continue;
    bool seen = false;
    // A corner belongs to two edges; counting it twice would shift the pairing below.
    for (int m = 1; m <= k && !seen; ++m) seen = close(x, y, X(m), Y(m));
    if (seen) continue;
    ++k;
    X(k) = x;
    Y(k) = y;
  }
  // x and y grow together along the line, so sorting by y orders both.
  for (int a = 1; a <= k - 1; ++a)
    for (int b = a + 1; b <= k; ++b)
      if (Y(b) < Y(a)) {
        std::swap(X(a), X(b));
        std::swap(Y(a), Y(b));
      }
  // Crossings 1-2, 3-4 and so on bound the stretches to fill. A single crossing stores nothing.
  for (int p = 1; p <= k / 2; ++p)
    StoreFoundationElement(P, common::CInt(X(2 * p - 1)), common::CInt(Y(2 * p - 1)),
                           common::CInt(X(2 * p)), common::CInt(Y(2 * p)), kFoundationSlabFill);
}

}  // namespace

void AddSlabArea(FrameProgram& P) {
  P.ui.Beep();
  common::VbArray<int16_t> xs, ys;
  xs.ReDim(1, kPolygonPoints);
  ys.ReDim(1, kPolygonPoints);
  xs(1) = common::CInt(static_cast<double>(P.ClickX(1)) * 10);
  ys(1) = common::CInt(static_cast<double>(P.ClickY(1)) * 10);
  for (int k = 2; k <= P.ClickStep; ++k) {
    int16_t x = common::CInt(static_cast<double>(P.ClickX(k)) * 10);
    int16_t y = common::CInt(static_cast<double>(P.ClickY(k)) * 10);
    // A click within 5 canvas units of the previous point's x or y takes it: square edges.
    if (std::abs(xs(k - 1) - x) < kSlabSnap) x = xs(k - 1);
    if (std::abs(ys(k - 1) - y) < kSlabSnap) y = ys(k - 1);
    // The snapped value is stored, so the next click aligns with it: after x 1000, clicks at 1030
    // and 1045 both become 1000.
    xs(k) = x;
    ys(k) = y;
  }
  // One edge fewer than points: 5 clicks give 4 edges. This must be read before ClickStep is
  // reset.
  const int n = P.ClickStep - 1;
  P.ForkSakuz().Croff();
  P.ClickStep = 0;
  if (n < 3) return;
  for (int k = 1; k <= n; ++k)
    StoreFoundationElement(P, xs(k), ys(k), xs(k + 1), ys(k + 1), kFoundationSlabEdge);

  const double t = std::tan(-std::numbers::pi / 4);
  int32_t cmin = 0, cmax = 0;
  for (int k = 1; k <= n; ++k) {
    // t is -1, so c is x - y, the intercept HatchLine expects.
    const int32_t c = common::CLng(xs(k) + t * ys(k));
    if (k == 1 || c < cmin) cmin = c;
    if (k == 1 || c > cmax) cmax = c;
  }
  const double mid = (cmin + cmax) / 2.0;
  // Groups on each side of the middle one. A rectangle from (0, 0) to (2000, 1000) has c from
  // -1000 to 2000 and mid 500; 1560 / 565.7 gives G = 2, five groups in all.
  const int32_t G = common::CLng(std::floor((mid - cmin + 60) * std::sqrt(2.0) / 800));
  // Step along the x axis; measured square to the lines, the groups lie 400 tenths apart.
  const double s = 800 * std::cos(std::numbers::pi / 4);
  for (int m = 1; m <= 2 * G + 1; ++m) {
    const int32_t b = common::CLng((mid - G * s) + (m - 1) * s);
    for (int32_t c : {b - 42, b, b + 42}) HatchLine(P, xs, ys, n, c);
  }
}

}  // namespace frame
