#pragma once
// The set-ups and first views PerspectiveStart runs for a new picture of each kind. The
// program's start uses the perspectives' own; a test may hand in doubles.

namespace plan {

struct PlanProgram;

struct PerspectiveNewViews {
  using Routine = void (*)(PlanProgram&);
  Routine exteriorNew, exteriorModelBuild, exteriorView;
  Routine birdsEyeNew, birdsEyeView;
  Routine interiorNew, interiorView;
};

// The perspectives' own set-ups and views.
const PerspectiveNewViews& StandardPerspectiveViews();

// PerspectiveStart with the given set-ups and views.
void PerspectiveStart(PlanProgram& P, const PerspectiveNewViews& views);

}  // namespace plan
