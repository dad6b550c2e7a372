// How the plumbing plan looks: the four fixtures and the pipes in the colours of their legends
// on the palette, on the shared frame of the element drawers.
#include "frame/installation/installation_core.h"
#include "frame/installation/installation_plans.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_primitives.h"
#include "platform/pixel_surface.h"
#include "frame/shell/palette_colours.h"

namespace frame {

namespace {

void DrawPlumbingFixture(platform::Surface& s, const InstallationRow& r) {
  const double x = r.x1 / 10.0, y = r.y1 / 10.0;
  auto f = [](double v) { return static_cast<float>(v); };
  auto line = [&](double dx1, double dy1, double dx2, double dy2) {
    PrimLine(s, x + dx1, y + dy1, x + dx2, y + dy2, kBlack);
  };
  auto round = [&](double radius) {
    PrimFilledCircle(s, f(x), f(y), f(radius), kLightCyan);
    PrimCircle(s, f(x), f(y), f(radius), kBlack);
  };
  auto square = [&](int16_t fill) {
    PrimFilledBox(s, f(x - 8), f(y - 8), f(x + 8), f(y + 8), fill);
    PrimBox(s, f(x - 8), f(y - 8), f(x + 8), f(y + 8), kBlack);
  };
  switch (r.kind) {
    case kPlumbingWaterInlet:
      round(6);
      line(-10, -10, -4, -4);
      line(-10, 10, -4, 4);
      line(10, -10, 4, -4);
      line(10, 10, 4, 4);
      break;
    case kPlumbingDrainOutlet:
      round(8);
      line(-8, 4, 4, -8);
      line(-4, 8, 8, -4);
      break;
    case kPlumbingGreyWaterBasin:
      square(kLightCyan);
      line(-4, -4, -4, 4);
      line(4, -4, 4, 4);
      break;
    case kPlumbingSewageBasin:
      square(kCyan);
      round(6);
      break;
    case kPlumbingWaterPipe:
    case kPlumbingHotWaterPipe:
    case kPlumbingDrainPipe:
    case kPlumbingSewagePipe: {
      // Drawn as stored: the pipe runs the way the store ordered it.
      static constexpr int16_t kPipeColours[] = {13, 12, 9, 14};
      PrimLine(s, x, y, r.x2 / 10.0, r.y2 / 10.0, kPipeColours[r.kind - kPlumbingWaterPipe]);
      break;
    }
    default: break;  // a kind without a drawing
  }
}

}  // namespace

void DrawPlumbingElement(FrameProgram& P) { DrawPlumbingElement(P, P.ForkSakuz().Surface()); }

void DrawPlumbingElement(FrameProgram& P, platform::Surface& s) {
  DrawInstallationElement(P, s, DrawPlumbingFixture);
}

}  // namespace frame
