// The sloped area of one roof face, added to the run's roof area.
#include <cmath>

#include "frame/roof/roof_lines.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

// Sloped over plan area of face f: 1 for a face whose vertices all lie within 20 of vertex 1's
// height, else the true factor of its plane, |normal| / |C| (1 for a vertical plane). A ratio
// taken towards one vertex is right only when that vertex lies on the fall line.
double SlopeFactor(const RoofLinesWork& W, int f, int n) {
  const int h1 = W.RoofFaces(3, f, 1);
  bool sloped = false;
  for (int k = 2; k <= n && !sloped; ++k) sloped = std::abs(W.RoofFaces(3, f, k) - h1) > 20;
  const double A = W.FacePlaneA(f), B = W.FacePlaneB(f), C = W.FacePlaneC(f);
  if (!sloped || C == 0) return 1;
  return std::sqrt(A * A + B * B + C * C) / std::abs(C);
}

}  // namespace

void RoofAreaStep(FrameProgram& P, RoofLinesWork& W) {
  const int f = W.FaceIndex;
  const int n = W.CurrentFaceVertices;
  const double scale = P.ModuleMm / 2000.0;
  const double factor = SlopeFactor(W, f, n);
  const double x1 = W.RoofFaces(1, f, 1), y1 = W.RoofFaces(2, f, 1);
  // Plan points in metres from vertex 1, y turned upwards; the point after the last is
  // vertex 1 again, which closes the outline.
  auto X = [&](int k) { return k > n ? 0.0 : (W.RoofFaces(1, f, k) - x1) / 480 * scale; };
  auto Y = [&](int k) { return k > n ? 0.0 : (y1 - W.RoofFaces(2, f, k)) / 480 * scale; };
  double area = 0;
  for (int i = 1; i <= n; ++i) area += (X(i) + X(i + 1)) * (Y(i + 1) - Y(i)) / 2 * factor;
  W.RoofAreaSum += std::abs(area);
}

}  // namespace frame
