#pragma once
// The working state of one room-model build: the eye and the storey, the view wedge and its
// clip planes, the lists of the room visibility scan and its raster, the segment and face
// registers, and the element registers of the shape builders. It is kept with the mode's
// tables so that the raster is not made anew for every build; every build sets it afresh.

#include <array>
#include <cstdint>
#include <vector>

#include "plan/interior/interior_room_raster.h"

namespace common {
class ViewPlanCopy;
}
namespace platform {
class Surface;
}

namespace plan::interior {

// Capacities of the scan's lists and of the element pass's lists. The scan lists at most 99
// elements of the plan as drawn, those nearest the eye, each wall among them with all its
// pieces: up to 500 entries, the wall-face list's capacity.
constexpr int kVisibleElementLimit = 99;
constexpr int kVisibleEntryLimit = 500;
constexpr int kVisibleLineLimit = 500;
constexpr int kVisibleRoomLimit = 100;
constexpr int kWallEndLimit = 200;
constexpr int kWallFaceLimit = 500;
constexpr int kBayWindowLimit = 100;

// A room whose field 5 is above this in size is a four-point outline (a stair step), its
// coordinates stored as ±(value + kStoredOffset).
constexpr int kFourPointRoom = 100;
constexpr int kStoredOffset = 10000;

// What the build offered its stores, before the view filter and the capacity tests: a test
// switches it on and reads what the builders produced.
struct OfferedSegment {
  int16_t x1, y1, z1, x2, y2, z2;
  bool operator==(const OfferedSegment&) const = default;
};
struct OfferedFace {
  std::array<std::array<int16_t, 3>, 4> corners;
  bool operator==(const OfferedFace&) const = default;
};

struct ModelWork;
// Marks what the builders offer, while it lives, as an element standing free in the room (see
// ModelWork::StandsFree); the mark goes also when the element is left after an error.
struct StandingFree {
  StandingFree(ModelWork& b, bool on);
  ~StandingFree();
  StandingFree(const StandingFree&) = delete;
  StandingFree& operator=(const StandingFree&) = delete;
  ModelWork& B;
};

struct ModelWork {
  double Pi = 3.14159;
  // ---- the eye and the picture ----
  int16_t EyeX = 0, EyeY = 0, EyeZ = 0, TargetX = 0, TargetY = 0, Magnification = 0;
  int16_t PictureShiftX = 0;
  int32_t FarY = 0;  // wide: see FarYOf
  double PictureY = 0;
  double ViewAngle = 0, TurnAngle = 0;
  platform::Surface* Canvas = nullptr;  // where the preview lines go

  // ---- the storey ----
  int16_t FloorZ = 6150, CeilingZ = 0;
  double WallThickness = 0;
  int16_t WallInset = 0;

  // ---- the view wedge and its planes (index 1..3: left, right, reference) ----
  int16_t LeftHalfAngle = 50, RightHalfAngle = 50;
  double LeftRayAngle = 0, RightRayAngle = 0, AngleRangeLow = 0, AngleRangeHigh = 0;
  int16_t LeftRayX = 0, LeftRayY = 0;
  std::array<int16_t, 4> RightRayEnd{};
  std::array<std::array<int16_t, 4>, 4> PlanePoints{};  // (point, coordinate)
  std::array<double, 4> PlaneA{}, PlaneB{}, PlaneC{}, PlaneD{};
  std::array<std::array<int16_t, 3>, 4> PlaneBaseDir{};  // (plane, 1 dx / 2 dy)
  std::array<int16_t, 4> ClipP{}, ClipQ{}, ClipPoint{};
  std::array<double, 4> PlaneHit{};
  double HitDenominator = 0;
  int16_t HitValid = 0, ReferenceMode = 0;
  int16_t LeftRefX = 0, LeftRefY = 0, RightRefX = 0, RightRefY = 0;
  int16_t LeftHitDist = 30000, RightHitDist = 30000;
  // Of the lines an edge ray meets close beside the eye, the one whose near point stands for
  // the ray's hit: how far out the ray met it and how far it passes the eye.
  struct NearHit {
    double along = 0, off = 0;
  };
  NearHit LeftNearHit, RightNearHit;
  int16_t RefPlaneSet = 0;

  // ---- the segment under test of the view filter ----
  int16_t P1X = 0, P1Y = 0, P1Z = 0, P2X = 0, P2Y = 0, P2Z = 0;
  int16_t ClipVerdict = 0, ClipPass = 2;
  // The segment lies in the reference plane (the outline of a section made there): the filter
  // does not clip it at the plane it lies in.
  bool InReferencePlane = false;
  // The segment belongs to an element standing free in the room (StandsFreeInRoom): it gives
  // the edge rays no hit and is not cut at the reference plane.
  bool StandsFree = false;
  int16_t P1InWedge = 0, P2InWedge = 0, P1Beyond = 0, P2Beyond = 0;

  // ---- the room visibility scan ----
  // The build's copy of the plan, the floor's walls in pieces in it, while the build runs: the
  // scan counts its limit on the plan as drawn, the pieces of a wall as the wall. None outside a
  // build: the floor as the tables hold it.
  const common::ViewPlanCopy* PlanCopy = nullptr;
  RoomRaster Raster;
  std::array<int16_t, kVisibleEntryLimit + 1> VisibleElementIndex{};
  // (1-4, entry)
  std::array<std::array<int16_t, kVisibleEntryLimit + 1>, 5> VisibleElementSegments{};
  int16_t VisibleElementCount = 1;
  std::array<int16_t, 501> VisibleLineIndex{};
  int16_t VisibleLineCount = 1;
  std::array<int16_t, 151> VisibleRoomIndex{};
  int16_t VisibleRoomCount = 1;

  // ---- the stores ----
  int16_t SegmentCount = 1, FaceCount = 1;
  int16_t SegX1 = 0, SegY1 = 0, SegZ1 = 0, SegX2 = 0, SegY2 = 0, SegZ2 = 0;
  float FaceV1X = 0;
  int16_t FaceV1Y = 0, FaceV1Z = 0, FaceV2X = 0, FaceV2Y = 0, FaceV2Z = 0;
  int16_t FaceV3X = 0, FaceV3Y = 0, FaceV3Z = 0, FaceV4X = 0, FaceV4Y = 0, FaceV4Z = 0;

  // ---- the element pass ----
  std::array<int16_t, 501> WallEndX1{}, WallEndY1{}, WallEndX2{}, WallEndY2{};
  int16_t WallEndCount = 0;
  std::vector<std::array<int16_t, 6>> WallFaceList;  // (entry)(field 1-5)
  int16_t WallFaceCount = 1;
  std::array<int16_t, 101> BayWindowList{};
  int16_t BayWindowCount = 1;
  int16_t ElemIndex = 0, ElemKind = 0;
  int16_t ElemX1 = 0, ElemY1 = 0, ElemX2 = 0, ElemY2 = 0;
  int16_t EndX1 = 0, EndY1 = 0, EndX2 = 0, EndY2 = 0;
  int16_t ElemCode = 0, ElemParam = 0, FittingHeight = 0, HeadHeight = 0;
  int16_t ShapeX1 = 0, ShapeY1 = 0, ShapeX2 = 0, ShapeY2 = 0;
  int16_t ElemDX = 0, ElemDY = 0;
  double ElemLength = 0;
  int16_t InsetAlongX = 0, InsetAlongY = 0;
  int16_t BayPass = 0;
  int16_t BoxHalfY = 0;

  // ---- the opening in hand; its outline's ends are the face registers FaceV1X … FaceV2Y ----
  int16_t FittingPattern = 0, OpeningTopZ = 0, OpeningBottomZ = 0;
  int16_t OutlineTop = 0, OutlineBottom = 0;  // T and B as the detail builders move them
  int16_t OpeningLength = 0;
  int16_t FrameStepX = 0, FrameStepY = 0;
  int16_t AlongLength = 0, AlongX = 0, AlongY = 0;
  int16_t OutlineMirrorFlag = 0;  // 1: the library outline drawn mirrored

  // ---- the test seam ----
  bool RecordOffered = false;
  std::vector<OfferedSegment> Offered;
  std::vector<OfferedFace> OfferedFaces;
};

inline StandingFree::StandingFree(ModelWork& b, bool on) : B(b) { B.StandsFree = on; }
inline StandingFree::~StandingFree() { B.StandsFree = false; }

}  // namespace plan::interior
