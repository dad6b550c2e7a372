// The roof-framing plan's member tools on the real structural canvas of a 1024 x 768 main
// window: one girder click on a floor of 2999 members (goal under 2 ms), a girder-depth span
// scanning a floor of girders to its end (the depth from the list, goal under 2 ms), and a
// delete at a point with the redraw of a full floor (goal under 16 ms).
#include <benchmark/benchmark.h>

#include "common/vb/tool_state.h"
#include "frame/framing/roof_framing_plan.h"
#include "frame/shell/fork_sakuz.h"
#include "frame/shell/frame_startup.h"
#include "frame/shell/mdi_k_form.h"
#include "frame/shell/program.h"
#include "frame/shell/structural_views.h"
#include "platform/scripted_ui.h"

namespace {

struct MemberFloor {
  platform::ScriptedUi ui;
  frame::FrameProgram P{ui};
  // Members 1 to `members` of CurrentFloor 1: `kind` everywhere, in rows over the canvas, none
  // on the line y = 0 that the clicks use.
  MemberFloor(int members, int kind) {
    frame::StartFrame(P, QStringLiteral("/tmp/"));
    P.MDIKForm().showNormal();
    P.MDIKForm().resize(1024, 768);
    frame::ShowPlanCanvas(P);
    P.DrawingMode = frame::kModeRoofFraming;
    P.RoofFramingMembers.ReDim(1, 5, 1, 7, 1, 3000);
    for (int i = 1; i <= members; ++i) {
      const int x = 300 + (i % 40) * 190, y = 300 + (i / 40) * 90;
      const int fields[7] = {x, y, x + 960, y + 480 * (i % 2), kind, 0, 0};
      for (int k = 0; k < 7; ++k) P.RoofFramingMembers(1, k + 1, i) = static_cast<int16_t>(fields[k]);
    }
    for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
    P.RoofFramingCount(1) = static_cast<int16_t>(members + 1);
    P.CurrentFloor = 1;
    P.RoofFramingPaletteState = [] { return frame::RoofFramingPaletteSettings{}; };
  }
  ~MemberFloor() { delete P.MDIKForm.get(); }
  void Click(int tool, int16_t phase, float x1, float y1, float x2, float y2) {
    P.CurrentTool = static_cast<int16_t>(tool);
    P.ToolPhase = phase;
    P.ClickX(1) = x1;
    P.ClickY(1) = y1;
    P.CursorX = x2;
    P.CursorY = y2;
    frame::RoofFramingCommand(P);
  }
};

void BM_RoofGirderClickOn2999(benchmark::State& state) {
  MemberFloor w(2999, frame::kRoofBrace);
  for (auto _ : state) {
    w.Click(frame::kRoofToolGirder, common::kTwoPointLine, 100, 20, 300, 20);
    w.P.RoofFramingCount(1) = 3000;
  }
}
BENCHMARK(BM_RoofGirderClickOn2999)->Unit(benchmark::kMillisecond);

void BM_RoofGirderDepthSpanFullScan(benchmark::State& state) {
  MemberFloor w(2999, frame::kRoofGirder);
  for (auto _ : state) {
    w.Click(frame::kRoofToolGirderDepth, common::kTwoPointLine, 100, 20, 300, 20);
    w.P.RoofFramingCount(1) = 3000;
  }
}
BENCHMARK(BM_RoofGirderDepthSpanFullScan)->Unit(benchmark::kMillisecond);

void BM_RoofDeleteAtPointWithRedraw(benchmark::State& state) {
  MemberFloor w(3000, frame::kRoofSupportingBeam);
  for (auto _ : state) w.Click(frame::kRoofToolDeleteOne, common::kSingleClick, 0, 0, 10, 10);
}
BENCHMARK(BM_RoofDeleteAtPointWithRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
