// The walls of a face hide what lies behind them: one panel a wall piece, from its top down to
// the floor line, pieces of one wall line that meet end to end joined first.
#include <cmath>
#include <cstdlib>

#include "plan/development/development_view_build.h"
#include "plan/development/face_panels.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// A difference of 30 no longer joins two pieces, while kLevelTop still accepts a top that differs
// by exactly 30 from end to end.
constexpr int kMergeGap = 30;
constexpr int kLevelTop = 30;

// Without a hit, or with one more than 960 from the ceiling height, the wall end takes the ceiling
// height; otherwise a hit at 2200 gives 2230.
int16_t WallTop(const DevelopmentBuild& B, int16_t hits, double z) {
  if (hits == 0 || std::fabs(B.CeilingZ - z) > 960) return B.CeilingZ;
  return common::CInt(z + 30);
}

bool Mergeable(const DevelopmentBuild& B, int r) {
  return B.FaceWalls(2, r) == B.FaceWalls(4, r) && B.FaceWalls(5, r) != 0 &&
         std::abs(Diff16(B.FaceWalls(6, r), B.FaceWalls(7, r))) <= kLevelTop;
}

}  // namespace

// Works in place on FaceWalls in three passes, where 0 in field 5 takes a row out of the later
// ones. The tops must be complete before the joining pass, which compares them.
void BuildWallPanels(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  const int rows = B.FaceWallCount - 1;
  for (int r = 1; r <= rows; ++r) {
    const int e = B.FaceWalls(5, r);
    if (e == 0) continue;
    const int16_t code = P.PlanElements(5, P.CurrentFloor, e);
    // Code 301 has hundreds digit 3 and kind 1, so its row is dropped; 318 stays because of its
    // kind 18.
    if ((code / 100) % 10 == 3 && code % 100 != 18) {
      B.FaceWalls(5, r) = 0;
      continue;
    }
    B.ProbeMode = 2;
    B.ProbeX1 = B.FaceWalls(1, r), B.ProbeY1 = B.FaceWalls(2, r), B.ProbeZ1 = -1000;
    B.ProbeX2 = B.FaceWalls(3, r), B.ProbeY2 = B.FaceWalls(4, r), B.ProbeZ2 = -1000;
    PanelHeightAt(B);
    B.FaceWalls(6, r) = WallTop(B, B.ProbeHits1, B.ProbeZ1);
    B.FaceWalls(7, r) = WallTop(B, B.ProbeHits2, B.ProbeZ2);
  }

  for (int r = 1; r <= rows - 1; ++r) {
    if (!Mergeable(B, r)) continue;
    for (int s = 1; s <= rows; ++s) {
      if (s == r || !Mergeable(B, s) || B.FaceWalls(2, s) != B.FaceWalls(2, r)) continue;
      // Row r starts where s ends: with r from 100 to 200 and s from 0 to 80, the gap of 20 makes
      // r run from 0 to 200. Row r keeps its own tops.
      if (std::abs(Diff16(B.FaceWalls(1, r), B.FaceWalls(3, s))) < kMergeGap &&
          std::abs(Diff16(B.FaceWalls(6, r), B.FaceWalls(7, s))) < kMergeGap) {
        B.FaceWalls(1, r) = B.FaceWalls(1, s);
        B.FaceWalls(5, s) = 0;
      } else if (std::abs(Diff16(B.FaceWalls(3, r), B.FaceWalls(1, s))) < kMergeGap &&
                 std::abs(Diff16(B.FaceWalls(7, r), B.FaceWalls(6, s))) < kMergeGap) {
        B.FaceWalls(3, r) = B.FaceWalls(3, s);
        B.FaceWalls(5, s) = 0;
      }
    }
  }

  for (int r = 1; r <= rows; ++r) {
    if (B.FaceWalls(5, r) == 0) continue;
    double t1 = B.FaceWalls(6, r), t2 = B.FaceWalls(7, r);
    // A zero top at either end puts both ends at the ceiling height.
    if (t1 == 0 || t2 == 0) t1 = t2 = B.CeilingZ;
    const double x1 = B.FaceWalls(1, r), y1 = B.FaceWalls(2, r);
    const double x2 = B.FaceWalls(3, r), y2 = B.FaceWalls(4, r);
    AppendPanel(B, {x1, y1, t1}, {x2, y2, t2}, {x2, y2, 4230}, {x1, y1, 4230});
  }
}

}  // namespace plan
