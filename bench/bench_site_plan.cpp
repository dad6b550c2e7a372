// The site plan: the redraw of a full site (17 vertices, 10 marks, 1100 building items) on the
// plan canvas, and the shape solver on a determined 17-gon (its redraw included).
// Goals: the redraw under 16 ms, the solver under 2 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/plan_canvas_setup.h"
#include "plan/site/site_command.h"
#include "plan/site/site_mode.h"
#include "plan/site/site_tables.h"
#include "platform/scripted_ui.h"

namespace {

constexpr int kVertices = 17;

// A regular 17-gon about (5360, 3510), radius 2000 tenths, clockwise on the canvas, with its
// side lengths and the fan of division lines from vertex 1.
void FullSite(plan::SiteTables& S, bool withBuilding) {
  plan::ShapeSiteTables(S);
  S.VertexPickTolerance() = 40;
  auto corner = [](int v) {
    const double a = 2 * M_PI * (v - 1) / kVertices;
    return std::pair<double, double>{5360 + 2000 * std::cos(a), 3510 + 2000 * std::sin(a)};
  };
  for (int v = 1; v <= kVertices + 1; ++v) {
    const auto [x, y] = corner(v);
    S.BoundaryVertices(1, v) = static_cast<int16_t>(std::lround(x));
    S.BoundaryVertices(2, v) = static_cast<int16_t>(std::lround(y));
  }
  for (int s = 1; s <= kVertices; ++s) {
    const auto [x1, y1] = corner(s);
    const auto [x2, y2] = corner(s + 1);
    S.SiteLengths(1, s) = static_cast<float>(std::hypot(x2 - x1, y2 - y1));
  }
  S.BoundaryVertexCount() = kVertices;
  S.BoundaryClosed() = 1;
  S.SideLengthsEntered() = 1;
  for (int b = 3; b <= kVertices - 1; ++b) {
    const int m = ++S.DivisionLineCount();
    S.DivisionLines(1, m) = 1;
    S.DivisionLines(2, m) = static_cast<int16_t>(b);
    const auto [x1, y1] = corner(1);
    const auto [x2, y2] = corner(b);
    S.SiteLengths(2, m) = static_cast<float>(std::hypot(x2 - x1, y2 - y1));
    for (int v : {1, b}) S.VertexLines(v, ++S.DivisionLines(4, v)) = static_cast<int16_t>(m);
  }
  for (int m = 1; m <= 10; ++m) {
    S.OrientationMarks(5, m) = static_cast<int16_t>(1000 + 300 * m);
    S.OrientationMarks(6, m) = 1500;
    S.OrientationMarks(4, m) = static_cast<int16_t>(1100 + 300 * m);
    S.OrientationMarks(3, m) = 600;
    S.OrientationMarks(1, m) = static_cast<int16_t>(1050 + 300 * m);
    S.OrientationMarks(2, m) = 1050;
  }
  S.OrientationMarkCount() = 10;
  if (!withBuilding) return;
  for (int b = 1; b <= plan::kBuildingItemSlots; ++b) {
    S.BuildingItems(1, b) = static_cast<int16_t>(4000 + (b % 40) * 70);
    S.BuildingItems(2, b) = static_cast<int16_t>(2500 + (b / 40) * 70);
    S.BuildingItems(3, b) = b % 10 == 0 ? 60 : static_cast<int16_t>(4070 + (b % 40) * 70);
    S.BuildingItems(4, b) = static_cast<int16_t>(2500 + (b / 40) * 70);
    S.BuildingItems(5, b) = b % 10 == 0 ? 2 : 1;
  }
  S.BuildingItemCount() = plan::kBuildingItemSlots;
}

// A site plan open on the plan canvas of a fresh program, its tables holding the full site.
struct OpenSite {
  platform::ScriptedUi ui;
  plan::PlanProgram P{ui};
  explicit OpenSite(bool withBuilding) {
    plan::SetStartupValues(P, "/tmp/");
    ralvik_bench::OpenPlanCanvas(P);
    P.DrawingMode = plan::kModeSitePlan;
    FullSite(P.Site, withBuilding);
  }
};

void BM_SiteRedrawFullSite(benchmark::State& state) {
  OpenSite site(true);
  plan::PlanProgram& P = site.P;
  P.Site.SiteShapeFixed() = 1;
  for (auto _ : state) {
    plan::SiteRedraw(P);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SiteRedrawFullSite)->Unit(benchmark::kMillisecond);

void BM_ComputeSiteShape17(benchmark::State& state) {
  OpenSite site(false);
  plan::PlanProgram& P = site.P;
  const plan::SiteTables start = P.Site;
  for (auto _ : state) {
    state.PauseTiming();
    P.Site = start;
    state.ResumeTiming();
    plan::SiteCall c;
    if (!plan::ComputeSiteShape(P, c)) state.SkipWithError("not determined");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComputeSiteShape17)->Unit(benchmark::kMillisecond);

// The building import of a full floor 1 (3000 elements, 1000 rooms) with its redraw.
// Goal: under 16 ms.
void BM_BuildingImportFullFloor(benchmark::State& state) {
  OpenSite site(false);
  plan::PlanProgram& P = site.P;
  P.Site.SiteShapeFixed() = 1;
  for (int j = 1; j <= 1000; ++j) {
    const int16_t x = static_cast<int16_t>((j % 40) * 240), y = static_cast<int16_t>((j / 40) * 240);
    const int16_t v[8] = {x, y, static_cast<int16_t>(x + 200), static_cast<int16_t>(y + 200), 1, 0, 0, 0};
    for (int k = 1; k <= 8; ++k) P.PlanRooms(k, 1, j) = v[k - 1];
  }
  P.PlanRoomCount(1) = 1001;
  for (int i = 1; i <= 3000; ++i) {
    const int16_t x = static_cast<int16_t>((i % 60) * 160), y = static_cast<int16_t>((i / 60) * 160);
    const int16_t v[7] = {x, y, static_cast<int16_t>(x + 160), y, static_cast<int16_t>(i % 7 == 0 ? 3 : 1), 0, 0};
    for (int k = 1; k <= 7; ++k) P.PlanElements(k, 1, i) = v[k - 1];
  }
  P.PlanElementCount(1, 1) = 3001;
  std::vector<int16_t> kinds(3001);
  for (int i = 1; i <= 3000; ++i) kinds[static_cast<size_t>(i)] = P.PlanElements(5, 1, i);
  P.CurrentTool = 6;
  P.ToolPhase = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 1; i <= 3000; ++i) P.PlanElements(5, 1, i) = kinds[static_cast<size_t>(i)];
    state.ResumeTiming();
    plan::SiteCommand(P);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BuildingImportFullFloor)->Unit(benchmark::kMillisecond);

// One pick of the vertex-angle tool whose angle is known already: no dialog, the count of
// determined vertices. Goal: under 2 ms.
void BM_VertexPickWithoutDialog(benchmark::State& state) {
  OpenSite site(false);
  plan::PlanProgram& P = site.P;
  P.Site.DivisionLineCount() = 0;  // not determined: the solver does not run
  P.Site.VertexDistanceEntered() = 1;
  P.Site.VertexDistance = 500;
  P.Site.DivisionLines(6, 5) = 1;
  P.CurrentTool = 2;
  P.ToolPhase = 0;
  P.CursorX = P.Site.BoundaryVertices(1, 5) / 10.0f;
  P.CursorY = P.Site.BoundaryVertices(2, 5) / 10.0f;
  for (auto _ : state) {
    P.Site.PickedVertexCount() = 0;
    plan::SiteCommand(P);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_VertexPickWithoutDialog)->Unit(benchmark::kMillisecond);

}  // namespace
