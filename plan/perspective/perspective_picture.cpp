// The line picture on the perspective canvas.
#include "common/vb/vb_numeric.h"
#include "plan/perspective/perspective_edit_tools.h"
#include "plan/perspective/perspective_mode.h"
#include "plan/shell/form_psz.h"
#include "plan/shell/program.h"
#include "platform/pixel_surface.h"

namespace plan {

namespace {
// Rows hold tenths of a canvas unit, so a stored 1234 is drawn at 123.
int16_t CanvasUnits(int16_t tenths) { return common::CInt(tenths / 10.0); }
}  // namespace

void PerspectiveLine(platform::Surface& s, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     int16_t colour) {
  s.SetDrawMode(platform::vbCopyPen);
  const int32_t c = platform::QBColor(colour);
  s.Line(x1, y1, x2, y2, c);
  s.PSet(x2, y2, c);
}

void DrawLinePicture(PlanProgram& P, platform::Surface& s) {
  s.Cls();
  s.SetDrawMode(platform::vbCopyPen);
  // Cls has wiped the cross from the surface as well, so the flag must agree.
  P.PerspCrossShown = 0;
  const common::VbArray<int16_t>& L = P.LineList;
  for (int r = 1; r <= P.LineCount; ++r) {
    // The mark 30000 in field 4 is no coordinate; drawn as one, it would pull a line down to y =
    // 3000.
    if (L(5, r) == 0 || L(4, r) == kPointRowMark) continue;
    PerspectiveLine(s, CanvasUnits(L(1, r)), CanvasUnits(L(2, r)), CanvasUnits(L(3, r)),
                    CanvasUnits(L(4, r)), 0);
  }
}

// The delete tools only set a row's flag to 0 and rely on this full repaint from LineList to make
// the line vanish.
void PerspectiveEditRedraw(PlanProgram& P) {
  FormPSZ& canvas = P.FormPSZ();
  canvas.DspInit();
  DrawLinePicture(P, canvas.Surface());
}

}  // namespace plan
