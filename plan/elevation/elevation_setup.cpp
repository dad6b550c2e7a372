// The set-up of a new elevation: the window, the plan and roof plan loaded afresh, and the
// tables reshaped for the generation.
#include "plan/elevation/elevation_setup.h"

#include "common/plan_geometry/roof_plan_order.h"
#include "common/plan_geometry/wall_runs.h"
#include "common/vb/vb_numeric.h"
#include "plan/elevation/elevation_generation.h"
#include "plan/elevation/elevation_work.h"
#include "plan/elevation/form_rnew.h"
#include "plan/shell/program.h"
#include "plan/store/drawing_store.h"

namespace plan {

namespace {

const QString kSetUpTitle = QStringLiteral("立面図新規作成");
constexpr int16_t kFewestRoofRows = 5;  // four roof lines and the next free row
constexpr int16_t kLevelTileLinesForMany = 10;
constexpr double kEdgeElementBudget = 1500;

constexpr int16_t kRoomBayWindow = 19;
constexpr int16_t kVerandaEdge = 18;
// Field 8 of a room from which the room pass takes it as three corners.
constexpr int16_t kSetupThreeCornerMarker = 1000;

}  // namespace

ElevationSetup::ElevationSetup(PlanProgram& program) : P(program), W(program.Elevation) {
  Buffer.ReDim(1, 7, 0, kElevationSegmentRows);
}

bool ElevationSetup::RefuseWithoutRoof() {
  if (P.RoofCounts(1, 1, 1) >= kFewestRoofRows) return false;
  P.ui.Beep();
  P.ui.MsgBox(QStringLiteral("必要な図面がまだ入っていませんので終ります。"),
              platform::MsgButtons::OK, platform::MsgIcon::None, 1, kSetUpTitle);
  P.DrawingCode = 0;
  return true;
}

void ElevationSetup::AskRidgeTiles() {
  P.ui.Beep();
  const platform::MsgResult a =
      P.ui.MsgBox(QStringLiteral("屋根の棟にのし瓦をのせますか？"), platform::MsgButtons::YesNo,
                  platform::MsgIcon::None, 1, QStringLiteral("立面図新規作成の屋根確認"));
  NoRidgeTiles = a == platform::MsgResult::Yes ? 0 : 1;
}

void ElevationSetup::CountLevelTileLines() {
  ManyLevelTileLines = 0;
  int counter = 1;
  for (int i = 1; i <= P.RoofCounts(1, 1, 2) - 1; ++i) {
    if (P.RoofTileLines(1, 7, i) == 0 || P.RoofTileLines(1, 3, i) != P.RoofTileLines(1, 6, i))
      continue;
    if (++counter > kLevelTileLinesForMany) {
      ManyLevelTileLines = 1;
      return;
    }
  }
}

void ElevationSetup::TakeWallsInPieces() {
  // The faces draw a wall where it stands and leave it open under a door or window, under a
  // hanging wall and over a waist wall, each drawn as its own element; a bay's walls meet its
  // fittings, which lend them their heights. So every floor's walls are taken in pieces up to
  // each of those, before the exterior filter looks at them piece by piece: a wall drawn whole
  // from corner to corner, in pieces up to its openings or module by module gives one elevation.
  // The pieces are taken in a copy of the plan, which the elevation's passes go on to work on;
  // the copy keeps the free items past each floor that the plan as drawn has for the porch and
  // veranda edges.
  PlanCopy.emplace(P);
  // An opening clicked a few tenths off its wall's line is the opening drawn on it.
  for (int floor = 1; floor <= FloorCount; ++floor) {
    const auto list = common::WallOpenings::kFittingsAndPartWalls;
    PlanCopy->TakeWallsInPieces(floor, list,
                                common::RunsWithOpeningsOnWallLines(P, P.PlanElements, floor,
                                                                    P.PlanElementCount(1, floor), list));
  }
}

void ElevationSetup::ClearInteriorElements() {
  for (int floor = 1; floor <= FloorCount; ++floor) {
    const int last = P.PlanElementCount(1, floor);
    for (int i = 1; i <= last; ++i) {
      int16_t& word = P.PlanElements(5, floor, i);
      if (word == 0) continue;
      const int kind = common::Mod(word, 100);
      // A sliding door given as an opening only, with no fitting to show.
      if (kind == common::kSlidingDoor && P.PlanElements(6, floor, i) >= 10000 &&
          P.PlanElements(7, floor, i) <= 0) {
        word = 0;
        continue;
      }
      FilterExteriorElement(floor, i, kind);
      if (ProbeInside1 == 1 && ProbeInside2 == 1) word = 0;
    }
  }
}

void ElevationSetup::AppendPorchAndVerandaEdges() {
  for (int floor = 1; floor <= FloorCount; ++floor) {
    for (int r = 1; r <= P.PlanRoomCount(floor) - 1; ++r) {
      int16_t& code = P.PlanRooms(5, floor, r);
      if (code == kRoomBayWindow) code = 0;
      if (code != kRoomPorch && code != kRoomVeranda) continue;
      const int16_t kind = code == kRoomPorch ? kPorchEdge : kVerandaEdge;
      const float x1 = P.PlanRooms(1, floor, r), y1 = P.PlanRooms(2, floor, r);
      const float x2 = P.PlanRooms(3, floor, r), y2 = P.PlanRooms(4, floor, r);
      if (P.PlanRooms(8, floor, r) < kSetupThreeCornerMarker) {
        StoreRoomEdgeElement(floor, x1, y1, x2, y1, kind);
        StoreRoomEdgeElement(floor, x2, y1, x2, y2, kind);
        StoreRoomEdgeElement(floor, x1, y2, x2, y2, kind);
        StoreRoomEdgeElement(floor, x1, y1, x1, y2, kind);
      } else {
        const float x3 = P.PlanRooms(6, floor, r), y3 = P.PlanRooms(7, floor, r);
        StoreRoomEdgeElement(floor, x1, y1, x2, y2, kind);
        StoreRoomEdgeElement(floor, x2, y2, x3, y3, kind);
        StoreRoomEdgeElement(floor, x1, y1, x3, y3, kind);
      }
    }
  }
}

void ElevationSetup::StoreRoomEdgeElement(int floor, float x1, float y1, float x2, float y2,
                                          int16_t kind) {
  const int16_t n = P.PlanElementCount(1, floor);
  // The budget is the plan's as drawn: the items the walls' pieces added do not count.
  const int asDrawn = n - (PlanCopy ? PlanCopy->AddedByPieces(floor) : 0);
  if (asDrawn > kEdgeElementBudget / FloorCount) return;
  P.PlanElements(1, floor, n) = common::CInt(x1);
  P.PlanElements(2, floor, n) = common::CInt(y1);
  P.PlanElements(3, floor, n) = common::CInt(x2);
  P.PlanElements(4, floor, n) = common::CInt(y2);
  P.PlanElements(5, floor, n) = kind;
  P.PlanElementCount(1, floor) = common::ToInt16(n + 1);
}

void ElevationSetup::HandOver() {
  P.ViewSettings(1, 1) = NextPolygon;
  P.ViewSettings(1, 2) = RoofFaceCount;
  P.ViewSettings(1, 3) = FirstTileRow;
  P.ViewSettings(1, 4) = FaceLimit;
}

void ElevationSetup::Run() {
  P.ModuleMm = P.BuildingSettings(10);
  FloorCount = P.BuildingSettings(9);
  if (FloorCount == 0) FloorCount = kDefaultFloorCount;
  if (RefuseWithoutRoof()) return;
  AskRidgeTiles();
  W.Shape();
  // The faces walked, their lines cut and the tile lines of faces not seen dropped in the order
  // of their values, however the roof was clicked.
  common::PutRoofPlanInOrder(P);
  CountLevelTileLines();
  RoofFaceCount = common::ToInt16(P.RoofCounts(1, 1, 3) - 1);
  BuildRoofFaceOutlines();
  FaceLimit = P.RoofCounts(1, 1, 3);
  CollectRoofSegments();
  P.RoofTileLines.ReDim(0, 1, 0, 9, 0, 2);
  P.RoofCounts(1, 1, 2) = 1;
  TakeWallsInPieces();
  ClearInteriorElements();
  AppendPorchAndVerandaEdges();
  HandOver();
  // The copy goes on to the generation as its tables, which it releases at its end; the plan
  // is loaded again before any plan mode uses it. A set-up left after an error leaves the plan
  // as drawn.
  if (PlanCopy) PlanCopy->Release();
  P.DrawingCode = 1;
}

void PrepareNewElevation(PlanProgram& P) {
  common::Guard g = P.MakeGuard();
  P.DrawingCode = 0;
  g.run([&] {
    OpenElevationWindow(P);
    P.DrawingCode = 0;
    // A plan read only in part is no ground for an elevation.
    if (!DrawingLoad(P)) {
      P.DrawingCode = 0;
      return;
    }
    ElevationSetup setup(P);
    setup.Run();
  });
  // Left after a reported error: nothing to go on with.
  if (g.left()) P.DrawingCode = 0;
}

}  // namespace plan
