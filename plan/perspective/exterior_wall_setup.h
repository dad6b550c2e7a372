#pragma once
// The wall faces of the exterior model: the wall pieces of every floor become vertical faces
// whose upper edge runs just under the roof, the house is closed above a lower roof that meets
// it under a higher one, and the wall-corner edges are brought under the roof. Run once per
// model, after the roof polygons' planes are known.

#include <cstdint>

#include "common/vb/vb_array.h"

namespace plan {

struct PlanProgram;
struct ExteriorViewWork;

// Wall faces of every floor 1 .. BuildingSettings(9) appended after the model's faces
// (ViewSettings(1, 2) advanced, at most up to face 399), then a face over each of the model's
// house abutments up to the higher roof over the house beside it (in parts round the openings
// that stand over it), then the upper end of every wall-corner edge (attribute modulo 1000 =
// 101) moved to the roof above it + 25.
void ExteriorWallSetup(PlanProgram& P, ExteriorViewWork& W);
// The faces of floor `floor` from rows 1..n of `segments` (fields 0-7, rows 0-400): end
// heights under the roof, pieces continuing each other merged, one face per remaining piece.
void BuildFloorWallFaces(PlanProgram& P, ExteriorViewWork& W, int floor,
                         common::VbArray<int16_t>& segments, int n);

}  // namespace plan
