// Strut points of a roof-line run: along every purlin and ridge-beam line one module apart,
// an end on a verge first moved inwards by the verge's overhang; a point already placed by
// another line is not placed again.
#include <algorithm>
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_line_steps.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/program.h"
#include "platform/runtime_error.h"

namespace frame {

namespace {

constexpr int16_t kVergeKind = 2;

bool Near(double a, double b) { return std::abs(a - b) <= kEdgeTolerance; }
bool StrictlyBetween(double v, double a, double b) { return std::min(a, b) < v && v < std::max(a, b); }

double Distance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

}  // namespace

// Takes the first verge line whose plan line and height range both hold the point, each within the
// edge tolerance. The inset follows (dx, dy), the direction from a line's start to its end, so the
// caller adds it at the start and subtracts it at the end.
bool VergeInset(const FrameProgram& P, const RoofLinesWork& W, double px, double py, double z, double dx,
                double dy, double len, double& insetX, double& insetY) {
  insetX = insetY = 0;
  for (int L = 1; L <= W.RoofPlanCounts(1) - 1; ++L) {
    if (W.PlanRoofLines(7, L) % 10 != kVergeKind) continue;
    const double ax = W.PlanRoofLines(1, L), ay = W.PlanRoofLines(2, L);
    const double bx = W.PlanRoofLines(4, L), by = W.PlanRoofLines(5, L);
    const double lo = std::min(W.PlanRoofLines(3, L), W.PlanRoofLines(6, L));
    const double hi = std::max(W.PlanRoofLines(3, L), W.PlanRoofLines(6, L));
    // A verge that passes over or under the point in plan is ruled out by its height range.
    if (z < lo - kEdgeTolerance || z > hi + kEdgeTolerance) continue;
    bool on = false;
    if (std::abs(bx - ax) <= kEdgeTolerance) {  // the verge runs along y, either way
      on = Near(bx, px) && (Near(py, ay) || Near(py, by) || StrictlyBetween(py, ay, by));
    } else {
      const double yL = (by - ay) / (bx - ax) * (px - ax) + ay;
      on = Near(yL, py) && (Near(px, ax) || Near(px, bx) || StrictlyBetween(px, ax, bx));
    }
    if (!on) continue;
    // Reached only for a point on a verge, where a line of no length gives no direction to move
    // in.
    if (len == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
    const double overhangMm = W.PlanRoofLines(8, L) / 10;
    // Half a module is 480 canvas units: with a module of 1820 mm, an overhang of 455 mm gives 455
    // / 910 * 480 = 240.
    const double u = overhangMm / (P.ModuleMm / 2.0) * 480;
    insetX = u * dx / len;
    insetY = u * dy / len;
    return true;
  }
  return false;
}

// Only strut points, from firstStrut on, are compared, so a point may share its place with a
// line's end. The first line to reach a place gives the point its heights and floor.
void AddStrutPoint(RoofLinesWork& W, int16_t px, int16_t py, int line, int firstStrut) {
  auto& T = W.RoofLinesTable;
  for (int j = firstStrut; j <= W.RoofLinesCount - 1; ++j)
    if (std::abs(px - T(1, j)) < kEdgeTolerance && std::abs(py - T(2, j)) < kEdgeTolerance) return;
  const int e = W.RoofLinesCount;
  T(1, e) = px;
  T(2, e) = py;
  T(3, e) = T(3, line);
  T(4, e) = T(9, line);
  T(5, e) = 0;
  T(6, e) = 0;
  T(7, e) = kStrutPoint;
  T(8, e) = static_cast<int16_t>(T(8, line) % 10);
  T(9, e) = 0;
  W.RoofLinesCount = static_cast<int16_t>(e + 1);
}

void StrutPointsStep(FrameProgram& P, RoofLinesWork& W) {
  // The count comes in as the last index used and leaves as the next free one.
  const int N = W.RoofLinesCount;
  const int firstStrut = N + 1;
  W.RoofLinesCount = static_cast<int16_t>(firstStrut);
  auto& T = W.RoofLinesTable;
  // N stays fixed while points are appended behind it, so the loop visits lines only.
  for (int i = 1; i <= N; ++i) {
    if (T(7, i) != kPurlinLine && T(7, i) != kRidgeBeamLine) continue;
    double sx = T(1, i), sy = T(2, i), tx = T(4, i), ty = T(5, i);
    const double dx = tx - sx, dy = ty - sy, len = std::sqrt(dx * dx + dy * dy);
    const double z = T(3, i);
    double ix = 0, iy = 0;
    const bool startInset = VergeInset(P, W, sx, sy, z, dx, dy, len, ix, iy);
    if (startInset) sx += ix, sy += iy;
    const bool endInset = VergeInset(P, W, tx, ty, z, dx, dy, len, ix, iy);
    if (endInset) tx -= ix, ty -= iy;
    // A line left shorter than half a module by an inset gets no points; an equally short line
    // with no inset keeps them.
    if (Distance(sx, sy, tx, ty) < 480 && (startInset || endInset)) continue;
    // The end goes in first because the steps from the start stop within one module of it. A line
    // of 2400 gets 2400, then 0, 960 and 1920.
    AddStrutPoint(W, common::CInt(tx), common::CInt(ty), i, firstStrut);
    for (;;) {
      AddStrutPoint(W, common::CInt(sx), common::CInt(sy), i, firstStrut);
      // Leaving here also keeps a line of no length from the division by len below.
      if (Distance(sx, sy, tx, ty) <= 960) break;
      sx += 960 * dx / len;
      sy += 960 * dy / len;
    }
  }
}

}  // namespace frame
