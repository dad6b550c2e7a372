// The face cut: which items the area removes, which lines it cuts back or splits, and which it
// leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "plan/sheet_editor/sheet_face_cut.h"
#include "tests/plan/sheet_editor/sheet_tool_fixture.h"

namespace plan::elevation_test {
namespace {

using platform::MsgResult;

class ElevationFaceCut : public ElevationToolTest {
 protected:
  // The area (100, 100)-(200, 200) canvas units, clicked from its lower right corner.
  void Cut() {
    Tool(kElevFaceCut, common::kTwoPointRectangle);
    TwoClicks(2000, 2000, 1000, 1000);
  }
};

TEST_F(ElevationFaceCut, LinesAreCutBackToTheBorder) {
  struct Case {
    const char* what;
    Item line;
    std::vector<Item> after;
  };
  const Case cases[] = {
      {"horizontal across the area",
       {500, 1500, 2500, 1500, 3},
       {{500, 1500, 1000, 1500, 3}, {2000, 1500, 2500, 1500, 3}}},
      {"vertical across the area",
       {1200, 500, 1200, 2500, 1},
       {{1200, 500, 1200, 1000, 1}, {1200, 2000, 1200, 2500, 1}}},
      {"slanting across two sides",
       {500, 1250, 2500, 1750, 10},
       {{500, 1250, 1000, 1375, 10}, {2000, 1625, 2500, 1750, 10}}},
      {"slanting, first end inside", {1500, 1500, 2500, 2000, 1}, {{2000, 1750, 2500, 2000, 1}}},
      {"slanting, second end inside", {500, 2300, 1500, 1500, 2}, {{500, 2300, 1000, 1900, 2}}},
      // Through the corner (1000, 2000) into the area: the two crossings there are one met
      // twice, which reads as touching the corner only.
      {"into the area through a corner", {500, 2500, 1500, 1500, 2}, {{500, 2500, 1500, 1500, 2}}},
      {"starting on the border", {1000, 1500, 2500, 1500, 1}, {{2000, 1500, 2500, 1500, 1}}},
      {"touching a corner only", {500, 1500, 1500, 500, 1}, {{500, 1500, 1500, 500, 1}}},
      {"inside", {1200, 1200, 1800, 1800, 4}, {{1200, 1200, 1800, 1800, 0}}},
      {"beside", {2100, 1000, 2500, 1500, 1}, {{2100, 1000, 2500, 1500, 1}}},
      {"below", {500, 2100, 2500, 2100, 1}, {{500, 2100, 2500, 2100, 1}}},
      {"past a corner without meeting the area",
       {500, 1800, 1200, 500, 1},
       {{500, 1800, 1200, 500, 1}}},
      // Ends on the far border: the piece beyond is a point on the border, which the pass
      // visits in turn and removes as lying inside.
      {"ending on the far border",
       {500, 1500, 2000, 1500, 1},
       {{500, 1500, 1000, 1500, 1}, {2000, 1500, 2000, 1500, 0}}},
      // Through the corner (1000, 1000) within a fraction of a tenth both ways: the two
      // near-equal crossings there count as one, and the line is cut like its neighbours.
      {"through a corner within a fraction of a tenth",
       {0, 650, 2100, 1385, 1},
       {{0, 650, 1000, 1000, 1}, {2000, 1350, 2100, 1385, 1}}},
      {"a neighbour just below the corner",
       {0, 660, 2100, 1395, 1},
       {{0, 660, 1000, 1010, 1}, {2000, 1360, 2100, 1395, 1}}},
  };
  // The same line stored from its other end (as a development view's mirror stores its level
  // lines, right to left) is cut to the same pieces: each end moves in its own fields, so the
  // line keeps its storing order, and the piece beyond a split is stored left to right.
  const auto fromTheOtherEnd = [](Item i) {
    std::swap(i[0], i[2]);
    std::swap(i[1], i[3]);
    return i;
  };
  OpenEditor();
  for (const Case& c : cases) {
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (reversed ? ", stored from its other end" : ""));
      std::vector<Item> after = c.after;
      if (reversed) after.front() = fromTheOtherEnd(after.front());
      P.EntityCount2D(1) = 1;
      Put(reversed ? fromTheOtherEnd(c.line) : c.line);
      Cut();
      EXPECT_EQ(after, Items());
    }
  }
  EXPECT_EQ(ui.beeps(), 0);
}

TEST_F(ElevationFaceCut, OtherKindsAreRemovedInsideAndKeptOtherwise) {
  OpenEditor();
  Put({
      {1200, 1500, 0, 65, 11},        // text inside
      {1900, 1500, 0, 65, 11},        // text reaching past the right border
      {1000, 1500, 5, 65, 11},        // its sixth cell: inside
      {1000, 1500, 6, 65, 11},        // its seventh: reaching out
      {1500, 1500, 200, 0, 7284},     // circle inside
      {1000, 1500, 200, 0, 7284},     // circle crossing the border
      {1500, 1500, 300, 0, 3575},     // arc whose chord lies inside
      {1100, 1500, 300, 0, 3575},     // arc whose chord reaches out
      {1200, 1200, 1800, 1800, 6},    // rectangle outline inside
      {1200, 1200, 2200, 1800, 7},    // tiles reaching out
      {1200, 1200, 1800, 1200, 8},    // protected lines inside
      {1200, 1300, 1800, 1300, 9},
      {1500, 1995, 15, 189, 12},      // vertical figure: 10 below its anchor is out
      {1990, 1500, 25, 45, 12},       // horizontal figure inside
  });
  Cut();
  EXPECT_EQ((std::vector<int16_t>{0, 11, 0, 11, 0, 7284, 0, 3575, 0, 7, 8, 9, 12, 0}), Kinds());
}

TEST_F(ElevationFaceCut, FullFaceEndsTheCutWithTheLineCutBack) {
  OpenEditor();
  Put({500, 1500, 2500, 1500, 1});
  P.EntityCount2D(1) = kFaceCapacity - 1;
  Put({1200, 1200, 1800, 1800, 1});
  ui.Answer(MsgResult::OK, QStringLiteral("データの最大容量に達しました。"));
  Cut();
  EXPECT_EQ(Items().front(), (Item{500, 1500, 1000, 1500, 1}));
  EXPECT_EQ(P.EntityCount2D(1), kFaceCapacity);
  // Items after the failing one are not visited.
  EXPECT_EQ(Items().back(), (Item{1200, 1200, 1800, 1800, 1}));
}

}  // namespace
}  // namespace plan::elevation_test
