#pragma once
// The pointer work the canvas benchmarks repeat: a tool armed with a rubber band, the pointer
// swept across the canvas, and a line clicked again and again one step lower.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/vb/tool_state.h"

namespace ralvik_bench {

// Tool 1 with the given click pattern and the points its rubber band draws from: two held for
// three points, one for the other patterns that take two, none for a single click.
inline void ArmRubberBand(common::ToolState& S, int16_t pattern) {
  S.CurrentTool = 1;
  S.ToolPhase = pattern;
  S.ClickStep = S.ToolPhase == common::kThreePoints ? 2 : (S.ToolPhase == 0 ? 0 : 1);
  S.ClickX(1) = -200;
  S.ClickY(1) = -100;
  S.ClickX(2) = 300;
  S.ClickY(2) = 50;
}

// One mouse move per iteration along a diagonal that starts over past the far side.
template <class Canvas>
void SweepMouseMoves(benchmark::State& state, Canvas& canvas) {
  float x = -900;
  for (auto _ : state) {
    canvas.Picture3_MouseMove(0, 0, x, x * 0.5f);
    x += 13;
    if (x > 1500) x = -900;
  }
}

// One finished two-point click per iteration: a horizontal line 480 units long, each half a
// unit below the last. `count` is the floor's count the clicks raise; it is put back to `base`
// (and the lines to the top) once it is 200 beyond it, so the floor keeps its size under test.
template <class Canvas>
void ClickLinesDown(benchmark::State& state, common::ToolState& S, Canvas& canvas,
                    int16_t& count, int16_t base) {
  float y = -400;
  for (auto _ : state) {
    S.ClickStep = 1;
    S.ClickX(1) = 0;
    S.ClickY(1) = y;
    S.CursorX = 480;
    S.CursorY = y;
    canvas.Picture3_MouseDown(1, 0, S.CursorX, S.CursorY);
    y += 0.5f;
    if (count > base + 200) {
      count = base;
      y = -400;
    }
  }
}

}  // namespace ralvik_bench
