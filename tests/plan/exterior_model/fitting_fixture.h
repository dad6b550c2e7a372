#pragma once
// One fitting at a time through the element dispatch, on floor 1 with the floor level at 6000
// and a module of 960 mm, so that a millimetre of height is one tenth of picture height: an
// opening whose head is h mm lies from 6000 - h - 120 down by its height. Walls are 56 tenths
// thick (t = 28). A fitting library may be written into an empty program folder of its own.

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "common/files/symbol_library_writer.h"
#include "tests/plan/exterior_model/exterior_model_fixture.h"

namespace fitting_test {

using model_test::Seg;

constexpr int kT = 28;
constexpr int kFloorLevel = 6000;

class FittingTest : public model_test::ModelTest {
 protected:
  FittingTest() {
    P.ModuleMm = 960;
    P.ProgramFolder = folder.path() + "/";
    Reset();
  }
  // Fresh work tables on floor 1 with the fixture's heights and wall thickness.
  void Reset() {
    plan::ExteriorModelReset(W());
    W().FloorIndex = 1;
    W().FloorLevelZ = kFloorLevel;
    W().HalfWallThickness = kT;
    W().BayPassFlag = 0;
  }

  // The head height in mm that puts the opening's top at picture height `top`.
  static int16_t HeadFor(int top) { return static_cast<int16_t>(kFloorLevel - top - 120); }

  // Adds the element to floor 1 and models it; returns its index.
  int Model(int16_t kind, int x1, int y1, int x2, int y2, int16_t f6, int16_t f7, int16_t f8) {
    const int e = ralvik_test::AddElement(P, 1, kind, x1, y1, x2, y2, f6, f7, f8);
    ModelIndex(e);
    return e;
  }
  // Models element e of floor 1 as the wall pass hands it over.
  void ModelIndex(int e) {
    W().ElementIndex = static_cast<int16_t>(e);
    W().P1X = P.PlanElements(1, 1, e);
    W().P1Y = P.PlanElements(2, 1, e);
    W().P2X = P.PlanElements(3, 1, e);
    W().P2Y = P.PlanElements(4, 1, e);
    W().KindCode = P.PlanElements(5, 1, e);
    W().Parameter = P.PlanElements(6, 1, e);
    W().FittingHeight = P.PlanElements(7, 1, e);
    W().HeadHeight = static_cast<int16_t>(std::abs(int{P.PlanElements(8, 1, e)}) % 10000);
    plan::ModelPlanElement(P);
  }
  // A fitting whose opening runs `length` along +x from (0, 0), top at `top`, `height` tenths.
  void AlongX(int16_t kind, int length, int16_t f6, int top, int height) {
    Model(kind, -kT, 0, length + kT, 0, f6, static_cast<int16_t>(height), HeadFor(top));
  }

  // Rows of FoundationOutline: x1, y1, x2, y2.
  std::vector<std::array<int16_t, 4>> FoundationRows() {
    std::vector<std::array<int16_t, 4>> out;
    for (int r = 1; r < W().FoundationOutlineCount; ++r)
      out.push_back({W().FoundationOutline(1, r), W().FoundationOutline(2, r),
                     W().FoundationOutline(3, r), W().FoundationOutline(4, r)});
    return out;
  }

  // Where the verticals that run from z1 to z2 (either way) stand: x when `alongX`, else y.
  std::set<int> VerticalsBetween(int z1, int z2, bool alongX = true) {
    std::set<int> at;
    for (const Seg& s : Segments())
      if (s[0] == s[3] && s[1] == s[4] &&
          ((s[2] == z1 && s[5] == z2) || (s[2] == z2 && s[5] == z1)))
        at.insert(alongX ? s[0] : s[1]);
    return at;
  }
  // The level segments at height z.
  std::vector<Seg> LevelsAt(int z) {
    std::vector<Seg> out;
    for (const Seg& s : Segments())
      if (s[2] == z && s[5] == z && (s[0] != s[3] || s[1] != s[4])) out.push_back(s);
    return out;
  }

  // Writes the fitting shape library with these kinds into the program folder.
  void WriteLibrary(const std::vector<common::FittingDefinition>& fittings) {
    common::WriteLibraryFile(P.ProgramFolder + common::kFittingShapeLibraryFile,
                             common::FittingShapeLibraryRecords(fittings));
  }

  QTemporaryDir folder;
};

}  // namespace fitting_test
