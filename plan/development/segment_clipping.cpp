#include "plan/development/segment_clipping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plan/development/panel_outline.h"

namespace plan {

namespace {

constexpr float kEmptySlot = 999999;

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// The part of a segment in front of the panel's plane, set aside while the part behind it is
// clipped, and joined again afterwards.
struct FrontPart {
  Point3 start, end;
};

struct Row {
  int16_t x1, y1, z1, x2, y2, z2;
};

Row ReadRow(const DevelopmentBuild& B, int s) {
  return {B.FaceSegments(1, s), B.FaceSegments(2, s), B.FaceSegments(3, s),
          B.FaceSegments(4, s), B.FaceSegments(5, s), B.FaceSegments(6, s)};
}

// Cheap rejections: the segment at the panel's front, in front of it, or beside it.
bool PanelCannotHide(const DevelopmentBuild& B, const Row& r, int p) {
  const int T = B.HideTolerance;
  const int16_t nearest = B.PanelBounds(3, p);
  if (std::abs(Diff16(r.y1, nearest)) <= T && std::abs(Diff16(r.y2, nearest)) <= T) return true;
  if (r.y1 < nearest && r.y2 < nearest) return true;
  const int16_t sxmin = std::min(r.x1, r.x2), sxmax = std::max(r.x1, r.x2);
  const int16_t szmin = std::min(r.z1, r.z2), szmax = std::max(r.z1, r.z2);
  if (B.PanelBounds(2, p) < sxmin || sxmax < B.PanelBounds(1, p)) return true;
  if (B.PanelBounds(6, p) < szmin || szmax < B.PanelBounds(5, p)) return true;
  return false;
}

void ComputeSegmentLine(DevelopmentBuild& B, const Row& r) {
  const int64_t a = Diff16(r.z2, r.z1);
  const int64_t b = Diff16(r.x1, r.x2);
  B.SegLineA = static_cast<double>(a);
  B.SegLineB = static_cast<double>(b);
  B.SegLineC = static_cast<double>(a * r.x1 + b * r.z1);
}

// -1 behind the plane, 0 on it, 1 in front, by the depth gap and the tolerance.
int PlaneSide(double gap, int tolerance) { return gap > tolerance ? 1 : gap < -tolerance ? -1 : 0; }

// The plane's products are whole numbers well inside 2^53: exact in 64 bits.
int64_t PlaneValue(const DevelopmentBuild& B, int p, int64_t x, int64_t y, int64_t z) {
  return static_cast<int64_t>(B.PanelPlaneA(p)) * x + static_cast<int64_t>(B.PanelPlaneB(p)) * y +
         static_cast<int64_t>(B.PanelPlaneC(p)) * z;
}

double PlaneDepthGap(const DevelopmentBuild& B, int p, int16_t x, int16_t y, int16_t z) {
  const int64_t rest = static_cast<int64_t>(B.PanelPlaneD(p)) - PlaneValue(B, p, x, 0, z);
  return static_cast<double>(rest) / B.PanelPlaneB(p) - y;
}

// Cuts row s at the panel's plane: the part in front is set aside, the row keeps the part
// behind, its new end the crossing rounded.
FrontPart CutAtPlane(DevelopmentBuild& B, int s, int p) {
  const Row r = ReadRow(B, s);
  const int64_t dx = Diff16(r.x2, r.x1), dy = Diff16(r.y2, r.y1), dz = Diff16(r.z2, r.z1);
  const int64_t num = static_cast<int64_t>(B.PanelPlaneD(p)) - PlaneValue(B, p, r.x1, r.y1, r.z1);
  const int64_t den = PlaneValue(B, p, dx, dy, dz);
  const double t = static_cast<double>(num) / static_cast<double>(den);
  const Point3 at{r.x1 + t * dx, r.y1 + t * dy, r.z1 + t * dz};
  FrontPart front;
  const int first = B.SplitCase == 1 ? 4 : 1;  // the end that moves to the plane
  if (B.SplitCase == 1) {
    front = {at, {double(r.x2), double(r.y2), double(r.z2)}};
  } else {
    front = {{double(r.x1), double(r.y1), double(r.z1)}, at};
  }
  B.FaceSegments(first, s) = common::CInt(at.x);
  B.FaceSegments(first + 1, s) = common::CInt(at.y);
  B.FaceSegments(first + 2, s) = common::CInt(at.z);
  B.FrontPartFlag = 1;
  return front;
}

// The crossings of the segment's x-z line with the panel's edges, strictly between the ends of
// both, or the ends of an edge lying on the line.
void FindCrossings(DevelopmentBuild& B, int s, int p, int n, const Row& r) {
  const int T = B.HideTolerance;
  B.PieceCount = 0;
  if (std::abs(Diff16(r.x1, r.x2)) <= T && std::abs(Diff16(r.z1, r.z2)) <= T) return;
  const int64_t a = static_cast<int64_t>(B.SegLineA), b = static_cast<int64_t>(B.SegLineB);
  const int64_t c = static_cast<int64_t>(B.SegLineC);
  const bool segmentAlongX = std::abs(Diff16(r.x1, r.x2)) > T;
  const int16_t w1 = segmentAlongX ? r.x1 : r.z1, w2 = segmentAlongX ? r.x2 : r.z2;
  const int16_t w12 = Diff16(w1, w2), w21 = Diff16(w2, w1);
  for (int v = 1; v <= n; ++v) {
    const int16_t xa = B.PanelX(p, v), za = B.PanelZ(p, v);
    const int16_t xb = B.PanelX(p, v + 1), zb = B.PanelZ(p, v + 1);
    const int64_t ae = Diff16(zb, za), be = Diff16(xa, xb);
    const int64_t ce = ae * xa + be * za;
    const int64_t det = a * be - b * ae;
    const int64_t nx = c * be - b * ce;
    const int64_t nz = a * ce - c * ae;
    if (std::llabs(det) <= T) {
      if (std::llabs(nx) <= T && std::llabs(nz) <= T) AddCollinearEdgeEnds(B, s, xa, za, xb, zb);
      continue;
    }
    const double X = static_cast<double>(nx) / static_cast<double>(det);
    const double Z = static_cast<double>(nz) / static_cast<double>(det);

    const bool edgeAlongX = std::abs(Diff16(xa, xb)) > T;
    const int16_t ua = edgeAlongX ? xa : za, ub = edgeAlongX ? xb : zb;
    const double U = edgeAlongX ? X : Z;
    if (std::fabs(ua - U) <= T || std::fabs(ub - U) <= T || std::abs(Diff16(ua, ub)) <= T) continue;
    if ((ua - U) * Diff16(ua, ub) < 0 || (ub - U) * Diff16(ub, ua) < 0) continue;

    // The segment is longer than the tolerance along w, or the search would not have begun.
    const double W = segmentAlongX ? X : Z;
    if (std::fabs(w1 - W) <= T || std::fabs(w2 - W) <= T) continue;
    if (w12 * (w1 - W) >= 0 && w21 * (w2 - W) >= 0) AddCrossing(B, X, Z);
  }
}

// Orders the m crossings by their distance from end 1 into the sorted lists. Crossings that
// coincide within the tolerance keep a slot only at either end of the order, and only while
// end 2 lies outside the panel. Returns how many slots were filled.
int SortCrossings(DevelopmentBuild& B, const Row& r, int m, bool end2Inside) {
  const int T = B.HideTolerance;
  for (int i = 1; i <= m; ++i) B.SortedCrossingX(i) = B.SortedCrossingZ(i) = kEmptySlot;
  const bool alongX = std::abs(Diff16(r.x1, r.x2)) > T;
  auto distance = [&](int i) {
    return alongX ? std::fabs(B.CrossingX(i) - r.x1) : std::fabs(B.CrossingZ(i) - r.z1);
  };
  for (int i = 1; i <= m; ++i) {
    int rank = 1;
    int duplicates = 0;
    for (int j = 1; j <= m; ++j) {
      if (j == i) continue;
      if (distance(j) < distance(i)) ++rank;
      if (std::fabs(distance(j) - distance(i)) <= T) ++duplicates;
    }
    const bool keep =
        duplicates == 0 || ((rank == 1 || rank == m - duplicates) && !end2Inside);
    if (!keep) continue;
    B.SortedCrossingX(rank) = common::CSng(B.CrossingX(i));
    B.SortedCrossingZ(rank) = common::CSng(B.CrossingZ(i));
  }
  int kept = 0;
  for (int i = 1; i <= m; ++i) {
    if (B.SortedCrossingX(i) == kEmptySlot || B.SortedCrossingZ(i) == kEmptySlot) continue;
    ++kept;
    B.SortedCrossingX(kept) = B.SortedCrossingX(i);
    B.SortedCrossingZ(kept) = B.SortedCrossingZ(i);
  }
  return kept;
}

// The pieces behind the plane, alternately outside and inside the outline from end 1 on.
int MakePieces(DevelopmentBuild& B, int s, const Row& r, int m, bool end1Inside) {
  int n = 0;
  for (int j = end1Inside ? 1 : 0; j <= m; j += 2) {
    ++n;
    B.PieceStartX(n) = j == 0 ? r.x1 : B.SortedCrossingX(j);
    B.PieceStartZ(n) = j == 0 ? r.z1 : B.SortedCrossingZ(j);
    B.PieceEndX(n) = j + 1 > m ? r.x2 : B.SortedCrossingX(j + 1);
    B.PieceEndZ(n) = j + 1 > m ? r.z2 : B.SortedCrossingZ(j + 1);
    PieceStartDepth(B, s, n);
    PieceEndDepth(B, s, n);
  }
  return n;
}

bool Near(const Point3& a, float x, float y, float z, int tolerance) {
  return std::fabs(a.x - x) <= tolerance && std::fabs(a.y - y) <= tolerance &&
         std::fabs(a.z - z) <= tolerance;
}

void SetPieceStart(DevelopmentBuild& B, int k, const Point3& at) {
  B.PieceStartX(k) = common::CSng(at.x);
  B.PieceStartY(k) = common::CSng(at.y);
  B.PieceStartZ(k) = common::CSng(at.z);
}

void SetPieceEnd(DevelopmentBuild& B, int k, const Point3& at) {
  B.PieceEndX(k) = common::CSng(at.x);
  B.PieceEndY(k) = common::CSng(at.y);
  B.PieceEndZ(k) = common::CSng(at.z);
}

// The part in front of the plane extends the first piece it touches, or becomes a piece of
// its own after the others.
void JoinFrontPart(DevelopmentBuild& B, const FrontPart& front) {
  const int T = B.HideTolerance;
  const int n = B.PieceIndex;
  B.FrontPartFlag = 0;
  for (int k = 1; k <= n; ++k) {
    if (Near(front.end, B.PieceStartX(k), B.PieceStartY(k), B.PieceStartZ(k), T)) {
      SetPieceStart(B, k, front.start);
      return;
    }
    if (Near(front.start, B.PieceEndX(k), B.PieceEndY(k), B.PieceEndZ(k), T)) {
      SetPieceEnd(B, k, front.end);
      return;
    }
  }
  ++B.PieceIndex;
  SetPieceStart(B, B.PieceIndex, front.start);
  SetPieceEnd(B, B.PieceIndex, front.end);
}

}  // namespace

void ClipSegmentByPanel(DevelopmentBuild& B, int s, int p, int n) {
  B.HideTolerance = 13;
  B.HideTestResult = 0;
  B.SplitCase = 0;
  B.FrontPartFlag = 0;
  B.PieceIndex = 0;
  const int T = B.HideTolerance;

  if (std::fabs(B.PanelPlaneB(p)) <= T) {
    B.HideTestResult = 1;
    return;
  }
  Row r = ReadRow(B, s);
  if (PanelCannotHide(B, r, p)) {
    B.HideTestResult = 2;
    return;
  }
  ComputeSegmentLine(B, r);

  B.DepthGap1 = PlaneDepthGap(B, p, r.x1, r.y1, r.z1);
  B.DepthGap2 = PlaneDepthGap(B, p, r.x2, r.y2, r.z2);
  const int side1 = PlaneSide(B.DepthGap1, T), side2 = PlaneSide(B.DepthGap2, T);
  if (side1 >= 0 && side2 >= 0) {
    B.HideTestResult = 2;
    return;
  }
  if (side1 < 0 && side2 > 0) B.SplitCase = 1;
  if (side1 > 0 && side2 < 0) B.SplitCase = 2;

  FrontPart front;
  if (B.SplitCase != 0) {
    front = CutAtPlane(B, s, p);
    r = ReadRow(B, s);
    ComputeSegmentLine(B, r);
  }

  FindCrossings(B, s, p, n, r);
  PointInPanel(B, p, r.x1, r.z1);
  const bool end1Inside = B.InsidePanel == 1;
  PointInPanel(B, p, r.x2, r.z2);
  const bool end2Inside = B.InsidePanel == 1;

  int pieces = 0;
  if (B.PieceCount == 0) {
    if (!(end1Inside && end2Inside)) {
      pieces = 1;
      B.PieceStartX(1) = r.x1;
      B.PieceStartY(1) = r.y1;
      B.PieceStartZ(1) = r.z1;
      B.PieceEndX(1) = r.x2;
      B.PieceEndY(1) = r.y2;
      B.PieceEndZ(1) = r.z2;
    }
  } else {
    const int m = SortCrossings(B, r, B.PieceCount, end2Inside);
    pieces = MakePieces(B, s, r, m, end1Inside);
  }
  B.PieceIndex = static_cast<int16_t>(pieces);
  if (B.FrontPartFlag == 1) JoinFrontPart(B, front);

  B.PieceCount = B.PieceIndex;
  const int last = B.PieceCount;
  if (last == 0) return;
  StorePieceInRow(B, last, s);
}

void StorePieceInRow(DevelopmentBuild& B, int k, int r) {
  B.FaceSegments(1, r) = common::CInt(B.PieceStartX(k));
  B.FaceSegments(2, r) = common::CInt(B.PieceStartY(k));
  B.FaceSegments(3, r) = common::CInt(B.PieceStartZ(k));
  B.FaceSegments(4, r) = common::CInt(B.PieceEndX(k));
  B.FaceSegments(5, r) = common::CInt(B.PieceEndY(k));
  B.FaceSegments(6, r) = common::CInt(B.PieceEndZ(k));
}

}  // namespace plan
