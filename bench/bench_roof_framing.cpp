// The roof-framing plan on the real structural canvas in the double view of a 1024 x 768 main
// window: one floor full (3000 members of every kind, 699 columns) redrawn from a cleared
// canvas, and the roof outline of a 2000-entry .K7 file (goal for each under 16 ms).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "frame/framing/roof_framing_plan.h"
#include "frame/roof/roof_lines_file.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/frame_startup.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_views.h"
#include "platform/scripted_ui.h"

namespace {

// Sets up everything before timing starts: a program with its main window, floor 1 filled with
// columns and members, and a roof-line file in a temporary folder. Both benchmarks build one
// outside their loops, so only the drawing calls are timed.
struct FullRoofFloor {
  platform::ScriptedUi ui;
  frame::FrameProgram P{ui};
  QTemporaryDir dir;
  FullRoofFloor() {
    frame::StartFrame(P, QStringLiteral("/tmp/"));
    P.MDIKForm().showNormal();
    P.MDIKForm().resize(1024, 768);
    frame::ShowPlanCanvas(P);
    P.DrawingMode = frame::kModeRoofFraming;
    P.ColumnElements.ReDim(1, 5, 1, 5, 1, 700);
    // A count holds the next free index, so 1 means an empty floor and 700 below means 699
    // columns.
    for (int f = 1; f <= 5; ++f) P.ColumnCount(1, 1, f) = 1;
    const int codes[] = {1, 7, 8, 13, 102, 208, 0};
    for (int i = 1; i <= 699; ++i) {
      P.ColumnElements(1, 1, i) = static_cast<int16_t>(300 + (i % 33) * 240);
      P.ColumnElements(1, 2, i) = static_cast<int16_t>(300 + (i / 33) * 240);
      P.ColumnElements(1, 3, i) = static_cast<int16_t>(codes[i % 7]);
    }
    P.ColumnCount(1, 1, 1) = 700;
    P.RoofFramingMembers.ReDim(1, 5, 1, 7, 1, 3000);
    // The 19 kinds share no factor with the 3 directions or the odd/even test below, so every kind
    // meets each combination.
    const int kinds[] = {1, 1, 2, 2, 3, 4, 5, 6, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 0};
    for (int i = 1; i <= 3000; ++i) {
      const int kind = kinds[i % 19];
      const int x = 300 + (i % 40) * 190, y = 300 + (i / 40) * 90;
      const bool oblique = i % 3 == 0, vertical = i % 3 == 1;
      // Member 3 has kind 2 and is oblique: it runs from (870, 300) to (1830, 780) with 4 in the
      // sixth field. Kinds 12 and 13 put other values in the end-point fields. 0x82a0 exceeds the
      // int16_t range, so 65536 is taken off to keep the same 16 bits.
      const int fields[7] = {x, y, kind == 12 ? 24 : vertical ? x : x + 960,
                             kind == 12 ? 45 : kind == 13 ? 0x82a0 - 65536 : oblique ? y + 480 : vertical ? y + 960 : y,
                             kind, (kind == 1 || kind == 2 || kind == 6) && i % 2 ? i % 10 + 1 : 0,
                             kind == 2 && i % 4 == 0 ? 10000 : 0};
      for (int k = 0; k < 7; ++k) P.RoofFramingMembers(1, k + 1, i) = static_cast<int16_t>(fields[k]);
    }
    for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
    P.RoofFramingCount(1) = 3001;
    P.CurrentFloor = 1;

    P.Folders(1) = dir.path() + "/";
    P.ProjectName = QStringLiteral("BENCH");
    common::VbArray<int16_t> table;
    table.ReDim(1, 9, 1, frame::kRoofLinesEntryCapacity);
    for (int e = 1; e <= frame::kRoofLinesEntryCapacity; ++e) {
      const int kind = e % 15;  // 0 and 13 are not drawn
      table(1, e) = static_cast<int16_t>(300 + (e % 50) * 150);
      table(2, e) = static_cast<int16_t>(300 + (e / 50) * 180);
      table(4, e) = static_cast<int16_t>(table(1, e) + 1200);
      table(5, e) = static_cast<int16_t>(table(2, e) + 600);
      // A remainder of 0 is stored as 1, so entries 15 and 16 both carry kind 1.
      table(7, e) = static_cast<int16_t>(kind == 0 ? 1 : kind);
      table(8, e) = 1;
    }
    common::Guard g = P.MakeGuard();
    g.run([&] {
      // The count passed is again one past the last entry.
      frame::WriteRoofLinesFile(g, P.Folders(1) + "BENCH.K7", table, frame::kRoofLinesEntryCapacity + 1,
                                frame::RoofLinesSummary{});
    });
  }
  // The window is deleted here because the body runs before the members are destroyed, while P and
  // ui still exist.
  ~FullRoofFloor() { delete P.MDIKForm.get(); }
};

void BM_RoofFramingRedrawFullFloor(benchmark::State& state) {
  FullRoofFloor w;
  for (auto _ : state) {
    // Clearing is part of the measured time.
    w.P.ForkSakuz().DspInit();
    frame::RoofFramingRedraw(w.P);
  }
}
BENCHMARK(BM_RoofFramingRedrawFullFloor)->Unit(benchmark::kMillisecond);

void BM_RoofOutline2000Entries(benchmark::State& state) {
  FullRoofFloor w;
  // Unlike the redraw above, this loop makes no clearing call of its own.
  for (auto _ : state) frame::DrawRoofOutline(w.P);
}
BENCHMARK(BM_RoofOutline2000Entries)->Unit(benchmark::kMillisecond);

}  // namespace
