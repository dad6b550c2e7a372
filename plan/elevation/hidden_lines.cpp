// The hidden-line pass of a face: the planes of its surfaces, the tile lines of roof faces the
// viewer cannot see, and every segment cut by every surface in turn. Pieces cut off a segment
// are appended and go through the same pass.
#include <cmath>
#include <cstdlib>

#include "plan/elevation/elevation_work.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// Above it a class is a tile line of a roof face (face x 100 + 9).
constexpr int16_t kLastPlainClass = 108;
constexpr int kTileLineDigit = 9;
constexpr int kLastPieceRow = 2499;
constexpr int kPlanesMarkedUpTo = 200;
// A piece shorter than this in both x and height is not kept.
constexpr int kShortestPiece = 5;

}  // namespace

void ElevationGenerator::DrawSurfacePlanes(int first) {
  for (int q = std::max(first, 1); q <= F.SurfaceCount - 1; ++q) {
    const int p = F.Info(2, q);
    if (p < 1 || F.Info(1, p) == 0) continue;
    SurfaceIndex = static_cast<int16_t>(p);
    SurfacePlaneAndBounds(F.Info(1, p));
    // A roof face seen edge-on or from behind shows no tiles.
    if ((std::abs(F.D[p]) < 1 && F.Info(1, p) == 0) || F.B[p] * F.C[p] <= 0)
      RemoveFaceTileLines(p);
  }
  for (int q = F.SurfaceCount; q <= kPlanesMarkedUpTo; ++q) F.D[q] = kPlaneNotComputed;
}

void ElevationGenerator::RemoveFaceTileLines(int roofFace) {
  if (roofFace > RoofFaceCount) return;
  for (int i = std::max(FirstTileRow - F.DroppedRoofRows, 1); i <= F.LoadedRoofEnd - 1; ++i) {
    const int c = F.Segments(7, i);
    if (c != 0 && c / 100 == roofFace && c % 10 == kTileLineDigit) F.Segments(7, i) = 0;
  }
}

void ElevationGenerator::HideSegments() {
  DrawSurfacePlanes(OutlineLimit - 1);
  const bool preview = P.FormRnew.Loaded();
  SegmentIndex = 1;
  for (;;) {
    const int i = SegmentIndex;
    if (F.Segments(7, i) != kClassDeleted) {
      if (F.Segments(7, i) > kLastPlainClass) F.Segments(7, i) = kClassWallBand;
      bool hidden = false;
      for (int p = 1; p <= F.SurfaceCount - 1 && !hidden; ++p) {
        if (F.Info(1, p) == 0) continue;
        SurfaceIndex = static_cast<int16_t>(p);
        if (F.D[p] == kPlaneNotComputed) {
          SurfacePlaneAndBounds(F.Info(1, p));
          if (F.Info(1, p) == 0) continue;
        }
        TestSegmentDepth();
        if (ClipResult == 2) continue;
        if (ClipResult == 1) {
          F.Info(1, p) = 0;
          continue;
        }
        if (PieceCount == 0) {
          F.Segments(7, i) = kClassDeleted;
          hidden = true;
          continue;
        }
        for (int j = 1; j <= PieceCount - 1; ++j) {
          if (F.SegmentCount > kLastPieceRow) break;
          const FacePiece& piece = VisiblePieces[j];
          if (std::abs(piece.start.x - piece.end.x) < kShortestPiece &&
              std::abs(piece.start.height - piece.end.height) < kShortestPiece)
            continue;
          WorkSegment = piece;
          WorkClass = F.Segments(7, i);
          AppendWorkSegment();
        }
      }
      if (!hidden) {
        const int c = F.Segments(7, i);
        if (c == kClassRidgeEnd || c == kClassHipEnd) AddRoofEndMarks();
        if (preview)
          DrawElevationWindowLine(P, FaceNumber, F.Segments(1, i), F.Segments(3, i),
                                  F.Segments(4, i), F.Segments(6, i));
      }
    }
    if (SegmentIndex >= F.SegmentCount - 1) break;
    ++SegmentIndex;
  }
}

}  // namespace plan
