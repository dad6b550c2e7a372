#pragma once
// The inside of the room allocation's command: the working values one call shares between its
// steps, the stores every step appends through, and the steps the command chooses by
// CurrentTool. Only the room-allocation mode itself uses this header.
//
// A refusal (a room over another, a full table) ends the whole command wherever it happens:
// the step that refuses shows its message and throws RoomCommandEnd, which RoomCommand catches.
// What was stored before the refusal stays.

#include <QString>
#include <array>
#include <cstdint>

namespace plan {

struct PlanProgram;

// Thrown by a refusing step; caught only by RoomCommand.
struct RoomCommandEnd {};

// The room table of a floor holds rooms in rows 1 to this; the line table lines in 1 to that.
constexpr int kRoomStoreLimit = 1000;
constexpr int kRoomLineStoreLimit = 4500;

// The room-allocation tools (CurrentTool while DrawingMode is 1) besides the twenty room kinds
// 0-19 of the palette's list.
enum RoomToolCode : int16_t {
  kJapaneseRoomTool = 0,
  kClosetTool = 3,
  kVoidTool = 13,
  kBoardFloorTool = 14,
  kVerandaTool = 16,
  kBayWindowTool = 18,
  kLastRoomKindTool = 19,
  kFirstStairsTool = 20,
  kLastStairsTool = 25,
  kRoomDeleteTool = 26,
  kSetRoomNumberTool = 27,
};

// Room codes the steps test.
constexpr int16_t kBayWindowCode = 19;
constexpr int16_t kVerandaCode = 18;
// Field 8 of a three-point room: this plus its room number.
constexpr int16_t kThreePointMark = 10000;

// The values of one RoomCommand call; every step reads and writes them.
struct RoomWork {
  std::array<QString, 23> RoomNameTable;  // 0 "", 1-22 the room names
  double Pi = 3.14159;
  int16_t NameOption = 1;  // 1 "あり", 2 "なし"
  double HalfWall = 0;     // half the wall thickness, stored units
  int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0;
  int16_t RoomCode = 0;
  int16_t Field8 = 0;
  // The next line of StoreRoomLine, and its kind (0 again after each store).
  float LineX1 = 0, LineY1 = 0, LineX2 = 0, LineY2 = 0;
  int16_t LineKind = 0;
};

// The room code a room-kind tool (0-19) gives, 0 for any other tool.
int16_t RoomCodeOfTool(int16_t tool);

// ---- the shared stores; each runs inside RoomCommand ----
// The new room of the points and the room code: a three-point room is stored and the command
// ends; a rectangle is tested against the rectangle rooms of the floor (not for a bay window),
// stored, and the caller goes on with its pattern and name.
void TakeRoomArea(PlanProgram& P, RoomWork& w);
// Appends X1, Y1, X2, Y2, the room code, X3, Y3 and the field-8 word as the floor's next room
// and draws it. Ends the command when the floor already holds kRoomStoreLimit rows.
void StoreRoom(PlanProgram& P, RoomWork& w);
// Appends the line of w.LineX1 ... w.LineKind and draws it; the ordering entry first puts the
// left end first (the upper end of an upright line), the plain entry keeps the ends as given.
// Ends the command when the floor already holds kRoomLineStoreLimit rows.
void StoreRoomLine(PlanProgram& P, RoomWork& w);
void StoreRoomLinePlain(PlanProgram& P, RoomWork& w);
// Sets the line of the next store.
void SetRoomLine(RoomWork& w, double x1, double y1, double x2, double y2, int16_t kind);

// ---- names and numbers ----
void WriteRoomName(PlanProgram& P, RoomWork& w);
// The number the room-number list's entry `index` gives: 0 for "なし", else 10 x letter + digit.
int16_t RoomNumberOfIndex(int index);
// Gives every room of the floor that holds (X1, Y1) the number chosen on the palette.
void SetRoomNumber(PlanProgram& P, RoomWork& w);
// Whether the click (qx, qy) lies in three-point room `row` of CurrentFloor (edges included,
// the apex itself not).
bool InsideTriangleRoom(const PlanProgram& P, int row, int16_t qx, int16_t qy);
// A character's code as the plan keeps it: its Shift_JIS bytes, lead byte high, read as a
// signed 16-bit value.
int16_t NameCharacterCode(QChar c);

// ---- floor patterns, laid inside the room just stored ----
void LayTatami(PlanProgram& P, RoomWork& w);
// The closet's solid (kind 1) or the void's dotted (kind 2) cross over the inner rectangle.
void LayCross(PlanProgram& P, RoomWork& w, int16_t kind);
void LayBoards(PlanProgram& P, RoomWork& w);
void LayVerandaOutline(PlanProgram& P, RoomWork& w);

// ---- the stairs and the room delete ----
// Tools 20-25: the first step and direction from the palette, the entrance put in order, then
// the flight of kind CurrentTool - 20 from the entrance (X1, Y1)-(X2, Y2) and the point across
// it (X3, Y3). A flight too small is silently not stored.
void PlaceStairs(PlanProgram& P, RoomWork& w);
// The direction of (dx, dy) in radians, 0 to 2 pi, y downward, with the system's pi.
double VectorAngle(int16_t dx, int16_t dy);
void DeleteRooms(PlanProgram& P, RoomWork& w);  // tool 26

}  // namespace plan
