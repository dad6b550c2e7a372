// The roof outline over the roof-framing plan: the roof lines of the floor from the project's
// roof-line file.
#include "frame/framing/roof_framing_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/program.h"
#include "platform/pixel_surface.h"

namespace frame {

void DrawRoofOutline(FrameProgram& P) { DrawRoofOutline(P, P.ForkSakuz().Surface()); }

void DrawRoofOutline(FrameProgram&, platform::Surface&) {}

}  // namespace frame
