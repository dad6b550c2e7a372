// Fittings drawn with the outline registered for their pattern in the fitting shape library:
// the outline's frame is mapped onto the opening. Patterns of 80 and above first take in the
// touching pattern-44 elements of their run, so that one outline spans them all.
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "common/files/program_folder_files.h"
#include "common/files/symbol_library.h"
#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// The library is addressed by its five records a pattern; a shorter file gives no outline.
constexpr int32_t kLeastLibraryRecords = 5;
// Plan ends closer than this, across and down, continue each other.
constexpr int kOutlineTouching = 40;
constexpr float kOutlineSameSlope = 0.05f;
constexpr double kBaseStub = 20;

int DirectionOf(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return x1 == x2 ? kUpright : y1 == y2 ? kAcross : kSlanted;
}

bool EndsTouch(int16_t ax, int16_t ay, int16_t bx, int16_t by) {
  return std::abs(ax - bx) < kOutlineTouching && std::abs(ay - by) < kOutlineTouching;
}

// The rise over the run of a plan line, taken along its longer axis.
float DirectionSlope(int16_t ax, int16_t ay, int16_t bx, int16_t by) {
  const float dx = static_cast<float>(bx - ax), dy = static_cast<float>(by - ay);
  if (std::abs(dx) > std::abs(dy)) return dy / std::abs(dx);
  return dx / std::abs(dy);
}

}  // namespace

void ElevationGenerator::DrawRegisteredOutline() {
  const int k = ElementCode % 100;
  if (k < 1 || k > common::kFittingKinds) return;
  const double ax = ElementX1 + 20.0, bx = ElementX2 - 20.0;
  const double ad = ElementD1, bd = ElementD2;
  // A missing library stays missing; records past its end hold no segment in use.
  std::vector<common::FittingShapeSegment> outline = common::ReadFittingShape(
      common::ProgramFile(P, common::kFittingShapeLibraryFile), k, kLeastLibraryRecords);
  if (outline.empty()) return;
  const common::FittingShapeSegment frame = outline.front();
  const int fw = frame.x2 - frame.x1, fh = frame.y2 - frame.y1;
  // A flat or upright frame gives no scale: the outline is left out.
  if (fw == 0 || fh == 0) return;
  const int cx = common::CInt(frame.x1 / 2.0 + frame.x2 / 2.0);
  const int cy = common::CInt(frame.y1 / 2.0 + frame.y2 / 2.0);
  const double sx = OpeningWidth / fw;
  const double sy = (OpeningBottom - OpeningTop) / fh;
  const double mx = (ax + bx) / 2, md = (ad + bd) / 2, my = (OpeningBottom + OpeningTop) / 2;
  const double ux = sx * SpanX / SpanLength, ud = sx * SpanDepth / SpanLength;
  const int frameTop = frame.y1 - cy;
  for (size_t i = 1; i < outline.size(); ++i) {
    const double x1 = outline[i].x1 - cx, y1 = outline[i].y1 - cy;
    const double x2 = outline[i].x2 - cx, y2 = outline[i].y2 - cy;
    if (y2 < frameTop) continue;
    double X1 = mx + x1 * ux, D1 = md + x1 * ud, Y1 = my + y1 * sy;
    double X2 = mx + x2 * ux, D2 = md + x2 * ud, Y2 = my + y2 * sy;
    if (X1 > X2) {
      std::swap(X1, X2);
      std::swap(Y1, Y2);
      std::swap(D1, D2);
    }
    if (X1 == X2 && Y1 > Y2) std::swap(Y1, Y2);
    ReqX1 = static_cast<float>(X1), ReqY1 = static_cast<float>(Y1);
    ReqX2 = static_cast<float>(X2), ReqY2 = static_cast<float>(Y2);
    ReqDepth1 = static_cast<float>(D1), ReqDepth2 = static_cast<float>(D2);
    ReqClass = kClassFitting;
    AddSegmentAsIs();
  }
}

void ElevationGenerator::JoinOutlineParts(int16_t& x1, int16_t& y1, int16_t& x2,
                                          int16_t& y2) const {
  const auto& E = P.PlanElements;
  const int f = FloorIndex;
  const int dir = DirectionOf(x1, y1, x2, y2);
  const float slope = dir == kSlanted ? DirectionSlope(x1, y1, x2, y2) : 0;
  for (int j = 1; j <= P.PlanElementCount(1, f) - 1; ++j) {
    if (j == ElementRow || E(5, f, j) < 1 || E(6, f, j) % 100 != kOutlinePart) continue;
    const int16_t jx1 = E(1, f, j), jy1 = E(2, f, j), jx2 = E(3, f, j), jy2 = E(4, f, j);
    if (DirectionOf(jx1, jy1, jx2, jy2) != dir) continue;
    if (dir == kSlanted && std::abs(slope - DirectionSlope(jx1, jy1, jx2, jy2)) >= kOutlineSameSlope)
      continue;
    if (EndsTouch(x1, y1, jx2, jy2)) x1 = jx1, y1 = jy1;
    if (EndsTouch(x2, y2, jx1, jy1)) x2 = jx2, y2 = jy2;
  }
}

void ElevationGenerator::DrawJoinedOutline() {
  const auto& E = P.PlanElements;
  const int f = FloorIndex, row = ElementRow;
  int16_t px1 = E(1, f, row), py1 = E(2, f, row), px2 = E(3, f, row), py2 = E(4, f, row);
  JoinOutlineParts(px1, py1, px2, py2);
  // Each end on its own into the face.
  int16_t ax = px1, ad = py1, bx = px2, bd = py2;
  ToFaceFrame(ax, ad, ax, ad, 0);
  ToFaceFrame(bx, bd, bx, bd, 0);
  if (ax > bx) std::swap(ax, bx), std::swap(ad, bd);
  if (ax == bx && ad > bd) std::swap(ad, bd);
  ElementX1 = ax, ElementD1 = ad, ElementX2 = bx, ElementD2 = bd;
  OpeningWidth = std::abs(bx - ax);
  DrawRegisteredOutline();
  if (FloorIndex != 1) return;
  if (FittingHeightMm > HeadClearanceMm) {
    // The opening reaches below the floor line: the base line stops short of it at both ends.
    ElementX1 = ax, ElementD1 = ad;
    ElementX2 = common::CInt(ax + kBaseStub), ElementD2 = common::CInt(bd + kBaseStub);
    RecordBaseSegment();
    ElementX1 = common::CInt(bx - kBaseStub), ElementD1 = common::CInt(bd - kBaseStub);
    ElementX2 = bx, ElementD2 = bd;
    RecordBaseSegment();
    ElementX1 = ax, ElementD1 = ad, ElementX2 = bx, ElementD2 = bd;
  } else if (BayPass == 0) {
    RecordBaseSegment();
  }
}

}  // namespace plan
