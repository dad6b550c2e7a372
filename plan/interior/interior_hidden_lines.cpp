// Until the faces hide anything, the hidden-line view draws the live entries as they stand.
#include "plan/interior/interior_hidden_lines.h"

#include "plan/interior/interior_projection.h"
#include "plan/interior/interior_view_work.h"
#include "plan/shell/program.h"
#include "platform/surface.h"

namespace plan::interior {

void HiddenLineView(PlanProgram& P, InteriorViewWork& W, platform::Surface& canvas) {
  canvas.Cls();
  P.PerspCrossShown = 0;
  if (W.ViewSettings(1, 1) < 2) return;
  canvas.SetDrawMode(platform::vbCopyPen);
  canvas.SetDrawStyle(0);
  for (int i = 1; i <= W.ViewSettings(1, 1) - 1; ++i) {
    if (W.PerspSegments(7, i) == 0) continue;
    canvas.Line(CanvasX(W, W.PerspSegments(1, i)), CanvasY(W.PerspSegments(3, i)),
                CanvasX(W, W.PerspSegments(4, i)), CanvasY(W.PerspSegments(6, i)), 0);
  }
}

}  // namespace plan::interior
