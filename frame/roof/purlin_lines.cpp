// Purlin lines of a roof-line run: on every roof face, lines parallel to its eaves one half
// module apart up the slope, the pieces on the face stored as purlin entries. Also the routines
// that the rafter step shares with it: the choice of the eaves edge and the cutting line's
// crossings with the face outline.
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_line_steps.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/program.h"
#include "platform/runtime_error.h"

namespace frame {

namespace {

double Divide(double a, double b) {
  if (b == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
  return a / b;
}

}  // namespace

double FacePlaneHeight(const RoofLinesWork& W, int f, double x, double y) {
  return Divide(W.FacePlaneD(f) - W.FacePlaneA(f) * x - W.FacePlaneB(f) * y, W.FacePlaneC(f));
}

int ChooseEavesEdge(RoofLinesWork& W, int f, int n) {
  int E = 0;
  int best = 0;
  for (int k = 1; k <= n; ++k) {
    if (W.RoofFaces(4, f, k) != 1) continue;
    ++E;
    const int hi = std::max(W.RoofFaces(3, f, k), W.RoofFaces(3, f, NextVertex(k, n)));
    W.EavesEdgeVertex(E) = static_cast<int16_t>(k);
    W.EavesEdgeOverhang(E) = static_cast<int16_t>(W.RoofFaces(5, f, k) / 10);
    // The first eaves edge sets the height to beat: a later one leads only when its lower
    // end lies lower still.
    if (E == 1) {
      best = hi;
    } else if (best < hi) {
      std::swap(W.EavesEdgeVertex(1), W.EavesEdgeVertex(E));
      std::swap(W.EavesEdgeOverhang(1), W.EavesEdgeOverhang(E));
      best = hi;
    }
  }
  return E;
}

int CuttingLineCrossings(RoofLinesWork& W, int f, int n, int skipEdge, double p, double q, double c) {
  constexpr double tol = kCuttingLineTolerance;
  int count = 0;
  for (int k = 1; k <= n; ++k) {
    if (k == skipEdge) continue;
    const int k1 = NextVertex(k, n);
    const double xk = W.RoofFaces(1, f, k), yk = W.RoofFaces(2, f, k);
    const double xk1 = W.RoofFaces(1, f, k1), yk1 = W.RoofFaces(2, f, k1);
    const double e1 = yk1 - yk, e2 = xk - xk1, ec = e1 * xk + e2 * yk;
    const double det = p * e2 - q * e1;
    if (det == 0) continue;
    const double x = (c * e2 - q * ec) / det;
    const double y = (p * ec - c * e1) / det;
    // Within the span as the crossing is stored, to the tenth: a line through a vertex crosses
    // its edges there whichever way the rounding of the line's place falls.
    const bool inSpan = std::abs(xk - xk1) > tol ? WithinToTheTenth(x, xk, xk1) : WithinToTheTenth(y, yk, yk1);
    if (!inSpan) continue;
    bool repeat = false;
    for (int j = 1; j <= count && !repeat; ++j)
      repeat = std::abs(x - W.EdgeCrossingX(j)) <= tol && std::abs(y - W.EdgeCrossingY(j)) <= tol;
    if (repeat) continue;
    ++count;
    W.EdgeCrossingX(count) = common::CInt(x);
    W.EdgeCrossingY(count) = common::CInt(y);
  }
  if (count < 2) return count;
  const bool byX = std::abs(W.EdgeCrossingX(1) - W.EdgeCrossingX(count)) > tol;
  auto key = [&](int i) { return byX ? W.EdgeCrossingX(i) : W.EdgeCrossingY(i); };
  for (int i = 1; i <= count - 1; ++i)
    for (int j = i; j <= count; ++j)
      if (key(j) < key(i)) {
        std::swap(W.EdgeCrossingX(i), W.EdgeCrossingX(j));
        std::swap(W.EdgeCrossingY(i), W.EdgeCrossingY(j));
      }
  return count;
}

bool CuttingPieceInside(RoofLinesWork& W, int f, int i) {
  W.FaceIndex = static_cast<int16_t>(f);
  W.SegBX = (W.EdgeCrossingX(i) + W.EdgeCrossingX(i + 1)) / 2.0;
  W.SegBY = (W.EdgeCrossingY(i) + W.EdgeCrossingY(i + 1)) / 2.0;
  PointInRoofFace(W);
  return W.InsideFace == 1;
}

void WriteCuttingPiece(RoofLinesWork& W, int e, int f, int i, int16_t kind, int16_t floor) {
  for (int end = 0; end <= 1; ++end) {
    const int16_t x = W.EdgeCrossingX(i + end), y = W.EdgeCrossingY(i + end);
    W.RoofLinesTable(1 + 3 * end, e) = x;
    W.RoofLinesTable(2 + 3 * end, e) = y;
    W.RoofLinesTable(3 + 3 * end, e) = common::CInt(FacePlaneHeight(W, f, x, y));
  }
  W.RoofLinesTable(7, e) = kind;
  W.RoofLinesTable(8, e) = floor;
  W.RoofLinesTable(9, e) = 0;
  OrderEntryEnds(W, e);
}

void PurlinLinesStep(FrameProgram& P, RoofLinesWork& W) {
  W.CrossingTolerance = static_cast<int16_t>(kCuttingLineTolerance);
  int N = 0;
  const double module = P.ModuleMm;
  const double lineStep = module / 2 * 960 / module;  // half a module
  const double stopDistance = 9600 / module * 120;    // 1200 mm
  for (int f = 1; f <= W.RoofPlanCounts(3) - 1; ++f) {
    // A face number without an outline, or one the plane step dropped, has fewer than three.
    const int n = W.RoofFaceVertexCount(f);
    if (n < 3 || ChooseEavesEdge(W, f, n) == 0) continue;
    const int a = W.EavesEdgeVertex(1), b = NextVertex(a, n);
    const double xa = W.RoofFaces(1, f, a), ya = W.RoofFaces(2, f, a);
    const double xb = W.RoofFaces(1, f, b), yb = W.RoofFaces(2, f, b);
    const double p = yb - ya, q = xa - xb, r = -p * xa - q * ya;
    // The vertex farthest from the eaves line, the first on a tie.
    int F = 0;
    double farthest = 0;
    for (int k = 1; k <= n; ++k) {
      if (k == a || k == b) continue;
      const double dist = Divide(std::abs(p * W.RoofFaces(1, f, k) + q * W.RoofFaces(2, f, k) + r),
                                 std::sqrt(p * p + q * q));
      if (dist > farthest) {
        farthest = dist;
        F = k;
      }
    }
    const int16_t floor = static_cast<int16_t>(W.RoofFaces(5, f, F) % 10);
    const double xF = W.RoofFaces(1, f, F), yF = W.RoofFaces(2, f, F);
    // G, the foot of the perpendicular from F on the eaves line.
    double det = p * (yb - ya) - q * (xb - xa);
    if (det == 0) det = 1;
    const double c1 = -r, c2 = (xb - xa) * xF + (yb - ya) * yF;
    const double xG = (c1 * (yb - ya) - q * c2) / det;
    const double yG = (p * c2 - c1 * (xb - xa)) / det;
    W.AngleDX = common::CInt(xF - xG);
    W.AngleDY = common::CInt(yF - yG);
    VectorAngle(W);
    const double theta = W.VectorAngleValue;
    const bool byX = std::abs(xF - xG) > kCuttingLineTolerance;
    const int lo = common::CInt(byX ? std::min(xF, xG) : std::min(yF, yG));
    const int hi = common::CInt(byX ? std::max(xF, xG) : std::max(yF, yG));

    // The first line lies at the overhang, on the wall line: it is not stored, but its first
    // piece gives the height that the face's later lines carry.
    double d = W.EavesEdgeOverhang(1) / module * 960;
    bool firstPiece = true;
    int16_t firstHeight = 0;
    for (;;) {
      const double px = xG + std::cos(theta) * d, py = yG + std::sin(theta) * d;
      const double along = byX ? px : py;
      if (along < lo || along > hi) break;
      const int count = CuttingLineCrossings(W, f, n, a, p, q, p * px + q * py);
      for (int i = 1; i <= count - 1; ++i) {
        if (!CuttingPieceInside(W, f, i)) continue;
        if (firstPiece) {
          firstHeight = common::CInt(FacePlaneHeight(W, f, W.EdgeCrossingX(i), W.EdgeCrossingY(i)));
          firstPiece = false;
          break;
        }
        ++N;
        WriteCuttingPiece(W, N, f, i, kPurlinLine, floor);
        W.RoofLinesTable(9, N) = firstHeight;
      }
      if (std::sqrt((xF - px) * (xF - px) + (yF - py) * (yF - py)) < stopDistance) break;
      d += lineStep;
    }
  }
  W.RoofLinesCount = static_cast<int16_t>(N);
}

}  // namespace frame
