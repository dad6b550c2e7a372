// The exterior wall heights under the roof faces: every wall piece starts at its floor's level
// or on a roof face below it and ends at the next floor's level or on a face above it; a piece
// whose ends lie under different faces is cut where it crosses the outline of one of them.
// The pieces' areas add up to WallAreaSum, floor 1's lengths to FirstFloorWallLength.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/plan_geometry/roof_step.h"
#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_lines.h"
#include "frame/roof/wall_steps.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int kFieldLast = 11;           // SegmentWork fields 0-11 (10, 11 the storey marks)
constexpr int kInitialPieces = 200;      // room made for a floor before its own pieces
constexpr double kNone = 30000;          // no height found yet
constexpr double kHeightTolerance = 15;
constexpr int kGroundY = 6150;           // no level lies below the ground line

// The heights of one piece's ends and the faces they came from (0 = none).
struct EndHeights {
  double lower[3] = {0, kNone, kNone};
  double upper[3] = {0, kNone, kNone};
  int faceLower[3] = {0, 0, 0};
  int faceUpper[3] = {0, 0, 0};
  void Reset() { *this = EndHeights{}; }
};

double PieceLength(const common::VbArray<int16_t>& S, int s) {
  const double dx = S(1, s) - S(3, s), dy = S(2, s) - S(4, s);
  return std::sqrt(dx * dx + dy * dy);
}

bool InExtent(double v, int lo, int hi) {
  if (std::abs(v - lo) <= kHeightTolerance && std::abs(v - hi) <= kHeightTolerance) return true;
  return lo <= v && v <= hi;
}

// Cuts piece s where it crosses the outline of face g, away from its ends; the piece beyond the
// crossing goes to the end of the floor's pieces with s's marks. True on a cut.
bool SplitSegmentAtFace(RoofLinesWork& W, FloorHeightWork& H, int s, int g) {
  W.CrossResult = 0;
  if (g == 0) return false;
  const int n = W.RoofFaceVertexCount(g);
  if (n == 0) return false;
  auto& S = H.SegmentWork;
  W.SegAX = S(1, s), W.SegAY = S(2, s), W.SegBX = S(3, s), W.SegBY = S(4, s);
  for (int k = 1; k <= n; ++k) {
    const int next = k == n ? 1 : k + 1;
    W.EdgeAX = W.RoofFaces(1, g, k), W.EdgeAY = W.RoofFaces(2, g, k);
    W.EdgeBX = W.RoofFaces(1, g, next), W.EdgeBY = W.RoofFaces(2, g, next);
    W.CrossMode = 2;
    SegmentCrossing(W);
    if (W.CrossResult != 1) continue;
    const int c = H.SegmentCount;
    // The floor's pieces grow with its cuts: the table is made larger rather than overrun.
    if (c > S.UBound(2)) S.ReDimPreserve(0, kFieldLast, 0, S.UBound(2) * 2);
    const int16_t cx = common::CInt(W.CrossX), cy = common::CInt(W.CrossY);
    S(1, c) = cx;
    S(2, c) = cy;
    for (int field : {3, 4, 5, 10, 11}) S(field, c) = S(field, s);
    if (c <= W.SegmentStoreyMarks.UBound(2)) {
      W.SegmentStoreyMarks(H.Floor, c, 1) = S(10, s);
      W.SegmentStoreyMarks(H.Floor, c, 2) = S(11, s);
    }
    H.SegmentCount = c + 1;
    S(3, s) = cx;
    S(4, s) = cy;
    return true;
  }
  return false;
}

// One face's height above end `end` of piece s, when the end lies over the face.
bool FaceHeightAt(RoofLinesWork& W, int f, double px, double py, double& h) {
  if (!InExtent(px, W.FaceMinX(f), W.FaceMaxX(f)) || !InExtent(py, W.FaceMinY(f), W.FaceMaxY(f))) return false;
  W.SegBX = px;
  W.SegBY = py;
  W.FaceIndex = static_cast<int16_t>(f);
  PointInRoofFace(W);
  if (W.InsideFace == 0 || W.FacePlaneC(f) == 0) return false;
  h = (W.FacePlaneD(f) - W.FacePlaneA(f) * px - W.FacePlaneB(f) * py) / W.FacePlaneC(f);
  return true;
}

// The face that bounds piece s from above at its middle, by the rule its ends follow, and its
// height over each end that it covers: an end where two faces meet at different heights (a
// step of the roof) belongs to the wall under the face over the piece, not to the face that
// steps away there.
void UpperFaceOverPiece(RoofLinesWork& W, const FloorHeightWork& H, int s, EndHeights& E) {
  const auto& S = H.SegmentWork;
  const double mx = (S(1, s) + S(3, s)) / 2.0, my = (S(2, s) + S(4, s)) / 2.0;
  int over = 0;
  double best = kNone;
  for (int f = W.FirstAreaFace; f <= W.LastAreaFace; ++f) {
    double h = 0;
    if (!FaceHeightAt(W, f, mx, my, h)) continue;
    const bool aboveFloor = h < H.FloorLevelY || std::abs(h - H.FloorLevelY) <= kHeightTolerance;
    if (aboveFloor && std::abs(H.NextLevelY - h) < std::abs(H.NextLevelY - best)) best = h, over = f;
  }
  if (over == 0) return;
  for (int end = 1; end <= 2; ++end) {
    if (E.faceUpper[end] == 0 || E.faceUpper[end] == over) continue;
    double h = 0;
    if (!FaceHeightAt(W, over, S(end == 1 ? 1 : 3, s), S(end == 1 ? 2 : 4, s), h)) continue;
    E.upper[end] = h;
    E.faceUpper[end] = over;
  }
}

void SegmentEndHeights(const FrameProgram& P, RoofLinesWork& W, FloorHeightWork& H, int s, bool lowerFixed,
                       bool upperFixed) {
  auto& S = H.SegmentWork;
  const double floorY = H.FloorLevelY, nextY = H.NextLevelY;
  EndHeights E;
  for (;;) {
    W.CrossingTolerance = 0;
    W.MatchTolerance = kHeightTolerance;
    E.Reset();
    for (int f = W.FirstAreaFace; f <= W.LastAreaFace; ++f) {
      for (int end = 1; end <= 2; ++end) {
        const double px = S(end == 1 ? 1 : 3, s), py = S(end == 1 ? 2 : 4, s);
        double h = 0;
        if (!FaceHeightAt(W, f, px, py, h)) continue;
        // Only a face at or above the floor's level bounds the wall.
        const bool aboveFloor = h < floorY || std::abs(h - floorY) <= kHeightTolerance;
        if (!lowerFixed) {
          if (H.Floor == 1) {
            E.lower[end] = floorY;
          } else if (aboveFloor && std::abs(floorY - h) < std::abs(floorY - E.lower[end])) {
            E.lower[end] = h;
            E.faceLower[end] = f;
          }
        }
        if (!upperFixed && aboveFloor && std::abs(nextY - h) < std::abs(nextY - E.upper[end])) {
          E.upper[end] = h;
          E.faceUpper[end] = f;
        }
      }
    }
    // Ends under different faces: cut at the first end's face, else at the second's; the lower
    // faces first. Ends that stand on different lower roofs meeting at a corner may find no cut
    // there (the piece runs along both roofs' tops): the faces over the piece are tried then, so
    // that a gable wall over two lean-tos is still cut at its ridge.
    bool cut = false;
    if (E.faceLower[1] != E.faceLower[2])
      cut = SplitSegmentAtFace(W, H, s, E.faceLower[1]) || SplitSegmentAtFace(W, H, s, E.faceLower[2]);
    if (!cut && E.faceUpper[1] != E.faceUpper[2])
      cut = SplitSegmentAtFace(W, H, s, E.faceUpper[1]) || SplitSegmentAtFace(W, H, s, E.faceUpper[2]);
    if (!cut) break;
  }
  if (!upperFixed) UpperFaceOverPiece(W, H, s, E);
  const int16_t floorLevel = common::CInt(floorY), nextLevel = common::CInt(nextY);
  auto heightOr = [](double v, int16_t level) { return v == kNone ? level : common::CInt(v); };
  if (!lowerFixed) {
    S(6, s) = heightOr(E.lower[1], floorLevel);
    S(7, s) = heightOr(E.lower[2], floorLevel);
  }
  if (!upperFixed) {
    S(8, s) = heightOr(E.upper[1], nextLevel);
    S(9, s) = heightOr(E.upper[2], nextLevel);
  }
  // An end whose wall would be no higher than the tolerance stands on the floor.
  if (std::abs(S(6, s) - S(8, s)) <= kHeightTolerance) S(6, s) = floorLevel;
  if (std::abs(S(7, s) - S(9, s)) <= kHeightTolerance) S(7, s) = floorLevel;
  const double toCm = P.ModuleMm / 9600.0;
  const double L = PieceLength(S, s) * toCm;
  const double wallHeights = (std::abs(S(6, s) - S(8, s)) + std::abs(S(7, s) - S(9, s))) * toCm;
  W.WallAreaSum += L * wallHeights / 2;
}

// Whether a plan point lies within the outline of floor F's wall pieces. A ray from a point
// inside a closed outline crosses it an odd number of times whichever way it runs and whichever
// side a piece's end on the ray is counted to; walls that do not close enclose nothing, but a
// single ray may still cross them once, depending on the way the house faces. So the point is
// within only when the rays in all four directions along the axes, with the ends on them
// counted to either side, each cross the pieces an odd number of times.
bool WithinWalls(const RoofLinesWork& W, int F, double x, double y) {
  for (const bool alongY : {false, true}) {
    // Along the ray and across it.
    const double at = alongY ? y : x, across = alongY ? x : y;
    for (const int way : {-1, 1}) {
      for (const bool endsBeyond : {false, true}) {
        bool odd = false;
        for (int k = 1; k < W.FloorSegmentCount(F); ++k) {
          const double ax = W.FloorSegments(F, 1, k), ay = W.FloorSegments(F, 2, k);
          const double bx = W.FloorSegments(F, 3, k), by = W.FloorSegments(F, 4, k);
          const double aAt = alongY ? ay : ax, aAcross = alongY ? ax : ay;
          const double bAt = alongY ? by : bx, bAcross = alongY ? bx : by;
          const auto beyond = [&](double v) { return endsBeyond ? v >= across : v > across; };
          if (beyond(aAcross) == beyond(bAcross)) continue;
          const double crossing = aAt + (across - aAcross) / (bAcross - aAcross) * (bAt - aAt);
          if ((crossing - at) * way > 0) odd = !odd;
        }
        if (!odd) return false;
      }
    }
  }
  return true;
}

// The wall of one roof step over floor F: its stretches within the floor's walls, each as long
// as it runs and as high as the step stands (the mean of its ends), in cm².
double StepWallArea(const FrameProgram& P, const RoofLinesWork& W, int F, const common::RoofStep& step) {
  const double dx = step.x2 - step.x1, dy = step.y2 - step.y1;
  std::vector<double> cuts{0, 1};
  for (int k = 1; k < W.FloorSegmentCount(F); ++k) {
    const double ax = W.FloorSegments(F, 1, k), ay = W.FloorSegments(F, 2, k);
    const double ex = W.FloorSegments(F, 3, k) - ax, ey = W.FloorSegments(F, 4, k) - ay;
    const double det = dx * ey - dy * ex;
    if (det == 0) continue;
    const double t = ((ax - step.x1) * ey - (ay - step.y1) * ex) / det;
    const double u = ((ax - step.x1) * dy - (ay - step.y1) * dx) / det;
    if (t > 0 && t < 1 && u >= 0 && u <= 1) cuts.push_back(t);
  }
  std::sort(cuts.begin(), cuts.end());
  const double toCm = P.ModuleMm / 9600.0, length = std::hypot(dx, dy) * toCm;
  auto rise = [&](double t) {
    return ((step.foot1 - step.top1) + t * ((step.foot2 - step.top2) - (step.foot1 - step.top1))) * toCm;
  };
  double area = 0;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double a = cuts[i], b = cuts[i + 1], m = (a + b) / 2;
    if (b - a <= 0 || !WithinWalls(W, F, step.x1 + m * dx, step.y1 + m * dy)) continue;
    area += (b - a) * length * (rise(a) + rise(b)) / 2;
  }
  return area;
}

// The walls that close the roof's steps over floor F: two edges of different faces of the
// floor, neither an eaves nor a verge (which close their own edges), on one plan line at
// different heights.
void RoofStepWalls(const FrameProgram& P, RoofLinesWork& W, int F) {
  auto edge = [&](int f, int v) {
    return common::RoofEdgeLine{double(W.RoofFaces(1, f, v)),     double(W.RoofFaces(2, f, v)),
                                double(W.RoofFaces(3, f, v)),     double(W.RoofFaces(1, f, v + 1)),
                                double(W.RoofFaces(2, f, v + 1)), double(W.RoofFaces(3, f, v + 1))};
  };
  auto taken = [&](int f, int v) {
    const int kind = W.RoofFaces(4, f, v);
    return W.RoofFaces(5, f, v) % 10 == F && kind != 1 && kind != 2;
  };
  for (int f = W.FirstAreaFace; f <= W.LastAreaFace; ++f) {
    if (f < 1 || W.RoofFaceVertexCount(f) < 3) continue;
    for (int g = f + 1; g <= W.LastAreaFace; ++g) {
      if (W.RoofFaceVertexCount(g) < 3) continue;
      for (int v = 1; v <= W.RoofFaceVertexCount(f); ++v) {
        if (!taken(f, v)) continue;
        for (int w = 1; w <= W.RoofFaceVertexCount(g); ++w) {
          common::RoofStep step;
          if (taken(g, w) && common::RoofStepBetween(edge(f, v), edge(g, w), step))
            W.WallAreaSum += StepWallArea(P, W, F, step);
        }
      }
    }
  }
}

}  // namespace

void FloorWallHeights(const FrameProgram& P, RoofLinesWork& W, FloorHeightWork& H) {
  if (H.Floor > W.FloorsInPlan) return;
  H.FloorLevelY = std::min(W.LevelY(H.Floor) + W.LevelYOffset, kGroundY);
  H.NextLevelY = std::min(W.LevelY(H.Floor + 1) + W.LevelYOffset, kGroundY);
  auto& S = H.SegmentWork;
  for (int s = 1; s < H.SegmentCount; ++s) {
    const int16_t kind = S(5, s);
    if (kind < 1) continue;
    const bool lowerFixed = S(10, s) == 1, upperFixed = S(11, s) == 1;
    if (lowerFixed) S(6, s) = S(7, s) = common::CInt(H.FloorLevelY);
    if (upperFixed) S(8, s) = S(9, s) = common::CInt(H.NextLevelY);
    if ((lowerFixed && upperFixed) || kind == kHangingWall || kind == kWaistWall) continue;
    SegmentEndHeights(P, W, H, s, lowerFixed, upperFixed);
  }
}

void ExteriorWallHeights(FrameProgram& P, RoofLinesWork& W) {
  W.WallAreaSum = 0;
  W.FirstFloorWallLength = 0;
  const double toCm = P.ModuleMm / 9600.0;
  for (int f = 1;; ++f) {
    FloorHeightWork H;
    H.Floor = f;
    const int pieces = W.FloorSegmentCount(f) - 1;
    H.SegmentWork.ReDim(0, kFieldLast, 0, std::max(kInitialPieces, pieces));
    for (int k = 1; k <= pieces; ++k) {
      for (int field = 1; field <= 5; ++field) H.SegmentWork(field, k) = W.FloorSegments(f, field, k);
      H.SegmentWork(10, k) = W.SegmentStoreyMarks(f, k, 1);
      H.SegmentWork(11, k) = W.SegmentStoreyMarks(f, k, 2);
      H.SegmentCount = k + 1;
      if (f == 1) W.FirstFloorWallLength += PieceLength(H.SegmentWork, k) * toCm;
    }
    FloorWallHeights(P, W, H);
    if (f <= W.FloorsInPlan) RoofStepWalls(P, W, f);
    if (f >= P.BuildingSettings(9)) break;
  }
}

}  // namespace frame
