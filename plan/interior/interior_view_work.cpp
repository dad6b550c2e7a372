/*
 * Sets up the storage of one interior perspective: the constructor dimensions the tables, and
 * Build makes the model's working state on first demand and hands back that same object
 * afterwards.
 */
#include "plan/interior/interior_view_work.h"

#include "plan/interior/interior_model_work.h"

namespace plan {

InteriorViewWork::InteriorViewWork() {
  Entities2D.ReDim(0, 1, 0, 2, 0, 3);
  RoofLines.ReDim(1, 1, 1, 2, 1, 3);
  RoofTileLines.ReDim(1, 1, 1, 2, 1, 2);
  ViewSettings.ReDim(1, 1, 1, 2);
  // Both next-free counters start at 1, which means an empty model.
  ViewSettings(1, 1) = 1;
  ViewSettings(1, 2) = 1;
  PerspSegments.ReDim(1, 7, 1, interior::kRoomSegments);
  PerspPolygons.ReDim(1, 3, 1, interior::kRoomFaces, 1, 5);
  PerspPolygonInfo.ReDim(1, 8, 1, interior::kRoomFaces);
  PolygonBounds.ReDim(1, 4, 1, interior::kRoomFaces);
  ScratchPoints.ReDim(1, 2, 1, 25);
  SegmentSource.ReDim(1, interior::kRoomSegments);
  FaceSource.ReDim(1, interior::kRoomFaces);
  ViewParams.ReDim(1, 1, 1, 16);
}

// Defined here because unique_ptr needs the complete ModelWork to delete it.
InteriorViewWork::~InteriorViewWork() = default;

interior::ModelWork& InteriorViewWork::Build() {
  if (!build_) build_ = std::make_unique<interior::ModelWork>();
  return *build_;
}

}  // namespace plan
