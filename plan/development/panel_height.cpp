// How high the room stands above a point of the face, read from the face's first panel, and
// the vertical column edges that take their tops from it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plan/development/development_view_build.h"
#include "plan/development/face_segments.h"

namespace plan {

namespace {

// Ends, repeated crossings and points on the outline count as meeting within this distance.
constexpr int kNear = 3;

bool InFirstPanelBox(const DevelopmentBuild& B, int x, int y) {
  return B.PanelBounds(1, 1) <= x && x <= B.PanelBounds(2, 1) && B.PanelBounds(3, 1) <= y &&
         y <= B.PanelBounds(4, 1);
}

// Offers the first panel's height at (x, y) to z when the point lies in it; a plane without a
// slope offers the fallback level.
void Offer(DevelopmentBuild& B, int16_t x, int16_t y, double fallback, double& z, int16_t& hits) {
  if (!InFirstPanelBox(B, x, y)) return;
  B.TestX = x;
  B.TestY = y;
  PointInFirstPanel(B);
  if (B.InsidePanel != 1) return;
  const double c = B.PanelPlaneC(1);
  // Solves A·x + B·y + C·z = D for z: with A 0, B 1, C 2, D 6000 and y 1000 the height is 2500.
  const double h = c == 0 ? fallback
                          : (B.PanelPlaneD(1) - B.PanelPlaneA(1) * x - B.PanelPlaneB(1) * y) / c;
  ++hits;
  // The height nearer the ceiling wins, so the value the caller puts in z beforehand takes part in
  // the choice.
  if (std::fabs(z - B.CeilingZ) > std::fabs(h - B.CeilingZ)) z = h;
}

}  // namespace

void PanelHeightAt(DevelopmentBuild& B) {
  B.ProbeHits1 = 0;
  B.ProbeHits2 = 0;
  Offer(B, B.ProbeX1, B.ProbeY1, B.CeilingZ, B.ProbeZ1, B.ProbeHits1);
  if (B.ProbeMode == 1) return;
  Offer(B, B.ProbeX2, B.ProbeY2, 4230, B.ProbeZ2, B.ProbeHits2);
}

// Follows the line x = TestX through the outline and collects the y of each edge it crosses.
// Vertex n + 1 is read too, so the table must hold the closing point there.
void PointInFirstPanel(DevelopmentBuild& B) {
  B.InsidePanel = 0;
  int crossings = 0;
  const int n = B.PanelInfo(1, 1);
  const int tx = B.TestX, ty = B.TestY;
  for (int v = 1; v <= n; ++v) {
    const int xa = B.PanelX(1, v), ya = B.PanelY(1, v);
    const int xb = B.PanelX(1, v + 1), yb = B.PanelY(1, v + 1);
    if (std::abs(xa - xb) <= kNear) continue;
    if (tx < std::min(xa, xb) || tx > std::max(xa, xb)) continue;
    if ((std::abs(xa - tx) <= kNear && std::abs(ya - ty) <= kNear) ||
        (std::abs(xb - tx) <= kNear && std::abs(yb - ty) <= kNear)) {
      B.InsidePanel = 1;
      return;
    }
    const double c = static_cast<double>(yb - ya) / (xb - xa) * (tx - xa) + ya;
    if (c < std::min(ya, yb) || c > std::max(ya, yb)) continue;
    const float cf = static_cast<float>(c);
    // Two edges meeting at a vertex on the line give the same crossing; counting it twice would
    // upset the parity below.
    bool repeated = false;
    for (int k = 1; k <= crossings; ++k)
      if (std::fabs(B.RayCrossings(k) - cf) <= kNear) repeated = true;
    if (!repeated && crossings < B.RayCrossings.UBound()) B.RayCrossings(++crossings) = cf;
  }
  int beyond = 0, before = 0;
  for (int k = 1; k <= crossings; ++k) {
    const float c = B.RayCrossings(k);
    if (std::fabs(ty - c) <= kNear) {
      B.InsidePanel = 1;
      return;
    }
    if (c > ty + kNear) ++beyond;
    if (c < ty - kNear) ++before;
  }
  // Crossings are needed on both sides, with an odd count on at least one. For crossings at 0 and
  // 1000, y 400 has one each way and is inside; y 1200 has none beyond and is outside.
  if (beyond == 0 || before == 0) return;
  if (beyond == 1 || before == 1 || beyond % 2 == 1 || before % 2 == 1) B.InsidePanel = 1;
}

// An edge already listed at the same x and at the same or a smaller y makes this one superfluous.
// A full list only stops the remembering: the edge is still stored as a segment.
void AddColumnEdge(DevelopmentBuild& B) {
  const int last = std::max<int>(1, B.DrawnEdgeCount - 1);
  for (int e = 1; e <= last; ++e)
    if (B.DrawnEdges(3, e) == 1 && B.DrawnEdges(1, e) == B.SegX1 && B.DrawnEdges(2, e) <= B.SegY1)
      return;
  if (B.DrawnEdgeCount < kEdgeEntries) {
    B.DrawnEdges(1, B.DrawnEdgeCount) = B.SegX1;
    B.DrawnEdges(2, B.DrawnEdgeCount) = B.SegY1;
    B.DrawnEdges(3, B.DrawnEdgeCount) = 1;
    ++B.DrawnEdgeCount;
  }
  B.ProbeMode = 1;
  B.ProbeX1 = B.SegX1;
  B.ProbeY1 = B.SegY1;
  // A start far from the ceiling lets a real panel height replace it in Offer.
  B.ProbeZ1 = -6000;
  PanelHeightAt(B);
  B.SegZ1 = B.CeilingZ;
  // With the ceiling at 2400, a probed 3000 becomes the top, while 3700 is over 1200 away and
  // leaves the ceiling height.
  if (B.ProbeHits1 != 0 && std::fabs(B.CeilingZ - B.ProbeZ1) <= 1200)
    B.SegZ1 = common::CInt(B.ProbeZ1);
  ComputeSegmentDepths(B);
  StoreSegment(B);
}

}  // namespace plan
