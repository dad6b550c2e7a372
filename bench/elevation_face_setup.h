/*
 * Builds the face in two steps. OpenFaces shapes the entity table and marks four faces empty;
 * FullFace then writes rows straight into face 1, so OpenFaces has to run first. A count is the
 * next free row: 1 means empty, 1500 means 1499 items.
 */
#pragma once
// Face 1 of a development view as the editor benchmarks measure it: empty, or full with 1499
// items of every drawn kind spread over the canvas.

#include <cstdint>

#include "plan/sheet_editor/sheet_edit_mode.h"
#include "plan/shell/program.h"

namespace ralvik_bench {

inline void OpenFaces(plan::PlanProgram& P) {
  P.DrawingMode = plan::kModeDevelopment;
  P.DrawingCode = 9;
  P.CurrentFloor = 1;
  P.Entities2D.ReDim(1, 4, 1, 5, 1, 1500);
  P.EntityCount2D.ReDim(1, 4);
  for (int f = 1; f <= 4; ++f) P.EntityCount2D(f) = 1;
  P.ViewSettings(1, 1) = 10;
  P.ViewSettings(1, 2) = 1820;
}

inline void FullFace(plan::PlanProgram& P) {
  for (int n = 1; n <= 1499; ++n) {
    // Forty columns to a row; 40 is a multiple of 10, so each column holds one kind.
    const auto x = static_cast<int16_t>(-8000 + (n % 40) * 600);
    const auto y = static_cast<int16_t>(-4000 + (n / 40) * 450);
    int16_t v[5] = {x, y, static_cast<int16_t>(x + 400), static_cast<int16_t>(y + 300), 1};
    switch (n % 10) {
      case 0: v[4] = 1; break;
      case 1: v[4] = 2; break;
      case 2: v[4] = 3; break;
      case 3: v[4] = 6; break;
      case 4: v[4] = 7; break;
      // 0x889F exceeds a signed 16-bit field; subtracting 0x10000 stores the same bits as -30561.
      case 5: v[2] = 0; v[3] = 0x889F - 0x10000; v[4] = 11; break;
      case 6: v[2] = 20; v[3] = 182; v[4] = 12; break;
      case 7: v[2] = 150; v[3] = 0; v[4] = 7284; break;
      case 8: v[2] = 150; v[3] = 500; v[4] = 2576; break;
      default: v[4] = 10; break;
    }
    for (int k = 1; k <= 5; ++k) P.Entities2D(1, k, n) = v[k - 1];
  }
  P.EntityCount2D(1) = 1500;
}

}  // namespace ralvik_bench
