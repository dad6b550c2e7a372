// A new development view of the sample house's ground-floor room (0, 0)-(192, 192): the pick
// has reduced the floor to what the room's walls can show (walls, columns, a hanging wall and
// a waist wall round it, and the neighbouring rooms' walls behind), and the four faces are
// built with their hidden lines removed. The goal is under 5 ms for the four faces.
#include <benchmark/benchmark.h>

#include "plan/development/development_view_build.h"
#include "plan/development/room_pick.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

void Element(plan::PlanProgram& P, int16_t kind, int x1, int y1, int x2, int y2, int16_t f6 = 0,
             int16_t f7 = 0, int16_t f8 = 0) {
  const int i = P.PlanElementCount(1, 1);
  const int16_t v[8] = {int16_t(x1 * 10), int16_t(y1 * 10), int16_t(x2 * 10), int16_t(y2 * 10),
                        kind, f6, f7, f8};
  for (int k = 1; k <= 8; ++k) P.PlanElements(k, 1, i) = v[k - 1];
  P.PlanElementCount(1, 1) = int16_t(i + 1);
}

void Room(plan::PlanProgram& P, int16_t code, int x1, int y1, int x2, int y2) {
  const int i = P.PlanRoomCount(1);
  const int16_t v[5] = {int16_t(x1 * 10), int16_t(y1 * 10), int16_t(x2 * 10), int16_t(y2 * 10),
                        code};
  for (int k = 1; k <= 5; ++k) P.PlanRooms(k, 1, i) = v[k - 1];
  P.PlanRoomCount(1) = int16_t(i + 1);
}

// The ground floor in canvas units, the picked room first among the rooms.
void GroundFloor(plan::PlanProgram& P) {
  const int walls[][4] = {{0, 0, 384, 0},       {384, 0, 384, 288},   {0, 288, 384, 288},
                          {0, 0, 0, 288},       {192, 0, 192, 288},   {0, 192, 192, 192},
                          {192, 144, 384, 144}, {192, 192, 384, 192}, {288, 192, 288, 288}};
  for (const auto& w : walls) Element(P, 1, w[0], w[1], w[2], w[3]);
  const int columns[][2] = {{0, 0},     {192, 0},   {384, 0},   {0, 192},
                            {192, 144}, {384, 144}, {192, 192}, {384, 192},
                            {0, 288},   {192, 288}, {288, 288}, {384, 288}};
  for (const auto& c : columns) Element(P, 3, c[0], c[1], 0, 0, 105);
  Element(P, 14, 96, 96, 0, 0, 120, 120);
  Element(P, 8, 0, 96, 96, 96);
  Element(P, 18, 96, 192, 192, 192);
  Element(P, 19, 0, 144, 48, 144);
  Room(P, 3, 0, 0, 192, 192);
  Room(P, 4, 0, 192, 192, 288);
  Room(P, 2, 192, 0, 384, 144);
  Room(P, 5, 192, 192, 288, 288);
}

// The sample's doors and windows round the room: sliding doors of two and four leaves, one
// with a transom, a fixed window, a single sliding door, a double door and a shutter.
void Fittings(plan::PlanProgram& P) {
  Element(P, 2, 0, 48, 0, 144, 2002, 1800, 2000);
  Element(P, 2, 48, 0, 144, 0, 4002, 2182, 2200);
  Element(P, 6, 0, 150, 0, 186, 1, 900, 2000);
  Element(P, 5, 192, 150, 192, 186, 1, 1800, 1800);
  Element(P, 4, 96, 192, 144, 192, 20001, 2000, 2000);
  Element(P, 7, 150, 0, 186, 0, 1, 1800, 2000);
}

void BuildFourFaces(benchmark::State& state, bool withFittings) {
  platform::ScriptedUi ui;
  plan::PlanProgram P(ui);
  plan::SetStartupValues(P, QStringLiteral("/nonexistent/"));
  P.BuildingSettings(8) = 105;
  P.BuildingSettings(10) = 1820;
  P.CurrentFloor = 1;
  GroundFloor(P);
  if (withFittings) Fittings(P);
  plan::RoomBox box;
  if (plan::FindPickedRoom(P, 960, 960, box) != 1) {
    state.SkipWithError("the room was not picked");
    return;
  }
  P.PlanRoomCount(1) = 2;
  plan::PruneBehindRoomSides(P, box);
  plan::CompactWithEndColumns(P);
  const common::PlanTables picked = P;
  int items = 0;
  for (auto _ : state) {
    state.PauseTiming();
    static_cast<common::PlanTables&>(P) = picked;
    state.ResumeTiming();
    if (!plan::DevelopmentViewBuild(P)) {
      state.SkipWithError("the build failed");
      return;
    }
    items = P.EntityCount2D(1) + P.EntityCount2D(2) + P.EntityCount2D(3) + P.EntityCount2D(4);
    benchmark::DoNotOptimize(items);
  }
  state.counters["items"] = items;
}

void BM_DevelopmentViewFourFaces(benchmark::State& state) { BuildFourFaces(state, false); }
BENCHMARK(BM_DevelopmentViewFourFaces)->Unit(benchmark::kMillisecond);

void BM_DevelopmentViewWithFittings(benchmark::State& state) { BuildFourFaces(state, true); }
BENCHMARK(BM_DevelopmentViewWithFittings)->Unit(benchmark::kMillisecond);

}  // namespace
