// Start-up of RalvikPlan up to the idle main window shown: the window with its menus, status
// bar and prompt line, the program-wide tables at their start values and the start menu
// state. Without the launcher and without the event loop. Goal: well under 300 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "plan/shell/mdi_h_form.h"
#include "plan/shell/plan_startup.h"
#include "plan/shell/program.h"
#include "platform/scripted_ui.h"

namespace {

void BM_StartupToMainWindow(benchmark::State& state) {
  QApplication::setQuitOnLastWindowClosed(false);
  QTemporaryDir folder;
  for (auto _ : state) {
    platform::ScriptedUi ui;
    plan::PlanProgram P(ui);
    std::unique_ptr<plan::MDIHForm> main = plan::OpenMainWindow(P, folder.path() + "/");
    benchmark::DoNotOptimize(main.get());
    state.PauseTiming();
    P.QuitConfirmed = 1;
    main.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace
