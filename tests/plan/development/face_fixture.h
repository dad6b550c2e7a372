#pragma once
// A face under construction for the tests of the development-view build: fresh tables, rows
// written and read as whole segments, the authored panels the hidden-line tests measure against.

#include <gtest/gtest.h>

#include <array>

#include "plan/development/development_build.h"
#include "plan/development/face_panels.h"

namespace ralvik_test {

using SegmentRow = std::array<int, 7>;  // x1 y1 z1 x2 y2 z2 kind

class FaceTest : public ::testing::Test {
 protected:
  FaceTest() {
    plan::DimensionFaceTables(B);
    B.FaceSegmentCount = 1;
    B.PanelCount = 1;
  }

  // Appends a segment row as the face model would.
  int AddRow(const SegmentRow& r) {
    const int s = B.FaceSegmentCount++;
    for (int f = 1; f <= 7; ++f) B.FaceSegments(f, s) = static_cast<int16_t>(r[f - 1]);
    return s;
  }

  SegmentRow Row(int s) const {
    SegmentRow r{};
    for (int f = 1; f <= 7; ++f) r[f - 1] = B.FaceSegments(f, s);
    return r;
  }

  // A panel with its plane and box, as the hidden-line pass prepares it; returns its index.
  int AddPanel(plan::PanelVertex v1, plan::PanelVertex v2, plan::PanelVertex v3,
               plan::PanelVertex v4) {
    const int p = B.PanelCount;
    plan::AppendPanel(B, v1, v2, v3, v4);
    plan::ComputePanelPlane(B, p, 4);
    return p;
  }

  // The wall the clipping tests hide behind: x 0 to 1000, z 0 to 500, at depth 100.
  int AddWallPanel() { return AddPanel({0, 100, 0}, {1000, 100, 0}, {1000, 100, 500}, {0, 100, 500}); }

  // A level slab seen edge-on: a large area in plan, none in the face.
  int AddEdgeOnPanel() {
    return AddPanel({0, 100, 50}, {1000, 100, 50}, {500, 300, 50}, {0, 300, 50});
  }

  plan::DevelopmentBuild B;
};

}  // namespace ralvik_test
