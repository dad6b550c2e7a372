/*
 * Holds a tool's click state, its backup and the reading of its points. SaveToolState and
 * RestoreToolState share a single backup, so a second save overwrites the first, and a restore
 * without a save puts back the zeros that ReDim filled in.
 */
#include "common/vb/tool_state.h"

#include <utility>

namespace common {

ToolState::ToolState() {
  ClickX.ReDim(0, kMaxClickPoints);
  ClickY.ReDim(0, kMaxClickPoints);
  SavedToolState.ReDim(1, 3);
  SavedClickX.ReDim(0, kMaxClickPoints);
  SavedClickY.ReDim(0, kMaxClickPoints);
}

void SaveToolState(ToolState& S) {
  S.SavedToolState(1) = S.CurrentTool;
  S.SavedToolState(2) = S.ToolPhase;
  S.SavedToolState(3) = S.ClickStep;
  // Starts at 1 because element 0 holds no point; its backup cell stays zero.
  for (int k = 1; k <= kMaxClickPoints; ++k) {
    S.SavedClickX(k) = S.ClickX(k);
    S.SavedClickY(k) = S.ClickY(k);
  }
}

void RestoreToolState(ToolState& S) {
  S.CurrentTool = S.SavedToolState(1);
  S.ToolPhase = S.SavedToolState(2);
  S.ClickStep = S.SavedToolState(3);
  for (int k = 1; k <= kMaxClickPoints; ++k) {
    S.ClickX(k) = S.SavedClickX(k);
    S.ClickY(k) = S.SavedClickY(k);
  }
}

ClickedPoints ReadClickedPoints(const ToolState& S) {
  switch (S.ToolPhase) {
    case kSingleClick:
    case kSymbolPlacement: return {1, S.CursorX, S.CursorY, 0, 0};
    case kTwoPointLine:
    case kTwoPointRectangle:
    case kCircle: return {2, S.ClickX(1), S.ClickY(1), S.CursorX, S.CursorY};
    // Both points come from the click table; unlike the line and circle patterns, the cursor is
    // not part of the result.
    case kThreePoints: return {2, S.ClickX(1), S.ClickY(1), S.ClickX(2), S.ClickY(2)};
    default: return {};
  }
}

void SwapIntegers(int16_t& a, int16_t& b) {
  const int16_t t = a;
  a = b;
  b = t;
}

void SwapVariants(Variant& a, Variant& b) { a.swap(b); }

void SwapVariants(float& a, float& b) {
  const float copy = a;
  a = b;
  b = copy;
}

}  // namespace common
