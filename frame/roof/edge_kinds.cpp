// The kinds of the ridge, hip and valley edges, decided again from the faces on both sides of
// each edge before the edges are written. The roof plan keeps the kinds that its own pass gave
// each line from that line's face alone, and stored roof plans are read as they are; but a
// ridge is only a ridge where faces fall away from it on both sides, and whether a sloping edge
// between two faces is a hip or a valley follows from how both faces fall.
#include <algorithm>
#include <cmath>

#include "frame/roof/roof_line_steps.h"
#include "frame/roof/roof_lines.h"

namespace frame {

namespace {

constexpr int16_t kVergeEdge = 2, kRidgeEdge = 3, kHipEdge = 4, kValleyEdge = 5, kWallEdge = 6;
// How far beyond an edge the plan is probed for a face over it, in tenths.
constexpr double kBeyondEdgeProbe = 30;
// A face whose height changes by less than this (height per plan length) across an edge
// falls neither towards it nor away.
constexpr double kLevelAcross = 0.01;

struct EdgeEnd {
  double x, y, z;
};

EdgeEnd Vertex(const RoofLinesWork& W, int f, int k) {
  return {static_cast<double>(W.RoofFaces(1, f, k)), static_cast<double>(W.RoofFaces(2, f, k)),
          static_cast<double>(W.RoofFaces(3, f, k))};
}

bool IsFace(const RoofLinesWork& W, int f) { return W.RoofFaceVertexCount(f) >= 3; }

// The unit normal of edge k of face f pointing into the face: the side the outline keeps on its
// left when it runs anticlockwise (by its signed area), whatever way it was clicked.
void InwardNormal(const RoofLinesWork& W, int f, int k, double& nx, double& ny) {
  const int n = W.RoofFaceVertexCount(f);
  double twiceArea = 0;
  for (int v = 1; v <= n; ++v) {
    const EdgeEnd a = Vertex(W, f, v), b = Vertex(W, f, NextVertex(v, n));
    twiceArea += a.x * b.y - b.x * a.y;
  }
  const EdgeEnd a = Vertex(W, f, k), b = Vertex(W, f, NextVertex(k, n));
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
  const double side = twiceArea > 0 ? 1 : -1;
  nx = side * -dy / len;
  ny = side * dx / len;
}

// How face f rises going into it across its edge k: above 0 when the face climbs away from the
// edge (it falls towards it), below 0 when it drops away. Height values grow downwards.
double RiseInto(const RoofLinesWork& W, int f, int k) {
  double nx = 0, ny = 0;
  InwardNormal(W, f, k, nx, ny);
  if (W.FacePlaneC(f) == 0) return 0;
  return (W.FacePlaneA(f) * nx + W.FacePlaneB(f) * ny) / W.FacePlaneC(f);
}

// The edge of another face on the same stretch of roof as edge k of face f: along the same line
// in plan, overlapping it by more than the tolerance, at the same heights there. False when no
// other face meets the edge; else its face and edge in g and j.
bool OtherFaceAtEdge(const RoofLinesWork& W, int f, int k, int& g, int& j) {
  const EdgeEnd p1 = Vertex(W, f, k), p2 = Vertex(W, f, NextVertex(k, W.RoofFaceVertexCount(f)));
  const double len = std::hypot(p2.x - p1.x, p2.y - p1.y);
  if (len == 0) return false;
  const double ux = (p2.x - p1.x) / len, uy = (p2.y - p1.y) / len;
  auto along = [&](const EdgeEnd& q) { return (q.x - p1.x) * ux + (q.y - p1.y) * uy; };
  auto off = [&](const EdgeEnd& q) { return std::abs((q.x - p1.x) * uy - (q.y - p1.y) * ux); };
  for (g = 1; g <= W.NextFaceNumber - 1; ++g) {
    if (g == f || !IsFace(W, g)) continue;
    const int m = W.RoofFaceVertexCount(g);
    for (j = 1; j <= m; ++j) {
      const EdgeEnd q1 = Vertex(W, g, j), q2 = Vertex(W, g, NextVertex(j, m));
      if (off(q1) > kEdgeTolerance || off(q2) > kEdgeTolerance) continue;
      const double t1 = along(q1), t2 = along(q2);
      if (t1 == t2) continue;
      const double from = std::max(0.0, std::min(t1, t2)), to = std::min(len, std::max(t1, t2));
      if (to - from <= kEdgeTolerance) continue;
      auto heightsMeet = [&](double t) {
        const double onEdge = p1.z + (p2.z - p1.z) * t / len;
        const double onOther = q1.z + (q2.z - q1.z) * (t - t1) / (t2 - t1);
        return std::abs(onEdge - onOther) <= kEdgeTolerance;
      };
      if (heightsMeet(from) && heightsMeet(to)) return true;
    }
  }
  return false;
}

// Whether, just beyond edge k of face f, another face stands higher than the edge: the edge
// then runs along the foot of the wall that rises under that face. The plan is probed a little
// beyond a quarter and three quarters along the edge (its middle may lie on a line between two
// faces beyond, as under a ridge).
bool HigherFaceBeyond(RoofLinesWork& W, int f, int k) {
  const EdgeEnd p1 = Vertex(W, f, k), p2 = Vertex(W, f, NextVertex(k, W.RoofFaceVertexCount(f)));
  double nx = 0, ny = 0;
  InwardNormal(W, f, k, nx, ny);
  const int16_t face = W.FaceIndex;
  bool higher = false;
  for (double t : {0.25, 0.75}) {
    const double px = p1.x + (p2.x - p1.x) * t - nx * kBeyondEdgeProbe;
    const double py = p1.y + (p2.y - p1.y) * t - ny * kBeyondEdgeProbe;
    const double edgeHeight = p1.z + (p2.z - p1.z) * t;
    for (int g = 1; g <= W.NextFaceNumber - 1 && !higher; ++g) {
      if (g == f || !IsFace(W, g) || W.FacePlaneC(g) == 0) continue;
      W.FaceIndex = static_cast<int16_t>(g);
      W.SegBX = px;
      W.SegBY = py;
      W.MatchTolerance = 0;
      PointInRoofFace(W);
      higher = W.InsideFace == 1 && FacePlaneHeight(W, g, px, py) < edgeHeight - kEdgeTolerance;
    }
  }
  W.FaceIndex = face;
  return higher;
}

}  // namespace

void EdgeKindsFromFaces(RoofLinesWork& W) {
  for (int f = 1; f <= W.NextFaceNumber - 1; ++f) {
    if (!IsFace(W, f)) continue;
    const int n = W.RoofFaceVertexCount(f);
    for (int k = 1; k <= n; ++k) {
      const int16_t kind = W.RoofFaces(4, f, k);
      if (kind != kRidgeEdge && kind != kHipEdge && kind != kValleyEdge) continue;
      int g = 0, j = 0;
      const bool shared = OtherFaceAtEdge(W, f, k, g, j);
      if (kind == kRidgeEdge) {
        // A face on one side only: the roof ends here. Along the foot of a wall that rises to a
        // roof beyond (the small gable of a hip-and-gable) it is a wall abutment; where nothing
        // lies beyond (the high edge of a shed roof) it is finished as a verge is, with a board
        // and a soffit under its overhang and no gutter.
        if (!shared) W.RoofFaces(4, f, k) = HigherFaceBeyond(W, f, k) ? kWallEdge : kVergeEdge;
        continue;
      }
      // A hip or valley is decided by how both of its faces fall: towards it on both sides, a
      // valley; away from it on both, a hip.
      if (!shared) continue;
      const double riseHere = RiseInto(W, f, k), riseThere = RiseInto(W, g, j);
      if (riseHere > kLevelAcross && riseThere > kLevelAcross) W.RoofFaces(4, f, k) = kValleyEdge;
      if (riseHere < -kLevelAcross && riseThere < -kLevelAcross) W.RoofFaces(4, f, k) = kHipEdge;
    }
  }
}

}  // namespace frame
