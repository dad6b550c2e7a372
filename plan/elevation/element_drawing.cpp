// Drawing one plan element on a face: the entry the wall pass calls, the dispatch by kind and
// the appender through which every builder adds its lines.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

// A request shorter than this both across and up is not worth a line.
constexpr float kShortestSegment = 10;
// The head of a shutter case above the opening top, and its lower part.
constexpr double kCaseRiser = 120;
constexpr double kCaseSide = 160;
// A wide level line reaches this far beyond both sides of the opening.
constexpr double kWideOverhang = 20;

}  // namespace

void ElevationGenerator::DrawFaceElement() {
  const auto& E = P.PlanElements;
  const int f = FloorIndex, i = ElementRow;
  const int16_t word = E(5, f, i);
  if (common::IsBayElement(word) && word % 100 != common::kWaistWall) return;
  ElementKindWord = word;
  ElementCode = E(6, f, i);
  ElementHeight = E(7, f, i);
  ElementHead = E(8, f, i);
  if (!common::IsColumnKind(word % 100)) {
    // A wall or fitting seen end-on shows nothing of itself.
    if (ElementX1 == ElementX2) return;
    DrawCornerLines();
  }
  DrawElementByKind();
}

void ElevationGenerator::DrawElementByKind() {
  const int kind = ElementKindWord % 100;
  SpanX = static_cast<int16_t>(std::abs(ElementX2 - ElementX1));
  SpanDepth = static_cast<int16_t>(std::abs(ElementD2 - ElementD1));
  SpanLength = std::sqrt(static_cast<double>(SpanX) * SpanX + static_cast<double>(SpanDepth) * SpanDepth);
  DrawLeft = ElementX1;
  DrawRight = ElementX2;
  if (BayPass == 1 && !DrawBayFrame()) return;
  switch (kind) {
    case common::kWall: RecordBaseSegment(); break;
    case common::kSlidingDoor:
    case common::kSwingDoor:
    case common::kSingleSlidingDoor:
    case common::kFixedWindow:
    case common::kShutter:
    case common::kFoldingDoor: DrawOpening(); break;
    case common::kColumn: DrawFaceColumn(common::CInt(96.0 / P.ModuleMm * 600)); break;
    case common::kHangingWall: DrawHangingWall(); break;
    case common::kHColumnVertical:
    case common::kHColumnHorizontal:
    case common::kSquareColumn:
    case common::kRoundColumn:
    case common::kRcColumn:
    case common::kRcRoundColumn: DrawSizedColumn(); break;
    case common::kWaistWall: DrawWaistWall(); break;
    case kPorchEdge: DrawPorchBand(); break;
    default: break;  // half columns and the rest show nothing
  }
}

void ElevationGenerator::AddWideLevelSegment() {
  ReqX1 = static_cast<float>(DrawLeft - kWideOverhang);
  ReqX2 = static_cast<float>(DrawRight + kWideOverhang);
  AddLevelSegment();
}

void ElevationGenerator::AddLevelSegment() {
  ReqY2 = ReqY1;
  AddFaceSegment();
}

void ElevationGenerator::AddCaseRiser() {
  ReqY1 = static_cast<float>(OpeningTop - kCaseRiser);
  ReqY2 = static_cast<float>(OpeningTop);
  AddPlumbSegment();
}

void ElevationGenerator::AddCaseSide() {
  ReqY1 = static_cast<float>(OpeningTop - kCaseSide);
  ReqY2 = static_cast<float>(OpeningTop - kCaseRiser);
  AddPlumbSegment();
}

void ElevationGenerator::AddPlumbSegment() {
  ReqX2 = ReqX1;
  AddFaceSegment();
}

void ElevationGenerator::AddFaceSegment() {
  if (ReqX1 > ReqX2) {
    std::swap(ReqX1, ReqX2);
    std::swap(ReqY1, ReqY2);
    std::swap(ReqDepth1, ReqDepth2);
  }
  if (ReqX1 == ReqX2 && ReqY1 > ReqY2) std::swap(ReqY1, ReqY2);
  PlaceRequestDepths();
  AddSegmentAsIs();
}

void ElevationGenerator::PlaceRequestDepths() {
  // On a slanted element the depths follow the element's line under each end.
  if (ElementX1 == ElementX2 || ElementD1 == ElementD2) return;
  const float run = common::ToInt16(ElementX2 - ElementX1);
  const float rise = common::ToInt16(ElementD2 - ElementD1);
  ReqDepth1 = (ReqX1 - ElementX1) * rise / run + ElementD1;
  ReqDepth2 = (ReqX2 - ElementX1) * rise / run + ElementD1;
}

void ElevationGenerator::AddSegmentAsIs() {
  if (std::abs(ReqX2 - ReqX1) < kShortestSegment && std::abs(ReqY2 - ReqY1) < kShortestSegment)
    return;
  StoreFaceSegment();
}

void ElevationGenerator::StoreFaceSegment() {
  if (F.SegmentCount >= kElevationFaceRows) return;
  const int r = F.SegmentCount;
  F.Segments(1, r) = common::CInt(ReqX1);
  F.Segments(2, r) = common::CInt(ReqDepth1);
  F.Segments(3, r) = common::CInt(ReqY1);
  F.Segments(4, r) = common::CInt(ReqX2);
  F.Segments(5, r) = common::CInt(ReqDepth2);
  F.Segments(6, r) = common::CInt(ReqY2);
  F.Segments(7, r) = ReqClass;
  F.SegmentCount = static_cast<int16_t>(r + 1);
}

}  // namespace plan
