// One Japanese room of the room allocation, from the mouse-down of its second corner to the
// room, its mats and its name drawn on the canvas: the canvas erases its cursor and band, the
// command orders the corners, tests the room against every room of the floor, stores and draws
// the room, its seven mat lines and its two name characters, then the floor's elements and
// lines again over its colour. The floor already holds 999 rooms, so the new one is the last
// the floor takes. Goal: under 2 ms. On a floor that also holds 3000 elements (walls and
// openings) and 4491 lines, so that the room's nine lines are the last the floor takes: goal
// under 16 ms.
#include <benchmark/benchmark.h>

#include "bench/plan_canvas_setup.h"
#include "common/files/plan_tables.h"
#include "common/vb/tool_state.h"
#include "plan/rooms/room_mode.h"
#include "plan/rooms/symbol_mode.h"
#include "plan/rooms/symbol_delete.h"
#include "plan/shell/form_sakuz.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

void JapaneseRoomClick(benchmark::State& state, bool elementsAndLines) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::FormSakuz& f = ralvik_bench::OpenPlanCanvas(
      P, [&] { plan::SetStartupValues(P, QStringLiteral("/nonexistent/")); });
  P.DrawingMode = plan::kModeRooms;
  P.PitchIndex = 6;
  if (elementsAndLines) {
    for (int i = 1; i <= 3000; ++i) {
      const int x = -9000 + (i % 60) * 400, y = -4000 + (i / 60) * 200;
      const int16_t v[8] = {int16_t(x), int16_t(y), int16_t(x + 380), int16_t(y),
                            int16_t(1 + i % 7), 2102, 1800, 2000};
      for (int k = 1; k <= 8; ++k) P.PlanElements(k, 1, i) = v[k - 1];
    }
    P.PlanElementCount(1, 1) = 3001;
    for (int i = 1; i <= 4491; ++i) {
      const int x = -9000 + (i % 60) * 400, y = -3900 + (i / 60) * 200;
      const int16_t kinds[5] = {1, 2, 6, 9, 4};
      const int16_t kind = kinds[i % 5];
      const int16_t v[5] = {int16_t(x), int16_t(y), int16_t(kind == 9 ? 0 : x + 380),
                            int16_t(kind == 9 ? 0x41 : y + 50), kind};
      for (int k = 1; k <= 5; ++k) P.PlanLines(k, 1, i) = v[k - 1];
    }
    P.PlanLineCount(1, 1) = 4492;
  }

  // 999 rooms of one module in rows above the new one.
  for (int i = 1; i <= 999; ++i) {
    const int x = -9000 + (i % 40) * 480, y = -4000 + (i / 40) * 120;
    const int16_t v[5] = {int16_t(x), int16_t(y), int16_t(x + 480), int16_t(y + 120),
                          int16_t(1 + i % 22)};
    for (int k = 1; k <= 5; ++k) P.PlanRooms(k, 1, i) = v[k - 1];
  }
  P.PlanRoomCount(1) = 1000;
  const int16_t lines = P.PlanLineCount(1, 1);

  P.CurrentTool = 0;  // "和室"
  P.ToolPhase = common::kTwoPointRectangle;
  for (auto _ : state) {
    P.ClickStep = 1;
    P.ClickX(1) = 0;
    P.ClickY(1) = 0;
    P.CursorX = 192;
    P.CursorY = 192;
    f.Picture3_MouseDown(1, 0, P.CursorX, P.CursorY);
    state.PauseTiming();
    if (P.PlanRoomCount(1) != 1001 || P.PlanLineCount(1, 1) != lines + 9) {
      state.SkipWithError("the room was not stored");
      break;
    }
    P.PlanRoomCount(1) = 1000;
    P.PlanLineCount(1, 1) = lines;
    state.ResumeTiming();
  }
  if (!ui.boxes().empty()) state.SkipWithError("a message was shown");
  delete P.MDIHForm.get();
}
void BM_JapaneseRoomClick(benchmark::State& state) { JapaneseRoomClick(state, false); }
void BM_JapaneseRoomClickFullFloor(benchmark::State& state) { JapaneseRoomClick(state, true); }
BENCHMARK(BM_JapaneseRoomClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JapaneseRoomClickFullFloor)->Unit(benchmark::kMicrosecond);

// A full floor (4500 lines of plain, tatami, text and arc kinds, 1000 rooms) and an area over
// a quarter of it: the room delete through the room command and the face cut through the
// symbol command, each with the redraw of the whole floor that ends it. The floor is put back
// between runs, outside the timing. Goal: under 16 ms.
void FullFloorForCuts(plan::PlanProgram& P) {
  for (int i = 1; i <= 4500; ++i) {
    const int x = -9000 + (i % 60) * 400, y = -4000 + (i / 60) * 200;
    const int16_t kinds[5] = {1, 2, 6, 9, 1005 + 3142};
    const int16_t kind = kinds[i % 5];
    const int16_t f[5] = {int16_t(x), int16_t(y), int16_t(kind == 9 ? 0 : kind > 1000 ? 150 : x + 380),
                          int16_t(kind == 9 ? 0x41 : kind > 1000 ? 0 : y + 150), kind};
    for (int k = 1; k <= 5; ++k) P.PlanLines(k, 1, i) = f[k - 1];
  }
  P.PlanLineCount(1, 1) = 4501;
  for (int i = 1; i <= 1000; ++i) {
    const int x = -9000 + (i % 40) * 600, y = -4000 + (i / 40) * 600;
    const int16_t f[5] = {int16_t(x), int16_t(y), int16_t(x + 480), int16_t(y + 480),
                          int16_t(1 + i % 22)};
    for (int k = 1; k <= 5; ++k) P.PlanRooms(k, 1, i) = f[k - 1];
  }
  P.PlanRoomCount(1) = 1001;
}

void AreaClear(benchmark::State& state, bool faceCut) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  ralvik_bench::OpenPlanCanvas(
      P, [&] { plan::SetStartupValues(P, QStringLiteral("/nonexistent/")); });
  P.DrawingMode = faceCut ? plan::kModeSymbols : plan::kModeRooms;
  FullFloorForCuts(P);
  const common::VbArray<int16_t> lines = P.PlanLines, rooms = P.PlanRooms;
  for (auto _ : state) {
    P.CurrentTool = faceCut ? 16 : 26;
    P.ToolPhase = common::kTwoPointRectangle;
    P.ClickX(1) = -900;
    P.ClickY(1) = -400;
    P.CursorX = 300;
    P.CursorY = 200;
    if (faceCut) {
      plan::SymbolCommand(P);
    } else {
      plan::RoomCommand(P);
    }
    state.PauseTiming();
    P.PlanLines = lines;
    P.PlanRooms = rooms;
    P.PlanLineCount(1, 1) = 4501;
    state.ResumeTiming();
  }
  if (!ui.boxes().empty()) state.SkipWithError("a message was shown");
  delete P.MDIHForm.get();
}
void BM_RoomDeleteFullFloor(benchmark::State& state) { AreaClear(state, false); }
void BM_FaceCutFullFloor(benchmark::State& state) { AreaClear(state, true); }
BENCHMARK(BM_RoomDeleteFullFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceCutFullFloor)->Unit(benchmark::kMillisecond);

// A one-point delete on the full floor that hits nothing: every item's hit test, no redraw.
// Goal: under 2 ms.
void BM_PointDeleteMissFullFloor(benchmark::State& state) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
  FullFloorForCuts(P);
  for (auto _ : state) plan::DeleteLineItemsAt(P, 15000, 15000);
  if (ui.beeps() != 0) state.SkipWithError("the click hit something");
}
BENCHMARK(BM_PointDeleteMissFullFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
