#pragma once
// The interior perspective's furniture tools on the plan of the current floor: a box from two
// corners (tool 4), and registered furniture prepared for the cursor frame (tool 9) and placed
// at a click (tool 5). Furniture items are PlanLines of kinds 13-16 with heights in cm.

namespace platform {
class Surface;
}

namespace plan {
struct PlanProgram;
}

namespace plan::interior {

// A floor takes furniture items up to this index, whatever else its lines hold.
constexpr int kFurnitureItemLast = 1200;
// Circles and arcs of registered furniture are stored while the floor's count is at most this.
constexpr int kFurnitureCircleLast = 4500;

// Tools 4, 5 and 9 by CurrentTool, drawing on the plan canvas `plan`.
void FurnitureTool(PlanProgram& P, platform::Surface& plan);

}  // namespace plan::interior
