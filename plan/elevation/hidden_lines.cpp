// The hidden-line pass of a face: the planes of its surfaces, the tile lines of roof faces the
// viewer cannot see, and every segment cut by every surface in turn. Pieces cut off a segment
// are appended and go through the same pass.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/canvas/box_bins.h"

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
// Rounding of the cut pieces may move an end a unit; the query box allows for it, and a
// segment whose bounds leave the box anyway goes on against every later surface.
constexpr int kBinMargin = 2;
// The depth test's tolerance: a surface whose plane has a depth term this small is edge-on,
// and a segment this near a surface's nearest depth is not behind it.
constexpr double kEdgeOnLimit = 13;

common::BinBox SegmentBox(const FaceWork& F, int i) {
  return common::SegmentRowBox(F.Segments, i);
}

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
  // The broad phase: every surface's outline bounds (those its plane set-up takes, or wider),
  // binned once. A surface a query leaves out would have answered "in front" and changed
  // nothing. Surfaces whose plane is not set up yet, and those seen edge-on (dropped at their
  // first test), are tested by every segment, so that both happen when they did.
  const int surfaces = F.SurfaceCount;
  int outlined = 0;
  for (int p = 1; p <= surfaces - 1; ++p) outlined += F.Info(1, p) >= 1;
  const bool broad = common::gHiddenLineBroadPhase && outlined >= common::gBroadPhaseMinFaces;
  common::BoxBins bins;
  std::vector<int> always, found, candidates;
  // The nearest depth of each binned surface, fixed once its plane is set up: a segment at
  // that depth, or wholly in front of it, is one the surface cannot hide.
  std::vector<double> nearest(size_t(std::max(surfaces, 1)), 0.0);
  std::vector<char> binned(size_t(std::max(surfaces, 1)), 0);
  auto inFront = [](double m, double d1, double d2) {
    return (std::abs(d1 - m) <= kEdgeOnLimit && std::abs(d2 - m) <= kEdgeOnLimit) ||
           (d1 < m && d2 < m);
  };
  if (broad) {
    for (int p = 1; p <= surfaces - 1; ++p) {
      const int n = std::min<int>(F.Info(1, p), kElevationFaceVertices);
      if (n < 1) continue;
      if (F.D[p] == kPlaneNotComputed || std::abs(F.B[p]) <= kEdgeOnLimit) {
        always.push_back(p);
        continue;
      }
      common::BinBox b{F.Outlines(1, p, 1), F.Outlines(1, p, 1), F.Outlines(3, p, 1),
                       F.Outlines(3, p, 1)};
      for (int k = 2; k <= n; ++k) {
        b.minX = std::min<int>(b.minX, F.Outlines(1, p, k));
        b.maxX = std::max<int>(b.maxX, F.Outlines(1, p, k));
        b.minZ = std::min<int>(b.minZ, F.Outlines(3, p, k));
        b.maxZ = std::max<int>(b.maxZ, F.Outlines(3, p, k));
      }
      bins.Add(p, b);
      nearest[size_t(p)] = F.MinDepth[p];
      binned[size_t(p)] = 1;
    }
    bins.Build();
  }
  // A plane set up on first use takes the clip tolerance of the moment, which the first depth
  // test of the pass settles: until then every surface is tested in turn, as without bins.
  bool settled = false;
  SegmentIndex = 1;
  for (;;) {
    const int i = SegmentIndex;
    if (F.Segments(7, i) != kClassDeleted) {
      if (F.Segments(7, i) > kLastPlainClass) F.Segments(7, i) = kClassWallBand;
      bool cut = false;
      // True when surface p hides what is left of the segment.
      // A surface without an outline answers nothing for the rest of the pass (no surface
      // is added while it runs): the segments after this one no longer meet it.
      auto drop = [&](int p) {
        const auto held = std::lower_bound(always.begin(), always.end(), p);
        if (held != always.end() && *held == p) always.erase(held);
      };
      auto testSurface = [&](int p) {
        cut = false;
        if (F.Info(1, p) == 0) return false;
        SurfaceIndex = static_cast<int16_t>(p);
        if (F.D[p] == kPlaneNotComputed) {
          SurfacePlaneAndBounds(F.Info(1, p));
          if (F.Info(1, p) == 0) {
            drop(p);
            return false;
          }
          // Set up now, a surface not seen edge-on keeps its plane and bounds for the rest of
          // the pass: later segments find it in the bins, by the bounds its depth test takes.
          const auto held = std::lower_bound(always.begin(), always.end(), p);
          if (broad && p < surfaces && F.D[p] != kPlaneNotComputed &&
              std::abs(F.B[p]) > kEdgeOnLimit && held != always.end() && *held == p) {
            bins.Insert(p, {F.MinX[p], F.MaxX[p], F.MinHeight[p], F.MaxHeight[p]});
            nearest[size_t(p)] = F.MinDepth[p];
            binned[size_t(p)] = 1;
            always.erase(held);
          }
        }
        TestSegmentDepth();
        settled = true;
        cut = ClipResult == 0;  // only a clip moves the segment's ends
        if (ClipResult == 2) return false;
        if (ClipResult == 1) {
          F.Info(1, p) = 0;
          drop(p);
          return false;
        }
        if (PieceCount == 0) {
          F.Segments(7, i) = kClassDeleted;
          return true;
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
        return false;
      };
      auto testFrom = [&](int first) {
        for (int p = first; p <= F.SurfaceCount - 1; ++p)
          if (testSurface(p)) return true;
        return false;
      };
      bool hidden = false;
      if (!broad || !settled) {
        hidden = testFrom(1);
      } else {
        const common::BinBox q = common::Widened(SegmentBox(F, i), kBinMargin);
        double d1 = F.Segments(2, i), d2 = F.Segments(5, i);
        // The surfaces after `after` that the box can meet, less the binned ones the segment
        // lies wholly in front of (their plane and nearest depth stay as the bins took them).
        auto gather = [&](int after) {
          bins.Query(q, found, [&](int p) {
            return p > after && !inFront(nearest[size_t(p)], d1, d2);
          });
          const auto from = std::upper_bound(always.begin(), always.end(), after);
          candidates.resize(found.size() + size_t(always.end() - from));
          std::merge(found.begin(), found.end(), from, always.end(), candidates.begin());
        };
        gather(0);
        bool swept = false;
        for (size_t k = 0; k < candidates.size(); ++k) {
          const int p = candidates[k];
          // A surface set up, not edge-on, whose nearest depth the segment lies wholly in
          // front of would answer "in front" to it: skipped without the full test (the bins
          // have already left out those of theirs).
          if (!binned[size_t(p)] && F.Info(1, p) != 0 && F.D[p] != kPlaneNotComputed &&
              std::abs(F.B[p]) > kEdgeOnLimit && inFront(F.MinDepth[p], d1, d2))
            continue;
          if (testSurface(p)) {
            hidden = true;
            break;
          }
          if (!cut) continue;
          // A cut that left the segment outside the box voids the query.
          if (!q.Holds(SegmentBox(F, i))) {
            hidden = testFrom(p + 1);
            swept = true;
            break;
          }
          // The cut moved the segment's depths: the surfaces left are gathered again.
          if (F.Segments(2, i) != d1 || F.Segments(5, i) != d2) {
            d1 = F.Segments(2, i), d2 = F.Segments(5, i);
            gather(p);
            k = size_t(-1);
          }
        }
        // Surfaces added after the bins were made are tested in turn.
        if (!hidden && !swept) hidden = testFrom(surfaces);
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
