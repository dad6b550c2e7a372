// The details of swing doors (one leaf with its transom, or two leaves with glazing panes),
// single sliding doors, fixed windows and folding doors, and shutters with their slats.
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"

namespace plan::interior {

namespace {

// The least fitting height, sign aside, that gets a transom: 2180 has none, 2181 has one.
constexpr int kTransomFrom = 2181;
constexpr int16_t kSingleSlidingHeight = 1750;
constexpr int kSlatPitch = 60;
constexpr int kWidePaneLeaf = 260;
constexpr int kSecondColumnRoom = 60;

// The outline registers: S, E, T, B.
struct Outline {
  // Only the start's x is a float, because the second leaf's pane columns may begin at a fraction
  // of a unit.
  float sx;
  int16_t sy, ex, ey, t, b;
};
Outline Keep(const ModelWork& B) {
  return {B.FaceV1X, B.FaceV1Y, B.FaceV2X, B.FaceV2Y, B.OutlineTop, B.OutlineBottom};
}
void Put(ModelWork& B, const Outline& o) {
  B.FaceV1X = o.sx, B.FaceV1Y = o.sy, B.FaceV2X = o.ex, B.FaceV2Y = o.ey;
  B.OutlineTop = o.t, B.OutlineBottom = o.b;
}

// The rectangle from (sx, sy) to (ex, ey) between t and b; the registers are left set to it.
void Rect(InteriorViewWork& W, ModelWork& B, float sx, int16_t sy, int16_t ex, int16_t ey, int t,
          int b) {
  Put(B, {sx, sy, ex, ey, common::ToInt16(t), common::ToInt16(b)});
  AddOutlineRectangle(W, B);
}

// S + f and E - f, the outline's ends one frame step inward.
float SPlusFx(const ModelWork& B) { return static_cast<float>(common::CInt(B.FaceV1X + static_cast<float>(B.FrameStepX))); }
int16_t SPlusFy(const ModelWork& B) { return common::Sum16(B.FaceV1Y, B.FrameStepY); }
int16_t EMinusFx(const ModelWork& B) { return common::Sum16(B.FaceV2X, -B.FrameStepX); }
int16_t EMinusFy(const ModelWork& B) { return common::Sum16(B.FaceV2Y, -B.FrameStepY); }

// The top comes in by 20, the bottom by the caller's amount: 20 for a framed opening, 1 for a
// shutter.
void MoveInward(ModelWork& B, int bottomBy) {
  const float sx = SPlusFx(B);
  const int16_t sy = SPlusFy(B), ex = EMinusFx(B), ey = EMinusFy(B);
  B.FaceV1X = sx, B.FaceV1Y = sy, B.FaceV2X = ex, B.FaceV2Y = ey;
  B.OutlineTop = common::Sum16(B.OutlineTop, 20);
  B.OutlineBottom = common::Sum16(B.OutlineBottom, -bottomBy);
}

// The result is read from AlongX and AlongY, which the next call overwrites.
void Step(ModelWork& B, int length) {
  B.AlongLength = common::ToInt16(length);
  ElementAlongVector(B);
}

// The ten-thousands of ElemParam: 9999 gives 0, 10000 gives 1, 20000 gives 2.
int LeafCode(const ModelWork& B) { return common::IntDiv(B.ElemParam, 10000); }

void DoorLeafShape(InteriorViewWork& W, ModelWork& B) {
  const Outline start = Keep(B);
  const float s0x = static_cast<float>(common::CInt(B.FaceV1X));
  AddOutlineRectangle(W, B);
  int16_t top = start.t;
  if (std::abs(int{B.FittingHeight}) >= kTransomFrom) {
    Rect(W, B, SPlusFx(B), SPlusFy(B), EMinusFx(B), EMinusFy(B), start.t + 20, start.t + 160);
    top = common::Sum16(start.t, 200);
    // Rect left the ends one frame step inward, so they are put back, or the leaf below would be
    // inset twice. With the opening's top at 0, the transom spans 20 to 160 and the leaf's inner
    // rectangle starts at 220.
    Put(B, {s0x, start.sy, start.ex, start.ey, top, start.b});
  }
  Rect(W, B, SPlusFx(B), SPlusFy(B), EMinusFx(B), EMinusFy(B), top + 20, start.b - 20);
  // Moved back by the same amounts; after a transom T stays 200 below the opening's top.
  Put(B, {s0x, start.sy, start.ex, start.ey, top, start.b});
}

// One column of panes from (cx, cy) to (dx, dy), stacked down from 30 below the inner top.
void StackedPanes(InteriorViewWork& W, ModelWork& B, float cx, int16_t cy, int16_t dx, int16_t dy,
                  int n, int p) {
  const int16_t innerTop = B.OutlineTop;
  int top = innerTop + 30, bottom = top + p;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) top = bottom + 20, bottom = top + p;
    Rect(W, B, cx, cy, dx, dy, top, bottom);
    // Rect moved the top to this pane's; it goes back so that a second column starts level with
    // the first.
    B.OutlineTop = innerTop;
  }
  B.OutlineBottom = common::ToInt16(bottom);
}

// The pane columns of one leaf from its column start C to its reference point R.
void LeafPanes(InteriorViewWork& W, ModelWork& B, float cx, int16_t cy, int16_t rx, int16_t ry,
               int n, int p) {
  const int fx = B.FrameStepX, fy = B.FrameStepY;
  int16_t dx, dy;
  // A leaf wider than 260 gets a first column about a quarter of the opening long; a narrower one
  // is filled up to 1.5 frame steps short of R.
  if (B.OpeningLength / 2.0 > kWidePaneLeaf) {
    Step(B, common::CInt(B.OpeningLength / 4.0));
    dx = common::CInt(cx + B.AlongX - 2.0 * fx);
    dy = common::Sum16(common::Sum16(cy, B.AlongY), -2 * fy);
  } else {
    dx = common::CInt(rx - 1.5 * fx);
    dy = common::CInt(ry - 1.5 * fy);
  }
  StackedPanes(W, B, cx, cy, dx, dy, n, p);
  const double gx = double(dx) - rx, gy = double(dy) - ry;
  // A second column is added only where more than 60 is left before R. For an opening of 800 along
  // x with a frame step of 20, the first leaf's columns run from 40 to 200 and from 220 to 370.
  if (std::sqrt(gx * gx + gy * gy) > kSecondColumnRoom) {
    const float c2x = static_cast<float>(common::Sum16(dx, fx));
    const int16_t c2y = common::Sum16(dy, fy);
    StackedPanes(W, B, c2x, c2y, common::CInt(rx - 1.5 * fx), common::CInt(ry - 1.5 * fy), n, p);
  }
}

void DoubleDoorShape(InteriorViewWork& W, ModelWork& B) {
  const Outline start = Keep(B);
  const int16_t s0x = common::CInt(B.FaceV1X), s0y = B.FaceV1Y;
  const int fx = B.FrameStepX, fy = B.FrameStepY;
  AddOutlineRectangle(W, B);
  Step(B, common::CInt(B.OpeningLength / 2.0));
  // The middle is worked out now because LeafPanes may call Step again and replace the vector.
  const int16_t mx = common::Sum16(s0x, B.AlongX), my = common::Sum16(s0y, B.AlongY);
  const int top = start.t + 20, bottom = start.b - 20;
  Rect(W, B, SPlusFx(B), SPlusFy(B), common::CInt(mx - fx / 2.0), common::CInt(my - fy / 2.0), top,
       bottom);
  // The first leaf's Rect has changed the registers, so this one is measured from the middle and
  // the saved end.
  Rect(W, B, static_cast<float>(common::Sum16(mx, fx)), common::Sum16(my, fy), common::Sum16(start.ex, -fx), common::Sum16(start.ey, -fy),
       top, bottom);
  B.OutlineTop = common::ToInt16(top);
  B.OutlineBottom = common::ToInt16(bottom);
  const int H = bottom - top;
  // Taller leaves get more panes. With H = 1960, n is 8 and p is (1960 - 220) / 8, cut to 217; the
  // stack takes 30 + 8 * 217 + 7 * 20 = 1906, which leaves 54 below it.
  const int n = H - 60 > 480 ? 8 : H - 60 > 360 ? 6 : H - 60 > 240 ? 4 : 2;
  const int p = common::IntDiv(H - (20 * n + 60), n);
  LeafPanes(W, B, static_cast<float>(common::Sum16(s0x, 2 * fx)), common::Sum16(s0y, 2 * fy), mx, my, n, p);
  B.OutlineTop = common::ToInt16(top);
  LeafPanes(W, B, static_cast<float>(mx + 1.8f * static_cast<float>(fx)), common::CInt(my + 1.8 * fy),
            common::CInt(start.ex - fx / 2.0), common::CInt(start.ey - fy / 2.0), n, p);
  // Unlike DoorLeafShape after a transom, this gives back the whole outline, top included.
  Put(B, start);
}

}  // namespace

void FramedOpeningShape(InteriorViewWork& W, ModelWork& B) {
  AddOutlineRectangle(W, B);
  MoveInward(B, 20);
  AddOutlineRectangle(W, B);
}

// Codes 0 and 1 both mean one leaf here, while SingleSlidingDoorShape tells them apart.
void DoorShape(InteriorViewWork& W, ModelWork& B) {
  if (LeafCode(B) <= 1) {
    DoorLeafShape(W, B);
  } else {
    DoubleDoorShape(W, B);
  }
}

void SingleSlidingDoorShape(InteriorViewWork& W, ModelWork& B) {
  Step(B, common::CInt(B.OpeningLength / 2.0));
  // Code 0 puts the leaf in the half towards the outline's end, other codes in the half at its
  // start.
  if (LeafCode(B) == 0) {
    B.FaceV1X = static_cast<float>(common::CInt(B.FaceV1X + static_cast<float>(B.AlongX)));
    B.FaceV1Y = common::Sum16(B.FaceV1Y, B.AlongY);
  } else {
    B.FaceV2X = common::Sum16(B.FaceV2X, -B.AlongX);
    B.FaceV2Y = common::Sum16(B.FaceV2Y, -B.AlongY);
  }
  DoorLeafShape(W, B);
  // Set only after the leaf is drawn, since DoorLeafShape decides on the transom from
  // FittingHeight and 1750 would rule it out.
  B.FittingHeight = kSingleSlidingHeight;
}

void ShutterShape(InteriorViewWork& W, ModelWork& B) {
  AddOutlineRectangle(W, B);
  MoveInward(B, 1);
  AddOutlineRectangle(W, B);
  // The test follows the drawing, so there is at least one slat. For an outline from 0 to 2000 the
  // inner one is 20 to 1999, and the slats run from 80 to 1940, the first height within 60 of the
  // bottom.
  for (int k = 1;; ++k) {
    const int z = B.OutlineTop + kSlatPitch * k;
    B.SegX1 = common::CInt(B.FaceV1X), B.SegY1 = B.FaceV1Y, B.SegZ1 = common::ToInt16(z);
    B.SegX2 = B.FaceV2X, B.SegY2 = B.FaceV2Y;
    AddLevelSegment(W, B);
    if (z >= B.OutlineBottom - kSlatPitch) break;
  }
}

}  // namespace plan::interior
