#pragma once
// The panels of a face: flat quadrilaterals that hide what lies behind them, with the plane
// and the box the hidden-line test measures segments against.

#include <cstdint>

#include "plan/development/development_build.h"

namespace plan {

// One vertex of a panel as its caller works it out; stored to the nearest whole tenth.
struct PanelVertex {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// Appends a panel given top left, top right, bottom right, bottom left. A full table or a top
// edge narrower than 20 tenths stores nothing, silently.
void AppendPanel(DevelopmentBuild& B, PanelVertex v1, PanelVertex v2, PanelVertex v3,
                 PanelVertex v4);

// Closes panel p's outline (vertex n + 1 = vertex 1), computes its plane from its first three
// vertices and its box within the hiding tolerance; a panel whose plane constant is at most 1
// in size is dropped (vertex count 0).
void ComputePanelPlane(DevelopmentBuild& B, int p, int n);

}  // namespace plan
