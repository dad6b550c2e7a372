// The frame both element drawers share and the redraw of a floor.
#include <QLabel>

#include "common/vb/guarded.h"
#include "common/vb/vb_numeric.h"
#include "frame/installation/installation_core.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_primitives.h"
#include "frame/shell/underlay.h"
#include "platform/pixel_surface.h"
#include "platform/surface.h"
#include "frame/shell/palette_colours.h"

namespace frame {

namespace {

// Kinds from 1000 up go to the circle and arc routine, the line, text and dimension kinds are
// drawn here, and whatever is left goes to the plan's own `symbol` callback.
void DrawRow(FrameProgram& P, platform::Surface& s, const InstallationRow& r,
             void (*symbol)(platform::Surface&, const InstallationRow&)) {
  s.SetDrawMode(platform::vbCopyPen);
  if (r.kind >= 1000) {
    DrawCircleOrArc(s, r.x1, r.y1, r.x2, r.y2, r.kind, kCyan);
    return;
  }
  // Stored coordinates are tenths of a drawing unit, so 1234 is drawn at 123.4. The circle branch
  // above and the callback get the stored values undivided.
  const double x = r.x1 / 10.0, y = r.y1 / 10.0, x2 = r.x2 / 10.0, y2 = r.y2 / 10.0;
  auto f = [](double v) { return static_cast<float>(v); };
  switch (r.kind) {
    case kInstallationSolidLine: PrimLine(s, x, y, x2, y2, kCyan); break;
    case kInstallationDottedLine: PrimDotLine(s, f(x), f(y), f(x2), f(y2), kCyan); break;
    case kInstallationDashDotLine: PrimDashDotLine(s, f(x), f(y), f(x2), f(y2), kCyan); break;
    // The two drawers divide copies of the stored values.
    case kInstallationTextCharacter: DrawTextCharacter(s, P.PlanZoom, r.x1, r.y1, 0, r.y2); break;
    case kInstallationDimensionFigure: DrawDimensionFigure(s, r.x1, r.y1, r.x2, r.y2); break;
    case kInstallationDimensionLine: PrimLine(s, x, y, x2, y2, kBlack); break;
    // These two kinds draw nothing. Without their cases they would fall to the default and reach
    // `symbol`.
    case kInstallationDeleted:
    case 15: break;
    default: symbol(s, r); break;
  }
}

}  // namespace

// The row is the one P.ClickStep points at on the current floor, so a caller sets ClickStep first.
void DrawInstallationElement(FrameProgram& P, platform::Surface& s,
                             void (*symbol)(platform::Surface&, const InstallationRow&)) {
  common::Guard g = P.MakeGuard();
  g.run([&] { DrawRow(P, s, InstallationRowAt(P, P.ClickStep), symbol); });
}

void RedrawInstallationFloor(FrameProgram& P, const char* title,
                             void (*draw)(FrameProgram&, platform::Surface&)) {
  // The loop below borrows ClickStep as its item number. The destructor puts it back to 0 on every
  // way out, so no item number is left behind as a half-done click sequence.
  struct ZeroClickStep {
    FrameProgram& P;
    ~ZeroClickStep() { P.ClickStep = 0; }
  } zero{P};
  common::Guard g = P.MakeGuard();
  g.run([&] {
    frame::ForkSakuz& canvas = P.ForkSakuz();
    platform::Surface& s = canvas.Surface();
    s.SetDrawMode(platform::vbCopyPen);
    canvas.DspInit();
    UnderlayRedraw(P, s);
    if (frame::MDIKForm* main = P.MDIKForm.get())
      main->Label2[5]->setText(common::Str(static_cast<int64_t>(P.CurrentFloor)) +
                               QString::fromUtf8(title));
    const int count = P.InstallationCount(P.CurrentFloor);
    for (int n = 1; n <= count; ++n) {
      // Rows whose field 5 is below 1 hold nothing to draw.
      if (P.InstallationElements(P.CurrentFloor, 5, n) < 1) continue;
      // `draw` takes no item number; ClickStep carries it.
      P.ClickStep = static_cast<int16_t>(n);
      draw(P, s);
    }
  });
}

}  // namespace frame
