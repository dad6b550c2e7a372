#pragma once
// The plan tables both programs hold with the same layout and meaning: elements, lines and
// rooms of five floors, their next-free counts, floor areas, the roof plan, the building
// settings and the module. RalvikPlan writes them to the plan and roof-plan files, RalvikFrame
// reads them from there.
//
// Indexes are (field, floor, item) for the plan tables; a count holds the next free item
// (1 = empty); a deleted item keeps its place with kind 0. Coordinates are tenths of a canvas
// unit (96 canvas units are one module); lengths and heights in mm.

#include <QString>
#include <cstdint>
#include <cstdlib>

#include "common/vb/vb_array.h"

namespace common {

constexpr int kFloors = 5;
// Table shapes while a plan is held: room for the modes' limits and a few items beyond them.
constexpr int kPlanElementItems = 3010;
constexpr int kPlanLineItems = 4510;
constexpr int kPlanRoomItems = 1010;
// The limits the modes refuse new items at, with their own message.
constexpr int kPlanElementLimit = 3000;
constexpr int kPlanLineLimit = 4500;
constexpr int kPlanRoomLimit = 1000;

constexpr int kPlanElementFields = 9;
constexpr int kPlanLineFields = 8;
constexpr int kPlanRoomFields = 8;
constexpr int kRoofLineFields = 10;
constexpr int kRoofTileLineFields = 9;

// Field 5 of a plan element, modulo 100.
enum ElementKind : int16_t {
  kWall = 1,
  kSlidingDoor = 2,
  kColumn = 3,
  kSwingDoor = 4,
  kSingleSlidingDoor = 5,
  kFixedWindow = 6,
  kShutter = 7,
  kHangingWall = 8,
  kHalfColumnVertical = 9,
  kHalfColumnHorizontal = 10,
  kFoldingDoor = 11,
  kHColumnVertical = 12,
  kHColumnHorizontal = 13,
  kSquareColumn = 14,
  kRoundColumn = 15,
  kRcColumn = 16,
  kRcRoundColumn = 17,
  kWaistWall = 18,
};

// Columns of every kind, half columns included: they stand at a point, their end 1.
inline bool IsColumnKind(int kind) {
  return kind == kColumn || kind == kHalfColumnVertical || kind == kHalfColumnHorizontal ||
         (kind >= kHColumnVertical && kind <= kRcRoundColumn);
}
// A field 5 of an element of a bay window: hundreds digit 3.
inline bool IsBayElement(int kindWord) { return (kindWord / 100) % 10 == 3; }
// The lists of the kinds that stand in a wall's line as openings in it: the wall is open where
// they stand, though the plan input leaves a wall drawn under them whole.
enum class WallOpenings {
  // The fittings: sliding, swing, single sliding and folding doors, fixed windows, shutters.
  kFittings,
  // The fittings and the hanging and waist walls, which leave the wall open under or over
  // them: the wall is cut at their ends as at a door's.
  kFittingsAndPartWalls,
  // The fittings the foundation's first layout lays out as openings: no shutter.
  kFootingOpenings,
  // The fittings whose area is taken off the exterior walls: no folding door.
  kWallAreaOpenings,
};
// Whether an element of kind `kind` (field 5 modulo 100) stands in a wall's line as an opening
// in it, by the list given.
inline bool IsWallOpeningKind(int kind, WallOpenings list = WallOpenings::kFittings) {
  switch (kind) {
    case kSlidingDoor:
    case kSwingDoor:
    case kSingleSlidingDoor:
    case kFixedWindow: return true;
    case kShutter: return list != WallOpenings::kFootingOpenings;
    case kFoldingDoor: return list != WallOpenings::kWallAreaOpenings;
    case kHangingWall:
    case kWaistWall: return list == WallOpenings::kFittingsAndPartWalls;
    default: return false;
  }
}
// Whether plan point (px, py) lies on the element from (ax, ay) to (bx, by), anywhere along it
// from end to end: the element's nearest point is less than `tolerance` away across and less
// than `tolerance` down. At the element's ends this is the touch of two points. An end of an
// element lying so on another of the same direction continues in line with it, whether the
// other ends there or runs on (an opening laid over an unbroken wall, walls that overlap).
bool LiesOnElement(double px, double py, double ax, double ay, double bx, double by,
                   double tolerance);
// Whether the element from (cx, cy) to (dx, dy), in line with the element from (ax, ay) to
// (bx, by) and touching its end (ax, ay), runs on past that end, away from (bx, by), by
// `tolerance` or more: it continues the element there. One lying back over the element from
// that end (an opening drawn from a wall's end over the wall) does not. An element without
// length has no end to run past: every element in line continues it.
bool RunsOnPastEnd(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                   double dy, double tolerance);
// Whether the element from (cx, cy) to (dx, dy), in line with the element from (ax, ay) to
// (bx, by), carries that element's run on from its end (ax, ay): the end lies on it (at one of
// its ends or further along it) and it reaches on past the end, away from (bx, by), both by
// `tolerance`.
bool RunsOnFrom(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                double dy, double tolerance);
// Which ends of an element are corners of the walls it stands in, where an edge or a plumb line
// stands, from the walls and fittings around it taken one by one in any order. An end is a corner
// where any of them touching it turns away from the element's direction; otherwise it is one
// unless one in line carries the run on past it (a piece joined end to end, a wall the end lies
// on further along). One lying back over the element from an end (the piece under an opening,
// the opening over that piece, an opening drawn from a wall's end) says nothing of that end. So
// the order the elements were drawn in never changes the answer, and an outer corner with an
// opening flush at it keeps its line.
class RunEnds {
 public:
  // The element from (x1, y1) to (x2, y2); a neighbour touches its first end within
  // `startTolerance`, its second within `endTolerance`, across and down.
  RunEnds(double x1, double y1, double x2, double y2, double startTolerance, double endTolerance)
      : x1_(x1), y1_(y1), x2_(x2), y2_(y2), startTolerance_(startTolerance),
        endTolerance_(endTolerance) {}
  // A wall or fitting from (x1, y1) to (x2, y2) beside the element; `inLine` whether it runs in
  // the element's direction, so that where they meet one continues the other.
  void Take(double x1, double y1, double x2, double y2, bool inLine);
  bool CornerAtStart() const { return turnsAtStart_ || !runsOnAtStart_; }
  bool CornerAtEnd() const { return turnsAtEnd_ || !runsOnAtEnd_; }
  // Whether one taken in line carries the run on past its first or second end.
  bool RunsOnAtStart() const { return runsOnAtStart_; }
  bool RunsOnAtEnd() const { return runsOnAtEnd_; }
  // Whether a wall or fitting from (x1, y1) to (x2, y2) that does not run in the element's
  // direction touches its first or second end with one of its own ends: it turns away there.
  bool TurnsAtStart(double x1, double y1, double x2, double y2) const;
  bool TurnsAtEnd(double x1, double y1, double x2, double y2) const;

 private:
  double x1_, y1_, x2_, y2_, startTolerance_, endTolerance_;
  bool turnsAtStart_ = false, turnsAtEnd_ = false, runsOnAtStart_ = false, runsOnAtEnd_ = false;
};
// The run from (ax, ay) to (bx, by) taken on over a piece from (cx, cy) to (dx, dy) in line with
// it that it touches: each end of the run moves out to the piece's end that lies beyond it
// along the run, so that the run covers both. A piece lying within the run (an opening drawn
// over a wall, a piece the run was already carried over) adds nothing and takes nothing away.
void TakeOverInLine(int16_t& ax, int16_t& ay, int16_t& bx, int16_t& by, int16_t cx, int16_t cy,
                    int16_t dx, int16_t dy);

// Field 7 of a roof line, modulo 100.
enum RoofLineKind : int16_t {
  kEavesFascia = 1,
  kVerge = 2,
  kRidge = 3,
  kHip = 4,
  kValley = 5,
  kWallAbutment = 6,
  kRisingWallAbutment = 7,
};

struct RoomCodeEntry {
  const char* name;  // UTF-8
  int red, green, blue;
};
constexpr int kRoomCodes = 22;
// Room code 1..22: name and fill colour. Codes outside the table are not drawn.
const RoomCodeEntry& RoomCodeFor(int code);
// Whether a room of this code (field 5) is a room inside the house: not deleted (0), neither a
// porch (6) nor a veranda (18), and a room's code rather than a mark beyond 100.
inline bool IsRoomInsideHouse(int code) {
  return code != 0 && code != 6 && code != 18 && std::abs(code) <= 100;
}

struct PlanTables {
  PlanTables();

  VbArray<int16_t> PlanElements;      // (field 1-9, floor 1-5, item)
  VbArray<int16_t> PlanElementCount;  // (1, floor 1-5)
  VbArray<int16_t> PlanLines;         // (field 1-8, floor 1-5, item)
  VbArray<int16_t> PlanLineCount;     // (1, floor 1-5)
  VbArray<int16_t> PlanRooms;         // (field 1-8, floor 1-5, item)
  VbArray<int16_t> PlanRoomCount;     // (floor 1-5)
  VbArray<float> FloorArea;           // (floor 1-5), square metres
  // The roof plan. Roof line fields: 1, 2 end 1; 3 its height; 4, 5 end 2; 6 its height;
  // 7 RoofLineKind + 100 x roof-face number (0 = deleted); 8 floor + 10 x overhang mm; 9 eaves
  // height mm above ground. Tile lines: 1-6 as the roof lines, 7 roof-face number (0 =
  // deleted), 8 floor, 9 eaves height mm. The end heights in fields 3 and 6 are height levels,
  // not mm: the y of an elevation picture in tenths, (615 - mm above ground x 96 / module) x
  // 10, ground at 6150, smaller is higher; the elevations draw them as they are.
  VbArray<int16_t> RoofLines;         // (1, field 1-10, item)
  VbArray<int16_t> RoofTileLines;     // (1, field 1-9, item)
  VbArray<int16_t> RoofCounts;        // (1, 1, 1-3): next free line, tile line, face number
  VbArray<int16_t> BuildingSettings;  // (1-15)
  int16_t ModuleMm = 1820;
  QString ProjectName;
  VbArray<QString> Folders;  // (1-10); (1) the data folder, ending in "/"
};

// Whether plan point (px, py) lies in three-point room r of the floor (corners A fields 1-2, B
// 3-4, apex C 6-7): the ray from C through the point meets side A-B at or beyond the point, a
// point on a side counting as inside and C itself as outside. The crossing is worked out in
// floating point, and a probe beside a slanting element is no whole number: its crossing with a
// side along an axis can come out a hair off that side's line, by an amount that changes with the
// way the house faces and where it stands. The comparisons allow for that rounding, far below a
// tenth of a unit, so that a slanting partition between two such rooms has a room on both sides
// whichever way the house is drawn.
bool InThreePointRoom(const PlanTables& T, int floor, int r, double px, double py);

// Shapes the plan tables to the items a held plan has room for (0..3010 / 0..4510 / 0..1010),
// all zero. Every start of a plan goes through here, loaded from a file or not, so that a user
// meets the modes' own capacity messages and never an index outside the table.
void ShapePlanTables(PlanTables& T);
// Per-floor counts to 1 and areas to 0.
void ResetPlanCounts(PlanTables& T);
// The building's default values: foundation 500, girders 3000..15000, structure 1, wall 105,
// 3 floors, module = ModuleMm.
void SetDefaultBuildingSettings(PlanTables& T);

}  // namespace common
