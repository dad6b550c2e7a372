#pragma once
// The room model of the interior perspective: what lies in the view wedge of the room around
// the viewpoint, in the view frame, as segments and faces of InteriorViewWork.

namespace plan {

struct PlanProgram;

namespace interior {

// Builds the model around ViewParams' eye and direction point: segments in Entities2D, faces
// in RoofLines / RoofTileLines, the counts in ViewSettings(1,1) and (1,2) and the model's own
// segment count, the reference points in ViewParams(1,13)-(1,16).
void InteriorModelBuild(PlanProgram& P);

}  // namespace interior
}  // namespace plan
