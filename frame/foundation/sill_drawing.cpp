// The sill plan on the structural canvas: every element of SillElements, or the one in
// ClickStep, in the colours of the sill palette's swatches.
#include "common/vb/vb_numeric.h"
#include "frame/foundation/member_geometry.h"
#include "frame/foundation/sill_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_primitives.h"
#include "platform/pixel_surface.h"
#include "frame/shell/palette_colours.h"

namespace frame {

namespace {

constexpr int16_t kSillGreen = 2;

// The colour of the member and joist kinds drawn as one line; -1 for any other kind.
int16_t LineColourOf(int16_t kind) {
  switch (kind) {
    case kSillSleeper: return 10;
    case kSillBrace: return 14;
    case kSillWesternJoist: return 12;
    case kSillJapaneseJoist: return 13;
    case kSillJoistLedger: return 9;
    case kSillSolidLine: return kCyan;
    case kSillDimensionLine: return kBlack;
    default: return -1;
  }
}

// A joint mark through (px, py) square to the sill, 10 canvas units to each side.
void JointMark(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t px,
               int16_t py) {
  if (y1 == y2) {
    PrimLine(s, px / 10.0, (py - 100) / 10.0, px / 10.0, (py + 100) / 10.0, kBlack);
    return;
  }
  const Stroke k = SquareStroke(common::ToInt16(x2 - x1), common::ToInt16(y2 - y1), 10000, px, py);
  PrimLine(s, k.ax / 10.0, k.ay / 10.0, k.bx / 10.0, k.by / 10.0, kBlack);
}

void DrawSill(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
              int16_t pieceCode) {
  if (x1 == x2 || y1 == y2)
    PrimBox(s, x1 / 10.0f - 2, y1 / 10.0f - 2, x2 / 10.0f + 2, y2 / 10.0f + 2, kSillGreen);
  else
    DrawObliqueBand(s, x1, y1, x2, y2, kSillGreen);
  if ((pieceCode % 1000) / 100 == 1) JointMark(s, x1, y1, x2, y2, x1, y1);
  if ((pieceCode % 100) / 10 == 1) JointMark(s, x1, y1, x2, y2, x2, y2);
}

}  // namespace

void DrawSillElement(FrameProgram& P, platform::Surface& s) {
  s.SetDrawMode(platform::vbCopyPen);
  const int i = P.ClickStep;
  const int16_t x1 = P.SillElements(1, i), y1 = P.SillElements(2, i);
  const int16_t x2 = P.SillElements(3, i), y2 = P.SillElements(4, i);
  const int16_t kind = P.SillElements(5, i);
  switch (kind) {
    case kSillMember: DrawSill(s, x1, y1, x2, y2, P.SillElements(6, i)); return;
    case kSillDashedLine: PrimDotLine(s, x1 / 10.0f, y1 / 10.0f, x2 / 10.0f, y2 / 10.0f, kCyan); return;
    case kSillDashDotLine:
      PrimDashDotLine(s, x1 / 10.0f, y1 / 10.0f, x2 / 10.0f, y2 / 10.0f, kCyan);
      return;
    case kSillDimensionFigure: DrawDimensionFigure(s, x1, y1, x2, y2); return;
    case kSillText: DrawTextCharacter(s, P.PlanZoom, x1, y1, 0, y2); return;
    default: break;
  }
  if (const int16_t colour = LineColourOf(kind); colour >= 0)
    PrimLine(s, x1 / 10.0, y1 / 10.0, x2 / 10.0, y2 / 10.0, colour);
}

void DrawSillElement(FrameProgram& P) { DrawSillElement(P, P.ForkSakuz().Surface()); }

void SillRedraw(FrameProgram& P, platform::Surface& s) {
  const int16_t kept = P.ClickStep;
  common::Guard g = P.MakeGuard();
  g.run([&] {
    for (P.ClickStep = 1; P.ClickStep <= P.SillCount; ++P.ClickStep)
      if (P.SillElements(5, P.ClickStep) > 0) g.io([&] { DrawSillElement(P, s); });
  });
  // Also after a failure that ended the redraw: the next mouse move reads ClickStep as the
  // click count, never as an element number.
  P.ClickStep = kept;
}

void SillRedraw(FrameProgram& P) { SillRedraw(P, P.ForkSakuz().Surface()); }

}  // namespace frame
