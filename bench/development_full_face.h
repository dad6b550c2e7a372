#pragma once
// A development-view face at full capacity, the same on every run: 1499 segments (level,
// upright and sloping lines at depths around the panels) against 400 panels at several depths.
// The hidden-line benchmark measures it; the identity test compares passes on it.

#include <cstdint>

#include "plan/development/development_build.h"
#include "plan/development/face_panels.h"

namespace full_face {

// A fixed sequence, so every run measures the same face.
struct Lcg {
  uint32_t state = 12345;
  int Next(int lo, int hi) {
    state = state * 1103515245u + 12345u;
    return lo + static_cast<int>((state >> 8) % static_cast<uint32_t>(hi - lo + 1));
  }
};

inline plan::DevelopmentBuild FullFace(uint32_t seed = 12345) {
  plan::DevelopmentBuild B;
  plan::DimensionFaceTables(B);
  B.FaceSegmentCount = 1;
  B.PanelCount = 1;
  Lcg r{seed};
  for (int i = 0; i < plan::kFacePanels; ++i) {
    const double x = r.Next(0, 7000), w = r.Next(30, 600);
    const double top = r.Next(2984, 4000), bottom = top + r.Next(50, 1200);
    const double y1 = r.Next(20, 900), y2 = y1 + r.Next(-100, 100);
    plan::AppendPanel(B, {x, y1, top}, {x + w, y2, top}, {x + w, y2, bottom}, {x, y1, bottom});
  }
  for (int s = 1; s < plan::kFaceSegmentRows; ++s) {
    const int x1 = r.Next(0, 7600), z1 = r.Next(2900, 4300), kind = r.Next(0, 2);
    const int x2 = kind == 1 ? x1 : x1 + r.Next(20, 800);
    const int z2 = kind == 0 ? z1 : z1 + r.Next(-600, 600);
    const int16_t row[] = {static_cast<int16_t>(x1), static_cast<int16_t>(r.Next(0, 1000)),
                           static_cast<int16_t>(z1), static_cast<int16_t>(x2),
                           static_cast<int16_t>(r.Next(0, 1000)), static_cast<int16_t>(z2), 10};
    for (int f = 1; f <= 7; ++f) B.FaceSegments(f, s) = row[f - 1];
  }
  B.FaceSegmentCount = plan::kFaceSegmentRows;
  return B;
}

}  // namespace full_face
