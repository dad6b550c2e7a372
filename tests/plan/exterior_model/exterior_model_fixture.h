#pragma once
// A program ready for the exterior model's stages: start values, the box house's settings,
// the roof tables at their full shapes and the work tables shaped as the build shapes them.

#include <array>
#include <vector>

#include "common/files/plan_tables.h"
#include "plan/exterior_model/exterior_model.h"
#include "plan/exterior_model/exterior_model_stages.h"
#include "plan/shell/program.h"
#include "tests/fixtures/box_house.h"
#include "tests/fixtures/plan_fixture.h"
#include "tests/support/scripted_ui_fixture.h"

namespace model_test {

using Seg = std::array<int16_t, 7>;
using Corner = std::array<int16_t, 3>;

class ModelTest : public ralvik_test::ScriptedUiTest {
 protected:
  ModelTest() {
    plan::SetStartupValues(P, "/tmp/");
    ralvik_test::SetBoxHouseSettings(P);
    P.RoofLines.ReDim(1, 1, 1, common::kRoofLineFields, 1, 500);
    P.RoofTileLines.ReDim(1, 1, 1, common::kRoofTileLineFields, 1, 1500);
    plan::ExteriorModelReset(W());
    W().FloorTotal = P.BuildingSettings(9);
  }

  plan::ExteriorModelWork& W() { return P.ExteriorModel; }

  // The work list's segments 1 .. count - 1.
  std::vector<Seg> Segments() {
    std::vector<Seg> out;
    for (int s = 1; s < W().ExteriorSegmentCount; ++s) {
      Seg r{};
      for (int f = 0; f < 7; ++f) r[f] = W().ExteriorSegments(f + 1, s);
      out.push_back(r);
    }
    return out;
  }
  // Segments handed to the view in PlanLines.
  std::vector<Seg> HandedSegments() {
    std::vector<Seg> out;
    for (int s = 1; s < P.PlanLineCount(1, 1); ++s) {
      Seg r{};
      for (int f = 0; f < 7; ++f) r[f] = P.PlanLines(f + 1, 1, s);
      out.push_back(r);
    }
    return out;
  }
  // The counted corners of work face f.
  std::vector<Corner> Face(int f) {
    std::vector<Corner> out;
    for (int c = 1; c <= W().ExteriorFaceCornerCount(f); ++c)
      out.push_back({W().ExteriorFacePoints(1, f, c), W().ExteriorFacePoints(2, f, c),
                     W().ExteriorFacePoints(3, f, c)});
    return out;
  }
  // Segments whose attribute is `attribute`.
  static std::vector<Seg> WithAttribute(const std::vector<Seg>& all, int16_t attribute) {
    std::vector<Seg> out;
    for (const Seg& s : all)
      if (s[6] == attribute) out.push_back(s);
    return out;
  }

  plan::PlanProgram P{ui};
};

}  // namespace model_test
