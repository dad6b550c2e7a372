// The site's dimensions beyond its sides: division lines between two vertices, and interior
// angles given as a distance from the vertex and the chord across. Each ends in the shape
// solver once every vertex is determined.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"
#include "plan/site/site_command.h"
#include "plan/site/site_tables.h"

namespace plan {

namespace {

constexpr int16_t kDivisionTolerance = 50;
constexpr double kLongestMm = 40000;

void Refuse(PlanProgram& P, const QString& message, const QString& title) {
  P.ui.Beep();
  P.ui.MsgBox(message, platform::MsgButtons::OK, platform::MsgIcon::None, 1, title);
}

void RefuseWithoutBoundary(PlanProgram& P) {
  Refuse(P, QStringLiteral("※先に境界線を設定して下さい｡"), QStringLiteral("敷地図"));
}

// Whether one more division line, ending at a and b, fits its tables with the 2n side entries
// the solver adds kept free.
bool LineFits(SiteTables& S, int a, int b) {
  // Both tests add the new line themselves, so DivisionLineCount must not include it yet. With 5
  // vertices, 10 rows stay reserved for the solver, and each end vertex keeps 2 list entries free.
  const int n = S.BoundaryVertexCount();
  if (S.DivisionLineCount() + 1 + 2 * n > kDivisionLineSlots) return false;
  for (int v : {a, b})
    if (S.DivisionLines(4, v) + 1 + 2 > kDivisionLineSlots) return false;
  return true;
}

// DivisionLines(4, v) counts the lines listed at vertex v, and VertexLines(v, k) holds the number
// of the k-th. There is no bounds test here, so LineFits has to pass first.
void ListLineAt(SiteTables& S, int v, int m) {
  const int k = S.DivisionLines(4, v) + 1;
  S.DivisionLines(4, v) = static_cast<int16_t>(k);
  S.VertexLines(v, k) = static_cast<int16_t>(m);
}

// The solver once every vertex is determined; figures that still cannot close are told.
void SolveWhenDetermined(PlanProgram& P, SiteCall& c) {
  SiteTables& S = P.Site;
  if (CountDeterminedVertices(S) < S.BoundaryVertexCount()) return;
  if (!ComputeSiteShape(P, c)) RefuseUnclosableFigure(P);
}

// The side that joins two neighbouring vertices (the pair n, 1 is side n).
int SideBetweenVertices(SiteTables& S, int p, int q) {
  // With 5 vertices, 3 and 4 give side 3 in either order; 5 and 1 differ by n - 1 = 4 and give
  // side 5. Vertices that are not neighbours give 0, which is no side.
  const int r = q - p;
  if (r == 1) return p;
  if (r == -1) return q;
  if (std::abs(r) == std::abs(S.BoundaryVertexCount() - 1)) return S.BoundaryVertexCount();
  return 0;
}

// The chord at the k-th picked vertex v: the angle at v, and the division line from next to
// prev with its length.
void VertexAngleEntry(PlanProgram& P, int v, int k) {
  SiteTables& S = P.Site;
  int previous = 0, next = 0;
  VertexNeighbours(S, v, previous, next);
  double theta = 0;
  for (;;) {
    const double typed = AskSiteValue(P, QStringLiteral("辺の寸法入力"), QStringLiteral("長さ"),
                                      QStringLiteral("mm"), QStringLiteral("◎辺の長さを入力して下さい｡ "));
    S.SiteLengths(3, k) = static_cast<float>(typed);
    if (typed <= 0 || typed > kLongestMm) continue;
    S.SiteLengths(3, k) = static_cast<float>(S.SiteLengths(3, k) / static_cast<double>(P.ModuleMm) * 960);
    // A chord longer than twice the distance makes no triangle.
    if (AngleFromSides(S.VertexDistance, S.VertexDistance, S.SiteLengths(3, k), theta)) break;
    RefuseUnclosableFigure(P);
  }
  S.SiteLengths(4, v) = static_cast<float>(theta);
  const int m = ++S.DivisionLineCount();
  S.DivisionLines(1, m) = static_cast<int16_t>(next);
  S.DivisionLines(2, m) = static_cast<int16_t>(previous);
  S.DivisionLines(5, next) = 1;
  S.DivisionLines(5, previous) = 1;
  ListLineAt(S, next, m);
  ListLineAt(S, previous, m);
  const double a = S.SiteLengths(1, SideBetweenVertices(S, v, previous));
  const double b = S.SiteLengths(1, SideBetweenVertices(S, v, next));
  // The law of cosines turns the angle into the length of the line across v: sides of 3 and 4 at a
  // right angle give a line of 5.
  S.SiteLengths(2, m) = static_cast<float>(std::sqrt(a * a + b * b - 2 * a * b * std::cos(theta)));
  S.DivisionLines(7, v) = 1;
}

}  // namespace

void DivisionLineSection(PlanProgram& P, SiteCall& c) {
  SiteTables& S = P.Site;
  if (S.SiteShapeFixed() == 1) return;
  S.DivisionStartFound() = 0;
  S.DivisionEndFound() = 0;
  // The value stays in the tables, so vertex picks made after this tool use it too until it is set
  // again.
  S.VertexPickTolerance() = kDivisionTolerance;
  const int n = S.BoundaryVertexCount();
  if (S.DivisionLineCount() + 1 + 2 * n > kDivisionLineSlots) {
    P.ui.Beep();
    return;
  }
  // The row is taken provisionally because the vertices found below are written into it. A refusal
  // from here on has to take the count back, or a line without valid ends would remain.
  const int m = ++S.DivisionLineCount();
  auto badEnds = [&] {
    Refuse(P, QStringLiteral("※始点と終点を正確に入れて下さい｡"), QString());
    S.DivisionLineCount() = static_cast<int16_t>(std::max(0, S.DivisionLineCount() - 1));
  };
  if (!(std::abs(int32_t{c.X2} - c.X1) > 50 || std::abs(int32_t{c.Y2} - c.Y1) > 50)) return badEnds();
  const int tol = S.VertexPickTolerance();
  for (int v = 1; v <= n; ++v) {
    const int32_t x = S.BoundaryVertices(1, v), y = S.BoundaryVertices(2, v);
    // The start is tested first, so a vertex within reach of both points becomes the start, and
    // one vertex cannot be both ends. Until both are found, a later vertex in reach replaces an
    // earlier one.
    if (std::abs(x - c.X1) <= tol && std::abs(y - c.Y1) <= tol) {
      S.DivisionLines(1, m) = static_cast<int16_t>(v);
      S.DivisionStartFound() = 1;
      if (S.DivisionEndFound() == 1) break;
    } else if (std::abs(x - c.X2) <= tol && std::abs(y - c.Y2) <= tol) {
      S.DivisionLines(2, m) = static_cast<int16_t>(v);
      S.DivisionEndFound() = 1;
      if (S.DivisionStartFound() == 1) break;
    }
  }
  if (S.DivisionStartFound() != 1 || S.DivisionEndFound() != 1) return badEnds();
  const int s = S.DivisionLines(1, m), e = S.DivisionLines(2, m);
  int sPrevious = 0, sNext = 0, ePrevious = 0, eNext = 0;
  VertexNeighbours(S, s, sPrevious, sNext);
  // Neighbours are already joined by a side. In a triangle every pair is, so it takes no division
  // line.
  if (e == sPrevious || e == sNext) {
    S.DivisionEndFound() = 0;
    Refuse(P, QStringLiteral("※この位置には入力できません｡"), QString());
    S.DivisionLineCount() = static_cast<int16_t>(std::max(0, S.DivisionLineCount() - 1));
    return;
  }
  // LineFits counts the new line itself, so the count goes back to m - 1 for the test, which also
  // leaves it right when the line is refused.
  S.DivisionLineCount() = static_cast<int16_t>(m - 1);
  if (!LineFits(S, s, e)) {
    P.ui.Beep();
    return;
  }
  S.DivisionLineCount() = static_cast<int16_t>(m);
  ListLineAt(S, s, m);
  ListLineAt(S, e, m);
  S.DivisionLines(5, s) = 1;
  S.DivisionLines(5, e) = 1;
  // The common neighbours: each gets its angle from its two sides and the line.
  VertexNeighbours(S, e, ePrevious, eNext);
  // With 4 vertices, a line from 1 to 3 has 2 and 4 in common, so two triangles are checked; with
  // 5 vertices only 2. With 6, a line from 1 to 4 has none, and any length in range is accepted.
  std::vector<int> common;
  for (int a : {sPrevious, sNext})
    for (int b : {ePrevious, eNext})
      if (a == b) common.push_back(a);
  // The angles wait here until one length closes every triangle, so a refused length leaves no
  // angle in the tables.
  std::vector<double> angles(common.size());
  for (;;) {
    const double typed = AskSiteValue(P, QStringLiteral("対角入力"), QStringLiteral("長さ"),
                                      QStringLiteral("mm"), QStringLiteral("◎分割線の長さを入力して下さい｡ "));
    S.SiteLengths(2, m) = static_cast<float>(typed);
    if (typed <= 0 || typed > kLongestMm) {
      P.ui.Beep();
      continue;
    }
    // Table units are 960 to a module: with a module of 910 mm, a typed 9100 becomes 9600.
    const double d = static_cast<float>(S.SiteLengths(2, m) / static_cast<double>(P.ModuleMm) * 960);
    bool closes = true;
    for (size_t i = 0; i < common.size(); ++i) {
      const int v = common[i];
      const double a = S.SiteLengths(1, v == 1 ? n : v - 1), b = S.SiteLengths(1, v);
      closes = closes && AngleFromSides(a, b, d, angles[i]);
    }
    if (closes) {
      S.SiteLengths(2, m) = static_cast<float>(d);
      break;
    }
    RefuseUnclosableFigure(P);
  }
  for (size_t i = 0; i < common.size(); ++i) {
    S.SiteLengths(4, common[i]) = static_cast<float>(angles[i]);
    // Marks the angle as known, so VertexAngleSection asks for no chord at this vertex.
    S.DivisionLines(6, common[i]) = 1;
  }
  SolveWhenDetermined(P, c);
}

void VertexAngleSection(PlanProgram& P, SiteCall& c) {
  SiteTables& S = P.Site;
  if (S.SiteShapeFixed() == 1) return;
  if (S.BoundaryClosed() == 0) return RefuseWithoutBoundary(P);
  // The distance is asked once and kept for later picks. The clicked point is already in c, so the
  // pick goes on after the question.
  if (S.VertexDistanceEntered() != 1) {
    double typed = 0;
    for (;;) {
      typed = AskSiteValue(P, QStringLiteral("頂角入力"), QStringLiteral("距離"), QStringLiteral("mm"),
                           QStringLiteral("◎頂点からの距離さを入力して下さい｡"));
      if (typed > 0 && typed <= kLongestMm) break;
      P.ui.Beep();
    }
    S.VertexDistanceEntered() = 1;
    S.VertexDistance = typed / P.ModuleMm * 960;
  }
  S.DivisionStartFound() = 0;
  const int n = S.BoundaryVertexCount();
  const int tol = S.VertexPickTolerance();
  int v = 0;
  for (int u = 1; u <= n; ++u) {
    if (std::abs(int32_t{S.BoundaryVertices(1, u)} - c.X1) <= tol &&
        std::abs(int32_t{S.BoundaryVertices(2, u)} - c.Y1) <= tol) {
      v = u;
      break;
    }
  }
  if (v == 0) {
    Refuse(P, QStringLiteral("※頂点を正確に入れて下さい｡"), QStringLiteral("頂角入力"));
    return;
  }
  for (int k = 1; k <= S.PickedVertexCount(); ++k) {
    if (S.DivisionLines(3, k) != v) continue;
    Refuse(P, QStringLiteral("※この位置には指示する必要がありません｡"), QString());
    return;
  }
  // A pick whose entries would pass the tables is refused (the solver's entries kept free).
  int previous = 0, next = 0;
  VertexNeighbours(S, v, previous, next);
  // A vertex whose angle came from a division line adds no line of its own, so only the pick list
  // needs room.
  if (S.PickedVertexCount() + 1 > kDivisionLineSlots ||
      (S.DivisionLines(6, v) == 0 && !LineFits(S, previous, next))) {
    P.ui.Beep();
    return;
  }
  // Raised after the last refusal, so no path has to undo it; k is also the column of the typed
  // chord in SiteLengths(3, k).
  const int k = ++S.PickedVertexCount();
  S.DivisionLines(3, k) = static_cast<int16_t>(v);
  S.DivisionStartFound() = 1;
  if (S.DivisionLines(6, v) == 0) VertexAngleEntry(P, v, k);
  SolveWhenDetermined(P, c);
}

}  // namespace plan
