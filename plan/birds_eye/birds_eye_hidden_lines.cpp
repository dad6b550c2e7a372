// The bird's-eye view's hidden-line pass: every picture row clipped against every face in
// table order. A face hides only what lies behind its plane; that part is cut at the face's
// outline and each interval kept or dropped by its midpoint. Pieces beyond the first go to the
// end of the table and meet every face later in the same pass. Its tolerances and orders are
// its own: nothing here is shared with the exterior perspective's pass.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <vector>

#include "common/canvas/box_bins.h"
#include "common/canvas/outline_hull.h"
#include "common/vb/tool_state.h"
#include "common/vb/vb_numeric.h"
#include "plan/birds_eye/birds_eye_view.h"
#include "plan/shell/program.h"

namespace plan {
namespace birds_eye {

using common::CInt;

namespace {

constexpr float kTol = 10;
constexpr int kCrossings = 25;
constexpr int kPieces = 10;
constexpr int kOutline = 10;
constexpr auto kRepaintInterval = std::chrono::milliseconds(20);

// Rounding of the cut pieces may move an end a unit; the query box allows for it.
constexpr int kBinMargin = 2;

bool Odd(int n) { return n % 2 != 0; }

}  // namespace

namespace {

// A face's outline, corners 1 .. n + 1 (the last repeats the first): the pass's copy, or read
// from the view's tables once a test.
struct Outline {
  static constexpr int kMostCorners = 16;
  const float* x = nullptr;
  const float* y = nullptr;
  int n = 0;
  float readX[kMostCorners + 1], readY[kMostCorners + 1];
};

void ReadOutline(const BirdsEyeViewWork& V, int f, Outline& o,
                 const FaceOutlineCopy* kept = nullptr) {
  const int n = V.PerspPolygonInfo(7, f);
  if (kept != nullptr && n != 0 && kept->Corners(f) == n) {
    o.n = n;
    o.x = kept->X(f);
    o.y = kept->Z(f);
    return;
  }
  o.n = std::min(n, Outline::kMostCorners - 1);
  for (int k = 1; k <= o.n + 1; ++k) {
    o.readX[k] = V.PerspPolygons(1, f, k);
    o.readY[k] = V.PerspPolygons(3, f, k);
  }
  o.x = o.readX;
  o.y = o.readY;
}

// Where a point lies against the outline: within 3 of a corner or of an edge it is on it.
enum class Placed { Outside, Inside, OnOutline };

Placed PointInOutline(const Outline& o, float mx, float my) {
  const int n = o.n;
  float list[kOutline];
  int count = 0;
  for (int k = 1; k <= n; ++k) {
    const float xk = o.x[k], yk = o.y[k];
    const float xk1 = o.x[k + 1], yk1 = o.y[k + 1];
    if (std::abs(xk - xk1) <= 3) continue;
    if (!(std::min(xk, xk1) <= mx && mx <= std::max(xk, xk1))) continue;
    if ((std::abs(xk - mx) <= 3.0f && std::abs(yk - my) <= 3) ||
        (std::abs(xk1 - mx) <= 3.0f && std::abs(yk1 - my) <= 3))
      return Placed::OnOutline;
    const float cy = (yk1 - yk) / (xk1 - xk) * (mx - xk) + yk;
    if (!(std::min(yk, yk1) <= cy && cy <= std::max(yk, yk1))) continue;
    bool shared = false;
    for (int c = 0; c < count; ++c)
      if (std::abs(list[c] - cy) <= 3) shared = true;
    if (!shared && count < kOutline) list[count++] = cy;
  }
  int greater = 0, smaller = 0;
  for (int c = 0; c < count; ++c) {
    if (std::abs(my - list[c]) <= 3.0f) return Placed::OnOutline;
    if (list[c] > my) ++greater;
    else if (list[c] < my) ++smaller;
  }
  return greater >= 1 && smaller >= 1 && Odd(greater) && Odd(smaller) ? Placed::Inside
                                                                      : Placed::Outside;
}

// The side of the outline a point on it lies on, without tolerance: the edges that a ray from
// the point towards smaller y crosses, each edge taken from its lesser x up to, not including,
// its greater, so that a ray through a corner meets one of the two edges there.
template <class T>
bool ExactlyInside(int n, const T* xs, const T* ys, T mx, T my) {
  bool inside = false;
  for (int k = 1; k <= n; ++k) {
    const T xk = xs[k], yk = ys[k], xk1 = xs[k + 1], yk1 = ys[k + 1];
    if ((xk <= mx) == (xk1 <= mx)) continue;
    if (yk + (yk1 - yk) * (mx - xk) / (xk1 - xk) < my) inside = !inside;
  }
  return inside;
}

// How far a point lies from the nearest edge of an outline of n corners (1 .. n + 1).
template <class T>
double FromOutline(int n, const T* xs, const T* ys, double px, double py) {
  double best = HUGE_VAL;
  for (int k = 1; k <= n; ++k) {
    const double ax = xs[k], ay = ys[k], dx = xs[k + 1] - ax, dy = ys[k + 1] - ay;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0);
    best = std::min(best, std::hypot(ax + t * dx - px, ay + t * dy - py));
  }
  return best;
}

// Within this (picture tenths) of a face's outline in whole tenths, a point may lie on either
// side of it as the model projects; beyond kClearOfOutline outside the outline so projected, a
// point the whole tenths put inside is seen beside the face.
constexpr double kNearOutline = 3;
constexpr double kClearOfOutline = 0.1;

// Whether a point hides behind face f: inside its outline; a point within the tolerance of
// the outline is inside only on the outline's inner side, so that a line beside a face's edge
// stays. Where the row's model line is known, a point taken inside that lies near the outline
// and clearly outside it as the model projects (the point moved onto the picture of the row's
// model line, against the face's corners before the whole tenths) stays too: the tenths carried
// it across. Near an edge along either axis of the picture alike.
bool Covered(const Outline& o, float mx, float my, int f, const ExactPicture* exact) {
  const Placed placed = PointInOutline(o, mx, my);
  if (placed == Placed::Outside) return false;
  if (placed == Placed::OnOutline && !ExactlyInside<float>(o.n, o.x, o.y, mx, my)) return false;
  if (exact == nullptr || !exact->lineKnown || exact->outlines == nullptr ||
      exact->outlines->Corners(f) != o.n)
    return true;
  if (placed == Placed::Inside && FromOutline<float>(o.n, o.x, o.y, mx, my) > kNearOutline)
    return true;
  const double dx = exact->bx - exact->ax, dy = exact->by - exact->ay;
  const double l2 = dx * dx + dy * dy;
  if (l2 == 0) return true;
  const double t = ((mx - exact->ax) * dx + (my - exact->ay) * dy) / l2;
  const double px = exact->ax + t * dx, py = exact->ay + t * dy;
  const double* xs = exact->outlines->X(f);
  const double* ys = exact->outlines->Z(f);
  return ExactlyInside<double>(o.n, xs, ys, px, py) ||
         FromOutline<double>(o.n, xs, ys, px, py) <= kClearOfOutline;
}

}  // namespace

int BirdsEyePointInFace(const PlanProgram& P, float mx, float my, int f) {
  Outline o;
  ReadOutline(P.BirdsEye, f, o);
  return PointInOutline(o, mx, my) == Placed::Outside ? 0 : 1;
}

void BirdsEyeFaceSetup(PlanProgram& P, int f) {
  BirdsEyeViewWork& V = P.BirdsEye;
  auto& G = V.PerspPolygons;
  const int n = V.PerspPolygonInfo(7, f);
  for (int c = 1; c <= 3; ++c) G(c, f, n + 1) = G(c, f, 1);
  const float x1 = G(1, f, 1), w1 = G(2, f, 1), y1 = G(3, f, 1);
  const float x2 = G(1, f, 2), w2 = G(2, f, 2), y2 = G(3, f, 2);
  const float x3 = G(1, f, 3), w3 = G(2, f, 3), y3 = G(3, f, 3);
  const float a = (w2 - w1) * y3 + (w1 - w3) * y2 + (w3 - w2) * y1;
  const float b = (x1 - x2) * y3 + (x3 - x1) * y2 + (x2 - x3) * y1;
  const float c = (x2 - x1) * w3 + (x1 - x3) * w2 + (x3 - x2) * w1;
  const float d = (x1 * w2 - x2 * w1) * y3 + (x3 * w1 - x1 * w3) * y2 + (x2 * w3 - x3 * w2) * y1;
  V.ScratchPoints(1, f) = a;
  V.ScratchPoints(2, f) = b;
  V.ScratchPoints(3, f) = c;
  V.ScratchPoints(4, f) = d;
  if (std::abs(d) < 1.0f) V.PerspPolygonInfo(7, f) = 0;
  for (int k = 0; k < 3; ++k) {
    int16_t lo = G(k + 1, f, 1), hi = lo;
    for (int j = 2; j <= n; ++j) {
      lo = std::min(lo, G(k + 1, f, j));
      hi = std::max(hi, G(k + 1, f, j));
    }
    V.PerspPolygonInfo(2 * k + 1, f) = lo;
    V.PerspPolygonInfo(2 * k + 2, f) = hi;
  }
}

int BirdsEyeFaceTest(PlanProgram& P, int i, int f, FacePieces& out,
                     const FaceOutlineCopy* outlines, const ExactPicture* exact) {
  BirdsEyeViewWork& V = P.BirdsEye;
  out.count = 0;
  // The row, which a plane split and the last piece below rewrite in place.
  int16_t* const row = V.PerspSegments.Record(1, 6, i);
  float x1 = row[0], w1 = row[1], y1 = row[2], x2 = row[3], w2 = row[4], y2 = row[5];
  // 1. A point segment is removed.
  if (std::abs(x1 - x2) <= kTol && std::abs(w1 - w2) <= kTol && std::abs(y1 - y2) <= kTol)
    return 0;
  // 2, 3. No front part yet; a face seen edge-on covers nothing.
  bool frontPending = false;
  float front[6] = {};
  const float* const plane = V.ScratchPoints.Record(1, 4, f);
  const float a = plane[0], b = plane[1], c = plane[2], d = plane[3];
  if (std::abs(b) <= 10.0f) return 1;
  // 4. Nearer than the face's nearest point. Fields 1 - 6: least and greatest x, depth, y.
  const int16_t* const info = V.PerspPolygonInfo.Record(1, 6, f);
  const float m = info[2];
  if (std::abs(w1 - m) <= kTol && std::abs(w2 - m) <= kTol) return 2;
  if (w1 < m && w2 < m) return 2;
  // 5. Outside the face's box.
  const float xmin = std::min(x1, x2), xmax = std::max(x1, x2);
  const float ymin = std::min(y1, y2), ymax = std::max(y1, y2);
  if ((info[0] < xmin && info[1] < xmin) || (info[0] > xmax && info[1] > xmax) ||
      (info[4] < ymin && info[5] < ymin) || (info[4] > ymax && info[5] > ymax))
    return 2;
  // 6, 7. The ends against the plane.
  float p = y2 - y1, q = x1 - x2, r = p * x1 + q * y1;
  const float dS = (d - a * x1 - c * y1) / b - w1;
  const float dE = (d - a * x2 - c * y2) / b - w2;
  // The picture's whole tenths move a point up to half a tenth across and along, and a face
  // seen nearly edge-on changes its depth steeply across the picture: what that moves the
  // plane's depth at an end counts as within the plane, beside the tolerance.
  const float slack = 10.0f + (std::abs(a) + std::abs(c)) / std::abs(b);
  auto side = [slack](float v) { return v > slack ? 1 : v < -slack ? -1 : 0; };
  const int s = side(dS), e = side(dE);
  if (s == 0 && e >= 0) return 2;
  if (s == 1 && e >= 0) return 2;
  if ((s == 1 && e == -1) || (s == -1 && e == 1)) {
    // 8. Split at the plane; the front part waits for the pieces of the part behind.
    const double t = (double(d) - double(a) * x1 - double(b) * w1 - double(c) * y1) /
                     (double(a) * (x2 - x1) + double(b) * (w2 - w1) + double(c) * (y2 - y1));
    const double px = x1 + t * (x2 - x1), pw = w1 + t * (w2 - w1), py = y1 + t * (y2 - y1);
    if (s == 1) {
      const float f6[6] = {x1, w1, y1, float(px), float(pw), float(py)};
      std::copy(f6, f6 + 6, front);
      row[0] = CInt(px);
      row[1] = CInt(pw);
      row[2] = CInt(py);
      x1 = row[0], w1 = row[1], y1 = row[2];
    } else {
      const float f6[6] = {float(px), float(pw), float(py), x2, w2, y2};
      std::copy(f6, f6 + 6, front);
      row[3] = CInt(px);
      row[4] = CInt(pw);
      row[5] = CInt(py);
      x2 = row[3], w2 = row[4], y2 = row[5];
    }
    frontPending = true;
    p = y2 - y1;
    q = x1 - x2;
    r = p * x1 + q * y1;
  }
  // 9. Crossings with the outline. A crossing within the tolerance of a corner of the outline
  // is no crossing (the two edges that meet there would count it twice, or the segment only
  // passes the corner); it is kept aside as a pass by the corner, where the segment may enter
  // or leave the face all the same.
  Outline o;
  ReadOutline(V, f, o, outlines);
  const int n = o.n;
  float cxs[kCrossings], cys[kCrossings];
  int crossings = 0;
  float pxs[kCrossings], pys[kCrossings];
  int passes = 0;
  const bool alongX = std::abs(x1 - x2) > kTol;
  if (!(std::abs(x1 - x2) <= kTol && std::abs(y1 - y2) <= kTol)) {
    for (int k = 1; k <= n; ++k) {
      const float xk = o.x[k], yk = o.y[k], xk1 = o.x[k + 1], yk1 = o.y[k + 1];
      const float ee = yk1 - yk, g = xk - xk1, h = ee * xk + g * yk;
      const float det = p * g - q * ee;
      if (std::abs(det) <= 10.0f) continue;
      const float cx = (r * g - q * h) / det, cy = (p * h - r * ee) / det;
      if (std::abs(cx - xmin) > 1 && std::abs(cx - xmax) > 1 && (cx < xmin || cx > xmax)) continue;
      if (std::abs(cy - ymin) > 1 && std::abs(cy - ymax) > 1 && (cy < ymin || cy > ymax)) continue;
      if ((std::abs(cx - x1) <= kTol && std::abs(cy - y1) <= kTol) ||
          (std::abs(cx - x2) <= kTol && std::abs(cy - y2) <= kTol))
        continue;
      float uk, uk1, u;
      if (std::abs(xk - xk1) <= kTol) {
        if (std::abs(yk - yk1) <= kTol) continue;
        uk = yk, uk1 = yk1, u = cy;
      } else {
        uk = xk, uk1 = xk1, u = cx;
      }
      const bool atCorner = std::abs(uk - u) <= kTol || std::abs(uk1 - u) <= kTol;
      if (!atCorner && (u < std::min(uk, uk1) || u > std::max(uk, uk1))) continue;
      const float sv = alongX ? cx : cy, s1 = alongX ? x1 : y1, s2 = alongX ? x2 : y2;
      if (sv < std::min(s1, s2) || sv > std::max(s1, s2)) continue;
      if (atCorner) {
        if (passes < kCrossings) pxs[passes] = cx, pys[passes] = cy, ++passes;
        continue;
      }
      bool known = false;
      for (int k2 = 0; k2 < crossings; ++k2)
        if (std::abs(cxs[k2] - cx) <= kTol && std::abs(cys[k2] - cy) <= kTol) known = true;
      if (known || crossings >= kCrossings) continue;
      cxs[crossings] = cx;
      cys[crossings] = cy;
      ++crossings;
    }
  }
  auto depthAt = [&](float x, float y) {
    return alongX ? w1 + (w2 - w1) * (x - x1) / (x2 - x1) : w1 + (w2 - w1) * (y - y1) / (y2 - y1);
  };
  auto addPiece = [&](float ax, float aw, float ay, float bx, float bw, float by) {
    if (out.count >= kPieces) return;
    float* pc = out.piece[out.count++];
    pc[0] = ax, pc[1] = aw, pc[2] = ay, pc[3] = bx, pc[4] = bw, pc[5] = by;
  };
  auto dist = [&](float cx, float cy) { return alongX ? std::abs(cx - x1) : std::abs(cy - y1); };
  auto sortAlong = [&](float* xs, float* ys, int count) {
    for (int k = 0; k < count - 1; ++k)
      for (int j = k + 1; j < count; ++j)
        if (dist(xs[j], ys[j]) < dist(xs[k], ys[k])) {
          common::SwapVariants(xs[k], xs[j]);
          common::SwapVariants(ys[k], ys[j]);
        }
  };
  // The corner passes that split the segment further: not within the tolerance of a crossing
  // or of one another.
  int kept = 0;
  for (int k = 0; k < passes; ++k) {
    bool near = false;
    for (int j = 0; j < crossings && !near; ++j)
      near = std::abs(cxs[j] - pxs[k]) <= kTol && std::abs(cys[j] - pys[k]) <= kTol;
    for (int j = 0; j < kept && !near; ++j)
      near = std::abs(pxs[j] - pxs[k]) <= kTol && std::abs(pys[j] - pys[k]) <= kTol;
    if (!near) pxs[kept] = pxs[k], pys[kept] = pys[k], ++kept;
  }
  passes = kept;
  sortAlong(pxs, pys, passes);
  // 10, 11. The intervals between the crossings in order along the segment (the whole segment
  // when there is none), each kept or dropped by its middle. An interval that passes corners
  // is judged in the parts between them, since it may enter the face at one and leave at
  // another; its kept parts that meet at a corner stay one piece.
  sortAlong(cxs, cys, crossings);
  int pass = 0;
  for (int k = 0; k <= crossings; ++k) {
    const float ax = k == 0 ? x1 : cxs[k - 1], ay = k == 0 ? y1 : cys[k - 1];
    const float bx = k == crossings ? x2 : cxs[k], by = k == crossings ? y2 : cys[k];
    const bool whole = crossings == 0;
    if (!whole && std::abs(ax - bx) <= kTol && std::abs(ay - by) <= kTol) continue;
    const float db = dist(bx, by);
    while (pass < passes && dist(pxs[pass], pys[pass]) <= dist(ax, ay)) ++pass;
    float sx = ax, sy = ay;  // start of the part in hand
    bool open = false;        // a kept part runs from (ox, oy)
    float ox = 0, oy = 0;
    for (;;) {
      const bool last = pass >= passes || dist(pxs[pass], pys[pass]) >= db;
      const float ex = last ? bx : pxs[pass], ey = last ? by : pys[pass];
      const bool shown = !Covered(o, (sx + ex) / 2, (sy + ey) / 2, f, exact);
      if (shown && !open) ox = sx, oy = sy, open = true;
      if (!shown && open) {
        addPiece(ox, depthAt(ox, oy), oy, sx, depthAt(sx, sy), sy);
        open = false;
      }
      if (last) break;
      sx = ex, sy = ey;
      ++pass;
    }
    if (open) {
      if (whole && ox == x1 && oy == y1) addPiece(x1, w1, y1, x2, w2, y2);
      else addPiece(ox, depthAt(ox, oy), oy, bx, depthAt(bx, by), by);
    }
  }
  // 12. The front part joins the piece it touches, or comes last.
  if (frontPending) {
    for (int k = 0; k < out.count && frontPending; ++k) {
      float* pc = out.piece[k];
      if (std::abs(front[3] - pc[0]) <= kTol && std::abs(front[4] - pc[1]) <= kTol &&
          std::abs(front[5] - pc[2]) <= kTol) {
        pc[0] = front[0], pc[1] = front[1], pc[2] = front[2];
        frontPending = false;
      } else if (std::abs(front[0] - pc[3]) <= kTol && std::abs(front[1] - pc[4]) <= kTol &&
                 std::abs(front[2] - pc[5]) <= kTol) {
        pc[3] = front[3], pc[4] = front[4], pc[5] = front[5];
        frontPending = false;
      }
    }
    if (frontPending) addPiece(front[0], front[1], front[2], front[3], front[4], front[5]);
  }
  // 13. The last piece stays in the row.
  if (out.count >= 1) {
    const float* last = out.piece[out.count - 1];
    for (int k = 0; k < 6; ++k) row[k] = CInt(last[k]);
  }
  return 0;
}

namespace {

bool PointRow(const BirdsEyeViewWork& V, int i) {
  const int16_t* row = V.PerspSegments.Record(1, 6, i);
  return std::abs(row[0] - row[3]) <= kTol && std::abs(row[1] - row[4]) <= kTol &&
         std::abs(row[2] - row[5]) <= kTol;
}

common::BinBox RowBox(const BirdsEyeViewWork& V, int i) {
  return common::SegmentRowBox(V.PerspSegments, i);
}

// The faces by their picture boxes. A face seen edge-on is met by every row (the first row to
// reach it switches it off); any other face whose box misses a row's would answer "no effect"
// to it. False when there are too few faces for the bins to pay.
bool BuildCandidates(const BirdsEyeViewWork& V, common::FaceCandidates& faces) {
  int count = 0;
  for (int f = 1; f <= V.F - 1; ++f) count += V.PerspPolygonInfo(7, f) != 0;
  if (count < common::gBroadPhaseMinFaces) return false;
  for (int f = 1; f <= V.F - 1; ++f) {
    if (V.PerspPolygonInfo(7, f) == 0) continue;
    if (std::abs(V.ScratchPoints(2, f)) <= 10.0f) {
      faces.AddAlways(f);
    } else {
      faces.AddBounds(f,
                      {V.PerspPolygonInfo(1, f), V.PerspPolygonInfo(2, f),
                       V.PerspPolygonInfo(5, f), V.PerspPolygonInfo(6, f)},
                      V.PerspPolygonInfo(3, f));
    }
  }
  faces.Build();
  return true;
}

// A face's cheap first tests, read once a pass: a face with an outline, not seen edge-on,
// keeps its nearest depth and box for the whole pass, and a row wholly in front of it or
// beside its box (not a point row, which the full test removes) skips the full test, which
// would have answered "no effect".
struct FaceGate {
  bool known = false;
  int16_t nearest = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// A row clear of a face's outline hull by this much meets no edge of the outline and has its
// middle outside: beyond the 3 around a corner or a crossing that the point test counts as
// inside, the unit a plane split's rounding may move an end, and the single-precision
// crossing arithmetic.
constexpr double kHullMargin = 16;

struct Gates {
  std::vector<FaceGate> faces;
  common::OutlineHulls hulls;

  void Build(const BirdsEyeViewWork& V, const FaceOutlineCopy& outlines) {
    faces.assign(std::max(V.F, 1), {});
    for (int f = 1; f <= V.F - 1; ++f) {
      const auto& I = V.PerspPolygonInfo;
      if (I(7, f) == 0 || std::abs(V.ScratchPoints(2, f)) <= 10.0f) continue;
      faces[f] = {true, I(3, f), I(1, f), I(2, f), I(5, f), I(6, f)};
    }
    hulls.Reset(static_cast<int>(faces.size()));
    for (int f = 1; f < static_cast<int>(faces.size()); ++f)
      if (faces[f].known && outlines.Corners(f) != 0) hulls.SetFrom(f, outlines);
  }
  bool Reject(const BirdsEyeViewWork& V, int row, int f) {
    if (f >= static_cast<int>(faces.size()) || !faces[f].known) return false;
    const FaceGate& g = faces[f];
    // Read afresh every time: cheaper than the mispredicted question whether a test since
    // has cut the row.
    const int16_t* ends = V.PerspSegments.Record(1, 6, row);
    const int x1 = ends[0], w1 = ends[1], y1 = ends[2], x2 = ends[3], w2 = ends[4],
              y2 = ends[5];
    if (std::abs(x1 - x2) <= kTol && std::abs(w1 - w2) <= kTol && std::abs(y1 - y2) <= kTol)
      return false;
    if (std::abs(w1 - g.nearest) <= kTol && std::abs(w2 - g.nearest) <= kTol) return true;
    if (w1 < g.nearest && w2 < g.nearest) return true;
    const int xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const int ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    // Beside the box on any side, worked out whole: which side is a toss-up.
    if ((int(g.minX < xmin) & int(g.maxX < xmin)) | (int(g.minX > xmax) & int(g.maxX > xmax)) |
        (int(g.minY < ymin) & int(g.maxY < ymin)) | (int(g.minY > ymax) & int(g.maxY > ymax)))
      return true;
    // Clear of the outline, the full test would keep the row whole (a plane split joins
    // again).
    return hulls.Clear(f, x1, y1, x2, y2, kHullMargin);
  }
};

}  // namespace

void BirdsEyeHiddenLines(PlanProgram& P) {
  BirdsEyeViewWork& V = P.BirdsEye;
  auto& S = V.PerspSegments;
  for (int f = 1; f <= V.F - 1; ++f) {
    const int n = P.RoofTileLines(1, 1, f);
    for (int j = 1; j <= n; ++j) {
      int16_t x, w, y;
      ProjectPoint(P, P.RoofLines(f, 1, j),
                   common::ToInt16(int32_t{P.RoofLines(f, 2, j)} + kLevelOffset),
                   P.RoofLines(f, 3, j), x, w, y);
      V.PerspPolygons(1, f, j) = x;
      V.PerspPolygons(2, f, j) = w;
      V.PerspPolygons(3, f, j) = y;
    }
    V.PerspPolygonInfo(7, f) = static_cast<int16_t>(n);
  }
  for (int f = 1; f <= V.F - 1; ++f)
    if (V.PerspPolygonInfo(7, f) != 0) BirdsEyeFaceSetup(P, f);

  common::FaceCandidates faces;
  const bool broad = common::gHiddenLineBroadPhase && BuildCandidates(V, faces);
  // The outlines stay as they are through the pass (a face switched off is never read
  // again): read them once, in one compact copy, for the hulls and the face tests.
  FaceOutlineCopy outlines;
  outlines.Reset(std::max(V.F, 1));
  for (int f = 1; f <= V.F - 1; ++f) {
    const int n = V.PerspPolygonInfo(7, f);
    if (n == 0 || n + 1 > V.PerspPolygons.UBound(3)) continue;
    outlines.Set(
        f, n, [&](int k) { return V.PerspPolygons(1, f, k); },
        [&](int k) { return V.PerspPolygons(3, f, k); });
  }
  // The same outlines and each row's model line as the projection puts them before the whole
  // tenths, for the points the tenths leave on a face's edge. A piece added by a cut keeps the
  // line of the row it was cut from.
  FaceOutlineExact exactOutlines;
  exactOutlines.Reset(std::max(V.F, 1));
  for (int f = 1; f <= V.F - 1; ++f) {
    const int n = V.PerspPolygonInfo(7, f);
    if (n == 0 || n + 1 > V.PerspPolygons.UBound(3)) continue;
    std::vector<double> xs(size_t(n) + 2), ys(size_t(n) + 2);
    for (int j = 1; j <= n; ++j)
      ProjectPointExactly(P, P.RoofLines(f, 1, j), double(P.RoofLines(f, 2, j)) + kLevelOffset,
                          P.RoofLines(f, 3, j), xs[size_t(j)], ys[size_t(j)]);
    xs[size_t(n) + 1] = xs[1];
    ys[size_t(n) + 1] = ys[1];
    exactOutlines.Set(
        f, n, [&](int k) { return xs[size_t(k)]; }, [&](int k) { return ys[size_t(k)]; });
  }
  std::vector<int> lineOf(size_t(std::max<int>(P.LineCount, 1)));
  for (size_t i = 0; i < lineOf.size(); ++i) lineOf[i] = static_cast<int>(i);
  ExactPicture exact;
  exact.outlines = &exactOutlines;
  // Without the broad phase the gates stay shut too: every face is tested in full.
  Gates gates;
  if (common::gHiddenLineBroadPhase) gates.Build(V, outlines);
  FacePieces pieces;
  bool cut = false;  // the last test may have moved the row's ends
  // Row i against face f; true when the face removed it.
  auto test = [&](int i, int f) {
    cut = false;
    if (V.PerspPolygonInfo(7, f) == 0) return false;
    if (gates.Reject(V, i, f)) return false;
    const int outcome = BirdsEyeFaceTest(P, i, f, pieces, &outlines, &exact);
    cut = outcome == 0;
    if (outcome == 1) {
      V.PerspPolygonInfo(7, f) = 0;
      faces.Drop(f);
    } else if (outcome == 0 && pieces.count == 0) {
      S(7, i) = 0;
      return true;
    } else if (outcome == 0 && pieces.count > 1) {
      for (int k = 0; k < pieces.count - 1; ++k) {
        if (P.LineCount > V.PictureRows) break;
        int16_t* added = S.Record(1, 7, P.LineCount);
        for (int c = 0; c < 6; ++c) added[c] = CInt(pieces.piece[k][c]);
        added[6] = S(7, i);
        if (lineOf.size() <= size_t(P.LineCount)) lineOf.resize(size_t(P.LineCount) + 1, 0);
        lineOf[size_t(P.LineCount)] = lineOf[size_t(i)];
        ++P.LineCount;
      }
    }
    return false;
  };
  auto lastEvents = std::chrono::steady_clock::now();
  for (int i = 1; i <= P.LineCount - 1; ++i) {
    if (S(7, i) == 0) continue;
    exact.lineKnown = false;
    const size_t line = i < static_cast<int>(lineOf.size()) ? size_t(lineOf[size_t(i)]) : 0;
    if (line != 0 && line < V.RowLines.size() && V.RowLines[line].known) {
      const auto& m = V.RowLines[line].ends;
      if (m[1] != V.E && m[4] != V.E) {
        ProjectPointExactly(P, m[0], m[1], m[2], exact.ax, exact.ay);
        ProjectPointExactly(P, m[3], m[4], m[5], exact.bx, exact.by);
        // Only while the row still lies along that line (its ends within a tenth of it).
        const double dx = exact.bx - exact.ax, dy = exact.by - exact.ay;
        const double length = std::hypot(dx, dy);
        const auto off = [&](int x, int y) {
          return std::abs((x - exact.ax) * dy - (y - exact.ay) * dx) / length;
        };
        exact.lineKnown = length > 0 && off(S(1, i), S(3, i)) <= 1 && off(S(4, i), S(6, i)) <= 1;
      }
    }
    bool removed = false;
    // A point row goes at the first face left on: no bounds apply to it.
    if (!broad || PointRow(V, i)) {
      for (int f = 1; f <= V.F - 1 && !removed; ++f) removed = test(i, f);
    } else {
      const common::BinBox q = common::Widened(RowBox(V, i), kBinMargin);
      // The binned faces whose nearest depth lies beyond the row's farther end are behind
      // it, and behind what its cuts leave of it (cuts keep a row between its depths). A row
      // about level (its ends within the tolerance) also passes over the faces whose nearest
      // depth is within the tolerance of both ends: the gate turns those away too, and they
      // stay so for every piece between the ends. In this view that is every face at the
      // row's own height.
      const int far = std::max(S(2, i), S(5, i)), near = std::min(S(2, i), S(5, i));
      const int level = static_cast<int>(kTol);
      const common::PassOver behind{far - near <= level ? far - level - 1 : far, INT_MAX};
      removed = faces.Cut(
          q, V.F - 1, [&](int f) { return test(i, f); },
          [&] { return !cut || (!PointRow(V, i) && q.Holds(RowBox(V, i))); },
          behind);
    }
    if (removed) continue;
    DrawRow(P, i);
    const auto now = std::chrono::steady_clock::now();
    if (now - lastEvents >= kRepaintInterval) {
      P.ui.DoEvents();
      lastEvents = now;
    }
  }
}

}  // namespace birds_eye
}  // namespace plan
