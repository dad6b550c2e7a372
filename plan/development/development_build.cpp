/*
 * Gives the working arrays of a development build their bounds. The scratch lists and the fitting
 * outline are made once with the build, while the face tables are made before each face and
 * dropped after it.
 */
#include "plan/development/development_build.h"

namespace plan {

DevelopmentBuild::DevelopmentBuild() {
  for (auto* list : {&PieceStartX, &PieceStartY, &PieceStartZ, &PieceEndX, &PieceEndY, &PieceEndZ,
                     &SortedCrossingX, &SortedCrossingZ, &PanelCrossingZ, &RayCrossings})
    list->ReDim(1, 10);
  FittingOutline.ReDim(0, 5, 0, 155);
}

// Index order differs between tables: PanelX, PanelY and PanelZ take the panel first, PanelInfo
// and PanelBounds take it second.
void DimensionFaceTables(DevelopmentBuild& B) {
  B.FaceSegments.ReDim(1, 7, 1, kFaceSegmentRows);
  B.PanelX.ReDim(1, kFacePanels, 1, 5);
  B.PanelY.ReDim(1, kFacePanels, 1, 5);
  B.PanelZ.ReDim(1, kFacePanels, 1, 5);
  B.PanelInfo.ReDim(1, 3, 1, kFacePanels);
  B.CrossingX.ReDim(0, 25);
  B.CrossingZ.ReDim(0, 25);
  B.PanelPlaneA.ReDim(0, kFacePanels);
  B.PanelPlaneB.ReDim(0, kFacePanels);
  B.PanelPlaneC.ReDim(0, kFacePanels);
  B.PanelPlaneD.ReDim(0, kFacePanels);
  B.PanelBounds.ReDim(1, 6, 1, kFacePanels);
}

void EraseFaceTables(DevelopmentBuild& B) {
  for (auto* t : {&B.FaceSegments, &B.PanelX, &B.PanelY, &B.PanelZ, &B.PanelInfo, &B.PanelBounds})
    t->Erase();
  // A loop of its own because a braced list needs one element type, and these arrays hold double.
  for (auto* t : {&B.CrossingX, &B.CrossingZ, &B.PanelPlaneA, &B.PanelPlaneB, &B.PanelPlaneC,
                  &B.PanelPlaneD})
    t->Erase();
}

}  // namespace plan
