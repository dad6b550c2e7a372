// The foundation plan on the structural canvas. The foundation plan reads the canvas back (a
// footing is found by its colour), so footings and block foundations alone are drawn in
// colours 12 and 13, and in those colours on the raster itself.
#include "common/vb/vb_numeric.h"
#include "frame/foundation/foundation_plan.h"
#include "frame/foundation/member_geometry.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_primitives.h"
#include "platform/pixel_surface.h"
#include "frame/shell/palette_colours.h"

namespace frame {

namespace {

// Turns rows of P.FoundationElements into strokes on a canvas, dividing the stored tenths by 10.
// One row is drawn at a time: its number comes in P.ClickStep, and its kind picks the shape and
// colour. A redraw steps ClickStep through the table, while AppendFoundationElement sets it for
// the one row just stored. The overloads without a surface draw on that of ForkSakuz, which the
// anchor bolt tool reads back.
void DrawVent(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // A vent clicked at (500, 300) on a vertical footing is stored from y 296 to 304 and drawn as a
  // box from x 48 to 52 and y 21.6 to 38.4.
  if (x1 == x2) {
    PrimBox(s, x1 / 10.0f - 2, y1 / 10.0f - 8, x2 / 10.0f + 2, y2 / 10.0f + 8, kBlack);
  } else if (y1 == y2) {
    PrimBox(s, x1 / 10.0f - 8, y1 / 10.0f - 2, x2 / 10.0f + 8, y2 / 10.0f + 2, kBlack);
  } else {
    const int16_t dx = common::ToInt16(x2 - x1), dy = common::ToInt16(y2 - y1);
    const Stroke a = SquareStroke(dx, dy, 441, x1, y1);
    const Stroke b = SquareStroke(dx, dy, 441, x2, y2);
    // Both strokes come from the same dx and dy, so their a ends lie on one side. Going a to b on
    // the first and b to a on the second closes the outline; another order would cross it.
    PrimLine(s, a.ax / 10.0, a.ay / 10.0, a.bx / 10.0, a.by / 10.0, kBlack);
    PrimLineTo(s, b.bx / 10.0f, b.by / 10.0f, kBlack);
    PrimLineTo(s, b.ax / 10.0f, b.ay / 10.0f, kBlack);
    PrimLineTo(s, a.ax / 10.0f, a.ay / 10.0f, kBlack);
  }
}

}  // namespace

void DrawFoundationElement(FrameProgram& P, platform::Surface& s) {
  s.SetDrawMode(platform::vbCopyPen);
  const int i = P.ClickStep;
  const int16_t x1 = P.FoundationElements(1, i), y1 = P.FoundationElements(2, i);
  const int16_t x2 = P.FoundationElements(3, i), y2 = P.FoundationElements(4, i);
  const int16_t kind = P.FoundationElements(5, i);
  const double a = x1 / 10.0, b = y1 / 10.0, c = x2 / 10.0, d = y2 / 10.0;
  switch (kind) {
    case kFootingContinuous:
    case kFootingBlock: {
      // Kinds 1 and 2 give 12 and 13, the two colours AnchorBolt accepts; with another offset it
      // would refuse bolts on footings.
      const int16_t colour = static_cast<int16_t>(kind + 11);
      if (x1 == x2 || y1 == y2)
        PrimFilledBox(s, x1 / 10.0f - 2, y1 / 10.0f - 2, x2 / 10.0f + 2, y2 / 10.0f + 2, colour);
      else
        DrawObliqueBand(s, x1, y1, x2, y2, colour);
      return;
    }
    case kFootingIsolated:
      PrimBox(s, x1 / 10.0f - 2, y1 / 10.0f - 2, x2 / 10.0f + 2, y2 / 10.0f + 2, kBlack);
      PrimBox(s, x1 / 10.0f - 6, y1 / 10.0f - 6, x2 / 10.0f + 6, y2 / 10.0f + 6, kBlack);
      return;
    case kFoundationPostStone:
      // A stone is stored with both ends at one point, so the two lines make a cross 16 wide about
      // it.
      PrimLine(s, a - 8, b, c + 8, d, 9);
      PrimLine(s, a, b - 8, c, d + 8, 9);
      return;
    case kFoundationAnchorBolt: PrimCircle(s, x1 / 10.0f, y1 / 10.0f, 2, 10); return;
    case kFoundationVent: DrawVent(s, x1, y1, x2, y2); return;
    case kFoundationSlabEdge:
    case kFoundationSlabFill:
    case kFoundationDimensionLine: PrimLine(s, a, b, c, d, kBlack); return;
    case kFoundationSolidLine: PrimLine(s, a, b, c, d, kCyan); return;
    case kFoundationDashedLine:
      PrimDotLine(s, static_cast<float>(a), static_cast<float>(b), static_cast<float>(c),
                  static_cast<float>(d), kCyan);
      return;
    case kFoundationDashDotLine:
      PrimDashDotLine(s, static_cast<float>(a), static_cast<float>(b), static_cast<float>(c),
                      static_cast<float>(d), kCyan);
      return;
    case kFoundationDimensionFigure: DrawDimensionFigure(s, x1, y1, x2, y2); return;
    // y2 is the character code here, not a coordinate.
    case kFoundationText: DrawTextCharacter(s, P.PlanZoom, x1, y1, 0, y2); return;
    default: return;  // deleted, and kinds no tool stores (7, 14, 17, 18 ...)
  }
}

void DrawFoundationElement(FrameProgram& P) {
  DrawFoundationElement(P, P.ForkSakuz().Surface());
}

void FoundationRedraw(FrameProgram& P, platform::Surface& s) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    const int n = common::CInt(P.FoundationCount);
    // ClickStep itself is the counter because DrawFoundationElement reads its row from there, so
    // nothing called in the loop may change it. Deleted rows have kind 0 and are passed over.
    for (P.ClickStep = 1; P.ClickStep <= n; ++P.ClickStep)
      if (P.FoundationElements(5, P.ClickStep) > 0) g.io([&] { DrawFoundationElement(P, s); });
  });
  // Also after a failure that ended the redraw, so that ClickStep never keeps an element
  // number.
  P.ClickStep = 0;
}

void FoundationRedraw(FrameProgram& P) { FoundationRedraw(P, P.ForkSakuz().Surface()); }

}  // namespace frame
