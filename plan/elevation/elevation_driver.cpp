// The second step of a new elevation: the four faces projected, their hidden lines removed and
// assembled into Entities2D, the borrowed plan tables freed, and the question whether to go on
// editing.
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/elevation/elevation_generation.h"
#include "plan/elevation/elevation_work.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr int kFaces = 4;
constexpr int kFloorsShrunk = 5;
constexpr int kEntitiesPerFace = 1500;
// A roof line shorter than this in both x and height is not drawn.
constexpr int kShortestRoofRow = 30;
constexpr int16_t kTopMost = -2970;
constexpr int kTopMargin = -2490;
constexpr int16_t kNearestNone = 30000;
constexpr int16_t kGoOnEditing = 1;

// A plan point seen from face f: across the face and away from the viewer, in single
// precision as the faces were laid out.
struct FacePosition {
  float x, depth;
};
FacePosition ToFace(int face, float x, float y) {
  switch (face) {
    case 1: return {x, 11000.0f - y};
    case 2: return {y, x + 4500.0f};
    case 3: return {11200.0f - x, y + 4000.0f};
    default: return {7500.0f - y, 16000.0f - x};
  }
}

}  // namespace

ElevationGenerator::ElevationGenerator(PlanProgram& program) : P(program) {}

void ElevationGenerator::LoadRoofRows() {
  const ElevationWork& W = P.Elevation;
  // The free row after a full table is not there to be read.
  const int last = std::min<int>(P.RoofCounts(1, 1, 1), kElevationSegmentRows);
  for (int i = 1; i <= last; ++i) {
    const int16_t cls = W.Segments(7, i);
    if (cls == 0) continue;
    FacePosition e1 = ToFace(FaceNumber, W.Segments(1, i), W.Segments(2, i));
    FacePosition e2 = ToFace(FaceNumber, W.Segments(4, i), W.Segments(5, i));
    int16_t h1 = W.Segments(3, i), h2 = W.Segments(6, i);
    if (e1.x > e2.x) {
      std::swap(e1, e2);
      std::swap(h1, h2);
    }
    if (cls < kClassRidgeEnd && std::abs(e1.x - e2.x) < kShortestRoofRow &&
        std::abs(h2 - h1) < kShortestRoofRow) {
      ++F.DroppedRoofRows;
      continue;
    }
    const int r = F.SegmentCount;
    F.Segments(1, r) = common::CInt(e1.x);
    F.Segments(2, r) = common::CInt(e1.depth);
    F.Segments(3, r) = h1;
    F.Segments(4, r) = common::CInt(e2.x);
    F.Segments(5, r) = common::CInt(e2.depth);
    F.Segments(6, r) = h2;
    F.Segments(7, r) = cls;
    F.SegmentCount = static_cast<int16_t>(r + 1);
  }
  F.LoadedRoofEnd = F.SegmentCount;
}

void ElevationGenerator::LoadSurfaces() {
  const ElevationWork& W = P.Elevation;
  for (int p = 1; p <= OutlineLimit - 1; ++p) {
    const int n = W.PolygonCount(2, p);
    if (n < 1) continue;
    int16_t nearest = kNearestNone;
    for (int v = 1; v <= n; ++v) {
      const FacePosition e = ToFace(FaceNumber, W.Polygons(1, p, v), W.Polygons(2, p, v));
      F.Outlines(1, p, v) = common::CInt(e.x);
      F.Outlines(2, p, v) = common::CInt(e.depth);
      F.Outlines(3, p, v) = W.Polygons(3, p, v);
      if (e.depth < nearest) nearest = common::CInt(e.depth);
    }
    F.Info(1, p) = static_cast<int16_t>(n);
    F.Info(2, p) = static_cast<int16_t>(p);
    F.Info(3, p) = nearest;
  }
  F.SurfaceCount = OutlineLimit;
}

void ElevationGenerator::BuildFace(int face) {
  FaceNumber = static_cast<int16_t>(face);
  F = FaceWork();
  LoadRoofRows();
  LoadSurfaces();
  DrawSurfacePlanes(1);
  BuildWalls();
  OrderWallPassSurfaces();
  F.TopLevel = kTopMost;
  HideSegments();
  AssembleFace();
}

void ElevationGenerator::ReleaseBorrowedTables() {
  P.PlanElements.ReDim(1, 9, 1, 5, 1, 10);
  P.PlanRooms.ReDim(1, 8, 1, 5, 1, 10);
  P.RoofLines.ReDim(0, 1, 0, 9, 0, 10);
  P.PlanLineCount.ReDim(0, 1, 0, 6);
  for (int f = 1; f <= kFloorsShrunk; ++f) {
    P.PlanElementCount(1, f) = 1;
    P.PlanLineCount(1, f) = 1;
    P.PlanRoomCount(f) = 1;
  }
  for (int k = 1; k <= 3; ++k) P.RoofCounts(1, 1, k) = 1;
  for (int k = 1; k <= 10; ++k) P.ViewSettings(1, k) = 0;
  P.Elevation.Release();
}

void ElevationGenerator::ApplyTopMargin() {
  // Only the last face's top decides, for all four.
  if (F.TopLevel >= kTopMost) return;
  const int shift = kTopMargin - F.TopLevel;
  for (int f = 1; f <= kFaces; ++f) {
    for (int j = 1; j <= P.EntityCount2D(f) - 1; ++j) {
      if (P.Entities2D(f, 5, j) <= 0) continue;
      P.Entities2D(f, 2, j) = common::ToInt16(P.Entities2D(f, 2, j) + shift);
      P.Entities2D(f, 4, j) = common::ToInt16(P.Entities2D(f, 4, j) + shift);
    }
  }
}

void ElevationGenerator::BuildFaces() {
  P.ModuleMm = P.BuildingSettings(10);
  FloorTotal = P.BuildingSettings(9);
  if (FloorTotal == 0) FloorTotal = kDefaultFloorCount;
  P.Entities2D.ReDim(1, kFaces, 1, 5, 1, kEntitiesPerFace);
  P.EntityCount2D.ReDim(1, kFaces);
  for (int f = 1; f <= kFaces; ++f) P.EntityCount2D(f) = 1;
  OutlineLimit = P.ViewSettings(1, 1);
  RoofFaceCount = P.ViewSettings(1, 2);
  FirstTileRow = P.ViewSettings(1, 3);
  RoofSearchEnd = P.ViewSettings(1, 4);
  for (int face = 1; face <= kFaces; ++face) BuildFace(face);
  ReleaseBorrowedTables();
  ApplyTopMargin();
  P.ViewSettings(1, 1) = common::CInt(P.PlanZoom);
  P.ViewSettings(1, 2) = P.ModuleMm;
}

void GenerateElevations(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  ElevationGenerator generator(P);
  P.DrawingCode = 0;
  const bool built = g.run([&] { generator.BuildFaces(); });
  if (!built) {
    // Left after a reported error: the window closes and the tables go, as on the answer No.
    g.run([&] { generator.ReleaseBorrowedTables(); });
    P.DrawingCode = 0;
    CloseElevationWindow(P);
    P.DrawingMode = kModeIdle;
    return;
  }
  P.ui.Beep();
  const platform::MsgResult a =
      P.ui.MsgBox(QStringLiteral("修正作業へ移りますか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1, QStringLiteral("立面図作成"));
  P.DrawingCode = a == platform::MsgResult::Yes ? kGoOnEditing : 0;
  CloseElevationWindow(P);
  if (P.DrawingCode == kGoOnEditing) {
    ElevationEditOpen(P);
  } else {
    P.DrawingMode = kModeIdle;
  }
}

}  // namespace plan
