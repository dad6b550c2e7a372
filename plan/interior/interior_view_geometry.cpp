#include "plan/interior/interior_view_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"

namespace plan::interior {

namespace {

constexpr int kRayLength = 3000;
constexpr int kPlaneDrop = 3000;
constexpr double kNearestHit = 240;
constexpr int kReferenceSpread = 480;
constexpr int kReferenceFallback = 960;
// What stands free in the room is cut this far ahead of the eye.
constexpr double kNearestAhead = 2;

int16_t I16(int64_t v) { return common::ToInt16(v); }

void PlaneThroughPoints(ModelWork& B, int k) {
  const auto& p = B.PlanePoints;
  const double x1 = p[1][1], y1 = p[1][2], z1 = p[1][3];
  const double x2 = p[2][1], y2 = p[2][2], z2 = p[2][3];
  const double x3 = p[3][1], y3 = p[3][2], z3 = p[3][3];
  const double a = y1 * (z2 - z3) + y2 * (z3 - z1) + y3 * (z1 - z2);
  const double b = x1 * (z3 - z2) + x2 * (z1 - z3) + x3 * (z2 - z1);
  const double c = x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2);
  B.PlaneA[k] = a;
  B.PlaneB[k] = b;
  B.PlaneC[k] = c;
  B.PlaneD[k] = x1 * (y2 * z3 - y3 * z2) - y1 * (x2 * z3 - x3 * z2) + z1 * (x2 * y3 - x3 * y2);
}

void HitValidity(ModelWork& B, int k) {
  B.HitValid = 0;
  if (B.ReferenceMode != 3) {
    const int16_t bx = B.PlaneBaseDir[k][1], by = B.PlaneBaseDir[k][2];
    if (bx == 0 && by == 0) return;
    if (bx != 0 && (B.PlaneHit[1] - B.EyeX) * bx < 0) return;
    if (by != 0 && (B.PlaneHit[2] - B.EyeY) * by < 0) return;
  }
  for (int c = 1; c <= 2; ++c) {
    if (B.ClipP[c] == B.ClipQ[c]) continue;
    const double lo = std::min(B.ClipP[c], B.ClipQ[c]), hi = std::max(B.ClipP[c], B.ClipQ[c]);
    if (lo <= B.PlaneHit[c] && B.PlaneHit[c] <= hi) B.HitValid = 1;
    return;
  }
}

// An edge ray meets a line no farther than kNearestHit from the eye, at (hx, hy), d out: the line
// runs right beside the eye, a wall the eye stands close to. A reference point that near would
// bring the picture's lines too close to the eye, but one farther on along the ray lies beyond
// that wall, and the reference line through it would cut the wall away. So the wall's point
// kNearestHit from the eye, inside the view, stands for the hit. A line through the eye, or one
// that leaves the view before it is that far away (a wall straight ahead), is passed over. Of
// several such lines the ray meets, the one it meets first stands (of two met at one point, the
// one passing nearer the eye), whatever order they come in.
void NearRayHit(ModelWork& B, double hx, double hy, double ex, double ey, double d, int16_t& dist,
                int16_t& refX, int16_t& refY, ModelWork::NearHit& near) {
  if (!(d > 0)) return;
  const double length = std::sqrt(ex * ex + ey * ey);
  const double ux = ex / length, uy = ey / length;
  // The foot of the eye on the line, and the two points of the line kNearestHit from the eye.
  const double along = (B.EyeX - hx) * ux + (B.EyeY - hy) * uy;
  const double fx = hx + along * ux, fy = hy + along * uy;
  const double off2 = (B.EyeX - fx) * (B.EyeX - fx) + (B.EyeY - fy) * (B.EyeY - fy);
  const double s = std::sqrt(std::max(0.0, kNearestHit * kNearestHit - off2));
  const double off = std::sqrt(off2);
  for (const double side : {s, -s}) {
    const int16_t x = common::CInt(fx + side * ux), y = common::CInt(fy + side * uy);
    if (PointInWedge(B, x, y) == 0) continue;
    const bool first = kNearestHit < dist;
    if (first || (dist == kNearestHit &&
                  (d < near.along || (d == near.along && off < near.off)))) {
      dist = common::CInt(kNearestHit);
      refX = x;
      refY = y;
      near = {d, off};
    }
    return;
  }
}

// How far from the eye a plan point may lie for it and its place in the view frame to fit 16
// bits: the view frame turns the plan about the eye, so a point d from the eye lands within d
// of the eye's own coordinates.
double ViewFrameReach(const ModelWork& B) {
  return 32767.0 - std::max(std::abs(int{B.EyeX}), std::abs(int{B.EyeY}));
}

// One edge ray from the eye along (rx, ry): the nearest hit of the segment's line.
void RayHit(ModelWork& B, double rx, double ry, int16_t& dist, int16_t& refX, int16_t& refY,
            ModelWork::NearHit& near) {
  const double x1 = B.P1X, y1 = B.P1Y;
  const double ex = double(B.P2X) - B.P1X, ey = double(B.P2Y) - B.P1Y;
  const double c1 = ey * x1 - ex * y1;
  const double c2 = ry * B.EyeX - rx * B.EyeY;
  const double det = ex * ry - ey * rx;
  if (det == 0) return;
  const double hx = (ex * c2 - rx * c1) / det, hy = (ey * c2 - ry * c1) / det;
  if ((hx - B.EyeX) * rx < 0 || (hy - B.EyeY) * ry < 0) return;
  const double d = std::sqrt((hx - B.EyeX) * (hx - B.EyeX) + (hy - B.EyeY) * (hy - B.EyeY));
  if (d <= kNearestHit) {
    NearRayHit(B, hx, hy, ex, ey, d, dist, refX, refY, near);
    return;
  }
  // The ray often meets a wall's line far out, beyond the room (a wall seen at a slant), and the
  // wall the ray leaves the room by replaces that hit, whichever comes first. The hit is kept
  // wide until it stands: only a hit the model can hold stands, its point and its place in the
  // view frame within the 16-bit numbers of the plan. One farther out along the ray could not
  // be held either, so which walls were offered first does not matter.
  if (d < dist && d < ViewFrameReach(B)) {
    dist = common::CInt(d);
    refX = common::CInt(hx);
    refY = common::CInt(hy);
  }
}

void WedgeClip(ModelWork& B) {
  B.ClipVerdict = 0;
  B.ClipP = {0, B.P1X, B.P1Y, B.P1Z};
  B.ClipQ = {0, B.P2X, B.P2Y, B.P2Z};
  B.P1InWedge = PointInWedge(B, B.P1X, B.P1Y);
  B.P2InWedge = PointInWedge(B, B.P2X, B.P2Y);
  if (B.P1InWedge == 1 && B.P2InWedge == 1) {
    B.ClipVerdict = 3;
    return;
  }
  const bool oneInside = B.P1InWedge == 1 || B.P2InWedge == 1;
  B.ClipVerdict = oneInside ? 1 : 0;
  SegmentPlaneHit(B, 1);
  if (B.HitDenominator == 0) {
    B.ClipVerdict = 0;
    return;
  }
  bool haveCrossing = false;
  if (B.HitValid == 1) {
    for (int c = 1; c <= 3; ++c) B.ClipPoint[c] = common::CInt(B.PlaneHit[c]);
    haveCrossing = true;
  }
  if (!oneInside) {
    if (!haveCrossing) return;
    B.ClipVerdict = 2;
    SegmentPlaneHit(B, 2);
    // A segment parallel to the right side plane has no second crossing: it is not seen
    // across the wedge.
    if (B.HitDenominator == 0 || B.HitValid != 1) {
      B.ClipVerdict = 0;
      return;
    }
    B.P1X = B.ClipPoint[1];
    B.P1Y = B.ClipPoint[2];
    B.P1Z = B.ClipPoint[3];
    B.P2X = common::CInt(B.PlaneHit[1]);
    B.P2Y = common::CInt(B.PlaneHit[2]);
    B.P2Z = common::CInt(B.PlaneHit[3]);
    return;
  }
  if (!haveCrossing) {
    SegmentPlaneHit(B, 2);
    // Without a valid crossing on either side plane the segment is dropped rather than cut
    // at a crossing of another segment.
    if (B.HitDenominator == 0 || B.HitValid != 1) {
      B.ClipVerdict = 0;
      return;
    }
    for (int c = 1; c <= 3; ++c) B.ClipPoint[c] = common::CInt(B.PlaneHit[c]);
  }
  if (B.P1InWedge == 1) {
    B.P2X = B.ClipPoint[1];
    B.P2Y = B.ClipPoint[2];
    B.P2Z = B.ClipPoint[3];
  } else {
    B.P1X = B.ClipPoint[1];
    B.P1Y = B.ClipPoint[2];
    B.P1Z = B.ClipPoint[3];
  }
}

// A sight line from an end to the eye crosses the reference plane; parallel to it, it does not.
int16_t BeyondReference(ModelWork& B) {
  SegmentPlaneHit(B, 3);
  return B.HitDenominator == 0 ? 0 : B.HitValid;
}

// How far ahead of the eye, along the view, a plan point lies.
double AlongView(const ModelWork& B, int16_t x, int16_t y) {
  return (double(x) - B.EyeX) * std::cos(B.ViewAngle) + (double(y) - B.EyeY) * std::sin(B.ViewAngle);
}

// The segment cut where it comes nearer than kNearestAhead to the eye's depth: the wedge meets
// at the eye, and what lies at its depth has no picture. An end moved keeps a whole unit of
// depth after its rounding.
void NearCut(ModelWork& B) {
  const double a1 = AlongView(B, B.P1X, B.P1Y), a2 = AlongView(B, B.P2X, B.P2Y);
  if (a1 >= kNearestAhead && a2 >= kNearestAhead) return;
  if (a1 < kNearestAhead && a2 < kNearestAhead) {
    B.ClipVerdict = 0;
    return;
  }
  const double t = (kNearestAhead - a1) / (a2 - a1);
  const int16_t x = common::CInt(B.P1X + t * (double(B.P2X) - B.P1X));
  const int16_t y = common::CInt(B.P1Y + t * (double(B.P2Y) - B.P1Y));
  const int16_t z = common::CInt(B.P1Z + t * (double(B.P2Z) - B.P1Z));
  if (a1 < kNearestAhead) {
    B.P1X = x, B.P1Y = y, B.P1Z = z;
  } else {
    B.P2X = x, B.P2Y = y, B.P2Z = z;
  }
  B.ClipVerdict = 1;
}

void EnsureReferencePlane(ModelWork& B) {
  if (B.RefPlaneSet == 0) {
    ReferencePoints(B);
    ReferencePlane(B);
    B.RefPlaneSet = 1;
  }
}

void ReferencePlaneClip(ModelWork& B) {
  B.ReferenceMode = 3;
  EnsureReferencePlane(B);
  B.ClipQ = {0, B.EyeX, B.EyeY, B.EyeZ};
  B.ClipP = {0, B.P1X, B.P1Y, B.P1Z};
  B.P1Beyond = BeyondReference(B);
  B.ClipP = {0, B.P2X, B.P2Y, B.P2Z};
  B.P2Beyond = BeyondReference(B);
  if (B.P1Beyond == 0 && B.P2Beyond == 0) {
    B.ClipVerdict = 0;
  } else if (B.P1Beyond == 0 || B.P2Beyond == 0) {
    B.ClipP = {0, B.P1X, B.P1Y, B.P1Z};
    B.ClipQ = {0, B.P2X, B.P2Y, B.P2Z};
    SegmentPlaneHit(B, 3);
    if (B.HitDenominator != 0) {
      B.ClipVerdict = 1;
      const int16_t x = common::CInt(B.PlaneHit[1]), y = common::CInt(B.PlaneHit[2]),
                    z = common::CInt(B.PlaneHit[3]);
      if (B.P2Beyond == 0) {
        B.P2X = x, B.P2Y = y, B.P2Z = z;
      } else {
        B.P1X = x, B.P1Y = y, B.P1Z = z;
      }
    }
  }
  B.ReferenceMode = 0;
}

}  // namespace

double DirectionAngle(const ModelWork& B, double dx, double dy) {
  if (dx == 0) return dy > 0 ? B.Pi / 2 : 3 * B.Pi / 2;
  double a = std::atan(dy / dx);
  if (dx < 0) a += B.Pi;
  if (dx > 0 && dy < 0) a += 2 * B.Pi;
  return a;
}

void ViewWedgeSetup(ModelWork& B) {
  const double twoPi = 2 * B.Pi;
  B.ViewAngle = DirectionAngle(B, I16(int64_t{B.TargetX} - B.EyeX), I16(int64_t{B.TargetY} - B.EyeY));
  // The model is stored turned so that the view runs along +y.
  B.TurnAngle = B.Pi / 2 - B.ViewAngle;
  B.LeftRayAngle = B.ViewAngle - B.LeftHalfAngle * B.Pi / 180;
  if (B.LeftRayAngle < 0) B.LeftRayAngle += twoPi;
  B.RightRayAngle = B.ViewAngle + B.RightHalfAngle * B.Pi / 180;
  if (B.RightRayAngle < 0) B.RightRayAngle += twoPi;
  if (B.LeftRayAngle > twoPi) B.LeftRayAngle -= twoPi;
  if (B.RightRayAngle > twoPi) B.RightRayAngle -= twoPi;
  if (B.RightRayAngle < B.LeftRayAngle) {
    B.AngleRangeHigh = twoPi;
    B.AngleRangeLow = 0;
  } else {
    B.AngleRangeHigh = B.RightRayAngle;
    B.AngleRangeLow = B.LeftRayAngle;
  }
  B.LeftRayX = common::CInt(std::cos(B.LeftRayAngle) * kRayLength + B.EyeX);
  B.LeftRayY = common::CInt(std::sin(B.LeftRayAngle) * kRayLength + B.EyeY);
  B.RightRayEnd = {0, common::CInt(std::cos(B.RightRayAngle) * kRayLength + B.EyeX),
                   common::CInt(std::sin(B.RightRayAngle) * kRayLength + B.EyeY), B.EyeZ};
  B.PlanePoints[1] = {0, B.EyeX, B.EyeY, B.EyeZ};
  B.PlanePoints[2] = {0, B.LeftRayX, B.LeftRayY, B.EyeZ};
  PlaneFromBaseLine(B, 1);
  B.PlanePoints[2] = B.RightRayEnd;
  PlaneFromBaseLine(B, 2);
}

int16_t PointInWedge(const ModelWork& B, int16_t x, int16_t y) {
  const double a = DirectionAngle(B, I16(int64_t{x} - B.EyeX), I16(int64_t{y} - B.EyeY));
  return ((B.LeftRayAngle <= a && a <= B.AngleRangeHigh) ||
          (B.AngleRangeLow <= a && a <= B.RightRayAngle))
             ? 1
             : 0;
}

void PlaneFromBaseLine(ModelWork& B, int k) {
  const int16_t x1 = B.PlanePoints[1][1], y1 = B.PlanePoints[1][2];
  const int16_t x2 = B.PlanePoints[2][1], y2 = B.PlanePoints[2][2];
  B.PlanePoints[3] = {0, common::Middle16(x1, x2), common::Middle16(y1, y2),
                      I16(int64_t{B.EyeZ} + kPlaneDrop)};
  B.PlaneBaseDir[k][1] = I16(int64_t{x2} - x1);
  B.PlaneBaseDir[k][2] = I16(int64_t{y2} - y1);
  PlaneThroughPoints(B, k);
}

void SegmentPlaneHit(ModelWork& B, int k) {
  const auto& P = B.ClipP;
  const auto& Q = B.ClipQ;
  const double numerator = B.PlaneD[k] - (B.PlaneA[k] * P[1] + B.PlaneB[k] * P[2] + B.PlaneC[k] * P[3]);
  B.HitDenominator = B.PlaneA[k] * (double(Q[1]) - P[1]) + B.PlaneB[k] * (double(Q[2]) - P[2]) +
                     B.PlaneC[k] * (double(Q[3]) - P[3]);
  if (B.HitDenominator == 0) return;
  const double t = numerator / B.HitDenominator;
  for (int c = 1; c <= 3; ++c) B.PlaneHit[c] = t * (double(Q[c]) - P[c]) + P[c];
  HitValidity(B, k);
}

void EdgeRayHits(ModelWork& B) {
  RayHit(B, double(B.LeftRayX) - B.EyeX, double(B.LeftRayY) - B.EyeY, B.LeftHitDist, B.LeftRefX,
         B.LeftRefY, B.LeftNearHit);
  RayHit(B, double(B.RightRayEnd[1]) - B.EyeX, double(B.RightRayEnd[2]) - B.EyeY, B.RightHitDist,
         B.RightRefX, B.RightRefY, B.RightNearHit);
}

void ReferencePoints(ModelWork& B) {
  const bool leftMissing = B.LeftRefX == 0 && B.LeftRefY == 0;
  const bool rightMissing = B.RightRefX == 0 && B.RightRefY == 0;
  if (!leftMissing && !rightMissing) {
    const double dy = double(B.LeftRefY) - B.RightRefY, dx = double(B.LeftRefX) - B.RightRefX;
    if (common::CInt(std::sqrt(dy * dy + dx * dx)) > kReferenceSpread) return;
  }
  B.LeftRefX = common::CInt(kReferenceFallback * std::cos(B.LeftRayAngle) + B.EyeX);
  B.LeftRefY = common::CInt(kReferenceFallback * std::sin(B.LeftRayAngle) + B.EyeY);
  B.RightRefX = common::CInt(kReferenceFallback * std::cos(B.RightRayAngle) + B.EyeX);
  B.RightRefY = common::CInt(kReferenceFallback * std::sin(B.RightRayAngle) + B.EyeY);
}

void ReferencePlane(ModelWork& B) {
  B.PlanePoints[1] = {0, B.LeftRefX, B.LeftRefY, B.EyeZ};
  B.PlanePoints[2] = {0, B.RightRefX, B.RightRefY, B.EyeZ};
  PlaneFromBaseLine(B, 3);
}

void WallOffsetVector(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t w, int16_t& ox,
                      int16_t& oy) {
  const double dx = double(x2) - x1, dy = double(y2) - y1;
  if (dy == 0) {
    ox = 0, oy = I16(-int64_t{w});
  } else if (dx == 0) {
    ox = I16(-int64_t{w}), oy = 0;
  } else {
    const int16_t a = common::CInt(std::sqrt(dy * dy * w * w / (dx * dx + dy * dy)));
    ox = a;
    oy = common::CInt(-dx / dy * a);
  }
}

double ReferenceSide(ModelWork& B, double x, double y) {
  EnsureReferencePlane(B);
  const double a = B.PlaneA[3], b = B.PlaneB[3];
  const double length = std::sqrt(a * a + b * b);
  if (!(length > 0)) return 0;
  auto value = [&](double px, double py) {
    return a * px + b * py + B.PlaneC[3] * B.EyeZ - B.PlaneD[3];
  };
  const double eye = value(B.EyeX, B.EyeY);
  return (eye > 0 ? -value(x, y) : value(x, y)) / length;
}

bool BeyondReferencePlane(ModelWork& B, int16_t x, int16_t y, int16_t z) {
  EnsureReferencePlane(B);
  const int16_t mode = B.ReferenceMode;
  B.ReferenceMode = 3;
  B.ClipQ = {0, B.EyeX, B.EyeY, B.EyeZ};
  B.ClipP = {0, x, y, z};
  const bool beyond = BeyondReference(B) != 0;
  B.ReferenceMode = mode;
  return beyond;
}

void SegmentInView(ModelWork& B) {
  WedgeClip(B);
  if (B.ClipVerdict == 0) return;
  if (B.ClipPass == 1 && !B.StandsFree) EdgeRayHits(B);
  if (B.ClipPass == 2 && !B.InReferencePlane && !B.StandsFree) ReferencePlaneClip(B);
  // Uncut at the reference plane, what stands free may reach the eye's own depth (the eye
  // standing at a column's corner or on a waist wall's side).
  if (B.ClipPass == 2 && B.StandsFree) NearCut(B);
}

void SegmentViewClip(ModelWork& B) {
  SegmentInView(B);
  if (B.ClipVerdict == 0) return;
  // A (nearly) level segment running straight ahead of the eye, within a unit of its line of
  // sight, or a short one there, is not drawn. Straight ahead is the view's own direction,
  // judged across the view as the segment will be stored: on the plan's axes it would drop the
  // edge of a box lying on a line through the eye when the room is drawn one way and keep it
  // when the room is drawn turned a quarter.
  const int32_t across1 = AcrossView(B, B.P1X, B.P1Y), across2 = AcrossView(B, B.P2X, B.P2Y);
  if (std::abs(across1 - across2) <= 20 && std::abs(int{B.P1Z} - B.P2Z) <= 20 &&
      std::abs(across1 - B.EyeX) <= 10) {
    B.ClipVerdict = 0;
  }
}

}  // namespace plan::interior
