// Swing doors, single sliding doors and shutters in a face, drawn in the opening that the
// fitting drawing has narrowed: a = WorkX1, b = WorkX2, T = FrameTop, B = FrameBottom and
// t = HalfWall.
#include "plan/development/face_segments.h"
#include "plan/development/fitting_openings.h"

namespace plan {

namespace {

constexpr int16_t kDoorTransomHeightMm = 2181;

}  // namespace

void FaceDoorFrame(DevelopmentBuild& B) {
  const int a = B.WorkX1, b = B.WorkX2, t = B.HalfWall, top = B.FrameTop;
  AddRectangle(B, a, b, top, B.FrameBottom);
  // From 2181 mm of fitting height up, the inner rectangle closes 160 below the frame top; under
  // that it runs down to 20 above the frame bottom.
  const int innerBottom = B.FittingHeightMm >= kDoorTransomHeightMm ? top + 160 : B.FrameBottom - 20;
  AddRectangle(B, a + t, b - t, top + 20, innerBottom);
}

// Halves the opening by moving WorkX1 or WorkX2 in place, because FaceDoorFrame takes its sides
// from there; the moved side stays moved after the call.
void FaceSingleSlidingDoor(DevelopmentBuild& B) {
  int h = B.ElementParam / 10000;
  // Faces 1 and 2 run against the plan's axis, so the hand turns over there.
  if (B.FaceNo == 1 || B.FaceNo == 2) h = 1 - h;
  const int a = B.WorkX1, b = B.WorkX2;
  const int16_t width = Diff16(b, a);
  // With sides 1000 and 1480, h 0 moves WorkX1 to 1240 and any other h moves WorkX2 there.
  if (h == 0) B.WorkX1 = common::CInt(width / 2.0 + a);
  else B.WorkX2 = common::CInt(b - width / 2.0);
  FaceDoorFrame(B);
}

void FaceDoorPanelColumn(DevelopmentBuild& B, int16_t x1, int16_t x2, int16_t rows,
                         int16_t height) {
  int z = B.FrameTop + 50;
  for (int k = 1; k <= rows; ++k) {
    AddRectangle(B, x1, x2, z, z + height);
    z += height + 20;
  }
}

void FaceDoubleDoor(DevelopmentBuild& B) {
  const int a = B.WorkX1, b = B.WorkX2, t = B.HalfWall;
  const int top = B.FrameTop, bottom = B.FrameBottom;
  AddRectangle(B, a, b, top, bottom);
  const int m = common::Middle16(a, b);
  AddRectangle(B, a + t, m - 5, top + 20, bottom - 20);
  AddRectangle(B, m + 5, b - 20, top + 20, bottom - 20);
  const int free = bottom - top - 100;
  // Integer division drops the remainder: free 500 gives 8 rows of (500 - 160) / 8 = 42, free 480
  // gives 6 rows of 60.
  const int16_t rows = free > 480 ? 8 : free > 360 ? 6 : free > 240 ? 4 : 2;
  const int16_t height = common::ToInt16((free - 20 * rows) / rows);
  const int leaves[2][2] = {{a + 50, m}, {m + 30, b - 20}};
  for (const auto& leaf : leaves) {
    const int L = leaf[0], R = leaf[1];
    // A leaf wider than 100 gets two columns 30 apart: from 0 to 200, c is 70 and the columns span
    // 0-70 and 100-170. Otherwise R - c is 30 and the second column is left out.
    const int c = R - L > 100 ? common::CInt((R + L) / 2.0 - 30) : R - 30;
    FaceDoorPanelColumn(B, common::ToInt16(L), common::ToInt16(c), rows, height);
    if (R - c > 60) FaceDoorPanelColumn(B, common::ToInt16(c + 30), common::ToInt16(R - 30), rows, height);
  }
}

void FaceShutter(DevelopmentBuild& B) {
  const int a = B.WorkX1, b = B.WorkX2, t = B.HalfWall;
  const int top = B.FrameTop, bottom = B.FrameBottom;
  AddRectangle(B, a, b, top, bottom);
  AddRectangle(B, a + t, b - t, top + 20, bottom - 20);
  // The test follows the drawing, so one line appears whatever the height.
  for (int k = 1;; ++k) {
    const int z = top + 20 + 60 * k;
    AddHorizontalLine(B, a + t, b - t, z);
    if (z >= bottom - 80) break;
  }
}

}  // namespace plan
