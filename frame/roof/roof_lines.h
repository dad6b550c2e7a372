#pragma once
// The roof-line generator of a new roof-framing plan: from the roof plan and the plan of the
// house it derives the roof faces, their lines and strut points, the roof and exterior-wall
// areas and the window counts, writes them to the project's roof-line file ".K7", and lays
// out the first members of the plan. Headless: it shows nothing and asks nothing but the
// error report.
//
// One run works on one RoofLinesWork; every step is a function of it and the program, in the
// order GenerateRoofLines runs them, so that a test can build the work and run one step.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/plan_geometry/house_rooms.h"
#include "common/vb/guarded.h"
#include "common/vb/vb_array.h"

namespace frame {

struct FrameProgram;

// Table limits of a run.
constexpr int kRoofPlanLineSlots = 500;  // PlanRoofLines columns 0-500
constexpr int kRoofFaceSlots = 260;
constexpr int kRoofFaceVertexSlots = 20;
constexpr int kFloorSegmentSlots = 400;
constexpr int kRoofFramingMemberSlots = 3000;
// FacePlaneD of a face number that holds no face (numbers up to 200).
constexpr double kNoFacePlane = -30000;
constexpr int kNoFacePlaneLast = 200;

// A scratch table of the purlin and rafter steps: ten eaves edges a face, ten crossings a line.
inline common::VbArray<int16_t> CuttingLineTable() {
  common::VbArray<int16_t> t;
  t.ReDim(1, 10);
  return t;
}

// Every working table and value of one run, zero at its start. Integers are 16-bit as the
// generator keeps them; planes, crossings and sums are doubles.
struct RoofLinesWork {
  RoofLinesWork();

  // ---- inputs ----
  common::VbArray<int16_t> PitchSizeValues;  // (0 To 13): KSIZE.K values by number
  common::VbArray<int16_t> PlanRoofLines;    // (0 To 9, 0 To 500): roof plan lines, fields 1-9
  common::VbArray<int16_t> RoofPlanBlockEnd;  // (1 To 10): (1), (2) last records of the blocks
  common::VbArray<int16_t> RoofPlanCounts;    // (1 To 3): lines + 1, tile lines + 1, next face
  common::VbArray<int16_t> LevelY;            // (1 To 10): canvas y of level k

  // ---- faces ----
  common::VbArray<int16_t> RoofFaces;            // (1 To 6, 1 To 260, 1 To 20)
  common::VbArray<int16_t> RoofFaceVertexCount;  // (1 To 260)
  common::VbArray<int16_t> RoofLineUsed;         // (1 To 500), during the face step

  // ---- walls ----
  common::VbArray<int16_t> FloorSegments;       // (1 To 5, 1 To 5, 1 To 400)
  common::VbArray<int16_t> FloorSegmentCount;   // (1 To 5)
  common::VbArray<int16_t> SegmentStoreyMarks;  // (1 To 5, 1 To 400, 1 To 2)
  common::VbArray<int16_t> OpeningClassCount;   // (0 To 50)
  // Each floor's rooms of the house (not those drawn in a bay window), by floor 1-5; made on
  // first asking (HouseRoomsOf): the rooms and the bays do not change during a run.
  mutable std::array<std::optional<common::HouseRooms>, 6> FloorHouseRooms;
  // Each floor's open fronts within a line of walls (a passage under a 垂壁 from one wall of its
  // line to the next), by floor 1-5, each its ends x1, y1, x2, y2: no wall from the floor up to
  // the storey's top, the wall's line going on over it above.
  std::array<std::vector<std::array<int16_t, 4>>, 6> OpenFronts;

  // ---- planes and extents, (0 To 260) each ----
  common::VbArray<double> FacePlaneA, FacePlaneB, FacePlaneC, FacePlaneD;
  common::VbArray<int16_t> FaceMinX, FaceMaxX, FaceMinY, FaceMaxY, FaceMinH, FaceMaxH;

  // ---- the .K7 body ----
  common::VbArray<int16_t> RoofLinesTable;  // (1 To 9, 1 To 2000)
  common::VbArray<int16_t> LineWork;        // (1 To 9, 1 To 500)

  // ---- the purlin and rafter steps: eaves edges of the current face (entry 1 the chosen one,
  // start vertex and overhang in mm) and crossings of the current cutting line ----
  common::VbArray<int16_t> EavesEdgeVertex = CuttingLineTable(), EavesEdgeOverhang = CuttingLineTable();
  common::VbArray<int16_t> EdgeCrossingX = CuttingLineTable(), EdgeCrossingY = CuttingLineTable();

  // ---- values handed from step to step ----
  double Pi = 3.14159;
  QString ProjectPathBase;
  int16_t FloorsInPlan = 0;
  int16_t LevelYOffset = 0;
  int16_t NextFaceNumber = 0;
  int16_t FaceIndex = 1;
  int16_t FloorIndex = 1;
  int16_t FirstAreaFace = 0;
  int16_t LastAreaFace = 0;
  int16_t CurrentFaceVertices = 0;
  double RoofAreaSum = 0;
  double WallAreaSum = 0;
  double FirstFloorWallLength = 0;
  double HangingWallLength = 0;  // cm
  int16_t OpeningAreaSum = 0;    // whole m²
  double WallAreaValue = 0;
  int16_t SheetRafterValue = 0;
  double PitchLengthMm = 0;
  double PitchLengthUnits = 0;
  // Entries of RoofLinesTable in use: the last index used while the purlin, rafter and edge
  // steps add entries, the next free one once the strut points are added.
  int16_t RoofLinesCount = 0;

  // ---- shared values of the plane routines ----
  double MatchTolerance = 0;
  int16_t CrossMode = 0;
  int16_t CrossResult = 0;
  double SegAX = 0, SegAY = 0, SegBX = 0, SegBY = 0;
  double EdgeAX = 0, EdgeAY = 0, EdgeBX = 0, EdgeBY = 0;
  double Line1DX = 0, Line1DY = 0, Line1C = 0;
  double Line2DX = 0, Line2DY = 0, Line2C = 0;
  double CrossDet = 0, CrossNumX = 0, CrossNumY = 0;
  double CrossX = 0, CrossY = 0;
  int16_t CrossingTolerance = 0;
  common::VbArray<int16_t> CrossingX, CrossingY;  // (0 To 50)
  int16_t CrossingCount = 0;
  int16_t InsideFace = 0;
  int16_t AngleDX = 0, AngleDY = 0;
  double VectorAngleValue = 0;
};

// Runs the whole generation for a new roof-framing plan after LoadStructuralDrawing answered
// DrawingCode 0: ".K7" rewritten, RoofFramingMembers reshaped (1 To 5, 1 To 7, 1 To 3000) with
// the first members, WorkTable left (0 To 1, 0 To 50), CurrentFloor 1, DrawingCode 3. A failure
// is reported and ends the run: false, the stored ".K7" kept and no members made.
bool GenerateRoofLines(FrameProgram& P);

// ---- the steps, in the order of a run ----

// KSIZE.K record 1 into PitchSizeValues (all 0 without the file; it is not made).
void ReadPitchSizeSettings(common::Guard& g, FrameProgram& P, RoofLinesWork& W);
// The roof plan ".M2" into PlanRoofLines and RoofPlanCounts; a file of fewer than 2 records is
// deleted and gives an empty roof plan.
void ReadRoofPlan(common::Guard& g, FrameProgram& P, RoofLinesWork& W);
// FloorsInPlan, LevelYOffset and LevelY.
void SetFloorLevels(FrameProgram& P, RoofLinesWork& W);
// Chains the roof lines of every face into its outline (RoofFaces, RoofFaceVertexCount).
void BuildRoofFaces(RoofLinesWork& W);
// Interior element marks, exterior wall outline and openings, wall pieces against the storeys
// below and above, exterior wall heights and areas.
void MarkInteriorElements(FrameProgram& P, RoofLinesWork& W);
void BuildExteriorWalls(FrameProgram& P, RoofLinesWork& W);
void MarkSegmentStoreys(FrameProgram& P, RoofLinesWork& W);
void ExteriorWallHeights(FrameProgram& P, RoofLinesWork& W);
// The plane and extent of face FaceIndex; the face loop over every face number.
void PrepareFacePlane(RoofLinesWork& W);
void FacePlanesStep(RoofLinesWork& W);
// Adds the sloped area of face FaceIndex (CurrentFaceVertices vertices) to RoofAreaSum.
void RoofAreaStep(FrameProgram& P, RoofLinesWork& W);
// SheetRafterValue from ".S1" record 4 (0 for a sheet of fewer than 7 records), then the rafter pitch.
void ReadSheetRafterValue(common::Guard& g, RoofLinesWork& W);
void SetRafterPitch(FrameProgram& P, RoofLinesWork& W);
// The .K7 entries: purlin lines, rafter lines, roof edges and ridge beams, strut points.
void PurlinLinesStep(FrameProgram& P, RoofLinesWork& W);
void RafterLinesStep(FrameProgram& P, RoofLinesWork& W);
// The ridge, hip and valley edges of the faces (RoofFaces field 4) decided again from the faces
// on both sides of each, before the roof edges are written.
void EdgeKindsFromFaces(RoofLinesWork& W);
void RoofEdgeLinesStep(FrameProgram& P, RoofLinesWork& W);
void StrutPointsStep(FrameProgram& P, RoofLinesWork& W);
// Writes ".K7" from the work (ModuleMm from the program).
void WriteRoofLinesStep(common::Guard& g, FrameProgram& P, RoofLinesWork& W);
// Edge beams of every room, cross beams and joists of the upper floors' rooms.
void FirstRoofFramingMembers(FrameProgram& P, RoofLinesWork& W);

// ---- the plane routines of the steps (inputs and results in the work's shared values) ----
void RayEdgeCrossing(RoofLinesWork& W);
void SegmentCrossing(RoofLinesWork& W);
void PointInRoofFace(RoofLinesWork& W);  // face FaceIndex, point (SegBX, SegBY)
void VectorAngle(RoofLinesWork& W);

}  // namespace frame
