// The generation of a new detailed plan: the question whether the plan's own lines are taken
// over, the work files, the symbol pass over all floors, then floor by floor the walls, the
// other elements, the room marks, the wall faces, the column casings and the bay-window rows.
#include <cstdlib>
#include <utility>

#include "common/vb/guarded.h"
#include "common/vb/vb_numeric.h"
#include "plan/detail/detail_generation.h"
#include "plan/detail/detail_work.h"
#include "plan/shell/program.h"

namespace plan {

namespace {

using detail::DetailWork;

// Line kinds of the plan.
constexpr int16_t kPlanCircleKinds = 1000;
constexpr int16_t kPlanText = 9, kPlanFigure = 10, kPlanRectangle = 14;
constexpr int16_t kSmallSymbolRadius = 20, kTakenSymbolRadius = 10;
// Rooms.
constexpr int16_t kCloset = 1, kJapaneseRoom = 2, kVoid = 15;
constexpr int16_t kFourPointRoom = 100, kTriangleRoom = 10000;
constexpr float kVoidInsetMm = 30;

// The plan's own lines of one floor, as the detailed plan draws them.
void SymbolPass(PlanProgram& P, DetailWork& w) {
  const int floor = P.CurrentFloor;
  detail::TakeSheetReach(P, w);
  const int count = P.PlanLineCount(1, floor);
  for (int i = 1; i <= count - 1; ++i) {
    const int16_t k = P.PlanLines(5, floor, i);
    if (k == 0) continue;
    w.SegX1 = P.PlanLines(1, floor, i);
    w.SegY1 = P.PlanLines(2, floor, i);
    w.SegX2 = P.PlanLines(3, floor, i);
    w.SegY2 = P.PlanLines(4, floor, i);
    if (k >= kPlanCircleKinds) {
      if (w.SegX2 == kSmallSymbolRadius) w.SegX2 = kTakenSymbolRadius;
      w.SegKind = k;
      detail::EmitArc(P, w);
      continue;
    }
    switch (k) {
      case 1:
      case 4:
      case 5:
      case 6:
      case 7:
      case 11:
      case 12:
      case 13: detail::EmitSolidLine(P, w); break;
      case 2: detail::EmitDottedLine(P, w); break;
      case 3: detail::EmitDashDotLine(P, w); break;
      case kPlanText:
      case kPlanFigure:
        w.SegKind = static_cast<int16_t>(k + 2);
        detail::EmitDetailRow(P, w);
        break;
      case kPlanRectangle: detail::EmitRectangle(P, w); break;
      default: break;  // 8, 15-999 and negative kinds are not taken
    }
  }
}

// Four-point outlines always; closet and void crosses and tatami only when the plan's own
// lines were not taken over.
void DetailRoomMarks(PlanProgram& P, DetailWork& w) {
  const int floor = P.CurrentFloor;
  for (const int r : w.roomOrder) {
    w.rowOwner = detail::RowOwner(3, r);
    const int16_t code = P.PlanRooms(5, floor, r);
    if (std::abs(static_cast<int32_t>(code)) > kFourPointRoom) {
      detail::EmitFourPointRoomOutline(P, w, r);
      continue;
    }
    if (w.symbolAnswer == 1 || P.PlanRooms(8, floor, r) >= kTriangleRoom) continue;
    switch (code) {
      case kCloset: detail::EmitRoomCross(P, w, r, w.H); break;
      case kVoid: detail::EmitRoomCross(P, w, r, kVoidInsetMm * w.m + w.H); break;
      case kJapaneseRoom: detail::EmitTatamiLayout(P, w, r, w.H); break;
      default: break;
    }
  }
}

// One row per bay-window element of the floor other than its columns, as the working copy of
// the elements holds it now.
void WriteBayWindowRows(PlanProgram& P, DetailWork& w) {
  const int floor = P.CurrentFloor;
  for (int i = 1; i < w.elementCount; ++i) {
    const int16_t kind = w.elements(5, floor, i);
    if (kind / 100 != 3 || kind % 100 == 3) continue;
    w.row.clear();
    detail::AppendWorkFileRow(
        w.row, {P.CurrentFloor, w.elements(1, floor, i), w.elements(2, floor, i),
                w.elements(3, floor, i), w.elements(4, floor, i), kind, w.elements(6, floor, i),
                w.elements(7, floor, i), w.elements(8, floor, i)});
    w.Write(w.bayWindows, w.row);
  }
}

void TreatFloor(PlanProgram& P, DetailWork& w) {
  detail::StartFloorRows(P, w);
  detail::TakeWallsInPieces(P, w);
  // Two faces an element at most.
  w.wallFaces.ReDim(1, 5, 1, 2 * w.elements.UBound(3));
  w.wallFaceCount = 0;
  w.wallFaceOwners.clear();
  detail::IndexFloor(P, w);
  detail::WalkOrder(P, w);
  detail::TakeSheetReach(P, w);
  detail::ClassifyWallSides(P, w);
  detail::PrepareOpenings(P, w);
  DetailRoomMarks(P, w);
  detail::DetailWallFaces(P, w);
  detail::DetailColumnCasings(P, w);
  detail::WriteFloorRows(P, w);
  WriteBayWindowRows(P, w);
}

}  // namespace

bool DetailGenerate(PlanProgram& P, DetailWork& w) {
  common::Guard g = P.MakeGuard();
  w.guard = &g;
  const bool completed = g.run([&] {
    P.CurrentFloor = 1;
    w.m = static_cast<float>(96.0f / static_cast<float>(P.ModuleMm));
    // The product is the system's 16-bit one: a wall above 682 mm overflows here.
    const int16_t product = common::CInt(static_cast<int32_t>(P.BuildingSettings(8)) * 48);
    w.H = static_cast<float>(product) / static_cast<float>(P.ModuleMm);
    w.m20 = 1920.0f / static_cast<float>(P.ModuleMm);
    P.ui.Beep();
    w.symbolAnswer = P.ui.MsgBox(QStringLiteral("記号取り込みしますか？"),
                                 platform::MsgButtons::YesNo, platform::MsgIcon::None, 1,
                                 QStringLiteral("平面詳細図新規作成")) == platform::MsgResult::Yes
                         ? 1
                         : 0;
    w.elements = P.PlanElements;
    for (auto [file, name] : {std::pair{&w.symbols, detail::kSymbolWorkFile},
                              std::pair{&w.lines, detail::kLineWorkFile}}) {
      g.io([&] { file->OpenOutput(w.Path(name)); });
      file->BufferWrites();
    }
    g.io([&] { w.bayWindows.OpenOutput(w.Path(detail::kBayWindowWorkFile)); });
    const int floors = P.BuildingSettings(9);
    if (w.symbolAnswer == 1) {
      w.symbolPass = 1;
      for (P.CurrentFloor = 1; P.CurrentFloor <= floors; ++P.CurrentFloor) SymbolPass(P, w);
      w.symbolPass = 0;
    }
    for (P.CurrentFloor = 1; P.CurrentFloor <= floors; ++P.CurrentFloor) TreatFloor(P, w);
    // The symbol and line files stay open for the build, with every row written.
    g.io([&] { w.symbols.FlushPending(); });
    g.io([&] { w.lines.FlushPending(); });
    w.bayWindows.Close();
    P.DrawingCode = kStoredDrawingOpened;
  });
  w.guard = nullptr;
  return completed;
}

}  // namespace plan
