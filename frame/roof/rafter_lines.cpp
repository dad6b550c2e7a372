// Rafter lines of a roof-line run: on every roof face, lines at right angles to its eaves one
// rafter pitch apart along the whole width of the face, every piece on the face stored.
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_line_steps.h"
#include "frame/roof/roof_lines_file.h"

namespace frame {

namespace {

struct PlanPoint {
  double x, y;
};

}  // namespace

void RafterLinesStep(FrameProgram&, RoofLinesWork& W) {
  constexpr double tol = kCuttingLineTolerance;
  W.CrossingTolerance = static_cast<int16_t>(tol);
  int M = W.RoofLinesCount;
  for (int f = 1; f <= W.RoofPlanCounts(3) - 1; ++f) {
    double d = -W.PitchLengthUnits;
    const int n = W.RoofFaceVertexCount(f);
    if (n < 3 || ChooseEavesEdge(W, f, n) == 0) continue;
    const int a = W.EavesEdgeVertex(1), b = NextVertex(a, n);
    const PlanPoint A{static_cast<double>(W.RoofFaces(1, f, a)), static_cast<double>(W.RoofFaces(2, f, a))};
    const PlanPoint B{static_cast<double>(W.RoofFaces(1, f, b)), static_cast<double>(W.RoofFaces(2, f, b))};
    // Along x unless the eaves run (nearly) along y.
    const bool byX = std::abs(A.x - B.x) > tol;
    PlanPoint S = byX ? (A.x < B.x ? A : B) : (A.y < B.y ? A : B);
    PlanPoint E = byX ? (A.x < B.x ? B : A) : (A.y < B.y ? B : A);
    const double p = B.y - A.y, q = A.x - B.x, c = p * A.x + q * A.y;
    const int16_t floor = static_cast<int16_t>(W.RoofFaces(5, f, a) % 10);
    // Widen S..E to the feet of every vertex on the eaves line, so that a face wider above
    // its eaves is covered too.
    const double det = p * (B.y - A.y) - q * (B.x - A.x);
    for (int k = 1; k <= n && det != 0; ++k) {
      const double c2 = (B.x - A.x) * W.RoofFaces(1, f, k) + (B.y - A.y) * W.RoofFaces(2, f, k);
      const PlanPoint foot{(c * (B.y - A.y) - q * c2) / det, (p * c2 - c * (B.x - A.x)) / det};
      if (std::abs(foot.x) > 32000 || std::abs(foot.y) > 32000) continue;
      if (byX ? foot.x < S.x : foot.y < S.y) S = foot;
      if (byX ? E.x < foot.x : E.y < foot.y) E = foot;
    }
    W.AngleDX = common::CInt(E.x - S.x);
    W.AngleDY = common::CInt(E.y - S.y);
    VectorAngle(W);
    const double theta = W.VectorAngleValue;
    for (;;) {
      d += W.PitchLengthUnits;  // the first line passes through S
      const PlanPoint at{S.x + std::cos(theta) * d, S.y + std::sin(theta) * d};
      // A line up to 10 beyond E still counts.
      const double beyond = byX ? at.x - E.x : at.y - E.y;
      if (beyond > 0 && std::abs(beyond) > tol) break;
      const int count = CuttingLineCrossings(W, f, n, 0, B.x - A.x, B.y - A.y, (B.x - A.x) * at.x + (B.y - A.y) * at.y);
      for (int i = 1; i <= count - 1; ++i) {
        if (!CuttingPieceInside(W, f, i)) continue;
        ++M;
        WriteCuttingPiece(W, M, f, i, kRafterLine, floor);
      }
    }
  }
  W.RoofLinesCount = static_cast<int16_t>(M);
}

}  // namespace frame
