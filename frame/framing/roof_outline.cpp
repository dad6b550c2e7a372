// The roof outline over the roof-framing plan: the roof lines of the floor from the project's
// roof-line file.
#include "common/vb/guarded.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_primitives.h"
#include "platform/pixel_surface.h"
#include "platform/surface.h"
#include "frame/shell/palette_colours.h"

namespace frame {

namespace {

constexpr float kStrutPointRadius = 8;

void DrawEntry(platform::Surface& s, const RoofLinesEntry& e) {
  const auto x1 = static_cast<float>(e[0] / 10.0), y1 = static_cast<float>(e[1] / 10.0);
  const auto x2 = static_cast<float>(e[3] / 10.0), y2 = static_cast<float>(e[4] / 10.0);
  const int16_t kind = e[6];
  if (kind >= 1 && kind <= 10)
    PrimLine(s, x1, y1, x2, y2, kBlack);
  else if (kind == kPurlinLine)
    PrimDashDotLine(s, x1, y1, x2, y2, kDarkYellow);
  else if (kind == kRidgeBeamLine)
    PrimDashDotLine(s, x1, y1, x2, y2, kRed);
  else if (kind == kStrutPoint)
    PrimCircle(s, x1, y1, kStrutPointRadius, kDarkYellow);
}

}  // namespace

void DrawRoofOutline(FrameProgram& P) { DrawRoofOutline(P, P.ForkSakuz().Surface()); }

void DrawRoofOutline(FrameProgram& P, platform::Surface& s) {
  common::Guard g = P.MakeGuard();
  g.run([&] {
    s.SetDrawMode(platform::vbCopyPen);
    const QString path = P.Folders(1) + P.ProjectName + QStringLiteral(".K7");
    // The rafter lines (13) are the take-off's; the outline leaves them out.
    if (const auto file = ReadRoofLinesFile(g, path))
      for (const RoofLinesEntry& e : file->entries)
        if (RoofLinesEntryFloor(e) == P.CurrentFloor && e[6] != kRafterLine) DrawEntry(s, e);
  });
}

}  // namespace frame
