// The frame of a roof-line run: the work's tables, the settings and roof plan read from their
// files, the levels of the floors, and the steps in their order.
#include "frame/roof/roof_lines.h"

#include <algorithm>
#include <memory>

#include "common/files/drawing_records.h"
#include "common/files/program_folder_files.h"
#include "common/plan_geometry/wall_runs.h"
#include "common/settings/pitch_size_file.h"
#include "common/vb/vb_numeric.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/program.h"
#include "platform/record_file.h"

namespace frame {

RoofLinesWork::RoofLinesWork() {
  PitchSizeValues.ReDim(0, 13);
  PlanRoofLines.ReDim(0, 9, 0, kRoofPlanLineSlots);
  RoofPlanBlockEnd.ReDim(1, 10);
  RoofPlanCounts.ReDim(1, 3);
  LevelY.ReDim(1, 10);
  RoofFaces.ReDim(1, 6, 1, kRoofFaceSlots, 1, kRoofFaceVertexSlots);
  RoofFaceVertexCount.ReDim(1, kRoofFaceSlots);
  RoofLineUsed.ReDim(1, kRoofPlanLineSlots);
  FloorSegments.ReDim(1, 5, 1, 5, 1, kFloorSegmentSlots);
  FloorSegmentCount.ReDim(1, 5);
  SegmentStoreyMarks.ReDim(1, 5, 1, kFloorSegmentSlots, 1, 2);
  OpeningClassCount.ReDim(0, 50);
  for (auto* t : {&FacePlaneA, &FacePlaneB, &FacePlaneC, &FacePlaneD}) t->ReDim(0, kRoofFaceSlots);
  for (auto* t : {&FaceMinX, &FaceMaxX, &FaceMinY, &FaceMaxY, &FaceMinH, &FaceMaxH})
    t->ReDim(0, kRoofFaceSlots);
  RoofLinesTable.ReDim(1, kRoofLinesEntryFields, 1, kRoofLinesEntryCapacity);
  LineWork.ReDim(1, 9, 1, 500);
  CrossingX.ReDim(0, 50);
  CrossingY.ReDim(0, 50);
}

void ReadPitchSizeSettings(common::Guard& g, FrameProgram& P, RoofLinesWork& W) {
  std::array<int16_t, common::kPitchSizeValueCount> values{};
  g.io([&] { values = common::ReadPitchSizeValues(common::ProgramFile(P, common::kPitchSizeFile)); });
  for (int k = 1; k <= common::kPitchSizeValueCount; ++k) W.PitchSizeValues(k) = values[static_cast<size_t>(k - 1)];
}

void ReadRoofPlan(common::Guard& g, FrameProgram& P, RoofLinesWork& W) {
  (void)P;
  W.RoofPlanCounts(1) = 1;
  W.RoofPlanCounts(2) = 1;
  platform::RecordFile file;
  if (!common::OpenStoredDrawing(g, file, W.ProjectPathBase + QStringLiteral(".M2"))) return;
  int32_t records = 0;
  g.io([&] { records = file.Records(); });
  platform::Record header{};
  g.io([&] { header = file.Read(1); });
  W.RoofPlanBlockEnd(1) = common::RecordInt(header, 1);
  W.RoofPlanBlockEnd(2) = common::RecordInt(header, 2);
  W.RoofPlanCounts(3) = std::max<int16_t>(common::RecordInt(header, 4), 1);

  int32_t offset = 1;
  for (int block = 1; block <= 2; ++block) {
    int32_t used = 0;
    int32_t r = 1;
    for (;;) {
      if (records < offset + r) break;
      platform::Record rec{};
      g.io([&] { rec = file.Read(offset + r); });
      for (int s = 1; s <= 14; ++s) {
        if (common::RecordInt(rec, common::SlotPosition(common::kDrawingFileRecord, s, 7)) <= 0) continue;
        ++used;
        if (block != 1) continue;
        for (int f = 1; f <= 9; ++f)
          W.PlanRoofLines(f, s + 14 * (r - 1)) =
              common::RecordInt(rec, common::SlotPosition(common::kDrawingFileRecord, s, f));
      }
      if (r >= W.RoofPlanBlockEnd(block) - offset) break;
      ++r;
    }
    W.RoofPlanCounts(block) = common::ToInt16(used + 1);
    offset = 1 + r;
  }
  g.io([&] { file.Close(); });
}

void SetFloorLevels(FrameProgram& P, RoofLinesWork& W) {
  W.FloorsInPlan = 0;
  for (int f = 1; f <= 5 && P.PlanElementCount(1, f) > 1; ++f) W.FloorsInPlan = static_cast<int16_t>(f);
  const double module = P.ModuleMm;
  W.LevelYOffset = common::CInt(1350 / module * 960);
  W.LevelY(1) = common::CInt((6150 - W.LevelYOffset) - P.BuildingSettings(1) / module * 960);
  for (int k = 2; k <= W.FloorsInPlan + 1; ++k)
    W.LevelY(k) = common::CInt(6150 - (P.BuildingSettings(1) + P.BuildingSettings(k)) / module * 960 -
                               W.LevelYOffset);
}

void ReadSheetRafterValue(common::Guard& g, RoofLinesWork& W) {
  W.SheetRafterValue = 0;
  platform::RecordFile file;
  bool there = false;
  g.io([&] { there = file.OpenExisting(W.ProjectPathBase + QStringLiteral(".S1")); });
  if (!there) return;
  int32_t records = 0;
  g.io([&] { records = file.Records(); });
  if (records >= 7) {
    platform::Record rec{};
    g.io([&] { rec = file.Read(4); });
    W.SheetRafterValue = common::RecordInt(rec, 96 / 2);
  }
  g.io([&] { file.Close(); });
}

void SetRafterPitch(FrameProgram& P, RoofLinesWork& W) {
  W.PitchLengthMm = W.SheetRafterValue < 100 ? W.PitchSizeValues(12) : W.PitchSizeValues(13);
  // A pitch that is not above 0 (a negative setting too) is the default: a negative one would
  // send the rafter lines away from the face without end.
  if (W.PitchLengthMm <= 0) W.PitchLengthMm = 300;
  W.PitchLengthUnits = W.PitchLengthMm * 960 / P.ModuleMm;
}

void WriteRoofLinesStep(common::Guard& g, FrameProgram& P, RoofLinesWork& W) {
  RoofLinesSummary s;
  s.RoofAreaSum = W.RoofAreaSum;
  s.WallAreaValue = W.WallAreaValue;
  s.FirstFloorWallLength = W.FirstFloorWallLength;
  s.ModuleMm = P.ModuleMm;
  for (int k = 1; k <= kOpeningWidthClasses; ++k) s.OpeningClassCount[static_cast<size_t>(k - 1)] = W.OpeningClassCount(k);
  WriteRoofLinesFile(g, W.ProjectPathBase + QStringLiteral(".K7"), W.RoofLinesTable, W.RoofLinesCount, s);
}

// The exterior wall outline and its area read each floor's walls whole, each wall line between
// its joints one wall carried over whatever stands in it: a builder clads the wall under a
// folding door, a hanging or a waist wall as under the wall drawn whole there, and the openings
// the wall area takes off are measured as elements of their own. So a wall drawn in pieces up to
// its openings, or clicked module by module in any order, gives the figure of the wall drawn
// whole. Hanging and waist walls with no wall in their line (a deck's or a veranda's parapets,
// an open front under a 垂壁 between two walls) stand for no wall, and a wall drawn wholly under
// fittings and part walls is none, as it is drawn in pieces up to them. An open front from one
// wall of its line to the next is open only up to the storey's top: above it the wall's line
// goes on over it to the roof (a gable's triangle over a passage), kept for the wall heights
// (OpenFronts). The plan stays as drawn for every later step.
namespace {
template <class Steps>
void OutlineOfWallsWhole(FrameProgram& P, RoofLinesWork& W, Steps&& steps) {
  const common::VbArray<int16_t> asDrawn = P.PlanElements, countsAsDrawn = P.PlanElementCount;
  int most = 3000;
  for (int f = 1; f <= common::kFloors; ++f) {
    const int count = common::TakeWallsWhole(P, P.PlanElements, f, P.PlanElementCount(1, f),
                                              common::WallOpenings::kWallAreaOpenings);
    P.PlanElementCount(1, f) = common::ToInt16(count);
    most = std::max(most, count);
    W.OpenFronts[static_cast<size_t>(f)].clear();
    if (count <= 1) continue;
    for (const common::WallRun& run :
         common::FloorWallRuns(P, P.PlanElements, f, count, common::WallOpenings::kWallAreaOpenings))
      if (!run.bay && run.partWallsOnly && run.betweenWalls && run.jointAtStart && run.jointAtEnd &&
          !run.CarriesWall())
        W.OpenFronts[static_cast<size_t>(f)].push_back({run.x1, run.y1, run.x2, run.y2});
  }
  P.WorkTable.ReDim(1, 5, 1, most);
  steps();
  P.PlanElements = asDrawn;
  P.PlanElementCount = countsAsDrawn;
}
}  // namespace

bool GenerateRoofLines(FrameProgram& P) {
  common::Guard g = P.MakeGuard();
  auto W = std::make_unique<RoofLinesWork>();
  return g.run([&] {
    W->Pi = 3.14159;
    W->ProjectPathBase = P.Folders(1) + P.ProjectName;
    P.CurrentFloor = 1;
    ReadPitchSizeSettings(g, P, *W);
    // The stored ".K7" is replaced whole at the end of the run (and kept when the run is left),
    // so no empty one is made beforehand.
    ReadRoofPlan(g, P, *W);
    SetFloorLevels(P, *W);
    W->FaceIndex = 1;
    BuildRoofFaces(*W);
    W->NextFaceNumber = W->RoofPlanCounts(3);
    W->FloorIndex = 1;
    OutlineOfWallsWhole(P, *W, [&] {
      MarkInteriorElements(P, *W);
      BuildExteriorWalls(P, *W);
    });
    W->FaceIndex = 1;
    MarkSegmentStoreys(P, *W);
    FacePlanesStep(*W);
    ExteriorWallHeights(P, *W);
    W->SegmentStoreyMarks.Erase();
    W->FloorSegments.Erase();
    P.WorkTable.ReDim(0, 1, 0, 50);
    W->WallAreaValue = (W->WallAreaSum + W->HangingWallLength * 60) / 10000 - W->OpeningAreaSum;
    W->RoofAreaSum = 0;
    for (int i = W->FirstAreaFace; i <= W->LastAreaFace; ++i) {
      if (W->FacePlaneD(i) == 0 || W->RoofFaceVertexCount(i) < 3) continue;
      W->FaceIndex = static_cast<int16_t>(i);
      W->CurrentFaceVertices = W->RoofFaceVertexCount(i);
      RoofAreaStep(P, *W);
    }
    PurlinLinesStep(P, *W);
    ReadSheetRafterValue(g, *W);
    SetRafterPitch(P, *W);
    RafterLinesStep(P, *W);
    EdgeKindsFromFaces(*W);
    W->FaceIndex = 1;
    RoofEdgeLinesStep(P, *W);
    StrutPointsStep(P, *W);
    WriteRoofLinesStep(g, P, *W);
    W->RoofLinesTable.Erase();
    P.RoofFramingMembers.ReDim(1, 5, 1, 7, 1, kRoofFramingMemberSlots);
    FirstRoofFramingMembers(P, *W);
    P.CurrentFloor = 1;
    P.DrawingCode = 3;
  });
}

}  // namespace frame
