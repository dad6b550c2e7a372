#pragma once
// The inside of the symbol mode's command: the working values one call shares between its
// tools, the two stores every tool appends through, and the tool routines the command chooses
// by CurrentTool. Only the symbol mode and the tools that later join it use this header.

#include <cstdint>

namespace plan {

struct PlanProgram;

// The symbol-mode tools (CurrentTool while DrawingMode is 3).
enum SymbolTool : int16_t {
  kSolidLineTool = 0,
  kDottedLineTool = 1,
  kDashDotLineTool = 2,
  kRectangleTool = 3,
  kCircleTool = 4,
  kArcTool = 5,
  kHatchHorizontal = 6,
  kHatchVertical = 7,
  kHatchRising = 8,
  kHatchFalling = 9,
  kTextTool = 10,
  kDimensionLineTool = 11,
  kDimensionFigureTool = 12,
  kDeleteSymbolTool = 13,
  kDeleteSymbolRange = 14,
  kPlaceLineSymbol = 15,
  kCutFaceTool = 16,
  kPrepareLineSymbol = 50,
};

// Line kinds the symbol tools store.
constexpr int16_t kSolidLineKind = 1;
constexpr int16_t kDimensionLineKind = 4;
constexpr int16_t kTextCharacterKind = 9;
constexpr int16_t kDimensionFigureKind = 10;
// A full circle: 1005 + 6279 thousandths of a radian.
constexpr int16_t kFullCircleKind = 7284;

// A floor's next free row above this refuses every further item.
constexpr int kSymbolStoreLimit = 4500;

// The item a tool hands to the store: two ends (a circle: centre, radius, start angle) and
// its line kind.
struct SymbolItem {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int16_t kind = 0;
};

// The working values of one SymbolCommand call.
struct SymbolWork {
  // The two points of the click, stored units (tenths of a canvas unit).
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  SymbolItem item;
  double Pi = 3.14159;  // the system's pi for angles
};

// A stored coordinate from a canvas one: c x 10, rounded half to even (error 6 outside 16 bits).
int16_t SymbolTenths(float c);

// Puts the item's left end first (the upper one of a vertical item), then StoreSymbolLine.
[[nodiscard]] bool OrderSymbolEnds(PlanProgram& P, SymbolWork& w);
// Appends the item to PlanLines of CurrentFloor (fields 1-5; 6-8 stay as they are), resets the
// working kind and draws the new row. False when the floor is full: the capacity message has
// been shown, nothing was stored, and the whole command ends there.
[[nodiscard]] bool StoreSymbolLine(PlanProgram& P, SymbolWork& w);

// Puts P1 and P2 of the working values in order: the left point first, of a vertical pair the
// upper one; a slanted pair is exchanged as a whole.
void OrderSymbolPoints(SymbolWork& w);

// ---- the tool routines; each runs inside SymbolCommand's error handler ----
// A routine returns false when it ended the command early (a refusal, the capacity message).
bool DecorativeLine(PlanProgram& P, SymbolWork& w);       // 0-2
bool SymbolRectangle(PlanProgram& P, SymbolWork& w);      // 3
bool SymbolCircle(PlanProgram& P, SymbolWork& w);         // 4
bool ThreePointArc(PlanProgram& P, SymbolWork& w);        // 5
bool Hatching(PlanProgram& P, SymbolWork& w);             // 6-9
bool SymbolText(PlanProgram& P, SymbolWork& w);           // 10
bool DimensionLine(PlanProgram& P, SymbolWork& w);        // 11
bool DimensionFigure(PlanProgram& P, SymbolWork& w);      // 12

// The tools that come with the symbol delete, the face cut and the registered line symbols.
bool DeleteSymbolAtPoint(PlanProgram& P, SymbolWork& w);        // 13
bool DeleteSymbolsInArea(PlanProgram& P, SymbolWork& w);        // 14
bool CutSymbolFace(PlanProgram& P, SymbolWork& w);              // 16
bool PlaceRegisteredLineSymbol(PlanProgram& P, SymbolWork& w);  // 15 place, 50 prepare

// The hatching spacing in mm as the palette's box holds it, by the box's own rule: a value
// outside 10-500 (an empty box included) becomes 50, and the box shows it.
int16_t HatchSpacingMm(PlanProgram& P);

}  // namespace plan
