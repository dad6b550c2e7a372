// Swing doors and single sliding doors: a framed panel with an optional transom, a double door
// of two framed leaves glazed with a grid of panes, and a single sliding door's panel in one half
// of its opening.
#include <cmath>

#include "common/vb/vb_numeric.h"
#include "plan/exterior_model/model_fittings.h"

namespace plan::fitting {

namespace {

constexpr int16_t kDoorTransomFromMm = 2181;  // a door panel this high or higher gets a transom

int Variant(const ExteriorModelWork& W) { return common::IntDiv(W.Parameter, 10000); }

// Frames and pane heights of a double door's leaves.
struct PaneGrid {
  int c = 2;       // panes per column
  int32_t ph = 0;  // pane height
  int16_t topI = 0;
};

// A framed panel over A-B; with a transom its pane starts 220 below the opening's top, and the
// working top stays 200 lower afterwards.
void DoorPanel(ExteriorModelWork& W) {
  const OpeningPoint a0 = OpeningA(W), b0 = OpeningB(W);
  const double top0 = W.WorkTopZ, bottom0 = W.WorkBottomZ;
  const PlanStep f = FrameStep(W);
  OpeningRectangle(W);
  if (W.FittingHeightMm >= kDoorTransomFromMm) {
    W.WorkTopZ += 20;
    W.WorkBottomZ = top0 + 160;
    SetOpeningA(W, a0 + f);
    SetOpeningB(W, b0 - f);
    OpeningRectangle(W);
    SetOpeningA(W, a0);
    SetOpeningB(W, b0);
    W.WorkTopZ = top0 + 200;
    W.WorkBottomZ = bottom0;
  }
  SetOpeningA(W, OpeningA(W) + f);
  SetOpeningB(W, OpeningB(W) - f);
  W.WorkTopZ += 20;
  W.WorkBottomZ -= 20;
  OpeningRectangle(W);
  SetOpeningA(W, OpeningA(W) - f);
  SetOpeningB(W, OpeningB(W) + f);
  W.WorkTopZ -= 20;
  W.WorkBottomZ += 20;
}

// One column of c panes stacked 20 apart from 30 below the leaf frame's top.
void PaneColumn(ExteriorModelWork& W, const PaneGrid& g) {
  W.WorkTopZ += 30;
  W.WorkBottomZ = W.WorkTopZ + g.ph;
  OpeningRectangle(W);
  for (int j = 2; j <= g.c; ++j) {
    W.WorkTopZ = W.WorkBottomZ + 20;
    W.WorkBottomZ = W.WorkTopZ + g.ph;
    OpeningRectangle(W);
  }
  W.WorkTopZ = g.topI;
}

// The pane columns of one leaf from A towards its middle m: one column, or two when the leaf
// is wide enough and the second has room.
void LeafPanes(ExteriorModelWork& W, const PaneGrid& g, OpeningPoint m) {
  const PlanStep f = FrameStep(W);
  if (W.OpeningLength / 2.0f > 260) {
    const PlanStep q = StepAlongElement(W, W.OpeningLength / 4.0f);
    SetOpeningB(W, OpeningA(W) + q - 2.0f * f);
  } else {
    SetOpeningB(W, m - 1.5f * f);
  }
  PaneColumn(W, g);
  const float dx = static_cast<float>(m.x - W.OpeningBX);
  const float dy = static_cast<float>(m.y - W.OpeningBY);
  if (std::sqrt(dx * dx + dy * dy) > 60) {
    SetOpeningA(W, OpeningB(W) + f);
    SetOpeningB(W, m - 1.5f * f);
    PaneColumn(W, g);
  }
}

void DoubleDoor(ExteriorModelWork& W) {
  const OpeningPoint a0 = OpeningA(W), b0 = OpeningB(W);
  const double top0 = W.WorkTopZ, bottom0 = W.WorkBottomZ;
  const PlanStep f = FrameStep(W);
  OpeningRectangle(W);
  // The leaf frames meet at the middle rounded half to even; the panes keep the exact middle.
  const PlanStep h = StepAlongElement(W, W.OpeningLength / 2.0f);
  const PlanStep hi{static_cast<float>(common::CInt(h.x)), static_cast<float>(common::CInt(h.y))};
  OpeningPoint m = a0 + h;
  W.WorkTopZ += 20;
  W.WorkBottomZ -= 20;
  SetOpeningA(W, a0 + f);
  SetOpeningB(W, a0 + hi - f / 2.0f);
  OpeningRectangle(W);
  SetOpeningA(W, a0 + hi + f);
  SetOpeningB(W, b0 - f);
  OpeningRectangle(W);
  PaneGrid g;
  const double height = W.WorkBottomZ - W.WorkTopZ - 60;
  g.c = height > 480 ? 8 : height > 360 ? 6 : height > 240 ? 4 : 2;
  g.ph = common::IntDiv(W.WorkBottomZ - W.WorkTopZ - (20 * g.c + 60), g.c);
  g.topI = common::CInt(W.WorkTopZ);
  SetOpeningA(W, a0 + 2.0f * f);
  LeafPanes(W, g, m);
  SetOpeningA(W, m + 1.8f * f);
  SetOpeningB(W, b0 - 2.0f * f);
  m = b0 - f / 2.0f;
  LeafPanes(W, g, m);
  SetOpeningA(W, a0);
  SetOpeningB(W, b0);
  W.WorkTopZ = top0;
  W.WorkBottomZ = bottom0;
}

}  // namespace

void ModelSwingDoor(ExteriorModelWork& W) {
  if (Variant(W) >= 2) {
    DoubleDoor(W);
  } else {
    DoorPanel(W);
  }
}

void ModelSingleSlidingDoor(ExteriorModelWork& W) {
  const PlanStep h = StepAlongElement(W, W.OpeningLength / 2.0f);
  if (Variant(W) == 0) {
    SetOpeningA(W, OpeningA(W) + h);
  } else {
    SetOpeningB(W, OpeningB(W) - h);
  }
  DoorPanel(W);
}

}  // namespace plan::fitting
