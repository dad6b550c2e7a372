#pragma once
// Face 1 of the box room's levels with empty work tables, for the fitting drawers: a fitting
// line (7200, 7000)-(8200, 7000) in face coordinates, the segments read back as x and z.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "plan/development/development_view_build.h"
#include "tests/plan/development/room_fixture.h"

namespace ralvik_test {

struct Seg {
  int16_t x1 = 0, z1 = 0, x2 = 0, z2 = 0;
  friend bool operator==(const Seg&, const Seg&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Seg& s) {
    return o << "(" << s.x1 << ", " << s.z1 << ")-(" << s.x2 << ", " << s.z2 << ")";
  }
};

class FittingFace : public BoxRoomTest {
 protected:
  void SetUp() override {
    BoxRoomTest::SetUp();
    ResetFace();
  }

  void ResetFace() {
    B.ModuleMm = 1820;
    B.HalfWall = 28;
    B.CeilingZ = 2984;
    B.FloorZ = 4230;
    B.FaceNo = 1;
    plan::DimensionFaceTables(B);
    B.FaceSegmentCount = 1;
    B.PanelCount = 1;
    B.FaceWalls.ReDim(0, 7, 0, 100);
    B.FaceWallCount = 1;
    B.DrawnEdges.ReDim(0, 3, 0, 100);
    B.DrawnEdgeCount = 1;
    B.ElementX1 = 7200, B.ElementY1 = 7000, B.ElementX2 = 8200, B.ElementY2 = 7000;
    B.ElementIndex = 0;
  }

  // The fitting line in hand drawn as an element of this kind and fields 6-8.
  void DrawOpening(int16_t kind, int16_t field6, int16_t heightMm, int16_t headMm) {
    B.ElementCode = kind;
    B.ElementParam = field6;
    B.ElementHeight = heightMm;
    B.ElementHead = headMm;
    plan::DrawFaceElementStage2(P);
  }

  std::vector<Seg> Rows() const {
    std::vector<Seg> out;
    for (int s = 1; s < B.FaceSegmentCount; ++s)
      out.push_back({B.FaceSegments(1, s), B.FaceSegments(3, s), B.FaceSegments(4, s),
                     B.FaceSegments(6, s)});
    return out;
  }
  std::vector<int16_t> Depths(int s) const { return {B.FaceSegments(2, s), B.FaceSegments(5, s)}; }

  plan::DevelopmentBuild& B = P.Development;
};

}  // namespace ralvik_test
