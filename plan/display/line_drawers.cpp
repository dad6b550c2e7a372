/*
 * Turns one stored row of PlanLines into strokes or characters on the canvas. DrawPlanLine reads
 * the row that CurrentFloor and ClickStep point at, picks a drawer by the kind in field 5 and
 * hands over the fields still in tenths. The drawers convert to whole units themselves, so a value
 * must reach them unconverted.
 */
#include "plan/display/line_drawers.h"

#include "common/canvas/stored_item_drawers.h"
#include "common/vb/vb_numeric.h"
#include "plan/display/canvas_primitives.h"
#include "plan/shell/program.h"
#include "platform/surface.h"

namespace plan {

namespace {

constexpr int16_t kLineColour = 3;
constexpr int16_t kDimensionLineColour = 0;
constexpr int16_t kLine11Colour = 2;
constexpr int16_t kLine12Colour = 6;
constexpr int16_t kTextKind = 9;
constexpr int16_t kDimensionFigureKind = 10;
constexpr int16_t kCircleKinds = 1000;

// A two-point primitive of the canvas in whole units.
using TwoPointPrimitive = void (*)(platform::Surface&, int16_t, int16_t, int16_t, int16_t,
                                   int16_t);

// A stored figure: the four tenths to whole units, then the primitive.
void DrawStored(TwoPointPrimitive primitive, platform::Surface& s, int16_t x1, int16_t y1,
                int16_t x2, int16_t y2, int16_t colour) {
  // Rounding is half to even, so 125 tenths become 12 units and 135 become 14.
  primitive(s, Whole(x1), Whole(y1), Whole(x2), Whole(y2), colour);
}

}  // namespace

void DrawStoredDottedLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                          int16_t colour) {
  DrawStored(PrimDotLine, s, x1, y1, x2, y2, colour);
}

void DrawStoredDashDotLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                           int16_t colour) {
  DrawStored(PrimDashDotLine, s, x1, y1, x2, y2, colour);
}

void DrawStoredBox(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   int16_t colour) {
  DrawStored(PrimBox, s, x1, y1, x2, y2, colour);
}

void DrawTextCharacter(platform::Surface& s, float planZoom, int16_t& x, int16_t& y, int16_t n,
                       int16_t code, int16_t colour) {
  // The common drawer is given the stored tenths, so x and y are converted only after it. Passing
  // the same variables in twice would scale them twice: 1250 becomes 125, then 12.
  common::DrawTextCharacter(s, planZoom, x, y, n, code);
  x = Whole(x);
  y = Whole(y);
}

void DrawDimensionFigure(platform::Surface& s, int16_t& x, int16_t& y, int16_t field3,
                         int16_t field4) {
  // The common:: prefix is essential: the argument list is the same as this function's, so an
  // unqualified call would call itself without end.
  common::DrawDimensionFigure(s, x, y, field3, field4);
  x = Whole(x);
  y = Whole(y);
}

void DrawPlanLine(PlanProgram& P, platform::Surface& canvas) {
  canvas.SetDrawMode(platform::vbCopyPen);
  const int floor = P.CurrentFloor;
  const int row = P.ClickStep;
  const int16_t kind = P.PlanLines(5, floor, row);
  if (kind <= 0) return;
  // Not const, because the drawers of kinds 9 and 10 write whole units back into f1 and f2.
  int16_t f1 = P.PlanLines(1, floor, row);
  int16_t f2 = P.PlanLines(2, floor, row);
  const int16_t f3 = P.PlanLines(3, floor, row);
  const int16_t f4 = P.PlanLines(4, floor, row);
  // Tested before the switch because such a kind also carries the end angle: 2575 means 2575 -
  // 1005 = 1570 thousandths of a radian, about a quarter turn.
  if (kind >= kCircleKinds) {
    DrawCircleOrArc(canvas, f1, f2, f3, f4, kind, kLineColour);
    return;
  }
  switch (kind) {
    case 1:
    case 5:
    case 6:
    case 7:
    case 13:
      DrawStoredLine(canvas, f1, f2, f3, f4, kLineColour);
      break;
    case 2:
      DrawStoredDottedLine(canvas, f1, f2, f3, f4, kLineColour);
      break;
    case 3:
      DrawStoredDashDotLine(canvas, f1, f2, f3, f4, kLineColour);
      break;
    case 4:
      DrawStoredLine(canvas, f1, f2, f3, f4, kDimensionLineColour);
      break;
    case kTextKind:
      // For a text row f3 is the character's place in the text and f4 its code, not an end point.
      DrawTextCharacter(canvas, P.PlanZoom, f1, f2, f3, f4, 0);
      break;
    case kDimensionFigureKind:
      DrawDimensionFigure(canvas, f1, f2, f3, f4);
      break;
    case 11:
      DrawStoredLine(canvas, f1, f2, f3, f4, kLine11Colour);
      break;
    case 12:
      DrawStoredLine(canvas, f1, f2, f3, f4, kLine12Colour);
      break;
    case 14:
      DrawStoredBox(canvas, f1, f2, f3, f4, kLineColour);
      break;
    default:  // 8 and 15-999 are not drawn
      break;
  }
}

}  // namespace plan
