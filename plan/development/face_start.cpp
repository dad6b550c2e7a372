// The start of a face: its two levels, the plan elements its side of the room can show, and
// the panels of the walls and the floor.
#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/plan_geometry/wall_runs.h"
#include "common/vb/tool_state.h"
#include "plan/development/development_view_build.h"
#include "plan/development/face_panels.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kWallRows = 100;
// Field 8 of a room from this up marks a three-point room.
constexpr int16_t kThreePointRoomMark = 1000;


// True when a room's side puts the element (its extent ex1..ey2) behind it.
bool BehindARoom(PlanProgram& P, int16_t ex1, int16_t ey1, int16_t ex2, int16_t ey2) {
  const int f = P.CurrentFloor;
  for (int r = 1;; ++r) {
    const int16_t c = P.PlanRooms(5, f, r);
    if (!RoomDecidesNothing(c)) {
      int16_t sx1, sy1, sx2, sy2;
      RoomSideOfFace(P, r, sx1, sy1, sx2, sy2);
      const bool overlaps = (sx1 + 4 < ex1 && ex1 < sx2 - 4) || (ex1 <= sx1 + 4 && ex2 > sx1 + 4);
      // Wholly past an end of the side, what lies deeper than the side's line stands behind
      // the one looking at the side from the room: the corners of a recess or a closet beside
      // the room are no part of the face.
      const bool past = ex1 > sx2 + 4 || ex2 < sx1 - 4;
      if (std::abs(Diff16(sx2, sx1)) >= 1 && (overlaps || past)) {
        const int16_t mx = common::Middle16(ex1, ex2);
        const int16_t my = common::Middle16(ey1, ey2);
        const double sd = sy1 + static_cast<double>(Diff16(sy2, sy1)) / Diff16(sx2, sx1) *
                                    Diff16(mx, sx1);
        if (std::fabs(my - sd) > 4 && my > sd) return true;
      }
    }
    if (r >= P.PlanRoomCount(f) - 1) return false;
  }
}

// Where a hanging or waist wall seen edge-on (at x, its ends at depths y1 and y2) meets a room's
// side with one of its ends, strictly between the side's ends: that end's depth. A part wall
// standing on at a T shows its section there, wherever its body lies.
std::optional<int16_t> PartWallEndOnASide(PlanProgram& P, int16_t x, int16_t y1, int16_t y2) {
  const int f = P.CurrentFloor;
  for (int r = 1;; ++r) {
    if (!RoomDecidesNothing(P.PlanRooms(5, f, r))) {
      int16_t sx1, sy1, sx2, sy2;
      RoomSideOfFace(P, r, sx1, sy1, sx2, sy2);
      if (std::abs(Diff16(sx2, sx1)) >= 1 && sx1 + 4 < x && x < sx2 - 4) {
        const double sd = sy1 + static_cast<double>(Diff16(sy2, sy1)) / Diff16(sx2, sx1) * Diff16(x, sx1);
        for (const int16_t y : {y1, y2})
          if (std::fabs(y - sd) <= 4) return y;
      }
    }
    if (r >= P.PlanRoomCount(f) - 1) return std::nullopt;
  }
}

bool IsPartWallSeenEdgeOn(const DevelopmentBuild& B, int16_t code) {
  return common::IsPartWall(code) && B.ElementX1 == B.ElementX2;
}

}  // namespace

bool RoomDecidesNothing(int16_t code) {
  return code == 0 || code == 6 || code == 18 || std::abs(code) > 100;
}

void RoomSideOfFace(PlanProgram& P, int r, int16_t& sx1, int16_t& sy1, int16_t& sx2, int16_t& sy2) {
  const int f = P.CurrentFloor;
  if (IsThreePointRoom(P, r)) {
    ThreePointSide(P, r, sx1, sy1, sx2, sy2);
    return;
  }
  const int16_t X1 = P.PlanRooms(1, f, r), Y1 = P.PlanRooms(2, f, r);
  const int16_t X2 = P.PlanRooms(3, f, r), Y2 = P.PlanRooms(4, f, r);
  switch (P.Development.FaceNo) {
    case 1: sx1 = X1, sy1 = Y1, sx2 = X2, sy2 = Y1; break;
    case 2: sx1 = X2, sy1 = Y1, sx2 = X2, sy2 = Y2; break;
    case 3: sx1 = X1, sy1 = Y2, sx2 = X2, sy2 = Y2; break;
    default: sx1 = X1, sy1 = Y1, sx2 = X1, sy2 = Y2; break;
  }
  PlanToFace(P.Development, sx1, sy1, sx2, sy2);
}

int16_t CeilingLevel(int moduleMm) {
  return common::CInt((423 - 2400.0 / moduleMm * 96) * 10 + 20);
}

void PlanPointToFace(const DevelopmentBuild& B, int16_t& x, int16_t& y) {
  switch (B.FaceNo) {
    case 1:
      x = common::ToInt16(11200 - x);
      y = common::ToInt16(y + 4000);
      break;
    case 2:
      common::SwapIntegers(x, y);  // x' from the plan y, y' from the plan x
      x = common::ToInt16(7500 - x);
      y = common::ToInt16(16000 - y);
      break;
    case 4:
      common::SwapIntegers(x, y);
      y = common::ToInt16(y + 4500);
      break;
    default:
      y = common::ToInt16(11000 - y);
      break;
  }
}

void PlanToFace(DevelopmentBuild& B, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
  const int16_t k = B.ElementKindNo;
  if ((k >= 12 && k <= 17) || k == 3 || k == 9 || k == 10) {
    x2 = x1;
    y2 = y1;
  }
  PlanPointToFace(B, x1, y1);
  PlanPointToFace(B, x2, y2);
  if (x1 > x2) {
    common::SwapIntegers(x1, x2);
    common::SwapIntegers(y1, y2);
  }
}

bool IsThreePointRoom(const PlanProgram& P, int r) {
  return P.PlanRooms(8, P.CurrentFloor, r) >= kThreePointRoomMark;
}

void ThreePointSide(PlanProgram& P, int r, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
  const int f = P.CurrentFloor;
  int16_t ax = P.PlanRooms(1, f, r), ay = P.PlanRooms(2, f, r);
  int16_t bx = P.PlanRooms(3, f, r), by = P.PlanRooms(4, f, r);
  PlanToFace(P.Development, ax, ay, bx, by);
  int16_t cx = P.PlanRooms(6, f, r), cy = P.PlanRooms(7, f, r);
  int16_t cx2 = cx, cy2 = cy;
  PlanToFace(P.Development, cx, cy, cx2, cy2);
  int16_t lx = bx, ly = by, rx = bx, ry = by;
  if (ax < bx) lx = ax, ly = ay;
  if (cx < lx) lx = cx, ly = cy;
  if (ax > bx) rx = ax, ry = ay;
  if (cx > rx) rx = cx, ry = cy;
  x1 = lx, y1 = ly, x2 = rx, y2 = ry;
}

void AppendFaceWall(PlanProgram& P, int i) {
  DevelopmentBuild& B = P.Development;
  const int16_t code = P.PlanElements(5, P.CurrentFloor, i);
  const bool bay = (code / 100) % 10 == 3;
  if (!bay && (code % 100 == 18 || B.ElementX1 == B.ElementX2)) return;
  if (B.FaceWallCount >= kWallRows) return;
  const int r = B.FaceWallCount;
  B.FaceWalls(1, r) = B.ElementX1;
  B.FaceWalls(2, r) = B.ElementY1;
  B.FaceWalls(3, r) = B.ElementX2;
  B.FaceWalls(4, r) = B.ElementY2;
  B.FaceWalls(5, r) = static_cast<int16_t>(i);
  ++B.FaceWallCount;
}

void StartFace(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  const int f = P.CurrentFloor;
  B.CeilingZ = CeilingLevel(B.ModuleMm);
  B.FloorZ = kFloorLine;
  B.FaceWalls.ReDim(0, 7, 0, kWallRows);
  B.DrawnEdges.ReDim(0, 3, 0, kEdgeEntries);
  B.FaceWallCount = 1;
  B.DrawnEdgeCount = 1;

  for (int i = 1;; ++i) {
    if (P.PlanElements(5, f, i) >= 1) {
      int16_t x1 = P.PlanElements(1, f, i), y1 = P.PlanElements(2, f, i);
      int16_t x2 = P.PlanElements(3, f, i), y2 = P.PlanElements(4, f, i);
      B.ElementKindNo = static_cast<int16_t>(P.PlanElements(5, f, i) % 100);
      PlanToFace(B, x1, y1, x2, y2);
      B.ElementX1 = x1, B.ElementY1 = y1, B.ElementX2 = x2, B.ElementY2 = y2;
      B.ElementKindNo = 0;
      const int16_t code = P.PlanElements(5, f, i);
      const std::optional<int16_t> section =
          IsPartWallSeenEdgeOn(B, code) ? PartWallEndOnASide(P, x1, y1, y2) : std::nullopt;
      if (section) {
        B.ElementIndex = static_cast<int16_t>(i);
        DrawPartWallSection(P, *section);
      } else if (!BehindARoom(P, x1, y1, x2, y2)) {
        const int16_t kind = P.PlanElements(5, f, i) % 100;
        if (kind != 8 && kind <= 18) AppendFaceWall(P, i);
        B.ElementIndex = static_cast<int16_t>(i);
        DrawFaceElement(P);
      }
    }
    if (i >= P.PlanElementCount(1, f) - 1) break;
  }

  development::BayWindowPass(P);
  BuildWallPanels(P);
  B.FaceWalls.Erase();
  B.DrawnEdges.Erase();
  AppendPanel(B, {-10000, 10, 4230}, {20000, 10, 4230}, {20000, 10, 8600}, {-10000, 10, 8600});
}

}  // namespace plan
