#pragma once
// Furniture of the perspective views, kept in PlanLines of the current floor: kinds 13 (line),
// 14 (box), 15 and 16 (the same, not drawn in the plan), two heights in cm in fields 6 and 7.
// The stores, the registered furniture read from "MULDAT.X" and the hand-over of a finished
// picture, for the bird's-eye view and the interior perspective alike.

#include <QString>
#include <cstdint>

#include "plan/library/line_symbol_geometry.h"

namespace plan {

struct PlanProgram;

constexpr int kFurnitureLastLine = 4499;  // no furniture once the floor's next line passes it

// Stores one line or box (kind offset + 12) with its heights and draws it; nothing when the
// floor is full.
void StoreFurnitureLine(PlanProgram& P, float x1, float y1, float x2, float y2, int kindOffset,
                        int16_t first, int16_t second);

// A registered piece of furniture, read from "MULDAT.X" by the palette's choice ("01名前") and
// angle, scaled to the module, re-based on its frame and turned. n 0 when nothing was chosen.
struct RegisteredFurniture {
  int n = 0;
  int16_t angle = 0;
  LineSymbolRows rows;
  SymbolExtent ext;
};
// How a view prepares its furniture: the scale from library units (0: LineSymbolScale of the
// module), and whether the rows are turned, and so put in order, at 0 degrees as well.
struct FurniturePreparation {
  double scale = 0;
  bool turnAtZero = false;
};
RegisteredFurniture PrepareRegisteredFurniture(PlanProgram& P, const QString& choice,
                                               const QString& angle,
                                               const FurniturePreparation& how = {});
// The box the canvas draws around the cursor: ClickX/ClickY(1) left and above, (2) right and
// below, so that the cursor holds the furniture's lower left corner at angle 0.
void SetFurniturePlacementBox(PlanProgram& P, const RegisteredFurniture& f);
// Asks, then stores every part after the frame at the cursor's corner.
void PlaceRegisteredFurniture(PlanProgram& P, const RegisteredFurniture& f);

// The model tables released to their small shapes.
void ReleasePerspectiveModel(PlanProgram& P);
// The visible rows of the picture (PerspSegments 1 .. LineCount - 1) into LineList where the
// canvas showed them, ends in order; LineCount the next free row.
void BuildEditLineList(PlanProgram& P);

}  // namespace plan
