// The openings of fittings and the bay windows, until they are drawn: a fitting shows only its
// corner lines and a bay window nothing.
#include "plan/elevation/elevation_work.h"

namespace plan {

void ElevationGenerator::DrawOpening() {}

void ElevationGenerator::DrawBayWindows() {}

bool ElevationGenerator::DrawBayFrame() { return false; }

}  // namespace plan
