// The wall pieces against the storeys below and above: a piece that runs along a piece of the
// adjacent floor is cut to the common part and marked, the rest appended as pieces of their
// own; a piece without such a partner is marked when its midpoint lies in a room of the floor
// above (or below).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/vb/tool_state.h"
#include "frame/roof/roof_lines.h"
#include "frame/roof/wall_steps.h"
#include "frame/shell/program.h"

namespace frame {

namespace {

constexpr double kLineTolerance = 0.03;  // exact for Integer coordinates
constexpr int kEndTolerance = 9;

WallPiece LoadPiece(const RoofLinesWork& W, int f, int i) {
  return {W.FloorSegments(f, 1, i), W.FloorSegments(f, 2, i), W.FloorSegments(f, 3, i), W.FloorSegments(f, 4, i)};
}

void StorePiece(RoofLinesWork& W, int f, int i, const WallPiece& s) {
  W.FloorSegments(f, 1, i) = s.x1;
  W.FloorSegments(f, 2, i) = s.y1;
  W.FloorSegments(f, 3, i) = s.x2;
  W.FloorSegments(f, 4, i) = s.y2;
}

// Orders a piece's ends along the axis; s and e are its values on the axis.
void OrderEnds(int16_t& s, int16_t& e, WallPiece& p) {
  if (e >= s) return;
  common::SwapIntegers(s, e);
  common::SwapIntegers(p.x1, p.x2);
  common::SwapIntegers(p.y1, p.y2);
}

}  // namespace

void CollinearOverlap(RoofLinesWork& W, WallPiece& seg, WallPiece other, WallPiece& piece1, WallPiece& piece2) {
  W.SegAX = seg.x1, W.SegAY = seg.y1, W.SegBX = seg.x2, W.SegBY = seg.y2;
  W.EdgeAX = other.x1, W.EdgeAY = other.y1, W.EdgeBX = other.x2, W.EdgeBY = other.y2;
  W.CrossMode = 3;
  RayEdgeCrossing(W);
  W.CrossResult = 0;
  if (std::abs(W.CrossDet) > kLineTolerance) return;
  if (std::abs(W.CrossNumX) > kLineTolerance || std::abs(W.CrossNumY) > kLineTolerance) return;
  const bool alongX = std::abs(seg.x1 - seg.x2) > kEndTolerance;
  int16_t s1 = alongX ? seg.x1 : seg.y1, e1 = alongX ? seg.x2 : seg.y2;
  int16_t s2 = alongX ? other.x1 : other.y1, e2 = alongX ? other.x2 : other.y2;
  OrderEnds(s1, e1, seg);
  OrderEnds(s2, e2, other);

  enum Cut { kNone, kWhole, kCutA, kCutB, kCutC } cut = kNone;
  if (std::abs(s1 - s2) <= kEndTolerance) cut = s1 < e2 && e2 < e1 ? kCutA : kWhole;
  else if (std::abs(s1 - e2) <= kEndTolerance || std::abs(e1 - s2) <= kEndTolerance) cut = kNone;
  else if (std::abs(e1 - e2) <= kEndTolerance) cut = s1 < s2 && s2 < e1 ? kCutB : kWhole;
  else if (e2 < s1) cut = kNone;
  else if (s2 < s1 && s1 < e2 && e2 < e1) cut = kCutA;
  else if (s2 < s1 && e1 < e2) cut = kWhole;
  else if (s1 < s2 && e2 < e1) cut = kCutC;
  else if (s1 < s2 && s2 < e1 && e1 < e2) cut = kCutB;

  switch (cut) {
    case kNone:
      break;
    case kWhole:
      W.CrossResult = 1;
      break;
    case kCutA:  // common from the segment's end 1 to the other's end 2
      piece1 = {other.x2, other.y2, seg.x2, seg.y2};
      seg = {seg.x1, seg.y1, other.x2, other.y2};
      W.CrossResult = 2;
      break;
    case kCutB:  // common from the other's end 1 to the segment's end 2
      piece1 = {seg.x1, seg.y1, other.x1, other.y1};
      seg = {other.x1, other.y1, seg.x2, seg.y2};
      W.CrossResult = 2;
      break;
    case kCutC:  // the other lies inside
      piece1 = {seg.x1, seg.y1, other.x1, other.y1};
      piece2 = {other.x2, other.y2, seg.x2, seg.y2};
      seg = other;
      W.CrossResult = 3;
      break;
  }
}

void AppendSegmentPiece(RoofLinesWork& W, int f, int16_t kind, const WallPiece& piece) {
  const int n = W.FloorSegmentCount(f);
  StorePiece(W, f, n, piece);
  W.FloorSegments(f, 5, n) = kind;
  W.FloorSegmentCount(f) = static_cast<int16_t>(n + 1);
}

int16_t PointInFloorRooms(const FrameProgram& P, RoofLinesWork& W, int g) {
  // The state is kept across rooms: two half crossings (the ray meeting a room's first corner)
  // make the point inside.
  int16_t inside = 0;
  const int last = std::max<int>(P.PlanRoomCount(g), 1);
  for (int r = 1; r <= last; ++r) {
    const int code = P.PlanRooms(5, g, r);
    // Deleted rooms, porches, verandas and four-point outlines are passed over; the rooms after
    // them still count.
    if (code == 0 || code == kRoomPorch || code == kRoomVeranda || std::abs(code) > 100) continue;
    W.SegAX = P.PlanRooms(1, g, r);
    W.SegAY = P.PlanRooms(2, g, r);
    W.EdgeAX = P.PlanRooms(3, g, r);
    W.EdgeAY = P.PlanRooms(4, g, r);
    W.CrossMode = 0;
    if (P.PlanRooms(8, g, r) < kThreePointRoom) {
      W.EdgeBX = P.PlanRooms(1, g, r);
      W.EdgeBY = P.PlanRooms(4, g, r);
      RayEdgeCrossing(W);
      if (W.CrossResult == 0) {
        W.EdgeAX = P.PlanRooms(3, g, r);
        W.EdgeAY = P.PlanRooms(4, g, r);
        W.EdgeBX = P.PlanRooms(3, g, r);
        W.EdgeBY = P.PlanRooms(2, g, r);
        RayEdgeCrossing(W);
      }
    } else {
      W.EdgeBX = P.PlanRooms(6, g, r);
      W.EdgeBY = P.PlanRooms(7, g, r);
      RayEdgeCrossing(W);
    }
    if (W.CrossResult == 1) return 1;
    if (W.CrossResult == 2) {
      if (inside == 2) return 1;
      inside = 2;
    }
  }
  return 0;
}

void MidpointInAdjacentFloor(const FrameProgram& P, RoofLinesWork& W, int f, int i, int g, int side) {
  W.SegBX = (static_cast<double>(W.FloorSegments(f, 1, i)) + W.FloorSegments(f, 3, i)) / 2;
  W.SegBY = (static_cast<double>(W.FloorSegments(f, 2, i)) + W.FloorSegments(f, 4, i)) / 2;
  W.SegmentStoreyMarks(f, i, side) = PointInFloorRooms(P, W, g) == 1 ? 1 : 0;
}

void MarkSegmentStoreys(FrameProgram& P, RoofLinesWork& W) {
  const int floors = W.FloorsInPlan;
  // Phase 1: common parts with the pieces of the adjacent floors. The count is read again after
  // every piece, so the remainders appended on the way are visited in the same pass.
  for (int f = 1; f <= floors; ++f) {
    for (int i = 1; i < W.FloorSegmentCount(f); ++i) {
      WallPiece seg = LoadPiece(W, f, i);
      const int16_t kind = W.FloorSegments(f, 5, i);
      for (int side = 1; side <= 2; ++side) {
        const int g = side == 1 ? f - 1 : f + 1;
        if (g < 1 || g > floors) continue;
        int16_t mark = 0;
        const int last = W.FloorSegmentCount(g) - 1;
        for (int j = 1; j <= last; ++j) {
          const int16_t otherKind = W.FloorSegments(g, 5, j);
          if ((side == 1 && otherKind == kWaistWall) || (side == 2 && otherKind == kHangingWall)) continue;
          WallPiece piece1, piece2;
          CollinearOverlap(W, seg, LoadPiece(W, g, j), piece1, piece2);
          if (W.CrossResult == 0) continue;
          mark = 1;
          StorePiece(W, f, i, seg);
          if (W.CrossResult >= 2) AppendSegmentPiece(W, f, kind, piece1);
          if (W.CrossResult == 3) AppendSegmentPiece(W, f, kind, piece2);
          break;
        }
        if (mark == 0) StorePiece(W, f, i, seg);
        W.SegmentStoreyMarks(f, i, side) = mark;
      }
    }
  }
  // Phase 2: midpoints over the rooms of the adjacent floors; the top floor is not tested.
  const int lastFloor = std::max(floors - 1, 1);
  for (int f = 1; f <= lastFloor; ++f) {
    for (int i = 1; i < W.FloorSegmentCount(f); ++i) {
      if (W.SegmentStoreyMarks(f, i, 2) != 1 && f + 1 <= floors) MidpointInAdjacentFloor(P, W, f, i, f + 1, 2);
      if (W.SegmentStoreyMarks(f, i, 1) != 1 && f - 1 >= 1) MidpointInAdjacentFloor(P, W, f, i, f - 1, 1);
    }
  }
}

}  // namespace frame
