#pragma once
// The inside of the plan input's command: the working element one call builds, the element
// store every input tool appends through, and the tool routines the command chooses by
// CurrentTool. Only the plan input itself uses this header.

#include <cstdint>

namespace plan {

struct PlanProgram;

// The working element of one DrawInputCommand call; every field starts at 0.
struct WorkElement {
  int16_t X1 = 0, Y1 = 0;  // first end (or the single point), tenths of a canvas unit
  int16_t X2 = 0, Y2 = 0;  // second end, 0 for one-point elements
  int16_t Kind = 0;        // ElementKind, without the bay-window offset
  int16_t IsBay = 0;       // 1: the tool makes a bay-window element (kind + 300)
  int16_t Param6 = 0;      // fields 6 and 7 of the element
  int16_t Param7 = 0;
  int16_t NewIndex = 0;  // the row StoreElement wrote, 0 when it refused a duplicate
};

// What one call of the command works with: the element, and the values computed at entry.
struct DrawInputWork {
  WorkElement W;
  double HalfWall = 0;  // half wall thickness, canvas units
  double Pi = 3.14159;  // the system's pi for angles
};

// The floor's next free row above this refuses every further element.
constexpr int kElementStoreLimit = 3000;

// The plan-input tools (CurrentTool while DrawingMode is 0).
enum DrawInputTool : int16_t {
  kDraftRectangle = 0,
  kDraftLine = 1,
  kDraftCircle = 2,
  kWallOnly = 3,
  kColumnWallColumn = 4,
  kColumnWall = 5,
  kHangingWallTool = 6,
  kWaistWallTool = 7,
  kBayWall = 8,
  kBayHangingWall = 9,
  kBayWaistWall = 10,
  kColumnTool = 11,
  kBayColumn = 20,
  kTwoPanelSlidingDoor = 21,
  kInnerShoji = 24,
  kSingleSlidingDoorTool = 28,
  kFoldingDoorTool = 29,
  kDoorTool = 30,
  kDoubleDoorTool = 31,
  kFixedWindowTool = 32,
  kShutterTool = 33,
  kBayFixedWindow = 38,
  kPlaceSymbol = 39,
  kDeleteOne = 40,
  kDeleteRange = 41,
  kFloorAreaTool = 42,
  kMirrorY = 43,
  kMirrorX = 44,
  kCopyFloorTool = 45,
  kLoadSymbol = 50,
};

// Appends W to PlanElements of CurrentFloor: kind + 300 for a bay-window element, a beep and
// NewIndex 0 for a duplicate (silent for a wall-end column of tools 4 and 5), the plan marked
// changed for a stored one. False when the floor is full: the capacity message has been shown,
// nothing was stored, and the whole command ends there.
[[nodiscard]] bool StoreElement(PlanProgram& P, WorkElement& W);
// StoreElement, then ClickStep := NewIndex and the new element drawn (nothing for a
// duplicate). False when the command ends (full floor).
[[nodiscard]] bool StoreAndDraw(PlanProgram& P, WorkElement& W);

// Shows the message that the floor's tables are full ("平面図入力エラー", OK).
void ShowCapacityMessage(PlanProgram& P);

// The element kinds that stand at one point (columns, half columns, section columns): their
// place is (x1, y1) alone.
bool IsOnePointKind(int16_t kind100);

// A stored coordinate from a canvas one: c x 10, rounded half to even (error 6 outside 16 bits).
int16_t ToTenths(float c);

// ---- the tool routines; each runs inside DrawInputCommand's error handler ----
// A routine returns false when it ended the command early (a refused entry, the capacity
// message): the command then leaves ClickStep as it is; true lets it end with ClickStep 0.
// Draft rectangle, line and circle (tools 0-2): drawn only.
bool DraftShapeInput(PlanProgram& P, DrawInputWork& w);
// Walls 3-10 with the end columns of tools 4 and 5.
bool WallInput(PlanProgram& P, DrawInputWork& w);
// Columns 11-20 with their sizes from the palette.
bool ColumnInput(PlanProgram& P, DrawInputWork& w);
// Sliding doors 21-23, 25-27.
bool SlidingDoorInput(PlanProgram& P, DrawInputWork& w);
// Tool 24: the inner shoji beside a sliding door.
bool AttachInnerShoji(PlanProgram& P, DrawInputWork& w);
// Doors, fixed windows and shutters 28-38.
bool FittingInput(PlanProgram& P, DrawInputWork& w);

// The tools that come with the registered symbols, the area, the delete and the floor
// mirrors and copy.
bool RegisteredSymbolInput(PlanProgram& P, DrawInputWork& w);  // 50 load, 39 place
bool DeleteElements(PlanProgram& P, DrawInputWork& w);         // 40, 41
bool ComputeFloorArea(PlanProgram& P, DrawInputWork& w);       // 42
bool MirrorFloorY(PlanProgram& P, DrawInputWork& w);           // 43
bool MirrorFloorX(PlanProgram& P, DrawInputWork& w);           // 44
bool CopyFloor(PlanProgram& P, DrawInputWork& w);              // 45

}  // namespace plan
