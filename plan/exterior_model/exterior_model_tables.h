#pragma once
// The work tables and working values of the exterior model build. One ExteriorModelWork is
// held by the program; the build shapes it afresh on every run and every stage works on it, so
// a value one stage moves (the ends AppendSegment puts in order, P1/P2 after a column, the wall
// top after a waist wall) is the value the next stage sees.

#include <array>
#include <cstdint>
#include <vector>

#include "common/vb/vb_array.h"

namespace plan {

// Capacities of the model's tables.
constexpr int kModelSegmentRows = 3849;    // the rows the view's segment list takes over
constexpr int kAppendSegmentLimit = 3799;  // AppendSegment stores while the count is at most this
constexpr int kModelFaces = 400;
constexpr int kModelFaceCorners = 10;
// Every face writer stores while the count is at most this.
constexpr int kModelFaceLimit = 399;
constexpr int kFoundationOutlineRows = 300;
constexpr int kFloorWallSegmentRows = 400;
constexpr int kHouseAbutmentRows = 200;
constexpr int kAbutmentOpeningRows = 200;
constexpr int kBayWindowElementRows = 3000;
constexpr int kOutlineElementLimit = 1500;  // porch and veranda edges stop above this count

// The exterior view runs a wall's face up to this many tenths under the roof over it; a gable
// face over a wall reaches down as far, so that the two meet.
constexpr int kWallTopUnderRoof = 30;
// Tenths beside a wall abutment, off its roof face, where the house is looked for: past a
// wall's half thickness, as the outside of a wall is found.
constexpr int kBesideAbutment = 80;

// Values of ElementSide and SegmentSide: the side of the element that faces outside.
enum ExteriorSideCode : int16_t {
  kSideNone = 0,
  kSideLargerY = 1,
  kSideSmallerX = 2,
  kSideSmallerY = 3,
  kSideLargerX = 4,
};

// Segment attributes (field 7 of a model segment) besides the roof line kinds 1-7. A roof tile
// line's is its own: the view leaves out every segment that carries it when the tile lines are
// not wanted, so no edge of the house may carry it (an element with no outside side adds nothing
// to its kind). The level edges of what stands besides the walls (a waist wall, a band, a bay's
// outline, a hanging wall's foot, a free-standing column's base) are band edges.
enum ModelSegmentKind : int16_t {
  kSegFitting = 10,
  kSegTileLine = 15,
  kSegBand = 100,
  kSegCornerEdge = 101,
};

// A plan row of the floor's wall segments or of the foundation outline: x1, y1, x2, y2 and the
// fifth field.
using PlanRow = std::array<int16_t, 5>;
// A face offered past the face table: its corners, and its attribute (kOwnNumber: its own face
// number, as a triangle's).
struct FaceOffered {
  std::vector<std::array<int16_t, 3>> corners;
  int16_t attribute = 0;
};
constexpr int16_t kOwnNumber = -1;

// What a table that fills keeps. The stages fill the tables in the order they walk the plan; a
// table that the house fills would keep what the walk met first, another house for each order the
// same lines were listed in. So what is offered past a table's end is kept aside, and where
// anything was, the table keeps the rows lowest by value of all that was offered (model_order.h);
// a model that fits is built as it always was.
struct ExteriorModelWork {
  // ModelSegment rows (field 1-7: x1, y1, z1, x2, y2, z2, attribute, row).
  common::VbArray<int16_t> ExteriorSegments;
  int16_t ExteriorSegmentCount = 1;
  // Segments offered past the table's limit; faces past the face table's.
  std::vector<std::array<int16_t, 7>> SegmentsPast;
  std::vector<FaceOffered> FacesPast;
  // Faces: (coordinate 1-3, face 1-400, corner 1-10), corner count and attribute by face.
  common::VbArray<int16_t> ExteriorFacePoints;
  int16_t ExteriorFaceCount = 1;
  common::VbArray<int16_t> ExteriorFaceCornerCount;
  common::VbArray<int16_t> ExteriorFaceAttribute;
  int16_t NewFaceAttribute = 1;
  // The first face the wall pass added: the faces from it on stand along the plan's elements.
  int16_t FirstWallPassFace = 0;
  // (roof face 1-400): the floor whose roof the face is (the units digit of its lines' field
  // 8), kept with the model so that the view knows each floor's own roof; 0 unknown.
  common::VbArray<int16_t> RoofFaceFloor;
  // (field 1-7, row 1-200): x1, y1, z1, x2, y2, z2 of the stretches where a lower roof meets
  // the house along a wall abutment, the roof face on their left and the house's rooms on
  // their right, kBesideAbutment off them, and the floor of the roof; kept with the model for
  // the view, which closes the house above them up to the roof over the house beside them.
  common::VbArray<int16_t> HouseAbutments;
  int16_t HouseAbutmentCount = 1;
  // (field 1-7, row 1-200): the openings standing over those stretches in a wall between rooms
  // (a high window over a lower roof that butts into the wall): the stretch's row, the floor and
  // the element, and the opening's plan ends x1, y1, x2, y2. The model keeps them as outside
  // openings without a wall piece of their own; the view stands the face that closes the house
  // over the stretch round them.
  common::VbArray<int16_t> AbutmentOpenings;
  int16_t AbutmentOpeningCount = 1;
  // First-floor wall lines (x1, y1, x2, y2, floor level) for the foundation band, and the lines
  // offered past the table.
  common::VbArray<int16_t> FoundationOutline;
  int16_t FoundationOutlineCount = 1;
  std::vector<PlanRow> FoundationOutlinePast;
  // (floor 1-5, element): exterior side code.
  common::VbArray<int16_t> ElementSide;
  // (floor 1-5, element): 1 for a fitting standing off the walls' lines, out of any run of
  // walls (a shutter in front of its sash): the model draws it but stands no wall, corner or
  // foundation on it.
  common::VbArray<int16_t> OffTheWalls;
  common::VbArray<int16_t> FittingOutlineWork;  // (0-4, 0-185)
  common::VbArray<int16_t> BayWindowLines;      // (0-4, 0-50)
  common::VbArray<int16_t> BayWaistWallLines;   // (0-4, 0-50)
  common::VbArray<int16_t> BayOutlineCorners;   // (0-4, 0-50)
  common::VbArray<int16_t> BayWaistWallOrder;   // (1-10)
  common::VbArray<int32_t> FaceAreaPoints;      // (0-2, 0-100)
  // The current floor's plan segments of walls, fittings and columns: x1, y1, x2, y2, element.
  common::VbArray<int16_t> FloorWallSegments;  // (0-5, 0-400)
  int16_t FloorWallSegmentCount = 1;
  std::vector<PlanRow> FloorWallSegmentsPast;  // the floor's rows offered past the table
  common::VbArray<int16_t> BayWindowElements;  // (0-3000)
  int16_t BayWindowElementCount = 1;

  float Pi = 3.14159f;
  int16_t FloorTotal = 0;
  int16_t FloorIndex = 1;
  int16_t RoofFaceTotal = 1;
  double PlanMinX = 30000, PlanMaxX = -30000, PlanMinY = 30000, PlanMaxY = -30000;

  // The segment AppendSegment stores next, and its attribute's parts.
  float SegX1 = 0, SegY1 = 0, SegZ1 = 0, SegX2 = 0, SegY2 = 0, SegZ2 = 0;
  int16_t SegmentKind = 0;
  int16_t SegmentSide = 0;

  // Heights of the floor being modelled (picture heights).
  double WallThickness = 0;
  int16_t HalfWallThickness = 0;
  double WallTopZ = 0;
  double WallBottomZ = 0;
  int16_t FloorLevelZ = 0;

  // The element being modelled: its ends P1, P2 (a column's P2 is P1), their copies Q1, Q2 for
  // the outline paths, and its fields.
  double P1X = 0, P1Y = 0, P2X = 0, P2Y = 0;
  double Q1X = 0, Q1Y = 0, Q2X = 0, Q2Y = 0;
  int16_t ElementIndex = 0;
  int16_t KindCode = 0;       // field 5
  int16_t Kind = 0;           // field 5 Mod 100
  int16_t Parameter = 0;      // field 6
  int16_t FittingHeight = 0;  // field 7
  int16_t HeadHeight = 0;     // Abs(field 8) Mod 10000
  // Along the element: D = P2 - P1, its length, and the half-thickness step.
  float DX = 0, DY = 0, Length = 0;
  int16_t StepX = 0, StepY = 0;
  int16_t BayPassFlag = 0;
  // Heights of an opening, from SetOpeningHeights.
  double OpeningTopZ = 0;
  double OpeningBottomZ = 0;

  // The fitting being modelled: its pattern (field 6 Mod 100), its height and the head height
  // + 120 in mm, and the working top and bottom that the drawing steps move (and leave moved).
  int16_t FittingPattern = 0;
  int16_t FittingHeightMm = 0;
  double OpeningHeadMm = 0;
  double WorkTopZ = 0;
  double WorkBottomZ = 0;
  // The opening's ends A and B inside the wall, its length L and the frame step f along it.
  double OpeningAX = 0, OpeningAY = 0, OpeningBX = 0, OpeningBY = 0;
  float OpeningLength = 0;
  float FrameStepX = 0, FrameStepY = 0;
  // 1 draws the next registered outline mirrored; set by the side-light join.
  int16_t MirrorFlag = 0;
};

}  // namespace plan
