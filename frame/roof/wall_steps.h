#pragma once
// The routines of the wall steps of a roof-line run, beside the steps themselves
// (roof_lines.h): the interior-element test, the storey tests of the wall pieces and the
// heights of one floor's pieces under the roof faces.

#include <cstdint>
#include <vector>

#include "common/plan_geometry/house_rooms.h"
#include "common/vb/vb_array.h"

namespace frame {

struct FrameProgram;
struct RoofLinesWork;

// The plan's codes the wall steps tell apart: rooms that are no storey (porch, veranda), the
// room field from which on a room has three corners, and the walls that stop short of a storey.
constexpr int kRoomPorch = 6;
constexpr int kRoomVeranda = 18;
constexpr int kThreePointRoom = 10000;
constexpr int16_t kHangingWall = 8;
constexpr int16_t kWaistWall = 18;
// The kind of a wall piece standing over an open front within a line of walls, from the storey's
// top up to the roof over it (no element has it: element kinds lie below 400).
constexpr int16_t kWallOverOpenFront = 1000;

// A straight wall piece, ends as stored (tenths of a canvas unit).
struct WallPiece {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const WallPiece&) const = default;
};

// The rooms of floor f that are the house's (a room drawn in a bay window is the bay's, outside
// the house's walls: common::HouseRooms), found once a run and kept in W.
const common::HouseRooms& HouseRoomsOf(const FrameProgram& P, const RoofLinesWork& W, int f);
// What lies beside the plan line from (ax, ay) to (bx, by) at its middle, looked at 80 tenths
// either side as an element is: whether a room of `rooms` lies on the first side and on the
// second, the points looked at (x1, y1 on the first side), and the unit normal towards the
// first side.
struct LineSides {
  bool roomFirst = false, roomSecond = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double nx = 0, ny = 0;
};
LineSides SidesOf(const common::HouseRooms& rooms, double ax, double ay, double bx, double by);
// The places along the plan line from (ax, ay) to (bx, by) (0 its first end, 1 its second)
// where what lies beside it may change: where a side of a room of floor f among `rooms` reaches
// it, with the line's ends; in order.
std::vector<double> RoomChangesAlong(const FrameProgram& P, int f, const common::HouseRooms& rooms, double ax,
                                     double ay, double bx, double by);
// Whether both sides of element e of floor f lie in rooms of `rooms` (columns always do); without
// them, in the floor's rooms of the house.
bool BothSidesInRooms(const FrameProgram& P, int f, const common::HouseRooms& rooms, int e);
bool BothSidesInRooms(const FrameProgram& P, int f, int e);
// A stretch of an element, from `from` to `to` along it (0 its first end, 1 its second).
struct ElementPart {
  double from = 0, to = 1;
};
// The stretches of element e of floor f that do not have a room of `rooms` (without them, of the
// floor's rooms of the house) on both sides, in order along it: the whole element when one side
// has no room all along; none when rooms lie on both sides all along.
std::vector<ElementPart> OuterStretches(const FrameProgram& P, int f, const common::HouseRooms& rooms, int e);
std::vector<ElementPart> OuterStretches(const FrameProgram& P, int f, int e);
// The same for the plan line from (ax, ay) to (bx, by), looked at as an element drawn there.
std::vector<ElementPart> OuterStretchesAlong(const FrameProgram& P, int f, const common::HouseRooms& rooms,
                                             double ax, double ay, double bx, double by);

// The common part of `seg` and `other` when they lie exactly on one line. W.CrossResult: 0 no
// common part (only touching ends counts as none), 1 seg lies along other from end to end, 2
// one remainder piece (piece1), 3 two (piece1, piece2). Both pieces' ends come ordered along
// the axis (lower first); seg becomes the common part (its ends reordered even without one).
void CollinearOverlap(RoofLinesWork& W, WallPiece& seg, WallPiece other, WallPiece& piece1, WallPiece& piece2);
// Appends a piece of the given kind to floor f's wall pieces, with no storey marks.
void AppendSegmentPiece(RoofLinesWork& W, int f, int16_t kind, const WallPiece& piece);
// Storey mark `side` (1 below, 2 above) of piece i of floor f: whether its midpoint lies in a
// room of floor g.
void MidpointInAdjacentFloor(const FrameProgram& P, RoofLinesWork& W, int f, int i, int g, int side);
// 1 when (SegBX, SegBY) lies in a room of floor g, else 0.
int16_t PointInFloorRooms(const FrameProgram& P, RoofLinesWork& W, int g);

// One floor's pieces in the height step: fields 1-4 the ends, 5 the kind, 6 and 7 the lower
// heights at end 1 and 2, 8 and 9 the upper heights, 10 and 11 the storey marks below and
// above (carried here so that a piece cut off beyond the marks table keeps them).
struct FloorHeightWork {
  common::VbArray<int16_t> SegmentWork;  // (0 To 11, 0 To pieces)
  int SegmentCount = 1;                  // next free piece
  int Floor = 1;
  int FloorLevelY = 0, NextLevelY = 0;
};
// Heights and area of every piece of one floor (the pieces already copied into H).
void FloorWallHeights(const FrameProgram& P, RoofLinesWork& W, FloorHeightWork& H);

}  // namespace frame
