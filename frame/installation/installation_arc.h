#pragma once
// The arc tool of both installation plans: start A, end B, then a point M the arc passes.

#include "frame/installation/installation_core.h"

namespace frame {

// The plans' own pi, in every angle of the arc tool.
constexpr double kPi = 3.14159;

// The arc through P1 = A, P2 = B and the cursor M, stored as centre, radius, start and
// 1005 + end (thousandths of a radian, the end cut to a multiple of 10), drawn
// counter-clockwise from start to end over M. A degenerate triple beeps and stores nothing
// (true); false when a full floor ended the command.
bool StoreThreePointArc(FrameProgram& P, const InstallationFlavour& f, const InstallationPoints& p);

}  // namespace frame
