#pragma once
// The site plan's picture on any surface (the plan canvas's redraw draws it after the grid).

namespace platform {
class Surface;
}

namespace plan {

struct SiteTables;

// The boundary, the orientation marks and the building's lines and circles, in canvas units
// (tenths divided by 10), as the site tables hold them; the tables are not changed.
void DrawSitePlan(SiteTables& S, platform::Surface& s);

}  // namespace plan
