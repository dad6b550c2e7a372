#include "plan/sheet_editor/entity_2d_drawing.h"

#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/display/canvas_primitives.h"
#include "plan/display/line_drawers.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {

constexpr int16_t kBlack = 0;
constexpr int16_t kLightCyan = 11;
constexpr int16_t kBrown = 6;

// Tiles: a row is about this high and a tile this long, in tenths.
constexpr double kTileRow = 48;
constexpr int kTileLength = 60;
constexpr int kHalfTile = 30;

// Tenths (whole or not) to the nearest whole canvas unit, halves to even.
int16_t Whole(double tenths) { return common::CInt(tenths / 10.0); }

// A joint of the tile pattern: its ends in tenths, drawn solid.
void Joint(platform::Surface& s, double x1, double y1, double x2, double y2, int16_t colour) {
  PrimLine(s, Whole(x1), Whole(y1), Whole(x2), Whole(y2), colour);
}

// A circle or arc whose radius is taken to whole canvas units like its centre.
void DrawStoredCircle(platform::Surface& s, int16_t x, int16_t y, int16_t radius, int16_t start,
                      int16_t kind) {
  const int16_t cx = Whole(x), cy = Whole(y), r = Whole(radius);
  const float from = static_cast<float>(start / 1000.0);
  const float to = static_cast<float>((kind - 1005) / 1000.0);
  if (from == 0 && to > 6.27f) {
    PrimCircle(s, cx, cy, r, kBlack);
  } else {
    PrimArc(s, cx, cy, r, from, to, kBlack);
  }
}

}  // namespace

void DrawTilePattern(platform::Surface& s, int16_t a, int16_t b, int16_t c, int16_t d,
                     int16_t colour) {
  const int32_t height = std::abs(static_cast<int32_t>(d) - b);
  const int16_t rows = common::CInt(height / kTileRow);
  if (rows <= 0) return;
  const double h = static_cast<double>(height) / rows;
  for (int i = 1; i <= rows - 1; ++i) {
    const int16_t y = common::CInt(b + i * h);
    Joint(s, a, y, c, y, colour);
  }
  // Head joints column by column: the even rows' joint half a tile in, then the odd rows'
  // at the tile's end while it lies inside.
  const int evenRows = rows / 2;
  const int oddRows = rows / 2 + rows % 2;
  for (int32_t k = 1;; ++k) {
    const int32_t even = a + kTileLength * (k - 1) + kHalfTile;
    for (int i = 1; i <= evenRows; ++i) {
      const int16_t y = common::CInt(b + (2 * i - 1) * h);
      Joint(s, even, y, even, common::CInt(y + h), colour);
    }
    const int32_t odd = a + kTileLength * k;
    if (odd < c) {
      for (int i = 1; i <= oddRows; ++i) {
        const int16_t y = common::CInt(b + 2 * (i - 1) * h);
        Joint(s, odd, y, odd, common::CInt(y + h), colour);
      }
    }
    if (!(odd + kHalfTile < c)) break;
  }
}

void DrawEntity2D(PlanProgram& P) { DrawEntity2D(P, P.FormSakuz().Surface()); }

void DrawEntity2D(PlanProgram& P, platform::Surface& canvas) {
  const int face = P.CurrentFloor;
  const int item = P.ClickStep;
  int16_t f1 = P.Entities2D(face, 1, item);
  int16_t f2 = P.Entities2D(face, 2, item);
  const int16_t f3 = P.Entities2D(face, 3, item);
  const int16_t f4 = P.Entities2D(face, 4, item);
  const int16_t kind = P.Entities2D(face, 5, item);
  if (kind >= kEntityFirstCircle) {
    DrawStoredCircle(canvas, f1, f2, f3, f4, kind);
    return;
  }
  switch (kind) {
    case kEntitySolidLine:
    case kEntityGeneratedLine:
    case kEntityGeneratedLine2:
    case kEntityOpeningLine: DrawStoredLine(canvas, f1, f2, f3, f4, kBlack); break;
    case kEntityCyanLine: DrawStoredLine(canvas, f1, f2, f3, f4, kLightCyan); break;
    case kEntityBrownLine: DrawStoredLine(canvas, f1, f2, f3, f4, kBrown); break;
    case kEntityDottedLine: DrawStoredDottedLine(canvas, f1, f2, f3, f4, kBlack); break;
    case kEntityDashDotLine: DrawStoredDashDotLine(canvas, f1, f2, f3, f4, kBlack); break;
    case kEntityRectangle: DrawStoredBox(canvas, f1, f2, f3, f4, kBlack); break;
    case kEntityTiles: DrawTilePattern(canvas, f1, f2, f3, f4, kBlack); break;
    case kEntityTextCharacter: DrawTextCharacter(canvas, P.PlanZoom, f1, f2, f3, f4, kBlack); break;
    case kEntityDimensionFigure: DrawDimensionFigure(canvas, f1, f2, f3, f4); break;
    default: break;  // empty items and 13-1000
  }
}

void ElevationRedraw(PlanProgram& P) {
  FormSakuz& form = P.FormSakuz();
  platform::PixelSurface& canvas = form.Surface();
  canvas.SetDrawMode(platform::vbCopyPen);
  form.DspInit();
  const int count = P.EntityCount2D(P.CurrentFloor);
  for (P.ClickStep = 1; P.ClickStep < count; ++P.ClickStep) DrawEntity2D(P, canvas);
  P.ClickStep = 0;
}

}  // namespace plan
