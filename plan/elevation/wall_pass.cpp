// The wall pass of a face: every floor's plan elements taken into the face, those behind the
// front of a room dropped, the rest drawn, the walls facing the viewer collected for their
// surfaces; then the ground and the base line of the ground floor.
#include <cmath>
#include <cstdlib>

#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

constexpr double kWallGroundLevel = 6150;
// How far a wall may lie from a room's front edge and still count as on it.
constexpr double kRoomEdgeTolerance = 4;
constexpr int kFrontWallRows = 100;
constexpr int16_t kThreePointRoom = 1000;

struct FaceEnd {
  int16_t x, d;
};

}  // namespace

void ElevationGenerator::ToFaceFrame(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2,
                                     int k) const {
  if (common::IsColumnKind(k)) {
    x2 = x1;
    y2 = y1;
  }
  const auto frame = [&](int16_t x, int16_t y) -> FaceEnd {
    using common::ToInt16;
    switch (FaceNumber) {
      case 1: return {x, ToInt16(11000 - y)};
      case 2: return {y, ToInt16(x + 4500)};
      case 3: return {ToInt16(11200 - x), ToInt16(y + 4000)};
      default: return {ToInt16(7500 - y), ToInt16(16000 - x)};
    }
  };
  FaceEnd a = frame(x1, y1), b = frame(x2, y2);
  if (a.x > b.x) std::swap(a, b);
  x1 = a.x, y1 = a.d, x2 = b.x, y2 = b.d;
}

void ElevationGenerator::SetFloorLevels() {
  const auto& S = P.BuildingSettings;
  const int f = FloorIndex;
  const double module = P.ModuleMm;
  const auto level = [&](int16_t girder) {
    return kWallGroundLevel - common::ToInt16(girder + S(1)) / module * kLevelsPerModule;
  };
  FloorTop = level(S(f + 1));
  if (f == 1) {
    FloorBottom = kWallGroundLevel;
    FloorLine = kWallGroundLevel - S(1) / module * kLevelsPerModule;
  } else {
    FloorBottom = level(S(f));
    FloorLine = FloorBottom;
  }
  FloorLineRounded = common::CInt(FloorLine);
}

ElevationGenerator::RoomSpan ElevationGenerator::RoomSpanOf(int r) const {
  const int f = FloorIndex;
  const auto& R = P.PlanRooms;
  RoomSpan span;
  if (!HouseRoomsOfFloor().Counts(r)) return span;
  FaceEnd left{}, right{};
  if (R(8, f, r) >= kThreePointRoom) {
    int16_t ax = R(1, f, r), ad = R(2, f, r), bx = R(3, f, r), bd = R(4, f, r);
    ToFaceFrame(ax, ad, bx, bd, 0);
    int16_t tx = R(6, f, r), td = R(7, f, r), tx2 = tx, td2 = td;
    ToFaceFrame(tx, td, tx2, td2, 0);
    const FaceEnd a{ax, ad}, b{bx, bd}, t{tx, td};
    left = a.x >= b.x ? b : a;
    if (t.x < left.x) left = t;
    right = a.x > b.x ? a : b;
    if (t.x > right.x) right = t;
  } else {
    int16_t x1 = R(1, f, r), y1 = R(2, f, r), x2 = R(3, f, r), y2 = R(4, f, r);
    switch (FaceNumber) {
      case 1: y1 = y2; break;
      case 2: x2 = x1; break;
      case 3: y2 = y1; break;
      default: x1 = x2; break;
    }
    ToFaceFrame(x1, y1, x2, y2, 0);
    left = {x1, y1};
    right = {x2, y2};
  }
  span.x1 = left.x, span.d1 = left.d, span.x2 = right.x, span.d2 = right.d;
  span.counts = std::abs(span.x2 - span.x1) >= 1;
  return span;
}

const common::HouseRooms& ElevationGenerator::HouseRoomsOfFloor() const {
  if (!RoomSpansKept || !FloorHouseRooms) FloorHouseRooms.emplace(P, FloorIndex);
  return *FloorHouseRooms;
}

bool ElevationGenerator::BehindARoom(std::vector<RoomSpan>* fronts) const {
  const int f = FloorIndex;
  const double wx1 = ElementX1, wx2 = ElementX2;
  for (int r = 1; r <= P.PlanRoomCount(f) - 1 || r == 1; ++r) {
    RoomSpan fresh;
    if (!RoomSpansKept) {
      fresh = RoomSpanOf(r);
    } else if (size_t(r) >= RoomSpans.size()) {
      RoomSpans.resize(size_t(r) + 1);
    }
    RoomSpan& span = RoomSpansKept ? RoomSpans[size_t(r)] : fresh;
    if (RoomSpansKept && !span.known) {
      span = RoomSpanOf(r);
      span.known = true;
    }
    if (!span.counts) continue;
    const double rx1 = span.x1, rd1 = span.d1, rx2 = span.x2, rd2 = span.d2;
    const double tol = kRoomEdgeTolerance;
    const bool overlaps = (wx1 <= rx1 + tol && wx2 > rx1 + tol) ||
                          (rx1 + tol < wx1 && wx1 < rx2 - tol);
    if (!overlaps) continue;
    // A wall that reaches past the room's front edge has nothing of this room in front of the
    // part outside it (a lower annex before part of a wider house): it stays, and the
    // hidden-line pass hides only what the annex's own surfaces cover.
    if (wx1 < rx1 - tol || wx2 > rx2 + tol) continue;
    const double mx = common::CInt((wx1 + wx2) / 2);
    const double md = common::CInt((static_cast<double>(ElementD1) + ElementD2) / 2);
    const double e = (rd2 - rd1) / (rx2 - rx1) * (mx - rx1) + rd1;
    if (md - e > tol) {
      // Every room in front counts: the corners above them stand above the highest of their
      // walls, whichever room the floor lists first.
      if (fronts == nullptr) return true;
      fronts->push_back(span);
    }
  }
  return fronts != nullptr && !fronts->empty();
}

void ElevationGenerator::StoreFrontWall(int16_t kindWord) {
  const int k = kindWord % 100;
  if (k == common::kHangingWall || k > common::kWaistWall) return;
  const bool bay = common::IsBayElement(kindWord);
  if (!bay && (ElementX1 == ElementX2 || k == common::kWaistWall)) return;
  if (FrontWallCount >= kFrontWallRows) return;
  const int n = FrontWallCount;
  FrontWalls(1, n) = ElementX1;
  FrontWalls(2, n) = ElementD1;
  FrontWalls(3, n) = ElementX2;
  FrontWalls(4, n) = ElementD2;
  FrontWalls(5, n) = ElementRow;
  FrontWallCount = static_cast<int16_t>(n + 1);
}

void ElevationGenerator::BuildWalls() {
  BaseSegments.ReDim(0, 5, 0, kBaseSegmentRows);
  BaseSegmentCount = 1;
  const auto& E = P.PlanElements;
  FloorIndex = 1;
  do {
    const int f = FloorIndex;
    SetFloorLevels();
    FrontWalls.ReDim(0, 7, 0, kFrontWallRows);
    EdgePoints.ReDim(0, 4, 0, kEdgePointRows);
    FrontWallCount = 1;
    EdgePointCount = 1;
    RoomSpans.clear();
    FloorHouseRooms.reset();
    RoomSpansKept = true;
    struct Release {
      bool& kept;
      ~Release() { kept = false; }
    } release{RoomSpansKept};
    for (int i = 1; i <= P.PlanElementCount(1, f) - 1 || i == 1; ++i) {
      const int16_t kindWord = E(5, f, i);
      if (kindWord < 1) continue;
      ElementRow = static_cast<int16_t>(i);
      ElementX1 = E(1, f, i), ElementD1 = E(2, f, i);
      ElementX2 = E(3, f, i), ElementD2 = E(4, f, i);
      ToFaceFrame(ElementX1, ElementD1, ElementX2, ElementD2, kindWord % 100);
      std::vector<RoomSpan> fronts;
      if (BehindARoom(&fronts)) {
        DrawCornersAboveRoomInFront(fronts);
        continue;
      }
      StoreFrontWall(kindWord);
      DrawFaceElement();
    }
    DrawBayWindows();
    DrawTopSteps();
    StoreEdgeLines();
    BuildWallSurfaces();
    ++FloorIndex;
  } while (FloorIndex <= FloorTotal);
  FrontWalls.ReDim(0, 1, 0, 1);
  EdgePoints.ReDim(0, 1, 0, 1);
  // The ground: a surface just in front of the house over the whole width, from the ground
  // line down, hides every part of a line below ground.
  WorkQuad = {FacePoint{-10000, 10, 6150}, FacePoint{20000, 10, 6150},
              FacePoint{20000, 10, 8600}, FacePoint{-10000, 10, 8600}};
  AddSurface();
  DrawBaseLine();
  BaseSegments.ReDim(0, 1, 0, 1);
}

}  // namespace plan
