// The site shape solver: whether the figures given so far determine the polygon, and the
// polygon recomputed from its side lengths and interior angles, vertex 1 and the drawn
// direction of side 1 kept, centred on the canvas.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/vb/vb_numeric.h"
#include "plan/shell/program.h"
#include "plan/site/site_command.h"
#include "plan/site/site_mode.h"
#include "plan/site/site_tables.h"

namespace plan {

namespace {

// Turns side lengths, given angles and division lines into vertex coordinates.
// CountDeterminedVertices tells at how many vertices the angle follows from these figures, judging
// by the lines alone and computing no angle. ComputeSiteShape joins the sides to the division
// lines, so that AngleAtVertex can find triangles made of both, then walks round the polygon from
// vertex 1. It works on the shared site tables and puts them back when an angle cannot be had; it
// does not check first that the figures suffice.
constexpr double kCollinear = 5;
constexpr int16_t kCentreX = 5360;
constexpr int16_t kCentreY = 3510;

// The far end of division line `line` seen from vertex v.
int FarEnd(SiteTables& S, int line, int v) {
  const int a = S.DivisionLines(1, line), b = S.DivisionLines(2, line);
  return a == v ? b : a;
}

// The sum of the angles at p of every triangle p, u, w that the lines at p and at u close.
// False when one of them has no angle.
bool AngleAtVertex(SiteTables& S, int p, float& angle) {
  angle = 0;
  const int count = S.DivisionLines(4, p);
  for (int ia = 1; ia <= count; ++ia) {
    const int lineA = S.VertexLines(p, ia);
    const int u = FarEnd(S, lineA, p);
    for (int ib = ia; ib <= count; ++ib) {
      const int lineB = S.VertexLines(p, ib);
      const int w = FarEnd(S, lineB, p);
      for (int ic = 1; ic <= S.DivisionLines(4, u); ++ic) {
        const int lineC = S.VertexLines(u, ic);
        if (FarEnd(S, lineC, u) != w) continue;
        const double a = S.SiteLengths(2, lineB), b = S.SiteLengths(2, lineA);
        const double c = S.SiteLengths(2, lineC);
        double at = 0;
        // Rounded lengths of a straight corner can break the triangle rule slightly: 1000, 1000
        // and 2003 would give a cosine below -1 and a refusal, but the difference of 3 counts as
        // straight.
        if (std::abs(c - a - b) < kCollinear) {
          at = kSitePi;
        } else if (!AngleFromSides(a, b, c, at)) {
          return false;
        }
        angle = static_cast<float>(angle + at);
      }
    }
  }
  return true;
}

// The tables the solver changes, kept so that a refused figure leaves them as they were.
struct SolverCopy {
  // The boundary vertices need no copy, as they are written only after all angles and coordinates
  // are worked out.
  common::VbArray<int16_t> divisionLines, vertexLines;
  common::VbArray<float> lengths;
  int16_t lineCount = 0;
};

}  // namespace

// v is passed by value, so a caller may hand in the same variable as next to step round the
// polygon.
void VertexNeighbours(SiteTables& S, int v, int& previous, int& next) {
  const int n = S.BoundaryVertexCount();
  previous = v == 1 ? n : v - 1;
  next = v == n ? 1 : v + 1;
}

bool AngleFromSides(double a, double b, double c, double& angle) {
  // The cosine rule for the angle between a and b, opposite c: 3, 4, 5 give x = 0 and a right
  // angle. Neither a nor b may be 0. The cases 1 and -1 are split off because the arctangent form
  // would divide by 0.
  const double x = (a * a + b * b - c * c) / (2 * a * b);
  if (std::abs(x) > 1) return false;
  if (x == 1) {
    angle = 0;
  } else if (x == -1) {
    angle = kSitePi;
  } else {
    angle = -std::atan(x / std::sqrt(1 - x * x)) + kSitePi / 2;
  }
  return true;
}

double DirectionAngle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // The result runs from -pi/2 to 3pi/2 and grows clockwise on the canvas, where y points down.
  // Straight up gives 3pi/2, and so do two equal points.
  const double dx = double(x2) - x1, dy = double(y2) - y1;
  if (dx != 0) return std::atan(dy / dx) + (dx < 0 ? kSitePi : 0);
  return dy > 0 ? kSitePi / 2 : 3 * kSitePi / 2;
}

int CountDeterminedVertices(SiteTables& S) {
  const int n = S.BoundaryVertexCount();
  int count = 0;
  for (int p = 1; p <= n; ++p) {
    if (S.DivisionLines(7, p) == 1 || S.DivisionLines(6, p) >= 1) {
      ++count;
      continue;
    }
    // Rows 8 to 10 are scratch space, written anew for each vertex that gets here: joined to p,
    // covered, and place in the walk.
    for (int v = 1; v <= n; ++v) S.DivisionLines(8, v) = 0;
    int j = 0;
    for (int m = 1; m <= S.DivisionLineCount(); ++m) {
      const int a = S.DivisionLines(1, m), b = S.DivisionLines(2, m);
      if (a != p && b != p) continue;
      S.DivisionLines(8, a == p ? b : a) = 1;
      ++j;
    }
    int previous = 0, next = 0;
    VertexNeighbours(S, p, previous, next);
    S.DivisionLines(8, p) = 1;
    S.DivisionLines(8, previous) = 1;
    S.DivisionLines(8, next) = 1;
    // A vertex has n - 3 possible diagonals, 2 in a pentagon; with all of them drawn its angle
    // splits into triangles. This count expects lines without the sides, so it must come before
    // ComputeSiteShape joins them.
    if (j >= n - 3) {
      ++count;
      continue;
    }
    for (int v = 1; v <= n; ++v) S.DivisionLines(9, v) = 0;
    S.DivisionLines(9, p) = 1;
    S.DivisionLines(9, previous) = 1;
    S.DivisionLines(9, next) = 1;
    int dummy = 0, afterNext = 0, beforePrevious = 0;
    VertexNeighbours(S, next, dummy, afterNext);
    VertexNeighbours(S, previous, beforePrevious, dummy);
    if (S.DivisionLines(8, afterNext) == 1) S.DivisionLines(9, afterNext) = 1;
    if (S.DivisionLines(8, beforePrevious) == 1) S.DivisionLines(9, beforePrevious) = 1;
    // Numbers along the walk from the vertex after p; p itself has none.
    for (int k = 1, v = next; v != p; ++k) {
      S.DivisionLines(10, v) = static_cast<int16_t>(k);
      VertexNeighbours(S, v, dummy, v);
    }
    S.DivisionLines(10, p) = 0;
    for (int u = next; u != p; VertexNeighbours(S, u, dummy, u)) {
      if (S.DivisionLines(8, u) != 1) continue;
      S.DivisionLines(9, u) = 1;
      for (int m = 1; m <= S.DivisionLineCount(); ++m) {
        const int a = S.DivisionLines(1, m), b = S.DivisionLines(2, m);
        if (a != u && b != u) continue;
        const int w = a == u ? b : a;
        if (w == p || w == u || S.DivisionLines(8, w) != 1) continue;
        const int lo = std::min(S.DivisionLines(10, u), S.DivisionLines(10, w));
        const int hi = std::max(S.DivisionLines(10, u), S.DivisionLines(10, w));
        for (int q = 1; q <= n; ++q) {
          if (q != p && S.DivisionLines(10, q) >= lo && S.DivisionLines(10, q) <= hi)
            S.DivisionLines(9, q) = 1;
        }
      }
    }
    bool all = true;
    for (int v = 1; v <= n; ++v) all = all && S.DivisionLines(9, v) == 1;
    if (all) ++count;
  }
  return count;
}

bool ComputeSiteShape(PlanProgram& P, SiteCall& c) {
  SiteTables& S = P.Site;
  const int n = S.BoundaryVertexCount();
  const double d1 = DirectionAngle(S.BoundaryVertices(1, 1), S.BoundaryVertices(2, 1),
                                   S.BoundaryVertices(1, 2), S.BoundaryVertices(2, 2));
  const SolverCopy kept{S.DivisionLines, S.VertexLines, S.SiteLengths, S.DivisionLineCount()};
  auto restore = [&] {
    S.DivisionLines = kept.divisionLines;
    S.VertexLines = kept.vertexLines;
    S.SiteLengths = kept.lengths;
    S.DivisionLineCount() = kept.lineCount;
  };
  try {
    // The sides join the division lines, once at each end.
    for (int p = 1; p <= n; ++p) {
      int previous = 0, next = 0;
      VertexNeighbours(S, p, previous, next);
      // Two rows per vertex, so the tables need room for 2n more: 8 for a four-sided site.
      const int m = S.DivisionLineCount() + 1;
      S.DivisionLines(1, m) = static_cast<int16_t>(p);
      S.DivisionLines(2, m) = static_cast<int16_t>(previous);
      S.DivisionLines(1, m + 1) = static_cast<int16_t>(p);
      S.DivisionLines(2, m + 1) = static_cast<int16_t>(next);
      S.SiteLengths(2, m) = S.SiteLengths(1, p == 1 ? n : p - 1);
      S.SiteLengths(2, m + 1) = S.SiteLengths(1, p);
      const int listed = S.DivisionLines(4, p);
      S.VertexLines(p, listed + 1) = static_cast<int16_t>(m);
      S.VertexLines(p, listed + 2) = static_cast<int16_t>(m + 1);
      S.DivisionLines(4, p) = static_cast<int16_t>(listed + 2);
      S.DivisionLineCount() = static_cast<int16_t>(m + 1);
    }
    // Every angle before anything moves: a figure without one changes nothing.
    std::vector<float> angles(static_cast<size_t>(n) + 1);
    for (int p = 1; p <= n; ++p) {
      if (S.DivisionLines(6, p) == 1 || S.DivisionLines(7, p) == 1) {
        angles[static_cast<size_t>(p)] = S.SiteLengths(4, p);
      } else if (!AngleAtVertex(S, p, angles[static_cast<size_t>(p)])) {
        restore();
        return false;
      }
    }
    // The walk: each direction turns by the exterior angle; each vertex rounded in its turn.
    std::vector<float> directions(static_cast<size_t>(n) + 1);
    std::vector<int16_t> xs(static_cast<size_t>(n) + 1), ys(static_cast<size_t>(n) + 1);
    directions[1] = static_cast<float>(d1);
    xs[1] = S.BoundaryVertices(1, 1);
    ys[1] = S.BoundaryVertices(2, 1);
    for (int p = 2; p <= n; ++p) {
      const size_t i = static_cast<size_t>(p);
      // Right angles from direction 0 give 0, pi/2, pi, so the walk runs clockwise on the canvas.
      // Side n is not walked; its length counts only through the triangles.
      directions[i] = static_cast<float>(directions[i - 1] + (kSitePi - angles[i]));
      const double length = S.SiteLengths(1, p - 1);
      xs[i] = common::CInt(xs[i - 1] + length * std::cos(directions[i - 1]));
      ys[i] = common::CInt(ys[i - 1] + length * std::sin(directions[i - 1]));
    }
    // Centred on the canvas point (536, 351).
    const auto [minX, maxX] = std::minmax_element(xs.begin() + 1, xs.end());
    const auto [minY, maxY] = std::minmax_element(ys.begin() + 1, ys.end());
    const int16_t cx = common::CInt((double(*minX) + *maxX) / 2);
    const int16_t cy = common::CInt((double(*minY) + *maxY) / 2);
    for (int p = 1; p <= n; ++p) {
      const size_t i = static_cast<size_t>(p);
      // Vertex 1 shifts as well: with x from 1000 to 4000 the middle is 2500, and 1000 becomes
      // 3860.
      xs[i] = common::ToInt16(int64_t{xs[i]} + kCentreX - cx);
      ys[i] = common::ToInt16(int64_t{ys[i]} + kCentreY - cy);
    }
    for (int p = 1; p <= n; ++p) {
      const size_t i = static_cast<size_t>(p);
      // From here row 4 holds the directions of the sides in place of the given angles, which were
      // read above.
      S.SiteLengths(4, p) = directions[i];
      S.BoundaryVertices(1, p) = xs[i];
      S.BoundaryVertices(2, p) = ys[i];
    }
    S.BoundaryVertices(1, n + 1) = xs[1];
    S.BoundaryVertices(2, n + 1) = ys[1];
  } catch (...) {
    restore();
    throw;
  }
  ComputeSiteArea(P, c);
  UpdateShownArea(P);
  // Set before the redraw, which picks black for the sides by this flag; it also opens turning and
  // moving. The joined side rows stay in the tables.
  S.SiteShapeFixed() = 1;
  SiteRedraw(P);
  return true;
}

}  // namespace plan
