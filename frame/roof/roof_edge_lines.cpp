// Roof edge lines of a roof-line run: the outline edges of every face, each stretch of edge
// once (the face met first writes a shared hip, valley or ridge; a later edge overlapping an
// earlier one in part is shortened or split), and a ridge-beam line after every ridge.
#include <cmath>
#include <utility>

#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_line_steps.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/program.h"
#include "platform/runtime_error.h"

namespace frame {

namespace {

constexpr int16_t kRidgeKind = 3;

double Slope(double rise, double run) {
  if (run == 0) throw platform::RuntimeError(platform::err::DivisionByZero);
  return rise / run;
}

EdgeLine OutlineEdge(const RoofLinesWork& W, int f, int k, int n) {
  const int k1 = NextVertex(k, n);
  return {static_cast<double>(W.RoofFaces(1, f, k)),  static_cast<double>(W.RoofFaces(2, f, k)),
          static_cast<double>(W.RoofFaces(3, f, k)),  static_cast<double>(W.RoofFaces(1, f, k1)),
          static_cast<double>(W.RoofFaces(2, f, k1)), static_cast<double>(W.RoofFaces(3, f, k1))};
}

// Whether E and O (same kind) may lie on one 3-D line, so that their overlap is looked at: level
// edges at one height, sloped ones with one slope and one height where their lines are taken back
// to the axis across them (y = 0 for edges along y, x = 0 for the others).
bool MayShareLine(const EdgeLine& E, const EdgeLine& O) {
  constexpr double tol = kEdgeTolerance;
  const bool levelO = std::abs(O.z2 - O.z1) <= tol, levelE = std::abs(E.z2 - E.z1) <= tol;
  if (std::abs(O.x2 - O.x1) <= tol) {  // O runs along y in plan
    if (std::abs(E.x2 - E.x1) > tol) return false;
    if (levelO && levelE) return std::abs(O.z1 - E.z1) <= tol;
    if (levelO != levelE) return false;
    const double so = -Slope(O.z2 - O.z1, O.y2 - O.y1), s = -Slope(E.z2 - E.z1, E.y2 - E.y1);
    if (std::abs(so - s) > 0.05) return false;
    return std::abs((so * O.y1 + O.z1) - (s * E.y1 + E.z1)) <= tol;
  }
  if (E.x2 == E.x1) return false;
  const double so = Slope(O.z2 - O.z1, O.x2 - O.x1), s = Slope(E.z2 - E.z1, E.x2 - E.x1);
  if (std::abs(so - s) >= 0.1) return false;
  if (levelO && levelE) return std::abs(O.z1 - E.z1) <= tol;
  // Sloped edges on one plan line with one slope are one edge only when they are one line in
  // space: a hip or verge over a lean-to on the same plan line lies lower and stays its own.
  // Their heights are taken back to x = 0 and compared, as for edges along y.
  return std::abs((O.z1 - so * O.x1) - (E.z1 - s * E.x1)) <= tol;
}

void SetHeightsOnFace(const RoofLinesWork& W, int f, EdgeLine& e) {
  e.z1 = FacePlaneHeight(W, f, e.x1, e.y1);
  e.z2 = FacePlaneHeight(W, f, e.x2, e.y2);
}

void WriteEdgeEntry(RoofLinesWork& W, int e, const EdgeLine& E, int16_t kind, int16_t field8, int16_t field9) {
  const double ends[6] = {E.x1, E.y1, E.z1, E.x2, E.y2, E.z2};
  for (int i = 0; i < 6; ++i) W.RoofLinesTable(i + 1, e) = common::CInt(ends[i]);
  W.RoofLinesTable(7, e) = kind;
  W.RoofLinesTable(8, e) = field8;
  W.RoofLinesTable(9, e) = field9;
  OrderEntryEnds(W, e);
}

}  // namespace

void OrderEntryEnds(RoofLinesWork& W, int e) {
  auto& T = W.RoofLinesTable;
  if (T(1, e) > T(4, e))
    for (int i = 1; i <= 3; ++i) std::swap(T(i, e), T(i + 3, e));
  if (T(1, e) == T(4, e) && T(2, e) > T(5, e)) {
    std::swap(T(2, e), T(5, e));
    std::swap(T(3, e), T(6, e));
  }
}

int EdgeOverlap(EdgeLine& E, EdgeLine O, EdgeLine& piece) {
  const double dx1 = E.x2 - E.x1, dy1 = E.y2 - E.y1, c1 = dy1 * E.x1 - dx1 * E.y1;
  const double dx2 = O.x2 - O.x1, dy2 = O.y2 - O.y1, c2 = dy2 * O.x1 - dx2 * O.y1;
  const double D = dx1 * dy2 - dy1 * dx2;
  const double Nx = dx1 * c2 - dx2 * c1, Ny = dy1 * c2 - dy2 * c1;
  if (std::abs(D) > 10000) return kEdgeOffLine;
  auto near = [](double ax, double ay, double bx, double by) {
    return std::abs(ax - bx) < kEdgeTolerance && std::abs(ay - by) < kEdgeTolerance;
  };
  const bool endsMeet = near(E.x1, E.y1, O.x1, O.y1) || near(E.x1, E.y1, O.x2, O.y2) ||
                        near(E.x2, E.y2, O.x1, O.y1) || near(E.x2, E.y2, O.x2, O.y2);
  if (!endsMeet && (std::abs(Nx) > 0.03 || std::abs(Ny) > 0.03)) return kEdgeOffLine;

  // One-dimensional overlap on the rounded coordinates, both edges running forwards.
  const bool onX = std::abs(E.x1 - E.x2) > 9;
  int a1 = common::CInt(onX ? E.x1 : E.y1), a2 = common::CInt(onX ? E.x2 : E.y2);
  int b1 = common::CInt(onX ? O.x1 : O.y1), b2 = common::CInt(onX ? O.x2 : O.y2);
  if (a2 < a1) {
    std::swap(a1, a2);
    std::swap(E.x1, E.x2);
    std::swap(E.y1, E.y2);
  }
  if (b2 < b1) {
    std::swap(b1, b2);
    std::swap(O.x1, O.x2);
    std::swap(O.y1, O.y2);
  }
  auto match = [](int u, int v) { return std::abs(u - v) <= 9; };
  auto startToEndOfO = [&] { E.x1 = O.x2, E.y1 = O.y2; };
  auto endToStartOfO = [&] { E.x2 = O.x1, E.y2 = O.y1; };
  if (match(a1, b1)) {
    if (!(a1 < b2 && b2 < a2)) return kEdgeCovered;
    startToEndOfO();
    return kEdgeKept;
  }
  if (match(a1, b2) || match(a2, b1)) return kEdgeKept;  // end to end
  if (match(a2, b2)) {
    if (!(a1 < b1 && b1 < a2)) return kEdgeCovered;
    endToStartOfO();
    return kEdgeKept;
  }
  if (b2 < a1) return kEdgeKept;  // O lies before E
  if (b1 < a1 && a1 < b2 && b2 < a2) {
    startToEndOfO();
    return kEdgeKept;
  }
  if (b1 < a1 && a2 < b2) return kEdgeCovered;
  if (a1 < b1 && b2 < a2) {
    piece = {static_cast<double>(common::CInt(O.x2)), static_cast<double>(common::CInt(O.y2)), 0,
             static_cast<double>(common::CInt(E.x2)), static_cast<double>(common::CInt(E.y2)), 0};
    endToStartOfO();
    return kEdgeSplit;
  }
  if (a1 < b1 && b1 < a2 && a2 < b2) {
    endToStartOfO();
    return kEdgeKept;
  }
  if (a2 < b1) return kEdgeKept;  // O lies after E
  return kEdgeCovered;
}

bool EdgeAlreadyListed(RoofLinesWork& W, int f, EdgeLine& E, int16_t kind, int16_t field8, int16_t field9,
                       int& edgeCount) {
  // The earlier faces' edges as their outlines hold them, not as they were written.
  for (int g = 1; g <= f - 1; ++g) {
    const int n = W.RoofFaceVertexCount(g);
    for (int j = 1; j <= n; ++j) {
      if (W.RoofFaces(4, g, j) != kind) continue;
      const EdgeLine O = OutlineEdge(W, g, j, n);
      if (!MayShareLine(E, O)) continue;
      EdgeLine piece;
      const int verdict = EdgeOverlap(E, O, piece);
      if (verdict == kEdgeCovered) return false;
      if (verdict == kEdgeOffLine) continue;
      SetHeightsOnFace(W, f, E);
      if (verdict != kEdgeSplit) continue;
      SetHeightsOnFace(W, f, piece);
      ++edgeCount;
      const double ends[6] = {piece.x1, piece.y1, piece.z1, piece.x2, piece.y2, piece.z2};
      for (int i = 0; i < 6; ++i) W.LineWork(i + 1, edgeCount) = common::CInt(ends[i]);
      W.LineWork(7, edgeCount) = kind;
      W.LineWork(8, edgeCount) = field8;
      W.LineWork(9, edgeCount) = field9;
    }
  }
  return true;
}

void RoofEdgeLinesStep(FrameProgram& P, RoofLinesWork& W) {
  int e = W.RoofLinesCount;
  for (int f = 1; f <= W.RoofPlanCounts(3) - 1; ++f) {
    const int n = W.RoofFaceVertexCount(f);
    for (int k = 1; k <= n; ++k) {
      const EdgeLine edge = OutlineEdge(W, f, k, n);
      const double ends[6] = {edge.x1, edge.y1, edge.z1, edge.x2, edge.y2, edge.z2};
      for (int i = 0; i < 6; ++i) W.LineWork(i + 1, k) = static_cast<int16_t>(ends[i]);
      for (int i = 4; i <= 6; ++i) W.LineWork(i + 3, k) = W.RoofFaces(i, f, k);
    }
    int edgeCount = n;
    W.CurrentFaceVertices = static_cast<int16_t>(n);
    for (int k = 1; k <= edgeCount; ++k) {
      EdgeLine E{static_cast<double>(W.LineWork(1, k)), static_cast<double>(W.LineWork(2, k)),
                 static_cast<double>(W.LineWork(3, k)), static_cast<double>(W.LineWork(4, k)),
                 static_cast<double>(W.LineWork(5, k)), static_cast<double>(W.LineWork(6, k))};
      const int16_t kind = W.LineWork(7, k), field8 = W.LineWork(8, k), field9 = W.LineWork(9, k);
      if (!EdgeAlreadyListed(W, f, E, kind, field8, field9, edgeCount)) continue;
      // Field 9: the eaves height in mm as a canvas y in tenths.
      const int16_t eavesY = common::CInt((615 - field9 / static_cast<double>(P.ModuleMm) * 96) * 10);
      for (const KindedEdge& piece : AbutmentStretches(P, W, f, E, kind)) {
        WriteEdgeEntry(W, ++e, piece.edge, piece.kind, field8, eavesY);
        if (piece.kind == kRidgeKind)
          WriteEdgeEntry(W, ++e, piece.edge, kRidgeBeamLine, static_cast<int16_t>(field8 % 10), eavesY);
      }
    }
    W.CurrentFaceVertices = static_cast<int16_t>(edgeCount);
  }
  W.RoofLinesCount = static_cast<int16_t>(e);
}

}  // namespace frame
