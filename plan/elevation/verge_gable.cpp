// The verge: a board of two layers hanging under the sloping verge line, and the gable wall
// under the verge, shifted by the overhang into its roof face and lengthened or moved at each
// end by the eaves line or hip that meets it there.
#include <cmath>
#include <cstdlib>

#include "common/files/plan_tables.h"
#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_setup.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr double kPi = 3.14159;
constexpr double kHalfPi = 1.570795;
constexpr double kThreeHalvesPi = 4.712385;
constexpr double kTwoPi = 6.28318;
constexpr int kTouchTolerance = 30;

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

double DirectionAngle(double ux, double uy) {
  if (ux == 0) return uy > 0 ? kHalfPi : kThreeHalvesPi;
  double t = std::atan(uy / ux);
  if (ux < 0) t += kPi;
  if (ux > 0 && uy < 0) t += kTwoPi;
  return t;
}

void ElevationSetup::AddVergeDetails(int line) {
  C = 1;
  const Point3 a0 = A, b0 = B;
  const double l3 = L3;
  const double sx = 20 / l3 * dx, sy = 20 / l3 * dy, sz = std::fabs(dz / l3 * 20);
  // The board's lower edge under the ends: perpendicular at the lower end, plumb at the other.
  Point3 a1, b1;
  auto layer = [&](double t) {
    const SlopeShift s = SlopeOffset(t, dx, dy, dz);
    const Point3 perpendicular{static_cast<float>(s.ox), static_cast<float>(s.oy),
                               static_cast<float>(s.oz)};
    const Point3 plumb{0, 0, static_cast<float>(s.plumb)};
    const bool lowerB = B.z > A.z;
    const Point3 offA = lowerB ? plumb : perpendicular;
    const Point3 offB = lowerB ? perpendicular : plumb;
    a1 = {A.x - offA.x, A.y - offA.y, A.z + offA.z};
    b1 = {B.x - offB.x, B.y - offB.y, B.z + offB.z};
    for (auto [from, to] : {std::pair{a1, b1}, std::pair{a1, A}, std::pair{B, b1}}) {
      S1 = from;
      S2 = to;
      AppendSegment();
    }
  };
  layer(20);
  A = a1;
  B = b1;
  if (B.z > A.z) {
    B = {static_cast<float>(B.x - sx), static_cast<float>(B.y - sy), static_cast<float>(B.z - sz)};
  } else {
    A = {static_cast<float>(A.x + sx), static_cast<float>(A.y + sy), static_cast<float>(A.z - sz)};
  }
  layer(40);
  V = {a0, b0, b1, a1};
  AppendPolygon();
  AddGablePolygon(line, a0, b0);
}

bool ElevationSetup::FindTouchingLine(int16_t x, int16_t y, int16_t z, int p, int line,
                                      int& kind, Point3& far, int* index) const {
  auto near = [&](int j, int f, int16_t v) {
    return std::abs(common::ToInt16(v - P.RoofLines(1, f, j))) < kTouchTolerance;
  };
  auto end = [&](int j, int f) {
    return Point3{static_cast<float>(P.RoofLines(1, f, j)),
                  static_cast<float>(P.RoofLines(1, f + 1, j)),
                  static_cast<float>(P.RoofLines(1, f + 2, j))};
  };
  for (int j = 1; j <= P.RoofCounts(1, 1, 1) - 1; ++j) {
    if (j == line || KindOfRoofLine.at(j) == 0 || FaceOfRoofLine.at(j) != p) continue;
    if (near(j, 4, x) && near(j, 5, y) && near(j, 6, z)) {
      far = end(j, 1);
    } else if (near(j, 1, x) && near(j, 2, y) && near(j, 3, z)) {
      far = end(j, 4);
    } else {
      continue;
    }
    kind = common::Mod(KindOfRoofLine.at(j), 100);
    if (index) *index = j;
    return true;
  }
  return false;
}

void ElevationSetup::OffsetIntoFace(float& p1x, float& p1y, float& p2x, float& p2y, double o,
                                    int p) const {
  const int n = W.PolygonCount(2, p);
  if (n < 3) return;
  const double ox = W.Polygons(1, p, 1), oy = W.Polygons(2, p, 1);
  int k1 = 0, k2 = 0;
  double sum = 0;
  for (int v = 1; v <= n; ++v) {
    const float xv = W.Polygons(1, p, v), yv = W.Polygons(2, p, v);
    if (k1 == 0 && xv == p1x && yv == p1y) k1 = v;
    if (k2 == 0 && xv == p2x && yv == p2y) k2 = v;
    // With y turned upwards about vertex 1; the vertex after the last is the origin.
    const double x0 = xv - ox, y0 = -(yv - oy);
    const double x1 = v < n ? W.Polygons(1, p, v + 1) - ox : 0;
    const double y1 = v < n ? -(W.Polygons(2, p, v + 1) - oy) : 0;
    sum += (x0 + x1) * (y1 - y0);
  }
  if (k1 == 0 || k2 == 0) return;
  const int d = k2 - k1;
  bool exchanged;
  if (d == 1 || d == -(n - 1)) {
    exchanged = false;
  } else if (d == -1 || d == n - 1) {
    exchanged = true;
    std::swap(p1x, p2x);
    std::swap(p1y, p2y);
  } else {
    return;
  }
  const double theta = DirectionAngle(static_cast<double>(p2x) - p1x,
                                      static_cast<double>(p2y) - p1y) -
                       Sign(sum) * kHalfPi;
  const float mx = static_cast<float>(o * std::cos(theta));
  const float my = static_cast<float>(o * std::sin(theta));
  p1x += mx;
  p1y += my;
  p2x += mx;
  p2y += my;
  if (exchanged) {
    std::swap(p1x, p2x);
    std::swap(p1y, p2y);
  }
}

void ElevationSetup::AddGablePolygon(int line, Point3 a0, Point3 b0) {
  const double o = common::IntDiv(P.RoofLines(1, 8, line), 10) * (96.0 / P.ModuleMm) * 10;
  A = a0;
  B = b0;
  const double lp = std::sqrt(dx * dx + dy * dy);
  const double sx = o / lp * dx, sy = o / lp * dy;
  const double r = std::fabs(dx) > std::fabs(dy) ? dx : dy;
  const double e = std::fabs(dz / r * o);
  const int p = FaceOfRoofLine.at(line);
  float p1x = a0.x, p1y = a0.y, p2x = b0.x, p2y = b0.y;
  OffsetIntoFace(p1x, p1y, p2x, p2y, o, p);
  Point3 e1{p1x, p1y, a0.z}, e2{p2x, p2y, b0.z};
  auto moved = [](const Point3& q, double mx, double my, double mz) {
    return Point3{static_cast<float>(q.x + mx), static_cast<float>(q.y + my),
                  static_cast<float>(q.z + mz)};
  };

  bool hip = false;
  Point3 q{}, far{};
  int kind = 0, touching = 0;
  const bool firstHigher = a0.z < b0.z;
  // At its higher end under a roof face's free top edge (a shed's high side) over a wall, the
  // gable stands on the wall under the edge's stretch nearest the end, as far back from the edge
  // and lower by the rise over it: the share k of the overhang o it lies in from the edge. Where
  // no wall stands under the edge the end stays on it.
  const auto underTopEdge = [&](int j, const Point3& end, double& k) {
    for (const TopEdge& edge : TopEdges)
      if (edge.line == j && edge.overWall && o > 0) {
        k = edge.WallDistanceAt(end.x, end.y) / o;
        return true;
      }
    return false;
  };
  double k = 0;
  if (FindTouchingLine(common::CInt(a0.x), common::CInt(a0.y), common::CInt(a0.z), p, line, kind,
                       far, &touching)) {
    if (kind == common::kHip && firstHigher) {
      e1 = moved(e1, -sx, -sy, -e);
      q = far;
      hip = true;
    } else if (kind == common::kEavesFascia && firstHigher) {
      e1 = moved(e1, -sx, -sy, -e);
    } else if (kind == common::kEavesFascia) {
      e1 = moved(e1, sx, sy, -e);
    } else if (firstHigher && underTopEdge(touching, a0, k)) {
      e1 = moved(e1, k * sx, k * sy, k * e);
    }
  }
  Point3 pFar = q;
  if (FindTouchingLine(common::CInt(b0.x), common::CInt(b0.y), common::CInt(b0.z), p, line, kind,
                       far, &touching)) {
    pFar = far;
    if (kind == common::kHip && a0.z > b0.z) {
      e2 = moved(e2, sx, sy, -e);
    } else if (kind == common::kEavesFascia && b0.z < a0.z) {
      e2 = moved(e2, sx, sy, -e);
    } else if (kind == common::kEavesFascia) {
      e2 = moved(e2, -sx, -sy, -e);
    } else if (b0.z < a0.z && underTopEdge(touching, b0, k)) {
      e2 = moved(e2, -k * sx, -k * sy, k * e);
    }
  }
  const Point3 t = e1.z > e2.z ? Point3{e2.x, e2.y, e1.z} : Point3{e1.x, e1.y, e2.z};
  if (!hip) {
    V = {e1, e2, t, Point3{}};
    AppendPolygon(3);
    return;
  }
  // The foot of the hip's far end on the line through P along the verge.
  double gx, gy;
  if (a0.y == b0.y) {
    gx = q.x;
    gy = e1.y;
  } else if (a0.x == b0.x) {
    gx = e1.x;
    gy = q.y;
  } else {
    gx = (dy * dy * pFar.x + dx * dx * q.x + (static_cast<double>(q.y) - pFar.y) * dx * dy) /
         (dx * dx + dy * dy);
    gy = dy / dx * (gx - pFar.x) + pFar.y;
  }
  const float fx = static_cast<float>(gx), fy = static_cast<float>(gy);
  V = {e1, e2, Point3{fx, fy, t.z}, Point3{fx, fy, e1.z}};
  AppendPolygon();
}

}  // namespace plan
