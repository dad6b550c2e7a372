// A face's visible segments become its items: projected onto the face, trimmed to the wall's
// inner extent, outlined, mirrored so that the face reads as seen from inside the room, drawn in
// the elevation window and moved so that its middle lies at x 5600.
#include <algorithm>
#include <cstdlib>

#include "plan/development/development_view_build.h"
#include "plan/development/hidden_lines.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kLastTransferred = 1495;
constexpr int kBand = 23;
constexpr double kFaceMiddle = 5600;

void PutItem(PlanProgram& P, int n, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t kind) {
  const int f = P.Development.FaceNo;
  const int16_t v[] = {x1, y1, x2, y2, kind};
  for (int k = 1; k <= 5; ++k) P.Entities2D(f, k, n) = v[k - 1];
}

// An outline item at the next free position; none past the face's capacity.
void AppendOutline(PlanProgram& P, int x1, int y1, int x2, int y2) {
  DevelopmentBuild& B = P.Development;
  if (B.EntityIndex > kFaceItems) return;
  PutItem(P, B.EntityIndex, common::ToInt16(x1), common::ToInt16(y1), common::ToInt16(x2),
          common::ToInt16(y2), 1);
  ++B.EntityIndex;
}

// Answers whether any transferred segment ends on the floor or ceiling line: a face with none
// (an open side of the room) has no wall extent.
bool Transfer(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  bool walled = false;
  for (int s = 1; s <= B.FaceSegmentCount - 1; ++s) {
    const int16_t kind = B.FaceSegments(7, s);
    if (kind == 0 || B.EntityIndex > kLastTransferred) continue;
    const int16_t x1 = B.FaceSegments(1, s), z1 = B.FaceSegments(3, s);
    const int16_t x2 = B.FaceSegments(4, s), z2 = B.FaceSegments(6, s);
    if (std::abs(Diff16(x1, x2)) < 5 && std::abs(Diff16(z1, z2)) < 5) continue;
    if (z2 == B.CeilingZ || z2 == B.FloorZ) {
      walled = true;
      B.FaceLeftX = std::min({B.FaceLeftX, x1, x2});
      B.FaceRightX = std::max({B.FaceRightX, x1, x2});
    }
    B.FaceTopZ = std::min({B.FaceTopZ, z1, z2});
    PutItem(P, B.EntityIndex, x1, z1, x2, z2, kind == kFittingLine ? kFittingLine : 1);
    ++B.EntityIndex;
  }
  return walled;
}

// Removes what lies wholly outside the extent, clamps the rest; answers whether a full-height
// line stands at the left and at the right side.
void Trim(PlanProgram& P, bool& left, bool& right) {
  DevelopmentBuild& B = P.Development;
  const int f = B.FaceNo;
  const int16_t L = B.FaceLeftX, R = B.FaceRightX;
  left = right = false;
  int n = 1;
  while (n <= B.EntityIndex - 1) {
    int16_t x1 = P.Entities2D(f, 1, n), x2 = P.Entities2D(f, 3, n);
    if ((x1 < L && x2 < L) || (x1 > R && x2 > R)) {
      for (int m = n; m < B.EntityIndex - 1; ++m)
        for (int k = 1; k <= 5; ++k) P.Entities2D(f, k, m) = P.Entities2D(f, k, m + 1);
      for (int k = 1; k <= 5; ++k) P.Entities2D(f, k, B.EntityIndex - 1) = 0;
      --B.EntityIndex;
      continue;
    }
    x1 = std::min(std::max(x1, L), R);
    x2 = std::min(std::max(x2, L), R);
    P.Entities2D(f, 1, n) = x1;
    P.Entities2D(f, 3, n) = x2;
    const int16_t za = P.Entities2D(f, 2, n), zb = P.Entities2D(f, 4, n);
    const bool fullHeight = (za == B.FloorZ && zb == B.CeilingZ) || (za == B.CeilingZ && zb == B.FloorZ);
    if (x1 == x2 && fullHeight) {
      if (x1 == L) left = true;
      if (x1 == R) right = true;
    }
    ++n;
  }
}

// A face is the side of the room it shows, a half wall past each end as the columns at a walled
// side's corners give it, whatever stands at its ends or beyond them: a side with no wall on it
// (a room drawn without walls, or open on that side), one whose walls run on past a corner of
// the room and went with what lies beyond it (a room open on two or three sides, open plans of
// rooms without walls between them), or one whose wall runs on past a corner where the room
// stands open into the rest of an open plan, whose posts and windows beyond that corner stand
// on another room's side. So the face lies on the sheet as wide as the side, with what stands
// on it and what is seen through the room's open sides in front of it, whatever stands beyond
// the room and however that was drawn. Only a recess the room's wall runs on into (a 床の間 beside
// the room) carries the face on past the corner, to the recess's back (the pick's FaceReach).
// Answers whether the room gave a side.
bool ReachRoomSide(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  if (RoomDecidesNothing(P.PlanRooms(5, P.CurrentFloor, 1))) return false;
  int16_t sx1, sy1, sx2, sy2;
  // The side is a segment, whatever element the face's start left its kind for.
  const int16_t kind = B.ElementKindNo;
  B.ElementKindNo = 0;
  RoomSideOfFace(P, 1, sx1, sy1, sx2, sy2);
  B.ElementKindNo = kind;
  if (Diff16(sx2, sx1) < 1) return false;
  for (DevelopmentBuild::ReachPoint back : B.FaceReach[size_t(B.FaceNo)]) {
    PlanPointToFace(B, back.x, back.y);
    sx1 = std::min(sx1, back.x);
    sx2 = std::max(sx2, back.x);
  }
  B.FaceLeftX = common::ToInt16(sx1 - B.HalfWall);
  B.FaceRightX = common::ToInt16(sx2 + B.HalfWall);
  return true;
}

}  // namespace

void FinishFace(PlanProgram& P) {
  RemoveHiddenLines(P.Development);
  AssembleFace(P);
}

void AssembleFace(PlanProgram& P) {
  DevelopmentBuild& B = P.Development;
  const int f = B.FaceNo;
  B.EntityIndex = 1;
  B.FaceLeftX = 30000;
  B.FaceRightX = -30000;
  const bool lined = Transfer(P);
  const bool walled = ReachRoomSide(P) || lined;

  B.FaceLeftX = common::ToInt16(B.FaceLeftX + 2 * B.HalfWall);
  B.FaceRightX = common::ToInt16(B.FaceRightX - 2 * B.HalfWall);
  bool left = false, right = false;
  Trim(P, left, right);

  const int L = B.FaceLeftX, R = B.FaceRightX, C = B.CeilingZ, F = B.FloorZ;
  if (!left) AppendOutline(P, L, C, L, F);
  if (!right) AppendOutline(P, R, C, R, F);
  AppendOutline(P, L, F, R, F);
  AppendOutline(P, L, C, R, C);
  AppendOutline(P, L + kBand, C - kBand, R - kBand, C - kBand);
  AppendOutline(P, L + kBand, C - kBand, L + kBand, C);
  AppendOutline(P, R - kBand, C - kBand, R - kBand, C);

  // The sum in 32 bits: a room far to the left on the canvas takes L + R past 16 bits.
  const int16_t shift = common::CInt(kFaceMiddle - (static_cast<int32_t>(L) + R) / 2.0);
  P.EntityCount2D(f) = B.EntityIndex;
  const bool window = P.FormRnew.Loaded();
  for (int n = 1; n <= P.EntityCount2D(f) - 1; ++n) {
    // Every end of a walled face is mirrored: one at x 0 or less would leave the face half
    // mirrored. An open face is its outline alone, on the starting extent turned inside out (L
    // far right of 0, R far left), too wide for 16 bits once its ends changed sides: only its
    // ends right of 0 are mirrored, which folds the outline onto R, and centred it lies far
    // left of the face, which shows empty.
    for (int k : {1, 3})
      if (walled || P.Entities2D(f, k, n) > 0)
        P.Entities2D(f, k, n) = common::ToInt16(R - (P.Entities2D(f, k, n) - L));
    if (window)
      DrawElevationWindowLine(P, f, P.Entities2D(f, 1, n), P.Entities2D(f, 2, n),
                              P.Entities2D(f, 3, n), P.Entities2D(f, 4, n));
    for (int k : {1, 3}) P.Entities2D(f, k, n) = common::ToInt16(P.Entities2D(f, k, n) + shift);
  }
}

}  // namespace plan
