// The boards and tiles the elevations show along a roof line: the fascia under an eaves line,
// the cover lines, stacked ridge tiles, end marks and body faces of hips and ridges. Heights
// are levels: adding moves a point down.
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_setup.h"

namespace plan {

namespace {

constexpr float kFasciaInset = 10;
constexpr float kFasciaDepth = 40;
constexpr int kTileLines = 5;
// How far the closing line at a hip's lower end leans back up the hip at its top.
constexpr double kClosingLean = 20;

}  // namespace

void ElevationSetup::AddEavesDetails() {
  C = 1;
  const double sx = kFasciaInset / Lp * dx, sy = kFasciaInset / Lp * dy;
  const Point3 a{static_cast<float>(A.x + sx), static_cast<float>(A.y + sy), A.z};
  const Point3 b{static_cast<float>(B.x - sx), static_cast<float>(B.y - sy), B.z};
  auto inset = [&](float below) {
    S1 = {a.x, a.y, A.z + below};
    S2 = {b.x, b.y, B.z + below};
    AppendSegment();
  };
  inset(10);
  inset(kFasciaDepth);
  // Both risers end at the bottom level of the second end.
  auto riser = [&](const Point3& top) {
    S1 = top;
    S2 = {top.x, top.y, B.z + kFasciaDepth};
    AppendSegment();
  };
  riser(a);
  riser(b);
  V = {a, b, Point3{b.x, b.y, B.z + kFasciaDepth}, Point3{a.x, a.y, A.z + kFasciaDepth}};
  AppendPolygon();
}

void ElevationSetup::AddHipDetails() {
  for (float up : {10.0f, 20.0f}) {
    S1.z = A.z - up;
    S2.z = B.z - up;
    AppendFullSegment();
  }
  C = 1;
  const double w = ManyLevelTileLines == 1 ? 20 : 50;
  const double sx = w / L3 * dx, sy = w / L3 * dy, sz = std::fabs(w / L3 * dz);
  const bool lowerB = B.z > A.z;
  Point3 m;
  if (lowerB) {
    m = {static_cast<float>(B.x - 0.6 * sx), static_cast<float>(B.y - 0.6 * sy),
         static_cast<float>(B.z - 0.6 * sz)};
    B = {static_cast<float>(B.x - sx), static_cast<float>(B.y - sy), static_cast<float>(B.z - sz)};
  } else {
    m = {static_cast<float>(A.x + 0.6 * sx), static_cast<float>(A.y + 0.6 * sy),
         static_cast<float>(A.z - 0.6 * sz)};
    A = {static_cast<float>(A.x + sx), static_cast<float>(A.y + sy), static_cast<float>(A.z - sz)};
  }
  // The end mark beside the lower end, in whole numbers.
  const SlopeShift mark = SlopeOffset(160, dx, dy, dz);
  const double mox = common::CInt(mark.ox), moy = common::CInt(mark.oy),
               moz = common::CInt(mark.oz);
  const Point3& k1From = lowerB ? B : m;
  const Point3& k2From = lowerB ? m : A;
  const Point3 k1{static_cast<float>(k1From.x + mox), static_cast<float>(k1From.y + moy),
                  static_cast<float>(k1From.z - moz)};
  const Point3 k2{static_cast<float>(k2From.x + mox), static_cast<float>(k2From.y + moy),
                  static_cast<float>(k2From.z - moz)};

  const SlopeShift tile = SlopeOffset(40, dx, dy, dz);
  const Point3 perpendicular{static_cast<float>(tile.ox), static_cast<float>(tile.oy),
                             static_cast<float>(tile.oz)};
  const Point3 plumb{0, 0, static_cast<float>(tile.plumb)};
  const Point3 offA = lowerB ? plumb : perpendicular;
  const Point3 offB = lowerB ? perpendicular : plumb;
  if (NoRidgeTiles == 0) {
    for (int k = 0; k < kTileLines; ++k) {
      S1 = {A.x + offA.x, A.y + offA.y, A.z - (offA.z + 10 * k + 20)};
      S2 = {B.x + offB.x, B.y + offB.y, B.z - (offB.z + 10 * k + 20)};
      AppendSegment();
    }
    // The closing line at the lower end leans 20 back up the hip, whichever way the hip runs on
    // the plan and was entered.
    const float backX = static_cast<float>(kClosingLean / Lp * dx);
    const float backY = static_cast<float>(kClosingLean / Lp * dy);
    if (lowerB) {
      S1 = {B.x, B.y, B.z - 20};
      S2 = {B.x + offB.x - backX, B.y + offB.y - backY, B.z - offB.z - 70};
    } else {
      S1 = {A.x + offA.x + backX, A.y + offA.y + backY, A.z - offA.z - 70};
      S2 = {A.x, A.y, A.z - 20};
    }
    AppendSegment();
    V = {A, B, Point3{B.x + offB.x, B.y + offB.y, B.z - offB.z},
         Point3{A.x + offA.x, A.y + offA.y, A.z - offA.z}};
    AppendPolygon();
  }
  C = 1;
  if (ManyLevelTileLines == 1 || NoRidgeTiles != 0) return;
  S1 = k1;
  S2 = k2;
  C = 3;
  AppendSegment();
  C = 1;
}

void ElevationSetup::AddRidgeDetails() {
  for (float up : {10.0f, 20.0f}) {
    S1.z = A.z - up;
    S2.z = B.z - up;
    AppendFullSegment();
  }
  C = 1;
  const float a0x = A.x, a0y = A.y, b0x = B.x, b0y = B.y;
  const double w = ManyLevelTileLines == 1 ? 20 : 40;
  const float d = ManyLevelTileLines == 1 ? 30 : 50;
  const double l0 = std::sqrt(dx * dx + dy * dy);
  // The step runs from A toward B whichever way the ridge was entered, so that both ends draw
  // in by it and a ridge shows the same details however the house is turned.
  double sx = w / l0 * dx, sy = w / l0 * dy;
  A.x = static_cast<float>(A.x + sx);
  B.x = static_cast<float>(B.x - sx);
  A.y = static_cast<float>(A.y + sy);
  B.y = static_cast<float>(B.y - sy);
  if (NoRidgeTiles == 0) {
    for (int k = 0; k < kTileLines; ++k) {
      S1 = {A.x, A.y, A.z - (d + 10 * k + 20)};
      S2 = {B.x, B.y, B.z - (d + 10 * k + 20)};
      AppendSegment();
    }
    for (const Point3& e : {A, B}) {
      S1 = {e.x, e.y, e.z - 20};
      S2 = {e.x, e.y, e.z - d - 60};
      AppendSegment();
    }
  }
  if (ManyLevelTileLines != 1) {
    sx *= 0.75;
    sy *= 0.75;
    const float a = static_cast<float>(std::fabs((b0y - a0y) / l0 * w));
    const float b = static_cast<float>(std::fabs((b0x - a0x) / l0 * w));
    if (NoRidgeTiles == 0) {
      C = 2;
      S1 = {static_cast<float>(A.x - sx), static_cast<float>(A.y - sy), A.z - 130};
      S2 = {A.x, A.y, A.z - 130};
      AppendSegment();
      C = 1;
      // The end faces stand across the ridge, as wide to either side of it at A as at B.
      V = {Point3{A.x - a, A.y - b, A.z}, Point3{A.x - a, A.y - b, A.z - 20},
           Point3{A.x + a, A.y + b, A.z - 20}, Point3{A.x + a, A.y + b, A.z}};
      AppendPolygon();
      C = 2;
      // The end line at B runs out toward B's end, as the one at A runs out toward A's.
      S1 = {B.x, B.y, B.z - 130};
      S2 = {static_cast<float>(B.x + sx), static_cast<float>(B.y + sy), B.z - 130};
      AppendSegment();
      C = 1;
      V = {Point3{B.x - a, B.y - b, B.z}, Point3{B.x - a, B.y - b, B.z - 20},
           Point3{B.x + a, B.y + b, B.z - 20}, Point3{B.x + a, B.y + b, B.z}};
      AppendPolygon();
    }
  }
  V = {Point3{a0x, a0y, A.z + 20}, Point3{b0x, b0y, B.z + 20}, Point3{b0x, b0y, B.z - d},
       Point3{a0x, a0y, A.z - d}};
  AppendPolygon();
}

}  // namespace plan
