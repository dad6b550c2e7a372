#pragma once
// RalvikFrame with the roof-framing plan's tables shaped and empty, floor 1 current and the
// canvas loaded; members read and written as rows of seven fields.

#include <array>
#include <vector>

#include "frame/framing/roof_framing_plan.h"
#include "tests/frame/shell/frame_fixture.h"

namespace frame_test {

using RoofRow = std::array<int, 7>;
using RoofRows = std::vector<RoofRow>;

class RoofFloorTest : public FrameTest {
 protected:
  RoofFloorTest() {
    P.DrawingMode = frame::kModeRoofFraming;
    P.RoofFramingMembers.ReDim(1, 5, 1, 7, 1, 3000);
    for (int f = 1; f <= 5; ++f) P.RoofFramingCount(f) = 1;
    P.CurrentFloor = 1;
    P.ForkSakuz();
  }
  void Add(const RoofRow& m) {
    const int i = P.RoofFramingCount(1)++;
    for (int k = 0; k < 7; ++k) P.RoofFramingMembers(1, k + 1, i) = static_cast<int16_t>(m[k]);
  }
  void Set(const RoofRows& ms) {
    P.RoofFramingCount(1) = 1;
    for (const RoofRow& m : ms) Add(m);
  }
  RoofRow At(int i) {
    RoofRow m;
    for (int k = 0; k < 7; ++k) m[k] = P.RoofFramingMembers(1, k + 1, i);
    return m;
  }
  RoofRows All() {
    RoofRows out;
    for (int i = 1; i < P.RoofFramingCount(1); ++i) out.push_back(At(i));
    return out;
  }
};

}  // namespace frame_test
