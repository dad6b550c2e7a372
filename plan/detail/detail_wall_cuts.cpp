// The walls of a floor as the detailed plan draws them. The detailed plan draws a wall's faces,
// finish layers and studs over its whole length and each opening's jambs, frames and leaves where
// it stands, so it takes the floor's walls in pieces up to each door, window, hanging and waist
// wall (a bay window's walls up to the bay's own fittings, the house wall open across the bay's
// mouth), the one reading every view shares: every later stage (the wall pass, the openings'
// end joints and end treatments, the finish lines' neighbours, the column casings, the bay
// windows' outlines, which run from element to element by their shared ends) then sees one
// floor, however the walls were drawn.
#include <utility>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/line_ends.h"
#include "common/plan_geometry/wall_runs.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_work.h"
#include "plan/shell/program.h"

namespace plan::detail {

void TakeWallsInPieces(const PlanProgram& P, DetailWork& w) {
  const int floor = P.CurrentFloor;
  // A wall whose two ends are one point (two clicks the plan stored as one) has no length and
  // no direction, and nothing to draw: it is passed over as a deleted row, and the rest of the
  // floor is drawn as without it.
  for (int i = 1; i < P.PlanElementCount(1, floor); ++i) {
    const int kind = common::Mod(w.elements(5, floor, i), 100);
    if ((kind == common::kWall || kind == common::kHangingWall || kind == common::kWaistWall) &&
        w.elements(1, floor, i) == w.elements(3, floor, i) &&
        w.elements(2, floor, i) == w.elements(4, floor, i)) {
      w.elements(5, floor, i) = 0;
    }
  }
  // A door or window clicked a few tenths beside its wall's line stands on it: its jambs, the
  // wall's pieces up to it and the finish lines round its ends meet as they would drawn straight.
  const int count = P.PlanElementCount(1, floor);
  const auto list = common::WallOpenings::kFittingsAndPartWalls;
  w.elementCount = common::TakeWallsInPieces(
      P, w.elements, floor, count, list, common::RunsWithOpeningsOnWallLines(P, w.elements, floor, count, list));
  // A waist wall is read as the plan input stores one: from its left end (a vertical one from
  // its upper end). The opening preparation treats it by the room on its left and turns it
  // round, and the bay window's outline grows from its first end: one stored the other way (a
  // floor mirrored, a file written elsewhere) would draw another house.
  for (int i = 1; i < w.elementCount; ++i) {
    if (w.elements(5, floor, i) % 100 != common::kWaistWall) continue;
    int16_t& x1 = w.elements(1, floor, i);
    int16_t& y1 = w.elements(2, floor, i);
    int16_t& x2 = w.elements(3, floor, i);
    int16_t& y2 = w.elements(4, floor, i);
    common::PutEndsInOrder(x1, y1, x2, y2);
  }
}

}  // namespace plan::detail
