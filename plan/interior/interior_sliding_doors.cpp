// The outline rectangle every opening detail draws with, and the sliding door's leaves: inner
// frames, meeting stiles, two, three or four leaves, and the two bands of a 2182 mm door.
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/interior/interior_model_parts.h"
#include "plan/interior/interior_model_stores.h"
#include "plan/interior/interior_model_work.h"

namespace plan::interior {

namespace {

constexpr int16_t kTwoBandHeight = 2182;
// With OutlineTop at 100, the upper band runs from 100 to 280 and the lower one starts at 300,
// after the gap.
constexpr int kUpperBand = 180;
constexpr int kBandGap = 20;
// Heights grow downward, so the top rail is added and the bottom rail subtracted: a band 180 high
// keeps 125 between its rails.
constexpr int kTopRail = 20;
constexpr int kBottomRail = 35;

// A displacement in plan, kept in int so that doubled or negated steps are narrowed to 16 bits
// only once a point is formed.
struct LeafStep {
  int x = 0, y = 0;
};
struct Pt {
  int16_t x, y;
};

// S + the steps: x summed in single precision from S's x, then rounded; y in 16 bits.
Pt FromS(const ModelWork& B, std::initializer_list<LeafStep> steps) {
  float x = B.FaceV1X;
  int64_t y = B.FaceV1Y;
  for (const LeafStep& s : steps) {
    x += static_cast<float>(s.x);
    y += s.y;
  }
  return {common::CInt(x), common::ToInt16(y)};
}

// S + a half step + the others, each coordinate rounded after its sum.
Pt FromSHalf(const ModelWork& B, LeafStep half, std::initializer_list<LeafStep> steps) {
  double x = B.FaceV1X + half.x / 2.0;
  double y = half.y / 2.0 + B.FaceV1Y;
  for (const LeafStep& s : steps) x += s.x, y += s.y;
  return {common::CInt(x), common::CInt(y)};
}

// Measured back from E itself, so rounding in the leaf steps cannot shift the far frame.
Pt EMinusF(const ModelWork& B) {
  return {common::Sum16(B.FaceV2X, -B.FrameStepX), common::Sum16(B.FaceV2Y, -B.FrameStepY)};
}

LeafStep Neg(LeafStep s) { return {-s.x, -s.y}; }

void Level(InteriorViewWork& W, ModelWork& B, Pt p, Pt q, int z) {
  StoreLevelLine(W, B, p.x, p.y, q.x, q.y, z);
}

void Vertical(InteriorViewWork& W, ModelWork& B, Pt p, int z1, int z2) {
  StoreVerticalLine(W, B, p.x, p.y, z1, z2);
}

// Each call overwrites the Along fields of B, so the step is returned by value and stays good
// after the next call.
LeafStep Along(ModelWork& B, int length) {
  B.AlongLength = common::ToInt16(length);
  ElementAlongVector(B);
  return {B.AlongX, B.AlongY};
}

// Draws one band between OutlineTop and OutlineBottom. FrameStepX and FrameStepY must already hold
// the frame's width along the door.
void SlidingPanelPattern(InteriorViewWork& W, ModelWork& B) {
  // The thousands digit picks the leaves: 13000 gives 13, then 3, so three leaves. Any digit other
  // than 3 or 4 means two.
  const int digit = common::Mod(B.ElemParam / 1000, 10);
  const int leaves = digit == 3 ? 3 : digit == 4 ? 4 : 2;
  const int T = B.OutlineTop, Bz = B.OutlineBottom;
  const int top = T + kTopRail, bottom = Bz - kBottomRail;
  const LeafStep f{B.FrameStepX, B.FrameStepY};
  const Pt e = EMinusF(B);
  AddOutlineRectangle(W, B);
  Vertical(W, B, FromS(B, {f}), top, bottom);
  Vertical(W, B, e, top, bottom);
  if (leaves == 3) {
    const LeafStep t = Along(B, common::CInt(B.OpeningLength / 3.0));
    // Doubles the rounded third, so the last leaf takes up the remainder: a length of 1000 along x
    // gives 333, 333 and 334.
    const LeafStep t2{2 * t.x, 2 * t.y};
    Vertical(W, B, FromS(B, {t2}), T, Bz);
    Vertical(W, B, FromS(B, {t2, f}), bottom, top);
    Vertical(W, B, FromS(B, {t}), Bz, T);
    Vertical(W, B, FromS(B, {t, f}), top, bottom);
    Level(W, B, FromS(B, {f}), FromS(B, {t}), bottom);
    Level(W, B, FromS(B, {t, f}), FromS(B, {t2}), bottom);
    Level(W, B, FromS(B, {t2, f}), e, bottom);
    Level(W, B, FromS(B, {f}), FromS(B, {t}), top);
    Level(W, B, FromS(B, {t, f}), FromS(B, {t2}), top);
    Level(W, B, FromS(B, {t2, f}), e, top);
    return;
  }
  const LeafStep h = Along(B, common::CInt(B.OpeningLength / 2.0));
  Vertical(W, B, FromS(B, {h}), Bz, T);
  Vertical(W, B, FromS(B, {h, f}), bottom, top);
  if (leaves == 2) {
    Level(W, B, e, FromS(B, {h, f}), top);
    Level(W, B, FromS(B, {f}), FromS(B, {h}), top);
    Level(W, B, FromS(B, {f}), FromS(B, {h}), bottom);
    Level(W, B, e, FromS(B, {h, f}), bottom);
    return;
  }
  // The four-leaf layout mirrors about the middle h, so the frame step is subtracted at the first
  // quarter and added at the third. For a length of 1800 along x and a frame of 20, the
  // full-height lines stand at 430, 900 and 1370, and the inner frames span 20 to 430, 450 to 880,
  // 920 to 1350 and 1370 to 1780.
  const LeafStep q{common::CInt(1.5 * h.x), common::CInt(1.5 * h.y)};
  const Pt m = FromSHalf(B, h, {});
  const Pt mMinusF = FromSHalf(B, h, {Neg(f)});
  Vertical(W, B, FromS(B, {q, f}), T, Bz);
  Vertical(W, B, FromS(B, {q}), bottom, top);
  Level(W, B, FromS(B, {q, f}), e, bottom);
  Level(W, B, FromS(B, {q, f}), e, top);
  Vertical(W, B, FromS(B, {h, Neg(f)}), top, bottom);
  Vertical(W, B, mMinusF, Bz, T);
  Vertical(W, B, m, top, bottom);
  Level(W, B, FromS(B, {f}), mMinusF, bottom);
  Level(W, B, m, FromS(B, {h, Neg(f)}), bottom);
  Level(W, B, FromS(B, {h, f}), FromS(B, {q}), bottom);
  Level(W, B, FromS(B, {f}), mMinusF, top);
  Level(W, B, m, FromS(B, {h, Neg(f)}), top);
  Level(W, B, FromS(B, {h, f}), FromS(B, {q}), top);
}

}  // namespace

// Upright rectangle over the plan line from FaceV1 to FaceV2. The heights come from B, so a caller
// sets OutlineTop and OutlineBottom first.
void AddOutlineRectangle(InteriorViewWork& W, ModelWork& B) {
  const Pt s{common::CInt(B.FaceV1X), B.FaceV1Y};
  const Pt e{B.FaceV2X, B.FaceV2Y};
  Level(W, B, s, e, B.OutlineTop);
  Vertical(W, B, e, B.OutlineTop, B.OutlineBottom);
  Level(W, B, s, e, B.OutlineBottom);
  Vertical(W, B, s, B.OutlineTop, B.OutlineBottom);
}

void SlidingDoorShape(InteriorViewWork& W, ModelWork& B) {
  const LeafStep f = Along(B, 20);
  // Saved apart from the Along fields, which the panel pattern overwrites when it measures its
  // leaves.
  B.FrameStepX = common::ToInt16(f.x);
  B.FrameStepY = common::ToInt16(f.y);
  AddOutlineRectangle(W, B);
  if (std::abs(int{B.FittingHeight}) == kTwoBandHeight) {
    // The pattern reads its heights from B, so the door's bottom is set aside while the upper band
    // is drawn, then restored for the lower one.
    const int16_t bottom = B.OutlineBottom;
    B.OutlineBottom = common::Sum16(B.OutlineTop, kUpperBand);
    SlidingPanelPattern(W, B);
    B.OutlineTop = common::Sum16(B.OutlineBottom, kBandGap);
    B.OutlineBottom = bottom;
  }
  SlidingPanelPattern(W, B);
}

}  // namespace plan::interior
