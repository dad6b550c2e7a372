#pragma once
// Face 1 of the ground floor ready for the wall pass's builders: module 1820, the storey from
// level 3200 to the ground with its floor line at 5886, and plan elements made in code taken
// into the face as the wall pass takes them.
#include <array>

#include "plan/elevation/elevation_work.h"
#include "plan/shell/program.h"
#include "tests/support/scripted_ui_fixture.h"

namespace elevation_test {

class FloorTest : public ralvik_test::ScriptedUiTest {
 protected:
  explicit FloorTest(const QString& programFolder = QStringLiteral("/nonexistent/")) {
    plan::SetStartupValues(P, programFolder);
    common::ShapePlanTables(P);
    common::ResetPlanCounts(P);
    common::SetDefaultBuildingSettings(P);
    P.ModuleMm = 1820;
    G.FaceNumber = 1;
    G.FloorIndex = 1;
    G.FloorTop = 3200;
    G.FloorBottom = 6150;
    G.FloorLine = 5886;
    G.RoofSearchEnd = 0;
    G.FrontWalls.ReDim(0, 7, 0, 100);
    G.EdgePoints.ReDim(0, 4, 0, 100);
    G.BaseSegments.ReDim(0, 5, 0, 200);
  }

  // An element of floor `floor` in plan: ends, kind word and fields 6-8.
  int Element(std::array<int, 4> ends, int word, int f6 = 0, int f7 = 0, int f8 = 0,
              int floor = 1) {
    const int n = P.PlanElementCount(1, floor);
    const std::array<int, 8> v = {ends[0], ends[1], ends[2], ends[3], word, f6, f7, f8};
    for (int k = 0; k < 8; ++k) P.PlanElements(k + 1, floor, n) = static_cast<int16_t>(v[k]);
    P.PlanElementCount(1, floor) = static_cast<int16_t>(n + 1);
    return n;
  }
  // Element row r taken into the face as the wall pass does it.
  void Take(int r, int floor = 1) {
    G.FloorIndex = static_cast<int16_t>(floor);
    G.ElementRow = static_cast<int16_t>(r);
    G.ElementX1 = P.PlanElements(1, floor, r), G.ElementD1 = P.PlanElements(2, floor, r);
    G.ElementX2 = P.PlanElements(3, floor, r), G.ElementD2 = P.PlanElements(4, floor, r);
    G.ToFaceFrame(G.ElementX1, G.ElementD1, G.ElementX2, G.ElementD2,
                  P.PlanElements(5, floor, r) % 100);
  }
  // Element row r drawn, its plumb lines stored as the end of a floor stores them.
  void Draw(int r, int floor = 1) {
    Take(r, floor);
    G.DrawFaceElement();
    G.StoreEdgeLines();
  }

  plan::PlanProgram P{ui};
  plan::ElevationGenerator G{P};
};

}  // namespace elevation_test
