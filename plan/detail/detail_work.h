#pragma once
// What a new detailed plan is made in: the three work files in the program folder and the
// working values the generation's steps share. DetailStart holds one for the generation and the
// build; the generation leaves the symbol and line files open for the build, as the build
// appends the bay-window lines after the generation's rows.
//
// Work files (rows of 16-bit integers in print form, " 1 , 1200 ,-40 , 1500 , 900 , 1 " and
// CR LF; read back as comma-separated fields):
//   "DMH.KIG"  the plan's own lines, texts and figures taken over (floor, x1, y1, x2, y2, kind)
//   "DMH.HXS"  every other detail line, then the bay-window lines (the same six fields)
//   "DMH.DMD"  the bay-window elements: floor and PlanElement fields 1-8
// They are scratch files (created, appended, deleted within one start), not stored drawings.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/canvas/box_bins.h"
#include "common/vb/guarded.h"
#include "common/vb/vb_array.h"
#include "plan/detail/form_hsnew.h"
#include "platform/text_file.h"

namespace plan {

struct PlanProgram;

namespace detail {

inline constexpr const char* kSymbolWorkFile = "DMH.KIG";
inline constexpr const char* kLineWorkFile = "DMH.HXS";
inline constexpr const char* kBayWindowWorkFile = "DMH.DMD";

// The kinds of the detail lines the output steps write (Entity2DKind).
constexpr int16_t kSolidLine = 1, kDottedLine = 2, kDashDotLine = 3, kRectangleItem = 6;

// The element kinds the generation tells apart (field 5 of a plan element, modulo 100).
constexpr int16_t kWall = 1, kSlidingDoor = 2, kColumn = 3, kSwingDoor = 4, kSingleSlidingDoor = 5,
                  kFixedWindow = 6, kShutter = 7, kHangingWall = 8, kHalfColumnV = 9,
                  kHalfColumnH = 10, kFoldingDoor = 11, kWaistWall = 18;
// The two faces of a wall: the one toward a room and the outside one.
constexpr int16_t kRoomFace = 1, kOutsideFace = 2;

// A row as the work files hold it: each integer with a blank (or its minus sign) before and a
// blank after it, separated by ",".
QString WorkFileRow(std::initializer_list<int16_t> fields);
// The same row, without a line end, added to `out`.
void AppendWorkFileRow(std::string& out, std::initializer_list<int16_t> fields);

struct DetailWork {
  explicit DetailWork(const QString& programFolder) : folder(programFolder) {}

  QString Path(const char* name) const { return folder + QString::fromLatin1(name); }
  // Every work file closed and removed (a generation or build that was left).
  void Discard();
  // Runs a file statement under the guard of the procedure running (retry, skip or leave).
  template <class F>
  void Statement(F&& statement) {
    if (guard) {
      guard->io(statement);
    } else {
      statement();
    }
  }
  // Writes one row (its bytes, without the line end) as a file statement.
  void Write(platform::TextFile& file, std::string_view row) {
    Statement([&] { file.WriteLineBytes(row); });
  }

  // The guard of the procedure running, for its file statements.
  common::Guard* guard = nullptr;

  QString folder;
  // Files 1 and 2 of the generation, "DMH.KIG" and "DMH.HXS": their rows gather in the file
  // and go to disk in pieces (TextFile::BufferWrites), the same bytes a row a line makes, so
  // that a floor of thousands of rows costs a few writes and not one each. File 3, "DMH.DMD".
  platform::TextFile symbols, lines, bayWindows;
  std::string row;  // the row in hand

  // ---- the generation's working values ----
  float pi = 3.14159f;
  float m = 0;    // canvas units per mm
  float H = 0;    // half the wall thickness in canvas units
  float m20 = 0;  // 20 x m
  int16_t symbolAnswer = 0;  // 1: the plan's own lines are taken over
  int16_t symbolPass = 0;    // 1 while they are copied: rows go to "DMH.KIG"
  // The current output item (tenths of a canvas unit).
  int16_t SegX1 = 0, SegY1 = 0, SegX2 = 0, SegY2 = 0, SegKind = 0;
  // The plan's elements as the generation works on them: a copy, so that the plan tables stay
  // as loaded (fields 6, 7 and 9 and waist-wall reversals go here). A wall with openings
  // standing on it is held here in pieces up to each opening (TakeWallsInPieces): its first
  // piece in its place, the others after the floor's last element.
  common::VbArray<int16_t> elements;
  // The next free item of the floor in hand in `elements`: the plan's count and the pieces.
  int elementCount = 1;

  // The current element (tenths), its kind and fields 6-8, its index on the floor.
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, kind = 0, f6 = 0, f7 = 0, f8 = 0;
  int element = 0;
  // The build's bay-window fittings hang from a point that is never rounded: while
  // `singleOrigin` is set the frame steps measure from (ox, oy) (tenths) instead of (x1, y1).
  bool singleOrigin = false;
  float ox = 0, oy = 0;
  // Its axis: length in canvas units and direction (y counted upward).
  float L = 0, c = 0, s = 0;
  // A segment in the element's frame (along, across to the right) and in plan offsets.
  float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  float dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
  // Room classes beside the element, end states, swing side, end treatments, the extra
  // extension and the end flags of the opening preparation.
  int16_t leftClass = 0, rightClass = 0;
  int16_t startState = 0, endState = 0;
  int16_t sigma = 1;
  int16_t T1 = 0, T2 = 0;
  float E = 0;
  int16_t J1 = 0, J2 = 0;
  int16_t finishCode = 0;
  // The floor's wall faces (fields 1-5: x1, y1, x2, y2, code); two a plan element at most. Each
  // face's rows are owned by the wall or waist wall that recorded it (wallFaceOwners, RowOwner).
  common::VbArray<int16_t> wallFaces;
  int wallFaceCount = 0;
  std::vector<uint32_t> wallFaceOwners;

  // The floor in hand, indexed once a floor (IndexFloor): the ends of its elements and the
  // bounds of its rooms, so that what meets a point is found without walking the whole floor.
  // The searches keep the walk's table order and ask each candidate what the walk asked (a
  // rectangle room found holds the point already: its bounds are the room).
  common::PointBins ends;
  common::BoxBins rooms;
  std::vector<int> atPoint, atOtherPoint, roomsAtPoint;  // the search in hand's candidates
  // The classed rooms' fields as indexed (1-8, by room; the others left empty), read once a
  // floor for the room searches.
  std::vector<std::array<int16_t, 8>> roomFields;

  // What the sheet of the floor in hand shows (TakeSheetReach, once a floor), for the items and
  // the sheet lines passed over: nothing is passed over as beyond it until it is taken.
  SheetReach sheetReach;

  // When set, called in place of the handler of every element the opening preparation hands on
  // (kind mod 100 as k), with the working values as the handler would see them: a seam through
  // which the preparation can be watched on its own.
  std::function<void(DetailWork&, int16_t k)> handlerProbe;
  // When set, shown every item the output steps offer, before the floor's capacity is tested:
  // a seam through which a test sees the whole of a floor that makes more than 5000 rows.
  std::function<void(const DetailWork&)> rowProbe;

  // A floor keeps the first 5000 rows its walk makes. So that it keeps the same rows however it
  // was drawn, its stages take its elements and its rooms in the order of their values
  // (WalkOrder: `walkOrder`, indexes of `elements`, and `roomOrder`), and each row is gathered
  // (`floorRows`, while `gatheringFloor` is set; the plan's own lines and the build's bay windows
  // go out as they come) with the element or room it is drawn for (`rowOwner`). When the floor
  // ends (WriteFloorRows), a floor that kept all it made writes its rows sorted back into the
  // order of the plan's tables, row for row what a walk in that order writes; a floor that could
  // not (`floorFull`) writes the rows of the elements and rooms it met first, in the order it met
  // them, and of the one that reached its room the least in their values.
  struct FloorRow {
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, kind = 0;
    uint32_t owner = 0;
  };
  // The stage, and the element or room, a row is drawn for (RowOwner): the order of the plan's
  // tables, in which a walk as listed would have made it.
  uint32_t rowOwner = 0;
  std::vector<int> walkOrder, roomOrder;
  bool gatheringFloor = false;
  std::vector<FloorRow> floorRows;
  size_t floorRoom = 0;
  bool floorFull = false;
};

// ---- what is left to do ----
// Beyond a floor's 5000 rows an item only shows on the floor's sheet, so an item, or all that
// an element can still emit, lying wholly beyond one side of what the sheet shows has nothing
// left to do. True for a box (tenths, taken wide enough for the rounding of every end in it)
// when the floor has its 5000 rows, no row probe watches the items, the box lies wholly beyond
// one side of the sheet's reach (SheetReach) and well inside the 16-bit range, so that no
// rounding of an end in it could raise error 6.
bool BoxBeyondRowsAndSheet(PlanProgram& P, const DetailWork& w, float minX, float minY,
                           float maxX, float maxY);
// The same for the current element's ends (x1 .. y2) widened by `reach` tenths on every side.
bool BeyondRowsAndSheet(PlanProgram& P, const DetailWork& w, float reach);
// How far (tenths) beyond the current element's ends' box what a wall emits can lie
// (WallDetail), and what one of its faces emits (DetailWallFaces); w.L is the element's.
float WallItemsReach(const DetailWork& w);
float WallFaceItemsReach(const DetailWork& w);
// The centres of a wall's studs (tenths), listed from its start; w holds the wall, measured
// (MeasureElementAxis), and H is half its thickness (canvas units). They stand on the plan
// grid's quarter-module lines: a level or upright wall has one on every such line that crosses
// it at least H from both ends; a slanting one with one end on a grid point has them a quarter
// module apart along it from that end, on while H short of the other; any other slanting wall
// as many as fit so, centred on its middle. A wall that starts on the grid has them a quarter
// module apart from its start (a slanting one whose other end is off the grid, or a whole
// number of quarter modules long), and any wall has them in the same places whichever way it
// was clicked.
struct StudPoint {
  int16_t x = 0, y = 0;
};
std::vector<StudPoint> StudPoints(const DetailWork& w, float H);
// Takes the reach of CurrentFloor's sheet for the floor's items: the sheets keep their view
// while a new plan is made.
void TakeSheetReach(PlanProgram& P, DetailWork& w);

// ---- the frame steps ----
// L, c, s of the current element's axis; false for a zero-length axis (nothing to draw).
bool MeasureElementAxis(DetailWork& w);
void EmitOffsetSegment(PlanProgram& P, DetailWork& w);
// EmitOffsetSegment of the given offsets (canvas units off the element's start).
void EmitOffsets(PlanProgram& P, DetailWork& w, float dx1, float dy1, float dx2, float dy2);
void EmitDottedOffsetSegment(PlanProgram& P, DetailWork& w);
void EmitLocalLine(PlanProgram& P, DetailWork& w);
void EmitAlongLine(PlanProgram& P, DetailWork& w);
void EmitAcrossLine(PlanProgram& P, DetailWork& w);
void EmitAcrossTick(PlanProgram& P, DetailWork& w);
void EmitDottedAlongLine(PlanProgram& P, DetailWork& w);
void EmitEndToEndSegment(PlanProgram& P, DetailWork& w);
// The two face lines at across +q (first) and -q, each shortened by p at both ends.
void EmitFaceLinePair(PlanProgram& P, DetailWork& w, float p, float q);
void EmitSecondFaceLine(PlanProgram& P, DetailWork& w, float p, float q);
void EmitInsetFaceLines(PlanProgram& P, DetailWork& w);
void EmitPanelRectangle(PlanProgram& P, DetailWork& w, float a1, float a2, float b, float wMm);
// A line between two frame points (along, across) of the current element.
void EmitFramePoints(PlanProgram& P, DetailWork& w, float a1, float b1, float a2, float b2);
// The two end states of the current element (1: a wall, column, waist wall or nothing there;
// 0: only another opening).
void FindEndJoints(PlanProgram& P, DetailWork& w);
// CurrentFloor's walls in the working copy as the detailed plan draws them: each line of walls
// between its joints in pieces up to the ends of the doors, windows, hanging and waist walls
// standing in it (a bay window's walls up to its fittings), as if drawn so; sets elementCount.
// Once a floor, first of its stages.
void TakeWallsInPieces(const PlanProgram& P, DetailWork& w);
// Indexes the ends of CurrentFloor's elements (the working copy) and the bounds of its rooms
// for the searches below; once a floor, after its walls are taken in pieces, before its other
// stages. A waist wall the preparation turns round keeps its two ends, so the index holds for
// the whole floor.
void IndexFloor(const PlanProgram& P, DetailWork& w);
// Room class 0-3 of the room of CurrentFloor holding the point (tenths).
int16_t RoomClassAtPoint(const PlanProgram& P, DetailWork& w, int16_t px, int16_t py);
// Whether a wall (or single sliding door, or waist wall) leaves the point at angle t.
bool FindWallAtAngle(const PlanProgram& P, DetailWork& w, float px, float py, float t);
// The direction from P to Q in [0, 2 pi), counter-clockwise with y counted upward.
float DirectionAngle(const DetailWork& w, float px, float py, float qx, float qy);
// How far direction t turns counter-clockwise from direction `base` (two DirectionAngle
// results), in [0, 2 pi): exactly 0 or pi where it is that within the rounding of single
// precision, which leaves two elements in line on a diagonal a few units in the last place off.
float TurnFrom(const DetailWork& w, float base, float t);
void EmitLeafWithStiles(PlanProgram& P, DetailWork& w, float a1, float a2, float b, float wMm);
void EmitHatchedBand(PlanProgram& P, DetailWork& w, float a1, float a2, float b, float wMm);
void EmitHeadOffsetLine(PlanProgram& P, DetailWork& w);
// A quarter arc counter-clockwise from θ0 + arcsin(s′) about (cx, cy), radius r (canvas units).
void SwingArc(PlanProgram& P, DetailWork& w, float cx, float cy, float r, float theta0,
              float sPrime);
// The eighteen lines of a shutter box on the left of the current element (mirrored across it
// onto its right when onRight), at its start or, mirrored, at its end; F and E are the box's
// depth and its reach behind the start.
void EmitShutterBox(PlanProgram& P, DetailWork& w, float H, float F, float E, bool atEnd,
                    bool onRight);

// ---- the element handlers ----
void WallDetail(PlanProgram& P, DetailWork& w);
void WaistWallDetail(PlanProgram& P, DetailWork& w);
// The handler of kind mod 100 k (2-18) for the element as the preparation leaves it.
void ElementDetail(PlanProgram& P, DetailWork& w, int16_t k);
// The doors, windows, shutters, hanging walls and columns (kinds 2-17).
void ElementHandler(PlanProgram& P, DetailWork& w, int16_t k);
// Appends the current element (forward, or reversed) with the code to the wall-face list.
void StoreFinishFace(PlanProgram& P, DetailWork& w, bool reversed, int16_t code);

// The output steps: each draws the current item on the sheet of CurrentFloor and writes it as
// a row (EmitDetailRow alone writes without drawing): at once while the plan's own lines are
// copied, into the floor's rows otherwise (DetailWork::floorRows). Beyond 5000 rows of a floor
// nothing is written and the count stays; lines of kinds 1-3 are written from their left (upper)
// end.
void EmitDetailRow(PlanProgram& P, DetailWork& w);
// EmitSolidLine, EmitDottedLine or EmitDashDotLine (by kind 1-3) of the given ends.
void EmitLineItem(PlanProgram& P, DetailWork& w, int16_t kind, int16_t x1, int16_t y1, int16_t x2,
                  int16_t y2);
void EmitSolidLine(PlanProgram& P, DetailWork& w);
void EmitDottedLine(PlanProgram& P, DetailWork& w);
void EmitDashDotLine(PlanProgram& P, DetailWork& w);
void EmitRectangle(PlanProgram& P, DetailWork& w);
void EmitArc(PlanProgram& P, DetailWork& w);
// The floor in hand's rows start: CurrentFloor can take what its 5000 leave.
void StartFloorRows(PlanProgram& P, DetailWork& w);
// Whether the floor in hand still gathers rows of the element or room in hand (rowOwner): while
// it has room, and past it for the one whose rows reached it.
bool FloorTakesOwner(const DetailWork& w);
// Writes the floor in hand's rows (DetailWork::floorRows) and counts them in EntityCount2D.
void WriteFloorRows(PlanProgram& P, DetailWork& w);
// The order CurrentFloor's elements and rooms are walked in (DetailWork::walkOrder, roomOrder):
// the order of their values, whichever way a wall was clicked; once its walls are taken in
// pieces.
void WalkOrder(const PlanProgram& P, DetailWork& w);
// The owner of the rows of stage `stage` (1 walls, 2 the other elements, 3 rooms, 4 wall faces,
// 5 column casings) drawn for item `index` of its table; `group` parts the wall faces of walls
// (0) from those of waist walls (1), recorded in that order.
uint32_t RowOwner(int stage, int index, int group = 0);

// The stages of a floor that turn its walls, openings, columns and rooms into detail lines.
void ClassifyWallSides(PlanProgram& P, DetailWork& w);
void PrepareOpenings(PlanProgram& P, DetailWork& w);
void DetailWallFaces(PlanProgram& P, DetailWork& w);
void DetailColumnCasings(PlanProgram& P, DetailWork& w);
// The room marks' steps for room `room` of CurrentFloor.
void EmitFourPointRoomOutline(PlanProgram& P, DetailWork& w, int room);
void EmitRoomCross(PlanProgram& P, DetailWork& w, int room, float inset);
void EmitTatamiLayout(PlanProgram& P, DetailWork& w, int room, float inset);
// The build's bay-window pass over its element table; closes "DMH.HXS".
void BuildBayWindowDetails(PlanProgram& P, DetailWork& w, const common::VbArray<int16_t>& bay,
                           const int16_t (&bayCount)[6]);

}  // namespace detail
}  // namespace plan
