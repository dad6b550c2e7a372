#pragma once
// The exterior model's rows in the order of their values.
//
// The model build lays its segments and faces down in the order the house was drawn (its
// elements, its roof faces clicked one by one), and the view stands the walls' faces on the
// floors' wall pieces in the order the build left them. The hidden-line pass meets the segments
// and faces in table order and cuts and rounds as it meets them, and a point on two roof faces'
// shared edge takes the first found: the order counts in the picture. Put in the order of their
// values, the same house drawn in any order gives the same picture.

namespace plan {

struct PlanProgram;

// At the hand-over: the roof faces (1 to RoofFaceTotal - 1) each floor's after the floor below's
// and in the order of their corners, each its own number as its attribute and its floor going
// along; the floors' wall pieces left in the room tables, each floor's in the order of their
// values.
void PutRoofFacesAndWallPiecesInOrder(PlanProgram& P);

// Once the view has added the walls' faces: the segments (1 to ViewSettings(1, 1) - 1) and the
// faces past the roof faces (to ViewSettings(1, 2) - 1) in the order of their values, a face
// that was its own number keeping its new one.
void PutSegmentsAndFacesInOrder(PlanProgram& P);

}  // namespace plan
