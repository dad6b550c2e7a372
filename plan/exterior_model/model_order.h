#pragma once
// The exterior model's rows in the order of their values.
//
// The model build lays its segments and faces down in the order the house was drawn (its
// elements, its roof faces clicked one by one), and the view stands the walls' faces on the
// floors' wall pieces in the order the build left them. The hidden-line pass meets the segments
// and faces in table order and cuts and rounds as it meets them, and a point on two roof faces'
// shared edge takes the first found: the order counts in the picture. Put in the order of their
// values, the same house drawn in any order gives the same picture.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plan/exterior_model/exterior_model_tables.h"

namespace plan {

struct PlanProgram;

// At the hand-over, in the work tables: each face the wall pass stood along the plan's elements
// begun at its least corner (x, then y, then z) and taken on toward the greater of that corner's
// neighbours (a band's or a waist wall's face goes round the way its element was drawn, and the
// plane the view finds through its first corners is rounded by them: each the same whichever way
// the element was clicked); then, where rows were offered past the segment table or faces past
// the face table, the table keeps the rows lowest by value of all offered (a segment as its seven
// fields; a face by its corner count, its corners and its attribute), the roof faces at their
// numbers. A model that fits is left as it was built.
void OrderModelFaces(ExteriorModelWork& W);

// A face's corners begun at their least corner (x, then y, then z) and taken on toward the
// greater of that corner's two neighbours (forward round the face where the two are equal).
// Where the least corner stands more than once in a row, a neighbour that is the corner itself
// is passed over: the face begins at the repeat next to the greater of the corners on either
// side of the repeats, goes toward it, and ends with the other repeats; where it stands more
// than once apart, the face begins at the repeat whose reading so taken is the greatest. The
// same corners give the same reading whichever corner they were listed from, either way round.
std::vector<std::array<int16_t, 3>> CornersInOrder(const std::vector<std::array<int16_t, 3>>& corners);

// The `keep` rows lowest by value of `rows`, each taken from its lesser end (x, then y), in
// that order.
std::vector<PlanRow> LowestPlanRows(std::vector<PlanRow> rows, size_t keep);

// At the hand-over: the roof faces (1 to RoofFaceTotal - 1) each floor's after the floor below's
// and in the order of their corners, each its own number as its attribute and its floor going
// along; the floors' wall pieces left in the room tables, each from its lesser end, each floor's
// in the order of their values.
void PutRoofFacesAndWallPiecesInOrder(PlanProgram& P);

// Once the view has added the walls' faces: the segments (1 to ViewSettings(1, 1) - 1) and the
// faces past the roof faces (to ViewSettings(1, 2) - 1) in the order of their values, a face that
// was its own number keeping its new one.
void PutSegmentsAndFacesInOrder(PlanProgram& P);

}  // namespace plan
