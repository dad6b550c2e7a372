/*
 * Stores four-cornered panels in the build's panel tables and derives from their rounded corners
 * what a plane or extent test needs. AppendPanel fills the next free entry; ComputePanelPlane
 * later closes that entry's outline and works out its plane and bounds, so it must run after the
 * corners are set.
 */
#include "plan/development/face_panels.h"

#include <cmath>

namespace plan {

void AppendPanel(DevelopmentBuild& B, PanelVertex v1, PanelVertex v2, PanelVertex v3,
                 PanelVertex v4) {
  // PanelCount is the next free index, not the number stored. A full table, or a panel whose first
  // edge spans less than 20 in X, such as one seen edge-on, adds nothing and reports nothing.
  if (B.PanelCount > kFacePanels || std::fabs(v1.X - v2.X) < 20) return;
  const int p = B.PanelCount;
  const PanelVertex v[] = {v1, v2, v3, v4};
  for (int k = 1; k <= 4; ++k) {
    B.PanelX(p, k) = common::CInt(v[k - 1].X);
    B.PanelY(p, k) = common::CInt(v[k - 1].Y);
    B.PanelZ(p, k) = common::CInt(v[k - 1].Z);
  }
  B.PanelInfo(1, p) = 4;
  B.PanelInfo(2, p) = static_cast<int16_t>(p);
  B.PanelInfo(3, p) = common::CInt(std::fmin(v1.Y, v2.Y));
  ++B.PanelCount;
}

namespace {

// Moves an extreme only when the vertex lies beyond it by more than the tolerance.
void Widen(int16_t& least, int16_t& largest, int16_t value, int tolerance) {
  // The bounds can therefore lie up to 13 inside the true extent: from 100, a vertex at 110
  // changes nothing, one at 120 moves the largest to 120.
  if (std::abs(Diff16(largest, value)) > tolerance && largest < value) largest = value;
  if (std::abs(Diff16(value, least)) > tolerance && value < least) least = value;
}

}  // namespace

void ComputePanelPlane(DevelopmentBuild& B, int p, int n) {
  // Repeating vertex 1 after vertex n closes the outline, so the tables need room for n + 1
  // vertices.
  B.PanelX(p, n + 1) = B.PanelX(p, 1);
  B.PanelY(p, n + 1) = B.PanelY(p, 1);
  B.PanelZ(p, n + 1) = B.PanelZ(p, 1);

  // Products of up to three coordinates reach about 1e13: formed in 64 bits, never narrowed.
  const int64_t x1 = B.PanelX(p, 1), y1 = B.PanelY(p, 1), z1 = B.PanelZ(p, 1);
  const int64_t x2 = B.PanelX(p, 2), y2 = B.PanelY(p, 2), z2 = B.PanelZ(p, 2);
  const int64_t x3 = B.PanelX(p, 3), y3 = B.PanelY(p, 3), z3 = B.PanelZ(p, 3);
  const int64_t a = (y2 - y1) * (z3 - z1) - (y3 - y1) * (z2 - z1);
  const int64_t b = (z2 - z1) * (x3 - x1) - (x2 - x1) * (z3 - z1);
  const int64_t c = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
  const int64_t d = x1 * y2 * z3 + x3 * y1 * z2 + x2 * y3 * z1 - x3 * y2 * z1 - x1 * y3 * z2 -
                    x2 * y1 * z3;
  // Points of the plane satisfy A*x + B*y + C*z = D, with D on the right side; only the first
  // three vertices determine it.
  B.PanelPlaneA(p) = static_cast<double>(a);
  B.PanelPlaneB(p) = static_cast<double>(b);
  B.PanelPlaneC(p) = static_cast<double>(c);
  B.PanelPlaneD(p) = static_cast<double>(d);
  // Also catches three vertices on one line, where all four are 0.
  if (std::llabs(d) <= 1) B.PanelInfo(1, p) = 0;

  const int tolerance = 13;
  for (int e = 1; e <= 6; e += 2) {
    const auto& column = e == 1 ? B.PanelX : e == 3 ? B.PanelY : B.PanelZ;
    B.PanelBounds(e, p) = B.PanelBounds(e + 1, p) = column(p, 1);
  }
  for (int k = 2; k <= n; ++k) {
    Widen(B.PanelBounds(1, p), B.PanelBounds(2, p), B.PanelX(p, k), tolerance);
    Widen(B.PanelBounds(3, p), B.PanelBounds(4, p), B.PanelY(p, k), tolerance);
    Widen(B.PanelBounds(5, p), B.PanelBounds(6, p), B.PanelZ(p, k), tolerance);
  }
}

}  // namespace plan
