// The exterior wall heights under the roof faces: every wall piece starts at its floor's level
// or on a roof face below it and ends at the next floor's level, where that floor stands over its
// inside, or on the roof over its inside (its room, or the space its walls close); a piece is cut
// where its inside changes side, and a piece whose ends lie under different faces where it
// crosses the outline of one of them.
// The walls that close the roof's steps, and those that stand on a lower roof up to a higher one
// running on over it, count with them, and so does the wall over an open front within a line of
// walls from the storey's top up (a gable's triangle over a passage under a 垂壁). The areas add
// up to WallAreaSum, floor 1's lengths to FirstFloorWallLength.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/files/plan_tables.h"
#include "common/plan_geometry/roof_step.h"
#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_line_steps.h"
#include "frame/roof/roof_lines.h"
#include "frame/roof/wall_steps.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr int kFieldLast = 11;           // SegmentWork fields 0-11 (10, 11 the storey marks)
constexpr int kInitialPieces = 200;      // room made for a floor before its own pieces
constexpr double kNone = 30000;          // no height found yet
constexpr double kHeightTolerance = 15;
constexpr int kGroundY = 6150;           // no level lies below the ground line
constexpr double kShortestSide = 10;     // a stretch beside rooms shorter than this has no side of its own

// The heights of one piece's ends and the faces they came from (0 = none).
struct EndHeights {
  double lower[3] = {0, kNone, kNone};
  double upper[3] = {0, kNone, kNone};
  int faceLower[3] = {0, 0, 0};
  int faceUpper[3] = {0, 0, 0};
  bool upperBelow[3] = {false, false, false};  // the upper face is a lower floor's roof
  void Reset() { *this = EndHeights{}; }
};

double PieceLength(const common::VbArray<int16_t>& S, int s) {
  const double dx = S(1, s) - S(3, s), dy = S(2, s) - S(4, s);
  return std::sqrt(dx * dx + dy * dy);
}

bool InExtent(double v, int lo, int hi) {
  if (std::abs(v - lo) <= kHeightTolerance && std::abs(v - hi) <= kHeightTolerance) return true;
  return lo <= v && v <= hi;
}

// Appends a piece of piece s from (x1, y1) to its second end, with s's kind and storey marks,
// and ends s there.
void CutOff(RoofLinesWork& W, FloorHeightWork& H, int s, int16_t x1, int16_t y1) {
  auto& S = H.SegmentWork;
  const int c = H.SegmentCount;
  // The floor's pieces grow with its cuts: the table is made larger rather than overrun.
  if (c > S.UBound(2)) S.ReDimPreserve(0, kFieldLast, 0, S.UBound(2) * 2);
  S(1, c) = x1;
  S(2, c) = y1;
  for (int field : {3, 4, 5, 10, 11}) S(field, c) = S(field, s);
  if (c <= W.SegmentStoreyMarks.UBound(2)) {
    W.SegmentStoreyMarks(H.Floor, c, 1) = S(10, s);
    W.SegmentStoreyMarks(H.Floor, c, 2) = S(11, s);
  }
  H.SegmentCount = c + 1;
  S(3, s) = x1;
  S(4, s) = y1;
}

// Cuts piece s where it crosses the outline of face g, away from its ends; the piece beyond the
// crossing goes to the end of the floor's pieces with s's marks. True on a cut.
bool SplitSegmentAtFace(RoofLinesWork& W, FloorHeightWork& H, int s, int g) {
  W.CrossResult = 0;
  if (g == 0) return false;
  const int n = W.RoofFaceVertexCount(g);
  if (n == 0) return false;
  auto& S = H.SegmentWork;
  W.SegAX = S(1, s), W.SegAY = S(2, s), W.SegBX = S(3, s), W.SegBY = S(4, s);
  for (int k = 1; k <= n; ++k) {
    const int next = k == n ? 1 : k + 1;
    W.EdgeAX = W.RoofFaces(1, g, k), W.EdgeAY = W.RoofFaces(2, g, k);
    W.EdgeBX = W.RoofFaces(1, g, next), W.EdgeBY = W.RoofFaces(2, g, next);
    W.CrossMode = 2;
    SegmentCrossing(W);
    if (W.CrossResult != 1) continue;
    CutOff(W, H, s, common::CInt(W.CrossX), common::CInt(W.CrossY));
    return true;
  }
  return false;
}

// The side of a piece its floor's rooms lie on: the unit normal towards them, when they lie on
// one side only.
struct RoomSide {
  bool known = false;
  double nx = 0, ny = 0;
};

// How far into the room, and along the piece from its end, a face must reach to stand over the
// room side of a wall: past the tolerance within which a point still lies on a face's outline.
constexpr double kIntoRoom = 40;

// Whether face f covers the point a little along piece s from its end `end` (1 or 2; 0 its
// middle), moved (nx, ny) times that little off the wall's line.
bool FaceNearEnd(RoofLinesWork& W, const FloorHeightWork& H, int s, int f, int end, double nx, double ny) {
  const auto& S = H.SegmentWork;
  const double ax = S(1, s), ay = S(2, s), bx = S(3, s), by = S(4, s);
  const double length = std::hypot(bx - ax, by - ay);
  const double along = length > 0 ? std::min(kIntoRoom, length / 2) / length : 0;
  const double t = end == 1 ? along : end == 2 ? 1 - along : 0.5;
  W.SegBX = ax + t * (bx - ax) + kIntoRoom * nx;
  W.SegBY = ay + t * (by - ay) + kIntoRoom * ny;
  W.FaceIndex = static_cast<int16_t>(f);
  PointInRoofFace(W);
  return W.InsideFace == 1;
}

// Whether face f stands over the room side of piece s at its end `end` (1 or 2; 0 its middle),
// a little into the room from the wall. A roof that only meets the wall from outside (a lower
// roof's top edge along it: a wing's or a bay's roof running on past its own walls, a porch
// roof) does not bound the wall: the wall rises past it to the roof over its room.
bool OverRoomSide(RoofLinesWork& W, const FloorHeightWork& H, int s, const RoomSide& side, int f, int end) {
  return !side.known || FaceNearEnd(W, H, s, f, end, side.nx, side.ny);
}

// Whether face f runs on along piece s from its end `end`, a little along the wall. A lower
// roof the wall stands on runs along it (a lean-to's top edge along the wall); one that only
// touches the wall's end (its corner where the wall runs away from it) is no foot of the wall,
// which stands on its floor there.
bool AlongPiece(RoofLinesWork& W, const FloorHeightWork& H, int s, int f, int end) {
  return FaceNearEnd(W, H, s, f, end, 0, 0);
}

// Whether a face at height h bounds a wall from above better than the one found so far at
// `found` (kNone: none yet). The roof over a wall's room is the lowest face over the room side
// above the floor: where another roof's eaves run on over it (the main eaves over a lean-to's
// room) the wall still ends under its own. With no room side to go by, the face nearest the
// next floor's level.
bool BoundsBetter(const FloorHeightWork& H, const RoomSide& side, double h, double found) {
  if (!side.known) return std::abs(H.NextLevelY - h) < std::abs(H.NextLevelY - found);
  return h < H.FloorLevelY - kHeightTolerance && (found == kNone || h > found);
}

// Whether face f is the roof of a floor below floor F (the floor it was drawn for).
bool RoofOfFloorBelow(const RoofLinesWork& W, int F, int f) {
  const int floor = W.RoofFaces(5, f, 1) % 10;
  return floor >= 1 && floor < F;
}

// BoundsBetter, but a lower floor's roof that rises past the floor's level beside the wall (its
// top edge along the wall, a bay of the floor standing over it) is what the wall stands on: it
// tops the wall only where no roof of the wall's own floor or above stands over it. `below` and
// `foundBelow` tell whether the face at h and the one found are such roofs.
bool TopsBetter(const FloorHeightWork& H, const RoomSide& side, double h, bool below, double found,
                bool foundBelow) {
  if (found != kNone && below != foundBelow) return !below && BoundsBetter(H, side, h, kNone);
  return BoundsBetter(H, side, h, found);
}

// One face's height above end `end` of piece s, when the end lies over the face.
bool FaceHeightAt(RoofLinesWork& W, int f, double px, double py, double& h) {
  if (!InExtent(px, W.FaceMinX(f), W.FaceMaxX(f)) || !InExtent(py, W.FaceMinY(f), W.FaceMaxY(f))) return false;
  W.SegBX = px;
  W.SegBY = py;
  W.FaceIndex = static_cast<int16_t>(f);
  PointInRoofFace(W);
  if (W.InsideFace == 0 || W.FacePlaneC(f) == 0) return false;
  h = (W.FacePlaneD(f) - W.FacePlaneA(f) * px - W.FacePlaneB(f) * py) / W.FacePlaneC(f);
  return true;
}

// Two faces meeting along a hip or a valley stand at one height over a point of the line they
// meet on, give or take the last digits of their planes: over such a point neither is higher,
// and the one that bounds the wall is told by what lies along the wall, never by which face
// the roof plan listed first.
constexpr double kSameHeight = 0.5;

// Whether h is the height `found` of a face already found (`face`, 0: none yet), within the
// rounding of the planes.
bool SameHeight(double h, double found, int face) { return face != 0 && std::abs(h - found) <= kSameHeight; }

// Face f's corners in the order of their values: a face's own key, the same however the roof
// plan was listed.
std::vector<std::array<int16_t, 3>> FaceCorners(const RoofLinesWork& W, int f) {
  std::vector<std::array<int16_t, 3>> corners;
  for (int v = 1; v <= W.RoofFaceVertexCount(f); ++v)
    corners.push_back({W.RoofFaces(1, f, v), W.RoofFaces(2, f, v), W.RoofFaces(3, f, v)});
  std::sort(corners.begin(), corners.end());
  return corners;
}

// Of two faces at one height, whether f comes before g by their corners.
bool FaceBefore(const RoofLinesWork& W, int f, int g) { return FaceCorners(W, f) < FaceCorners(W, g); }

// Of two faces at one height over end `end` of piece s, whether f bounds the piece there rather
// than g: the one that runs on over the piece from that end, not the one that only meets the
// end's point and runs away from the wall (the next slope of a hip the wall ends under); of two
// alike, the first by their corners.
bool EndFaceBefore(RoofLinesWork& W, const FloorHeightWork& H, int s, int end, int f, int g) {
  const bool alongF = AlongPiece(W, H, s, f, end), alongG = AlongPiece(W, H, s, g, end);
  if (alongF != alongG) return alongF;
  return FaceBefore(W, f, g);
}

// The face that bounds piece s from above at its middle, by the rule its ends follow, and its
// height over each end that it covers: an end where two faces meet at different heights (a
// step of the roof) belongs to the wall under the face over the piece, not to the face that
// steps away there.
void UpperFaceOverPiece(RoofLinesWork& W, const FloorHeightWork& H, int s, const RoomSide& side, EndHeights& E) {
  const auto& S = H.SegmentWork;
  const double mx = (S(1, s) + S(3, s)) / 2.0, my = (S(2, s) + S(4, s)) / 2.0;
  int over = 0;
  double best = kNone;
  bool bestBelow = false;
  for (int f = W.FirstAreaFace; f <= W.LastAreaFace; ++f) {
    double h = 0;
    if (!FaceHeightAt(W, f, mx, my, h) || !OverRoomSide(W, H, s, side, f, 0)) continue;
    const bool aboveFloor = h < H.FloorLevelY || std::abs(h - H.FloorLevelY) <= kHeightTolerance;
    const bool below = RoofOfFloorBelow(W, H.Floor, f);
    const bool tops = SameHeight(h, best, over) && below == bestBelow
                          ? TopsBetter(H, side, h, below, kNone, false) && FaceBefore(W, f, over)
                          : TopsBetter(H, side, h, below, best, bestBelow);
    if (aboveFloor && tops) best = h, over = f, bestBelow = below;
  }
  if (over == 0) return;
  for (int end = 1; end <= 2; ++end) {
    if (E.faceUpper[end] == 0 || E.faceUpper[end] == over) continue;
    double h = 0;
    if (!FaceHeightAt(W, over, S(end == 1 ? 1 : 3, s), S(end == 1 ? 2 : 4, s), h)) continue;
    E.upper[end] = h;
    E.faceUpper[end] = over;
  }
}

bool AmongWalls(const RoofLinesWork& W, int F, double x, double y);

// The side of the stretch of wall from (ax, ay) to (bx, by) that its inside lies on: the side
// of its floor's rooms, where they lie on one side only. Beside no room at all (a bay drawn
// with walls but no room of its own, a space left without a room), the side the floor's walls
// stand round, where only one is: the wall closes that space as a wall closes a room, and ends
// under the roof over it, not under a higher roof running on over that one.
RoomSide InsideOf(const FrameProgram& P, const RoofLinesWork& W, int F, double ax, double ay, double bx,
                  double by) {
  const LineSides beside = SidesOf(HouseRoomsOf(P, W, F), ax, ay, bx, by);
  bool first = beside.roomFirst, second = beside.roomSecond;
  if (!first && !second) first = AmongWalls(W, F, beside.x1, beside.y1), second = AmongWalls(W, F, beside.x2, beside.y2);
  RoomSide side;
  if (first == second) return side;
  side.known = true;
  side.nx = first ? beside.nx : -beside.nx;
  side.ny = first ? beside.ny : -beside.ny;
  return side;
}

// Whether the next floor stands over the inside of piece s at its middle: a room of that floor
// there, or that floor's walls standing round it (a space of it left without a room), a little
// off the piece on its inside; on either side where the inside is not known (a wall the next
// floor covers on one side stands under its edge).
bool UnderNextFloor(const FrameProgram& P, const RoofLinesWork& W, const FloorHeightWork& H, int s,
                    const RoomSide& side) {
  const int G = H.Floor + 1;
  if (G > W.FloorsInPlan) return false;
  const auto& S = H.SegmentWork;
  const LineSides above = SidesOf(HouseRoomsOf(P, W, G), S(1, s), S(2, s), S(3, s), S(4, s));
  const bool first = above.roomFirst || AmongWalls(W, G, above.x1, above.y1);
  const bool second = above.roomSecond || AmongWalls(W, G, above.x2, above.y2);
  if (!side.known) return first || second;
  return side.nx * above.nx + side.ny * above.ny > 0 ? first : second;
}

bool SameSide(const RoomSide& a, const RoomSide& b) {
  return a.known == b.known && (!a.known || a.nx * b.nx + a.ny * b.ny > 0);
}

// Cuts the floor's pieces where the side their inside lies on changes along them (a wall beside
// a room, then beside a space without a room, then beside a bay's room on its other side), so
// that each stretch is bounded by the roof over its own inside: a piece takes one side, and
// how the outline's pieces were joined (the walls' form and listing) must not choose it.
void CutWhereTheInsideChanges(const FrameProgram& P, RoofLinesWork& W, FloorHeightWork& H) {
  auto& S = H.SegmentWork;
  const int pieces = H.SegmentCount;
  for (int s = 1; s < pieces; ++s) {
    const int16_t kind = S(5, s);
    if (kind < 1 || kind == kHangingWall || kind == kWaistWall || (S(10, s) == 1 && S(11, s) == 1)) continue;
    const double ax = S(1, s), ay = S(2, s), dx = S(3, s) - ax, dy = S(4, s) - ay;
    const double length = std::hypot(dx, dy);
    const std::vector<double> at =
        RoomChangesAlong(P, H.Floor, HouseRoomsOf(P, W, H.Floor), ax, ay, ax + dx, ay + dy);
    std::vector<double> cuts;
    RoomSide last;
    bool any = false;
    for (size_t i = 0; i + 1 < at.size(); ++i) {
      if ((at[i + 1] - at[i]) * length <= kShortestSide) continue;
      const RoomSide side =
          InsideOf(P, W, H.Floor, ax + at[i] * dx, ay + at[i] * dy, ax + at[i + 1] * dx, ay + at[i + 1] * dy);
      if (any && !SameSide(side, last)) cuts.push_back(at[i]);
      any = true;
      last = side;
    }
    // From the far end back, so that s keeps its first stretch.
    for (auto c = cuts.rbegin(); c != cuts.rend(); ++c)
      CutOff(W, H, s, common::CInt(ax + *c * dx), common::CInt(ay + *c * dy));
  }
}

// The heights of piece s's ends and its area. A piece over an open front (kWallOverOpenFront)
// stands from the storey's top, its lower heights fixed there, up to the roof over it: none
// where that roof comes down to the storey's top or below it (eaves over the front).
void SegmentEndHeights(const FrameProgram& P, RoofLinesWork& W, FloorHeightWork& H, int s, bool lowerFixed,
                       bool upperFixed) {
  auto& S = H.SegmentWork;
  const double floorY = H.FloorLevelY, nextY = H.NextLevelY;
  EndHeights E;
  RoomSide side;
  for (;;) {
    W.CrossingTolerance = 0;
    W.MatchTolerance = kHeightTolerance;
    E.Reset();
    side = InsideOf(P, W, H.Floor, S(1, s), S(2, s), S(3, s), S(4, s));
    for (int f = W.FirstAreaFace; f <= W.LastAreaFace; ++f) {
      for (int end = 1; end <= 2; ++end) {
        const double px = S(end == 1 ? 1 : 3, s), py = S(end == 1 ? 2 : 4, s);
        double h = 0;
        if (!FaceHeightAt(W, f, px, py, h)) continue;
        // Only a face at or above the floor's level bounds the wall.
        const bool aboveFloor = h < floorY || std::abs(h - floorY) <= kHeightTolerance;
        if (!lowerFixed) {
          if (H.Floor == 1) {
            E.lower[end] = floorY;
          } else if (aboveFloor && AlongPiece(W, H, s, f, end) &&
                     (SameHeight(h, E.lower[end], E.faceLower[end])
                          ? FaceBefore(W, f, E.faceLower[end])
                          : std::abs(floorY - h) < std::abs(floorY - E.lower[end]))) {
            E.lower[end] = h;
            E.faceLower[end] = f;
          }
        }
        const bool below = RoofOfFloorBelow(W, H.Floor, f);
        const bool tops = SameHeight(h, E.upper[end], E.faceUpper[end]) && below == E.upperBelow[end]
                              ? TopsBetter(H, side, h, below, kNone, false) &&
                                    EndFaceBefore(W, H, s, end, f, E.faceUpper[end])
                              : TopsBetter(H, side, h, below, E.upper[end], E.upperBelow[end]);
        if (!upperFixed && aboveFloor && tops && OverRoomSide(W, H, s, side, f, end)) {
          E.upper[end] = h;
          E.faceUpper[end] = f;
          E.upperBelow[end] = below;
        }
      }
    }
    // Ends under different faces: cut at the first end's face, else at the second's; the lower
    // faces first. Ends that stand on different lower roofs meeting at a corner may find no cut
    // there (the piece runs along both roofs' tops): the faces over the piece are tried then, so
    // that a gable wall over two lean-tos is still cut at its ridge.
    bool cut = false;
    if (E.faceLower[1] != E.faceLower[2])
      cut = SplitSegmentAtFace(W, H, s, E.faceLower[1]) || SplitSegmentAtFace(W, H, s, E.faceLower[2]);
    if (!cut && E.faceUpper[1] != E.faceUpper[2])
      cut = SplitSegmentAtFace(W, H, s, E.faceUpper[1]) || SplitSegmentAtFace(W, H, s, E.faceUpper[2]);
    if (!cut) break;
  }
  if (!upperFixed) UpperFaceOverPiece(W, H, s, side, E);
  // Where the next floor stands over the stretch's inside the wall ends at that floor's level: a
  // roof over the next floor is not its top, however high it runs.
  if (!upperFixed && UnderNextFloor(P, W, H, s, side)) E.upper[1] = E.upper[2] = nextY;
  const int16_t floorLevel = common::CInt(floorY), nextLevel = common::CInt(nextY);
  auto heightOr = [](double v, int16_t level) { return v == kNone ? level : common::CInt(v); };
  if (!lowerFixed) {
    S(6, s) = heightOr(E.lower[1], floorLevel);
    S(7, s) = heightOr(E.lower[2], floorLevel);
  }
  if (!upperFixed) {
    S(8, s) = heightOr(E.upper[1], nextLevel);
    S(9, s) = heightOr(E.upper[2], nextLevel);
  }
  if (S(5, s) == kWallOverOpenFront) {
    for (const int field : {8, 9}) S(field, s) = std::min(S(field, s), nextLevel);
  } else {
    // An end whose wall would be no higher than the tolerance stands on the floor.
    if (std::abs(S(6, s) - S(8, s)) <= kHeightTolerance) S(6, s) = floorLevel;
    if (std::abs(S(7, s) - S(9, s)) <= kHeightTolerance) S(7, s) = floorLevel;
  }
  const double toCm = P.ModuleMm / 9600.0;
  const double L = PieceLength(S, s) * toCm;
  const double wallHeights = (std::abs(S(6, s) - S(8, s)) + std::abs(S(7, s) - S(9, s))) * toCm;
  W.WallAreaSum += L * wallHeights / 2;
}

// How many of floor F's wall pieces the ray from plan point (x, y) along an axis crosses (along
// y or x, `way` +1 or -1), a piece's end on the ray counted to the side beyond it or short of it.
int RayCrossings(const RoofLinesWork& W, int F, double x, double y, bool alongY, int way, bool endsBeyond) {
  // Along the ray and across it.
  const double at = alongY ? y : x, across = alongY ? x : y;
  const auto beyond = [&](double v) { return endsBeyond ? v >= across : v > across; };
  int crossings = 0;
  for (int k = 1; k < W.FloorSegmentCount(F); ++k) {
    const double ax = W.FloorSegments(F, 1, k), ay = W.FloorSegments(F, 2, k);
    const double bx = W.FloorSegments(F, 3, k), by = W.FloorSegments(F, 4, k);
    const double aAt = alongY ? ay : ax, aAcross = alongY ? ax : ay;
    const double bAt = alongY ? by : bx, bAcross = alongY ? bx : by;
    if (beyond(aAcross) == beyond(bAcross)) continue;
    const double crossing = aAt + (across - aAcross) / (bAcross - aAcross) * (bAt - aAt);
    if ((crossing - at) * way > 0) ++crossings;
  }
  return crossings;
}

// Whether a plan point lies within the outline of floor F's wall pieces. A ray from a point
// inside a closed outline crosses it an odd number of times whichever way it runs and whichever
// side a piece's end on the ray is counted to; walls that do not close enclose nothing, but a
// single ray may still cross them once, depending on the way the house faces. So the point is
// within only when the rays in all four directions along the axes, with the ends on them
// counted to either side, each cross the pieces an odd number of times.
bool WithinWalls(const RoofLinesWork& W, int F, double x, double y) {
  for (const bool alongY : {false, true})
    for (const int way : {-1, 1})
      for (const bool endsBeyond : {false, true})
        if (RayCrossings(W, F, x, y, alongY, way, endsBeyond) % 2 == 0) return false;
  return true;
}

// Whether floor F's wall pieces stand round a plan point on every side: the rays in all four
// directions along the axes each cross one. Inner walls the outline holds (walls beside a space
// without a room) make the crossings even, not fewer.
bool AmongWalls(const RoofLinesWork& W, int F, double x, double y) {
  for (const bool alongY : {false, true})
    for (const int way : {-1, 1})
      for (const bool endsBeyond : {false, true})
        if (RayCrossings(W, F, x, y, alongY, way, endsBeyond) == 0) return false;
  return true;
}

// Where the line from (ox, oy) running (dx, dy) (0 there, 1 at its other end) crosses the
// segment from (cx, cy) running (ex, ey): added to `at` when it lies within the line, short of
// its ends, and on the segment.
void AddCrossing(double ox, double oy, double dx, double dy, double cx, double cy, double ex, double ey,
                 std::vector<double>& at) {
  const double det = dx * ey - dy * ex;
  if (det == 0) return;
  const double t = ((cx - ox) * ey - (cy - oy) * ex) / det;
  const double u = ((cx - ox) * dy - (cy - oy) * dx) / det;
  if (t > 0 && t < 1 && u >= 0 && u <= 1) at.push_back(t);
}

// The wall of one roof step over floor F: its stretches over the house, each as long as it runs
// and as high as the step stands (the mean of its ends), in cm². A stretch stands over the house
// within the floor's walls; and where walls beside a space without a room close a ring of their
// own within the outline, a ray from a point beside them crosses the outline an even number of
// times though it lies within: there a stretch the walls stand round on every side stands over
// the house where the floor's rooms lie on both sides of it (the step over a wall between two
// rooms, or across a room).
double StepWallArea(const FrameProgram& P, const RoofLinesWork& W, int F, const common::RoofStep& step) {
  const double dx = step.x2 - step.x1, dy = step.y2 - step.y1;
  std::vector<double> cuts{0, 1};
  for (int k = 1; k < W.FloorSegmentCount(F); ++k) {
    const double ax = W.FloorSegments(F, 1, k), ay = W.FloorSegments(F, 2, k);
    AddCrossing(step.x1, step.y1, dx, dy, ax, ay, W.FloorSegments(F, 3, k) - ax, W.FloorSegments(F, 4, k) - ay,
                cuts);
  }
  std::sort(cuts.begin(), cuts.end());
  const double toCm = P.ModuleMm / 9600.0, length = std::hypot(dx, dy) * toCm;
  auto rise = [&](double t) {
    return ((step.foot1 - step.top1) + t * ((step.foot2 - step.top2) - (step.foot1 - step.top1))) * toCm;
  };
  auto x = [&](double t) { return step.x1 + t * dx; };
  auto y = [&](double t) { return step.y1 + t * dy; };
  auto stretch = [&](double a, double b) { return (b - a) * length * (rise(a) + rise(b)) / 2; };
  const common::HouseRooms& rooms = HouseRoomsOf(P, W, F);
  const std::vector<double> roomChanges = RoomChangesAlong(P, F, rooms, step.x1, step.y1, step.x2, step.y2);
  double area = 0;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double a = cuts[i], b = cuts[i + 1], m = (a + b) / 2;
    if (b - a <= 0) continue;
    if (WithinWalls(W, F, x(m), y(m))) {
      area += stretch(a, b);
      continue;
    }
    std::vector<double> at{a, b};
    for (const double t : roomChanges)
      if (t > a && t < b) at.push_back(t);
    std::sort(at.begin(), at.end());
    for (size_t j = 0; j + 1 < at.size(); ++j) {
      const double c = at[j], d = at[j + 1], n = (c + d) / 2;
      if (d - c <= 0 || !AmongWalls(W, F, x(n), y(n))) continue;
      const LineSides beside = SidesOf(rooms, x(c), y(c), x(d), y(d));
      if (beside.roomFirst && beside.roomSecond) area += stretch(c, d);
    }
  }
  return area;
}

// The walls that close the roof's steps over floor F: two edges of different faces of the
// floor, neither an eaves nor a verge (which close their own edges), on one plan line at
// different heights.
void RoofStepWalls(const FrameProgram& P, RoofLinesWork& W, int F) {
  auto edge = [&](int f, int v) {
    return common::RoofEdgeLine{double(W.RoofFaces(1, f, v)),     double(W.RoofFaces(2, f, v)),
                                double(W.RoofFaces(3, f, v)),     double(W.RoofFaces(1, f, v + 1)),
                                double(W.RoofFaces(2, f, v + 1)), double(W.RoofFaces(3, f, v + 1))};
  };
  auto taken = [&](int f, int v) {
    const int kind = W.RoofFaces(4, f, v);
    return W.RoofFaces(5, f, v) % 10 == F && kind != 1 && kind != 2;
  };
  for (int f = W.FirstAreaFace; f <= W.LastAreaFace; ++f) {
    if (f < 1 || W.RoofFaceVertexCount(f) < 3) continue;
    for (int g = f + 1; g <= W.LastAreaFace; ++g) {
      if (W.RoofFaceVertexCount(g) < 3) continue;
      for (int v = 1; v <= W.RoofFaceVertexCount(f); ++v) {
        if (!taken(f, v)) continue;
        for (int w = 1; w <= W.RoofFaceVertexCount(g); ++w) {
          common::RoofStep step;
          if (taken(g, w) && common::RoofStepBetween(edge(f, v), edge(g, w), step))
            W.WallAreaSum += StepWallArea(P, W, F, step);
        }
      }
    }
  }
}

// Tenths beyond a roof edge at which the roof over its other side is looked for; tenths off a
// face's outline within which a point lies on it; height values within which two roofs meet;
// the shortest stretch of an edge that closes anything (tenths).
constexpr double kBeyondEdge = 30;
constexpr double kOnOutline = 4;
constexpr double kMeetSlack = 10;
constexpr double kShortestStretch = 10;

// Whether plan point (x, y) lies on face g (within the outline test's tolerance).
bool OnFace(RoofLinesWork& W, int g, double x, double y) {
  W.FaceIndex = static_cast<int16_t>(g);
  W.SegBX = x;
  W.SegBY = y;
  W.MatchTolerance = kHeightTolerance;
  PointInRoofFace(W);
  return W.InsideFace == 1;
}

bool OnOutline(const RoofLinesWork& W, int g, double x, double y) {
  const int n = W.RoofFaceVertexCount(g);
  for (int k = 1; k <= n; ++k) {
    const int next = k == n ? 1 : k + 1;
    if (common::LiesOnElement(x, y, W.RoofFaces(1, g, k), W.RoofFaces(2, g, k), W.RoofFaces(1, g, next),
                              W.RoofFaces(2, g, next), kOnOutline))
      return true;
  }
  return false;
}

// The walls that stand on a lower roof's edge under a higher face of floor F running on over
// it, with no edge of its own there: a lean-to's or a wing's top edge along the wall between its
// room and the house under the main roof, whose eaves (or top edge) stand further out. The edge
// is looked at stretch by stretch between the other faces' outlines: beyond its middle, away
// from its own face, the lowest face of the floor there is the roof over the other side. Where
// that stands higher than the edge and has no edge over it (where it has, the roof's steps pair
// the two edges, or its eaves or verge close the gap), the wall rises from the edge to it, within
// the floor's walls. Eaves and verges close their own edges.
void WallsOverLowerRoofs(const FrameProgram& P, RoofLinesWork& W, int F) {
  auto ofFloor = [&](int g) {
    return g >= 1 && W.RoofFaceVertexCount(g) >= 3 && W.RoofFaces(5, g, 1) % 10 == F;
  };
  for (int f = W.FirstAreaFace; f <= W.LastAreaFace; ++f) {
    if (!ofFloor(f)) continue;
    const int n = W.RoofFaceVertexCount(f);
    for (int v = 1; v <= n; ++v) {
      const int kind = W.RoofFaces(4, f, v);
      if (W.RoofFaces(5, f, v) % 10 != F || kind == 1 || kind == 2) continue;
      const int w = v == n ? 1 : v + 1;
      const double ax = W.RoofFaces(1, f, v), ay = W.RoofFaces(2, f, v), az = W.RoofFaces(3, f, v);
      const double dx = W.RoofFaces(1, f, w) - ax, dy = W.RoofFaces(2, f, w) - ay, dz = W.RoofFaces(3, f, w) - az;
      const double length = std::hypot(dx, dy);
      if (length <= kShortestStretch) continue;
      // What lies beyond the edge changes only where another face's outline crosses it.
      std::vector<double> at{0, 1};
      for (int g = W.FirstAreaFace; g <= W.LastAreaFace; ++g) {
        if (g == f || !ofFloor(g)) continue;
        const int m = W.RoofFaceVertexCount(g);
        for (int k = 1; k <= m; ++k) {
          const int next = k == m ? 1 : k + 1;
          const double cx = W.RoofFaces(1, g, k), cy = W.RoofFaces(2, g, k);
          AddCrossing(ax, ay, dx, dy, cx, cy, W.RoofFaces(1, g, next) - cx, W.RoofFaces(2, g, next) - cy, at);
        }
      }
      std::sort(at.begin(), at.end());
      const double nx = -dy / length * kBeyondEdge, ny = dx / length * kBeyondEdge;
      for (size_t i = 0; i + 1 < at.size(); ++i) {
        const double t0 = at[i], t1 = at[i + 1];
        if ((t1 - t0) * length <= kShortestStretch) continue;
        const double mx = ax + (t0 + t1) / 2 * dx, my = ay + (t0 + t1) / 2 * dy;
        const bool left = OnFace(W, f, mx + nx, my + ny);
        if (left == OnFace(W, f, mx - nx, my - ny)) continue;
        const double bx = left ? mx - nx : mx + nx, by = left ? my - ny : my + ny;
        int over = 0;
        double lowest = 0;
        for (int g = W.FirstAreaFace; g <= W.LastAreaFace; ++g) {
          if (g == f || !ofFloor(g) || W.FacePlaneC(g) == 0 || !OnFace(W, g, bx, by)) continue;
          const double h = FacePlaneHeight(W, g, mx, my);  // larger values lie lower
          if (over == 0 || h > lowest) over = g, lowest = h;
        }
        if (over == 0 || OnOutline(W, over, mx, my)) continue;
        common::RoofStep step;
        step.x1 = ax + t0 * dx, step.y1 = ay + t0 * dy, step.foot1 = az + t0 * dz;
        step.x2 = ax + t1 * dx, step.y2 = ay + t1 * dy, step.foot2 = az + t1 * dz;
        step.top1 = FacePlaneHeight(W, over, step.x1, step.y1);
        step.top2 = FacePlaneHeight(W, over, step.x2, step.y2);
        if (step.foot1 - step.top1 <= kMeetSlack || step.foot2 - step.top2 <= kMeetSlack) continue;
        W.WallAreaSum += StepWallArea(P, W, F, step);
      }
    }
  }
}

// Whether a wall piece of the next floor (other than a hanging wall) runs along piece s: that
// floor's wall stands on it all along, as the storey marks found it.
bool NextFloorWallAlong(RoofLinesWork& W, const FloorHeightWork& H, int s) {
  const int G = H.Floor + 1;
  const auto& S = H.SegmentWork;
  for (int j = 1; j < W.FloorSegmentCount(G); ++j) {
    if (W.FloorSegments(G, 5, j) == kHangingWall) continue;
    WallPiece seg{S(1, s), S(2, s), S(3, s), S(4, s)}, piece1, piece2;
    const WallPiece other{W.FloorSegments(G, 1, j), W.FloorSegments(G, 2, j), W.FloorSegments(G, 3, j),
                          W.FloorSegments(G, 4, j)};
    CollinearOverlap(W, seg, other, piece1, piece2);
    if (W.CrossResult != 0) return true;
  }
  return false;
}

}  // namespace

void FloorWallHeights(const FrameProgram& P, RoofLinesWork& W, FloorHeightWork& H) {
  if (H.Floor > W.FloorsInPlan) return;
  H.FloorLevelY = std::min(W.LevelY(H.Floor) + W.LevelYOffset, kGroundY);
  H.NextLevelY = std::min(W.LevelY(H.Floor + 1) + W.LevelYOffset, kGroundY);
  auto& S = H.SegmentWork;
  // A piece the next floor's wall stands on is under that floor all along. One marked only for a
  // room of that floor over its middle is looked at stretch by stretch, as a piece beside a space
  // of that floor without a room is: a stretch running on beyond that floor, under a roof of this
  // one, rises to that roof. A wall between two storeys stays as marked.
  if (H.Floor < W.FloorsInPlan)
    for (int s = 1; s < H.SegmentCount; ++s)
      if (S(11, s) == 1 && S(10, s) != 1 && !NextFloorWallAlong(W, H, s)) S(11, s) = 0;
  CutWhereTheInsideChanges(P, W, H);
  for (int s = 1; s < H.SegmentCount; ++s) {
    const int16_t kind = S(5, s);
    if (kind < 1) continue;
    if (kind == kWallOverOpenFront) {
      S(6, s) = S(7, s) = common::CInt(H.NextLevelY);
      SegmentEndHeights(P, W, H, s, true, false);
      continue;
    }
    const bool lowerFixed = S(10, s) == 1, upperFixed = S(11, s) == 1;
    if (lowerFixed) S(6, s) = S(7, s) = common::CInt(H.FloorLevelY);
    if (upperFixed) S(8, s) = S(9, s) = common::CInt(H.NextLevelY);
    if ((lowerFixed && upperFixed) || kind == kHangingWall || kind == kWaistWall) continue;
    SegmentEndHeights(P, W, H, s, lowerFixed, upperFixed);
  }
}

void ExteriorWallHeights(FrameProgram& P, RoofLinesWork& W) {
  W.WallAreaSum = 0;
  W.FirstFloorWallLength = 0;
  const double toCm = P.ModuleMm / 9600.0;
  for (int f = 1;; ++f) {
    FloorHeightWork H;
    H.Floor = f;
    const int pieces = W.FloorSegmentCount(f) - 1;
    H.SegmentWork.ReDim(0, kFieldLast, 0, std::max(kInitialPieces, pieces));
    for (int k = 1; k <= pieces; ++k) {
      for (int field = 1; field <= 5; ++field) H.SegmentWork(field, k) = W.FloorSegments(f, field, k);
      H.SegmentWork(10, k) = W.SegmentStoreyMarks(f, k, 1);
      H.SegmentWork(11, k) = W.SegmentStoreyMarks(f, k, 2);
      H.SegmentCount = k + 1;
      if (f == 1) W.FirstFloorWallLength += PieceLength(H.SegmentWork, k) * toCm;
    }
    // The walls over the floor's open fronts, where they face out: no piece of the outline, no
    // length on the foundation.
    if (f <= W.FloorsInPlan && f < static_cast<int>(W.OpenFronts.size())) {
      const common::HouseRooms& rooms = HouseRoomsOf(P, W, f);
      for (const auto& [x1, y1, x2, y2] : W.OpenFronts[static_cast<size_t>(f)])
        for (const ElementPart& part : OuterStretchesAlong(P, f, rooms, x1, y1, x2, y2)) {
          auto& S = H.SegmentWork;
          const int c = H.SegmentCount;
          if (c > S.UBound(2)) S.ReDimPreserve(0, kFieldLast, 0, S.UBound(2) * 2);
          S(1, c) = common::CInt(x1 + part.from * (x2 - x1));
          S(2, c) = common::CInt(y1 + part.from * (y2 - y1));
          S(3, c) = common::CInt(x1 + part.to * (x2 - x1));
          S(4, c) = common::CInt(y1 + part.to * (y2 - y1));
          S(5, c) = kWallOverOpenFront;
          H.SegmentCount = c + 1;
        }
    }
    FloorWallHeights(P, W, H);
    if (f <= W.FloorsInPlan) {
      RoofStepWalls(P, W, f);
      WallsOverLowerRoofs(P, W, f);
    }
    if (f >= P.BuildingSettings(9)) break;
  }
}

}  // namespace frame
